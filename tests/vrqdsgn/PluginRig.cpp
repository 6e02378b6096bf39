#include "PluginRig.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/designer/DesignPackage.h"

VRQ_PUBLISH(TAmounts) {
  p.Prop("Cents", &TAmounts::GetCents, &TAmounts::SetCents);
  p.Prop("Price", &TAmounts::FPrice);
  p.Prop("Ratio", &TAmounts::FRatio);
  p.Prop("Small", &TAmounts::FSmall);
  p.Prop("Precise", &TAmounts::FPrecise);
  p.Prop("KeyName", &TAmounts::FKeyName);
}

namespace {

std::string MakeConfigHome() {
  char tmpl[] = "/tmp/vrqdsgn-test-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  return tmpl;
}

void* gHandle = nullptr;

// The process's store folder, removed when the process ends. The removal is the folder's own
// destructor: a handler registered with atexit while the path was being made would run only
// after the path had been destroyed.
struct TConfigHome {
  std::string Path = MakeConfigHome();
  TConfigHome() { setenv("XDG_CONFIG_HOME", Path.c_str(), 1); }
  ~TConfigHome() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
};

}  // namespace

const std::string& ConfigHome() {
  static const TConfigHome home;
  return home.Path;
}

std::string StoreFile() { return ConfigHome() + "/vrqnkt/registry/Software/Quenbrook.ini"; }

bool PluginLoaded() { return gHandle != nullptr; }

bool LoadPlugin() {
  if (gHandle) return true;
  ConfigHome();
  UseHeadlessBackend();  // what a headless designer host does at start-up
  if (!LoadDesignPackage(VRQDSGN_PATH)) return false;
  gHandle = dlopen(VRQDSGN_PATH, RTLD_NOW | RTLD_NOLOAD);
  return gHandle != nullptr;
}

bool& Setting(const char* Name) {
  LoadPlugin();
  auto* p = static_cast<bool*>(dlsym(gHandle, Name));
  if (!p) std::abort();
  return *p;
}

void ResetSettings() {
  Setting("DesignThousandSeparators") = false;
  Setting("DesignCurrencySymbol") = true;
  Setting("DesignCalcInFloats") = true;
}

std::string InFreshDesigner(const char* StoreText, const std::function<std::string()>& Check) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string result;
    try {
      UseHeadlessBackend();
      const std::string home = MakeConfigHome();
      setenv("XDG_CONFIG_HOME", home.c_str(), 1);
      if (StoreText) {
        const std::string dir = home + "/vrqnkt/registry/Software";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/Quenbrook.ini") << StoreText;
      }
      result = Check();
      std::filesystem::remove_all(home);
    } catch (const std::exception& e) {
      result = std::string("exception: ") + e.what();
    }
    if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed";
  return out;
}
