// Speed of the numeric edits: scrolling a memory dataset of 100,000 records under 10 bound
// numeric edits (integer, float and percent), beside the work no display can avoid (formatting
// and parsing the same 10 values with the core's number routines); and one keystroke in a bound
// float edit; the heap bytes of one bound float edit on a shown form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/common/BoundEditRig.h"
#include "bench/common/LiveBytes.h"
#include "core/VRQNumbers.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kIntegers = 4, kFloats = 4, kPercents = 2;

// The values of record r: integers, then floats, then fractions for the percent edits.
Int64 IntegerOf(int r, int f) { return (Int64(r) * 7919 + f * 104729) % 2000000 - 1000000; }
Extended FloatOf(int r, int f) { return Extended((r * 31 + f * 17) % 1000000) / 100 - 2500; }
Extended FractionOf(int r, int f) { return Extended((r * 13 + f) % 10000) / 10000; }

// A shown form with the dataset and the 10 edits bound to it.
struct TScrollRig {
  TFormTester Tester;
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;

  TScrollRig() {
    SetUSLocale();
    Data = new TMemDataSet(Tester.Form());
    for (int f = 0; f < kIntegers; ++f) Data->FieldDefs().Add("I" + std::to_string(f), ftInteger);
    for (int f = 0; f < kFloats; ++f) Data->FieldDefs().Add("F" + std::to_string(f), ftFloat);
    for (int f = 0; f < kPercents; ++f) Data->FieldDefs().Add("P" + std::to_string(f), ftFloat);
    Data->Open();
    std::vector<std::string> texts(kIntegers + kFloats + kPercents);
    for (int r = 0; r < kRecords; ++r) {
      int k = 0;
      for (int f = 0; f < kIntegers; ++f) texts[k++] = std::to_string(IntegerOf(r, f));
      for (int f = 0; f < kFloats; ++f) texts[k++] = Float2EStr(FloatOf(r, f), 2);
      for (int f = 0; f < kPercents; ++f) texts[k++] = Float2EStr(FractionOf(r, f), 4);
      Data->AppendRecord(texts);
    }
    Data->First();
    Source = new TDataSource(Tester.Form());
    Source->SetDataSet(Data);
    int n = 0;
    auto bind = [&](TVRQDbBaseEdit* e, const std::string& field) {
      e->SetDataSource(Source);
      e->SetDataField(field);
      ++n;
    };
    for (int f = 0; f < kIntegers; ++f)
      bind(Tester.Create<TVRQDbIntEdit>(8, 8 + 25 * n, 120, 21), "I" + std::to_string(f));
    for (int f = 0; f < kFloats; ++f) {
      auto* e = Tester.Create<TVRQDbFloatEdit>(8, 8 + 25 * n, 120, 21);
      e->SetDecimalPlaces(2);
      bind(e, "F" + std::to_string(f));
    }
    for (int f = 0; f < kPercents; ++f)
      bind(Tester.Create<TVRQDbPercentEdit>(8, 8 + 25 * n, 120, 21), "P" + std::to_string(f));
  }
};

void BM_ScrollTenNumericEdits(benchmark::State& state) {
  static TScrollRig rig;  // filled once: the run measures the scrolling only
  ScrollRecords(state, rig.Data);
}
BENCHMARK(BM_ScrollTenNumericEdits);

// The floor: each of a record's 10 values formatted as its edit shows it and parsed back.
void BM_FormatAndParseTenValues(benchmark::State& state) {
  SetUSLocale();
  int r = 0;
  for (auto _ : state) {
    for (int f = 0; f < kIntegers; ++f) {
      std::string s = Int2EStr(IntegerOf(r, f));
      benchmark::DoNotOptimize(Str2Int64(s));
    }
    for (int f = 0; f < kFloats; ++f) {
      std::string s = Float2EStr(FloatOf(r, f), 2);
      benchmark::DoNotOptimize(Str2Float(s));
    }
    for (int f = 0; f < kPercents; ++f) {
      std::string s = Float2EStr(FractionOf(r, f) * 100, 2);
      benchmark::DoNotOptimize(Str2Float(s));
    }
    if (++r == kRecords) r = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatAndParseTenValues);

// A data source over one record with the float field "Price", on the tester's form.
TDataSource* PriceSource(TFormTester& tester) {
  return OneRecordSource(tester, "Price", ftFloat, "1234.5");
}

// One keystroke in a focused float edit bound to an editing dataset: a digit and a Backspace
// in turn, so the text keeps its length.
void BM_KeystrokeInFloatEdit(benchmark::State& state) {
  SetUSLocale();
  TFormTester tester;
  TDataSource* source = PriceSource(tester);
  auto* e = tester.Create<TVRQDbFloatEdit>(8, 8, 120, 21);
  e->SetDataSource(source);
  e->SetDataField("Price");
  tester.Focus(e);
  tester.Press(VK_END);
  TypeAndErase(state, tester, "5");
}
BENCHMARK(BM_KeystrokeInFloatEdit);

// Heap bytes of one float edit bound to a field of an open dataset on a shown form: the control,
// its data link, font, buffers and event slots, with the window it gets when shown.
void BM_BoundFloatEditMemory(benchmark::State& state) {
  SetUSLocale();
  TFormTester tester;
  TDataSource* source = PriceSource(tester);
  tester.Render();
  constexpr int kCount = 1000;
  double perEdit = 0;
  for (auto _ : state) {
    std::vector<TVRQDbFloatEdit*> edits;
    edits.reserve(kCount);
    long long before = gLiveBytes.load();
    for (int i = 0; i < kCount; ++i) {
      auto* e = new TVRQDbFloatEdit(tester.Form());
      e->SetParent(tester.Form());
      e->SetBounds(8, 8, 120, 21);
      e->SetDataSource(source);
      e->SetDataField("Price");
      edits.push_back(e);
    }
    perEdit = double(gLiveBytes.load() - before) / kCount;
    state.PauseTiming();
    for (auto* e : edits) delete e;
    state.ResumeTiming();
  }
  state.counters["bytes_per_edit"] = perEdit;
}
BENCHMARK(BM_BoundFloatEditMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
