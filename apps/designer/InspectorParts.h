// What the inspector and the component tree draw and read alike: the +/- box of an expandable
// row, and the rows a turn of the wheel scrolls.
#pragma once
#include <cstdint>

#include "platform/classes/Messages.h"
#include "platform/controls/Draw.h"

inline constexpr int kExpanderSize = 9;

inline void DrawExpanderBox(TCanvas& Canvas, const TRect& Box, bool Expanded) {
  FillRectColor(Canvas, Box, clWindow);
  FrameRectColor(Canvas, Box, clGray);
  const int cy = (Box.Top + Box.Bottom) / 2, cx = (Box.Left + Box.Right) / 2;
  FillRectColor(Canvas, TRect{Box.Left + 2, cy, Box.Right - 2, cy + 1}, clWindowText);
  if (!Expanded) FillRectColor(Canvas, TRect{cx, Box.Top + 2, cx + 1, Box.Bottom - 2}, clWindowText);
}

// Rows to scroll for a WM_MOUSEWHEEL (negative: towards the top).
inline int WheelRows(const TMessage& Message) {
  return static_cast<intptr_t>(Message.WParam) > 0 ? -3 : 3;
}
