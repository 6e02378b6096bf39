#include "platform/rtl/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/rtl/Exceptions.h"
#include "tests/support/WriteFaults.h"

namespace {

std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const EInOutError& e) {
    return e.Message();
  }
  return "(no EInOutError)";
}

TEST(WriteFileAtomic, ReplacesTheFileKeepingItsPermissionsAndLinks) {
  TFailingFolder dir;
  const std::string file = dir.File("form.txt");
  WriteFileAtomic(file, "first");
  EXPECT_EQ(TFailingFolder::Contents(file), "first");
  ::chmod(file.c_str(), 0640);
  WriteFileAtomic(file, "second");
  EXPECT_EQ(TFailingFolder::Contents(file), "second");
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // Writing through a link replaces the target; the link stays a link.
  const std::string link = dir.File("link.txt");
  ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
  WriteFileAtomic(link, "third");
  EXPECT_EQ(TFailingFolder::Contents(file), "third");
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"form.txt", "link.txt"}));

  // An empty file is a file too.
  WriteFileAtomic(file, "");
  EXPECT_EQ(TFailingFolder::Contents(file), "");
}

TEST(WriteFileAtomic, NamesTheFileAndTheReason) {
  TFailingFolder dir;
  const std::string file = dir.File("missing/form.txt");
  std::string msg = Message([&] { WriteFileAtomic(file, "x"); });
  EXPECT_EQ(msg, "Cannot create file \"" + file + "\": No such file or directory");
}

class WriteFailure : public ::testing::TestWithParam<TWriteFault> {};

TEST_P(WriteFailure, LeavesTheOldFileAndNoTemporary) {
  TFailingFolder dir;
  PREPARE_WRITE_FAULT(dir, GetParam(), 16 * 1024);
  const std::string file = dir.File("data.bin");
  WriteFileAtomic(file, "old contents");
  const std::string big(64 * 1024, 'x');
  const char* reason = GetParam() == TWriteFault::kFullDisk ? "No space left on device" : "File too large";

  dir.Engage();
  std::string direct = Message([&] { WriteFileAtomic(file, big); });
  // A file another library writes: its own failure goes on unchanged.
  bool filled = false;
  EXPECT_THROW(ReplaceFileAtomic(file,
                                 [&](const std::string& tmp) {
                                   filled = true;
                                   std::ofstream f(tmp, std::ios::binary);
                                   f << big;
                                   f.close();
                                   if (!f) throw EInOutError("library failed");
                                 }),
               EInOutError);
  dir.Release();

  EXPECT_EQ(direct, "Cannot write file \"" + file + "\": " + reason);
  EXPECT_TRUE(filled);
  EXPECT_EQ(TFailingFolder::Contents(file), "old contents");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"data.bin"});
}

INSTANTIATE_WRITE_FAULTS(WriteFailure);

TEST(ReplaceFileAtomic, FillsATemporaryBesideTheFile) {
  TFailingFolder dir;
  const std::string file = dir.File("parts.db");
  std::string seen;
  ReplaceFileAtomic(file, [&](const std::string& tmp) {
    seen = tmp;
    std::ofstream(tmp, std::ios::binary | std::ios::trunc) << "made by another library";
  });
  EXPECT_EQ(seen.rfind(dir.Path() + "/", 0), 0u) << seen;
  EXPECT_EQ(TFailingFolder::Contents(file), "made by another library");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"parts.db"});
}

TEST(ReadFileLimited, RefusesFoldersAndOversizedFilesBeforeReading) {
  TFailingFolder dir;
  const std::string file = dir.File("f.txt");
  WriteFileAtomic(file, "12345");
  EXPECT_EQ(ReadFileLimited(file, 5), "12345");
  EXPECT_EQ(Message([&] { ReadFileLimited(file, 4); }),
            "Cannot read file \"" + file + "\": larger than 4 bytes");
  EXPECT_EQ(Message([&] { ReadFileLimited(dir.Path(), 100); }),
            "Cannot read file \"" + dir.Path() + "\": Is a directory");
  EXPECT_EQ(Message([&] { ReadFileLimited(dir.File("none"), 100); }),
            "Cannot open file \"" + dir.File("none") + "\": No such file or directory");
}

}  // namespace
