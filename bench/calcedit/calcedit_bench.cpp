// Speed of the calculator edit: from Alt+Down in a bound calculator edit until the calculator
// form is painted (its back buffer rendered), then Esc closes it; and the calculator form
// alone shown and closed the same way, to tell the edit's share from the form's.
#include <benchmark/benchmark.h>

#include "bench/common/BoundEditRig.h"
#include "core/VRQCalculator.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDBCalcEdit.h"

namespace {

void BM_AltDownToCalculatorPainted(benchmark::State& state) {
  SetUSLocale();
  TFormTester tester;
  TDataSource* source = OneRecordSource(tester, "Total", ftFloat, "12.5");
  auto* calc = new TVRQDBCalcEdit(tester.Form());
  calc->SetParent(tester.Form());
  calc->SetDataSource(source);
  calc->SetDataField("Total");
  tester.Focus(calc);
  tester.OnModal([](TFormTester& m, TCustomForm&) {
    benchmark::DoNotOptimize(m.Render().GetPixel(80, 20));
    m.Press(VK_ESCAPE);
  });
  for (auto _ : state) tester.Press(VK_DOWN, {ssAlt});
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AltDownToCalculatorPainted)->Unit(benchmark::kMicrosecond);

void BM_CalculatorFormAlone(benchmark::State& state) {
  SetUSLocale();
  TFormTester tester;
  tester.OnModal([](TFormTester& m, TCustomForm&) {
    benchmark::DoNotOptimize(m.Render().GetPixel(80, 20));
    m.Press(VK_ESCAPE);
  });
  for (auto _ : state) {
    Extended value = 12.5;
    benchmark::DoNotOptimize(DisplayCalcPos("Calculator", value, 100, 100, 4));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculatorFormAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
