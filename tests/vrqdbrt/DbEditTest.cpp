// The text edit: clean-up before writing, the text functions, and a round trip to SQLite.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "core/VRQNumbers.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "tests/vrqdbrt/EditRig.h"

namespace {

using TextEdit = EditRig;

TEST_F(TextEdit, TextIsCleanedBeforeItIsStoredAndShownAsStored) {
  struct Case {
    bool trailing, leading, proper;
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {true, false, false, "abc   ", "abc"},
      {true, false, false, "  abc", "  abc"},
      {false, false, false, "abc  ", "abc  "},
      {true, true, false, "  abc  ", "abc"},
      {false, true, true, "  mary o'neil-SMITH ", "Mary O'neil-Smith "},
      {true, true, true, "  new york  ", "New York"},
  };
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    e->SetTrimTrailing(c.trailing);
    e->SetTrimLeading(c.leading);
    e->SetProperAdjust(c.proper);
    Focus(e);
    Type(c.typed);
    Focus(other);
    EXPECT_EQ(F("Name")->GetAsString(), c.stored);
    EXPECT_EQ(e->GetText(), c.stored);
    Data->Cancel();
  }
}

TEST_F(TextEdit, AnUnchangedCleanTextIsNotWritten) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  int writes = 0;
  F("Name")->SetOnChange([&](TField*) { ++writes; });
  Focus(e);
  Type("Alice  ");  // cleans up to the stored value
  Focus(other);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(e->GetText(), "Alice");
  Focus(e);
  Type("Bob");
  Focus(other);
  EXPECT_EQ(writes, 1);
}

TEST_F(TextEdit, TextFunctionsChangeNothing) {
  auto* e = AddEdit<TVRQNKTDbEdit>("E1", "Name");
  Focus(e);
  Type("  hello WORLD  ");
  const std::string shown = e->GetText();
  EXPECT_EQ(e->TrimmedText(), "hello WORLD");
  EXPECT_EQ(e->LowerText(), "hello world");
  EXPECT_EQ(e->UpperText(), "HELLO WORLD");
  EXPECT_EQ(e->ProperText(), "Hello World");
  EXPECT_EQ(e->GetText(), shown);
  EXPECT_EQ(F("Name")->AsString(), "Alice");
}

// The whole road: a text edit bound to an SQLite column, typed into and left; the row in the
// database holds the cleaned text once the record is posted.
TEST(TextEditSQLite, TypedTextReachesTheDatabaseTrimmed) {
  TVRQSwitchScope switches;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vrqdbrt_spine_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE people(id INTEGER PRIMARY KEY, name VARCHAR(30));"
                           "INSERT INTO people(name) VALUES ('Alice');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    TFormTester tester;
    TCustomForm* form = tester.Form();
    auto* data = new TSQLiteDataSet(form);
    data->SetDatabaseName(file.string());
    data->SetTableName("people");
    auto* source = new TDataSource(form);
    source->SetDataSet(data);
    data->Open();
    auto* name = new TVRQNKTDbEdit(form);
    name->SetParent(form);
    name->SetBounds(8, 8, 120, 21);
    name->SetDataSource(source);
    name->SetDataField("name");
    auto* next = new TVRQNKTDbEdit(form);
    next->SetParent(form);
    next->SetBounds(8, 40, 120, 21);
    EXPECT_EQ(name->GetText(), "Alice");

    tester.Focus(name);
    tester.Type("Bob Stone   ");
    tester.Tab();
    EXPECT_EQ(tester.Focused(), next);
    EXPECT_EQ(name->GetText(), "Bob Stone");
    data->Post();
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM people WHERE id = 1", -1, &st, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "Bob Stone");
  sqlite3_finalize(st);
  sqlite3_close(db);
  std::filesystem::remove(file);
}

}  // namespace
