// The SQLite dataset against real database files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/db/sqlite/SQLiteTypes.h"
#include "tests/db/Fixtures.h"

namespace {

namespace fs = std::filesystem;

// A second, independent connection to the same file, as another program would have.
struct Raw {
  sqlite3* db = nullptr;
  explicit Raw(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~Raw() { sqlite3_close(db); }
  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      std::string msg = err ? err : "?";
      sqlite3_free(err);
      throw std::runtime_error(msg + " in " + sql);
    }
  }
  // The first column of the first row as text ("NULL" for null), and its storage class.
  std::string One(const std::string& sql, int* type = nullptr) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    std::string out = "<none>";
    if (st && sqlite3_step(st) == SQLITE_ROW) {
      if (type) *type = sqlite3_column_type(st, 0);
      const unsigned char* t = sqlite3_column_text(st, 0);
      out = t ? reinterpret_cast<const char*>(t) : "NULL";
    }
    sqlite3_finalize(st);
    return out;
  }
};

class SQLite : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUSLocale();
    char tmpl[] = "/tmp/vrq_db_test_XXXXXX";
    dir = mkdtemp(tmpl);
    path = dir + "/test.db";
    raw = std::make_unique<Raw>(path);
  }
  void TearDown() override {
    raw.reset();
    chmod(path.c_str(), 0644);
    fs::remove_all(dir);
  }
  TSQLiteDataSet* Open(const std::string& table) {
    auto* ds = new TSQLiteDataSet(&owner);
    ds->SetDatabaseName(path);
    ds->SetTableName(table);
    ds->SetBusyTimeout(0);
    ds->Open();
    return ds;
  }

  // The message of the EDatabaseError that Post raises ("(posted)" when it does not).
  static std::string PostError(TDataSet* ds) {
    try {
      ds->Post();
    } catch (const EDatabaseError& e) {
      return e.what();
    }
    return "(posted)";
  }

  std::string dir, path;
  std::unique_ptr<Raw> raw;
  TComponent owner{nullptr};
};

TEST(SQLiteTypes, DeclaredTypesMapToFieldTypes) {
  struct Case {
    const char* decl;
    TFieldType type;
    int size;
  };
  const Case cases[] = {
      {"INTEGER", ftInteger, 0},      {"int", ftInteger, 0},           {"SMALLINT", ftSmallint, 0},
      {"WORD", ftWord, 0},            {"BIGINT", ftLargeint, 0},       {"UNSIGNED BIG INT", ftLargeint, 0},
      {"REAL", ftFloat, 0},           {"DOUBLE PRECISION", ftFloat, 0}, {"FLOAT", ftFloat, 0},
      {"NUMERIC(10,2)", ftBCD, 2},    {"DECIMAL", ftBCD, 4},           {"DECIMAL(18, 6)", ftFloat, 0},
      {"CURRENCY", ftCurrency, 0},    {"money", ftCurrency, 0},        {"DATE", ftDate, 0},
      {"TIME", ftTime, 0},            {"DATETIME", ftDateTime, 0},     {"TIMESTAMP", ftDateTime, 0},
      {"BOOLEAN", ftBoolean, 0},      {"VARCHAR(40)", ftString, 40},   {"TEXT", ftString, 0},
      {"CHARACTER(7)", ftString, 7},  {"NVARCHAR(5)", ftWideString, 5}, {"CLOB", ftMemo, 0},
      {"", ftMemo, 0},                {"BLOB", ftMemo, 0},             {"VARCHAR(99999999999999)", ftString, 0},
      {"STRANGE", ftFloat, 0},
  };
  for (const Case& c : cases) {
    int size = -1;
    EXPECT_EQ(SQLiteFieldType(c.decl, size), c.type) << c.decl;
    EXPECT_EQ(size, c.size) << c.decl;
  }
}

TEST(SQLiteTypes, IsoTextAndDecimals) {
  TDateTime v = 0;
  EXPECT_TRUE(ISOToDateTime("2024-02-29", v));
  EXPECT_EQ(v, EncodeDate(2024, 2, 29));
  EXPECT_TRUE(ISOToDateTime("2024-02-29T13:45:30.250Z", v));
  EXPECT_EQ(DateTimeToISO(v, ftDateTime), "2024-02-29 13:45:30.250");
  EXPECT_TRUE(ISOToDateTime("07:05", v));
  EXPECT_EQ(DateTimeToISO(v, ftTime), "07:05:00");
  EXPECT_TRUE(ISOToDateTime("1899-12-29 06:00:00", v));
  EXPECT_DOUBLE_EQ(v, -1.25);
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "24:00", "12:60", "2024-02-29X",
                          "", "0000-01-01", "12:00:00.", "abc", "2024-02-29 7:00"})
    EXPECT_FALSE(ISOToDateTime(bad, v)) << bad;

  Currency c;
  EXPECT_TRUE(ParseDecimalCurrency("-123.45675", c));
  EXPECT_EQ(c, Currency::FromRaw(-1234568));
  EXPECT_TRUE(ParseDecimalCurrency("922337203685477.5807", c));
  EXPECT_EQ(c, Currency::MaxValue());
  EXPECT_FALSE(ParseDecimalCurrency("922337203685477.5808", c));
  EXPECT_FALSE(ParseDecimalCurrency("1.2.3", c));
  EXPECT_EQ(CurrencyToDecimalText(Currency::FromRaw(-5)), "-0.0005");
  EXPECT_EQ(SQLiteQuoteIdent("a\"b"), "\"a\"\"b\"");
  EXPECT_THROW(SQLiteQuoteIdent(std::string("a\0b", 3)), EDatabaseError);
}

TEST_F(SQLite, EveryMappedTypeRoundTrips) {
  raw->Exec(
      "CREATE TABLE t (id INTEGER PRIMARY KEY, s VARCHAR(20), w NVARCHAR(10), m CLOB, si SMALLINT,"
      " i INTEGER, wd WORD, li BIGINT, b BOOLEAN, f DOUBLE, c CURRENCY, n NUMERIC(12,2), d DATE,"
      " tm TIME, dt DATETIME)");
  TSQLiteDataSet* ds = Open("t");
  EXPECT_EQ(ds->FieldByName("s")->GetSize(), 20);
  ds->Append();
  ds->FieldByName("s")->SetAsString("M\xFCller's \"x\"");  // Windows-1252 u-umlaut
  ds->FieldByName("w")->SetAsString("wide");
  ds->FieldByName("m")->SetAsString(std::string(5000, 'm'));
  ds->FieldByName("si")->SetAsInteger(-32768);
  ds->FieldByName("i")->SetAsInteger(INT32_MIN);
  ds->FieldByName("wd")->SetAsInteger(65535);
  ds->FieldByName("li")->SetAsLargeInt(INT64_MAX);
  ds->FieldByName("b")->SetAsBoolean(true);
  ds->FieldByName("f")->SetAsFloat(0.1);
  ds->FieldByName("c")->SetAsCurrency(Currency::FromRaw(-123456789012345));
  ds->FieldByName("n")->SetAsString("12.34");
  ds->FieldByName("d")->SetAsDateTime(EncodeDate(2024, 2, 29));
  ds->FieldByName("tm")->SetAsDateTime(EncodeTime(23, 59, 58, 250));
  ds->FieldByName("dt")->SetAsDateTime(EncodeDate(1899, 12, 29) - EncodeTime(6, 0, 0, 0));
  ds->Post();
  EXPECT_EQ(ds->FieldByName("id")->AsInteger(), 1);  // the generated key is read back

  // Stored forms, as another program sees them.
  int type = 0;
  EXPECT_EQ(raw->One("SELECT s FROM t"), "M\xC3\xBCller's \"x\"");
  EXPECT_EQ(raw->One("SELECT d FROM t"), "2024-02-29");
  EXPECT_EQ(raw->One("SELECT tm FROM t"), "23:59:58.250");
  EXPECT_EQ(raw->One("SELECT dt FROM t"), "1899-12-29 06:00:00");
  EXPECT_EQ(raw->One("SELECT b FROM t", &type), "1");
  EXPECT_EQ(type, SQLITE_INTEGER);
  // Amounts go in as exact decimal text; a CURRENCY column (NUMERIC affinity) keeps 15
  // significant digits, which this amount has.
  EXPECT_EQ(raw->One("SELECT c FROM t"), "-12345678901.2345");

  TComponent other(nullptr);
  auto* back = new TSQLiteDataSet(&other);
  back->SetDatabaseName(path);
  back->SetTableName("t");
  back->Open();
  ASSERT_EQ(back->GetRecordCount(), 1);
  for (int i = 0; i < ds->FieldCount(); ++i) {
    SCOPED_TRACE(ds->Fields()[i]->GetFieldName());
    EXPECT_EQ(back->Fields()[i]->GetDataType(), ds->Fields()[i]->GetDataType());
    EXPECT_EQ(back->Fields()[i]->GetValue(), ds->Fields()[i]->GetValue());
  }
}

TEST_F(SQLite, ConstraintFailureKeepsTheEditUntilCorrected) {
  raw->Exec("CREATE TABLE stock (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
            " qty INTEGER CHECK (qty >= 0)); INSERT INTO stock VALUES (1, 'bolt', 5), (2, 'nut', 7)");
  TSQLiteDataSet* ds = Open("stock");
  EXPECT_TRUE(ds->FieldByName("name")->GetRequired());
  EXPECT_FALSE(ds->FieldByName("id")->GetRequired());
  ds->Edit();
  ds->FieldByName("name")->SetAsString("washer");
  ds->FieldByName("qty")->SetAsInteger(-1);
  try {
    ds->Post();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("CHECK constraint failed"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ds->GetState(), dsEdit);
  EXPECT_EQ(ds->FieldByName("name")->AsString(), "washer");
  EXPECT_EQ(ds->FieldByName("qty")->AsInteger(), -1);
  EXPECT_EQ(raw->One("SELECT name || qty FROM stock WHERE id = 1"), "bolt5");  // nothing half-written
  ds->FieldByName("qty")->SetAsInteger(3);
  ds->Post();
  EXPECT_EQ(raw->One("SELECT name || qty FROM stock WHERE id = 1"), "washer3");

  ds->Append();
  ds->FieldByName("name")->SetAsString("nut");
  EXPECT_THROW(ds->Post(), EDatabaseError);  // UNIQUE
  EXPECT_EQ(ds->GetState(), dsInsert);
  EXPECT_EQ(raw->One("SELECT count(*) FROM stock"), "2");
  ds->FieldByName("name")->SetAsString("screw");
  ds->Post();
  EXPECT_EQ(ds->FieldByName("id")->AsInteger(), 3);
  EXPECT_EQ(raw->One("SELECT count(*) FROM stock"), "3");
}

TEST_F(SQLite, BusyDatabaseThenSuccess) {
  raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'a')");
  TSQLiteDataSet* ds = Open("t");
  raw->Exec("BEGIN IMMEDIATE; UPDATE t SET id = id");  // another program holds the write lock
  ds->Edit();
  ds->FieldByName("v")->SetAsString("b");
  std::string error = PostError(ds);
  EXPECT_NE(error.find("locked"), std::string::npos) << error;
  EXPECT_EQ(ds->GetState(), dsEdit);
  EXPECT_EQ(ds->FieldByName("v")->AsString(), "b");
  EXPECT_THROW(ds->Delete(), EDatabaseError);
  EXPECT_EQ(ds->GetState(), dsEdit);
  raw->Exec("COMMIT");
  ds->Post();
  EXPECT_EQ(raw->One("SELECT v FROM t"), "b");
}

// A file deleted under an open dataset: the post says so (SQLite itself speaks of a read-only
// database) and the typed value stays in the edit.
TEST_F(SQLite, DeletedFileIsReportedAsGone) {
  raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'a')");
  TSQLiteDataSet* ds = Open("t");
  raw.reset();
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ds->Edit();
  ds->FieldByName("v")->SetAsString("b");
  std::string error = PostError(ds);
  EXPECT_NE(error.find("'" + path + "' was deleted or moved while it was open"), std::string::npos) << error;
  EXPECT_EQ(ds->GetState(), dsEdit);
  EXPECT_EQ(ds->FieldByName("v")->AsString(), "b");
}

// A stored value a field cannot hold (text another program wrote into a number or date column,
// a number out of the field's range) reads as null to typed readers and shows as its text. A
// post that passes over it, also one that clears the field that already reads as null, keeps
// it byte for byte and as text; a value written replaces it. A column default the field cannot
// hold is left to the database: a new record starts empty there.
TEST_F(SQLite, ValuesAFieldCannotHoldAreShownAndNeverOverwritten) {
  raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER NOT NULL, r REAL, d DATE, "
            "b BOOLEAN, c CURRENCY, big INTEGER, v TEXT, k INTEGER DEFAULT 'none');"
            "INSERT INTO t VALUES (1, 'twelve \xce\xa9', 'x', 'soon', 'maybe', 'lots', 1e300, 'a', 1)");
  const std::string stored = "SELECT quote(n) || quote(r) || quote(d) || quote(b) || quote(c) || "
                             "quote(big) || typeof(n) || typeof(big) FROM t";
  const std::string before = raw->One(stored);
  TSQLiteDataSet* ds = Open("t");
  const std::pair<const char*, const char*> shown[] = {
      {"n", "twelve ?"}, {"r", "x"}, {"d", "soon"}, {"b", "maybe"}, {"c", "lots"},
      {"big", "1.0e+300"}};
  auto expectShown = [&](const char* when) {
    for (const auto& [name, text] : shown) {
      TField* f = ds->FieldByName(name);
      EXPECT_TRUE(f->IsNull()) << name << " " << when;
      ASSERT_NE(f->GetForeignText(), nullptr) << name << " " << when;
      EXPECT_EQ(f->GetDisplayText(), text) << name << " " << when;
      EXPECT_EQ(f->GetText(), text) << name << " " << when;
    }
  };
  expectShown("when read");
  ds->Edit();
  ds->FieldByName("v")->SetAsString("b");
  for (const auto& [name, text] : shown) ds->FieldByName(name)->Clear();
  ds->Post();
  expectShown("after the post");
  EXPECT_EQ(raw->One(stored), before);
  EXPECT_EQ(raw->One("SELECT v FROM t"), "b");

  ds->Edit();
  ds->FieldByName("n")->SetAsInteger(12);
  ds->Post();
  EXPECT_EQ(ds->FieldByName("n")->GetForeignText(), nullptr);
  EXPECT_EQ(raw->One("SELECT quote(n) || typeof(n) || quote(r) FROM t"), "12integer'x'");

  ds->Append();
  EXPECT_TRUE(ds->FieldByName("k")->IsNull());
  EXPECT_EQ(ds->FieldByName("k")->GetForeignText(), nullptr);
  ds->FieldByName("n")->SetAsInteger(1);
  ds->Post();
  EXPECT_EQ(raw->One("SELECT k FROM t WHERE id = 2"), "none");
}

TEST_F(SQLite, HostileNamesAndValuesStayData) {
  const std::string table = "we\"ird; DROP TABLE keep; --";
  const std::string col = "co\"l'); DELETE FROM keep; --";
  raw->Exec("CREATE TABLE keep (x); INSERT INTO keep VALUES (1)");
  raw->Exec("CREATE TABLE " + SQLiteQuoteIdent(table) + " (" + SQLiteQuoteIdent(col) +
            " TEXT, \"select\" INTEGER, \"rowid\" TEXT)");
  TSQLiteDataSet* ds = Open(table);
  const std::string evil = "O'Brien\"); DROP TABLE keep; --";
  ds->Append();
  ds->FieldByName(col)->SetAsString(evil);
  ds->FieldByName("select")->SetAsInteger(1);
  ds->FieldByName("rowid")->SetAsString("not the rowid");
  ds->Post();
  ds->Edit();
  ds->FieldByName("select")->SetAsInteger(2);
  ds->Post();
  ds->Refresh();
  EXPECT_EQ(ds->FieldByName(col)->AsString(), evil);
  EXPECT_EQ(ds->FieldByName("select")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("rowid")->AsString(), "not the rowid");
  ds->Delete();
  EXPECT_TRUE(ds->IsEmpty());
  EXPECT_EQ(raw->One("SELECT count(*) FROM keep"), "1");

  auto* missing = new TSQLiteDataSet(&owner);
  missing->SetDatabaseName(path);
  missing->SetTableName("keep\"; --");
  EXPECT_THROW(missing->Open(), EDatabaseError);
}

TEST_F(SQLite, ReadOnlyDatabase) {
  raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t VALUES (1, 'a')");
  // Writes refused by the database while the dataset is editing.
  TSQLiteDataSet* ds = Open("t");
  ds->Edit();
  ds->FieldByName("v")->SetAsString("b");
  ds->ExecSQL("PRAGMA query_only = 1");
  try {
    ds->Post();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("readonly"), std::string::npos) << e.what();
  }
  EXPECT_EQ(ds->GetState(), dsEdit);
  EXPECT_EQ(ds->FieldByName("v")->AsString(), "b");
  ds->ExecSQL("PRAGMA query_only = 0");
  ds->Post();
  EXPECT_EQ(raw->One("SELECT v FROM t"), "b");
  ds->Close();

  // Opened read-only on purpose.
  ds->SetReadOnly(true);
  ds->Open();
  EXPECT_FALSE(ds->CanModify());
  EXPECT_THROW(ds->Edit(), EDatabaseError);
}

TEST_F(SQLite, FileWithoutWritePermission) {
  raw->Exec("CREATE TABLE t (v TEXT)");
  raw.reset();
  chmod(path.c_str(), 0444);
  auto readOnly = [&] { return !Open("t")->CanModify(); };
  if (geteuid() != 0) {
    EXPECT_TRUE(readOnly());
    return;
  }
  // File permissions do not bind root (CI runs as root): check as an unprivileged user in a
  // child process instead.
  chmod(dir.c_str(), 0755);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    _exit(readOnly() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become an unprivileged user";
}

TEST_F(SQLite, DefaultsKeysAndOuterTransactions) {
  raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, made TEXT NOT NULL DEFAULT 'today')");
  TSQLiteDataSet* ds = Open("t");
  EXPECT_FALSE(ds->FieldByName("made")->GetRequired());  // it has a default
  ds->Append();
  ds->FieldByName("name")->SetAsString("x");
  ds->Post();
  EXPECT_EQ(ds->FieldByName("made")->AsString(), "today");
  EXPECT_EQ(ds->FieldByName("id")->AsInteger(), 1);

  // Inside the application's own transaction the dataset writes through a savepoint.
  ds->ExecSQL("BEGIN");
  ds->Edit();
  ds->FieldByName("name")->SetAsString("y");
  ds->Post();
  ds->ExecSQL("ROLLBACK");
  ds->Refresh();
  EXPECT_EQ(ds->FieldByName("name")->AsString(), "x");

  // Changing the key moves the record with it.
  ds->Edit();
  ds->FieldByName("id")->SetAsInteger(42);
  ds->Post();
  ds->Edit();
  ds->FieldByName("name")->SetAsString("z");
  ds->Post();
  EXPECT_EQ(raw->One("SELECT name FROM t WHERE id = 42"), "z");

  // A row removed by someone else cannot be changed; the edit is kept.
  raw->Exec("DELETE FROM t");
  ds->Edit();
  ds->FieldByName("name")->SetAsString("w");
  EXPECT_THROW(ds->Post(), EDatabaseError);
  EXPECT_EQ(ds->GetState(), dsEdit);
}

// A new record starts with the columns' literal defaults, in the column's own type, so the
// user sees and may change them; an expression is applied by the database on insert, and text
// in the schema that is no literal is never run.
TEST_F(SQLite, NewRecordsStartWithTheLiteralDefaults) {
  raw->Exec("CREATE TABLE d (id INTEGER PRIMARY KEY, n INTEGER NOT NULL DEFAULT 0,"
            " neg INTEGER DEFAULT -3, r REAL DEFAULT (2.5), e REAL DEFAULT 1e3,"
            " t TEXT DEFAULT 'it''s', stamp TEXT DEFAULT CURRENT_TIMESTAMP,"
            " sum INTEGER DEFAULT (1 + 2), none TEXT)");
  TSQLiteDataSet* ds = Open("d");
  ds->Append();
  struct Case {
    const char* field;
    const char* shown;  // "" for null
  } cases[] = {
      {"n", "0"}, {"neg", "-3"}, {"r", "2.5"}, {"e", "1000"}, {"t", "it's"},
      {"stamp", ""}, {"sum", ""}, {"none", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ds->FieldByName(c.field)->AsString(), c.shown) << c.field;
    EXPECT_EQ(ds->FieldByName(c.field)->IsNull(), !*c.shown) << c.field;
  }
  ds->FieldByName("neg")->SetAsInteger(7);  // a default is the user's to change
  ds->Post();
  EXPECT_EQ(raw->One("SELECT n || ',' || neg || ',' || r || ',' || t || ',' || sum ||"
                     " ',' || (stamp IS NOT NULL) || ',' || (none IS NULL) FROM d"),
            "0,7,2.5,it's,3,1,1");
}

TEST_F(SQLite, NumberFieldsCarryTheRangesOfTheTablesChecks) {
  // Column and table constraints, one added later by ALTER TABLE (the schema text grows), a
  // name that needs quoting, and columns the ranges must not reach.
  raw->Exec("CREATE TABLE \"Stock Items\" (id INTEGER PRIMARY KEY,"
            " qty INTEGER NOT NULL CHECK (qty >= 0),"
            " \"unit price\" REAL CHECK (\"unit price\" IS NULL OR \"unit price\" > 0),"
            " code TEXT CHECK (code >= 5),"
            " CHECK (qty <= 10000) /* CHECK (qty <= 1) */)");
  raw->Exec("ALTER TABLE \"Stock Items\" ADD COLUMN month INTEGER"
            " CHECK (month IS NULL OR month BETWEEN 1 AND 12)");
  TSQLiteDataSet* ds = Open("stock items");
  struct Case {
    const char* field;
    bool hasMin, hasMax;
    Extended min, max;
    bool minExclusive;
  } const cases[] = {
      {"qty", true, true, 0, 10000, false},
      {"unit price", true, false, 0, 0, true},
      {"month", true, true, 1, 12, false},
      {"code", false, false, 0, 0, false},  // a text column: compared as text
      {"id", false, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    const TValueRange& r = ds->FieldByName(c.field)->GetSchemaRange();
    EXPECT_EQ(r.HasMin, c.hasMin) << c.field;
    EXPECT_EQ(r.HasMax, c.hasMax) << c.field;
    if (c.hasMin) {
      EXPECT_EQ(r.Min, c.min) << c.field;
    }
    if (c.hasMax) {
      EXPECT_EQ(r.Max, c.max) << c.field;
    }
    EXPECT_EQ(r.MinExclusive, c.minExclusive) << c.field;
  }
}

TEST_F(SQLite, TablesWithoutRowidUseThePrimaryKey) {
  raw->Exec("CREATE TABLE k (a TEXT, b INTEGER, v TEXT, PRIMARY KEY (a, b)) WITHOUT ROWID;"
            "INSERT INTO k VALUES ('x', 1, 'one'), ('x', 2, 'two')");
  TSQLiteDataSet* ds = Open("k");
  ds->Last();
  ds->Edit();
  ds->FieldByName("v")->SetAsString("TWO");
  ds->Post();
  EXPECT_EQ(raw->One("SELECT v FROM k WHERE b = 2"), "TWO");
  EXPECT_EQ(raw->One("SELECT v FROM k WHERE b = 1"), "one");
  ds->First();
  ds->Delete();
  EXPECT_EQ(raw->One("SELECT count(*) FROM k"), "1");
}

TEST_F(SQLite, QueriesAreReadOnly) {
  raw->Exec("CREATE TABLE t (id INTEGER, price NUMERIC(8,2)); INSERT INTO t VALUES (1, 2.5), (2, 4)");
  auto* ds = new TSQLiteDataSet(&owner);
  ds->SetDatabaseName(path);
  ds->SetSQL("SELECT id, price, price * 2 AS twice, 'a' || id AS label, id FROM t ORDER BY id");
  ds->Open();
  EXPECT_EQ(ds->GetRecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("price")->GetDataType(), ftBCD);
  EXPECT_EQ(ds->FieldByName("twice")->GetDataType(), ftFloat);
  EXPECT_EQ(ds->FieldByName("label")->AsString(), "a1");
  EXPECT_EQ(ds->FieldByName("id_1")->AsInteger(), 1);  // a repeated name is made unique
  EXPECT_FALSE(ds->CanModify());
  EXPECT_THROW(ds->Edit(), EDatabaseError);
  ds->Close();
  for (const char* sql : {"DELETE FROM t", "SELECT 1; DROP TABLE t", "PRAGMA user_version = 3"}) {
    ds->SetSQL(sql);
    EXPECT_THROW(ds->Open(), EDatabaseError) << sql;
  }
  EXPECT_EQ(raw->One("SELECT count(*) FROM t"), "2");
  ds->SetSQL("SELECT 1");
  ds->SetTableName("t");
  EXPECT_THROW(ds->Open(), EDatabaseError);  // one or the other
}

TEST_F(SQLite, QueryParametersAreBoundNotPasted) {
  raw->Exec("CREATE TABLE t (id INTEGER, name TEXT); INSERT INTO t VALUES (1, 'a'), (2, 'b''; --')");
  auto* ds = new TSQLiteDataSet(&owner);
  ds->SetDatabaseName(path);
  ds->SetSQL("SELECT id FROM t WHERE name = :name OR id = ?2");
  ds->SetParam(":name", std::string("b'; --"));
  ds->Open();
  ASSERT_EQ(ds->GetRecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("id")->AsInteger(), 2);
  ds->SetParam(2, int64_t(1));
  ds->Refresh();
  EXPECT_EQ(ds->GetRecordCount(), 2);
  ds->Close();
  ds->SetParam(":nope", int64_t(1));
  EXPECT_THROW(ds->Open(), EDatabaseError);
  ds->ClearParams();
  ds->SetParam(3, int64_t(1));
  EXPECT_THROW(ds->Open(), EDatabaseError);
}

TEST_F(SQLite, MemoryDatabaseLivesWithTheDataSet) {
  auto* ds = new TSQLiteDataSet(&owner);
  ds->SetDatabaseName(":memory:");
  ds->ExecSQL("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1)");
  ds->SetTableName("t");
  ds->Open();
  ds->Close();
  ds->Open();  // the connection (and so the table) survived closing
  EXPECT_EQ(ds->FieldByName("v")->AsInteger(), 1);

  auto* none = new TSQLiteDataSet(&owner);
  none->SetDatabaseName(dir + "/missing.db");
  none->SetTableName("t");
  EXPECT_THROW(none->Open(), EDatabaseError);
  EXPECT_FALSE(fs::exists(dir + "/missing.db"));  // never created by accident
  TSQLiteConnection conn;
  conn.Open(dir + "/new.db", false, true);  // unless asked for
  conn.Exec("CREATE TABLE t (v)");
  EXPECT_TRUE(fs::exists(dir + "/new.db"));
}

TEST_F(SQLite, FailedRefreshKeepsTheRecords) {
  raw->Exec("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('a'), ('b')");
  TSQLiteDataSet* ds = Open("t");
  ds->Last();
  raw->Exec("DROP TABLE t");
  EXPECT_THROW(ds->Refresh(), EDatabaseError);
  EXPECT_EQ(ds->GetRecordCount(), 2);
  EXPECT_EQ(ds->FieldByName("v")->AsString(), "b");
}

// A table far larger than the records the dataset holds at once: every way of moving, and
// every change, must show the same records as a full read would.
class SQLiteLarge : public SQLite {
 protected:
  void SetUp() override {
    SQLite::SetUp();
    raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT CHECK (v <> 'bad'));"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
              " INSERT INTO t SELECT i, 'r' || i FROM n;"
              // the same rows without rowid, keyed by two columns in the same order
              "CREATE TABLE k (g TEXT, n INTEGER, v TEXT CHECK (v <> 'bad'), PRIMARY KEY (g, n)) WITHOUT ROWID;"
              "INSERT INTO k SELECT printf('k%04d', id), id % 7, v FROM t");
    ds = Open("t");
    v = ds->FieldByName("v");
  }
  std::string At() { return IntToStr(ds->GetRecNo()) + ":" + v->AsString(); }
  TSQLiteDataSet* ds = nullptr;
  TField* v = nullptr;
};

TEST_F(SQLiteLarge, MovesAndChangesOverTheWholeTable) {
  EXPECT_EQ(At(), "1:r1");
  EXPECT_EQ(ds->MoveBy(500), 500);
  EXPECT_EQ(At(), "501:r501");
  ds->Last();
  EXPECT_EQ(At(), "1000:r1000");
  EXPECT_EQ(ds->GetRecordCount(), 1000);
  EXPECT_EQ(ds->MoveBy(5), 0);
  EXPECT_TRUE(ds->Eof());
  ds->SetRecNo(300);
  ds->Prior();
  EXPECT_EQ(At(), "299:r299");
  EXPECT_TRUE(ds->Locate("v", "R777", TLocateOptions{loCaseInsensitive}));
  EXPECT_EQ(At(), "777:r777");

  ds->Insert();  // before the current record, in the middle of the rowid order
  v->SetAsString("new");
  ds->Post();
  EXPECT_EQ(At(), "777:new");
  ds->Next();
  EXPECT_EQ(At(), "778:r777");
  ds->First();
  ds->SetRecNo(776);
  EXPECT_EQ(At(), "776:r776");
  ds->Next();
  EXPECT_EQ(At(), "777:new");
  EXPECT_EQ(ds->GetRecordCount(), 1001);
  EXPECT_TRUE(ds->Locate("v", "r900"));  // after the record inserted out of rowid order
  EXPECT_EQ(At(), "901:r900");

  ds->SetRecNo(10);
  ds->Delete();
  EXPECT_EQ(At(), "10:r11");
  EXPECT_EQ(raw->One("SELECT count(*) FROM t WHERE id = 10"), "0");
  raw->Exec("DELETE FROM t WHERE id = 12");  // behind the dataset's back: once read again,
  ds->Last();                                // null until Refresh
  ds->SetRecNo(11);
  EXPECT_EQ(At(), "11:");
  EXPECT_EQ(ds->GetRecordCount(), 1000);

  ds->Prior();
  ds->Refresh();  // rowid order again: the inserted record is last, the current one stays
  EXPECT_EQ(At(), "10:r11");
  ds->Next();
  EXPECT_EQ(At(), "11:r13");
  EXPECT_EQ(ds->GetRecordCount(), 999);
  ds->Last();
  EXPECT_EQ(At(), "999:new");
}

TEST_F(SQLiteLarge, ChangesNearTheEndBeforeTheMiddleIsRead) {
  for (const char* table : {"t", "k"}) {
    SCOPED_TRACE(table);
    ds = Open(table);
    v = ds->FieldByName("v");
    ds->Last();
    ds->Insert();  // before the last record, while the middle of the table is still unread
    if (std::string(table) == "k") {
      ds->FieldByName("g")->SetAsString("k0000");  // its key sorts first: it stays where made
      ds->FieldByName("n")->SetAsInteger(0);
    }
    v->SetAsString("tail");
    ds->Post();
    EXPECT_EQ(At(), "1000:tail");
    ds->Next();
    EXPECT_EQ(At(), "1001:r1000");
    ds->MoveBy(-11);
    EXPECT_EQ(At(), "990:r990");
    ds->Delete();
    EXPECT_EQ(At(), "990:r991");
    EXPECT_EQ(ds->GetRecordCount(), 1000);
    // Another connection's row: a rowid after the last, shown after Refresh; a key in the
    // middle, read with the middle.
    const bool keyed = std::string(table) == "k";
    raw->Exec(keyed ? "INSERT INTO k VALUES ('k0500', 99, 'other')" : "INSERT INTO t (v) VALUES ('other')");
    EXPECT_FALSE(ds->Locate("v", "none"));
    // The middle read last: every record once, in order.
    std::string seen, expected;
    for (int i = 1; i <= 1000; ++i)
      if (i != 990) expected += (i == 1000 ? "tail,r" : "r") + IntToStr(i) + (keyed && i == 500 ? ",other," : ",");
    for (ds->First(); !ds->Eof(); ds->Next()) seen += v->AsString() + ",";
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ds->GetRecNo(), keyed ? 1001 : 1000);
    ds->Refresh();
    EXPECT_EQ(ds->GetRecordCount(), 1001);
  }
}

TEST_F(SQLiteLarge, EditSurvivesTheWindowMovingAwayAndBack) {
  ds->SetRecNo(5);
  ds->Edit();
  v->SetAsString("bad");
  EXPECT_THROW(ds->MoveBy(900), EDatabaseError);  // the post is refused: nothing moves
  EXPECT_EQ(ds->GetState(), dsEdit);
  EXPECT_EQ(At(), "5:bad");
  EXPECT_EQ(ds->GetRecordCount(), 1000);  // reads every rowid while the edit waits
  v->SetAsString("good");
  EXPECT_EQ(ds->MoveBy(900), 900);  // posts, then moves far past what was held
  EXPECT_EQ(At(), "905:r905");
  ds->SetRecNo(5);
  EXPECT_EQ(At(), "5:good");
  ds->Edit();
  v->SetAsString("again");
  ds->Last();
  ds->First();
  ds->MoveBy(4);
  EXPECT_EQ(At(), "5:again");
  EXPECT_EQ(raw->One("SELECT group_concat(v) FROM t WHERE id IN (5, 905, 1000)"), "again,r905,r1000");
}

// Filtered in rowid order (the lazy scans with the filter's WHERE) and sorted (the rowids read
// in order, windows by lookups): every move shows what sorting and filtering the full table
// in memory would.
TEST_F(SQLiteLarge, SortedAndFilteredOverWindows) {
  ds->SetFilter("id > 100 AND id <= 900 AND NOT v LIKE '%5'");
  ds->SetFiltered(true);
  EXPECT_EQ(At(), "1:r101");
  ds->SetRecNo(360);  // nine of each ten
  EXPECT_EQ(At(), "360:r500");
  ds->Last();
  EXPECT_EQ(At(), "720:r900");
  EXPECT_EQ(ds->GetRecordCount(), 720);
  ds->First();
  EXPECT_TRUE(ds->Locate("v", "R777", TLocateOptions{loCaseInsensitive}));
  EXPECT_EQ(At(), "609:r777");
  EXPECT_FALSE(ds->Locate("v", "r115"));
  EXPECT_TRUE(ds->Locate("id", "899"));
  EXPECT_EQ(At(), "719:r899");

  std::vector<std::string> want;
  for (int i = 101; i <= 900; ++i)
    if (i % 10 != 5) want.push_back("r" + std::to_string(i));
  std::sort(want.begin(), want.end(), std::greater<>());
  ds->SetSortFields("v DESC");
  // r899 was current and stays current
  EXPECT_EQ(At(), IntToStr(int(std::find(want.begin(), want.end(), "r899") - want.begin()) + 1) + ":r899");
  ds->First();
  for (size_t i = 0; i < 100; ++i, ds->Next()) ASSERT_EQ(v->AsString(), want[i]) << i;
  ds->Last();
  for (size_t i = want.size(); i-- > want.size() - 100; ds->Prior()) ASSERT_EQ(v->AsString(), want[i]) << i;
  ds->SetRecNo(500);
  EXPECT_EQ(v->AsString(), want[499]);
  for (const char* prefix : {"r55", "R2", "r9", "r1000"}) {
    SCOPED_TRACE(prefix);
    std::string p = LowerCase(prefix);
    auto it = std::find_if(want.begin(), want.end(), [&](const std::string& w) { return w.rfind(p, 0) == 0; });
    EXPECT_EQ(ds->LocatePrefix("v", prefix), it != want.end());
    if (it != want.end()) {
      EXPECT_EQ(At(), IntToStr(int(it - want.begin()) + 1) + ":" + *it);
    }
  }
  // A posted record moves to its place in the order, and stays current.
  ds->SetRecNo(10);
  ds->Edit();
  v->SetAsString("r0");
  ds->Post();
  EXPECT_EQ(ds->GetRecNo(), ds->GetRecordCount());
  EXPECT_EQ(v->AsString(), "r0");
  ds->Prior();
  EXPECT_EQ(v->AsString(), want.back());
  ds->SetRecNo(10);
  EXPECT_EQ(v->AsString(), want[10]);
}

// A table without rowid, keyed by a primary key of two columns: its first window is read at
// open, the keys when a move first goes past it. Changes made before that must keep their
// places, and no record may show twice or go missing when the keys are read.
TEST_F(SQLiteLarge, TableWithoutRowidOverWindows) {
  ds = Open("k");
  v = ds->FieldByName("v");
  TField* n = ds->FieldByName("n");
  EXPECT_EQ(At(), "1:r1");
  ds->Append();  // counted, placed last before the last keys are read
  ds->FieldByName("g")->SetAsString("k9998");
  n->SetAsInteger(0);
  v->SetAsString("app");
  ds->Post();
  EXPECT_EQ(At(), "1001:app");
  ds->SetRecNo(3);
  ds->Insert();  // its key sorts last: it stays where it was made until Refresh
  ds->FieldByName("g")->SetAsString("k9999");
  n->SetAsInteger(0);
  v->SetAsString("ins");
  ds->Post();
  ds->SetRecNo(5);
  ds->Edit();
  v->SetAsString("bad");
  EXPECT_THROW(ds->MoveBy(900), EDatabaseError);  // refused: the edit and the typing stay
  EXPECT_EQ(ds->GetState(), dsEdit);
  EXPECT_EQ(At(), "5:bad");
  v->SetAsString("good");
  EXPECT_EQ(ds->MoveBy(900), 900);  // posts, then reads every key
  EXPECT_EQ(At(), "905:r904");
  ds->Last();
  EXPECT_EQ(At(), "1002:app");
  EXPECT_EQ(ds->GetRecordCount(), 1002);
  std::string seen, expected = "r1,r2,ins,r3,good,";
  for (int i = 5; i <= 1000; ++i) expected += "r" + IntToStr(i) + ",";
  expected += "app,";
  for (ds->First(); !ds->Eof(); ds->Next()) seen += v->AsString() + ",";
  EXPECT_EQ(seen, expected);

  // A new key value moves the record's key with it; it is found there after the window moves.
  ASSERT_TRUE(ds->Locate("v", "r700"));
  EXPECT_EQ(At(), "701:r700");
  ds->Edit();
  n->SetAsInteger(100);
  v->SetAsString("moved");
  ds->Post();
  ds->First();
  ds->SetRecNo(701);
  EXPECT_EQ(At(), "701:moved");
  EXPECT_EQ(raw->One("SELECT v FROM k WHERE g = 'k0700' AND n = 100"), "moved");
  ds->SetRecNo(2);
  ds->Delete();
  EXPECT_EQ(At(), "2:ins");
  raw->Exec("DELETE FROM k WHERE g = 'k0010'");  // behind the dataset's back: once read again,
  ds->Last();                                     // null until Refresh
  ds->SetRecNo(10);
  EXPECT_EQ(At(), "10:");
  TDataSet::TBookmark mark = ds->GetBookmark();
  ds->Last();
  ASSERT_TRUE(ds->GotoBookmark(mark));
  EXPECT_EQ(ds->GetRecNo(), 10);

  ds->SetRecNo(800);
  std::string current = v->AsString();
  ds->Refresh();  // in key order again: the inserted record is last, the current one stays
  EXPECT_EQ(v->AsString(), current);
  EXPECT_EQ(ds->GetRecNo(), 798);
  EXPECT_EQ(ds->GetRecordCount(), 1000);
  ds->Last();
  EXPECT_EQ(v->AsString(), "ins");

  // Sorted: the first window read in that order, then every key in it.
  std::vector<std::string> want;
  for (ds->First(); !ds->Eof(); ds->Next()) want.push_back(v->AsString());
  std::sort(want.begin(), want.end(), std::greater<>());
  ds->SetSortFields("v DESC");
  ds->First();
  for (size_t i = 0; i < 300; ++i, ds->Next()) ASSERT_EQ(v->AsString(), want[i]) << i;
  ds->Last();
  EXPECT_EQ(v->AsString(), want.back());
  EXPECT_EQ(ds->GetRecordCount(), 1000);
  ds->Refresh();
  ds->First();
  for (size_t i = 0; !ds->Eof(); ++i, ds->Next()) ASSERT_EQ(v->AsString(), want[i]) << i;
  EXPECT_EQ(raw->One("SELECT count(*) || ',' || sum(v = 'good') FROM k"), "1000,1");

  // Filtered, in key order: more than a window passes.
  ds->SetSortFields("");
  ds->SetFilter("n = 3 OR n = 4");
  ds->SetFiltered(true);
  EXPECT_EQ(IntToStr(ds->GetRecordCount()), raw->One("SELECT count(*) FROM k WHERE n IN (3, 4)"));
  seen.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) seen += v->AsString() + ",";
  EXPECT_EQ(seen, raw->One("SELECT group_concat(v, ',') || ',' FROM (SELECT v FROM k WHERE n IN (3, 4) ORDER BY g, n)"));
  EXPECT_TRUE(ds->Locate("v", "r998"));  // 998 % 7 = 4
  EXPECT_FALSE(ds->Locate("v", "r999"));
}

// Views and queries are read by a forward cursor: what is read is kept, moves read on.
class SQLiteCursor : public SQLite {
 protected:
  void SetUp() override {
    SQLite::SetUp();
    raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
              " INSERT INTO t SELECT i, 'r' || i FROM n;"
              "CREATE VIEW tv AS SELECT id, v FROM t");
  }
  enum class Kind { View, Query };
  TSQLiteDataSet* Make(Kind k, const std::string& sql = "SELECT id, v FROM t WHERE id <= ?") {
    auto* ds = new TSQLiteDataSet(&owner);
    ds->SetDatabaseName(path);
    ds->SetBusyTimeout(0);
    if (k == Kind::View) {
      ds->SetTableName("tv");
    } else {
      ds->SetSQL(sql);
      ds->SetParam(1, int64_t(1000));
    }
    ds->Open();
    return ds;
  }
  static std::string At(TDataSet* ds) { return IntToStr(ds->GetRecNo()) + ":" + ds->FieldByName("v")->AsString(); }
  // The ids from the current record to the end, "1-1000" for a run without gaps.
  static std::string Rest(TDataSet* ds) {
    std::string out;
    int64_t first = -1, last = -1;
    auto flush = [&] {
      if (first >= 0) out += (out.empty() ? "" : ",") + IntToStr(int(first)) + "-" + IntToStr(int(last));
    };
    for (; !ds->Eof(); ds->Next()) {
      int64_t id = ds->FieldByName("id")->AsInteger();
      if (id != last + 1) {
        flush();
        first = id;
      }
      last = id;
    }
    flush();
    return out;
  }
};

TEST_F(SQLiteCursor, MovesReadOnAndViewChangesReQuery) {
  for (Kind k : {Kind::View, Kind::Query}) {
    SCOPED_TRACE(k == Kind::View ? "view" : "query");
    TSQLiteDataSet* ds = Make(k);
    EXPECT_FALSE(ds->CanModify());
    EXPECT_EQ(At(ds), "1:r1");
    EXPECT_EQ(ds->MoveBy(500), 500);
    EXPECT_EQ(At(ds), "501:r501");
    EXPECT_EQ(ds->MoveBy(-400), -400);
    EXPECT_EQ(At(ds), "101:r101");
    EXPECT_TRUE(ds->Locate("v", "R900", TLocateOptions{loCaseInsensitive}));
    EXPECT_EQ(At(ds), "900:r900");
    EXPECT_FALSE(ds->Locate("v", "none"));
    EXPECT_EQ(At(ds), "900:r900");
    ds->Last();
    EXPECT_EQ(At(ds), "1000:r1000");
    EXPECT_EQ(ds->GetRecordCount(), 1000);
    ds->SetRecNo(20);
    ds->SetSortFields("v DESC");  // re-queried: the current record stays current
    EXPECT_EQ(ds->FieldByName("v")->AsString(), "r20");
    ds->SetFilter("id > 990");
    ds->SetFiltered(true);
    EXPECT_EQ(At(ds), "1:r999");
    EXPECT_EQ(ds->GetRecordCount(), 10);
    ds->SetRecNo(4);
    ds->Refresh();
    EXPECT_EQ(At(ds), "4:r996");
    ds->SetFiltered(false);
    ds->SetSortFields("");
    EXPECT_EQ(ds->FieldByName("v")->AsString(), "r996");
    ds->First();
    EXPECT_EQ(Rest(ds), "1-1000");
  }
}

// Another connection commits while the cursor is part-read. In rollback-journal mode the
// cursor's read lock makes that commit wait (here: fail at once as busy); with a write-ahead
// log it goes through and the cursor reads on in the database as it was. Either way every row
// is read once; writes of this process go through (the cursor is read to its end first).
TEST_F(SQLiteCursor, CommitsWhileTheCursorIsPartRead) {
  for (const char* mode : {"DELETE", "WAL"}) {
    for (Kind k : {Kind::View, Kind::Query}) {
      SCOPED_TRACE(std::string(mode) + (k == Kind::View ? " view" : " query"));
      const bool wal = std::string(mode) == "WAL";
      raw->Exec(std::string("PRAGMA journal_mode = ") + mode);
      raw->Exec("DELETE FROM t; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                " INSERT INTO t SELECT i, 'r' || i FROM n");
      TSQLiteDataSet* ds = Make(k);
      ds->MoveBy(10);
      bool committed = true;
      try {
        raw->Exec("INSERT INTO t VALUES (1001, 'late'); DELETE FROM t WHERE id = 500");
      } catch (const std::runtime_error&) {
        committed = false;
      }
      EXPECT_EQ(committed, wal);
      EXPECT_EQ(Rest(ds), "11-1000");  // not 1001, with 500
      raw->Exec("INSERT OR REPLACE INTO t VALUES (1001, 'late'); DELETE FROM t WHERE id = 500");
      ds->SetParam(1, int64_t(1001));
      ds->Refresh();
      ds->First();
      EXPECT_EQ(Rest(ds), "1-499,501-1001");

      // This process's own writes, on another dataset and on this one.
      ds->First();
      ds->Refresh();
      ds->MoveBy(3);
      TSQLiteDataSet* table = Open("t");
      table->Edit();
      table->FieldByName("v")->SetAsString("posted");
      table->Post();
      EXPECT_EQ(ds->GetRecordCount(), 1000);
      ds->Refresh();
      ds->First();
      EXPECT_EQ(At(ds), "1:posted");
      ds->MoveBy(2);
      ds->ExecSQL("INSERT INTO t VALUES (2000, 'exec')");
      EXPECT_EQ(raw->One("SELECT v FROM t WHERE id = 2000"), "exec");
      EXPECT_EQ(At(ds), "3:r3");
      EXPECT_EQ(Rest(ds), "3-499,501-1001");  // read before the write
      delete table;
      delete ds;
    }
  }
  raw->Exec("PRAGMA journal_mode = DELETE");
}

// A read that fails is an error, never the end of the records: what was read stays shown, the
// rest raises until Refresh reads it again.
TEST_F(SQLiteCursor, FailedReadsAreReported) {
  TSQLiteDataSet* ds = Make(Kind::Query,
                            "SELECT id, CASE WHEN id = 300 AND ?1 > 0 THEN abs(-9223372036854775807 - 1) ELSE v END AS v"
                            " FROM t");
  EXPECT_EQ(ds->MoveBy(200), 200);
  EXPECT_THROW(ds->GetRecordCount(), EDatabaseError);
  EXPECT_THROW(ds->Last(), EDatabaseError);
  EXPECT_EQ(At(ds), "201:r201");
  EXPECT_THROW(ds->Locate("v", "none"), EDatabaseError);
  ds->SetRecNo(299);
  EXPECT_EQ(At(ds), "299:r299");
  try {
    ds->Next();
    ADD_FAILURE() << "read past the failed row";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("after record 299"), std::string::npos) << e.what();
  }
  EXPECT_EQ(At(ds), "299:r299");
  ds->SetParam(1, int64_t(0));
  ds->Refresh();
  EXPECT_EQ(At(ds), "299:r299");
  ds->Next();
  EXPECT_EQ(At(ds), "300:r300");
  EXPECT_EQ(ds->GetRecordCount(), 1000);

  // Locked by another program when it opens, or when it is read again (a refused Refresh keeps
  // the records).
  raw->Exec("BEGIN EXCLUSIVE");
  ds->Close();
  EXPECT_THROW(ds->Open(), EDatabaseError);
  raw->Exec("COMMIT");
  ds->Open();
  ds->Last();
  ds->SetRecNo(6);
  raw->Exec("BEGIN EXCLUSIVE");
  EXPECT_THROW(ds->Refresh(), EDatabaseError);
  EXPECT_EQ(At(ds), "6:r6");
  EXPECT_EQ(ds->GetRecordCount(), 1000);
  raw->Exec("UPDATE t SET v = 'new' WHERE id = 6; COMMIT");
  ds->Refresh();
  EXPECT_EQ(At(ds), "6:new");
  ds->Last();
  EXPECT_EQ(At(ds), "1000:r1000");
}

TEST_F(SQLite, ForeignValuesReadAsNullAndAreNotOverwritten) {
  raw->Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, d DATE, n TEXT); INSERT INTO t VALUES (1, 'next tuesday', 'a')");
  TSQLiteDataSet* ds = Open("t");
  EXPECT_TRUE(ds->FieldByName("d")->IsNull());
  ds->Edit();
  ds->FieldByName("n")->SetAsString("b");
  ds->Post();  // only the changed column is written
  EXPECT_EQ(raw->One("SELECT d || n FROM t"), "next tuesdayb");
}

}  // namespace
