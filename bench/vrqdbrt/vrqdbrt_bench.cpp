// Cost of the data-aware edit over the platform edit: one keystroke in a bound text edit whose
// dataset is already editing, next to the same keystroke in a plain edit; and scrolling a large
// memory dataset under ten bound text edits, next to reading the same fields' text alone.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/controls/Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

namespace {

constexpr int kFields = 10;
constexpr int kRecords = 100000;

struct TRig {
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;

  explicit TRig(int records) {
    UseHeadlessBackend();
    Form->SetBounds(0, 0, 400, 40 + 30 * kFields);
    Data = new TMemDataSet(Form.get());
    for (int f = 0; f < kFields; ++f) Data->FieldDefs().Add("F" + std::to_string(f), ftString, 20);
    Data->Open();
    std::vector<std::string> row(kFields);
    for (int r = 0; r < records; ++r) {
      for (int f = 0; f < kFields; ++f) row[size_t(f)] = "r" + std::to_string(r) + "f" + std::to_string(f);
      Data->AppendRecord(row);
    }
    Data->First();
    Source = new TDataSource(Form.get());
    Source->SetDataSet(Data);
  }
};

// One keystroke: key-down, the character, key-up, through the form to the focused edit, ending
// in its change notification. Each iteration types a letter and takes it back with Backspace,
// so two keystrokes are counted.
template <class TEditClass>
void TypeAndErase(benchmark::State& state, TRig& rig, TEditClass* edit) {
  rig.Form->Show();
  rig.Form->SetFocusedControl(edit);
  int64_t changes = 0;
  edit->SetOnChange([&](TObject*) { ++changes; });
  for (auto _ : state) {
    rig.Form->KeyDownInput('A', {});
    rig.Form->KeyPressInput('a');
    rig.Form->KeyUpInput('A', {});
    rig.Form->KeyDownInput(VK_BACK, {});
    rig.Form->KeyPressInput('\b');
    rig.Form->KeyUpInput(VK_BACK, {});
  }
  if (changes != 2 * int64_t(state.iterations())) state.SkipWithError("a keystroke was lost");
  state.SetItemsProcessed(2 * int64_t(state.iterations()));
}

void BM_KeystrokeBoundDbEdit(benchmark::State& state) {
  TRig rig(1);
  auto* edit = new TVRQNKTDbEdit(rig.Form.get());
  edit->SetParent(rig.Form.get());
  edit->SetBounds(8, 8, 200, 21);
  edit->SetDataSource(rig.Source);
  edit->SetDataField("F0");
  rig.Data->Edit();
  TypeAndErase(state, rig, edit);
}
BENCHMARK(BM_KeystrokeBoundDbEdit);

void BM_KeystrokePlainEdit(benchmark::State& state) {
  TRig rig(1);
  auto* edit = new TEdit(rig.Form.get());
  edit->SetParent(rig.Form.get());
  edit->SetBounds(8, 8, 200, 21);
  TypeAndErase(state, rig, edit);
}
BENCHMARK(BM_KeystrokePlainEdit);

// One record step of a scroll through 100,000 records (back to the first at the end).
void Scroll(benchmark::State& state, TRig& rig, const std::function<void()>& perRecord) {
  for (auto _ : state) {
    rig.Data->Next();
    if (rig.Data->Eof()) rig.Data->First();
    perRecord();
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}

// The 100,000-record rigs are built once per benchmark and kept for the process (the
// benchmark library calls each function several times).
void BM_ScrollUnderTenBoundEdits(benchmark::State& state) {
  static TRig* rig = [] {
    auto* r = new TRig(kRecords);
    for (int f = 0; f < kFields; ++f) {
      auto* e = new TVRQNKTDbEdit(r->Form.get());
      e->SetParent(r->Form.get());
      e->SetBounds(8, 8 + 30 * f, 200, 21);
      e->SetDataSource(r->Source);
      e->SetDataField("F" + std::to_string(f));
    }
    r->Form->Show();  // the edits have their windows, as on a running form
    return r;
  }();
  Scroll(state, *rig, [] {});
  auto* last = static_cast<TVRQNKTDbEdit*>(rig->Form->Components(rig->Form->ComponentCount() - 1));
  if (last->GetText() != rig->Data->Fields()[kFields - 1]->GetText())
    state.SkipWithError("an edit fell behind the dataset");
}
BENCHMARK(BM_ScrollUnderTenBoundEdits);

void BM_ScrollReadingTenFieldTexts(benchmark::State& state) {
  static TRig* rig = new TRig(kRecords);
  std::string sink;
  Scroll(state, *rig, [&] {
    for (int f = 0; f < kFields; ++f) sink = rig->Data->Fields()[f]->GetText();
    benchmark::DoNotOptimize(sink);
  });
}
BENCHMARK(BM_ScrollReadingTenFieldTexts);

}  // namespace
