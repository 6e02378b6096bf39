// TPgDataSet against a private server: types, many users on one row, a server that goes away,
// hostile names and values, a million rows, and the password kept out of everything stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/classes/FormFile.h"
#include "platform/db/DB.h"
#include "platform/db/postgres/PgDataSet.h"
#include "platform/db/postgres/PgTypes.h"
#include "platform/db/postgres/testing/PgTestServer.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Sanitizers.h"

namespace {

// Kilobytes of the process's resident set now ("VmRSS") or at its peak ("VmHWM").
long StatusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::string(key).size() + 1);
  return -1;
}

class Pg : public ::testing::Test {
 protected:
  void SetUp() override {
    TPgTestServer& s = TPgTestServer::Shared();
    if (!s.Available()) {
      if (!s.Installed()) GTEST_SKIP() << "PostgreSQL tests skipped: " << s.Reason();
      FAIL() << s.Reason();
    }
    if (!s.Running()) {
      ASSERT_TRUE(s.Start()) << s.Reason();
    }
  }

  static std::string Conn() { return TPgTestServer::Shared().ConnectionString(); }

  void Exec(const std::string& sql) {
    TPgConnectionSetting setting;
    setting.Parse(Conn());
    TPgConnection c;
    c.Open(setting);
    c.Exec(sql);
  }

  TPgDataSet* NewDataSet(const std::string& table) {
    auto* ds = new TPgDataSet(owner.get());
    ds->SetConnectionString(Conn());
    ds->SetTableName(table);
    return ds;
  }

  TPgDataSet* Open(const std::string& table) {
    TPgDataSet* ds = NewDataSet(table);
    ds->Open();
    return ds;
  }

  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
};

// --- connection settings -------------------------------------------------------------------

TEST(PgConnectionSetting, PasswordIsTakenOutOfEveryForm) {
  struct Case {
    const char* text;
    const char* kept;  // what the setting keeps (nullptr: only check the password is gone)
  };
  const Case cases[] = {
      {"postgresql://ann:s3cr%40t@db.example:5433/stock?sslmode=require",
       "postgresql://ann@db.example:5433/stock?sslmode=require"},
      {"postgres://ann@db.example/stock?password=s3cr%40t&application_name=x",
       "postgres://ann@db.example/stock?application_name=x"},
      {"host=db.example user=ann password='s3cr@t' dbname=stock", nullptr},
      {"host=db.example password = s3cr@t", nullptr},
  };
  for (const Case& c : cases) {
    TPgConnectionSetting s;
    s.Parse(c.text);
    EXPECT_EQ(s.Password(), "s3cr@t") << c.text;
    EXPECT_EQ(s.Text().find("s3cr"), std::string::npos) << s.Text();
    if (c.kept) {
      EXPECT_EQ(s.Text(), c.kept);
    }
    std::string again;
    PgScrubConnectionText(s.Text(), &again);
    EXPECT_EQ(again, "") << s.Text();  // the kept text really has no password
  }
  TPgConnectionSetting plain;
  plain.Parse("host=db.example dbname=stock");
  EXPECT_EQ(plain.Text(), "host=db.example dbname=stock");  // left as written
  EXPECT_EQ(plain.Password(), "");
  // Reading the kept text back (a form file) keeps the password; another server never gets it.
  TPgConnectionSetting s;
  s.Parse("postgresql://ann:pw@db.example/stock");
  s.Parse(s.Text());
  EXPECT_EQ(s.Password(), "pw");
  s.Parse("postgresql://ann@elsewhere.example/stock");
  EXPECT_EQ(s.Password(), "");
}

TEST(PgConnectionSetting, UnreadableTextIsRefusedWithoutRepeatingIt) {
  TPgConnectionSetting s;
  try {
    s.Parse("host=x password='s3cr@t");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message().find("s3cr"), std::string::npos) << e.Message();
  }
}

TEST_F(Pg, PasswordNeverReachesTheFormFileOrTheMessages) {
  TComponent form(nullptr);
  form.SetName("Form1");
  auto* ds = new TPgDataSet(&form);
  ds->SetName("Stock");
  ds->SetConnectionString(Conn() + " password=wrong-s3cr3t");
  ds->SetTableName("nothing_here");
  std::string text = WriteComponentToText(&form);
  EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
  EXPECT_NE(text.find("port="), std::string::npos) << text;
  try {
    ds->Open();
    FAIL() << "a wrong password connected";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message().find("s3cr3t"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("password"), std::string::npos) << e.Message();
  }
}

TEST_F(Pg, PasswordFileIsHonouredAndAPasswordInMemoryWorksWithoutIt) {
  Exec("DROP TABLE IF EXISTS pw_check; CREATE TABLE pw_check (id int PRIMARY KEY)");
  std::string passfile = std::getenv("PGPASSFILE");
  {
    TPgDataSet* ds = Open("pw_check");  // the connection text has no password: the file gives it
    EXPECT_TRUE(ds->GetActive());
  }
  ::setenv("PGPASSFILE", "/nonexistent/pgpass", 1);
  TPgDataSet* without = NewDataSet("pw_check");
  EXPECT_THROW(without->Open(), EDatabaseError);
  TPgDataSet* with = NewDataSet("pw_check");
  with->SetPassword(TPgTestServer::Shared().Password());
  EXPECT_NO_THROW(with->Open());
  ::setenv("PGPASSFILE", passfile.c_str(), 1);
}

// --- types ---------------------------------------------------------------------------------

// The server's CHECK constraints, as its catalogue writes them back (casts, parentheses), give
// the number fields their ranges.
TEST_F(Pg, NumberFieldsCarryTheRangesOfTheTablesChecks) {
  Exec("DROP TABLE IF EXISTS \"Ranged\";"
       "CREATE TABLE \"Ranged\" (id serial PRIMARY KEY,"
       " qty integer CHECK (qty >= 1) CHECK (qty < 100),"
       " \"Rate\" float8 CHECK (\"Rate\" IS NULL OR (\"Rate\" >= 0 AND \"Rate\" <= 1)),"
       " price money CHECK (price >= 0::money),"
       " note text CHECK (length(note) < 10))");
  TPgDataSet* ds = Open("Ranged");
  const TValueRange qty = ds->FieldByName("qty")->GetSchemaRange();
  EXPECT_TRUE(qty.HasMin && qty.HasMax && qty.Min == 1 && qty.Max == 100 && qty.MaxExclusive);
  const TValueRange rate = ds->FieldByName("Rate")->GetSchemaRange();
  EXPECT_TRUE(rate.HasMin && rate.HasMax && rate.Min == 0 && rate.Max == 1 && !rate.MaxExclusive);
  const TValueRange price = ds->FieldByName("price")->GetSchemaRange();
  EXPECT_TRUE(price.HasMin && !price.HasMax && price.Min == 0);
  EXPECT_TRUE(ds->FieldByName("id")->GetSchemaRange().Unbounded());
  EXPECT_TRUE(ds->FieldByName("note")->GetSchemaRange().Unbounded());
}

TEST_F(Pg, EveryMappedTypeRoundTripsWithNullsAndLimits) {
  struct Case {
    const char* column;  // name and type
    TFieldType type;
    int size;
    std::vector<TFieldValue> values;
  };
  TDateTime d1, d2, t1, t2;
  TryEncodeDate(1, 1, 1, d1);
  TryEncodeDate(9999, 12, 31, d2);
  TryEncodeTime(0, 0, 0, 0, t1);
  TryEncodeTime(23, 59, 59, 999, t2);
  const std::string bytes("\0\x01\xff'\\x\"", 7);
  const Case cases[] = {
      {"i2 int2", ftSmallint, 0, {int64_t(-32768), int64_t(32767), int64_t(0)}},
      {"i4 int4", ftInteger, 0, {int64_t(-2147483647 - 1), int64_t(2147483647)}},
      {"i8 int8", ftLargeint, 0, {int64_t(INT64_MIN), int64_t(INT64_MAX)}},
      {"n numeric(18,4)", ftBCD, 4,
       {Currency::FromRaw(99999999999999 * 10000 + 9999), Currency::FromRaw(-1), Currency::FromRaw(0)}},
      {"nf numeric", ftFloat, 0, {0.1, -1e300, 123456789.125}},
      {"f4 float4", ftFloat, 0, {1.5, -3.4028234663852886e38, 1.1754943508222875e-38}},
      {"f8 float8", ftFloat, 0, {0.1, 1.7976931348623157e308, -2.2250738585072014e-308, 5e-324}},
      {"m money", ftCurrency, 0, {Currency::FromRaw(-9223372036854770000), Currency::FromRaw(123400)}},
      {"t text", ftString, 0, {std::string(""), std::string("caf\xe9 \x80 line\nbreak"), std::string(5000, 'x')}},
      {"v varchar(5)", ftString, 5, {std::string("abcde"), std::string(" ")}},
      {"c char(3)", ftString, 3, {std::string("abc")}},
      {"b bool", ftBoolean, 0, {int64_t(1), int64_t(0)}},
      {"d date", ftDate, 0, {d1, d2, 45351.0}},
      {"tm time", ftTime, 0, {t1, t2}},
      {"ts timestamp", ftDateTime, 0, {d1 + t1, d2 + t2, -1.25, 45351.5}},
      {"tz timestamptz", ftDateTime, 0, {d1, d2 + t2, -1.25, 45351.75}},  // -1.25: 29 Dec 1899 06:00
      {"by bytea", ftMemo, 0, {std::string(), bytes}},
  };
  std::string create = "DROP TABLE IF EXISTS types; CREATE TABLE types (id serial PRIMARY KEY";
  size_t rows = 0;
  for (const Case& c : cases) {
    create += std::string(", ") + c.column;
    rows = std::max(rows, c.values.size() + 1);  // one more row: every column null
  }
  Exec(create + ")");

  TPgDataSet* ds = Open("types");
  for (size_t i = 0; i < std::size(cases); ++i) {
    TField* f = ds->Fields()[int(i) + 1];
    EXPECT_EQ(f->GetDataType(), cases[i].type) << cases[i].column;
    if (cases[i].size) {
      EXPECT_EQ(f->GetSize(), cases[i].size) << cases[i].column;
    }
  }
  for (size_t row = 0; row < rows; ++row) {
    ds->Append();
    for (size_t i = 0; i < std::size(cases); ++i)
      if (row < cases[i].values.size()) ds->Fields()[int(i) + 1]->SetValue(cases[i].values[row]);
    ds->Post();
  }
  TPgDataSet* back = Open("types");
  ASSERT_EQ(back->GetRecordCount(), int(rows));
  for (size_t row = 0; row < rows; ++row, back->Next()) {
    for (size_t i = 0; i < std::size(cases); ++i) {
      TField* f = back->Fields()[int(i) + 1];
      if (row >= cases[i].values.size()) {
        EXPECT_TRUE(f->IsNull()) << cases[i].column << " row " << row;
        continue;
      }
      const TFieldValue& want = cases[i].values[row];
      if (std::string(cases[i].column) == "f4 float4") {  // a float's precision
        EXPECT_EQ(float(f->AsFloat()), float(std::get<double>(want))) << "row " << row;
        continue;
      }
      EXPECT_TRUE(f->GetValue() == want) << cases[i].column << " row " << row << ": " << f->AsString();
    }
  }
  // The record in the dataset that wrote it is the row as stored (read back after the write).
  ds->Last();
  EXPECT_TRUE(ds->FieldByName("i2")->IsNull());
  EXPECT_GT(ds->FieldByName("id")->AsInteger(), 0);
}

TEST_F(Pg, ValuesTheDatasetCannotHoldReadAsNullAndAreNeverOverwritten) {
  Exec("DROP TABLE IF EXISTS odd; CREATE TABLE odd (id int PRIMARY KEY, f float8, d date,"
       " big numeric(30,2), note text);"
       "INSERT INTO odd VALUES (1, 'NaN', '0044-03-15 BC', 12345678901234567890.12, 'x'),"
       " (2, 'Infinity', 'infinity', NULL, 'y')");
  TPgDataSet* ds = Open("odd");
  EXPECT_TRUE(ds->FieldByName("f")->IsNull());
  EXPECT_TRUE(ds->FieldByName("d")->IsNull());
  EXPECT_EQ(ds->FieldByName("big")->GetDataType(), ftFloat);
  ds->Edit();
  ds->FieldByName("note")->SetAsString("changed");
  ds->Post();
  TPgDataSet* check = new TPgDataSet(owner.get());
  check->SetConnectionString(Conn());
  check->SetSQL("SELECT f::text, d::text, big::text, note FROM odd WHERE id = $1");
  check->SetParam(1, int64_t(1));
  check->Open();
  EXPECT_EQ(check->Fields()[0]->AsString(), "NaN");
  EXPECT_EQ(check->Fields()[1]->AsString(), "0044-03-15 BC");
  EXPECT_EQ(check->Fields()[2]->AsString(), "12345678901234567890.12");
  EXPECT_EQ(check->Fields()[3]->AsString(), "changed");
}

// Keys the dataset cannot hold exactly still name their own row: text outside the code page
// (which reads as '?', like another row's key) and a timestamp with microseconds. The rows share
// their xmin (one transaction), so only the key tells them apart.
TEST_F(Pg, KeysTheDatasetCannotHoldExactlyNameTheirOwnRow) {
  Exec("DROP TABLE IF EXISTS inexact; CREATE TABLE inexact (k text, t timestamp, note text,"
       " PRIMARY KEY (k, t));"
       "INSERT INTO inexact VALUES ('\xe6\x97\xa5\xe6\x9c\xac', '2024-01-01 10:00:00.123456', 'a'),"
       " ('\?\?', '2024-01-01 10:00:00.123', 'b')");
  TPgDataSet* ds = Open("inexact");
  ASSERT_TRUE(ds->Locate("note", "a"));
  EXPECT_EQ(ds->FieldByName("k")->AsString(), "??");  // as shown: like the other row's key
  ds->Edit();
  ds->FieldByName("note")->SetAsString("changed");
  ds->Post();  // no false conflict from the rounded timestamp
  ds->Refresh();
  ASSERT_TRUE(ds->Locate("note", "b"));  // the other row is untouched
  ds->Delete();
  auto* check = new TPgDataSet(owner.get());
  check->SetConnectionString(Conn());
  check->SetSQL("SELECT note, t::text FROM inexact");
  check->Open();
  ASSERT_EQ(check->GetRecordCount(), 1);
  EXPECT_EQ(check->Fields()[0]->AsString(), "changed");
  EXPECT_EQ(check->Fields()[1]->AsString(), "2024-01-01 10:00:00.123456");
}

TEST_F(Pg, AmountsTheServerWouldRoundAreRefusedAndTheEditKept) {
  Exec("DROP TABLE IF EXISTS amounts; CREATE TABLE amounts (id int PRIMARY KEY, m money, n numeric(8,2));"
       "INSERT INTO amounts VALUES (1, 1, 1)");
  TPgDataSet* ds = Open("amounts");
  struct Case {
    const char* field;
    int64_t raw;  // ten-thousandths
    bool stored;
  } cases[] = {{"m", 12345, false}, {"n", 12345, false}, {"m", 12300, true}, {"n", -99999900, true}};
  for (const Case& c : cases) {
    ds->Edit();
    ds->FieldByName(c.field)->SetAsCurrency(Currency::FromRaw(c.raw));
    if (c.stored) {
      ds->Post();
    } else {
      EXPECT_THROW(ds->Post(), EDatabaseError) << c.field;
      EXPECT_EQ(ds->GetState(), dsEdit);
      EXPECT_EQ(ds->FieldByName(c.field)->AsCurrency(), Currency::FromRaw(c.raw));
      ds->Cancel();
    }
  }
  TPgDataSet* back = Open("amounts");
  EXPECT_EQ(back->FieldByName("m")->AsCurrency(), Currency::FromRaw(12300));
  EXPECT_EQ(back->FieldByName("n")->AsCurrency(), Currency::FromRaw(-99999900));
}

// --- many users ----------------------------------------------------------------------------

class PgUsers : public Pg {
 protected:
  void SetUp() override {
    Pg::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Exec(std::string("DROP TABLE IF EXISTS stock; CREATE TABLE stock (") + key +
         ", name varchar(20), qty int, price numeric(10,2), due date);"
         "INSERT INTO stock (id, name, qty, price, due) VALUES (1, 'bolt', 10, 1.25, '2024-01-01'),"
         " (2, 'nut', 20, 0.5, '2024-02-01')");
    ann = Open("stock");
    bob = Open("stock");
  }
  const char* key = "id int PRIMARY KEY";
  TPgDataSet* ann = nullptr;
  TPgDataSet* bob = nullptr;
};

// Bob posts over a row Ann changed after he read it: refused, his edit kept; after Cancel and
// Refresh he sees Ann's values, types again, and the post goes through.
void ConflictThenRefresh(TPgDataSet* ann, TPgDataSet* bob) {
  ann->Edit();
  ann->FieldByName("qty")->SetAsInteger(11);
  ann->Post();

  bob->Edit();
  bob->FieldByName("name")->SetAsString("bolt M6");
  bob->FieldByName("qty")->SetAsInteger(99);
  bob->FieldByName("price")->SetAsString("2.50");
  bob->FieldByName("due")->Clear();
  try {
    bob->Post();
    FAIL() << "a lost update went through";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "The record was changed by another user");
  }
  EXPECT_EQ(bob->GetState(), dsEdit);
  EXPECT_EQ(bob->FieldByName("name")->AsString(), "bolt M6");
  EXPECT_EQ(bob->FieldByName("qty")->AsInteger(), 99);
  EXPECT_EQ(bob->FieldByName("price")->AsCurrency(), Currency::FromRaw(25000));
  EXPECT_TRUE(bob->FieldByName("due")->IsNull());

  bob->Cancel();
  bob->Refresh();
  ASSERT_TRUE(bob->Locate("id", "1"));  // without a key a changed row may come back elsewhere
  EXPECT_EQ(bob->FieldByName("qty")->AsInteger(), 11);  // Ann's value
  EXPECT_EQ(bob->FieldByName("name")->AsString(), "bolt");
  bob->Edit();
  bob->FieldByName("qty")->SetAsInteger(12);
  bob->Post();

  ann->Refresh();
  ASSERT_TRUE(ann->Locate("id", "1"));
  EXPECT_EQ(ann->FieldByName("qty")->AsInteger(), 12);
  // Ann's record is now stale in turn: her next post is refused too, never silent.
  ann->Edit();
  ann->FieldByName("qty")->SetAsInteger(13);
  ann->Post();  // she refreshed: fine
  bob->Edit();
  bob->FieldByName("qty")->SetAsInteger(14);
  EXPECT_THROW(bob->Post(), EDatabaseError);
}

TEST_F(PgUsers, SecondPostOfTheSameRowIsAConflictUntilRefreshed) { ConflictThenRefresh(ann, bob); }

class PgUsersNoKey : public PgUsers {
 public:
  PgUsersNoKey() { key = "id int"; }
};

TEST_F(PgUsersNoKey, RowsWithoutAKeyAreFoundByTheirPlace) { ConflictThenRefresh(ann, bob); }

TEST_F(PgUsers, DeleteOfARowChangedOrDeletedMeanwhileIsRefused) {
  ann->Edit();
  ann->FieldByName("qty")->SetAsInteger(5);
  ann->Post();
  EXPECT_THROW(bob->Delete(), EDatabaseError);
  EXPECT_EQ(bob->GetRecordCount(), 2);  // nothing removed on either side
  bob->Refresh();
  EXPECT_EQ(bob->FieldByName("qty")->AsInteger(), 5);

  ann->Next();
  ann->Delete();  // row 2 goes
  bob->Next();
  bob->Edit();
  bob->FieldByName("qty")->SetAsInteger(1);
  try {
    bob->Post();
    FAIL() << "an update of a deleted row reported success";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "The record was changed by another user");
  }
  bob->Cancel();
  EXPECT_THROW(bob->Delete(), EDatabaseError);
  bob->Refresh();
  EXPECT_EQ(bob->GetRecordCount(), 1);
}

TEST_F(PgUsers, ServerStoppedDuringAnEditThenRestarted) {
  TPgTestServer& server = TPgTestServer::Shared();
  ann->Edit();
  ann->FieldByName("name")->SetAsString("kept");
  ann->FieldByName("qty")->SetAsInteger(42);
  server.Stop();
  try {
    ann->Post();
    FAIL() << "a post to a stopped server reported success";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("connection"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(ann->GetState(), dsEdit);
  EXPECT_THROW(ann->Post(), EDatabaseError);  // still down: connecting fails, edit still kept
  EXPECT_EQ(ann->FieldByName("name")->AsString(), "kept");
  ASSERT_TRUE(server.Start()) << server.Reason();
  ann->Post();  // connects again
  EXPECT_EQ(ann->GetState(), dsBrowse);
  TPgDataSet* check = Open("stock");
  EXPECT_EQ(check->FieldByName("name")->AsString(), "kept");
  EXPECT_EQ(check->FieldByName("qty")->AsInteger(), 42);
  // Bob's connection broke too; his next post connects again and is checked like any other.
  bob->Edit();
  bob->FieldByName("qty")->SetAsInteger(1);
  EXPECT_THROW(bob->Post(), EDatabaseError);  // lost connection or conflict: never silent
  bob->Cancel();
  bob->Refresh();
  bob->Edit();
  bob->FieldByName("qty")->SetAsInteger(43);
  bob->Post();
}

// --- hostile names and values --------------------------------------------------------------

TEST_F(Pg, HostileNamesAndValuesAreQuotedAndBound) {
  const std::string table = "we\"ird; DROP TABLE stock; --";
  const std::string qtable = PgQuoteIdent(table);
  Exec("DROP TABLE IF EXISTS " + qtable + "; CREATE TABLE " + qtable +
       " (\"id\"\"x\" int PRIMARY KEY, \"na'me; --\" text, \"Caf\xc3\xa9\" text)");
  TPgDataSet* ds = Open(table);
  ASSERT_EQ(ds->FieldCount(), 3);
  EXPECT_EQ(ds->Fields()[2]->GetFieldName(), "Caf\xe9");
  const std::string values[] = {"'); DELETE FROM stock; --", "\\x00 $1 \"quoted\"", "caf\xe9 \x80", "%s%n"};
  for (int i = 0; i < 4; ++i) {
    ds->Append();
    ds->Fields()[0]->SetAsInteger(i);
    ds->Fields()[1]->SetAsString(values[i]);
    ds->Fields()[2]->SetAsString(values[3 - i]);
    ds->Post();
  }
  // A NUL cannot be stored in text: refused, never cut short.
  ds->Append();
  ds->Fields()[0]->SetAsInteger(9);
  ds->Fields()[1]->SetAsString(std::string("a\0b", 3));
  EXPECT_THROW(ds->Post(), EDatabaseError);
  EXPECT_EQ(ds->GetState(), dsInsert);
  ds->Cancel();

  TPgDataSet* back = Open(table);
  ASSERT_EQ(back->GetRecordCount(), 4);
  for (int i = 0; i < 4; ++i, back->Next()) {
    EXPECT_EQ(back->Fields()[1]->AsString(), values[i]);
    EXPECT_EQ(back->Fields()[2]->AsString(), values[3 - i]);
  }
  // Parameters of a query are bound: the hostile text is only a value.
  auto* q = new TPgDataSet(owner.get());
  q->SetConnectionString(Conn());
  q->SetSQL("SELECT \"id\"\"x\" FROM " + qtable + " WHERE \"na'me; --\" = $1");
  q->SetParam(1, values[0]);
  q->Open();
  ASSERT_EQ(q->GetRecordCount(), 1);
  EXPECT_EQ(q->Fields()[0]->AsInteger(), 0);
  EXPECT_FALSE(q->CanModify());
  // A query that writes, or more than one statement, is refused and changes nothing.
  for (const char* sql : {"DELETE FROM stock", "SELECT 1; DROP TABLE stock",
                          "WITH d AS (DELETE FROM stock RETURNING 1) SELECT * FROM d"}) {
    auto* bad = new TPgDataSet(owner.get());
    bad->SetConnectionString(Conn());
    bad->SetSQL(sql);
    EXPECT_THROW(bad->Open(), EDatabaseError) << sql;
  }
}

// --- many rows -----------------------------------------------------------------------------

// Sorting and filtering are re-queries with quoted names and bound values: the same records as
// the memory dataset would show, for texts meant to break out of the SQL as well.
TEST_F(Pg, SortAndFilterAreBoundReQueries) {
  Exec("DROP TABLE IF EXISTS srt; CREATE TABLE srt (id int PRIMARY KEY, name text, qty int);"
       "INSERT INTO srt VALUES (1, 'bob', 5), (2, 'Ann', NULL), (3, 'ann', 7), (4, NULL, 2),"
       " (5, 'x''; DROP TABLE srt; --', 5), (6, '_x', 1), (7, 'Zed', 5)");
  auto ids = [](TDataSet* ds) {
    std::string out;
    for (ds->First(); !ds->Eof(); ds->Next()) out += ds->FieldByName("id")->AsString();
    return out;
  };
  struct Case {
    const char* Sort;
    const char* Filter;
    const char* Ids;
  };
  const Case cases[] = {
      {"qty; id DESC", "", "2647513"},   // nulls first
      {"qty DESC; id", "", "3157462"},   // and last when descending
      {"id DESC", "qty >= 5", "7531"},
      {"", "name LIKE 'a%'", "23"},      // letters without case, as everywhere
      {"", "name LIKE '\\%'", ""},       // no escape character: a backslash is a backslash
      {"", "NOT qty = 5 OR name IS NULL", "346"},
      {"", "name = 'x''; DROP TABLE srt; --'", "5"},  // one bound value
      {"id", "qty > 1.5 AND qty < 6", "1457"},
  };
  TPgDataSet* ds = Open("srt");
  ds->SetFiltered(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Sort) + " / " + c.Filter);
    ds->SetSortFields(c.Sort);
    ds->SetFilter(c.Filter);
    EXPECT_EQ(ids(ds), c.Ids);
    EXPECT_EQ(ds->GetRecordCount(), int(std::string(c.Ids).size()));
  }
  EXPECT_THROW(ds->SetSortFields("qty; DROP TABLE srt"), EDatabaseError);
  EXPECT_THROW(ds->SetFilter("qty > 1; DROP TABLE srt"), EDatabaseError);
  EXPECT_EQ(ids(ds), "1457");

  // A posted record the filter no longer passes leaves; the row is written.
  ASSERT_TRUE(ds->Locate("id", "4"));
  ds->Edit();
  ds->FieldByName("qty")->SetAsInteger(9);
  ds->Post();
  EXPECT_EQ(ids(ds), "157");
  ds->SetFiltered(false);
  ASSERT_TRUE(ds->Locate("id", "4"));
  EXPECT_EQ(ds->FieldByName("qty")->AsInteger(), 9);
  EXPECT_TRUE(ds->LocatePrefix("name", "AN"));
  EXPECT_EQ(ds->FieldByName("id")->AsInteger(), 2);

  // A re-query the server refuses (no money > numeric) keeps the records and the rest of the
  // read: a table longer than the first batch still counts every row.
  Exec("DROP TABLE IF EXISTS srt_many; CREATE TABLE srt_many (id int PRIMARY KEY, price money);"
       "INSERT INTO srt_many SELECT i, i FROM generate_series(1, 1200) AS i");
  TPgDataSet* many = Open("srt_many");
  many->SetFiltered(true);
  EXPECT_THROW(many->SetFilter("price > 5"), EDatabaseError);
  EXPECT_EQ(many->GetFilter(), "");
  EXPECT_EQ(many->GetRecordCount(), 1200);
  many->Close();
  Exec("DROP TABLE srt_many");

  // A query keeps its own parameters; the filter's are numbered after them.
  auto* q = new TPgDataSet(owner.get());
  q->SetConnectionString(Conn());
  q->SetSQL("SELECT id, qty FROM srt WHERE id > $1 -- a comment at the end");
  q->SetParam(1, int64_t(1));
  q->SetSortFields("qty DESC; id");
  q->SetFilter("qty < 7");
  q->SetFiltered(true);
  q->Open();
  EXPECT_EQ(ids(q), "576");
  ASSERT_TRUE(q->Locate("id", "7"));
  q->SetSortFields("id DESC");  // its row is found again in the new read
  EXPECT_EQ(q->FieldByName("id")->AsInteger(), 7);
  EXPECT_EQ(q->GetRecNo(), 1);
  Exec("DROP TABLE srt");
}

TEST_F(Pg, AMillionRowsOpenAtOnceAndScrollToTheEndHeldOnce) {
  const int kRows = 1000000;
  Exec("DROP TABLE IF EXISTS big; CREATE TABLE big (id int PRIMARY KEY, label text);"
       "INSERT INTO big SELECT g, 'row ' || g FROM generate_series(1, " + std::to_string(kRows) + ") g");
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";  // start the peak resident set afresh
  }
  long before = StatusKb("VmRSS:");
  TPgDataSet* ds = Open("big");
  EXPECT_EQ(ds->FieldByName("label")->AsString(), "row 1");
  long opened = StatusKb("VmRSS:") - before;
  if (!kUnderAddressSanitizer) {
    EXPECT_LT(opened, 8 * 1024) << "kB after open: the open read the table, not a first batch";
  }
  int seen = 1;
  while (!ds->Eof() && seen <= kRows) {
    ds->Next();
    if (!ds->Eof()) ++seen;
  }
  EXPECT_EQ(seen, kRows);
  EXPECT_EQ(ds->GetRecNo(), kRows);
  EXPECT_EQ(ds->GetRecordCount(), kRows);
  EXPECT_EQ(ds->FieldByName("label")->AsString(), "row " + std::to_string(kRows));
  long grown = StatusKb("VmRSS:") - before;
  long peak = StatusKb("VmHWM:") - before;
  // Held once: the peak is the records themselves, not a second copy of the table on the way.
  if (!kUnderAddressSanitizer) {
    EXPECT_LT(peak, grown + grown / 5 + 16 * 1024) << "grown " << grown << " kB, peak " << peak << " kB";
    EXPECT_LT(grown, long(kRows) * 400 / 1024) << "kB for " << kRows << " rows";
  }
  ds->Close();
  Exec("DROP TABLE big");
}

}  // namespace
