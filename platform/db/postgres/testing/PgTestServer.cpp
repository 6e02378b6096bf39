#include "platform/db/postgres/testing/PgTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The folder with initdb, pg_ctl and postgres; empty when there is none.
std::string FindBinDir() {
  if (const char* d = std::getenv("VRQ_PG_BINDIR"); d && *d)
    return IsExecutable(std::string(d) + "/initdb") ? d : "";
  std::vector<std::pair<int, std::string>> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    std::string bin = e.path().string() + "/bin";
    if (IsExecutable(bin + "/initdb") && IsExecutable(bin + "/pg_ctl"))
      found.emplace_back(std::atoi(e.path().filename().c_str()), bin);
  }
  if (!found.empty()) return std::max_element(found.begin(), found.end())->second;
  if (const char* path = std::getenv("PATH")) {
    std::string p = path;
    size_t pos = 0;
    while (pos <= p.size()) {
      size_t colon = p.find(':', pos);
      if (colon == std::string::npos) colon = p.size();
      std::string dir = p.substr(pos, colon - pos);
      if (!dir.empty() && IsExecutable(dir + "/initdb") && IsExecutable(dir + "/pg_ctl")) return dir;
      pos = colon + 1;
    }
  }
  return "";
}

// A port on 127.0.0.1 that nothing listens on right now.
int FreePort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

std::string RandomHex(size_t bytes) {
  std::string out;
  std::ifstream in("/dev/urandom", std::ios::binary);
  static const char* digits = "0123456789abcdef";
  for (size_t i = 0; i < bytes; ++i) {
    unsigned char c = static_cast<unsigned char>(in.get());
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace

TPgTestServer& TPgTestServer::Shared() {
  static TPgTestServer server;
  return server;
}

TPgTestServer::~TPgTestServer() { Cleanup(); }

std::string TPgTestServer::ConnectionString() const {
  return "host=127.0.0.1 port=" + std::to_string(FPort) + " user=vrq dbname=postgres";
}

int TPgTestServer::Run(const std::string& program, const std::vector<std::string>& args,
                       bool asServerUser) {
  std::string log = FDir + "/commands.log";
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0) ::dup2(null, 0);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    if (asServerUser && FDropPrivileges) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(FGid) != 0 || ::setuid(FUid) != 0) ::_exit(126);
    }
    std::vector<char*> argv;
    std::string path = FBinDir + "/" + program;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool TPgTestServer::Create() {
  FBinDir = FindBinDir();
  if (FBinDir.empty()) {
    FReason = "no PostgreSQL server binaries (initdb, pg_ctl) are installed; install the "
              "Debian package 'postgresql' to run these tests";
    return false;
  }
  if (::geteuid() == 0) {
    const passwd* pw = ::getpwnam("postgres");
    if (!pw) {
      FReason = "running as root, and there is no 'postgres' user to run the server as";
      return false;
    }
    FUid = pw->pw_uid;
    FGid = pw->pw_gid;
    FDropPrivileges = true;
  }
  char tmpl[] = "/tmp/vrq-pg-XXXXXX";
  if (!::mkdtemp(tmpl)) {
    FReason = "cannot make a temporary folder";
    return false;
  }
  FDir = tmpl;
  if (FDropPrivileges && ::chown(FDir.c_str(), FUid, FGid) != 0) {
    FReason = "cannot hand the temporary folder to the 'postgres' user";
    return false;
  }
  FCreated = true;

  // The watchdog removes the cluster when this process ends without cleaning up (a crash, a
  // kill): it waits for the end of a pipe that only this process holds.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) == 0) {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[1]);
      ::setsid();
      int null = ::open("/dev/null", O_RDWR);
      for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
      char c = 0;
      ssize_t n;
      while ((n = ::read(fds[0], &c, 1)) < 0 && errno == EINTR) {
      }
      if (n <= 0) {  // the test process is gone: stop its server and remove the folder
        Run("pg_ctl", {"-D", FDir + "/data", "-m", "immediate", "-w", "-t", "30", "stop"}, true);
        std::error_code ec;
        fs::remove_all(FDir, ec);
      }
      ::_exit(0);
    }
    ::close(fds[0]);
    FWatchdog = pid > 0 ? fds[1] : -1;
    if (pid < 0) ::close(fds[1]);
  }

  FPassword = RandomHex(16);
  std::string pwfile = FDir + "/initial-password";
  {
    std::ofstream out(pwfile);
    out << FPassword << "\n";
  }
  ::chmod(pwfile.c_str(), 0600);
  if (FDropPrivileges && ::chown(pwfile.c_str(), FUid, FGid) != 0) {
    FReason = "cannot hand the password file to the 'postgres' user";
    return false;
  }
  int rc = Run("initdb", {"-D", FDir + "/data", "-U", "vrq", "--pwfile=" + pwfile, "-A", "scram-sha-256",
                          "-E", "UTF8", "--locale=C", "-N"},
               true);
  std::remove(pwfile.c_str());
  if (rc != 0) {
    FReason = "initdb failed (see " + FDir + "/commands.log)";
    return false;
  }
  {
    std::ofstream conf(FDir + "/data/postgresql.conf", std::ios::app);
    conf << "\nlisten_addresses = '127.0.0.1'\n"
            "unix_socket_directories = '" << FDir << "'\n"
            "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
            "max_connections = 40\nshared_buffers = 64MB\n"
            "timezone = 'UTC'\nlog_timezone = 'UTC'\n";
  }
  // Clients of this process find the password here (libpq reads PGPASSFILE).
  std::string passfile = FDir + "/pgpass";
  {
    std::ofstream out(passfile);
    out << "127.0.0.1:*:*:vrq:" << FPassword << "\n";
  }
  ::chmod(passfile.c_str(), 0600);
  ::setenv("PGPASSFILE", passfile.c_str(), 1);
  return true;
}

bool TPgTestServer::Available() {
  if (!FTried) {
    FTried = true;
    if (Create()) Start();
  }
  return FRunning;
}

bool TPgTestServer::Start() {
  if (FRunning) return true;
  if (!FCreated) return false;
  for (int attempt = 0; attempt < 5 && !FRunning; ++attempt) {
    int port = FPort ? FPort : FreePort();
    if (port == 0) continue;
    int rc = Run("pg_ctl", {"-D", FDir + "/data", "-l", FDir + "/server.log", "-w", "-t", "60", "-o",
                            "-p " + std::to_string(port), "start"},
                 true);
    if (rc == 0) {
      FPort = port;
      FRunning = true;
    } else if (FPort) {
      break;  // a restart keeps its port; another process took it
    }
  }
  if (!FRunning && FReason.empty()) FReason = "the server did not start (see " + FDir + "/server.log)";
  return FRunning;
}

void TPgTestServer::Stop() {
  if (!FRunning) return;
  Run("pg_ctl", {"-D", FDir + "/data", "-m", "fast", "-w", "-t", "60", "stop"}, true);
  FRunning = false;
}

void TPgTestServer::Cleanup() {
  Stop();
  if (FCreated) {
    std::error_code ec;
    fs::remove_all(FDir, ec);
    FCreated = false;
  }
  if (FWatchdog >= 0) {
    char done = 'x';  // cleaned up already: the watchdog leaves
    ssize_t ignored = ::write(FWatchdog, &done, 1);
    (void)ignored;
    ::close(FWatchdog);
    FWatchdog = -1;
  }
}
