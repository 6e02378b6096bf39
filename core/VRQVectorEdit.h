// The palette's vector and matrix edits: a row or grid of float cells with a dimension.
//
//   TVRQCellGridEdit        the shared piece: a core panel holding Rows x Cols cells (each a
//                           TVRQFloatEdit owned by the control, so form files write the control as
//                           one component), laid out evenly over the client area; DecimalPlaces
//                           for every cell; Values, the numbers as text ('.' as the decimal point
//                           whatever the locale, blanks between the numbers of a row, ';' between
//                           rows), which is what form files store; OnChange after a cell's value
//                           changes.
//   TVRQVectorEdit          one row of Dimension cells.
//   TVRQLabelledVectorEdit  the vector with a caption above each cell (Labels; by default x, y,
//                           z, w, then v5, v6 ...).
//   TVRQMatrixEdit          Rows x Cols cells.
//
// Changing the dimension keeps the values of the cells that remain; new cells start at 0.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/VRQCustomPanel.h"
#include "core/VRQNKTNumEdit.h"
#include "platform/controls/Label.h"

class TVRQCellGridEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQCellGridEdit, TVRQCustomPanel)
 public:
  static constexpr int MaxCells = 32;  // per row and per column

  explicit TVRQCellGridEdit(TComponent* AOwner);
  ~TVRQCellGridEdit() override;

  int RowCount() const { return FRows; }
  int ColCount() const { return FCols; }
  Extended GetCell(int Row, int Col) const;
  void SetCell(int Row, int Col, Extended Value);
  TVRQFloatEdit* CellEdit(int Row, int Col) const;
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(Byte Value);
  std::string GetValues() const;
  // EConvertError naming the item that is no number, or a row or count that does not fit the
  // dimension; nothing changes then.
  void SetValues(const std::string& Value);
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)

 protected:
  // 1 to MaxCells each; ERangeError otherwise.
  void SetDimensions(int Rows, int Cols);
  void Resize() override;
  // Where the cells go: the client area, less what a descendant puts above them.
  virtual int CellsTop() const { return 0; }
  virtual void LayoutCells();
  void CellChanged(TObject* Sender);
  int FRows = 0, FCols = 0;
  std::vector<TVRQFloatEdit*> FCells;  // owned components, row by row
  Byte FDecimalPlaces = 2;
  TNotifyEvent FOnChange;
  bool FLoadingValues = false;
};

class TVRQVectorEdit : public TVRQCellGridEdit {
  VRQ_CLASS(TVRQVectorEdit, TVRQCellGridEdit)
 public:
  explicit TVRQVectorEdit(TComponent* AOwner);
  int GetDimension() const { return FCols; }
  virtual void SetDimension(int Value) { SetDimensions(1, Value); }
  Extended GetValue(int Index) const { return GetCell(0, Index); }
  void SetValue(int Index, Extended Value) { SetCell(0, Index, Value); }
  // The Euclidean length.
  Extended Length() const;
};

class TVRQLabelledVectorEdit : public TVRQVectorEdit {
  VRQ_CLASS(TVRQLabelledVectorEdit, TVRQVectorEdit)
 public:
  explicit TVRQLabelledVectorEdit(TComponent* AOwner);
  ~TVRQLabelledVectorEdit() override;
  TStrings* GetLabels() const { return FLabels.get(); }
  void SetLabels(TStrings* Value);
  void SetDimension(int Value) override;
  TLabel* CellLabel(int Index) const { return FCaptions.at(size_t(Index)); }
  // The labels differ from the default ones.
  bool IsLabelsStored() const;

 protected:
  int CellsTop() const override;
  void LayoutCells() override;

 private:
  void LabelsChanged(TObject* Sender);
  std::unique_ptr<TStringList> FLabels;
  std::vector<TLabel*> FCaptions;  // owned components
};

class TVRQMatrixEdit : public TVRQCellGridEdit {
  VRQ_CLASS(TVRQMatrixEdit, TVRQCellGridEdit)
 public:
  explicit TVRQMatrixEdit(TComponent* AOwner);
  int GetRows() const { return FRows; }
  void SetRows(int Value) { SetDimensions(Value, FCols); }
  int GetCols() const { return FCols; }
  void SetCols(int Value) { SetDimensions(FRows, Value); }
};
