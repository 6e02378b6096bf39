// Sorting and filtering: every dataset kind shows the same records in the same order for the
// same SortFields and Filter, keeps the current record, and keeps what the user typed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Win1252.h"
#include "tests/db/Fixtures.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { Memory, Table, NoRowid, Query };
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Memory: return "memory";
    case Kind::Table: return "table";
    case Kind::NoRowid: return "without rowid";
    case Kind::Query: return "query";
  }
  return "?";
}

// ID, Name, Qty: case variants, a null of each, a non-ASCII letter, a character between the
// upper and lower case letters.
const char* const kRows[][3] = {
    {"1", "bob", "5"},  {"2", "Ann", ""}, {"3", "ann", "7"}, {"4", "", "2"},
    {"5", "\xC9mile", "5"}, {"6", "_x", "1"}, {"7", "Zed", "5"},
};

class SortFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vrq_sort_test_XXXXXX";
    dir = mkdtemp(tmpl);
    path = dir + "/t.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string sql =
        "CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT, Qty INTEGER CHECK (Qty <> 99));"
        "CREATE TABLE w (ID INTEGER PRIMARY KEY, Name TEXT, Qty INTEGER) WITHOUT ROWID;";
    for (const auto& r : kRows) {
      std::string name = r[1][0] ? "'" + Win1252ToUtf8(r[1]) + "'" : "NULL";
      std::string qty = r[2][0] ? r[2] : "NULL";
      std::string values = std::string("(") + r[0] + ", " + name + ", " + qty + ")";
      sql += "INSERT INTO t VALUES " + values + "; INSERT INTO w VALUES " + values + ";";
    }
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  void TearDown() override { fs::remove_all(dir); }

  TDataSet* Make(Kind k) {
    if (k == Kind::Memory) {
      auto* m = new TMemDataSet(&owner);
      m->FieldDefs().Add("ID", ftInteger, 0, true);
      m->FieldDefs().Add("Name", ftString, 20);
      m->FieldDefs().Add("Qty", ftInteger);
      m->Open();
      for (const auto& r : kRows) m->AppendRecord({r[0], r[1], r[2]});
      m->Close();
      return m;
    }
    auto* s = new TSQLiteDataSet(&owner);
    s->SetDatabaseName(path);
    if (k == Kind::Table) s->SetTableName("t");
    if (k == Kind::NoRowid) s->SetTableName("w");
    if (k == Kind::Query) s->SetSQL("SELECT ID, Name, Qty FROM t WHERE ID < ? -- all of them");
    if (k == Kind::Query) s->SetParam(1, int64_t(100));
    return s;
  }

  // The IDs in the order shown, read by moving forward.
  static std::string Ids(TDataSet* ds) {
    std::string out;
    for (ds->First(); !ds->Eof(); ds->Next()) out += ds->FieldByName("ID")->AsString();
    return out;
  }
  static std::string Error(const std::function<void()>& f) {
    try {
      f();
    } catch (const EDatabaseError& e) {
      return e.what();
    }
    return "(none)";
  }

  std::string dir, path;
  TComponent owner{nullptr};
};

const Kind kKinds[] = {Kind::Memory, Kind::Table, Kind::NoRowid, Kind::Query};

TEST_F(SortFilter, EveryKindShowsTheSameRecords) {
  struct Case {
    const char* Sort;
    const char* Filter;
    const char* Ids;
    bool Ties;  // equal sort values: a query has no order of its own to keep them in
  };
  const Case cases[] = {
      {"", "", "1234567", false},
      // nulls first, '_' before letters, case folded, then code points (É after z)
      {"Name", "", "4623175", true},
      {"name desc", "", "5712364", true},
      {"Qty; Name", "", "2641753", false},
      {"[Qty] DESC; ID DESC", "", "3751462", false},
      {"", "Qty >= 5", "1357", false},
      {"", "Name LIKE 'a%'", "23", false},
      {"", "NOT Qty = 5", "346", false},  // a null Qty is neither
      {"", "Qty IS NULL OR Name = 'Zed'", "27", false},
      {"", "Name = 'x'' OR 1=1 --'", "", false},  // one bound value, matching nothing
      {"", "Name = 'bob; DROP TABLE t'", "", false},
      {"Name DESC", "Qty = 5", "571", false},
  };
  for (Kind k : kKinds) {
    for (const Case& c : cases) {
      if (c.Ties && k == Kind::Query) continue;
      SCOPED_TRACE(std::string(KindName(k)) + ": " + c.Sort + " / " + c.Filter);
      TDataSet* ds = Make(k);
      ds->SetSortFields(c.Sort);
      ds->SetFilter(c.Filter);
      ds->SetFiltered(true);
      ds->Open();
      EXPECT_EQ(Ids(ds), c.Ids);
      EXPECT_EQ(ds->RecordCount(), int(std::string(c.Ids).size()));
      // The same when set on the open dataset, from no order and no filter.
      ds->Close();
      ds->SetSortFields("");
      ds->SetFiltered(false);
      ds->Open();
      ds->SetSortFields(c.Sort);
      ds->SetFiltered(true);
      EXPECT_EQ(Ids(ds), c.Ids);
      if (c.Ids[0]) {
        ds->Last();
        EXPECT_EQ(ds->FieldByName("ID")->AsString().back(), std::string(c.Ids).back());
      }
      // A record the filter leaves out is not found.
      for (const auto& r : kRows)
        if (!std::string(c.Ids).empty() && std::string(c.Ids).find(r[0]) == std::string::npos) {
          EXPECT_FALSE(ds->Locate("ID", r[0]));
          break;
        }
      delete ds;
    }
  }
}

TEST_F(SortFilter, RefusedTextsChangeNothing) {
  struct Case {
    const char* Sort;
    const char* Filter;
    const char* Message;
  };
  const Case cases[] = {
      {"Nope", "", "SortFields: no field 'Nope'"},
      {"Name; DROP TABLE t", "", "SortFields: no field 'DROP TABLE t'"},
      {"Name\"; --", "", "SortFields: no field 'Name\"'"},
      {"Qty; qty DESC", "", "SortFields: field 'qty' is given twice"},
      {"", "Qty > 1; DROP TABLE t", "Filter: unexpected text at position 8"},
      {"", "Name = 'a' -- x", "Filter: unexpected text at position 12"},
      {"", "Nope = 1", "Filter: no field 'Nope' at position 1"},
      {"", "Qty = 'x'", "Filter: a number expected at position 7"},
  };
  for (Kind k : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(KindName(k)) + ": " + c.Sort + c.Filter);
      TDataSet* ds = Make(k);
      ds->SetSortFields("ID DESC");
      ds->SetFilter("Qty > 1");
      ds->SetFiltered(true);
      ds->Open();
      ds->Locate("ID", "3");
      EXPECT_EQ(Error([&] {
                  if (c.Sort[0]) ds->SetSortFields(c.Sort);
                  else ds->SetFilter(c.Filter);
                }),
                c.Message);
      EXPECT_EQ(ds->GetSortFields(), "ID DESC");
      EXPECT_EQ(ds->GetFilter(), "Qty > 1");
      EXPECT_EQ(ds->FieldByName("ID")->AsInteger(), 3);
      EXPECT_EQ(Ids(ds), "75431");
      // Refused at open as well, and the dataset stays closed.
      ds->Close();
      if (c.Sort[0]) ds->SetSortFields(c.Sort);
      else ds->SetFilter(c.Filter);
      EXPECT_EQ(Error([&] { ds->Open(); }), c.Message);
      EXPECT_FALSE(ds->GetActive());
      delete ds;
    }
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM t", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Edits under an order and a filter, on the kinds that can be written.
TEST_F(SortFilter, EditsFollowTheOrderAndTheFilter) {
  for (Kind k : {Kind::Memory, Kind::Table, Kind::NoRowid}) {
    SCOPED_TRACE(KindName(k));
    TDataSet* ds = Make(k);
    ds->SetSortFields("Name");
    ds->Open();
    TField* name = ds->FieldByName("Name");
    TField* qty = ds->FieldByName("Qty");
    TField* id = ds->FieldByName("ID");

    // A filter typed while Filtered is off leaves an edit alone; switching it on posts first.
    ASSERT_TRUE(ds->Locate("ID", "2"));
    ds->Edit();
    qty->SetAsInteger(6);
    ds->SetFilter("Qty > 5");
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_THROW(ds->SetSortFields("Nope"), EDatabaseError);  // refused before any post
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(qty->AsInteger(), 6);
    ds->SetFiltered(true);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(Ids(ds), "23");
    ASSERT_TRUE(ds->Locate("ID", "2"));
    ds->Edit();
    qty->Clear();
    ds->SetFiltered(false);
    ds->SetFilter("");
    EXPECT_EQ(Ids(ds), "4623175");

    // The current record stays current when the order changes.
    ASSERT_TRUE(ds->Locate("ID", "7"));
    ds->SetSortFields("Qty DESC; ID");
    EXPECT_EQ(id->AsInteger(), 7);
    EXPECT_EQ(ds->RecNo(), 4);  // 3 1 5 7

    // A posted record moves to its place and stays current.
    ds->SetSortFields("Name");
    ds->Edit();
    name->SetAsString("Aaron");
    ds->Post();
    EXPECT_EQ(id->AsInteger(), 7);
    EXPECT_EQ(Ids(ds), "4672315");
    ds->Locate("ID", "1");
    ds->Insert();
    id->SetAsInteger(8);
    name->SetAsString("Carl");
    qty->SetAsInteger(3);
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 7);
    EXPECT_EQ(Ids(ds), "46723185");

    // Re-sorting while editing posts first, then keeps the record.
    ds->Locate("ID", "6");
    ds->Edit();
    name->SetAsString("Yves");
    ds->SetSortFields("Name DESC");
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(name->AsString(), "Yves");
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(Ids(ds), "56812374");

    // A post the store refuses keeps the edit, the typing and the old order.
    if (k == Kind::Table) {
      ds->Locate("ID", "6");
      ds->Edit();
      qty->SetAsInteger(99);
      EXPECT_THROW(ds->SetSortFields("Qty"), EDatabaseError);
      EXPECT_EQ(ds->State(), dsEdit);
      EXPECT_EQ(qty->AsInteger(), 99);
      EXPECT_EQ(ds->GetSortFields(), "Name DESC");
      qty->SetAsInteger(9);
      ds->SetSortFields("Qty");
      EXPECT_EQ(ds->State(), dsBrowse);
      EXPECT_EQ(Ids(ds), "24815736");
    } else {
      ds->SetSortFields("Qty");
    }

    // A record the filter no longer passes leaves; the cursor goes on to the next one.
    ds->SetFilter("Qty >= 5");
    ds->SetFiltered(true);
    std::string before = Ids(ds);
    ASSERT_TRUE(ds->Locate("ID", "1"));
    ds->Edit();
    qty->SetAsInteger(4);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), int(before.size()) - 1);
    EXPECT_NE(id->AsInteger(), 1);
    EXPECT_FALSE(ds->Locate("ID", "1"));
    ds->SetFiltered(false);
    ASSERT_TRUE(ds->Locate("ID", "1"));  // kept by the store
    EXPECT_EQ(qty->AsInteger(), 4);

    // A record appended while records after it are filtered out still comes last.
    ds->SetSortFields("");
    ds->SetFilter("Qty >= 7");
    ds->SetFiltered(true);
    ds->Append();
    id->SetAsInteger(9);
    qty->SetAsInteger(8);
    ds->Post();
    ds->SetFiltered(false);
    ds->Last();
    EXPECT_EQ(id->AsInteger(), 9);
    delete ds;
  }
}

TEST_F(SortFilter, BookmarksAndPrefixSearch) {
  for (Kind k : kKinds) {
    SCOPED_TRACE(KindName(k));
    TDataSet* ds = Make(k);
    ds->Open();
    TField* id = ds->FieldByName("ID");
    ds->Locate("ID", "5");
    TDataSet::TBookmark mark = ds->GetBookmark();
    ds->SetSortFields("Name DESC");
    ds->First();
    ds->Next();
    EXPECT_TRUE(ds->GotoBookmark(mark));
    EXPECT_EQ(id->AsInteger(), 5);

    struct Case {
      const char* Sort;
      const char* Prefix;
      int Id;     // 0: not found, the record stays
      bool Ties;  // Ann and ann are equal: a query keeps no order of its own between them
    };
    const Case cases[] = {
        {"Name", "a", 2, true},       {"Name", "AN", 2, true},      {"Name", "b", 1, false},
        {"Name", "_", 6, false},      {"Name", "zz", 0, false},     {"Name", "\xE9", 5, false},
        {"Name DESC", "a", 2, true},  {"Name DESC", "z", 7, false}, {"Name DESC", "c", 0, false},
        {"", "ann", 2, false},        {"Qty", "bo", 1, false},
    };
    for (const Case& c : cases) {
      if (c.Ties && k == Kind::Query) continue;
      SCOPED_TRACE(std::string(c.Sort) + " / " + c.Prefix);
      ds->SetSortFields(c.Sort);
      ds->Locate("ID", "4");
      EXPECT_EQ(ds->LocatePrefix("Name", c.Prefix), c.Id != 0);
      EXPECT_EQ(id->AsInteger(), c.Id ? c.Id : 4);
    }
    ds->SetFilter("Qty IS NOT NULL");
    ds->SetFiltered(true);
    ds->SetSortFields("Name");
    EXPECT_TRUE(ds->LocatePrefix("Name", "an"));
    EXPECT_EQ(id->AsInteger(), 3);  // Ann has no Qty
    EXPECT_FALSE(ds->GotoBookmark(TDataSet::TBookmark{2, true}));
    delete ds;
  }
}

}  // namespace
