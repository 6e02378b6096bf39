#include "platform/registry/Registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/classes/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/WriteFaults.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void Spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A private configuration folder per test, and the problem reports it collects.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vrqreg-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    ResetRegistryProblemReports();
    SetRegistryProblemHandler([this](const std::string& m) { reports_.push_back(m); });
  }
  void TearDown() override {
    SetRegistryProblemHandler(nullptr);
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
    unsetenv("XDG_CONFIG_HOME");
  }
  fs::path Store() const { return fs::path(dir_) / "vrqnkt/registry/Software/Quenbrook.ini"; }

  std::string dir_;
  std::vector<std::string> reports_;
};

TEST_F(RegistryTest, MissingStoreReadsDefaultsAndCreatesNothing) {
  TRegistryIniFile ini("\\Software\\Quenbrook");
  EXPECT_EQ(ini.FileName(), Store().string());
  EXPECT_TRUE(ini.ReadBool("VRQNKT", "CalcInFloats", true));
  EXPECT_FALSE(ini.ReadBool("VRQNKT", "ThousSep", false));
  EXPECT_EQ(ini.ReadInteger("VRQNKT", "N", 42), 42);
  EXPECT_EQ(ini.ReadString("VRQNKT", "S", "dflt"), "dflt");
  EXPECT_FALSE(ini.ValueExists("VRQNKT", "ThousSep"));
  EXPECT_FALSE(ini.SectionExists("VRQNKT"));
  EXPECT_FALSE(fs::exists(fs::path(dir_) / "vrqnkt"));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(RegistryTest, ValuesRoundTripThroughTheFile) {
  const std::string tricky = "  a=b\\c\nd\te\x01 \xE9\xA4 ";  // blanks, escapes, Windows-1252
  {
    TRegistryIniFile ini("\\Software\\Quenbrook");
    ini.WriteBool("VRQNKT", "ThousSep", true);
    ini.WriteBool("VRQNKT", "CurrSymbol", false);
    ini.WriteInteger("Other", "Count", -17);
    ini.WriteString("Other", "Text", tricky);
    ini.WriteString("other", "TEXT", tricky);  // same value: names ignore case
  }
  const std::string text = Slurp(Store());
  EXPECT_NE(text.find("[VRQNKT]\nThousSep=1\nCurrSymbol=0\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << text;  // one line per value

  TRegistryIniFile again("software\\QUENBROOK");  // key names ignore case too
  EXPECT_EQ(again.FileName(), Store().string());
  EXPECT_TRUE(again.ReadBool("vrqnkt", "thoussep", false));
  EXPECT_FALSE(again.ReadBool("VRQNKT", "CurrSymbol", true));
  EXPECT_EQ(again.ReadInteger("Other", "Count", 0), -17);
  EXPECT_EQ(again.ReadString("Other", "Text", ""), tricky);

  TStringList names;
  again.ReadSections(&names);
  EXPECT_EQ(names.GetCommaText(), "VRQNKT,Other");
  again.ReadSection("VRQNKT", &names);
  EXPECT_EQ(names.GetCommaText(), "ThousSep,CurrSymbol");

  again.DeleteKey("VRQNKT", "ThousSep");
  EXPECT_FALSE(again.ValueExists("VRQNKT", "ThousSep"));
  again.EraseSection("Other");
  EXPECT_FALSE(again.SectionExists("Other"));
  EXPECT_TRUE(again.ValueExists("VRQNKT", "CurrSymbol"));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(RegistryTest, StoreIsPrivateToTheUser) {
  TRegistryIniFile("\\Software\\Quenbrook").WriteBool("VRQNKT", "ThousSep", true);
  struct stat st;
  ASSERT_EQ(stat(Store().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(Store().parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RegistryTest, BooleansAreIntegers) {
  struct Case {
    const char* Stored;
    bool Default;
    bool Expected;
  } cases[] = {
      {"1", false, true}, {"0", true, false}, {"2", false, true},    {"-1", false, true},
      {"", true, true},   {"", false, false}, {"yes", false, false}, {"True", true, true},
      {"1x", false, false},
  };
  for (const Case& c : cases) {
    Spit(Store(), std::string("[S]\nB=") + c.Stored + "\n");
    TRegistryIniFile ini("\\Software\\Quenbrook");
    EXPECT_EQ(ini.ReadBool("S", "B", c.Default), c.Expected) << "'" << c.Stored << "'";
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(RegistryTest, KeyPathsCannotLeaveTheStore) {
  for (const char* bad : {"", "\\", "..", "\\..\\..\\etc", "Software\\..\\x", "a/b", "/etc/passwd",
                          "a\\\\b", "a\\", ".", "a\\.\\b", "a\nb", "a\x01"}) {
    EXPECT_THROW(TRegistryIniFile ini(bad), ERegistryException) << "'" << bad << "'";
  }
  TRegistryIniFile ok("Software\\Quenbrook\\Sub Key");
  EXPECT_EQ(ok.FileName(), (fs::path(dir_) / "vrqnkt/registry/Software/Quenbrook/Sub Key.ini").string());
}

TEST_F(RegistryTest, NamesThatCannotBeStoredAreRefused) {
  TRegistryIniFile ini("\\Software\\Quenbrook");
  for (const char* s : {"", "[x", "x]", "a\nb"})
    EXPECT_THROW(ini.WriteBool(s, "V", true), ERegistryException) << "'" << s << "'";
  for (const char* v : {"", "a=b", "[a", ";a", "#a", "a\rb"})
    EXPECT_THROW(ini.WriteBool("S", v, true), ERegistryException) << "'" << v << "'";
  EXPECT_FALSE(fs::exists(Store()));
}

TEST_F(RegistryTest, DamagedStoreReadsDefaultsReportedOnce) {
  struct Case {
    const char* Name;
    std::string Text;
  } cases[] = {
      {"binary", std::string("\x7F" "ELF\0\0\x01garbage", 13)},
      {"value before any section", "ThousSep=1\n[VRQNKT]\nCalcInFloats=0\n"},
      {"unclosed section", "[VRQNKT\nThousSep=1\n"},
      {"bad escape", "[VRQNKT]\nThousSep=1\nName=a\\q\n"},
      {"too large", "[VRQNKT]\nThousSep=1\n" + std::string(2u << 20, ';')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Spit(Store(), c.Text);
    ResetRegistryProblemReports();
    reports_.clear();
    TRegistryIniFile ini("\\Software\\Quenbrook");
    EXPECT_FALSE(ini.ReadBool("VRQNKT", "ThousSep", false));
    EXPECT_TRUE(ini.ReadBool("VRQNKT", "CalcInFloats", true));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find(Store().string()), std::string::npos) << reports_[0];
    // Saving keeps the damaged file aside and starts a sound one.
    ini.WriteBool("VRQNKT", "ThousSep", true);
    EXPECT_EQ(Slurp(Store().string() + ".damaged"), c.Text);
    EXPECT_TRUE(ini.ReadBool("VRQNKT", "ThousSep", false));
    EXPECT_EQ(reports_.size(), 1u);
  }
}

TEST_F(RegistryTest, UnreadableStoreReadsDefaults) {
  fs::create_directories(Store());  // a folder where the file should be
  TRegistryIniFile ini("\\Software\\Quenbrook");
  EXPECT_TRUE(ini.ReadBool("VRQNKT", "CurrSymbol", true));
  EXPECT_FALSE(ini.ReadBool("VRQNKT", "ThousSep", false));
  EXPECT_EQ(reports_.size(), 1u);
  // Writing cannot replace the folder: an error naming the file, nothing half-written left.
  try {
    ini.WriteBool("VRQNKT", "ThousSep", true);
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(Store().string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_directory(Store()));
  for (const auto& e : fs::directory_iterator(Store().parent_path()))
    EXPECT_EQ(e.path().filename(), "Quenbrook.ini") << e.path();
}

TEST_F(RegistryTest, FailedWriteKeepsTheOldFile) {
  TRegistryIniFile ini("\\Software\\Quenbrook");
  ini.WriteBool("VRQNKT", "ThousSep", true);
  const std::string before = Slurp(Store());
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  fs::permissions(Store().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(ini.WriteBool("VRQNKT", "ThousSep", false), EInOutError);
  fs::permissions(Store().parent_path(), fs::perms::owner_all);
  EXPECT_EQ(Slurp(Store()), before);
}

TEST_F(RegistryTest, StoreRootFollowsTheBaseDirectoryRules) {
  EXPECT_EQ(RegistryStoreRoot(), dir_ + "/vrqnkt/registry");
  setenv("XDG_CONFIG_HOME", "relative/dir", 1);  // ignored
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(RegistryStoreRoot(), std::string(home) + "/.config/vrqnkt/registry");
}

// A write that fails part way (a full disk, a file-size limit) raises and keeps the old file,
// also for root, whom folder permissions do not stop.
class RegistryWriteFailure : public ::testing::TestWithParam<TWriteFault> {};

TEST_P(RegistryWriteFailure, RaisesInOutErrorAndKeepsTheOldFile) {
  TFailingFolder dir;
  PREPARE_WRITE_FAULT(dir, GetParam(), 16 * 1024);
  setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
  TRegistryIniFile ini("\\Software\\Quenbrook");
  ini.WriteString("VRQNKT", "Name", "short");
  const std::string before = TFailingFolder::Contents(ini.FileName());
  const std::string key = fs::path(ini.FileName()).parent_path().string();
  dir.Engage();
  EXPECT_THROW(ini.WriteString("VRQNKT", "Name", std::string(64 * 1024, 'x')), EInOutError);
  dir.Release();
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TFailingFolder::Contents(ini.FileName()), before);
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(key)) names.insert(e.path().filename());
  EXPECT_EQ(names, std::set<std::string>{"Quenbrook.ini"});
}

INSTANTIATE_WRITE_FAULTS(RegistryWriteFailure);

// A link planted where a key's file goes is replaced, never followed out of the store.
TEST_F(RegistryTest, WritingReplacesALinkInsteadOfFollowingIt) {
  const fs::path outside = fs::path(dir_) / "outside.txt";
  Spit(outside, "keep me");
  fs::create_directories(Store().parent_path());
  fs::create_symlink(outside, Store());
  TRegistryIniFile ini("\\Software\\Quenbrook");
  ini.WriteBool("VRQNKT", "ThousSep", true);
  EXPECT_EQ(Slurp(outside), "keep me");
  EXPECT_FALSE(fs::is_symlink(Store()));
  EXPECT_TRUE(ini.ReadBool("VRQNKT", "ThousSep", false));
  struct stat st;
  ASSERT_EQ(::stat(Store().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
