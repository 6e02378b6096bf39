// Speed of the date and time edits: scrolling a memory dataset of 100,000 records under one
// bound edit of each kind (year, date, time, month, day of the week), beside the work no
// display can avoid (formatting and parsing the same five values with the core routines); and
// one keystroke in a bound date edit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/BoundEditRig.h"
#include "core/VRQDates.h"
#include "core/VRQNumbers.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"

namespace {

constexpr int kRecords = 100000;

// The values of record r.
Int64 YearOf(int r) { return 1950 + r % 100; }
TDateTime DateOf(int r) { return 36526 + r % 20000; }  // from 1 January 2000
TDateTime TimeOf(int r) { return Extended((r * 7919) % 86400) / 86400; }
Int64 MonthOf(int r) { return 1 + r % 12; }
Int64 DayOf(int r) { return 1 + r % 7; }

struct TScrollRig {
  TFormTester Tester;
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;
  TVRQDbDateEdit* Date = nullptr;

  TScrollRig() {
    SetUSLocale();
    Data = new TMemDataSet(Tester.Form());
    Data->FieldDefs().Add("Y", ftInteger);
    Data->FieldDefs().Add("D", ftDate);
    Data->FieldDefs().Add("T", ftTime);
    Data->FieldDefs().Add("M", ftInteger);
    Data->FieldDefs().Add("W", ftInteger);
    Data->Open();
    for (int r = 0; r < kRecords; ++r) {
      Data->Append();
      Data->FieldByName("Y")->SetAsInteger(int(YearOf(r)));
      Data->FieldByName("D")->SetAsDateTime(DateOf(r));
      Data->FieldByName("T")->SetAsDateTime(TimeOf(r));
      Data->FieldByName("M")->SetAsInteger(int(MonthOf(r)));
      Data->FieldByName("W")->SetAsInteger(int(DayOf(r)));
      Data->Post();
    }
    Data->First();
    Source = new TDataSource(Tester.Form());
    Source->SetDataSet(Data);
    int n = 0;
    auto bind = [&](TVRQDbBaseEdit* e, const char* field) {
      e->SetTop(8 + 25 * n++);
      e->SetDataSource(Source);
      e->SetDataField(field);
    };
    bind(Tester.Create<TVRQDbYearEdit>(8, 8, 120, 21), "Y");
    Date = Tester.Create<TVRQDbDateEdit>(8, 8, 120, 21);
    bind(Date, "D");
    bind(Tester.Create<TVRQDbTimeEdit>(8, 8, 120, 21), "T");
    auto* month = Tester.Create<TVRQDbMonthEdit>(8, 8, 120, 21);
    month->SetMonthFormat(emfLong);
    bind(month, "M");
    auto* day = Tester.Create<TVRQDbDOWEdit>(8, 8, 120, 21);
    day->SetDOWFormat(edwShort);
    bind(day, "W");
  }
};

void BM_ScrollFiveDateEdits(benchmark::State& state) {
  static TScrollRig rig;  // filled once: the run measures the scrolling only
  ScrollRecords(state, rig.Data);
  if (rig.Date->GetText() != Date2Str(rig.Data->FieldByName("D")->AsDateTime()))
    state.SkipWithError("the date edit does not show the record");
}
BENCHMARK(BM_ScrollFiveDateEdits);

// The floor: each of a record's five values formatted as its edit shows it and read back.
void BM_FormatAndParseFiveValues(benchmark::State& state) {
  SetUSLocale();
  const TVRQDateOptions o{false, false, e2yCutOff, 1950};
  int r = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Str2Word(Int2EStr(YearOf(r))));
    benchmark::DoNotOptimize(Str2Date(Date2Str(DateOf(r), o), o));
    benchmark::DoNotOptimize(Str2Time(Time2FormatStr(TimeOf(r), ShortTimeFormat, o), o));
    benchmark::DoNotOptimize(MonthName2Month(LongMonthNames[MonthOf(r) - 1]));
    benchmark::DoNotOptimize(DayName2DOW(ShortDayNames[DayOf(r) - 1]));
    if (++r == kRecords) r = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatAndParseFiveValues);

// One keystroke in a focused date edit bound to an editing dataset: a digit and a Backspace in
// turn, so the text keeps its length (each keystroke parses the date typed so far).
void BM_KeystrokeInDateEdit(benchmark::State& state) {
  SetUSLocale();
  TFormTester tester;
  TDataSource* source = OneRecordSource(tester, "Born", ftDate, "3/2/2024");
  auto* e = tester.Create<TVRQDbDateEdit>(8, 8, 120, 21);
  e->SetDataSource(source);
  e->SetDataField("Born");
  tester.Focus(e);
  tester.Press(VK_END);
  tester.Press(VK_BACK);  // "3/2/202": the digit typed next makes a whole date
  const bool erased = TypeAndErase(state, tester, "4");
  if (e->GetText() != (erased ? "3/2/202" : "3/2/2024")) state.SkipWithError("keys not taken");
}
BENCHMARK(BM_KeystrokeInDateEdit);

}  // namespace
