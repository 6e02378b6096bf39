// Speed of the spin edits: one step of a bound integer spin edit (a click on the up or down
// button until the value is in the record) beside one keystroke in a bound integer edit (until
// its value is in the record), and creating and destroying one bound spin edit.
#include <benchmark/benchmark.h>

#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"

namespace {

// A shown form with one editing record (Qty 50) and its data source.
struct TRig {
  TFormTester Tester;
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;
  TRig() {
    SetUSLocale();
    Data = new TMemDataSet(Tester.Form());
    Data->FieldDefs().Add("Qty", ftInteger);
    Data->Open();
    Data->AppendRecord({"50"});
    Source = new TDataSource(Tester.Form());
    Source->SetDataSet(Data);
    Data->Edit();
  }
  template <class E>
  E* Bound() {
    auto* e = new E(Tester.Form());
    e->SetParent(Tester.Form());
    e->SetDataSource(Source);
    e->SetDataField("Qty");
    return e;
  }
};

// Up and down in turn, so the value stays inside the range.
void BM_StepBoundIntSpinEdit(benchmark::State& state) {
  TRig rig;
  auto* s = rig.Bound<TVRQDBIntSpinEdit>();
  rig.Tester.Focus(s);
  bool up = true;
  for (auto _ : state) {
    rig.Tester.Click(up ? s->UpButton() : s->DownButton());
    rig.Data->UpdateRecord();
    up = !up;
  }
  benchmark::DoNotOptimize(rig.Data->FieldByName("Qty")->AsInteger());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepBoundIntSpinEdit);

// The same step from the keyboard: Up and Down in the focused inner edit click the buttons, so
// the input arrives through the same key entry point as a keystroke.
void BM_StepBoundIntSpinEditByKey(benchmark::State& state) {
  TRig rig;
  auto* s = rig.Bound<TVRQDBIntSpinEdit>();
  rig.Tester.Focus(s);
  bool up = true;
  for (auto _ : state) {
    rig.Tester.Press(up ? VK_UP : VK_DOWN);
    rig.Data->UpdateRecord();
    up = !up;
  }
  benchmark::DoNotOptimize(rig.Data->FieldByName("Qty")->AsInteger());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepBoundIntSpinEditByKey);

// A digit and a Backspace in turn, so the text keeps its length.
void BM_KeystrokeInBoundIntEdit(benchmark::State& state) {
  TRig rig;
  auto* e = rig.Bound<TVRQDbIntEdit>();
  rig.Tester.Focus(e);
  rig.Tester.Press(VK_END);
  bool digit = true;
  for (auto _ : state) {
    if (digit)
      rig.Tester.Type("5");
    else
      rig.Tester.Press(VK_BACK);
    rig.Data->UpdateRecord();
    digit = !digit;
  }
  benchmark::DoNotOptimize(rig.Data->FieldByName("Qty")->AsInteger());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeInBoundIntEdit);

void BM_CreateDestroyBoundIntSpinEdit(benchmark::State& state) {
  TRig rig;
  for (auto _ : state) {
    auto* s = rig.Bound<TVRQDBIntSpinEdit>();
    benchmark::DoNotOptimize(s);
    delete s;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateDestroyBoundIntSpinEdit);

}  // namespace
