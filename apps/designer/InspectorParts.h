// What the inspector and the component tree draw and read alike: the +/- box of an expandable
// row, the rows a turn of the wheel scrolls, and the scroll bar beside the rows.
#pragma once
#include <algorithm>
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

// A vertical scroll bar over rows of equal height: a track with a thumb whose size is the
// share of the rows in view. A press above or below the thumb pages, the thumb is dragged.
// The owner sets the four fields before asking (Sync), so the bar holds no state of its own but
// the drag.
struct TRowScrollBar {
  static constexpr int Width = 13;
  TRect Track;
  int Count = 0, Visible = 0, Top = 0;
  int DragOffset = -1;  // while the thumb is dragged: where the pointer holds it

  void Sync(const TRect& ATrack, int ACount, int AVisible, int ATop) {
    Track = ATrack;
    Count = ACount;
    Visible = AVisible;
    Top = ATop;
  }
  bool Shown() const { return Count > Visible && Track.Bottom - Track.Top > 8; }
  TRect Thumb() const {
    const int h = Track.Bottom - Track.Top;
    const int size = std::max(8, h * Visible / std::max(1, Count));
    const int y = Track.Top + (h - size) * Top / std::max(1, Count - Visible);
    return TRect{Track.Left, y, Track.Right, y + size};
  }
  // A press at (X, Y): true when it is on the bar, with the row to show first in NewTop.
  bool Press(int X, int Y, int& NewTop) {
    if (!Shown() || X < Track.Left || X >= Track.Right || Y < Track.Top || Y >= Track.Bottom)
      return false;
    const TRect t = Thumb();
    NewTop = Top;
    if (Y < t.Top) NewTop = Top - std::max(1, Visible - 1);
    else if (Y >= t.Bottom) NewTop = Top + std::max(1, Visible - 1);
    else DragOffset = Y - t.Top;
    return true;
  }
  // While dragging: the row to show first for the pointer at Y.
  bool Drag(int Y, int& NewTop) const {
    if (DragOffset < 0) return false;
    const int room = (Track.Bottom - Track.Top) - (Thumb().Bottom - Thumb().Top);
    NewTop = room <= 0 ? 0 : (Y - DragOffset - Track.Top) * (Count - Visible) / room;
    return true;
  }
  void Release() { DragOffset = -1; }
  void Paint(TCanvas& Canvas) const {
    if (!Shown()) return;
    FillRectColor(Canvas, Track, clBtnFace);
    FillDitherRect(Canvas, Track);
    const TRect t = Thumb();
    FillRectColor(Canvas, t, clBtnFace);
    DrawBevel(Canvas, t, true, 1);
  }
};
