// TCustomGrid: a grid of cells with fixed rows and columns. It is enough to parent in-place
// editors (an edit whose parent is a grid knows it by a type test) and to move a current cell
// with the arrow keys; descendants paint cells through DrawCell.
//
// Key API: ColCount, RowCount, FixedCols, FixedRows, DefaultColWidth, DefaultRowHeight,
//   GridLineWidth, GetCol/SetCol, GetRow/SetRow, CellRect(col, row), virtual
//   DrawCell(col, row, rect, state), OnSelectCell-free: SelectCell(col, row) (virtual, true).
#pragma once
#include "platform/controls/WinControl.h"

enum TGridDrawStateE { gdSelected, gdFocused, gdFixed };
using TGridDrawState = SetOf<TGridDrawStateE>;

class TCustomGrid : public TCustomControl {
  VRQ_CLASS(TCustomGrid, TCustomControl)
 public:
  explicit TCustomGrid(TComponent* AOwner);
  void DefaultHandler(TMessage& Message) override;

  int GetColCount() const { return FColCount; }
  void SetColCount(int Value);
  int GetRowCount() const { return FRowCount; }
  void SetRowCount(int Value);
  int GetFixedCols() const { return FFixedCols; }
  void SetFixedCols(int Value);
  int GetFixedRows() const { return FFixedRows; }
  void SetFixedRows(int Value);
  int GetDefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int Value);
  int GetDefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int Value);
  int GetGridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int Value);
  int GetCol() const { return FCol; }
  void SetCol(int Value) { MoveTo(Value, FRow); }
  int GetRow() const { return FRow; }
  void SetRow(int Value) { MoveTo(FCol, Value); }
  TRect CellRect(int ACol, int ARow) const;
  bool FocusOnClick() const override { return true; }
  void ChangeScale(int M, int D) override;

 protected:
  virtual void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState);
  virtual bool SelectCell(int ACol, int ARow);
  void Paint(TCanvas& Canvas) override;
  void CreateParams(TCreateParams& Params) override;
  void MoveTo(int ACol, int ARow);

  int FColCount = 5, FRowCount = 5, FFixedCols = 1, FFixedRows = 1;
  int FDefaultColWidth = 64, FDefaultRowHeight = 24, FGridLineWidth = 1;
  int FCol = 1, FRow = 1;
};
