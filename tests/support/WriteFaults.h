// A folder where writing a file fails part way, for the tests of every writer of files.
//
//   kFullDisk        a small tmpfs mounted for the test (needs root and the right to mount);
//                    the test is skipped, saying why, where mounting is not allowed
//   kFileSizeLimit   the process's file-size limit lowered to the capacity (works for any user):
//                    the kernel refuses the write past it
//
// The tmpfs is mounted in a mount namespace of the test process's own where one can be made,
// so a test that dies leaves no mount behind; the destructor unmounts in any case and puts the
// file-size limit back.
#pragma once
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

enum class TWriteFault { kFullDisk, kFileSizeLimit };

inline const char* WriteFaultName(TWriteFault f) {
  return f == TWriteFault::kFullDisk ? "FullDisk" : "FileSizeLimit";
}

class TFailingFolder {
 public:
  TFailingFolder() {
    char tmpl[] = "/tmp/vrq-failing-XXXXXX";
    if (!::mkdtemp(tmpl)) std::abort();
    path_ = tmpl;
  }
  ~TFailingFolder() {
    Release();
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TFailingFolder(const TFailingFolder&) = delete;
  TFailingFolder& operator=(const TFailingFolder&) = delete;

  // Makes the fault ready for writes past `capacity` bytes: mounts the tmpfs for kFullDisk.
  // Returns "" or the reason it cannot be made here.
  std::string Prepare(TWriteFault fault, size_t capacity) {
    fault_ = fault;
    capacity_ = capacity;
    if (fault != TWriteFault::kFullDisk) return "";
    if (::geteuid() != 0) return "mounting a tmpfs needs root";
    if (::unshare(CLONE_NEWNS) == 0) ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    std::string opts = "size=" + std::to_string(capacity) + ",mode=0755";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, opts.c_str()) != 0)
      return std::string("mounting a tmpfs is not allowed here: ") + std::strerror(errno);
    mounted_ = true;
    return "";
  }

  // From here on writes past the capacity fail (the tmpfs is full by itself; the file-size limit
  // starts now, so that the test can first write the old file in peace).
  void Engage() {
    if (fault_ != TWriteFault::kFileSizeLimit) return;
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing the process
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    struct rlimit lim = saved_;
    lim.rlim_cur = capacity_;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    limited_ = true;
  }
  void Release() {
    if (limited_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    limited_ = false;
  }

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // The names in the folder (to see that no temporary file was left).
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.insert(e.path().filename());
    return names;
  }

  static std::string Contents(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
  bool mounted_ = false;
  bool limited_ = false;
  TWriteFault fault_ = TWriteFault::kFileSizeLimit;
  size_t capacity_ = 0;
  struct rlimit saved_ {};
};

// Prepares `fault` on `folder`, or skips the test saying why it cannot be made here.
#define PREPARE_WRITE_FAULT(folder, fault, capacity)                              \
  do {                                                                            \
    std::string why_ = (folder).Prepare((fault), (capacity));                     \
    if (!why_.empty()) GTEST_SKIP() << "Full-disk case skipped: " << why_;        \
  } while (0)

// Runs a TestWithParam<TWriteFault> suite once per fault, named after it.
#define INSTANTIATE_WRITE_FAULTS(Suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(Faults, Suite,                                                      \
                           ::testing::Values(TWriteFault::kFullDisk, TWriteFault::kFileSizeLimit), \
                           [](const auto& info) { return WriteFaultName(info.param); })
