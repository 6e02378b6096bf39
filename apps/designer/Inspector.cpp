#include "apps/designer/Inspector.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "apps/designer/InspectorParts.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Form.h"
#include "platform/designer/Designer.h"
#include "platform/rtl/Exceptions.h"

namespace {

constexpr int kIndent = 11;       // per nesting level
constexpr int kButtonWidth = 17;  // the dialog button

const char* const kPageCaption[] = {"Properties", "Events"};

}  // namespace

TObjectInspector::TObjectInspector(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csClickEvents};
  FColor = clWindow;
  FTabStop = true;
  FWidth = 240;
  FHeight = 400;
  FRowHeight = std::max(18, TextHeightOf(GetFont()) + 5);

  FEdit = new TEdit(this);
  FEdit->SetBorderStyle(bsNone);
  FEdit->SetVisible(false);
  FEdit->SetParent(this);
  FEdit->SetOnChange(TNotifyEvent([this](TObject*) { EditorChanged(); }));
  FEdit->SetOnKeyDown(TKeyEvent([this](TObject* s, Word& k, TShiftState sh) { EditorKeyDown(s, k, sh); }));
  FEdit->SetOnExit(TNotifyEvent([this](TObject*) { Commit(); }));

  FCombo = new TComboBox(this);
  FCombo->SetVisible(false);
  FCombo->SetParent(this);
  FCombo->SetOnChange(TNotifyEvent([this](TObject*) { EditorChanged(); }));
  // A choice from the list is applied at once (the change that follows finds nothing new).
  FCombo->SetOnClick(TNotifyEvent([this](TObject*) {
    if (FLoading) return;
    FDirty = true;
    Commit();
  }));
  FCombo->SetOnKeyDown(TKeyEvent([this](TObject* s, Word& k, TShiftState sh) { EditorKeyDown(s, k, sh); }));
  FCombo->SetOnExit(TNotifyEvent([this](TObject*) { Commit(); }));
  // A double-click on the value steps the list or calls the editor's Edit, as on the row.
  FCombo->SetOnDblClick(TNotifyEvent([this](TObject*) { RowDoubleClicked(FRow); }));
  FEdit->SetOnDblClick(TNotifyEvent([this](TObject*) { RowDoubleClicked(FRow); }));

  FButton = new TSpeedButton(this);
  FButton->SetCaption("...");
  FButton->SetVisible(false);
  FButton->SetParent(this);
  FButton->SetOnClick(TNotifyEvent([this](TObject*) { OpenDialog(); }));
}

TObjectInspector::~TObjectInspector() {
  // The value editors are freed after this part of the object: they must not call back.
  for (TWinControl* w : {static_cast<TWinControl*>(FEdit), static_cast<TWinControl*>(FCombo)}) {
    if (!w) continue;
    w->SetOnExit(nullptr);
    w->SetOnKeyDown(nullptr);
  }
  if (FEdit) {
    FEdit->SetOnChange(nullptr);
    FEdit->SetOnDblClick(nullptr);
  }
  if (FCombo) {
    FCombo->SetOnDblClick(nullptr);
    FCombo->SetOnChange(nullptr);
    FCombo->SetOnClick(nullptr);
  }
  if (FButton) FButton->SetOnClick(nullptr);
  Unwatch();
}

// ---- selection and rows ---------------------------------------------------------------------

void TObjectInspector::FlushEnd() {
  if (!FEndPending) return;
  FEndPending = false;
  if (OnEndChange) OnEndChange();
}

void TObjectInspector::SetDesigner(TDesigner* Value) {
  FlushEnd();
  FRows.SetDesigner(Value);
  Rebuild(FRow >= 0 && FRow < FRows.Count() ? FRows.Row(FRow).Path : "");
}

void TObjectInspector::Watch(const std::vector<TPersistent*>& Selection) {
  for (TPersistent* p : Selection)
    if (auto* c = dynamic_cast<TComponent*>(p)) {
      c->FreeNotification(this);
      FWatched.push_back(c);
    }
}

void TObjectInspector::Unwatch() {
  for (TComponent* c : FWatched) c->RemoveFreeNotification(this);
  FWatched.clear();
}

void TObjectInspector::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FEdit) FEdit = nullptr;
  if (AComponent == FCombo) FCombo = nullptr;
  if (AComponent == FButton) FButton = nullptr;
  if (std::find(FWatched.begin(), FWatched.end(), AComponent) == FWatched.end()) return;
  // A selected component is going away: it leaves the selection at once (no typing can be
  // applied to it any more).
  std::erase(FWatched, AComponent);
  if (ComponentState().Contains(csDestroying)) return;
  std::vector<TPersistent*> rest = FRows.Selection();
  std::erase(rest, static_cast<TPersistent*>(AComponent));
  // The whole form going (a new document, undo): nothing of the selection stays to show.
  if (AComponent->Owner() && AComponent->Owner()->ComponentState().Contains(csDestroying))
    rest.clear();
  // An open visit ends, but the host hears of it only when it next calls: it may be in the
  // middle of replacing the form now.
  FDirty = false;
  if (FSession) {
    FSession = false;
    FSessionStart = TPropertySnapshot();
    FEndPending = true;
  }
  Unwatch();
  Watch(rest);
  const std::string keep = FRow >= 0 && FRow < FRows.Count() ? FRows.Row(FRow).Path : "";
  FRows.SetSelection(std::move(rest));
  Rebuild(keep);
}

void TObjectInspector::SetSelection(const std::vector<TPersistent*>& Selection) {
  FlushEnd();
  if (Selection == FRows.Selection()) return Refresh();
  // Typing for the old selection is applied to it; if refused, it was reported and is dropped.
  if (!Commit()) Revert();
  EndSession();
  const std::string keep = FRow >= 0 && FRow < FRows.Count() ? FRows.Row(FRow).Path : "";
  Unwatch();
  Watch(Selection);
  FRows.SetSelection(Selection);
  Rebuild(keep);
}

void TObjectInspector::Refresh() {
  FlushEnd();
  if (FApplying) {
    FRefreshPending = true;
    return;
  }
  Rebuild(FRow >= 0 && FRow < FRows.Count() ? FRows.Row(FRow).Path : "");
}

void TObjectInspector::SetPage(TInspectorPage Value) {
  if (Value == FRows.Page()) return;
  if (!Commit()) return;
  EndSession();
  FRows.SetPage(Value);
  FTopRow = 0;
  FRow = -1;
  Rebuild("");
}

void TObjectInspector::Rebuild(std::string KeepPath) {
  FRows.Rebuild();
  // While nothing is shown (the form being replaced by an undo), the current property is kept
  // for the rows that come next.
  if (KeepPath.empty()) KeepPath = FAwaitedPath;
  if (FRows.Count() > 0) FAwaitedPath.clear();
  else FAwaitedPath = KeepPath;
  int row = KeepPath.empty() ? -1 : FRows.Find(KeepPath);
  if (row < 0 && FRows.Count() > 0) row = std::clamp(FRow, 0, FRows.Count() - 1);
  if (row != FRow) {
    // Another property: typing for the old row has no place any more.
    FDirty = false;
    EndSession();
  }
  FRow = row;
  FTopRow = std::clamp(FTopRow, 0, std::max(0, FRows.Count() - VisibleRowCount()));
  EnsureVisible(FRow);
  PlaceEditor();
  Invalidate();
}

bool TObjectInspector::SetRowIndex(int Value) {
  if (FRows.Count() == 0) return false;
  Value = std::clamp(Value, 0, FRows.Count() - 1);
  if (Value == FRow) return true;
  if (!Commit()) return false;
  EndSession();
  FRow = Value;
  EnsureVisible(FRow);
  PlaceEditor();
  Invalidate();
  return true;
}

bool TObjectInspector::SelectProperty(std::string_view Path) {
  if (!Commit()) return false;
  const int row = FRows.Reveal(Path);
  if (row < 0) {
    Rebuild(FRow >= 0 && FRow < FRows.Count() ? FRows.Row(FRow).Path : "");
    return false;
  }
  FRow = -2;  // forces the editor onto the row even when the index did not change
  Rebuild(FRows.Row(row).Path);
  return true;
}

void TObjectInspector::ToggleRow(int Index) {
  if (Index < 0 || Index >= FRows.Count() || !FRows.Row(Index).Expandable()) return;
  if (!Commit()) return;
  const std::string keep = FRow >= 0 ? FRows.Row(FRow).Path : "";
  if (FRows.Row(Index).Expanded) {
    // The current row may be inside what folds away: the folded row becomes current.
    const std::string folded = FRows.Row(Index).Path;
    FRows.Collapse(Index);
    Rebuild(FRows.Find(keep) >= 0 ? keep : folded);
  } else {
    FRows.Expand(Index);
    Rebuild(keep);
  }
}

// ---- the value editor -----------------------------------------------------------------------

TWinControl* TObjectInspector::ValueEditor() const {
  if (FCombo && FCombo->GetVisible()) return FCombo;
  if (FEdit && FEdit->GetVisible()) return FEdit;
  return nullptr;
}

std::string TObjectInspector::EditorText() const {
  const TWinControl* e = ValueEditor();
  return e ? e->GetText() : "";
}

void TObjectInspector::PlaceEditor() {
  if (!FEdit || !FCombo || !FButton) return;
  TWinControl* before = ValueEditor();
  const bool hadFocus = before && before->Focused();
  const TRect r = RowRect(FRow);
  if (FRow < 0 || r.Bottom <= r.Top) {
    FEdit->SetVisible(false);
    FCombo->SetVisible(false);
    FButton->SetVisible(false);
    return;
  }
  const TInspectorRow& row = FRows.Row(FRow);
  const bool list = row.Attributes.Contains(paValueList);
  const bool dialog = row.Attributes.Contains(paDialog);
  const int right = r.Right - (dialog ? kButtonWidth : 0);
  TWinControl* editor = list ? static_cast<TWinControl*>(FCombo) : FEdit;
  TWinControl* other = list ? static_cast<TWinControl*>(FEdit) : FCombo;
  other->SetVisible(false);
  editor->SetBounds(FSplit + 1, r.Top, std::max(0, right - FSplit - 1), r.Bottom - r.Top - 1);
  editor->SetVisible(true);
  FButton->SetBounds(right, r.Top, kButtonWidth, r.Bottom - r.Top - 1);
  FButton->SetVisible(dialog);
  // (Hiding a focused editor above may have applied its typing meanwhile: asked again.)
  if (!FDirty) LoadEditorText();
  if (hadFocus && before != editor && editor->CanFocus()) editor->SetFocus();
}

void TObjectInspector::LoadEditorText() {
  if (FRow < 0 || !FEdit || !FCombo) return;
  const TInspectorRow& row = FRows.Row(FRow);
  const bool readOnly = row.Attributes.Contains(paReadOnly);
  int limit = 0;
  try {
    limit = row.Editor->GetEditLimit();
  } catch (const std::exception&) {
  }
  FLoading = true;
  if (row.Attributes.Contains(paValueList)) {
    FCombo->SetStyle(readOnly ? csDropDownList : csDropDown);
    FCombo->GetItems()->Clear();
    try {
      for (const std::string& v : FRows.Values(FRow)) FCombo->GetItems()->Add(v);
    } catch (const std::exception&) {
      // A list that cannot be filled leaves typing.
    }
    FCombo->SetMaxLength(limit);
    FCombo->SetItemIndex(FCombo->GetItems()->IndexOf(row.Value));
    FCombo->SetText(row.Value);
  } else {
    FEdit->SetReadOnly(readOnly);
    FEdit->SetMaxLength(limit);
    FEdit->SetText(row.Value);
    FEdit->SelectAll();
  }
  FLoading = false;
  FLoadedText = row.Value;
  FDirty = false;
}

void TObjectInspector::EditorChanged() {
  if (FLoading || FRow < 0) return;
  FDirty = true;
  if (!FRows.Row(FRow).Attributes.Contains(paAutoUpdate)) return;
  // Auto-update: every keystroke is applied; text that is no value yet waits for more typing
  // (the value stays the last one applied) and is reported only when the row is left.
  BeginSession();
  FApplying = true;
  try {
    FRows.SetValue(FRow, EditorText());
  } catch (const std::exception&) {
  }
  FApplying = false;
  if (FRefreshPending) {
    FRefreshPending = false;
    Rebuild(FRows.Row(FRow).Path);
  }
  Invalidate();
}

void TObjectInspector::BeginSession() {
  FlushEnd();
  if (FSession || FRow < 0) return;
  FSessionStart = TPropertySnapshot(*FRows.Row(FRow).Editor);
  FSession = true;
  if (OnBeginChange) OnBeginChange();
}

void TObjectInspector::EndSession() {
  if (!FSession) return;
  FSession = false;
  FSessionStart = TPropertySnapshot();
  if (OnEndChange) OnEndChange();
}

template <class F>
bool TObjectInspector::Guarded(F Action) {
  FApplying = true;
  bool ok = true;
  bool told = false;  // the setter showed the refusal itself
  std::string error;
  try {
    Action();
  } catch (const std::exception& e) {
    ok = false;
    told = dynamic_cast<const EPropertyRefused*>(&e) != nullptr;
    const auto* ex = dynamic_cast<const Exception*>(&e);
    error = ex ? ex->Message() : e.what();
  }
  FApplying = false;
  FRefreshPending = false;
  if (!ok && FSession) {
    // The value before the visit's first keystroke is the old value that is kept.
    if (FSessionStart.Restore() && FRows.Designer()) FRows.Designer()->Modified();
  }
  if (!ok) EndSession();
  Rebuild(FRow >= 0 && FRow < FRows.Count() ? FRows.Row(FRow).Path : "");
  if (!ok && !FQuiet && !told) Report(error);
  return ok;
}

bool TObjectInspector::Commit() {
  if (!FDirty || FRow < 0 || FRow >= FRows.Count()) return true;
  const std::string text = EditorText();
  // Text as it was shown is no edit: applying it could round the value or, on a mixed
  // multi-selection (shown blank), give every component the blank.
  if (text == FLoadedText && !FSession) {
    FDirty = false;
    return true;
  }
  const bool single = !FSession;
  if (single) BeginSession();
  const int row = FRow;
  const bool ok = Guarded([&] { FRows.SetValue(row, text); });
  if (ok) {
    EndSession();
    FDirty = false;
    LoadEditorText();
  } else if (TWinControl* e = ValueEditor()) {
    // The typing stays, selected, to be mended or given up with Esc.
    FLoading = true;
    e->SetText(text);
    if (e == FEdit) FEdit->SelectAll();
    else FCombo->SelectAll();
    FLoading = false;
    FDirty = true;
  }
  return ok;
}

void TObjectInspector::Revert() {
  if (FSession) {
    if (FSessionStart.Restore() && FRows.Designer()) FRows.Designer()->Modified();
    EndSession();
    FRows.UpdateValues();
  }
  FDirty = false;
  LoadEditorText();
  Invalidate();
}

bool TObjectInspector::FinishTyping() {
  if (!FDirty && !FSession) return false;
  FQuiet = true;
  const bool ok = Commit();
  FQuiet = false;
  if (ok) return false;
  Revert();
  return true;
}

bool TObjectInspector::OpenDialog() {
  if (FRow < 0 || !Commit()) return false;
  const int row = FRow;
  BeginSession();
  const bool ok = Guarded([&] { FRows.Edit(row); });
  EndSession();
  return ok;
}

void TObjectInspector::Report(const std::string& Message) {
  if (Application) Application->MessageBox(Message, "Error", MB_OK | MB_ICONHAND);
}

// ---- keys and mouse -------------------------------------------------------------------------

bool TObjectInspector::MoveRow(int Delta) {
  if (FRows.Count() == 0) return false;
  return SetRowIndex(std::clamp(std::max(FRow, 0) + Delta, 0, FRows.Count() - 1));
}

void TObjectInspector::EditorKeyDown(TObject*, Word& Key, TShiftState Shift) {
  const bool dropped = FCombo && FCombo->GetVisible() && FCombo->GetDroppedDown();
  switch (Key) {
    case VK_RETURN:
      if (dropped) return;  // the list takes its own Enter
      Key = 0;
      if (Shift.Contains(ssCtrl) && FRow >= 0 && FRows.Row(FRow).Attributes.Contains(paDialog))
        OpenDialog();
      else Commit();
      return;
    case VK_ESCAPE:
      if (dropped) return;
      Key = 0;
      Revert();
      return;
    case VK_UP:
    case VK_DOWN: {
      if (dropped || Shift.Contains(ssAlt)) return;
      const int delta = Key == VK_UP ? -1 : 1;
      Key = 0;
      MoveRow(delta);
      return;
    }
    case VK_PRIOR:
    case VK_NEXT:
      if (dropped) return;
      MoveRow((Key == VK_PRIOR ? -1 : 1) * std::max(1, VisibleRowCount() - 1));
      Key = 0;
      return;
    default: return;
  }
}

void TObjectInspector::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int page = std::max(1, VisibleRowCount() - 1);
  switch (Key) {
    case VK_UP: MoveRow(-1); break;
    case VK_DOWN: MoveRow(1); break;
    case VK_PRIOR: MoveRow(-page); break;
    case VK_NEXT: MoveRow(page); break;
    case VK_HOME: SetRowIndex(0); break;
    case VK_END: SetRowIndex(FRows.Count() - 1); break;
    case VK_RIGHT:
    case VK_ADD:
      if (FRow >= 0 && !FRows.Row(FRow).Expanded) ToggleRow(FRow);
      break;
    case VK_LEFT:
    case VK_SUBTRACT:
      if (FRow >= 0 && FRows.Row(FRow).Expanded) ToggleRow(FRow);
      else if (FRow >= 0 && FRows.Row(FRow).Parent >= 0) SetRowIndex(FRows.Row(FRow).Parent);
      break;
    case VK_RETURN:
      if (TWinControl* e = ValueEditor(); e && e->CanFocus()) e->SetFocus();
      break;
    default: return;
  }
  Key = 0;
}

void TObjectInspector::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  const auto c = static_cast<unsigned char>(Key);
  TWinControl* e = ValueEditor();
  if (c < 32 || FRow < 0 || !e || !e->CanFocus() || FRows.Row(FRow).Attributes.Contains(paReadOnly))
    return;
  // Typing on the rows types into the current row's value, replacing it.
  e->SetFocus();
  if (e == FEdit) FEdit->SelectAll();
  else FCombo->SelectAll();
  e->Perform(WM_CHAR, c);
  Key = 0;
}

void TObjectInspector::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  SyncBar();
  if (int top = 0; FBar.Press(X, Y, top)) {
    SetTopRow(top);
    return;
  }
  if (Y >= RowsTop() && X >= FSplit - 2 && X <= FSplit + 2) {
    FDragSplit = true;
    return;
  }
  if (Y < RowsTop()) {
    for (TInspectorPage p : {ipProperties, ipEvents})
      if (X >= TabRect(p).Left && X < TabRect(p).Right) SetPage(p);
    return;
  }
  const int index = FTopRow + (Y - RowsTop()) / FRowHeight;
  if (index < 0 || index >= FRows.Count()) return;
  const TRect box = ExpanderRect(index);
  if (FRows.Row(index).Expandable() && X >= box.Left - 2 && X < box.Right + 2) {
    ToggleRow(index);
    return;
  }
  if (!SetRowIndex(index)) return;
  if (Shift.Contains(ssDouble)) {
    if (X < FSplit) ToggleRow(index);
    else RowDoubleClicked(index);
  } else if (X > FSplit) {
    if (TWinControl* e = ValueEditor(); e && e->CanFocus()) e->SetFocus();
  }
}

void TObjectInspector::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (FDragSplit) SetSplit(X);
  else if (int top = 0; FBar.Drag(Y, top)) SetTopRow(top);
}

void TObjectInspector::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  FDragSplit = false;
  FBar.Release();
}

void TObjectInspector::RowDoubleClicked(int Index) {
  if (Index < 0 || Index >= FRows.Count() || !Commit()) return;
  const TPropertyAttributes a = FRows.Row(Index).Attributes;
  // A value list steps to its next value; an event shows its handler; a dialog opens.
  if (!a.Contains(paValueList) && !a.Contains(paDialog)) return;
  BeginSession();
  Guarded([&] { FRows.Edit(Index); });
  EndSession();
}

void TObjectInspector::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEWHEEL) {
    SetTopRow(FTopRow + WheelRows(Message));
    return;
  }
  TCustomControl::Dispatch(Message);
}

// ---- geometry and painting ------------------------------------------------------------------

int TObjectInspector::VisibleRowCount() const {
  return std::max(0, (GetClientHeight() - RowsTop()) / FRowHeight);
}

int TObjectInspector::RowsRight() const {
  return GetClientWidth() - (FRows.Count() > VisibleRowCount() ? TRowScrollBar::Width : 0);
}

void TObjectInspector::SyncBar() {
  FBar.Sync(TRect{RowsRight(), RowsTop(), GetClientWidth(), GetClientHeight()}, FRows.Count(),
            VisibleRowCount(), FTopRow);
}

void TObjectInspector::SetTopRow(int Value) {
  Value = std::clamp(Value, 0, std::max(0, FRows.Count() - VisibleRowCount()));
  if (Value == FTopRow) return;
  FTopRow = Value;
  PlaceEditor();
  Invalidate();
}

void TObjectInspector::EnsureVisible(int Index) {
  if (Index < 0) return;
  const int visible = std::max(1, VisibleRowCount());
  if (Index < FTopRow) FTopRow = Index;
  else if (Index >= FTopRow + visible) FTopRow = Index - visible + 1;
}

void TObjectInspector::SetSplit(int Value) {
  FSplitSet = true;
  FSplit = std::clamp(Value, 20, std::max(20, RowsRight() - 20));
  PlaceEditor();
  Invalidate();
}

void TObjectInspector::BoundsChanged() {
  TCustomControl::BoundsChanged();
  if (!FSplitSet) FSplit = std::max(20, GetClientWidth() * 2 / 5);
  FTopRow = std::clamp(FTopRow, 0, std::max(0, FRows.Count() - VisibleRowCount()));
  PlaceEditor();
}

std::string TObjectInspector::SelectionCaption() const {
  const auto& sel = FRows.Selection();
  if (sel.empty()) return "";
  if (sel.size() > 1) return std::to_string(sel.size()) + " components";
  if (const auto* c = dynamic_cast<const TComponent*>(sel[0])) return c->Name() + ": " + c->ClassName();
  return sel[0]->ClassName();
}

TRect TObjectInspector::TabRect(TInspectorPage Page) const {
  const int w = 72;
  const int left = 2 + static_cast<int>(Page) * w;
  return TRect{left, 2, left + w, RowsTop()};
}

TRect TObjectInspector::RowRect(int Index) const {
  if (Index < FTopRow || Index >= FTopRow + VisibleRowCount() || Index >= FRows.Count())
    return TRect{};
  const int top = RowsTop() + (Index - FTopRow) * FRowHeight;
  return TRect{0, top, RowsRight(), top + FRowHeight};
}

TRect TObjectInspector::ExpanderRect(int Index) const {
  const TRect r = RowRect(Index);
  const int level = Index >= 0 && Index < FRows.Count() ? FRows.Row(Index).Level : 0;
  const int left = 2 + level * kIndent;
  const int top = r.Top + (FRowHeight - kExpanderSize) / 2;
  return TRect{left, top, left + kExpanderSize, top + kExpanderSize};
}

void TObjectInspector::Paint(TCanvas& Canvas) {
  const TRect client = GetClientRect();
  FillRectColor(Canvas, TRect{0, 0, client.Right, RowsTop()}, clBtnFace);
  SetCanvasFont(Canvas, GetFont());
  // Beside the tabs: what is inspected.
  SetCanvasFontColor(Canvas, clBtnText);
  DrawTextWithFont(Canvas, TRect{TabRect(ipEvents).Right + 6, 2, client.Right - 2, FTabHeight},
                   SelectionCaption(), taLeftJustify, tlCenter);
  for (TInspectorPage p : {ipProperties, ipEvents}) {
    const TRect t = TabRect(p);
    DrawTab(Canvas, t, p == FRows.Page(), clBtnFace);
    SetCanvasFontColor(Canvas, clBtnText);
    DrawTextWithFont(Canvas, t, kPageCaption[p], taCenter, tlCenter);
  }
  FillBackground(Canvas, TRect{0, RowsTop(), client.Right, client.Bottom}, FColor);
  const int right = RowsRight();
  const int last = std::min(FRows.Count(), FTopRow + VisibleRowCount() + 1);
  for (int i = FTopRow; i < last; ++i) {
    const TInspectorRow& row = FRows.Row(i);
    const int top = RowsTop() + (i - FTopRow) * FRowHeight;
    const TRect name{0, top, FSplit, top + FRowHeight - 1};
    if (i == FRow) FillRectColor(Canvas, name, Focused() ? clHighlight : clBtnFace);
    if (row.Expandable()) DrawExpanderBox(Canvas, ExpanderRect(i), row.Expanded);
    const int textLeft = 2 + row.Level * kIndent + kExpanderSize + 4;
    SetCanvasFontColor(Canvas, i == FRow && Focused() ? clHighlightText : clWindowText);
    DrawTextWithFont(Canvas, TRect{textLeft, top, FSplit - 2, top + FRowHeight - 1}, row.Name,
                     taLeftJustify, tlCenter);
    if (i != FRow || !ValueEditor()) {
      SetCanvasFontColor(Canvas, clNavy);
      DrawTextWithFont(Canvas, TRect{FSplit + 3, top, right - 2, top + FRowHeight - 1},
                       row.Value, taLeftJustify, tlCenter);
    }
    FillRectColor(Canvas, TRect{0, top + FRowHeight - 1, right, top + FRowHeight}, clBtnFace);
  }
  FillRectColor(Canvas, TRect{FSplit, RowsTop(), FSplit + 1, client.Bottom}, clBtnFace);
  SyncBar();
  FBar.Paint(Canvas);
}

VRQ_PUBLISH(TObjectInspector) {}
