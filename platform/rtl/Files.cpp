#include "platform/rtl/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/rtl/Exceptions.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
  throw EInOutError(std::string(what) + " \"" + path + "\": " + std::strerror(err));
}

// The file that is really replaced: the target of a symbolic link, so that the link stays.
std::string ResolveTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;  // a dangling link: replaced by the new file
  std::string r = real;
  std::free(real);
  return r;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The umask without changing it (umask() itself would, for a moment, for every thread).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return 022;
}

mode_t ModeFor(const std::string& target, int mode) {
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  if (mode != kDefaultFileMode) return static_cast<mode_t>(mode);
  return 0666 & ~CurrentUmask();
}

// A temporary file beside the target; removed by the destructor unless committed.
class TTempFile {
 public:
  TTempFile(const std::string& target, const std::string& shown) : target_(target), shown_(shown) {
    size_t slash = target.rfind('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    path_ = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "." + name + ".XXXXXX";
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) Fail("Cannot create file", shown_, errno);
  }
  ~TTempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  const std::string& Path() const { return path_; }
  int Fd() const { return fd_; }

  void CloseFd() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("Cannot write file", shown_, errno);
  }

  void Reopen() {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) Fail("Cannot write file", shown_, errno);
  }

  // Permissions, flush to disk, close, rename over the target, flush the folder.
  void Commit(mode_t mode) {
    if (::fchmod(fd_, mode) != 0) Fail("Cannot write file", shown_, errno);
    if (::fsync(fd_) != 0) Fail("Cannot write file", shown_, errno);
    CloseFd();
    if (::rename(path_.c_str(), target_.c_str()) != 0) Fail("Cannot write file", shown_, errno);
    committed_ = true;
    int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;  // the rename is done; a folder we cannot open cannot be flushed
    int rc = ::fsync(dir);
    int err = errno;
    ::close(dir);
    // Some file systems cannot flush a folder (EINVAL); that is no failure of the write.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) Fail("Cannot write file", shown_, err);
  }

 private:
  std::string target_;
  std::string shown_;  // the name the caller gave, for messages
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view data, int mode, bool followLink) {
  const std::string target = followLink ? ResolveTarget(path) : path;
  const mode_t m = ModeFor(target, mode);
  TTempFile tmp(target, path);
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(tmp.Fd(), p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write file", path, errno);
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  tmp.Commit(m);
}

void ReplaceFileAtomic(const std::string& path, const std::function<void(const std::string&)>& fill,
                       int mode) {
  const std::string target = ResolveTarget(path);
  const mode_t m = ModeFor(target, mode);
  TTempFile tmp(target, path);
  tmp.CloseFd();
  fill(tmp.Path());
  tmp.Reopen();
  tmp.Commit(m);
}

std::string ReadFileLimited(const std::string& path, size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("Cannot open file", path, errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) Fail("Cannot read file", path, errno);
  if (S_ISDIR(st.st_mode)) Fail("Cannot read file", path, EISDIR);
  if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > maxBytes)
    throw EInOutError("Cannot read file \"" + path + "\": larger than " + std::to_string(maxBytes) +
                      " bytes");
  std::string out;
  if (S_ISREG(st.st_mode)) out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read file", path, errno);
    }
    if (n == 0) break;
    // A file that grows while it is read, or a stream, is held to the same limit.
    if (out.size() + static_cast<size_t>(n) > maxBytes)
      throw EInOutError("Cannot read file \"" + path + "\": larger than " + std::to_string(maxBytes) +
                        " bytes");
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}
