// A private PostgreSQL server for tests and benchmarks: a new cluster (initdb) in a temporary
// folder, listening on a free port of 127.0.0.1 only, stopped and removed when the process
// ends, however it ends (a watchdog process cleans up after a crash or a kill).
//
// Key API
//   TPgTestServer::Shared()  the process's server, started on first use.
//   Available()              true when the server runs; Reason() says why not; Installed()
//                            false when no server binaries are installed at all.
//   ConnectionString()       "host=127.0.0.1 port=N user=vrq dbname=postgres"; the password is
//                            in a password file that PGPASSFILE names (set for the process).
//   Stop(), Start()          stop and start the same cluster on the same port (to test what
//                            clients do when the server goes away).
//
// The server never runs as root: when the process is root, initdb and the server run as the
// "postgres" system user the server package creates. Binaries are taken from $VRQ_PG_BINDIR,
// else the newest /usr/lib/postgresql/<version>/bin, else the PATH.
#pragma once
#include <string>
#include <vector>

class TPgTestServer {
 public:
  static TPgTestServer& Shared();
  ~TPgTestServer();

  // True when the server runs (started on the first call).
  bool Available();
  // False when no server binaries were found: the only case in which tests may skip.
  bool Installed() const { return !FBinDir.empty(); }
  const std::string& Reason() const { return FReason; }
  std::string ConnectionString() const;
  int Port() const { return FPort; }
  const std::string& Password() const { return FPassword; }
  bool Start();
  void Stop();
  bool Running() const { return FRunning; }

 private:
  TPgTestServer() = default;
  bool Create();
  int Run(const std::string& program, const std::vector<std::string>& args, bool asServerUser);
  void Cleanup();

  bool FTried = false;
  bool FCreated = false;
  bool FRunning = false;
  std::string FReason;
  std::string FBinDir;
  std::string FDir;
  std::string FPassword;
  int FPort = 0;
  unsigned FUid = 0, FGid = 0;
  bool FDropPrivileges = false;
  int FWatchdog = -1;  // write end of the watchdog's pipe
};
