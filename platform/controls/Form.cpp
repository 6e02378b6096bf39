#include "platform/controls/Form.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/Screen.h"

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  FVisible = false;
  FColor = clBtnFace;
  FParentFont = false;
  FFocusWindow = nullptr;
  FFocusedControl = this;
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csDoubleClicks};
  SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
  FFreeing = true;
  NewInvalidationEpoch();  // areas pending here are gone with the form
  if (FCreated) {
    try {
      FOnDestroy(this);
    } catch (...) {
      Application->HandleException(this);
    }
  }
  if (Application) {
    if (FModal) Application->PopModal(this);
    Application->FormHidden(this);
    if (Application->GetMainForm() == this) Application->SetMainForm(nullptr);
  }
  // Owned controls go while the form is whole, so that they can drop its references to them.
  DestroyComponents();
  FFocusWindow = nullptr;
  FFocusedControl = nullptr;
  FActiveControl = nullptr;
  FMouseControl = FCaptureControl = FOverlay = nullptr;
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  Params.Style &= ~WS_CHILD;
  Params.WndParent = nullptr;
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_NEXTDLGCTL:
      if (Message.LParam != 0) {
        if (auto* c = reinterpret_cast<TWinControl*>(Message.WParam)) c->SetFocus();
      } else {
        TWinControl* cur = FocusedWindow() ? FocusedWindow() : FActiveControl;
        SelectNext(cur, Message.WParam == 0, true);
      }
      return;
    case CM_ENTER:
    case CM_EXIT:
      return;  // a form is not entered or left like its controls
    case CM_VISIBLECHANGED:
      // Visible set directly: show or hide as Show and Hide do.
      if (FVisible) {
        FVisible = false;
        Show();
      } else {
        FVisible = true;
        Hide();
      }
      return;
    default:
      TWinControl::Dispatch(Message);
  }
}

// --- showing

bool TCustomForm::Active() const { return Application && Application->ActiveForm() == this; }

void TCustomForm::PlaceOnScreen() {
  int sw = Screen->GetWidth(), sh = Screen->GetHeight();
  switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
      SetBounds((sw - FWidth) / 2, (sh - FHeight) / 2, FWidth, FHeight);
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* c = dynamic_cast<TCustomForm*>(Owner());
      if (!c || FPosition == poMainFormCenter) c = Application->GetMainForm();
      if (c && c != this)
        SetBounds(c->FLeft + (c->FWidth - FWidth) / 2, c->FTop + (c->FHeight - FHeight) / 2,
                  FWidth, FHeight);
      else
        SetBounds((sw - FWidth) / 2, (sh - FHeight) / 2, FWidth, FHeight);
      break;
    }
    default:
      break;
  }
}

void TCustomForm::ScaleTo(int Percent) {
  if (Percent <= 0 || Percent == FScale) return;
  const int from = FScale;
  FScale = Percent;
  ChangeScale(Percent, from);
}

void TCustomForm::ChangeScale(int M, int D) {
  const int left = FLeft, top = FTop;
  TWinControl::ChangeScale(M, D);
  SetBounds(left, top, FWidth, FHeight);
}

void TCustomForm::TakeDisplayScale() {
  FScaled = false;
  FScale = Screen->GetScale();
  FFont->ScaleBy(FScale, 100);
}

void TCustomForm::Show() {
  if (!FVisible) {
    if (FScaled && !ComponentState().Contains(csDesigning)) ScaleTo(Screen->GetScale());
    HandleNeeded();
    PlaceOnScreen();
    FVisible = true;
    Realign();
    FInvalid.clear();
    NewInvalidationEpoch();
    InvalidateRect(TRect{0, 0, GetClientWidth(), GetClientHeight()});
    FOnShow(this);
    Application->GetBackend()->FormShown(this);
  }
  Application->FormShown(this);
}

void TCustomForm::Hide() {
  if (!FVisible) return;
  FOnHide(this);
  FVisible = false;
  FMouseControl = FCaptureControl = nullptr;
  Application->GetBackend()->FormHidden(this);
  Application->FormHidden(this);
}

void TCustomForm::Close() {
  if (FModal) {
    FModalResult = mrCancel;
    return;
  }
  bool canClose = true;
  FOnCloseQuery(this, canClose);
  if (!canClose) return;
  TCloseAction action = caHide;
  FOnClose(this, action);
  if (action == caNone) return;
  Hide();
  if (Application->GetMainForm() == this) Application->Terminate();
}

namespace {
class TFormModalLoop : public TModalLoop {
 public:
  explicit TFormModalLoop(TCustomForm* f) : form_(f) {}
  TCustomForm* Form() override { return form_; }
  bool Done() override { return form_->GetModalResult() != mrNone || !form_->GetVisible(); }
  void Cancel() override { form_->SetModalResult(mrCancel); }
  void Idle() override { Application->ProcessMessages(); }

 private:
  TCustomForm* form_;
};
}  // namespace

TModalResult TCustomForm::ShowModal() {
  if (FVisible || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  FModalResult = mrNone;
  FModal = true;
  Application->PushModal(this);
  struct Finish {
    TCustomForm* f;
    ~Finish() {
      if (f->FModalResult == mrNone) f->FModalResult = mrCancel;
      f->FModal = false;
      Application->PopModal(f);
      try {
        f->Hide();
      } catch (...) {
        Application->HandleException(f);
      }
    }
  } finish{this};
  Show();
  TFormModalLoop loop(this);
  Application->GetBackend()->RunModal(loop);
  if (!loop.Done()) loop.Cancel();
  return FModalResult;
}

namespace {
// The forms whose focus moves are under way (their exit and enter sequences), innermost last.
std::vector<const TCustomForm*> gMovingFocus;

struct TMovingFocus {
  explicit TMovingFocus(const TCustomForm* F) { gMovingFocus.push_back(F); }
  ~TMovingFocus() { gMovingFocus.pop_back(); }
};

bool MovingFocus(const TCustomForm* F) {
  return std::find(gMovingFocus.begin(), gMovingFocus.end(), F) != gMovingFocus.end();
}
}  // namespace

void TCustomForm::Activated() {
  if (FFreeing) return;
  if (!FActiveControl || !FActiveControl->CanFocus())
    FActiveControl = FindNextControl(nullptr, true, true, false);
  // A move under way (a box shown by an exit handler is closing) finishes by itself: starting
  // it again would leave the control a second time.
  if (FActiveControl && !MovingFocus(this)) SetFocusedControl(FActiveControl);
  FOnActivate(this);
}

void TCustomForm::Deactivated() {
  if (!FFreeing) FOnDeactivate(this);
}

// --- focus

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (Control && (Control == this || !ContainsControl(Control)))
    throw EInvalidOperation("Invalid active control");
  if (!Control) {
    FActiveControl = nullptr;
    if (Active()) SetFocusedControl(this);
    return;
  }
  if (ComponentState().Contains(csLoading) || !Active()) {
    FActiveControl = Control;
    return;
  }
  Control->SetFocus();
}

void TCustomForm::FocusControl(TWinControl* Control) {
  if (Active()) SetFocusedControl(Control);
  else FActiveControl = Control;
}

bool TCustomForm::CanFocus() const { return FVisible && FEnabled; }

void TCustomForm::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  Application->FormShown(this);
}

void TCustomForm::SelectFirst() {
  if (TWinControl* c = FindNextControl(nullptr, true, true, false)) c->SetFocus();
}

bool TCustomForm::SetFocusedControl(TWinControl* Control) {
  if (!Control) Control = this;
  if (!FFocusedControl) FFocusedControl = this;
  TWinControl* old = FFocusWindow ? FFocusWindow : this;
  if (old == Control && FFocusedControl == Control) return true;
  FActiveControl = Control == this ? nullptr : Control;

  // The keyboard focus moves first; the enter/exit sequence follows.
  if (old != Control) {
    FFocusWindow = Control;
    if (old != this) old->Perform(WM_KILLFOCUS, 0, 0);
    if (FFocusWindow != Control) return false;
    if (Control != this) Control->Perform(WM_SETFOCUS, 0, 0);
    if (FFocusWindow != Control) return false;
  }

  // Leave every control that does not contain the new one.
  TMovingFocus moving(this);
  while (FFocusedControl && FFocusedControl != this &&
         !FFocusedControl->ContainsControl(Control)) {
    TWinControl* leaving = FFocusedControl;
    try {
      leaving->Perform(CM_EXIT, 0, 0);
    } catch (...) {
      // The move is abandoned: the focus stays on the control that was being left (unless
      // its handler already put it somewhere else).
      if (FFocusWindow == Control) {
        FFocusWindow = leaving;
        FActiveControl = leaving;
        if (Control != this) Control->Perform(WM_KILLFOCUS, 0, 0);
        leaving->Perform(WM_SETFOCUS, 0, 0);
      }
      throw;
    }
    if (FFocusWindow != Control) return false;  // the handler moved the focus: abandoned
    FFocusedControl = leaving->GetParent() ? leaving->GetParent() : this;
  }

  // Enter each control from below the common parent down to the new one.
  while (FFocusedControl != Control) {
    TWinControl* t = Control;
    while (t->GetParent() && t->GetParent() != FFocusedControl) t = t->GetParent();
    FFocusedControl = t;
    t->Perform(CM_ENTER, 0, 0);
    if (FFocusWindow != Control) return false;
  }
  return true;
}

bool TCustomForm::DialogKey(Word Key, TShiftState Shift) {
  bool alt = Shift.Contains(ssAlt), ctrl = Shift.Contains(ssCtrl);
  if (alt && !ctrl && ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')))
    return AcceleratorKey(static_cast<char>(Key));
  if (Key != VK_TAB && Key != VK_RETURN && Key != VK_ESCAPE) return false;
  for (TControl* c = FocusedWindow(); c; c = c->GetParent())
    if (c->FocusDialogKey(Key, Shift)) return true;
  if (Key == VK_TAB) {
    if (alt || ctrl) return false;
    TWinControl* cur = FocusedWindow() ? FocusedWindow() : FActiveControl;
    SelectNext(cur, !Shift.Contains(ssShift), true);
    return true;
  }
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  for (TWinControl* c : list)
    if (c->IsShowing() && c->GetEnabled() && c->FormDialogKey(Key, Shift)) return true;
  return false;
}

bool TCustomForm::AcceleratorKey(char Key) { return DialogChar(Key); }

void TCustomForm::ControlRemoved(TControl* Control) {
  if (Control == this) return;
  TWinControl* w = AsWindowed(Control);
  auto contains = [&](TControl* c) {
    for (; c; c = c->GetParent())
      if (c == Control) return true;
    return false;
  };
  if (FActiveControl && contains(FActiveControl)) FActiveControl = nullptr;
  if (FFocusWindow && contains(FFocusWindow)) FFocusWindow = nullptr;
  if (FFocusedControl && contains(FFocusedControl)) {
    TWinControl* p = Control->GetParent();
    FFocusedControl = p ? p : this;
  }
  if (FMouseControl && contains(FMouseControl)) FMouseControl = nullptr;
  if (FCaptureControl && contains(FCaptureControl)) FCaptureControl = nullptr;
  if (FOverlay && contains(FOverlay)) FOverlay = nullptr;
  if (Application) Application->HintControlGone(Control);
  (void)w;
}

// --- input

TWinControl* TCustomForm::KeyTarget() {
  return FFocusWindow && FFocusWindow != this ? FFocusWindow : this;
}

bool TCustomForm::KeyDownInput(Word Key, TShiftState Shift) {
  Application->ResetCaretBlink();
  Application->CancelHint();
  TWinControl* target = KeyTarget();
  try {
    TShiftState s = Shift;
    return target->Perform(WM_KEYDOWN, Key, reinterpret_cast<intptr_t>(&s)) == 0;
  } catch (...) {
    Application->HandleException(target);
    return false;
  }
}

void TCustomForm::KeyPressInput(char Key) {
  Application->ResetCaretBlink();
  TWinControl* target = KeyTarget();
  try {
    target->Perform(WM_CHAR, static_cast<unsigned char>(Key), 0);
  } catch (...) {
    Application->HandleException(target);
  }
}

void TCustomForm::MouseWheelInput(TShiftState Shift, int WheelDelta) {
  // The wheel goes to the control with the focus, as keys do.
  TWinControl* target = KeyTarget();
  try {
    TShiftState s = Shift;
    target->Perform(WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<intptr_t>(WheelDelta)),
                    reinterpret_cast<intptr_t>(&s));
  } catch (...) {
    Application->HandleException(target);
  }
}

void TCustomForm::KeyUpInput(Word Key, TShiftState Shift) {
  TWinControl* target = KeyTarget();
  try {
    TShiftState s = Shift;
    target->Perform(WM_KEYUP, Key, reinterpret_cast<intptr_t>(&s));
  } catch (...) {
    Application->HandleException(target);
  }
}

TControl* TCustomForm::ControlAtFormPos(int X, int Y, bool AllowDisabled) const {
  if (FOverlay && FOverlay->IsShowing()) {
    TPoint o = FOverlay->FormClientOrigin();
    if (FOverlay->OverlayRect().Contains(TPoint{X - o.X, Y - o.Y})) return FOverlay;
  }
  const TWinControl* cur = this;
  TControl* found = const_cast<TCustomForm*>(this);
  TPoint p{X, Y};
  for (;;) {
    TControl* c = cur->ControlAtPos(p, true);
    if (!c) break;
    found = c;
    TPoint off = c->GetClientOffset();
    p = TPoint{p.X - c->GetLeft() - off.X, p.Y - c->GetTop() - off.Y};
    TWinControl* w = AsWindowed(c);
    if (!w) break;
    cur = w;
  }
  if (!AllowDisabled)
    for (TControl* c = found; c; c = c->GetParent())
      if (!c->GetEnabled()) return nullptr;
  return found;
}

void TCustomForm::SetMouseControl(TControl* Control) {
  if (Control == FMouseControl) return;
  TControl* old = FMouseControl;
  FMouseControl = Control;
  if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
  if (Control && FMouseControl == Control) Control->Perform(CM_MOUSEENTER, 0, 0);
}

// The shape of the pointer at (X, Y): that of the control holding the mouse, else of the one
// under it, asked in its own coordinates; a control without a window that has no shape of its
// own shows its parent's; a disabled one the arrow.
void TCustomForm::UpdatePointer(int X, int Y) {
  TControl* c = FCaptureControl ? FCaptureControl : ControlAtFormPos(X, Y, true);
  TCursor shape = crDefault;
  for (TControl* p = c; p; p = p->GetParent())
    if (!p->GetEnabled()) c = nullptr;
  for (; c; c = c->GetParent()) {
    TPoint o = c->FormClientOrigin();
    shape = c->CursorAt(X - o.X, Y - o.Y);
    if (shape != crDefault || c->IsWindowed()) break;
  }
  if (shape == crDefault) shape = crArrow;
  if (shape == FPointer) return;
  FPointer = shape;
  if (TBackend* b = Application->GetBackend()) b->SetPointerShape(this, shape);
}

void TCustomForm::RouteMouse(Cardinal Msg, TMouseButton Button, TShiftState Shift, int X, int Y) {
  DeliverMouse(Msg, Button, Shift, X, Y);
  // After the control had the message: a press may have started a drag that shows a shape.
  try {
    UpdatePointer(X, Y);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TCustomForm::DeliverMouse(Cardinal Msg, TMouseButton Button, TShiftState Shift, int X, int Y) {
  TControl* target = FCaptureControl;
  try {
    TControl* under = ControlAtFormPos(X, Y, true);
    SetMouseControl(under);
    if (!IsHintWindow()) {
      if (Msg == WM_MOUSEMOVE) Application->HintMouseMove(under, ClientToScreen(TPoint{X, Y}));
      else if (Msg != WM_LBUTTONUP && Msg != WM_RBUTTONUP && Msg != WM_MBUTTONUP) Application->CancelHint();
    }
    if (!target) {
      target = under;
      for (TControl* c = target; c; c = c->GetParent())
        if (!c->GetEnabled()) return;  // a disabled window gets no mouse input
    }
    if (!target) return;
    bool down = Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
                Msg == WM_LBUTTONDBLCLK;
    bool up = Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP || Msg == WM_MBUTTONUP;
    if (down) {
      if (Button == mbLeft) target->ControlState().Include(csLButtonDown);
      TWinControl* w = AsWindowed(target);
      if (w && w != this && w->FocusOnClick() && !w->Focused() && w->CanFocus()) {
        w->SetFocus();
        if (!w->Focused()) {  // the move was abandoned: the click is lost
          target->ControlState().Exclude(csLButtonDown);
          return;
        }
      }
      if (target->ControlStyle().Contains(csCaptureMouse)) FCaptureControl = target;
    }
    if (up) FCaptureControl = nullptr;
    TPoint o = target->FormClientOrigin();
    TMouseData d{Button, Shift, X - o.X, Y - o.Y};
    target->Perform(Msg, 0, reinterpret_cast<intptr_t>(&d));
  } catch (...) {
    if (target) target->ControlState().Exclude(csLButtonDown);
    Application->HandleException(target ? static_cast<TObject*>(target) : this);
  }
}

namespace {
Cardinal DownMsg(TMouseButton b) {
  return b == mbRight ? WM_RBUTTONDOWN : b == mbMiddle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
}
Cardinal UpMsg(TMouseButton b) {
  return b == mbRight ? WM_RBUTTONUP : b == mbMiddle ? WM_MBUTTONUP : WM_LBUTTONUP;
}
}  // namespace

void TCustomForm::MouseDownInput(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Application->ResetCaretBlink();
  RouteMouse(DownMsg(Button), Button, Shift, X, Y);
}

void TCustomForm::MouseUpInput(TMouseButton Button, TShiftState Shift, int X, int Y) {
  RouteMouse(UpMsg(Button), Button, Shift, X, Y);
}

void TCustomForm::DblClickInput(TMouseButton Button, TShiftState Shift, int X, int Y) {
  RouteMouse(Button == mbLeft ? WM_LBUTTONDBLCLK : DownMsg(Button), Button, Shift, X, Y);
}

void TCustomForm::MouseMoveInput(TShiftState Shift, int X, int Y) {
  RouteMouse(WM_MOUSEMOVE, mbLeft, Shift, X, Y);
}

void TCustomForm::MouseLeaveInput() {
  try {
    SetMouseControl(nullptr);
    FPointer = crDefault;  // outside, the window system shapes it; set again on return
    if (!IsHintWindow()) Application->HintMouseMove(nullptr, TPoint{});
  } catch (...) {
    Application->HandleException(this);
  }
}

// --- loading

void TCustomForm::LoadForm(const std::string& FormText) {
  ReadComponentFromText(FormText, this, Owner());
  DoCreate();
}

void TCustomForm::DoCreate() {
  FCreated = true;
  FOnCreate(this);
}

VRQ_PUBLISH(TCustomForm) {}

VRQ_PUBLISH(TForm) {
  // A form's place is the window system's, in screen pixels: scaling leaves it alone.
  p.Prop("Left", &TForm::GetLeft, &TForm::SetLeft).NoDefault().Pixels(false);
  p.Prop("Top", &TForm::GetTop, &TForm::SetTop).NoDefault().Pixels(false);
  p.Prop("ActiveControl", &TForm::GetActiveControl, &TForm::SetActiveControl);
  p.Prop("BorderStyle", &TForm::GetBorderStyle, &TForm::SetBorderStyle).Default(bsSizeable);
  p.Prop("Caption", &TForm::GetCaption, &TForm::SetCaption);
  p.Prop("ClientHeight", &TForm::GetClientHeight, &TForm::SetClientHeight).NoDefault().Pixels();
  p.Prop("ClientWidth", &TForm::GetClientWidth, &TForm::SetClientWidth).NoDefault().Pixels();
  p.Prop("Color", &TForm::GetColor, &TForm::SetColor).Default(clBtnFace);
  p.Prop("Constraints", &TForm::GetConstraints, &TForm::SetConstraints);
  p.Prop("Ctl3D", &TForm::GetCtl3D, &TForm::SetCtl3D).Default(true);
  p.Prop("Enabled", &TForm::GetEnabled, &TForm::SetEnabled).Default(true);
  p.Prop("Font", &TForm::GetFont, &TForm::SetFont);
  p.Prop("FormStyle", &TForm::GetFormStyle, &TForm::SetFormStyle).Default(fsNormal);
  p.Prop("KeyPreview", &TForm::GetKeyPreview, &TForm::SetKeyPreview).Default(false);
  p.Prop("OldCreateOrder", &TForm::GetOldCreateOrder, &TForm::SetOldCreateOrder).Default(false);
  p.Prop("ParentFont", &TForm::GetParentFont, &TForm::SetParentFont).Default(false);
  p.Prop("PixelsPerInch", &TForm::GetPixelsPerInch, &TForm::SetPixelsPerInch).NoDefault();
  p.Prop("PopupMenu", &TForm::GetPopupMenu, &TForm::SetPopupMenu);
  p.Prop("Position", &TForm::GetPosition, &TForm::SetPosition).Default(poDesigned);
  p.Prop("Scaled", &TForm::GetScaled, &TForm::SetScaled).Default(true);
  p.Prop("ShowHint", &TForm::GetShowHint, &TForm::SetShowHint).Default(false);
  p.Prop("TextHeight", &TForm::GetTextHeight, &TForm::SetTextHeight).NoDefault();
  p.Prop("WindowState", &TForm::GetWindowState, &TForm::SetWindowState).Default(wsNormal);
  p.Event("OnActivate", &TForm::FOnActivate);
  p.Event("OnClick", &TForm::FOnClick);
  p.Event("OnClose", &TForm::FOnClose);
  p.Event("OnCloseQuery", &TForm::FOnCloseQuery);
  p.Event("OnCreate", &TForm::FOnCreate);
  p.Event("OnDblClick", &TForm::FOnDblClick);
  p.Event("OnDeactivate", &TForm::FOnDeactivate);
  p.Event("OnDestroy", &TForm::FOnDestroy);
  p.Event("OnHide", &TForm::FOnHide);
  p.Event("OnKeyDown", &TForm::FOnKeyDown);
  p.Event("OnKeyPress", &TForm::FOnKeyPress);
  p.Event("OnKeyUp", &TForm::FOnKeyUp);
  p.Event("OnMouseDown", &TForm::FOnMouseDown);
  p.Event("OnMouseMove", &TForm::FOnMouseMove);
  p.Event("OnMouseUp", &TForm::FOnMouseUp);
  p.Event("OnResize", &TForm::FOnResize);
  p.Event("OnShow", &TForm::FOnShow);
}
