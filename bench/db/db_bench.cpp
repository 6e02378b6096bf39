// Data-access speed: full scans of 100,000 records with 10 fields (every field read with
// AsString) on the memory and SQLite datasets, beside a raw sqlite3_step loop over the same
// table, and single-record posts to SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/db/DB.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr int kRows = 100000;

const char* kCreate =
    "CREATE TABLE items (id INTEGER PRIMARY KEY, code VARCHAR(12), name VARCHAR(40),"
    " descr TEXT, qty INTEGER, weight DOUBLE, price CURRENCY, made DATE, active BOOLEAN,"
    " serial BIGINT)";

void Define(TFieldDefs& d) {
  d.Add("id", ftInteger);
  d.Add("code", ftString, 12);
  d.Add("name", ftString, 40);
  d.Add("descr", ftString, 0);
  d.Add("qty", ftInteger);
  d.Add("weight", ftFloat);
  d.Add("price", ftCurrency);
  d.Add("made", ftDate);
  d.Add("active", ftBoolean);
  d.Add("serial", ftLargeint);
}

// One database file with the table filled, made once per run.
const std::string& DatabaseFile() {
  static std::string path = [] {
    std::string p = "/tmp/vrq_bench_db_" + std::to_string(getpid()) + ".db";
    unlink(p.c_str());
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO items VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
    for (int i = 1; i <= kRows; ++i) {
      std::string code = "C" + std::to_string(i), name = "Item number " + std::to_string(i);
      sqlite3_bind_int(st, 1, i);
      sqlite3_bind_text(st, 2, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 3, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 4, "a plain description", -1, SQLITE_STATIC);
      sqlite3_bind_int(st, 5, i % 1000);
      sqlite3_bind_double(st, 6, i * 0.25);
      sqlite3_bind_double(st, 7, i * 1.5);
      sqlite3_bind_text(st, 8, "2024-02-29", -1, SQLITE_STATIC);
      sqlite3_bind_int(st, 9, i % 2);
      sqlite3_bind_int64(st, 10, int64_t(i) << 33);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::atexit([] { unlink(DatabaseFile().c_str()); });
    return p;
  }();
  return path;
}

size_t ScanAll(TDataSet* ds) {
  size_t bytes = 0;
  int n = ds->FieldCount();
  ds->First();
  while (!ds->Eof()) {
    for (int i = 0; i < n; ++i) bytes += ds->Fields()[i]->AsString().size();
    ds->Next();
  }
  return bytes;
}

void BM_MemDataSetScan(benchmark::State& state) {
  SetUSLocale();
  TComponent owner(nullptr);
  auto* ds = new TMemDataSet(&owner);
  Define(ds->FieldDefs());
  ds->Open();
  for (int i = 1; i <= kRows; ++i)
    ds->AppendRecord({std::to_string(i), "C" + std::to_string(i), "Item number " + std::to_string(i),
                      "a plain description", std::to_string(i % 1000), FloatToStr(i * 0.25),
                      FloatToStr(i * 1.5), "2/29/2024", i % 2 ? "True" : "False",
                      std::to_string(int64_t(i) << 33)});
  for (auto _ : state) benchmark::DoNotOptimize(ScanAll(ds));
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MemDataSetScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Open (reads every row into the dataset) and scan, as an application showing a table does.
void BM_SQLiteDataSetOpenAndScan(benchmark::State& state) {
  SetUSLocale();
  TComponent owner(nullptr);
  auto* ds = new TSQLiteDataSet(&owner);
  ds->SetDatabaseName(DatabaseFile());
  ds->SetTableName("items");
  for (auto _ : state) {
    ds->Open();
    benchmark::DoNotOptimize(ScanAll(ds));
    ds->Close();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SQLiteDataSetOpenAndScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Scanning an SQLite dataset that is already open.
void BM_SQLiteDataSetScan(benchmark::State& state) {
  SetUSLocale();
  TComponent owner(nullptr);
  auto* ds = new TSQLiteDataSet(&owner);
  ds->SetDatabaseName(DatabaseFile());
  ds->SetTableName("items");
  ds->Open();
  for (auto _ : state) benchmark::DoNotOptimize(ScanAll(ds));
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SQLiteDataSetScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: sqlite3_step with each column read by its storage class.
void BM_RawSQLiteScan(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM items", -1, &st, nullptr);
  for (auto _ : state) {
    size_t sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int i = 0; i < 10; ++i) {
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_INTEGER: sum += size_t(sqlite3_column_int64(st, i)); break;
          case SQLITE_FLOAT: sum += size_t(sqlite3_column_double(st, i)); break;
          default: sum += size_t(sqlite3_column_bytes(st, i)); break;
        }
      }
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(sum);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSQLiteScan)->Unit(benchmark::kMillisecond)->UseRealTime();

// Edit one field of one record and post it (one transaction per post). Argument 1: WAL journal.
void BM_SQLitePost(benchmark::State& state) {
  SetUSLocale();
  std::string path = "/tmp/vrq_bench_post_" + std::to_string(getpid()) + ".db";
  unlink(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
  sqlite3_exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                   " INSERT INTO items (id, code, qty) SELECT i, 'C' || i, 0 FROM n",
               nullptr, nullptr, nullptr);
  if (state.range(0)) sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  {
    TComponent owner(nullptr);
    auto* ds = new TSQLiteDataSet(&owner);
    ds->SetDatabaseName(path);
    ds->SetTableName("items");
    ds->Open();
    TField* qty = ds->FieldByName("qty");
    int n = 0;
    for (auto _ : state) {
      ds->Edit();
      qty->SetAsInteger(++n);
      ds->Post();
      if (ds->GetRecNo() == ds->GetRecordCount()) ds->First();
      else ds->Next();
    }
  }
  state.SetItemsProcessed(state.iterations());
  unlink(path.c_str());
  unlink((path + "-wal").c_str());
  unlink((path + "-shm").c_str());
}
BENCHMARK(BM_SQLitePost)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
