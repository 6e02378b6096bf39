#include "platform/controls/Grid.h"

#include <algorithm>

#include "platform/controls/DisplayScale.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csClickEvents,
                                csAcceptsControls};
  FColor = clWindow;
  FTabStop = true;
  FWidth = 320;
  FHeight = 120;
}

void TCustomGrid::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FCtl3D) Params.ExStyle |= WS_EX_CLIENTEDGE;
  else Params.Style |= WS_BORDER;
}

void TCustomGrid::SetColCount(int Value) {
  FColCount = std::max(1, Value);
  FFixedCols = std::min(FFixedCols, FColCount - 1);
  MoveTo(FCol, FRow);
  Invalidate();
}
void TCustomGrid::SetRowCount(int Value) {
  FRowCount = std::max(1, Value);
  FFixedRows = std::min(FFixedRows, FRowCount - 1);
  MoveTo(FCol, FRow);
  Invalidate();
}
void TCustomGrid::SetFixedCols(int Value) {
  FFixedCols = std::clamp(Value, 0, FColCount - 1);
  MoveTo(FCol, FRow);
  Invalidate();
}
void TCustomGrid::SetFixedRows(int Value) {
  FFixedRows = std::clamp(Value, 0, FRowCount - 1);
  MoveTo(FCol, FRow);
  Invalidate();
}
void TCustomGrid::SetDefaultColWidth(int Value) {
  FDefaultColWidth = std::max(0, Value);
  Invalidate();
}
void TCustomGrid::SetDefaultRowHeight(int Value) {
  FDefaultRowHeight = std::max(0, Value);
  Invalidate();
}
void TCustomGrid::ChangeScale(int M, int D) {
  FDefaultColWidth = MulDivPixels(FDefaultColWidth, M, D);
  FDefaultRowHeight = MulDivPixels(FDefaultRowHeight, M, D);
  inherited::ChangeScale(M, D);
}
void TCustomGrid::SetGridLineWidth(int Value) {
  FGridLineWidth = std::max(0, Value);
  Invalidate();
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  int step = FDefaultColWidth + FGridLineWidth, vstep = FDefaultRowHeight + FGridLineWidth;
  return TRect{ACol * step, ARow * vstep, ACol * step + FDefaultColWidth,
               ARow * vstep + FDefaultRowHeight};
}

bool TCustomGrid::SelectCell(int, int) { return true; }

void TCustomGrid::MoveTo(int ACol, int ARow) {
  ACol = std::clamp(ACol, FFixedCols, FColCount - 1);
  ARow = std::clamp(ARow, FFixedRows, FRowCount - 1);
  if (ACol == FCol && ARow == FRow) return;
  if (!SelectCell(ACol, ARow)) return;
  FCol = ACol;
  FRow = ARow;
  Invalidate();
}

void TCustomGrid::DefaultHandler(TMessage& Message) {
  if (Message.Msg == WM_KEYDOWN) {
    switch (Message.WParam) {
      case VK_LEFT: MoveTo(FCol - 1, FRow); return;
      case VK_RIGHT: MoveTo(FCol + 1, FRow); return;
      case VK_UP: MoveTo(FCol, FRow - 1); return;
      case VK_DOWN: MoveTo(FCol, FRow + 1); return;
      case VK_HOME: MoveTo(FFixedCols, FRow); return;
      case VK_END: MoveTo(FColCount - 1, FRow); return;
      default: break;
    }
  } else if (Message.Msg == WM_LBUTTONDOWN) {
    const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
    int step = FDefaultColWidth + FGridLineWidth, vstep = FDefaultRowHeight + FGridLineWidth;
    if (step > 0 && vstep > 0) MoveTo(d->X / step, d->Y / vstep);
    return;
  }
  TCustomControl::DefaultHandler(Message);
}

void TCustomGrid::DrawCell(int, int, TRect, TGridDrawState) {}

void TCustomGrid::Paint(TCanvas& Canvas) {
  TRect cr = GetClientRect();
  FillRectColor(Canvas, cr, FColor);
  for (int r = 0; r < FRowCount; ++r)
    for (int c = 0; c < FColCount; ++c) {
      TRect cell = CellRect(c, r);
      if (cell.Left >= cr.Right || cell.Top >= cr.Bottom) continue;
      TGridDrawState st;
      bool fixed = c < FFixedCols || r < FFixedRows;
      if (fixed) {
        st.Include(gdFixed);
        FillRectColor(Canvas, cell, clBtnFace);
        DrawBevel(Canvas, cell, true, 1);
      } else if (c == FCol && r == FRow) {
        st.Include(gdSelected);
        if (Focused()) st.Include(gdFocused);
        FillRectColor(Canvas, cell, Focused() ? clHighlight : FColor);
      }
      DrawCell(c, r, cell, st);
      if (FGridLineWidth > 0) {
        FillRectColor(Canvas, TRect{cell.Right, cell.Top, cell.Right + FGridLineWidth,
                                    cell.Bottom + FGridLineWidth}, clBtnFace);
        FillRectColor(Canvas, TRect{cell.Left, cell.Bottom, cell.Right,
                                    cell.Bottom + FGridLineWidth}, clBtnFace);
      }
    }
}

VRQ_PUBLISH(TCustomGrid) {
  p.Prop("ColCount", &TCustomGrid::GetColCount, &TCustomGrid::SetColCount).Default(5);
  p.Prop("DefaultColWidth", &TCustomGrid::GetDefaultColWidth, &TCustomGrid::SetDefaultColWidth)
      .Default(64)
      .Pixels();
  p.Prop("DefaultRowHeight", &TCustomGrid::GetDefaultRowHeight,
         &TCustomGrid::SetDefaultRowHeight)
      .Default(24)
      .Pixels();
  p.Prop("FixedCols", &TCustomGrid::GetFixedCols, &TCustomGrid::SetFixedCols).Default(1);
  p.Prop("FixedRows", &TCustomGrid::GetFixedRows, &TCustomGrid::SetFixedRows).Default(1);
  p.Prop("GridLineWidth", &TCustomGrid::GetGridLineWidth, &TCustomGrid::SetGridLineWidth)
      .Default(1);
  p.Prop("RowCount", &TCustomGrid::GetRowCount, &TCustomGrid::SetRowCount).Default(5);
  PublishStd<TCustomGrid>(p, {"Align", "Color", "Enabled", "Font", "TabOrder", "TabStop",
                              "Visible", "OnClick", "OnEnter", "OnExit", "OnKeyDown",
                              "OnKeyPress", "OnKeyUp"},
                          TStdDefaults{.Color = clWindow, .TabStop = true});
}
