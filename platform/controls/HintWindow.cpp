#include "platform/controls/HintWindow.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Screen.h"

namespace {
constexpr int kPadding = 3;
}

std::string GetShortHint(const std::string& Hint) {
  size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetLongHint(const std::string& Hint) {
  size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomForm(AOwner) {
  FBorderStyle = bsNone;
  FColor = clInfoBk;
  FFont->SetColor(clInfoText);
  TakeDisplayScale();
}

std::vector<std::string> THintWindow::Lines(int MaxWidth, const std::string& Text) const {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = Text.find('\n', start);
    std::string para = Text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    for (const std::string& l : WrapText(FFont.get(), para, MaxWidth)) lines.push_back(l);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& Text) const {
  int w = 0;
  const std::vector<std::string> lines = Lines(MaxWidth - 2 * ScalePx(kPadding) - 2, Text);
  for (const std::string& l : lines) w = std::max(w, TextWidthOf(FFont.get(), l));
  const int h = TextHeightOf(FFont.get()) * std::max<int>(1, static_cast<int>(lines.size()));
  return TRect{0, 0, w + 2 * ScalePx(kPadding) + 2, h + 2 * ScalePx(kPadding)};
}

void THintWindow::ActivateHint(TPoint At, const std::string& Text) {
  const int sw = Screen->GetWidth(), sh = Screen->GetHeight();
  TRect r = CalcHintRect(std::max(sw / 2, 100), Text);
  FHintText = Text;
  int x = std::clamp(At.X, 0, std::max(0, sw - r.Right));
  int y = At.Y;
  // Under the pointer, or above it near the screen's bottom edge.
  if (y + r.Bottom > sh) y = std::max(0, At.Y - r.Bottom - 24);
  SetBounds(x, y, r.Right, r.Bottom);
  Invalidate();
  if (!GetVisible()) Show();
}

void THintWindow::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEMOVE:
      // The pointer reached the hint itself: it goes, as it would on leaving the control.
      Application->CancelHint();
      return;
    default:
      TCustomForm::Dispatch(Message);
  }
}

void THintWindow::Paint(TCanvas& Canvas) {
  TRect all{0, 0, FWidth, FHeight};
  FillRectColor(Canvas, all, FColor);
  FrameRectColor(Canvas, all, clWindowFrame);
  SetCanvasFont(Canvas, FFont.get());
  Canvas.GetBrush()->SetStyle(bsClear);
  int y = ScalePx(kPadding);
  const int lh = TextHeightOf(FFont.get());
  for (const std::string& l : Lines(FWidth - 2 * ScalePx(kPadding) - 2, FHintText)) {
    Canvas.TextOut(ScalePx(kPadding) + 1, y, l);
    y += lh;
  }
}
