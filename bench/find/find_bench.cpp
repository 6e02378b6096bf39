// Finding records in a 1,000,000-row SQLite table: Locate (a bound query for the key, then
// its place among the rowids), a filter (the WHERE on the lazy scans), a sort (every rowid
// read in order) and the incremental search on the sorted column. The peak resident set after
// each shows that no benchmark reads the rows themselves into memory. The BM_Mem benchmarks do
// the same on a memory dataset holding the 1,000,000 parts (they run last: it stays in memory).
//
//   build/bin/bench_find --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/db/DB.h"
#include "platform/db/sqlite/SQLiteDataSet.h"

namespace {

constexpr int kRows = 1000000;

// Part numbers in an order unlike the rowids', so that a sort has to move them.
std::string Code(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "P%07d", int((int64_t(i) * 7919) % kRows));
  return buf;
}

const std::string& DatabaseFile() {
  static std::string path = [] {
    std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string p = dir + "/vrq_bench_find_" + std::to_string(getpid()) + ".db";
    unlink(p.c_str());
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE parts (id INTEGER PRIMARY KEY, code TEXT, descr TEXT, qty INTEGER);"
                 "BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO parts VALUES (?, ?, ?, ?)", -1, &st, nullptr);
    for (int i = 1; i <= kRows; ++i) {
      std::string code = Code(i), descr = "Bolt size " + std::to_string(i % 977);
      sqlite3_bind_int(st, 1, i);
      sqlite3_bind_text(st, 2, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 3, descr.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 4, i % 1000);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT; CREATE INDEX parts_code ON parts (code)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::atexit([] { unlink(DatabaseFile().c_str()); });
    return p;
  }();
  return path;
}

double PeakRssMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

struct TRig {
  TComponent Owner{nullptr};
  TSQLiteDataSet* Data = new TSQLiteDataSet(&Owner);
  TRig() {
    Data->SetDatabaseName(DatabaseFile());
    Data->SetTableName("parts");
    Data->Open();
  }
};

void Report(benchmark::State& state) { state.counters["peak_rss_MB"] = PeakRssMB(); }

// The part near the end of the table, by its indexed code, from a freshly opened dataset.
void BM_LocateIndexedNearTheEnd(benchmark::State& state) {
  DatabaseFile();
  std::string code = Code(kRows - 10);
  for (auto _ : state) {
    state.PauseTiming();
    auto rig = std::make_unique<TRig>();
    state.ResumeTiming();
    if (!rig->Data->Locate("code", code)) state.SkipWithError("not found");
  }
  Report(state);
}
BENCHMARK(BM_LocateIndexedNearTheEnd)->Unit(benchmark::kMillisecond);

// The same once the rowids are read: the query and the place only.
void BM_LocateIndexedWarm(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  rig.Data->Last();
  int i = 0;
  for (auto _ : state) {
    if (!rig.Data->Locate("code", Code(kRows / 2 + (i++ % 1000) * 300))) state.SkipWithError("not found");
  }
  Report(state);
}
BENCHMARK(BM_LocateIndexedWarm)->Unit(benchmark::kMicrosecond);

// A description, partial and without case, on a column with no index, that no row has:
// SQLite's scan of every row.
void BM_LocatePartialNoCaseUnindexed(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  for (auto _ : state) {
    rig.Data->First();
    if (rig.Data->Locate("descr", "BOLT SIZE 9999", TLocateOptions{loPartialKey, loCaseInsensitive}))
      state.SkipWithError("found");
  }
  Report(state);
}
BENCHMARK(BM_LocatePartialNoCaseUnindexed)->Unit(benchmark::kMillisecond);

// The same search where SQL cannot decide it (a case-insensitive non-ASCII value): every record
// read through the windows, for comparison.
void BM_LocateRecordByRecord(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  for (auto _ : state) {
    rig.Data->First();
    if (rig.Data->Locate("descr", "B\xD6LT SIZE 9999", TLocateOptions{loPartialKey, loCaseInsensitive}))
      state.SkipWithError("found");
  }
  Report(state);
}
BENCHMARK(BM_LocateRecordByRecord)->Unit(benchmark::kMillisecond)->Iterations(2);

// Filter on, first record shown, then counted and the last one reached.
void BM_FilterOpenCountLast(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  int n = 0;
  for (auto _ : state) {
    rig.Data->SetFiltered(false);
    rig.Data->SetFilter(n++ % 2 ? "qty < 10 AND descr LIKE 'bolt%'" : "qty < 10 AND descr LIKE 'Bolt%'");
    rig.Data->SetFiltered(true);
    benchmark::DoNotOptimize(rig.Data->FieldByName("code")->AsString());
    if (rig.Data->GetRecordCount() != kRows / 100) state.SkipWithError("wrong count");
    rig.Data->Last();
  }
  Report(state);
}
BENCHMARK(BM_FilterOpenCountLast)->Unit(benchmark::kMillisecond);

// Locate under that filter (the match is counted among the filtered rowids only).
void BM_LocateUnderFilter(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  rig.Data->SetFilter("qty < 10");
  rig.Data->SetFiltered(true);
  for (auto _ : state) {
    rig.Data->First();
    if (!rig.Data->Locate("code", Code(kRows - 1000))) state.SkipWithError("not found");
  }
  Report(state);
}
BENCHMARK(BM_LocateUnderFilter)->Unit(benchmark::kMillisecond);

// Sorting on the unindexed description, alternately up and down: every rowid read in order.
void BM_SortUnindexed(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  int n = 0;
  for (auto _ : state) rig.Data->SetSortFields(n++ % 2 ? "descr DESC" : "descr");
  Report(state);
}
BENCHMARK(BM_SortUnindexed)->Unit(benchmark::kMillisecond);

// Sorting on the indexed code.
void BM_SortIndexed(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  int n = 0;
  for (auto _ : state) rig.Data->SetSortFields(n++ % 2 ? "code; id" : "code");
  Report(state);
}
BENCHMARK(BM_SortIndexed)->Unit(benchmark::kMillisecond);

// The grid's incremental search on the sorted column: a binary search over the rowids.
void BM_LocatePrefixSorted(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  rig.Data->SetSortFields("code");
  int i = 0;
  for (auto _ : state) {
    std::string prefix = Code(1 + (i++ * 104729) % kRows).substr(0, 6);
    if (!rig.Data->LocatePrefix("code", prefix)) state.SkipWithError("not found");
  }
  Report(state);
}
BENCHMARK(BM_LocatePrefixSorted)->Unit(benchmark::kMicrosecond);

// One record forward, in rowid order and in a sorted order (windows read by rowid range, or by
// rowid lookups), from the middle of the table on.
void BM_ScrollOneRecord(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  if (state.range(0)) rig.Data->SetSortFields("code");
  rig.Data->SetRecNo(kRows / 2);
  for (auto _ : state) {
    rig.Data->Next();
    if (rig.Data->Eof()) rig.Data->SetRecNo(kRows / 2);
    benchmark::DoNotOptimize(rig.Data->FieldByName("code")->AsString());
  }
  Report(state);
}
BENCHMARK(BM_ScrollOneRecord)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Locate under the sort and a filter.
void BM_LocateSortedAndFiltered(benchmark::State& state) {
  DatabaseFile();
  TRig rig;
  rig.Data->SetSortFields("code DESC");
  rig.Data->SetFilter("qty < 500");
  rig.Data->SetFiltered(true);
  int i = 0;
  for (auto _ : state) {
    int id = 1 + (i++ * 7) % 499;  // qty = id % 1000 < 500
    if (!rig.Data->Locate("code", Code(id))) state.SkipWithError("not found");
  }
  Report(state);
}
BENCHMARK(BM_LocateSortedAndFiltered)->Unit(benchmark::kMicrosecond);

// The memory dataset with the same 1,000,000 parts (code, qty): filter, sort and Locate done in
// memory.
TMemDataSet* MemParts() {
  static TComponent owner(nullptr);
  static TMemDataSet* ds = [] {
    auto* m = new TMemDataSet(&owner);
    m->FieldDefs().Add("id", ftInteger);
    m->FieldDefs().Add("code", ftString, 12);
    m->FieldDefs().Add("qty", ftInteger);
    m->Open();
    TField* id = m->Fields()[0];
    TField* code = m->Fields()[1];
    TField* qty = m->Fields()[2];
    m->DisableControls();
    for (int i = 1; i <= kRows; ++i) {
      m->Append();
      id->SetAsInteger(i);
      code->SetAsString(Code(i));
      qty->SetAsInteger(i % 1000);
      m->Post();
    }
    m->EnableControls();
    return m;
  }();
  return ds;
}

void BM_MemFilter(benchmark::State& state) {
  TMemDataSet* m = MemParts();
  int n = 0;
  for (auto _ : state) {
    m->SetFiltered(false);
    m->SetFilter(n++ % 2 ? "qty < 10 AND code LIKE 'p%'" : "qty < 10 AND code LIKE 'P%'");
    m->SetFiltered(true);
    if (m->GetRecordCount() != kRows / 100) state.SkipWithError("wrong count");
  }
  m->SetFiltered(false);
  Report(state);
}
BENCHMARK(BM_MemFilter)->Unit(benchmark::kMillisecond);

void BM_MemSort(benchmark::State& state) {
  TMemDataSet* m = MemParts();
  int n = 0;
  for (auto _ : state) m->SetSortFields(n++ % 2 ? "code DESC" : "code");
  m->SetSortFields("");
  Report(state);
}
BENCHMARK(BM_MemSort)->Unit(benchmark::kMillisecond);

void BM_MemLocateNearTheEnd(benchmark::State& state) {
  TMemDataSet* m = MemParts();
  for (auto _ : state) {
    m->First();
    if (!m->Locate("code", Code(kRows - 10))) state.SkipWithError("not found");
  }
  Report(state);
}
BENCHMARK(BM_MemLocateNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_MemLocatePrefixSorted(benchmark::State& state) {
  TMemDataSet* m = MemParts();
  m->SetSortFields("code");
  int i = 0;
  for (auto _ : state) {
    std::string prefix = Code(1 + (i++ * 104729) % kRows).substr(0, 6);
    if (!m->LocatePrefix("code", prefix)) state.SkipWithError("not found");
  }
  m->SetSortFields("");
  Report(state);
}
BENCHMARK(BM_MemLocatePrefixSorted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
