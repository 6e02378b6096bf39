// The object inspector's refresh on a selection of 50 data-aware edits (every row's editor
// looked up, its value and AllEqual read, the value editor placed), and the component tree
// rebuilt over a form of 500 components.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/designer/ComponentTree.h"
#include "apps/designer/Inspector.h"
#include "platform/designer/DesignPackage.h"
#include "platform/designer/Designer.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

namespace {

void LoadPlugin() {
  static const bool loaded = [] {
    static std::string home = std::filesystem::temp_directory_path() / "bench-inspector-config";
    std::filesystem::create_directories(home);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    return LoadDesignPackage(VRQDSGN_PATH);
  }();
  if (!loaded) std::abort();
}

struct TDesign {
  explicit TDesign(int Count) {
    LoadPlugin();
    form = std::make_unique<TForm>(nullptr);
    form->SetName("Form1");
    designer.SetRoot(form.get());
    for (int i = 0; i < Count; ++i) {
      auto* e = new TVRQNKTDbEdit(form.get());
      e->SetName("Edit" + std::to_string(i + 1));
      e->SetParent(form.get());
      e->SetBounds(8 + (i % 10) * 60, 8 + (i / 10) * 24, 56, 21);
      selection.push_back(e);
    }
  }
  TFormTester t{320, 600};
  TDesigner designer;
  std::unique_ptr<TForm> form;
  std::vector<TPersistent*> selection;
};

void BM_InspectorRefresh50(benchmark::State& State) {
  TDesign d(50);
  auto* insp = d.t.Create<TObjectInspector>(0, 0, 300, 580);
  insp->SetDesigner(&d.designer);
  insp->SetSelection(d.selection);
  insp->SelectProperty("Font.Style");  // an expanded nested row, as in use
  for (auto _ : State) {
    insp->Refresh();
    benchmark::DoNotOptimize(insp->Rows().Count());
  }
  State.counters["rows"] = insp->Rows().Count();
}
BENCHMARK(BM_InspectorRefresh50)->Unit(benchmark::kMillisecond);

void BM_InspectorRefreshAndPaint50(benchmark::State& State) {
  TDesign d(50);
  auto* insp = d.t.Create<TObjectInspector>(0, 0, 300, 580);
  insp->SetDesigner(&d.designer);
  insp->SetSelection(d.selection);
  for (auto _ : State) {
    insp->Refresh();
    benchmark::DoNotOptimize(d.t.Render());
  }
}
BENCHMARK(BM_InspectorRefreshAndPaint50)->Unit(benchmark::kMillisecond);

void BM_ComponentTreeRebuild500(benchmark::State& State) {
  TDesign d(500);
  auto* tree = d.t.Create<TComponentTree>(0, 0, 200, 580);
  tree->SetRoot(d.form.get());
  for (auto _ : State) {
    tree->Rebuild();
    benchmark::DoNotOptimize(tree->NodeCount());
  }
}
BENCHMARK(BM_ComponentTreeRebuild500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
