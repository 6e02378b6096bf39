// Costs of the controls layer: one typed character, the memory of an edit, rendering a form of
// fifty controls and one of five hundred, repainting one invalidated edit.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/LiveBytes.h"
#include "platform/classes/FormFile.h"
#include "platform/testing/FormTester.h"

namespace {

// Key-down, key-press (insert, change), key-up of one character in a focused plain edit.
void BM_TypeCharacter(benchmark::State& state) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10, 200, 21);
  t.Focus(e);
  int n = 0;
  for (auto _ : state) {
    t.Type("a");
    if (++n == 256) {  // keep the text short, as a field's text is
      e->SetText(std::string());
      n = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeCharacter);

// Heap bytes of one TEdit on a form (the object, its font, constraints and text).
void BM_EditMemory(benchmark::State& state) {
  TFormTester t;
  constexpr int kCount = 1000;
  double perEdit = 0;
  for (auto _ : state) {
    long long before = gLiveBytes.load();
    std::vector<TEdit*> edits;
    edits.reserve(kCount);
    long long reserved = gLiveBytes.load() - before;
    for (int i = 0; i < kCount; ++i) {
      auto* e = new TEdit(t.Form());
      e->SetParent(t.Form());
      edits.push_back(e);
    }
    perEdit = double(gLiveBytes.load() - before - reserved) / kCount;
    state.PauseTiming();
    for (TEdit* e : edits) delete e;
    state.ResumeTiming();
  }
  state.counters["bytes_per_edit"] = perEdit;
}
BENCHMARK(BM_EditMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

struct FiftyControls {
  TFormTester t{640, 480};
  TEdit* first = nullptr;
  FiftyControls() {
    for (int i = 0; i < 20; ++i) {
      auto* e = t.Create<TEdit>(10 + (i % 4) * 150, 10 + (i / 4) * 30, 140, 21);
      e->SetText("Edit text " + std::to_string(i));
      if (!first) first = e;
    }
    for (int i = 0; i < 10; ++i)
      t.Create<TLabel>(10 + (i % 5) * 120, 170 + (i / 5) * 20)->SetCaption("Label " + std::to_string(i));
    for (int i = 0; i < 5; ++i) {
      auto* c = t.Create<TComboBox>(10 + i * 120, 220, 110, 21);
      c->SetStyle(csOwnerDrawFixed);
      c->GetItems()->Add("Item");
      c->SetItemIndex(0);
    }
    for (int i = 0; i < 5; ++i) {
      auto* cb = t.Create<TCheckBox>(10 + i * 120, 250, 110, 17);
      cb->SetCaption("Check " + std::to_string(i));
    }
    for (int i = 0; i < 5; ++i)
      t.Create<TPanel>(10 + i * 120, 280, 110, 60)->SetCaption("Panel");
    for (int i = 0; i < 5; ++i) t.Create<TSpeedButton>(10 + i * 30, 350, 23, 22);
    t.Focus(first);
  }
};

void BM_RenderForm50(benchmark::State& state) {
  FiftyControls f;
  for (auto _ : state) f.t.RenderAll();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderForm50)->Unit(benchmark::kMicrosecond);

void BM_RepaintOneEdit(benchmark::State& state) {
  FiftyControls f;
  f.t.RenderAll();
  for (auto _ : state) {
    f.first->Invalidate();
    f.t.Render();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RepaintOneEdit)->Unit(benchmark::kMicrosecond);

// A form of 500 controls in 50 rows of 10 (edits, labels, combo boxes, check boxes, panels and
// speed buttons in turn), rendered whole: placed on the form, or grouped on 10 panels of 5 rows
// as forms usually are.
struct FiveHundredControls {
  TFormTester t{1510, 1290};
  explicit FiveHundredControls(bool grouped) {
    TWinControl* parent = t.Form();
    for (int i = 0; i < 500; ++i) {
      int x = 10 + (i % 10) * 150, y = 10 + (i / 10) * 24;
      if (grouped) {
        if (i % 50 == 0) parent = t.Create<TPanel>(0, (i / 50) * 128, 1510, 128);
        y = 8 + (i % 50 / 10) * 24;
      }
      switch (i % 10) {
        case 0: case 1: case 2: case 3:
          t.Create<TEdit>(x, y, 140, 21, parent)->SetText("Edit text " + std::to_string(i));
          break;
        case 4: case 5: t.Create<TLabel>(x, y, -1, -1, parent)->SetCaption("Label " + std::to_string(i)); break;
        case 6: {
          auto* c = t.Create<TComboBox>(x, y, 140, 21, parent);
          c->SetStyle(csOwnerDrawFixed);
          c->GetItems()->Add("Item");
          c->SetItemIndex(0);
          break;
        }
        case 7: t.Create<TCheckBox>(x, y, 140, 17, parent)->SetCaption("Check " + std::to_string(i)); break;
        case 8: t.Create<TPanel>(x, y, 140, 21, parent)->SetCaption("Panel"); break;
        default: t.Create<TSpeedButton>(x, y, 23, 22, parent); break;
      }
    }
  }
};

void BM_RenderForm500(benchmark::State& state) {
  FiveHundredControls f(state.range(0) != 0);
  for (auto _ : state) f.t.RenderAll();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderForm500)->ArgName("grouped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading a form file of n edits parented to the form (ownership, parenting and the reader's
// notifications must stay linear in n), then freeing the form.
void BM_ReadFormOfEdits(benchmark::State& state) {
  std::string text = "object Form1: TForm\n  Width = 800\n  Height = 600\n";
  for (int i = 0; i < state.range(0); ++i)
    text += "  object Edit" + std::to_string(i) + ": TEdit\n    Left = " + std::to_string(i % 6 * 130) +
            "\n    Top = " + std::to_string(i / 6 % 24 * 24) + "\n    Width = 121\n    Text = 'x'\n  end\n";
  text += "end\n";
  for (auto _ : state) {
    TComponent* form = ReadComponentFromText(text);
    benchmark::DoNotOptimize(form);
    delete form;
  }
}
BENCHMARK(BM_ReadFormOfEdits)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
