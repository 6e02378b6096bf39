#include "platform/controls/ComboBox.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/DisplayScale.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"
#include "platform/rtl/SysUtils.h"

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TStringList>()) {
  // No csClickEvents: Click means "the user chose an item", not a mouse click.
  FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight};
  FColor = clWindow;
  FTabStop = true;
  FWidth = 145;
  FHeight = 21;
  FItems->OnChange = TNotifyEvent(this, &TCustomComboBox::ItemsChanged);
}

TCustomComboBox::~TCustomComboBox() {
  if (TCustomForm* f = GetParentForm(this))
    if (f->Overlay() == this) f->SetOverlay(nullptr);
}

void TCustomComboBox::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomComboBox::SetItems(TStrings* Value) { FItems->Assign(Value); }

void TCustomComboBox::ItemsChanged(TObject*) {
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  if (FListIndex >= FItems->Count()) FListIndex = FItemIndex;
  ScrollList(false);
  Invalidate();
}

void TCustomComboBox::SetItemIndex(int Value) {
  if (Value < -1 || Value >= FItems->Count()) Value = -1;
  FListIndex = Value;
  if (Value == FItemIndex && (Value < 0 || FEdit.Text() == FItems->Get(Value))) return;
  FItemIndex = Value;
  std::string t = Value >= 0 ? FItems->Get(Value) : std::string();
  if (FEdit.SetText(t)) Perform(CM_TEXTCHANGED);
  if (!IsListStyle()) FEdit.SelectAll();
  Invalidate();
}

void TCustomComboBox::SetTextBuf(const std::string& Value) {
  FEdit.SetText(Value);
  if (!IsListStyle()) {
    // An edit part shows the item of that text, as the window selects it.
    int i = FItems->IndexOf(Value);
    if (i >= 0 && FItems->Get(i) == Value) FItemIndex = i;
    else FItemIndex = -1;
    FListIndex = FItemIndex;
  }
  Invalidate();
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  RecreateWnd();
  Invalidate();
}

void TCustomComboBox::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  std::string sel = FItemIndex >= 0 ? FItems->Get(FItemIndex) : std::string();
  FItems->SetSorted(Value);
  if (FItemIndex >= 0) FItemIndex = FListIndex = FItems->IndexOf(sel);
  Invalidate();
}

void TCustomComboBox::ChangeScale(int M, int D) {
  FItemHeight = std::max(1, MulDivPixels(FItemHeight, M, D));
  inherited::ChangeScale(M, D);
}

void TCustomComboBox::SetItemHeight(int Value) {
  if (Value < 1) Value = 1;
  FItemHeight = Value;
  Invalidate();
}

void TCustomComboBox::SetSelStart(int Value) {
  FEdit.SetSelStart(Value);
  Invalidate();
}
void TCustomComboBox::SetSelLength(int Value) {
  FEdit.SetSelLength(Value);
  Invalidate();
}
void TCustomComboBox::SelectAll() {
  FEdit.SelectAll();
  Invalidate();
}

void TCustomComboBox::Clear() {
  FItems->Clear();
  FItemIndex = FListIndex = -1;
  SetText(std::string());
}

void TCustomComboBox::Change() { FOnChange(this); }
void TCustomComboBox::Click() { FOnClick(this); }
void TCustomComboBox::DropDown() { FOnDropDown(this); }

void TCustomComboBox::MeasureItem(int Index, int& Height) { FOnMeasureItem(this, Index, Height); }

int TCustomComboBox::ItemHeightOf(int Index) {
  int h = FItemHeight;
  if (FStyle == csOwnerDrawVariable) MeasureItem(Index, h);
  return h < 1 ? 1 : h;
}

void TCustomComboBox::SetDroppedDown(bool Value) {
  if (FDroppedDown == Value) return;
  TCustomForm* form = GetParentForm(this);
  if (Value) {
    DropDown();
    FDroppedDown = true;
    FListIndex = FItemIndex;
    ScrollList(true);
    if (form) form->SetOverlay(this);
  } else {
    FDroppedDown = false;
    if (form && form->Overlay() == this) form->SetOverlay(nullptr);
  }
  if (form) {
    TPoint o = FormClientOrigin();
    form->InvalidateRect(OffsetRect(ListRect(), o.X, o.Y));
  }
  Invalidate();
}

void TCustomComboBox::Invalidate() {
  TWinControl::Invalidate();
  // The open list lies outside the control's bounds.
  if (FDroppedDown)
    if (TCustomForm* form = GetParentForm(this)) {
      TPoint o = FormClientOrigin();
      form->InvalidateRect(OffsetRect(ListRect(), o.X, o.Y));
    }
}

void TCustomComboBox::CloseUp() { SetDroppedDown(false); }

void TCustomComboBox::ScrollList(bool Follow) {
  const int shown = VisibleCount();
  if (Follow && FListIndex >= 0) {
    if (FListIndex < FTopIndex) FTopIndex = FListIndex;
    else if (FListIndex >= FTopIndex + shown) FTopIndex = FListIndex - shown + 1;
  }
  FTopIndex = std::clamp(FTopIndex, 0, std::max(0, FItems->Count() - shown));
}

TRect TCustomComboBox::ListRect() const {
  int n = std::min(FItems->Count(), FDropDownCount);
  if (n < 1) n = 1;
  int h = 0;
  for (int i = 0; i < n; ++i) {
    int ih = FItemHeight;
    if (FStyle == csOwnerDrawVariable)
      const_cast<TCustomComboBox*>(this)->MeasureItem(FTopIndex + i, ih);
    h += ih < 1 ? 1 : ih;
  }
  TPoint off = GetClientOffset();
  return TRect{-off.X, FHeight - off.Y, FWidth - off.X, FHeight - off.Y + h + 2};
}

void TCustomComboBox::SelectByUser(int Index) {
  if (Index < 0 || Index >= FItems->Count()) return;
  FListIndex = Index;
  ScrollList(true);
  if (Index == FItemIndex && FEdit.Text() == FItems->Get(Index)) return;
  FItemIndex = Index;
  FEdit.SetText(FItems->Get(Index));
  if (!IsListStyle()) FEdit.SelectAll();
  Invalidate();
  Click();
  Change();
}

bool TCustomComboBox::WantsKey(Word Key, TShiftState) const {
  // While the list is open, Enter and Esc close it instead of reaching the form.
  return FDroppedDown && (Key == VK_RETURN || Key == VK_ESCAPE);
}

void TCustomComboBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_EXIT:
      if (FDroppedDown) CloseUp();
      TWinControl::Dispatch(Message);
      return;
    case CM_ENTER:
      if (!IsListStyle() && !FControlState.Contains(csLButtonDown)) FEdit.SelectAll();
      TWinControl::Dispatch(Message);
      return;
    case WM_PAINT:
      if (Message.WParam)
        PaintOn(*reinterpret_cast<TCanvas*>(Message.WParam), &TCustomComboBox::Paint);
      return;
    default:
      TWinControl::Dispatch(Message);
  }
}

void TCustomComboBox::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      TShiftState shift;
      if (Message.LParam) shift = *reinterpret_cast<const TShiftState*>(Message.LParam);
      ComboKeyDown(static_cast<Word>(Message.WParam), shift);
      return;
    }
    case WM_CHAR:
      ComboChar(static_cast<unsigned char>(Message.WParam));
      return;
    case WM_LBUTTONDOWN: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      TRect lr = ListRect();
      if (FDroppedDown && lr.Contains(TPoint{d->X, d->Y})) {
        int y = lr.Top + 1;
        for (int i = FTopIndex; i < FItems->Count() && i < FTopIndex + FDropDownCount; ++i) {
          int h = ItemHeightOf(i);
          if (d->Y >= y && d->Y < y + h) {
            CloseUp();
            SelectByUser(i);
            return;
          }
          y += h;
        }
        return;
      }
      bool onButton = d->X >= GetClientWidth() - ButtonWidth();
      if (IsListStyle() || onButton) SetDroppedDown(!FDroppedDown);
      else FEdit.MoveTo(FEdit.Length(), false);
      return;
    }
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
      if (IsListStyle()) return;
      if (Message.Msg != WM_PASTE && FEdit.SelLength() > 0 && Message.Msg != WM_CLEAR)
        Clipboard()->SetAsText(FEdit.SelText());
      if (Message.Msg == WM_COPY) return;
      if (Message.Msg == WM_PASTE) {
        if (!Clipboard()->TextFitsCodePage()) {
          MessageBeep(0);  // refused whole, never pasted with '?' in it
          return;
        }
        std::string s = Clipboard()->GetAsText();
        size_t eol = s.find_first_of("\r\n");
        if (eol != std::string::npos) s.resize(eol);
        if (!FEdit.Insert(s)) return;
      } else if (!FEdit.ClearSelection()) {
        return;
      }
      FItemIndex = -1;
      Invalidate();
      Change();
      return;
    case WM_MOUSEWHEEL:
      ComboWheel(static_cast<int>(static_cast<intptr_t>(Message.WParam)));
      return;
    case WM_UNDO:
      if (!IsListStyle() && FEdit.Undo()) {
        Invalidate();
        Change();
      }
      return;
    default:
      TWinControl::DefaultHandler(Message);
  }
}

void TCustomComboBox::ComboKeyDown(Word Key, TShiftState Shift) {
  int n = FItems->Count();
  bool alt = Shift.Contains(ssAlt);
  if ((Key == VK_DOWN || Key == VK_UP) && alt) {
    SetDroppedDown(!FDroppedDown);
    return;
  }
  if (Key == VK_F4) {
    SetDroppedDown(!FDroppedDown);
    return;
  }
  if (FDroppedDown && (Key == VK_RETURN || Key == VK_ESCAPE)) {
    CloseUp();
    return;
  }
  int cur = FItemIndex;
  int page = std::max(1, std::min(FDropDownCount, n) - 1);
  switch (Key) {
    case VK_DOWN: SelectByUser(cur < 0 ? 0 : std::min(cur + 1, n - 1)); return;
    case VK_UP: SelectByUser(cur < 0 ? 0 : std::max(cur - 1, 0)); return;
    case VK_NEXT: SelectByUser(cur < 0 ? 0 : std::min(cur + page, n - 1)); return;
    case VK_PRIOR: SelectByUser(cur < 0 ? 0 : std::max(cur - page, 0)); return;
    default: break;
  }
  if (IsListStyle()) {
    if (Key == VK_HOME) SelectByUser(0);
    else if (Key == VK_END) SelectByUser(n - 1);
    return;
  }
  // The edit part's caret keys.
  bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  switch (Key) {
    case VK_LEFT: FEdit.MoveLeft(shift, ctrl); break;
    case VK_RIGHT: FEdit.MoveRight(shift, ctrl); break;
    case VK_HOME: FEdit.MoveHome(shift); break;
    case VK_END: FEdit.MoveEnd(shift); break;
    case VK_DELETE:
      if (shift) {
        Perform(WM_CUT);
      } else if (FEdit.DeleteForward()) {
        FItemIndex = -1;
        Change();
      }
      break;
    case VK_INSERT:
      if (shift) Perform(WM_PASTE);
      else if (ctrl) Perform(WM_COPY);
      break;
    default: return;
  }
  Invalidate();
}

void TCustomComboBox::ComboWheel(int Delta) {
  // One item a notch; a part of a notch (a fine-grained wheel) still counts as one.
  int steps = Delta / 120;
  if (steps == 0 && Delta != 0) steps = Delta > 0 ? 1 : -1;
  if (steps == 0) return;
  if (FDroppedDown) {
    FTopIndex -= steps;
    ScrollList(false);
    Invalidate();
    return;
  }
  const int n = FItems->Count();
  if (n == 0) return;
  SelectByUser(FItemIndex < 0 ? 0 : std::clamp(FItemIndex - steps, 0, n - 1));
}

void TCustomComboBox::ComboChar(unsigned char Key) {
  if (IsListStyle()) {
    if (Key < 32) return;
    // First letter: the next item (after the current one, cycling) that starts with it.
    int n = FItems->Count();
    char up = AnsiUpperChar(static_cast<char>(Key));
    for (int step = 1; step <= n; ++step) {
      int i = ((FItemIndex < 0 ? -1 : FItemIndex) + step) % n;
      if (i < 0) i += n;
      std::string s = FItems->Get(i);
      if (!s.empty() && AnsiUpperChar(s[0]) == up) {
        SelectByUser(i);
        return;
      }
    }
    return;
  }
  switch (Key) {
    case 1: FEdit.SelectAll(); Invalidate(); return;
    case 3: Perform(WM_COPY); return;
    case 22: Perform(WM_PASTE); return;
    case 24: Perform(WM_CUT); return;
    case 26: Perform(WM_UNDO); return;
    case 8:
      if (FEdit.Backspace()) {
        FItemIndex = -1;
        Invalidate();
        Change();
      }
      return;
    default: break;
  }
  if (Key < 32) return;
  bool refused = false;
  bool changed = FEdit.InsertChar(static_cast<char>(Key), &refused);
  if (refused) MessageBeep(0);
  if (!changed) return;
  FItemIndex = -1;
  Invalidate();
  Change();
}

// --- painting

void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (FOnDrawItem.Assigned()) {
    FOnDrawItem(this, Index, Rect, State);
    return;
  }
  if (!FCanvas) return;
  FillRectWithBrush(*FCanvas, Rect);
  std::string text = ItemTextOf(Index, State);
  if (!text.empty())
    DrawTextWithFont(*FCanvas, TRect{Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom}, text,
                     taLeftJustify, tlCenter);
}

std::string TCustomComboBox::ItemTextOf(int Index, TOwnerDrawState State) const {
  if (Index >= 0 && Index < FItems->Count()) return FItems->Get(Index);
  return Index < 0 && State.Contains(odComboBoxEdit) ? FEdit.Text() : std::string();
}

void TCustomComboBox::DrawItemWith(TCanvas& Canvas, int Index, const TRect& R,
                                   TOwnerDrawState State) {
  // The canvas starts each item with the control's font and the standard list colours.
  SetCanvasFont(Canvas, FFont.get());
  bool sel = State.Contains(odSelected);
  SetCanvasBrushColor(Canvas, sel ? clHighlight : FColor);
  SetCanvasFontColor(Canvas, sel ? clHighlightText : FFont->GetColor());
  if (IsOwnerDraw()) {
    DrawItem(Index, R, State);
  } else {
    FillRectWithBrush(Canvas, R);
    DrawTextWithFont(Canvas, TRect{R.Left + 2, R.Top, R.Right, R.Bottom},
                     ItemTextOf(Index, State), taLeftJustify, tlCenter);
  }
  if (sel && State.Contains(odFocused)) DrawFocusRectOn(Canvas, R);
}

void TCustomComboBox::Paint(TCanvas& Canvas) {
  TRect cr = GetClientRect();
  int bw = ButtonWidth();
  TRect editR{cr.Left, cr.Top, cr.Right - bw, cr.Bottom};
  TRect btnR{cr.Right - bw, cr.Top, cr.Right, cr.Bottom};
  FillRectColor(Canvas, editR, FColor);
  bool focused = Focused();
  if (IsListStyle()) {
    TRect ir{editR.Left + 1, editR.Top + 1, editR.Right - 1, editR.Bottom - 1};
    TOwnerDrawState st{odComboBoxEdit};
    if (focused && !FDroppedDown) st = st + TOwnerDrawState{odSelected, odFocused};
    if (!GetEnabled()) st.Include(odDisabled);
    // Without a selected item the edit part is item -1, which shows the control text (a
    // text that is no item is still shown).
    DrawItemWith(Canvas, FItemIndex, ir, st);
  } else {
    SetCanvasFont(Canvas, FFont.get());
    SetCanvasFontColor(Canvas, GetEnabled() ? FFont->GetColor() : clGrayText);
    DrawEditText(Canvas, editR, FEdit.Text(), FEdit.SelStart(), FEdit.SelLength(),
                 FEdit.Caret(), focused, focused && Application->CaretShown(), taLeftJustify);
  }
  DrawButtonFace(Canvas, btnR, FDroppedDown, false);
  DrawArrowGlyph(Canvas, btnR, GetEnabled() ? clBtnText : clGrayText, GlyphUnit(ScalePercent()));
}

void TCustomComboBox::PaintOverlay(TCanvas& Canvas) { PaintOn(Canvas, &TCustomComboBox::PaintList); }

void TCustomComboBox::PaintOn(TCanvas& Canvas, void (TCustomComboBox::*Painter)(TCanvas&)) {
  // The canvas is the control's while it paints (owner-draw handlers use GetCanvas).
  TCanvas* saved = FCanvas;
  FCanvas = &Canvas;
  try {
    (this->*Painter)(Canvas);
  } catch (...) {
    FCanvas = saved;
    throw;
  }
  FCanvas = saved;
}

void TCustomComboBox::PaintList(TCanvas& Canvas) {
  if (!FDroppedDown) return;
  TRect lr = ListRect();
  FillRectColor(Canvas, lr, FColor);
  FrameRectColor(Canvas, lr, clWindowFrame);
  int y = lr.Top + 1;
  for (int i = FTopIndex; i < FItems->Count() && i < FTopIndex + FDropDownCount; ++i) {
    int h = ItemHeightOf(i);
    TRect r{lr.Left + 1, y, lr.Right - 1, y + h};
    y += h;
    if (IntersectRect(r, Canvas.GetClipRect()).IsEmpty()) continue;
    TOwnerDrawState st;
    if (i == FListIndex) st = TOwnerDrawState{odSelected, odFocused};
    DrawItemWith(Canvas, i, r, st);
  }
}

VRQ_PUBLISH(TCustomComboBox) {}

VRQ_PUBLISH(TComboBox) {
  p.Prop("Style", &TComboBox::GetStyle, &TComboBox::SetStyle).Default(csDropDown);
  PublishStd<TComboBox>(p, {"Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D",
                            "DragCursor", "DragKind", "DragMode"},
                        TStdDefaults{.Color = clWindow, .TabStop = true});
  p.Prop("DropDownCount", &TComboBox::GetDropDownCount, &TComboBox::SetDropDownCount)
      .Default(8);
  PublishStd<TComboBox>(p, {"Enabled", "Font", "ImeMode", "ImeName"});
  p.Prop("ItemHeight", &TComboBox::GetItemHeight, &TComboBox::SetItemHeight).Default(16).Pixels();
  PublishStd<TComboBox>(p, {"MaxLength", "ParentBiDiMode", "ParentColor", "ParentCtl3D",
                            "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  p.Prop("Sorted", &TComboBox::GetSorted, &TComboBox::SetSorted).Default(false);
  PublishStd<TComboBox>(p, {"TabOrder", "TabStop", "Text", "Visible", "OnChange", "OnClick",
                            "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem",
                            "OnDropDown", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                            "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem",
                            "OnStartDock", "OnStartDrag"},
                        TStdDefaults{.Color = clWindow, .TabStop = true});
  p.Prop("Items", &TComboBox::GetItems, &TComboBox::SetItems);
}
