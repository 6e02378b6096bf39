#include "platform/controls/Edit.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Publish.h"

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                csFixedHeight};
  FColor = clWindow;
  FTabStop = true;
  FWidth = 121;
  FHeight = 21;
  FAutoSize = true;
}

namespace {
// WM_PASTE's WParam for a paste of the PRIMARY selection (a middle-button click).
constexpr uintptr_t kFromPrimarySelection = 1;
}  // namespace

void TCustomEdit::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style |= ES_AUTOHSCROLL;
  if (FBorderStyle == bsSingle) {
    if (FCtl3D) Params.ExStyle |= WS_EX_CLIENTEDGE;
    else Params.Style |= WS_BORDER;
  }
  if (FReadOnly) Params.Style |= ES_READONLY;
  if (!FHideSelection) Params.Style |= ES_NOHIDESEL;
  if (FOEMConvert) Params.Style |= ES_OEMCONVERT;
  if (FPasswordChar) Params.Style |= ES_PASSWORD;
  if (FBuffer.CharCase() == ecUpperCase) Params.Style |= ES_UPPERCASE;
  if (FBuffer.CharCase() == ecLowerCase) Params.Style |= ES_LOWERCASE;
}

void TCustomEdit::CreateWnd() { TWinControl::CreateWnd(); }

TAlignment TCustomEdit::StyleAlignment() const {
  uint32_t s = CurrentStyle();
  if (s & ES_RIGHT) return taRightJustify;
  if (s & ES_CENTER) return taCenter;
  return taLeftJustify;
}

void TCustomEdit::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_ENTER) {
    if (FAutoSelect && !FControlState.Contains(csLButtonDown)) SelectAll();
  }
  TWinControl::Dispatch(Message);
}

// --- programmatic access

void TCustomEdit::SetTextBuf(const std::string& Value) {
  if (!FBuffer.SetText(Value)) return;
  FModified = false;
  Invalidate();
  Change();
}

void TCustomEdit::Change() { FOnChange(this); }

void TCustomEdit::UserChanged() {
  FModified = true;
  Invalidate();
  Change();
}

void TCustomEdit::SetSelStart(int Value) {
  FBuffer.SetSelStart(Value);
  Invalidate();
}

void TCustomEdit::SetSelLength(int Value) {
  FBuffer.SetSelLength(Value);
  Invalidate();
}

void TCustomEdit::SetSelText(const std::string& Value) {
  if (!FBuffer.ReplaceSelection(FBuffer.Convert(Value))) return;
  Invalidate();
  Change();
  Perform(CM_TEXTCHANGED);
}

void TCustomEdit::SelectAll() {
  FBuffer.SelectAll();
  Invalidate();
}

void TCustomEdit::ClearSelection() { Perform(WM_CLEAR); }
void TCustomEdit::CutToClipboard() { Perform(WM_CUT); }
void TCustomEdit::CopyToClipboard() { Perform(WM_COPY); }
void TCustomEdit::PasteFromClipboard() { Perform(WM_PASTE); }
void TCustomEdit::Undo() { Perform(WM_UNDO); }

void TCustomEdit::SetMaxLength(int Value) {
  if (Value < 0) Value = 0;
  FBuffer.SetMaxLength(Value);
}

void TCustomEdit::SetReadOnly(bool Value) {
  if (FReadOnly == Value) return;
  FReadOnly = Value;
  if (HandleAllocated()) Perform(EM_SETREADONLY, Value ? 1 : 0);
}

void TCustomEdit::SetPasswordChar(char Value) {
  if (FPasswordChar == Value) return;
  FPasswordChar = Value;
  RecreateWnd();
  Invalidate();
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
  if (FBuffer.CharCase() == Value) return;
  FBuffer.SetCharCase(Value);
  RecreateWnd();
  std::string converted = FBuffer.Convert(FBuffer.Text());
  if (converted != FBuffer.Text()) SetText(converted);
}

void TCustomEdit::SetHideSelection(bool Value) {
  if (FHideSelection == Value) return;
  FHideSelection = Value;
  RecreateWnd();
}

void TCustomEdit::SetOEMConvert(bool Value) {
  if (FOEMConvert == Value) return;
  FOEMConvert = Value;
  RecreateWnd();
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
  Invalidate();
}

// --- the window's own behaviour

void TCustomEdit::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      TShiftState shift;
      if (Message.LParam) shift = *reinterpret_cast<const TShiftState*>(Message.LParam);
      EditKeyDown(static_cast<Word>(Message.WParam), shift);
      return;
    }
    case WM_CHAR:
      EditChar(static_cast<unsigned char>(Message.WParam));
      return;
    case WM_CUT:
      DoCut();
      return;
    case WM_COPY:
      DoCopy();
      return;
    case WM_PASTE:
      DoPaste(Message.WParam == kFromPrimarySelection);
      return;
    case WM_CLEAR:
      DoClear();
      return;
    case WM_UNDO:
    case EM_UNDO:
      Message.Result = FBuffer.CanUndo() ? 1 : 0;
      DoUndo();
      return;
    case WM_CONTEXTMENU:
      ShowContextMenu(Message);
      return;
    case EM_CANUNDO:
      Message.Result = FBuffer.CanUndo() ? 1 : 0;
      return;
    case EM_EMPTYUNDOBUFFER:
      FBuffer.ClearUndo();
      return;
    case EM_SETSEL: {
      auto start = static_cast<intptr_t>(Message.WParam);
      intptr_t end = Message.LParam;
      if (start < 0) {
        FBuffer.SetSelStart(FBuffer.Caret());
      } else {
        if (end < 0) end = FBuffer.Length();
        FBuffer.Select(static_cast<int>(start), static_cast<int>(end));
      }
      Invalidate();
      return;
    }
    case EM_GETSEL: {
      int s = FBuffer.SelStart(), e = s + FBuffer.SelLength();
      Message.Result = (s & 0xFFFF) | (static_cast<intptr_t>(e & 0xFFFF) << 16);
      return;
    }
    case EM_SETREADONLY:
      if (Message.WParam) FStyle |= ES_READONLY;
      else FStyle &= ~ES_READONLY;
      Invalidate();
      Message.Result = 1;
      return;
    case EM_LIMITTEXT:
      SetMaxLength(static_cast<int>(Message.WParam));
      return;
    case EM_GETMODIFY:
      Message.Result = FModified ? 1 : 0;
      return;
    case EM_SETMODIFY:
      FModified = Message.WParam != 0;
      return;
    case EM_REPLACESEL:
      if (Message.LParam) SetSelText(reinterpret_cast<const char*>(Message.LParam));
      return;
    case WM_SETTEXT:
      SetText(Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "");
      Message.Result = 1;
      return;
    case WM_LBUTTONDOWN: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      FBuffer.MoveTo(CharAtX(d->X), d->Shift.Contains(ssShift));
      Invalidate();
      return;
    }
    case WM_LBUTTONDBLCLK: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      int p = CharAtX(d->X);
      const std::string& t = FBuffer.Text();
      int s = p, e = p;
      while (s > 0 && t[size_t(s - 1)] != ' ') --s;
      while (e < FBuffer.Length() && t[size_t(e)] != ' ') ++e;
      FBuffer.Select(s, e);
      OwnPrimarySelection();
      Invalidate();
      return;
    }
    case WM_LBUTTONUP:
      OwnPrimarySelection();  // a selection dragged with the mouse
      TWinControl::DefaultHandler(Message);
      return;
    case WM_MBUTTONDOWN: {
      // The middle button pastes the PRIMARY selection where it is clicked, through WM_PASTE
      // so that a descendant handles it as any paste.
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      if (!Focused() && CanFocus()) SetFocus();
      FBuffer.MoveTo(CharAtX(d->X), false);
      Invalidate();
      Perform(WM_PASTE, kFromPrimarySelection);
      return;
    }
    case WM_MOUSEMOVE:
      if (FControlState.Contains(csLButtonDown)) {
        const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
        FBuffer.MoveTo(CharAtX(d->X), true);
        Invalidate();
      }
      return;
    default:
      TWinControl::DefaultHandler(Message);
  }
}

void TCustomEdit::EditKeyDown(Word Key, TShiftState Shift) {
  bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  switch (Key) {
    case VK_LEFT:
      FBuffer.MoveLeft(shift, ctrl);
      Invalidate();
      break;
    case VK_RIGHT:
      FBuffer.MoveRight(shift, ctrl);
      Invalidate();
      break;
    case VK_HOME:
      FBuffer.MoveHome(shift);
      Invalidate();
      break;
    case VK_END:
      FBuffer.MoveEnd(shift);
      Invalidate();
      break;
    case VK_DELETE:
      if (shift) {
        Perform(WM_CUT);
      } else if (WindowReadOnly()) {
        MessageBeep(0);
      } else if (FBuffer.DeleteForward()) {
        UserChanged();
      }
      break;
    case VK_INSERT:
      if (shift) Perform(WM_PASTE);
      else if (ctrl) Perform(WM_COPY);
      break;
    default:
      break;
  }
  if (shift && Key != VK_INSERT && Key != VK_DELETE) OwnPrimarySelection();  // Shift+arrows select
}

void TCustomEdit::EditChar(unsigned char Key) {
  switch (Key) {
    case 1:  // Ctrl+A
      SelectAll();
      OwnPrimarySelection();
      return;
    // The clipboard and undo keys send the messages a standard edit sends itself, so that a
    // descendant's handler of WM_CUT, WM_COPY, WM_PASTE or WM_UNDO sees them too.
    case 3:  // Ctrl+C
      Perform(WM_COPY);
      return;
    case 22:  // Ctrl+V
      Perform(WM_PASTE);
      return;
    case 24:  // Ctrl+X
      Perform(WM_CUT);
      return;
    case 26:  // Ctrl+Z
      Perform(WM_UNDO);
      return;
    case 8:
      if (WindowReadOnly()) {
        MessageBeep(0);
        return;
      }
      if (FBuffer.Backspace()) UserChanged();
      return;
    default:
      break;
  }
  if (Key < 32) return;  // other control characters do nothing in a single-line edit
  if (WindowReadOnly()) {
    MessageBeep(0);
    return;
  }
  bool refused = false;
  bool changed = FBuffer.InsertChar(static_cast<char>(Key), &refused);
  if (refused) MessageBeep(0);
  if (changed) UserChanged();
}

// A cut, paste, delete or undo that would change the text of a read-only window is refused
// with a beep, as typing there is.
void TCustomEdit::DoCut() {
  if (FPasswordChar || FBuffer.SelLength() == 0) return;
  if (WindowReadOnly()) {
    MessageBeep(0);
    return;
  }
  Clipboard()->SetAsText(FBuffer.SelText());
  if (FBuffer.ClearSelection()) UserChanged();
}

void TCustomEdit::DoCopy() {
  if (FPasswordChar || FBuffer.SelLength() == 0) return;
  Clipboard()->SetAsText(FBuffer.SelText());
}

void TCustomEdit::OwnPrimarySelection() {
  if (FBuffer.SelLength() > 0 && !FPasswordChar) SetPrimarySelection(FBuffer.SelText());
}

void TCustomEdit::DoPaste(bool FromPrimary) {
  if (!FromPrimary && !Clipboard()->HasFormat(CF_TEXT)) return;
  if (WindowReadOnly()) {
    MessageBeep(0);
    return;
  }
  bool fits = true;
  std::string s = FromPrimary ? PrimarySelection(&fits) : std::string();
  if (!FromPrimary) fits = Clipboard()->TextFitsCodePage();
  // Text with characters the edit cannot hold is refused whole, never pasted with '?' in them.
  if (!fits) {
    MessageBeep(0);
    return;
  }
  if (!FromPrimary) s = Clipboard()->GetAsText();
  // A single-line edit takes the first line.
  size_t eol = s.find_first_of("\r\n");
  if (eol != std::string::npos) s.resize(eol);
  bool refused = false;
  bool changed = FBuffer.Insert(s, &refused);
  if (refused) MessageBeep(0);
  if (changed) UserChanged();
}

void TCustomEdit::DoClear() {
  if (WindowReadOnly()) {
    if (FBuffer.SelLength() > 0) MessageBeep(0);
    return;
  }
  if (FBuffer.ClearSelection()) UserChanged();
}

void TCustomEdit::DoUndo() {
  if (WindowReadOnly()) {
    if (FBuffer.CanUndo()) MessageBeep(0);
    return;
  }
  if (FBuffer.Undo()) UserChanged();
}

void TCustomEdit::ShowContextMenu(TMessage& Message) {
  Message.Result = 1;
  TPoint at = *reinterpret_cast<const TPoint*>(Message.LParam);
  const bool editable = CanEditText(), secret = FPasswordChar != 0;
  const bool placeholder = ShowsPlaceholder();
  const bool selected = FBuffer.SelLength() > 0 && !placeholder;
  TPopupMenu menu(nullptr);
  menu.SetPopupComponent(this);
  auto command = [&](const std::string& Caption, TShortCut Key, bool Enabled, Cardinal Msg) {
    TMenuItem* item = menu.AddItem(Caption, Key, [this, Msg](TObject*) { Perform(Msg); });
    item->SetEnabled(Enabled);
  };
  command("&Undo", scCtrl + 'Z', editable && CanUndo(), WM_UNDO);
  menu.AddItem("-");
  command("Cu&t", scCtrl + 'X', editable && selected && !secret, WM_CUT);
  command("&Copy", scCtrl + 'C', selected && !secret, WM_COPY);
  command("&Paste", scCtrl + 'V', editable && Clipboard()->HasFormat(CF_TEXT), WM_PASTE);
  command("&Delete", VK_DELETE, editable && selected, WM_CLEAR);
  menu.AddItem("-");
  TMenuItem* all = menu.AddItem("Select &All", scCtrl + 'A', [this](TObject*) {
    SelectAll();
    OwnPrimarySelection();
  });
  all->SetEnabled(!placeholder && FBuffer.Length() > 0 && FBuffer.SelLength() < FBuffer.Length());
  if (at.X == -1 && at.Y == -1) {
    // From the keyboard: under the caret.
    TRect cr = GetClientRect();
    const std::string t = DisplayedText();
    int x = EditTextOrigin(FFont.get(), cr, t, FBuffer.Caret(), StyleAlignment()) +
            TextWidthOf(FFont.get(), t.substr(0, size_t(FBuffer.Caret())));
    at = ClientToScreen(TPoint{std::clamp(x, 0, cr.Right), cr.Bottom});
  }
  menu.Popup(at.X, at.Y);
}

// --- painting

std::string TCustomEdit::DisplayedText() const {
  if (FPasswordChar) return std::string(FBuffer.Text().size(), FPasswordChar);
  return FBuffer.Text();
}

int TCustomEdit::CharAtX(int X) const {
  std::string t = DisplayedText();
  TRect cr = GetClientRect();
  int x0 = EditTextOrigin(FFont.get(), cr, t, FBuffer.Caret(), StyleAlignment());
  int best = 0, bestDist = 1 << 30;
  for (int i = 0; i <= static_cast<int>(t.size()); ++i) {
    int d = std::abs(x0 + TextWidthOf(FFont.get(), t.substr(0, size_t(i))) - X);
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

void TCustomEdit::Paint(TCanvas& Canvas) {
  TRect cr = GetClientRect();
  FillRectColor(Canvas, cr, FColor);
  SetCanvasFont(Canvas, FFont.get());
  // A placeholder (a null text) is greyed like a disabled edit's text; the font keeps its colour.
  if (!GetEnabled() || ShowsPlaceholder()) SetCanvasFontColor(Canvas, clGrayText);
  bool focused = Focused();
  DrawEditText(Canvas, cr, DisplayedText(), FBuffer.SelStart(), FBuffer.SelLength(),
               FBuffer.Caret(), focused || !FHideSelection, focused && Application->CaretShown(),
               StyleAlignment());
}

TCursor TCustomEdit::CursorAt(int X, int Y) const {
  TCursor c = TWinControl::CursorAt(X, Y);
  return c == crDefault ? crIBeam : c;
}

VRQ_PUBLISH(TCustomEdit) {}

VRQ_PUBLISH(TEdit) {
  PublishStd<TEdit>(p, {"Anchors", "AutoSelect", "AutoSize", "BiDiMode", "BorderStyle",
                        "CharCase", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                        "DragMode", "Enabled", "Font", "HideSelection", "ImeMode", "ImeName",
                        "MaxLength", "OEMConvert", "ParentBiDiMode", "ParentColor",
                        "ParentCtl3D", "ParentFont", "ParentShowHint", "PasswordChar",
                        "PopupMenu", "ReadOnly", "ShowHint", "TabOrder", "TabStop", "Text",
                        "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop",
                        "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                        "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                        "OnMouseUp", "OnStartDock", "OnStartDrag"},
                    TStdDefaults{.Color = clWindow, .TabStop = true, .AutoSize = true});
}
