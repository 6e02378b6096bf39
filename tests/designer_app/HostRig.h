// The designer host as the tests drive it: the headless backend, the plug-in of this build
// loaded once per process (over a private per-user store) and the host's own palette page.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "apps/designer/DesignerHost.h"
#include "platform/backend/headless/HeadlessBackend.h"

class HostRig : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessBackend();
    static const bool loaded = [] {
      static const std::string home = TempDir("config");
      setenv("XDG_CONFIG_HOME", home.c_str(), 1);
      TDesignerHost loader;
      const bool ok = loader.LoadPlugin(VRQDSGN_PATH);
      TDesignerHost::RegisterDataControls();
      return ok;
    }();
    ASSERT_TRUE(loaded);
    FDir = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  // A fresh folder under the system's temporary folder.
  static std::string TempDir(const std::string& Name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("designer-" + std::to_string(getpid()) + "-" + Name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
  }
  std::string Path(const std::string& Name) const { return FDir + "/" + Name; }

  TDesignerHost host;
  std::string FDir;
};
