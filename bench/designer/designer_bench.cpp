// Costs of the form designer on a form of 500 components: opening it (reading the file into a
// designed form) and drawing it on the design surface (the form, the grid, the handles), and
// one recorded change (an undo step keeps the form's text).
#include <benchmark/benchmark.h>

#include <string>

#include "apps/designer/DesignSurface.h"
#include "apps/designer/DesignerHost.h"
#include "platform/controls/Controls.h"
#include "platform/testing/FormTester.h"

namespace {

constexpr int kComponents = 500;

// 400 data-aware edits and 99 labels in a grid, bound to one data source.
std::string FormOf500() {
  std::string text =
      "object Form1: TForm\n  Width = 1300\n  Height = 1000\n  ClientHeight = 1000\n  ClientWidth = 1300\n"
      "  object DataSource1: TDataSource\n  end\n";
  for (int i = 0; i < kComponents - 1; ++i) {
    const int col = i % 10, row = i / 10;
    const bool label = i % 5 == 4;
    const std::string name = (label ? "Label" : "Edit") + std::to_string(i + 1);
    text += "  object " + name + (label ? ": TLabel\n" : ": TVRQNKTDbEdit\n");
    text += "    Left = " + std::to_string(8 + col * 128) + "\n    Top = " + std::to_string(8 + row * 19) + "\n";
    text += "    Width = 120\n    Height = 17\n";
    if (label) text += "    Caption = '" + name + "'\n";
    else text += "    DataField = 'F" + std::to_string(i) + "'\n    DataSource = DataSource1\n";
    text += "  end\n";
  }
  return text + "end\n";
}

struct TRig {
  TRig() : tester(1400, 1100) {
    surface = new TDesignSurface(tester.Form(), host);
    surface->SetParent(tester.Form());
    surface->SetBounds(0, 0, 1400, 1100);
  }
  TFormTester tester;
  TDesignerHost host;
  TDesignSurface* surface = nullptr;
};

void BM_OpenAndDraw500(benchmark::State& state) {
  TRig rig;
  const std::string text = FormOf500();
  for (auto _ : state) {
    rig.host.Model().LoadFromText(text);
    rig.host.Model().Select({rig.host.Model().FindComponent("Edit1"), rig.host.Model().FindComponent("Edit2")});
    benchmark::DoNotOptimize(rig.tester.Render());
  }
  state.counters["components"] = static_cast<double>(rig.host.Model().Components().size());
}
BENCHMARK(BM_OpenAndDraw500)->Unit(benchmark::kMillisecond);

// Redrawing after a move of one control (the form is re-rendered).
void BM_Redraw500(benchmark::State& state) {
  TRig rig;
  rig.host.Model().LoadFromText(FormOf500());
  auto* e = dynamic_cast<TControl*>(rig.host.Model().FindComponent("Edit1"));
  rig.host.Model().Select({e});
  int dx = 1;
  for (auto _ : state) {
    e->SetLeft(e->GetLeft() + dx);
    dx = -dx;
    rig.host.Model().Modified();
    benchmark::DoNotOptimize(rig.tester.Render());
  }
}
BENCHMARK(BM_Redraw500)->Unit(benchmark::kMillisecond);

// One undo step on a form of 500: Modified writes the form's text and keeps the one before.
void BM_RecordChange500(benchmark::State& state) {
  TRig rig;
  rig.host.Model().LoadFromText(FormOf500());
  auto* e = dynamic_cast<TControl*>(rig.host.Model().FindComponent("Edit1"));
  int dx = 1;
  for (auto _ : state) {
    e->SetLeft(e->GetLeft() + dx);
    dx = -dx;
    rig.host.Model().Modified();
  }
}
BENCHMARK(BM_RecordChange500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
