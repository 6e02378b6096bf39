// A form of ten bound edits (3 integer, 4 float, 3 text) over an SQLite table of 1,000 and of
// 1,000,000 rows: opening it and showing the first record (with the process's peak resident
// memory), going to the last record, posting one edited value, and one record step of a
// scroll beside its floor (formatting and parsing the same 10 values with std::to_chars and
// std::from_chars). Then a data-aware grid of 30 visible rows x 10 columns over the same tables:
// a one-row scroll (the current record at the bottom row moves down: the drawn rows move up and
// the new row is drawn) beside drawing one row of 10 cells and repainting the whole grid.
// The form is also opened over a copy of the table without rowid (keyed by its primary key)
// and over a view of the table (read by a forward cursor): the first record shown and Last.
// Every figure is taken in one run:
//   build/bin/bench_bigtable
// The database files are made by a child process, so that their making does not count in
// this process's peak memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/db/DataSource.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

// Values of row r (1-based): integers, floats with two decimals, short texts.
int64_t IntegerOf(int64_t r, int f) { return (r * 7919 + f * 104729) % 2000000 - 1000000; }
double FloatOf(int64_t r, int f) { return double((r * 31 + f * 17) % 1000000) / 100 - 2500; }

void MakeTable(const std::string& path, int rows) {
  unlink(path.c_str());
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE items (id INTEGER PRIMARY KEY, i1 INTEGER, i2 INTEGER, i3 INTEGER,"
               " f1 DOUBLE, f2 DOUBLE, f3 DOUBLE, f4 DOUBLE, t1 VARCHAR(20), t2 VARCHAR(20),"
               " t3 VARCHAR(40)); BEGIN",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO items VALUES (?,?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
  for (int r = 1; r <= rows; ++r) {
    sqlite3_bind_int(st, 1, r);
    for (int f = 0; f < 3; ++f) sqlite3_bind_int64(st, 2 + f, IntegerOf(r, f));
    for (int f = 0; f < 4; ++f) sqlite3_bind_double(st, 5 + f, FloatOf(r, f));
    std::string code = "C" + std::to_string(r), name = "Item number " + std::to_string(r);
    sqlite3_bind_text(st, 9, code.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 10, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 11, "a plain description", -1, SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db,
               "CREATE TABLE items_pk (id INTEGER PRIMARY KEY, i1 INTEGER, i2 INTEGER, i3 INTEGER,"
               " f1 DOUBLE, f2 DOUBLE, f3 DOUBLE, f4 DOUBLE, t1 VARCHAR(20), t2 VARCHAR(20),"
               " t3 VARCHAR(40)) WITHOUT ROWID; INSERT INTO items_pk SELECT * FROM items;"
               " CREATE VIEW items_view AS SELECT * FROM items; COMMIT",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

std::string PathFor(int rows) {
  // In memory when the machine has a tmpfs, so that a post measures the dataset and SQLite
  // rather than the disk's flush; the child that makes the files uses the same names.
  static const std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  static const pid_t parent = getpid();
  return dir + "/vrq_bench_bigtable_" + std::to_string(parent) + "_" + std::to_string(rows) + ".db";
}

// Both files, made once by a child process.
void MakeFiles() {
  static bool made = [] {
    PathFor(0);
    pid_t child = fork();
    if (child == 0) {
      MakeTable(PathFor(1000), 1000);
      MakeTable(PathFor(1000000), 1000000);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::atexit([] {
      unlink(PathFor(1000).c_str());
      unlink(PathFor(1000000).c_str());
    });
    return true;
  }();
  (void)made;
}

double PeakRssMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

// What the process holds now (the peak stays at the largest figure of any earlier benchmark).
double RssMB() {
  long pages = 0, resident = 0;
  if (FILE* f = fopen("/proc/self/statm", "r")) {
    if (fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A shown form with the table's dataset (not open yet) and a source for it.
struct TTableForm {
  TFormTester Tester;
  TSQLiteDataSet* Data = nullptr;
  TDataSource* Source = nullptr;

  TTableForm(int rows, int width, int height, const char* table = "items") : Tester(width, height) {
    SetUSLocale();
    MakeFiles();
    Data = new TSQLiteDataSet(Tester.Form());
    Data->SetDatabaseName(PathFor(rows));
    Data->SetTableName(table);
    Source = new TDataSource(Tester.Form());
    Source->SetDataSet(Data);
  }
};

// The form with the ten edits bound to the dataset.
struct TRig : TTableForm {
  TCustomEdit* LastEdit = nullptr;

  explicit TRig(int rows, const char* table = "items") : TTableForm(rows, 400, 300, table) {
    int n = 0;
    auto bind = [&](auto* e, const char* field) {
      e->SetDataSource(Source);
      e->SetDataField(field);
      LastEdit = e;
      ++n;
    };
    for (const char* f : {"i1", "i2", "i3"}) bind(Tester.Create<TVRQDbIntEdit>(8, 8 + 25 * n, 120, 21), f);
    for (const char* f : {"f1", "f2", "f3", "f4"}) {
      auto* e = Tester.Create<TVRQDbFloatEdit>(8, 8 + 25 * n, 120, 21);
      e->SetDecimalPlaces(2);
      bind(e, f);
    }
    for (const char* f : {"t1", "t2", "t3"}) bind(Tester.Create<TVRQNKTDbEdit>(8, 8 + 25 * n, 200, 21), f);
    Data->Open();
  }
  bool Behind() const { return LastEdit->GetText() != Data->FieldByName("t3")->GetText(); }
};

std::map<std::pair<int, std::string>, std::unique_ptr<TRig>>& Rigs() {
  static std::map<std::pair<int, std::string>, std::unique_ptr<TRig>> rigs;
  return rigs;
}

TRig& RigFor(int rows, const char* table = "items") {
  auto& r = Rigs()[{rows, table}];
  if (!r) r = std::make_unique<TRig>(rows, table);
  return *r;
}

// Open the table and paint the form showing its first record.
void OpenAndShowFirstRecord(benchmark::State& state, const char* table) {
  TRig& rig = RigFor(int(state.range(0)), table);
  rig.Data->Close();
  for (auto _ : state) {
    rig.Data->Open();
    rig.Tester.Render();
    state.PauseTiming();
    if (rig.Behind()) state.SkipWithError("an edit does not show the first record");
    rig.Data->Close();
    state.ResumeTiming();
  }
  rig.Data->Open();
  state.counters["peak_rss_MB"] = PeakRssMB();
  state.counters["rss_MB"] = RssMB();
}
void BM_OpenAndShowFirstRecord(benchmark::State& state) { OpenAndShowFirstRecord(state, "items"); }
BENCHMARK(BM_OpenAndShowFirstRecord)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Last on a freshly opened table (nothing of the table read beyond its first records).
void LastAfterOpen(benchmark::State& state, const char* table) {
  TRig& rig = RigFor(int(state.range(0)), table);
  for (auto _ : state) {
    state.PauseTiming();
    rig.Data->Close();
    rig.Data->Open();
    state.ResumeTiming();
    rig.Data->Last();
  }
  if (rig.Data->GetRecNo() != state.range(0)) state.SkipWithError("Last did not reach the last record");
  state.counters["peak_rss_MB"] = PeakRssMB();
  state.counters["rss_MB"] = RssMB();
}
void BM_LastAfterOpen(benchmark::State& state) { LastAfterOpen(state, "items"); }
BENCHMARK(BM_LastAfterOpen)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same over the table without rowid and over the view. The view keeps every row it has
// read: its Last runs last of these, and its rows are let go afterwards.
void BM_OpenWithoutRowid(benchmark::State& state) { OpenAndShowFirstRecord(state, "items_pk"); }
BENCHMARK(BM_OpenWithoutRowid)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
void BM_OpenView(benchmark::State& state) { OpenAndShowFirstRecord(state, "items_view"); }
BENCHMARK(BM_OpenView)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
void BM_LastWithoutRowid(benchmark::State& state) { LastAfterOpen(state, "items_pk"); }
BENCHMARK(BM_LastWithoutRowid)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
void BM_LastView(benchmark::State& state) {
  LastAfterOpen(state, "items_view");
  RigFor(int(state.range(0)), "items_view").Data->Close();
}
BENCHMARK(BM_LastView)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Edit one integer through its field, post (one transaction), go to the next record.
void BM_PostOneValue(benchmark::State& state) {
  TRig& rig = RigFor(int(state.range(0)));
  rig.Data->First();
  TField* f = rig.Data->FieldByName("i1");
  static int n = 0;  // never a value a record already holds, so every post writes
  for (auto _ : state) {
    rig.Data->Edit();
    f->SetAsInteger(++n);
    rig.Data->Post();
    rig.Data->Next();
    if (rig.Data->GetRecNo() > 900) rig.Data->First();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostOneValue)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One record step under the ten edits (back to the first record at the end).
void BM_ScrollStep(benchmark::State& state) {
  TRig& rig = RigFor(int(state.range(0)));
  rig.Data->First();
  for (auto _ : state) {
    rig.Data->Next();
    if (rig.Data->Eof()) rig.Data->First();
  }
  if (rig.Behind()) state.SkipWithError("an edit fell behind the dataset");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollStep)->Arg(1000)->Arg(1000000);

// The floor of a step: the record's 7 numbers formatted and parsed back, its 3 texts copied.
void BM_ScrollFloor(benchmark::State& state) {
  int64_t r = 1;
  char buf[64];
  std::string texts[3];
  for (auto _ : state) {
    for (int f = 0; f < 3; ++f) {
      auto e = std::to_chars(buf, buf + sizeof buf, IntegerOf(r, f)).ptr;
      int64_t v = 0;
      std::from_chars(buf, e, v);
      benchmark::DoNotOptimize(v);
    }
    for (int f = 0; f < 4; ++f) {
      auto e = std::to_chars(buf, buf + sizeof buf, FloatOf(r, f), std::chars_format::fixed, 2).ptr;
      double v = 0;
      std::from_chars(buf, e, v);
      benchmark::DoNotOptimize(v);
    }
    texts[0].assign("C1234");
    texts[1].assign("Item number 1234");
    texts[2].assign("a plain description");
    benchmark::DoNotOptimize(texts);
    if (++r > 1000) r = 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScrollFloor);

// A shown form with a grid of 30 data rows and the ten value columns over the table.
struct TGridRig : TTableForm {
  TDBGrid* Grid = nullptr;
  int Rows;

  explicit TGridRig(int rows) : TTableForm(rows, 760, 620), Rows(rows) {
    Grid = Tester.Create<TDBGrid>(4, 4, 740, 0);
    for (const char* f : {"i1", "i2", "i3", "f1", "f2", "f3", "f4", "t1", "t2", "t3"}) {
      TColumn* c = Grid->Columns().Add();
      c->SetFieldName(f);
      c->SetWidth(70);
    }
    // Title row and 30 data rows, plus the client edge.
    Grid->SetBounds(4, 4, 740, 31 * (Grid->GetDefaultRowHeight() + Grid->GetGridLineWidth()) + 4);
    Grid->SetDataSource(Source);
    Data->Open();
    Tester.Focus(Grid);
    Start();
  }
  // The current record on the bottom row, halfway through the table, everything painted.
  void Start() {
    Data->SetRecNo(Rows / 2 - Grid->VisibleRowCount());
    Data->MoveBy(Grid->VisibleRowCount() - 1);
    Tester.Render();
  }
  void Paint() { Tester.Form()->PaintPending(); }
};

std::map<int, std::unique_ptr<TGridRig>>& GridRigs() {
  static std::map<int, std::unique_ptr<TGridRig>> rigs;
  return rigs;
}

TGridRig& GridRigFor(int rows) {
  auto& r = GridRigs()[rows];
  if (!r) r = std::make_unique<TGridRig>(rows);
  return *r;
}

void CheckGrid(benchmark::State& state, TGridRig& rig) {
  if (rig.Grid->VisibleRowCount() != 30 || rig.Grid->ColumnCount() != 10)
    state.SkipWithError("the grid does not show 30 rows of 10 columns");
}

// The current record moves down one from the bottom row: one row's scroll, painted.
void BM_GridScrollOneRow(benchmark::State& state) {
  TGridRig& rig = GridRigFor(int(state.range(0)));
  CheckGrid(state, rig);
  rig.Start();
  for (auto _ : state) {
    rig.Data->Next();
    rig.Paint();
    if (rig.Data->GetRecNo() >= rig.Rows - 1) {
      state.PauseTiming();
      rig.Start();
      state.ResumeTiming();
    }
  }
  if (rig.Grid->CellText(0, rig.Grid->VisibleRowCount() - 1) !=
      rig.Data->FieldByName("i1")->GetDisplayText())
    state.SkipWithError("the bottom row does not show the current record");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridScrollOneRow)->Arg(1000)->Arg(1000000);

// Invalidates an area of the grid (the whole grid when empty) and paints it, again and again.
void RepaintGrid(benchmark::State& state, TRect area) {
  TGridRig& rig = GridRigFor(int(state.range(0)));
  CheckGrid(state, rig);
  rig.Start();
  for (auto _ : state) {
    if (area.IsEmpty()) rig.Grid->Invalidate();
    else rig.Grid->InvalidateClientArea(area);
    rig.Paint();
  }
  state.SetItemsProcessed(state.iterations());
}

// The floor: one row of 10 cells drawn again (indicator and cells, read from the table).
void BM_GridDrawOneRow(benchmark::State& state) {
  TDBGrid* grid = GridRigFor(int(state.range(0))).Grid;
  TRect row = grid->DataCellRect(-1, 12);
  row.Right = grid->GetClientWidth();
  row.Bottom += grid->GetGridLineWidth();
  RepaintGrid(state, row);
}
BENCHMARK(BM_GridDrawOneRow)->Arg(1000)->Arg(1000000);

// For scale: the whole grid repainted (what every scroll cost before rows were moved).
void BM_GridRepaintAll(benchmark::State& state) { RepaintGrid(state, TRect{}); }
BENCHMARK(BM_GridRepaintAll)->Arg(1000)->Arg(1000000);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // The forms go before the process's statics: the headless backend they tell of their hiding
  // was made after the rigs' map and would be gone before it.
  GridRigs().clear();
  Rigs().clear();
  benchmark::Shutdown();
  return 0;
}
