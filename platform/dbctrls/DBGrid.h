// TDBGrid: a grid of a data source's records, one row per record and one column per field (or
// per entry of Columns). Only the rows on screen are read, so a table of a million rows scrolls
// as a small one does.
//
// Key API
//   GetDataSource/SetDataSource  the records shown (published "DataSource").
//   Columns()       the columns shown (published "Columns", a collection of TColumn kept in form
//                   files); left empty, one column per visible field of the dataset. A column
//                   names its field and may set its title (else the field's DisplayLabel),
//                   width (else from the field's DisplayWidth), alignment (else right for
//                   numbers), read-only and visible.
//   Mouse on the titles: dragging a title's right border resizes the column, dragging a title
//                   to another moves the column there; both are kept in Columns (filled from
//                   the fields first when it was empty). The pointer is the size pointer over a
//                   border and through a resize; a line shows where a dragged column would go.
//   ColumnCount(), ColumnField(i)  the columns on screen and their fields (0-based).
//   VisibleRowCount()  how many data rows fit under the title row.
//   TopRow()        the dataset row shown in the first data row (0-based).
//   SelectedIndex/SetSelectedIndex  the current column (0-based).
//   CellText(column, visibleRow)  what a data cell shows: its field's DisplayText for that row.
//   MouseWheel(delta)  a wheel turn (also the device's, as WM_MOUSEWHEEL): each notch (120)
//                   moves the current record by three.
//   ShowEditor(), HideEditor(commit), EditorMode(), InplaceEditor()  the in-place editor over
//                   the current cell. F2, Enter or (unsorted) a typed character open it; Esc
//                   closes it with the cell as it was; Enter, Tab, Shift+Tab and Up/Down write
//                   it and move (Up/Down move the record, which posts it; a refused post leaves
//                   the record in edit with what was typed, as a form does).
//   Title click     sorts the dataset by the column (its SortFields); a second click reverses
//                   the order; the sorted column's title shows a triangle (SortedColumn()).
//   Typing on a sorted grid with no editor open searches the sorted column as the user types
//                   (SearchText()); Backspace shortens the text, a pause starts a new search.
//   RegisterGridEditor(type, factory)  the editor a field type gets: the factory makes a
//                   control bound to the grid's data source and the cell's field. A type with
//                   none gets a plain edit, whose text the grid writes to the field itself.
//
// The current row follows the dataset (moves, inserts, edits, refreshes) and the dataset follows
// the current row (arrow keys, PageUp/PageDown, Ctrl+Home/Ctrl+End, clicks, the wheel). The
// first column is a row indicator: a triangle on the current record while browsing, an
// I-beam while it is edited, a star while it is inserted.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/Grid.h"
#include "platform/db/DBTypes.h"

class TDataSource;
class TDataSet;
class TField;

class TDBGrid;

// One column of a grid: which field it shows and how.
class TColumn : public TCollectionItem {
  VRQ_CLASS(TColumn, TCollectionItem)
 public:
  explicit TColumn(TCollection* Collection) : TCollectionItem(Collection) {}
  void Assign(TPersistent* Source) override;

  std::string GetFieldName() const { return FFieldName; }
  void SetFieldName(const std::string& Value);
  std::string GetTitle() const { return FTitle; }  // empty: the field's DisplayLabel
  void SetTitle(const std::string& Value);
  int GetWidth() const { return FWidth; }  // 0: from the field's DisplayWidth
  void SetWidth(int Value);
  // Unset until assigned: then numbers are right-aligned and the rest left.
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool HasAlignment() const { return FHasAlignment; }
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);

 private:
  std::string FFieldName, FTitle;
  int FWidth = 0;
  TAlignment FAlignment = taLeftJustify;
  bool FHasAlignment = false;
  bool FReadOnly = false;
  bool FVisible = true;
};

// A grid's columns; every change lays the grid out again.
class TDBGridColumns : public TCollection {
  VRQ_CLASS(TDBGridColumns, TCollection)
 public:
  explicit TDBGridColumns(TDBGrid* Grid);
  TColumn* Add() { return static_cast<TColumn*>(TCollection::Add()); }
  TColumn* Items(int Index) const { return static_cast<TColumn*>(TCollection::Items(Index)); }
  TDBGrid* Grid() const { return FGrid; }
  TPersistent* GetOwner() override;

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  TDBGrid* FGrid;
};

using TGridEditorFactory =
    std::function<TWinControl*(TComponent* Owner, TDataSource* Source, const std::string& Field)>;
void RegisterGridEditor(TFieldType Type, TGridEditorFactory Factory);
TGridEditorFactory FindGridEditor(TFieldType Type);

class TDBGrid : public TCustomGrid {
  VRQ_CLASS(TDBGrid, TCustomGrid)
 public:
  explicit TDBGrid(TComponent* AOwner);
  ~TDBGrid() override;

  TDataSource* GetDataSource() const;
  void SetDataSource(TDataSource* Value);
  TDataSet* DataSet() const;

  TDBGridColumns& Columns() { return *FColumns; }
  TDBGridColumns* GetColumns() const { return FColumns.get(); }
  void SetColumns(TDBGridColumns* Value) { FColumns->Assign(Value); }
  // The columns' collection calls it after every change: the grid lays itself out again.
  void ColumnsChanged();
  int ColumnCount() const { return int(FShown.size()); }
  TField* ColumnField(int Index) const;
  std::string ColumnTitle(int Index) const;
  int ColumnWidth(int Index) const;
  TAlignment ColumnAlignment(int Index) const;
  bool ColumnReadOnly(int Index) const;

  int VisibleRowCount() const;
  int TopRow() const { return FTopRow; }
  int GetSelectedIndex() const { return FSelected; }
  void SetSelectedIndex(int Value);
  std::string CellText(int Column, int VisibleRow);
  // The rectangle of a data cell (column 0-based, VisibleRow 0-based under the titles); the
  // title row is VisibleRow -1.
  TRect DataCellRect(int Column, int VisibleRow) const;
  void MouseWheel(int Delta);
  bool ShowEditor();
  // Closes the editor, writing its value when Commit; false (the editor stays open) when the
  // value was refused.
  bool HideEditor(bool Commit);
  bool EditorMode() const { return FEditor != nullptr; }
  TWinControl* InplaceEditor() const { return FEditor; }
  // How many rows the last paint read from the dataset (only those it had to draw: a one-row
  // scroll moves the rows already drawn and reads the one that came into view).
  int RowsReadByLastPaint() const { return FRowsRead; }

  // The column the dataset is sorted by first (its SortFields), -1 when none shown is.
  int SortedColumn(bool* Descending) const;
  // What the incremental search has found so far.
  const std::string& SearchText() const { return FSearch; }

  static constexpr int IndicatorWidth = 12;
  static constexpr int SortGlyphWidth = 10;
  // A pause longer than this between keys starts a new incremental search.
  static constexpr uint64_t SearchPauseMs = 1000;

 protected:
  void DefaultHandler(TMessage& Message) override;
  bool WantsKey(Word Key, TShiftState Shift) const override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void Paint(TCanvas& Canvas) override;
  TCursor CursorAt(int X, int Y) const override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void BoundsChanged() override;
  void ChangeScale(int M, int D) override;
  // A click on a column's title that neither resized nor moved it.
  virtual void TitleClick(int Column);

 private:
  class TGridLink;
  friend class TGridLink;

  void LinkActive();
  void LinkDataChanged();
  void LinkScrolled();
  void InvalidateCurrentMarks(int VisibleRow);
  // A data cell with its right and bottom grid lines.
  TRect CellWithLines(int Column, int VisibleRow) const;
  void LinkEditingChanged();
  void RebuildColumns();
  // Keeps the current dataset row on screen, moving TopRow as little as possible.
  void ScrollToCurrent();
  void PlaceEditor();
  void MoveRecordBy(int Distance);
  int RowStep() const { return FDefaultRowHeight + FGridLineWidth; }
  int ColumnLeft(int Index) const;
  void DrawIndicator(TCanvas& Canvas, const TRect& R);
  void EditorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DropRetiredEditor();
  bool IncrementalSearch(char Key);
  void DrawSortGlyph(TCanvas& Canvas, const TRect& Title, bool Descending);
  void EditorFollowsDataSet();
  void WritePlainEditor();
  void PlainEditorChange(TObject* Sender);
  // The column whose title's right border lies under X (within a few pixels), else -1.
  int TitleBorderAt(int X) const;
  // The column under X, else -1.
  int ColumnAt(int X) const;
  // Columns made from the dataset's fields when the list was empty, so a change by mouse
  // is kept there.
  void FillColumnsFromFields();
  bool TitleMouse(TMessage& Message);
  // Where the column whose title is dragged goes when dropped at X, and the line drawn there
  // meanwhile (empty when it would stay).
  int DropColumnAt(int X) const;
  TRect DropMarkerAt(int X) const;
  void ShowDropMarker(const TRect& R);

  std::unique_ptr<TGridLink> FLink;
  std::unique_ptr<TDBGridColumns> FColumns;
  // The columns on screen: each names a field object and the column entry it came from
  // (null: a field's default column).
  struct TShownColumn {
    TField* Field;
    TColumn* Entry;
  };
  std::vector<TShownColumn> FShown;
  int FTopRow = 0;
  int FSelected = 0;
  int FRowsRead = 0;
  int FShownCurrent = -1;  // the dataset row drawn as the current one
  // The lines of a row (from its top) that the texts drawn reach; the rest is alike in every row.
  int FTextLinesFirst = 0, FTextLinesLast = 0;
  TWinControl* FEditor = nullptr;
  bool FEditorBound = false;  // the editor writes its own value through its field link
  // A closed editor is freed later, never inside its own key handler.
  TWinControl* FRetiredEditor = nullptr;
  int FEditorRow = -1;          // the dataset row the editor was opened on
  bool FEditorEdited = false;   // the record has been in edit since the editor opened
  bool FHidingEditor = false;
  // A press on the titles: resizing a column, or a title pressed that may become a move.
  enum TTitleMouse { tmNone, tmPressed, tmMoving, tmResizing };
  TTitleMouse FTitleMouse = tmNone;
  int FMouseColumn = -1, FMouseStartX = 0, FResizeStartWidth = 0;
  TRect FDropMarker{};
  std::string FSearch;
  uint64_t FSearchTime = 0;
};
