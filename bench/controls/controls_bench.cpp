// Costs of the controls layer: one typed character, the memory of an edit, rendering a form of
// fifty controls, repainting one invalidated edit.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/testing/FormTester.h"

// Bytes allocated and not yet freed, for the memory figure.
static std::atomic<long long> gLiveBytes{0};

void* operator new(std::size_t n) {
  void* p = std::malloc(n + 16);
  if (!p) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  gLiveBytes += static_cast<long long>(n);
  return static_cast<char*>(p) + 16;
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  if (!p) return;
  char* base = static_cast<char*>(p) - 16;
  gLiveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
  std::free(base);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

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

}  // namespace

BENCHMARK_MAIN();
