// Painting speed: what an edit control does on every repaint.
#include <benchmark/benchmark.h>

#include "platform/graphics/Graphics.h"

namespace {

// TextOut of a typical 20-character edit line; glyphs are cached after the first call.
void BM_TextOut20(benchmark::State& state) {
  TBitmap b(200, 24);
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetStyle(bsClear);
  c->GetFont()->SetColor(clWindowText);
  const std::string text = "1.234.567,89 \x80 Total";  // 20 characters
  c->TextOut(2, 3, text);
  for (auto _ : state) {
    c->TextOut(2, 3, text);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_TextOut20);

// The same length of text with an opaque background, inside a control's part of a form buffer.
void BM_TextRect20InControlArea(benchmark::State& state) {
  TBitmap form(640, 480);
  TCanvas c(&form, Bounds(100, 200, 121, 21));
  c.GetBrush()->SetColor(clWindow);
  const std::string text = "Quenbrook & Partners";
  for (auto _ : state) {
    c.TextRect(Rect(0, 0, 121, 21), 2, 3, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextRect20InControlArea);

// FillRect of an edit-sized area (100 x 20) and of a whole form (640 x 480).
void BM_FillRect(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  TBitmap b(640, 480);
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetColor(clBtnFace);
  for (auto _ : state) {
    c->FillRect(Rect(0, 0, w, h));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(w) * h * 4);
}
BENCHMARK(BM_FillRect)->Args({100, 20})->Args({640, 480});

// The flat border: three one-pixel rings with freshly made solid brushes.
void BM_FlatBorderRings(benchmark::State& state) {
  TBitmap b(121, 21);
  TCanvas* c = b.GetCanvas();
  for (auto _ : state) {
    TBrush border(clWindowText), fill(clWindow);
    TRect r = Rect(0, 0, 121, 21);
    c->FrameRect(r, border);
    r.Inflate(-1, -1);
    c->FrameRect(r, fill);
    r.Inflate(-1, -1);
    c->FrameRect(r, fill);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FlatBorderRings);

}  // namespace
