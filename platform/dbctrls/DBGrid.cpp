#include "platform/dbctrls/DBGrid.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/controls/Application.h"
#include "platform/controls/DisplayScale.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Publish.h"
#include "platform/db/DataLink.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/rtl/Strings.h"

// The grid hears its data source through a dataset-wide link: it shows every field, not one.
class TDBGrid::TGridLink : public TDataLink {
 public:
  explicit TGridLink(TDBGrid* Grid) : FGrid(Grid) {}

 protected:
  void ActiveChanged() override { FGrid->LinkActive(); }
  void DataSetChanged() override { FGrid->LinkDataChanged(); }
  void DataSetScrolled(int) override { FGrid->LinkScrolled(); }
  void RecordChanged(TField*) override { FGrid->Invalidate(); }
  void EditingChanged() override { FGrid->LinkEditingChanged(); }
  void UpdateData() override { FGrid->WritePlainEditor(); }
  void LayoutChanged() override {
    FGrid->RebuildColumns();
    FGrid->LinkDataChanged();
  }

 private:
  TDBGrid* FGrid;
};

namespace {
std::map<TFieldType, TGridEditorFactory>& GridEditors() {
  static std::map<TFieldType, TGridEditorFactory> editors;
  return editors;
}
}  // namespace

void RegisterGridEditor(TFieldType Type, TGridEditorFactory Factory) {
  GridEditors()[Type] = std::move(Factory);
}

TGridEditorFactory FindGridEditor(TFieldType Type) {
  auto it = GridEditors().find(Type);
  return it == GridEditors().end() ? TGridEditorFactory() : it->second;
}

// ---- columns ----------------------------------------------------------------------------------

void TColumn::Assign(TPersistent* Source) {
  auto* c = dynamic_cast<TColumn*>(Source);
  if (!c) return TCollectionItem::Assign(Source);
  FFieldName = c->FFieldName;
  FTitle = c->FTitle;
  FWidth = c->FWidth;
  FAlignment = c->FAlignment;
  FHasAlignment = c->FHasAlignment;
  FReadOnly = c->FReadOnly;
  FVisible = c->FVisible;
  Changed(true);
}

void TColumn::SetFieldName(const std::string& Value) {
  if (Value == FFieldName) return;
  FFieldName = Value;
  Changed(true);
}
void TColumn::SetTitle(const std::string& Value) {
  if (Value == FTitle) return;
  FTitle = Value;
  Changed();
}
void TColumn::SetWidth(int Value) {
  Value = std::max(0, Value);
  if (Value == FWidth) return;
  FWidth = Value;
  Changed(true);
}
void TColumn::SetAlignment(TAlignment Value) {
  if (FHasAlignment && Value == FAlignment) return;
  FAlignment = Value;
  FHasAlignment = true;
  Changed();
}
void TColumn::SetReadOnly(bool Value) {
  if (Value == FReadOnly) return;
  FReadOnly = Value;
  Changed();
}
void TColumn::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  Changed(true);
}

VRQ_PUBLISH(TColumn) {
  p.Prop("FieldName", &TColumn::GetFieldName, &TColumn::SetFieldName).Default(std::string());
  p.Prop("Title", &TColumn::GetTitle, &TColumn::SetTitle).Default(std::string());
  p.Prop("Width", &TColumn::GetWidth, &TColumn::SetWidth).Default(0).Pixels();
  p.Prop("Alignment", &TColumn::GetAlignment, &TColumn::SetAlignment)
      .Stored(&TColumn::HasAlignment);
  p.Prop("ReadOnly", &TColumn::GetReadOnly, &TColumn::SetReadOnly).Default(false);
  p.Prop("Visible", &TColumn::GetVisible, &TColumn::SetVisible).Default(true);
}

TDBGridColumns::TDBGridColumns(TDBGrid* Grid)
    : TCollection([](TCollection* c) { return new TColumn(c); }), FGrid(Grid) {}

TPersistent* TDBGridColumns::GetOwner() { return FGrid; }

void TDBGridColumns::Update(TCollectionItem*) {
  if (FGrid) FGrid->ColumnsChanged();
}

VRQ_PUBLISH(TDBGridColumns) {}

// ---- the grid ---------------------------------------------------------------------------------

TDBGrid::TDBGrid(TComponent* AOwner)
    : TCustomGrid(AOwner),
      FLink(std::make_unique<TGridLink>(this)),
      FColumns(std::make_unique<TDBGridColumns>(this)) {
  FWidth = 320;
  FHeight = 160;
  FDefaultRowHeight = 18;
  FFixedCols = 1;
  FFixedRows = 1;
}

TDBGrid::~TDBGrid() {
  // Unlinking tells the grid the data went away: no editor may be left to hear of it.
  delete std::exchange(FEditor, nullptr);
  delete std::exchange(FRetiredEditor, nullptr);
  FLink->SetDataSource(nullptr);
}

TDataSource* TDBGrid::GetDataSource() const { return FLink->GetDataSource(); }

void TDBGrid::SetDataSource(TDataSource* Value) {
  if (!(FLink->GetDataSourceFixed() && ComponentState().Contains(csLoading)))
    FLink->SetDataSource(Value);
  if (Value) Value->FreeNotification(this);
  RebuildColumns();
  LinkDataChanged();
}

TDataSet* TDBGrid::DataSet() const { return FLink->GetActive() ? FLink->GetDataSet() : nullptr; }

void TDBGrid::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomGrid::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == FLink->GetDataSource())
    SetDataSource(nullptr);
}

void TDBGrid::ColumnsChanged() {
  RebuildColumns();
  PlaceEditor();
  Invalidate();
}

void TDBGrid::RebuildColumns() {
  FShown.clear();
  TDataSet* ds = DataSet();
  if (ds) {
    if (FColumns->Count() == 0) {
      for (int i = 0; i < ds->FieldCount(); ++i)
        if (TField* f = ds->Fields()[i]; f->GetVisible()) FShown.push_back({f, nullptr});
    } else {
      for (int i = 0; i < FColumns->Count(); ++i)
        if (TColumn* c = FColumns->Items(i); c->GetVisible())
          if (TField* f = ds->FindField(c->GetFieldName())) FShown.push_back({f, c});
    }
  }
  FSelected = std::clamp(FSelected, 0, std::max(0, ColumnCount() - 1));
  FColCount = 1 + std::max(1, ColumnCount());
}

TField* TDBGrid::ColumnField(int Index) const {
  return Index >= 0 && Index < ColumnCount() ? FShown[size_t(Index)].Field : nullptr;
}

std::string TDBGrid::ColumnTitle(int Index) const {
  TField* f = ColumnField(Index);
  if (!f) return {};
  TColumn* e = FShown[size_t(Index)].Entry;
  if (e && !e->GetTitle().empty()) return e->GetTitle();
  return f->GetDisplayLabel();
}

int TDBGrid::ColumnWidth(int Index) const {
  TField* f = ColumnField(Index);
  if (!f) return FDefaultColWidth;
  TColumn* e = FShown[size_t(Index)].Entry;
  if (e && e->GetWidth() > 0) return e->GetWidth();
  int chars = std::min(f->GetDisplayWidth(), 40);
  return chars * TextWidthOf(FFont.get(), "0") + ScalePx(6);
}

TAlignment TDBGrid::ColumnAlignment(int Index) const {
  TField* f = ColumnField(Index);
  if (!f) return taLeftJustify;
  TColumn* e = FShown[size_t(Index)].Entry;
  if (e && e->HasAlignment()) return e->GetAlignment();
  return IsNumberFieldType(f->GetDataType()) ? taRightJustify : taLeftJustify;
}

bool TDBGrid::ColumnReadOnly(int Index) const {
  TField* f = ColumnField(Index);
  if (!f || f->GetReadOnly()) return true;
  TColumn* e = FShown[size_t(Index)].Entry;
  return e && e->GetReadOnly();
}

int TDBGrid::ColumnLeft(int Index) const {
  int x = ScalePx(IndicatorWidth) + FGridLineWidth;
  for (int i = 0; i < Index && i < ColumnCount(); ++i) x += ColumnWidth(i) + FGridLineWidth;
  return x;
}

TRect TDBGrid::DataCellRect(int Column, int VisibleRow) const {
  int top = (VisibleRow + 1) * RowStep();
  int left = Column < 0 ? 0 : ColumnLeft(Column);
  int width = Column < 0 ? ScalePx(IndicatorWidth) : ColumnWidth(Column);
  return TRect{left, top, left + width, top + FDefaultRowHeight};
}

int TDBGrid::VisibleRowCount() const {
  int step = RowStep();
  if (step <= 0) return 0;
  return std::max(0, GetClientRect().Height() / step - 1);
}

void TDBGrid::SetSelectedIndex(int Value) {
  Value = std::clamp(Value, 0, std::max(0, ColumnCount() - 1));
  if (Value == FSelected) return;
  // Only the current row's old and new current cells change their look.
  int row = FShownCurrent - FTopRow;
  if (row >= 0 && row < VisibleRowCount()) {
    InvalidateClientArea(CellWithLines(FSelected, row));
    InvalidateClientArea(CellWithLines(Value, row));
  }
  FSelected = Value;
  FCol = 1 + FSelected;
}

void TDBGrid::LinkActive() {
  FTopRow = 0;
  RebuildColumns();
  LinkDataChanged();
}

void TDBGrid::LinkDataChanged() {
  EditorFollowsDataSet();
  ScrollToCurrent();
  TDataSet* ds = DataSet();
  FShownCurrent = ds ? ds->CurrentRow() : -1;
  Invalidate();
}

// The records are the same, only the cursor moved: the rows already drawn move with TopRow and
// only the rows that come into view, and the current row's old and new places, are drawn.
void TDBGrid::LinkScrolled() {
  EditorFollowsDataSet();
  int oldTop = FTopRow, oldCurrent = FShownCurrent;
  ScrollToCurrent();
  TDataSet* ds = DataSet();
  FShownCurrent = ds ? ds->CurrentRow() : -1;
  // Exactly the data rows, from the indicator to the last column's line: the titles and what
  // lies right of the columns stay as they are.
  int step = RowStep(), visible = VisibleRowCount();
  int right = ColumnCount() > 0 ? ColumnLeft(ColumnCount() - 1) + ColumnWidth(ColumnCount() - 1) +
                                      FGridLineWidth
                                : GetClientWidth();
  TRect rows{0, step, std::min(right, GetClientWidth()), step * (visible + 1)};
  // Every data row looks alike but for its texts and the current row's marks: only the lines
  // the texts reach are moved, and the marks are drawn again where they were. A row without a
  // record (past the end) looks otherwise, and then every line is moved.
  TRepeatingLines lines{step, FTextLinesFirst, FTextLinesLast, step};
  bool alike = ds && ds->HasRow(std::max(oldTop, FTopRow) + visible - 1);
  if (FEditor || !ScrollClientArea(rows, (oldTop - FTopRow) * step, alike ? &lines : nullptr)) {
    Invalidate();
    return;
  }
  if (alike) InvalidateCurrentMarks(oldCurrent - oldTop);
  InvalidateCurrentMarks(oldCurrent - FTopRow);
  InvalidateCurrentMarks(FShownCurrent - FTopRow);
}

// What marks a row as the current one: its indicator and its selected cell (one area when
// they touch, as the first column's cell does).
TRect TDBGrid::CellWithLines(int Column, int VisibleRow) const {
  TRect r = DataCellRect(Column, VisibleRow);
  r.Right += FGridLineWidth;
  r.Bottom += FGridLineWidth;
  return r;
}

void TDBGrid::InvalidateCurrentMarks(int VisibleRow) {
  if (VisibleRow < 0 || VisibleRow >= VisibleRowCount()) return;
  TRect indicator = CellWithLines(-1, VisibleRow);
  // An unfocused grid draws its current cell as any other.
  if (FSelected >= ColumnCount() || !Focused()) return InvalidateClientArea(indicator);
  TRect cell = CellWithLines(FSelected, VisibleRow);
  if (FSelected == 0) return InvalidateClientArea(UnionRect(indicator, cell));
  InvalidateClientArea(indicator);
  InvalidateClientArea(cell);
}

void TDBGrid::LinkEditingChanged() {
  EditorFollowsDataSet();
  Invalidate();
}

// The open editor belongs to one record. When something else (a navigator, another control)
// moves the dataset, the move has already finished the edit as a form's would: the editor's
// value was written and posted, or the post was refused, which raises before anything moves
// and leaves the editor open with the typing. A cancel or post from elsewhere also ends it.
void TDBGrid::EditorFollowsDataSet() {
  if (!FEditor || FHidingEditor) return;
  TDataSet* ds = DataSet();
  bool editing = ds && IsEditState(ds->GetState());
  if (ds && ds->CurrentRow() == FEditorRow && (editing || !FEditorEdited)) {
    FEditorEdited = FEditorEdited || editing;
    return;
  }
  TWinControl* e = FEditor;
  bool focused = e->Focused();
  FEditor = nullptr;
  DropRetiredEditor();
  e->SetVisible(false);
  FRetiredEditor = e;
  if (focused) SetFocus();
  Invalidate();
}

// A plain editor's text goes to its field when the record is written (by a move or a post
// from anywhere), as a bound editor's value does through its own link.
void TDBGrid::WritePlainEditor() {
  TField* f = ColumnField(FSelected);
  if (!FEditor || FEditorBound || !f) return;
  std::string text = FEditor->GetText();
  if (text != f->GetText()) f->SetText(text);  // refused text raises: nothing moves
}

void TDBGrid::PlainEditorChange(TObject*) {
  FLink->Edit();  // typing starts the edit, as in a bound control
}

void TDBGrid::ChangeScale(int M, int D) {
  for (int i = 0; i < FColumns->Count(); ++i)
    if (auto* c = dynamic_cast<TColumn*>(FColumns->Items(i)); c && c->GetWidth() > 0)
      c->SetWidth(MulDivPixels(c->GetWidth(), M, D));
  inherited::ChangeScale(M, D);
}

void TDBGrid::BoundsChanged() {
  TCustomGrid::BoundsChanged();
  ScrollToCurrent();
}

void TDBGrid::ScrollToCurrent() {
  TDataSet* ds = DataSet();
  int visible = std::max(1, VisibleRowCount());
  int cur = ds ? ds->CurrentRow() : -1;
  if (cur < 0) {
    FTopRow = 0;
  } else {
    if (cur < FTopRow) FTopRow = cur;
    else if (cur >= FTopRow + visible) FTopRow = cur - visible + 1;
    // Rows left empty at the bottom while earlier ones exist are filled (after a deletion or
    // a resize), reading only the few rows that decide it.
    while (FTopRow > 0 && !ds->HasRow(FTopRow + visible - 1)) --FTopRow;
  }
  FRowCount = 1 + visible;
  FRow = 1 + std::max(0, cur - FTopRow);
  FCol = 1 + FSelected;
  PlaceEditor();
}

// An open editor stays over its cell when the rows or columns move under it (a resized grid,
// columns changed by code).
void TDBGrid::PlaceEditor() {
  TDataSet* ds = DataSet();
  if (!FEditor || !ds) return;
  TRect r = DataCellRect(FSelected, ds->CurrentRow() - FTopRow);
  FEditor->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void TDBGrid::MoveRecordBy(int Distance) {
  TDataSet* ds = DataSet();
  if (!ds || Distance == 0) return;
  ds->MoveBy(Distance);
}

void TDBGrid::MouseWheel(int Delta) { MoveRecordBy(-(Delta / 120) * 3); }

bool TDBGrid::WantsKey(Word Key, TShiftState Shift) const {
  switch (Key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT:
    case VK_HOME: case VK_END:
      return true;
    default:
      return TCustomGrid::WantsKey(Key, Shift);
  }
}

void TDBGrid::KeyDown(Word& Key, TShiftState Shift) {
  TCustomGrid::KeyDown(Key, Shift);
  if (Key == 0) return;
  TDataSet* ds = DataSet();
  if ((Key == VK_F2 || Key == VK_RETURN) && Shift.Empty()) {
    if (!ShowEditor()) MessageBeep(0);
    Key = 0;
    return;
  }
  bool ctrl = Shift.Contains(ssCtrl);
  int page = std::max(1, VisibleRowCount());
  switch (Key) {
    case VK_UP: MoveRecordBy(-1); break;
    case VK_DOWN: MoveRecordBy(1); break;
    case VK_PRIOR: MoveRecordBy(-page); break;
    case VK_NEXT: MoveRecordBy(page); break;
    case VK_LEFT: SetSelectedIndex(FSelected - 1); break;
    case VK_RIGHT: SetSelectedIndex(FSelected + 1); break;
    case VK_HOME:
      if (ctrl) {
        if (ds) ds->First();
      } else {
        SetSelectedIndex(0);
      }
      break;
    case VK_END:
      if (ctrl) {
        if (ds) ds->Last();
      } else {
        SetSelectedIndex(ColumnCount() - 1);
      }
      break;
    default:
      return;
  }
  Key = 0;
}

void TDBGrid::KeyPress(char& Key) {
  TCustomGrid::KeyPress(Key);
  if ((Key == '\b' || static_cast<unsigned char>(Key) >= 32) && IncrementalSearch(Key)) {
    Key = 0;
    return;
  }
  if (static_cast<unsigned char>(Key) < 32) return;
  char typed = Key;
  Key = 0;
  if (!ShowEditor()) {
    MessageBeep(0);
    return;
  }
  // The character that opened the editor is its first input.
  FEditor->Perform(WM_CHAR, static_cast<unsigned char>(typed), 0);
}

void TDBGrid::DropRetiredEditor() {
  delete FRetiredEditor;
  FRetiredEditor = nullptr;
}

bool TDBGrid::ShowEditor() {
  if (FEditor) return true;
  DropRetiredEditor();
  TDataSet* ds = DataSet();
  TField* f = ColumnField(FSelected);
  int cur = ds ? ds->CurrentRow() : -1;
  if (!f || cur < 0 || ColumnReadOnly(FSelected) || !ds->CanModify() || FLink->GetReadOnly() ||
      !f->CanModify() || f->GetForeignText())
    return false;
  ScrollToCurrent();
  TGridEditorFactory factory = FindGridEditor(f->GetDataType());
  TWinControl* e = factory ? factory(this, GetDataSource(), f->GetFieldName()) : nullptr;
  FEditorBound = e != nullptr;
  if (!e) {
    auto* plain = new TEdit(this);
    plain->SetText(f->GetText());
    plain->SetOnChange(TNotifyEvent(this, &TDBGrid::PlainEditorChange));
    e = plain;
  }
  FEditorRow = cur;
  FEditorEdited = IsEditState(ds->GetState());
  e->SetParent(this);
  e->SetOnKeyDown(TKeyEvent(this, &TDBGrid::EditorKeyDown));
  FEditor = e;
  PlaceEditor();
  e->SetFocus();
  Invalidate();
  return true;
}

bool TDBGrid::HideEditor(bool Commit) {
  if (!FEditor) return true;
  FHidingEditor = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FHidingEditor};
  TWinControl* e = FEditor;
  TDataSet* ds = DataSet();
  TField* f = ColumnField(FSelected);
  if (!Commit) {
    // The cell goes back to the field's value; a record that nothing was written to yet leaves
    // edit mode again.
    if (FEditorBound) {
      if (auto* link = reinterpret_cast<TFieldDataLink*>(e->Perform(CM_GETDATALINK))) link->Reset();
    }
    if (ds && IsEditState(ds->GetState()) && !ds->GetModified()) ds->Cancel();
  } else if (!FEditorBound && f && ds) {
    std::string text = e->GetText();
    if (text != f->GetText()) {
      ds->Edit();
      f->SetText(text);  // a text the field refuses raises and keeps the editor open
    }
  }
  // Taking the focus back makes a bound editor write its value; when it refuses, it keeps the
  // focus and stays open.
  SetFocus();
  if (e->Focused()) return false;
  FEditor = nullptr;
  e->SetVisible(false);
  FRetiredEditor = e;
  Invalidate();
  return true;
}

void TDBGrid::EditorKeyDown(TObject*, Word& Key, TShiftState Shift) {
  switch (Key) {
    case VK_ESCAPE:
      Key = 0;
      HideEditor(false);
      return;
    case VK_RETURN:
    case VK_TAB:
      Key = 0;
      if (HideEditor(true)) SetSelectedIndex(FSelected + (Shift.Contains(ssShift) ? -1 : 1));
      return;
    case VK_UP:
    case VK_DOWN:
      if (!Shift.Empty()) return;
      {
        int step = Key == VK_UP ? -1 : 1;
        Key = 0;
        if (HideEditor(true)) MoveRecordBy(step);
      }
      return;
    default:
      return;
  }
}

int TDBGrid::ColumnAt(int X) const {
  for (int c = 0; c < ColumnCount(); ++c) {
    int left = ColumnLeft(c);
    if (X >= left && X < left + ColumnWidth(c) + FGridLineWidth) return c;
  }
  return -1;
}

int TDBGrid::TitleBorderAt(int X) const {
  constexpr int reach = 3;
  for (int c = ColumnCount() - 1; c >= 0; --c) {
    int border = ColumnLeft(c) + ColumnWidth(c);
    if (X >= border - reach && X <= border + FGridLineWidth + reach) return c;
  }
  return -1;
}

void TDBGrid::FillColumnsFromFields() {
  if (FColumns->Count() > 0) return;
  std::vector<TField*> fields;
  for (const TShownColumn& c : FShown) fields.push_back(c.Field);
  FColumns->BeginUpdate();
  for (TField* f : fields) FColumns->Add()->SetFieldName(f->GetFieldName());
  FColumns->EndUpdate();
}

int TDBGrid::DropColumnAt(int X) const {
  int to = ColumnAt(X);
  if (to < 0) to = X < ColumnLeft(0) ? 0 : ColumnCount() - 1;
  return to;
}

// The column goes after the one it is dropped on when it moves right, before it when it moves
// left: the line shows that border.
TRect TDBGrid::DropMarkerAt(int X) const {
  int to = DropColumnAt(X);
  if (to < 0 || to == FMouseColumn) return TRect{};
  int x = to > FMouseColumn ? ColumnLeft(to) + ColumnWidth(to) : ColumnLeft(to) - FGridLineWidth;
  return TRect{x - 1, 0, x + FGridLineWidth + 1, GetClientHeight()};
}

void TDBGrid::ShowDropMarker(const TRect& R) {
  if (R == FDropMarker) return;
  if (!FDropMarker.IsEmpty()) InvalidateClientArea(FDropMarker);
  FDropMarker = R;
  if (!R.IsEmpty()) InvalidateClientArea(R);
}

TCursor TDBGrid::CursorAt(int X, int Y) const {
  if (FTitleMouse == tmResizing) return crSizeWE;
  if (FTitleMouse == tmNone && Y >= 0 && Y < RowStep() && TitleBorderAt(X) >= 0) return crSizeWE;
  return TCustomGrid::CursorAt(X, Y);
}

// Presses, moves and releases on the titles; true when the message was theirs.
bool TDBGrid::TitleMouse(TMessage& Message) {
  const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
  constexpr int minWidth = 8, moveAfter = 4;
  switch (Message.Msg) {
    case WM_LBUTTONDOWN: {
      if (d->Y < 0 || d->Y >= RowStep()) return false;
      FMouseStartX = d->X;
      if (int b = TitleBorderAt(d->X); b >= 0) {
        FTitleMouse = tmResizing;
        FMouseColumn = b;
        FResizeStartWidth = ColumnWidth(b);
      } else if (int c = ColumnAt(d->X); c >= 0) {
        FTitleMouse = tmPressed;
        FMouseColumn = c;
      }
      return true;
    }
    case WM_MOUSEMOVE:
      if (FTitleMouse == tmResizing) {
        FillColumnsFromFields();
        FShown[size_t(FMouseColumn)].Entry->SetWidth(
            std::max(minWidth, FResizeStartWidth + d->X - FMouseStartX));
      } else if (FTitleMouse == tmPressed && std::abs(d->X - FMouseStartX) > moveAfter) {
        FTitleMouse = tmMoving;
      }
      if (FTitleMouse == tmMoving) ShowDropMarker(DropMarkerAt(d->X));
      return FTitleMouse != tmNone;
    case WM_LBUTTONUP: {
      TTitleMouse was = FTitleMouse;
      FTitleMouse = tmNone;
      ShowDropMarker(TRect{});
      if (was == tmMoving) {
        int to = DropColumnAt(d->X);
        if (to != FMouseColumn) {
          FillColumnsFromFields();
          TColumn* moved = FShown[size_t(FMouseColumn)].Entry;
          TColumn* selected = FShown[size_t(FSelected)].Entry;
          moved->SetIndex(FShown[size_t(to)].Entry->GetIndex());
          // The selection stays on the column it was on.
          for (int c = 0; c < ColumnCount(); ++c)
            if (FShown[size_t(c)].Entry == selected) SetSelectedIndex(c);
        }
      } else if (was == tmPressed) {
        TitleClick(FMouseColumn);
      }
      return was != tmNone;
    }
    default:
      return false;
  }
}

namespace {
// A name as a sort list writes it: in brackets when it holds a ';' or ends in a word ASC or
// DESC, which would read as the direction.
std::string SortName(const std::string& Name) {
  std::string upper = AnsiUpperCase(Name);
  auto endsWith = [&](const char* w) {
    std::string word = std::string(" ") + w;
    return upper.size() >= word.size() && upper.compare(upper.size() - word.size(), word.size(), word) == 0;
  };
  if (Name.find(';') != std::string::npos || endsWith("ASC") || endsWith("DESC"))
    return "[" + Name + "]";
  return Name;
}
}  // namespace

int TDBGrid::SortedColumn(bool* Descending) const {
  TDataSet* ds = DataSet();
  if (!ds) return -1;
  // The first entry of the dataset's sort list: "Name", "Name DESC", "[A;B] ASC".
  std::string text = Trim(ds->GetSortFields());
  std::string name;
  size_t i = 0;
  if (!text.empty() && text[0] == '[') {
    size_t close = text.find(']');
    if (close == std::string::npos) return -1;
    name = text.substr(1, close - 1);
    i = close + 1;
  } else {
    i = std::min(text.find(';'), text.size());
    name = text.substr(0, i);
  }
  std::string rest = Trim(text.substr(i, std::min(text.find(';', i), text.size()) - i));
  if (!name.empty() && rest.empty()) {
    // "Name DESC" without brackets: the last word is the direction.
    size_t space = name.find_last_of(' ');
    if (space != std::string::npos) {
      std::string word = AnsiUpperCase(name.substr(space + 1));
      if (word == "ASC" || word == "DESC") {
        rest = word;
        name = Trim(name.substr(0, space));
      }
    }
  }
  bool desc = SameText(rest, "DESC");
  for (int c = 0; c < ColumnCount(); ++c)
    if (SameText(ColumnField(c)->GetFieldName(), name)) {
      if (Descending) *Descending = desc;
      return c;
    }
  return -1;
}

// A title click sorts by the column; a second click on it reverses the order.
void TDBGrid::TitleClick(int Column) {
  TDataSet* ds = DataSet();
  TField* f = ColumnField(Column);
  if (!ds || !f) return;
  if (FEditor && !HideEditor(true)) return;
  bool desc = false;
  bool reverse = SortedColumn(&desc) == Column && !desc;
  FSearch.clear();
  ds->SetSortFields(SortName(f->GetFieldName()) + (reverse ? " DESC" : ""));
  Invalidate();
}

// Typing on a sorted grid finds the first record whose sorted column starts with what was
// typed; a pause starts a new search, Backspace takes the last character back.
bool TDBGrid::IncrementalSearch(char Key) {
  TDataSet* ds = DataSet();
  int column = SortedColumn(nullptr);
  if (!ds || column < 0 || FEditor) return false;
  uint64_t now = Application->NowMs();
  if (now - FSearchTime > SearchPauseMs) FSearch.clear();
  FSearchTime = now;
  std::string wanted = FSearch;
  if (Key == '\b') {
    if (wanted.empty()) {
      MessageBeep(0);
      return true;
    }
    wanted.pop_back();
    FSearch = wanted;
    if (!wanted.empty()) ds->LocatePrefix(ColumnField(column)->GetFieldName(), wanted);
    return true;
  }
  wanted += Key;
  if (ds->LocatePrefix(ColumnField(column)->GetFieldName(), wanted)) FSearch = wanted;
  else MessageBeep(0);  // nothing starts so: the record and the search stay
  return true;
}

void TDBGrid::DefaultHandler(TMessage& Message) {
  if (Message.Msg == WM_MOUSEWHEEL) {
    MouseWheel(static_cast<int>(static_cast<intptr_t>(Message.WParam)));
    return;
  }
  if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_MOUSEMOVE ||
      Message.Msg == WM_LBUTTONUP) {
    // A click elsewhere in the grid writes the open cell first; a refused value keeps it open.
    if (Message.Msg == WM_LBUTTONDOWN && FEditor && !HideEditor(true)) return;
    if (TitleMouse(Message)) return TCustomControl::DefaultHandler(Message);
  }
  if (Message.Msg == WM_LBUTTONDOWN) {
    const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
    for (int c = 0; c < ColumnCount(); ++c) {
      int left = ColumnLeft(c);
      if (d->X >= left && d->X < left + ColumnWidth(c) + FGridLineWidth) {
        SetSelectedIndex(c);
        break;
      }
    }
    int step = RowStep();
    TDataSet* ds = DataSet();
    if (ds && step > 0 && d->Y >= step) {
      int row = FTopRow + d->Y / step - 1;
      if (ds->HasRow(row)) MoveRecordBy(row - ds->CurrentRow());
    }
    TCustomControl::DefaultHandler(Message);
    return;
  }
  TCustomGrid::DefaultHandler(Message);
}

std::string TDBGrid::CellText(int Column, int VisibleRow) {
  TDataSet* ds = DataSet();
  TField* f = ColumnField(Column);
  if (!ds || !f || !ds->HasRow(FTopRow + VisibleRow)) return {};
  TDataSet::TReadRow read(ds, FTopRow + VisibleRow);
  return f->GetDisplayText();
}

void TDBGrid::DrawIndicator(TCanvas& Canvas, const TRect& R) {
  TDataSet* ds = DataSet();
  if (!ds) return;
  int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  switch (ds->GetState()) {
    case dsEdit:  // an I-beam
      FillRectColor(Canvas, TRect{cx - 2, cy - 5, cx + 3, cy - 4}, clBtnText);
      FillRectColor(Canvas, TRect{cx, cy - 4, cx + 1, cy + 4}, clBtnText);
      FillRectColor(Canvas, TRect{cx - 2, cy + 4, cx + 3, cy + 5}, clBtnText);
      break;
    case dsInsert:  // a star: a cross and its diagonals
      for (int i = -3; i <= 3; ++i) {
        FillRectColor(Canvas, TRect{cx + i, cy, cx + i + 1, cy + 1}, clBtnText);
        FillRectColor(Canvas, TRect{cx, cy + i, cx + 1, cy + i + 1}, clBtnText);
        FillRectColor(Canvas, TRect{cx + i, cy + i, cx + i + 1, cy + i + 1}, clBtnText);
        FillRectColor(Canvas, TRect{cx + i, cy - i, cx + i + 1, cy - i + 1}, clBtnText);
      }
      break;
    default:  // a triangle pointing right
      for (int i = 0; i < 4; ++i)
        FillRectColor(Canvas, TRect{cx - 2 + i, cy - 3 + i, cx - 1 + i, cy + 4 - i}, clBtnText);
      break;
  }
}

// A small triangle at the right of a title: pointing up for an ascending order, down for a
// descending one.
void TDBGrid::DrawSortGlyph(TCanvas& Canvas, const TRect& Title, bool Descending) {
  int cx = Title.Right - SortGlyphWidth / 2 - 2, cy = (Title.Top + Title.Bottom) / 2;
  for (int i = 0; i < 4; ++i) {
    int y = Descending ? cy - 2 + i : cy + 1 - i;
    FillRectColor(Canvas, TRect{cx - 3 + i, y, cx + 4 - i, y + 1}, clBtnText);
  }
}

void TDBGrid::Paint(TCanvas& Canvas) {
  TRect cr = GetClientRect();
  FillRectColor(Canvas, cr, FColor);
  FRowsRead = 0;
  SetCanvasFont(Canvas, FFont.get());
  auto gridLines = [&](const TRect& cell) {
    if (FGridLineWidth <= 0) return;
    FillRectColor(Canvas, TRect{cell.Right, cell.Top, cell.Right + FGridLineWidth,
                                cell.Bottom + FGridLineWidth}, clBtnFace);
    FillRectColor(Canvas, TRect{cell.Left, cell.Bottom, cell.Right, cell.Bottom + FGridLineWidth},
                  clBtnFace);
  };
  auto fixedCell = [&](const TRect& cell) {
    FillRectColor(Canvas, cell, clBtnFace);
    DrawBevel(Canvas, cell, true, 1);
  };
  auto inset = [](TRect r) {
    r.Left += 2;
    r.Right -= 2;
    return r;
  };
  // Only the rows the canvas may draw on are drawn (and read): a scroll repaints one row.
  TRect clip = Canvas.GetClipRect();
  auto rowShown = [&](int VisibleRow) {
    TRect r = DataCellRect(-1, VisibleRow);
    r.Right = cr.Right;
    r.Bottom += FGridLineWidth;
    return !IntersectRect(r, clip).IsEmpty();
  };
  // Titles.
  bool descending = false;
  int sorted = rowShown(-1) ? SortedColumn(&descending) : -1;
  if (rowShown(-1)) fixedCell(DataCellRect(-1, -1));
  for (int c = 0; c < ColumnCount() && rowShown(-1); ++c) {
    TRect cell = DataCellRect(c, -1);
    if (cell.Left >= cr.Right) break;
    fixedCell(cell);
    SetCanvasFontColor(Canvas, clBtnText);
    TRect text = inset(cell);
    if (c == sorted) {
      DrawSortGlyph(Canvas, cell, descending);
      text.Right -= SortGlyphWidth;
    }
    DrawTextWithFont(Canvas, text, ColumnTitle(c), taLeftJustify, tlCenter);
  }
  TDataSet* ds = DataSet();
  if (!ds) return;
  int cur = ds->CurrentRow();
  bool focused = Focused();
  // The lines the rows' texts reach, for a scroll to move only those: gathered anew when every
  // data row is drawn, widened by each row drawn alone.
  const TRect dataRows{0, RowStep(), cr.Right, RowStep() * (VisibleRowCount() + 1)};
  if (IntersectRect(dataRows, clip) == dataRows) FTextLinesFirst = FTextLinesLast = 0;
  for (int r = 0; r < VisibleRowCount(); ++r) {
    int row = FTopRow + r;
    if (!rowShown(r)) continue;
    if (!ds->HasRow(row)) break;
    ++FRowsRead;
    TDataSet::TReadRow read(ds, row);
    TRect ind = DataCellRect(-1, r);
    fixedCell(ind);
    if (row == cur) DrawIndicator(Canvas, ind);
    for (int c = 0; c < ColumnCount(); ++c) {
      TRect cell = DataCellRect(c, r);
      if (cell.Left >= cr.Right) break;
      if (IntersectRect(TRect{cell.Left, cell.Top, cell.Right + FGridLineWidth,
                              cell.Bottom + FGridLineWidth}, clip).IsEmpty())
        continue;
      bool selected = row == cur && c == FSelected;
      TColor back = selected && focused ? clHighlight : FColor;
      FillRectColor(Canvas, cell, back);
      SetCanvasFontColor(Canvas, selected && focused ? clHighlightText : FFont->GetColor());
      std::string text = ColumnField(c)->GetDisplayText();
      int top = 0, bottom = 0;
      TextInkRows(FFont.get(), inset(cell), text, tlCenter, top, bottom);
      if (top < bottom) {
        top -= cell.Top;
        bottom -= cell.Top;
        bool none = FTextLinesFirst >= FTextLinesLast;
        FTextLinesFirst = none ? top : std::min(FTextLinesFirst, top);
        FTextLinesLast = none ? bottom : std::max(FTextLinesLast, bottom);
      }
      DrawTextWithFont(Canvas, inset(cell), text, ColumnAlignment(c), tlCenter);
      if (selected && focused) DrawFocusRectOn(Canvas, cell);
      gridLines(cell);
    }
  }
  // Over everything: where a dragged title's column would go. It lies alike on every row.
  if (!FDropMarker.IsEmpty()) FillRectColor(Canvas, FDropMarker, clHighlight);
}

VRQ_PUBLISH(TDBGrid) {
  // The grid counts its cells from the columns and its height: nothing to store.
  p.Prop("ColCount", &TDBGrid::GetColCount, &TDBGrid::SetColCount).Stored(false);
  p.Prop("RowCount", &TDBGrid::GetRowCount, &TDBGrid::SetRowCount).Stored(false);
  p.Prop("Columns", &TDBGrid::GetColumns, &TDBGrid::SetColumns);
  p.Prop("DataSource", &TDBGrid::GetDataSource, &TDBGrid::SetDataSource);
  p.Prop("DefaultRowHeight", &TDBGrid::GetDefaultRowHeight, &TDBGrid::SetDefaultRowHeight)
      .Default(18)
      .Pixels();
  PublishStd<TDBGrid>(p, {"Align", "Color", "Enabled", "Font", "TabOrder", "TabStop", "Visible",
                          "OnClick", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"},
                      TStdDefaults{.Color = clWindow, .TabStop = true});
}
