// Speed of the amount edits: scrolling a memory dataset of 100,000 records under 5 bound amount
// edits (three 32-bit ones on integer fields of hundredths, two on currency fields, in the plain,
// system and custom formats), beside the work no display can avoid (formatting and parsing the
// same 5 amounts with the core's currency routines); and one keystroke in a bound amount edit
// beside one in a bound float edit.
#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

#include "bench/common/BoundEditRig.h"
#include "core/VRQCurrency.h"
#include "core/VRQCurrencyParts.h"
#include "core/VRQNumbers.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kCents = 3, kAmounts = 2;

// The amounts of record r: hundredths for the integer fields, ten-thousandths for the others.
int32_t CentsOf(int r, int f) { return int32_t((Int64(r) * 7919 + f * 104729) % 20000000 - 10000000); }
Currency AmountOf(int r, int f) {
  return Currency::FromRaw((Int64(r) * 1000003 + f * 7777) % 10000000000LL - 5000000000LL);
}

// The format of edit f of each kind: plain, the system's with thousands separators, custom.
TVRQCurrencyFormatType FormatOf(int f) { return TVRQCurrencyFormatType(f % 3); }

void Format(TVRQDbBaseCurrEdit* e, int f) {
  e->SetFormatType(FormatOf(f));
  if (FormatOf(f) == ecfSystem) e->SetShowThousandSeparators(true);
  if (FormatOf(f) == ecfCustom) {
    e->SetCurrencyStr("EUR");
    e->SetCurrencyFormat(cftRightSpace);
  }
}

TVRQCurrencyOptions OptionsOf(int f) {
  return VRQCurrencyFormatOptions(FormatOf(f), false, "EUR", cftRightSpace, VRQNegativeFormatType);
}

const TVRQCurrencyOptions kPlain{false, false, cftLeft, nftParenSymNum, {}};

struct TScrollRig {
  TFormTester Tester;
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;

  TScrollRig() {
    SetUSLocale();
    Data = new TMemDataSet(Tester.Form());
    for (int f = 0; f < kCents; ++f) Data->FieldDefs().Add("C" + std::to_string(f), ftInteger);
    for (int f = 0; f < kAmounts; ++f) Data->FieldDefs().Add("A" + std::to_string(f), ftCurrency);
    Data->Open();
    std::vector<std::string> texts(kCents + kAmounts);
    for (int r = 0; r < kRecords; ++r) {
      int k = 0;
      for (int f = 0; f < kCents; ++f) texts[k++] = std::to_string(CentsOf(r, f));
      for (int f = 0; f < kAmounts; ++f) texts[k++] = Currency2EStr(AmountOf(r, f), 4, kPlain);
      Data->AppendRecord(texts);
    }
    Data->First();
    Source = new TDataSource(Tester.Form());
    Source->SetDataSet(Data);
    int n = 0;
    auto bind = [&](TVRQDbBaseCurrEdit* e, const std::string& field, int f) {
      Format(e, f);
      e->SetDataSource(Source);
      e->SetDataField(field);
      ++n;
    };
    for (int f = 0; f < kCents; ++f)
      bind(Tester.Create<TVRQDbCurrEdit>(8, 8 + 25 * n, 120, 21), "C" + std::to_string(f), f);
    for (int f = 0; f < kAmounts; ++f)
      bind(Tester.Create<TVRQDbCurrencyEdit>(8, 8 + 25 * n, 120, 21), "A" + std::to_string(f), f);
  }
};

void BM_ScrollFiveAmountEdits(benchmark::State& state) {
  static TScrollRig rig;  // filled once: the run measures the scrolling only
  ScrollRecords(state, rig.Data);
}
BENCHMARK(BM_ScrollFiveAmountEdits);

// The floor: each of a record's 5 amounts formatted as its edit shows it and parsed back.
void BM_FormatAndParseFiveAmounts(benchmark::State& state) {
  SetUSLocale();
  int r = 0;
  for (auto _ : state) {
    for (int f = 0; f < kCents; ++f) {
      const TVRQCurrencyOptions o = OptionsOf(f);
      const TVRQCurrency a{CentsOf(r, f)};
      std::string s = FormatOf(f) == ecfSystem ? Currency2CEStr(a, 2, o) : Currency2EStr(a, 2, o);
      benchmark::DoNotOptimize(Str2VRQCurrency(s, o));
    }
    for (int f = 0; f < kAmounts; ++f) {
      const TVRQCurrencyOptions o = OptionsOf(f);
      const Currency a = AmountOf(r, f);
      std::string s = FormatOf(f) == ecfSystem ? Currency2CEStr(a, 2, o) : Currency2EStr(a, 2, o);
      benchmark::DoNotOptimize(Str2Currency(s, o));
    }
    if (++r == kRecords) r = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatAndParseFiveAmounts);

// One keystroke in a focused edit bound to an editing dataset: a digit and a Backspace in
// turn, so the text keeps its length. The amount edit shows the system's currency string.
template <class E, TFieldType Type>
void Keystroke(benchmark::State& state) {
  SetUSLocale();
  TFormTester tester;
  TDataSource* source = OneRecordSource(tester, "Price", Type, "1234.5");
  TDataSet* data = source->GetDataSet();
  auto* e = tester.Create<E>(8, 8, 120, 21);
  if constexpr (std::is_base_of_v<TVRQDbBaseCurrEdit, E>) e->SetFormatType(ecfSystem);
  e->SetDataSource(source);
  e->SetDataField("Price");
  tester.Focus(e);
  tester.Press(VK_END);
  const std::string before = e->GetText();
  tester.Type("5");  // the first keystroke puts the dataset into edit mode
  if (data->GetState() != dsEdit || e->GetText() != before + "5")
    state.SkipWithError("the keystroke was not taken");
  tester.Press(VK_BACK);
  TypeAndErase(state, tester, "5");
}
void BM_KeystrokeInCurrencyEdit(benchmark::State& state) {
  Keystroke<TVRQDbCurrencyEdit, ftCurrency>(state);
}
BENCHMARK(BM_KeystrokeInCurrencyEdit);
void BM_KeystrokeInFloatEdit(benchmark::State& state) { Keystroke<TVRQDbFloatEdit, ftFloat>(state); }
BENCHMARK(BM_KeystrokeInFloatEdit);

}  // namespace
