#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/controls/DisplayScale.h"
#include "platform/controls/Form.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WinControl.h"

// --- TSizeConstraints

void TSizeConstraints::SetMaxHeight(int Value) {
  if (Value == FMaxHeight) return;
  FMaxHeight = Value;
  if (FMaxHeight > 0 && FMaxHeight < FMinHeight) FMinHeight = FMaxHeight;
  Changed();
}
void TSizeConstraints::SetMaxWidth(int Value) {
  if (Value == FMaxWidth) return;
  FMaxWidth = Value;
  if (FMaxWidth > 0 && FMaxWidth < FMinWidth) FMinWidth = FMaxWidth;
  Changed();
}
void TSizeConstraints::SetMinHeight(int Value) {
  if (Value == FMinHeight) return;
  FMinHeight = Value;
  if (FMaxHeight > 0 && FMinHeight > FMaxHeight) FMaxHeight = FMinHeight;
  Changed();
}
void TSizeConstraints::SetMinWidth(int Value) {
  if (Value == FMinWidth) return;
  FMinWidth = Value;
  if (FMaxWidth > 0 && FMinWidth > FMaxWidth) FMaxWidth = FMinWidth;
  Changed();
}

void TSizeConstraints::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TSizeConstraints*>(Source)) {
    FMaxHeight = s->FMaxHeight;
    FMaxWidth = s->FMaxWidth;
    FMinHeight = s->FMinHeight;
    FMinWidth = s->FMinWidth;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

TPersistent* TSizeConstraints::GetOwner() { return FControl; }

void TSizeConstraints::Apply(int& Width, int& Height) const {
  if (FMinWidth > 0 && Width < FMinWidth) Width = FMinWidth;
  if (FMaxWidth > 0 && Width > FMaxWidth) Width = FMaxWidth;
  if (FMinHeight > 0 && Height < FMinHeight) Height = FMinHeight;
  if (FMaxHeight > 0 && Height > FMaxHeight) Height = FMaxHeight;
}

void TSizeConstraints::ScaleBy(int M, int D) {
  FMaxHeight = MulDivPixels(FMaxHeight, M, D);
  FMaxWidth = MulDivPixels(FMaxWidth, M, D);
  FMinHeight = MulDivPixels(FMinHeight, M, D);
  FMinWidth = MulDivPixels(FMinWidth, M, D);
}

void TSizeConstraints::Changed() {
  if (FControl)
    FControl->SetBounds(FControl->GetLeft(), FControl->GetTop(), FControl->GetWidth(),
                        FControl->GetHeight());
}

VRQ_PUBLISH(TSizeConstraints) {
  p.Prop("MaxHeight", &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight).Default(0).Pixels();
  p.Prop("MaxWidth", &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth).Default(0).Pixels();
  p.Prop("MinHeight", &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight).Default(0).Pixels();
  p.Prop("MinWidth", &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth).Default(0).Pixels();
}

// --- TControl

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>(this)) {
  FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl() {
  if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(this);
  if (FParent) FParent->RemoveControl(this);
}

intptr_t TControl::Perform(Cardinal Msg, uintptr_t WParam, intptr_t LParam) {
  TMessage m{};
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  m.Result = 0;
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& Message) { Dispatch(Message); }

void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT:
      if (auto* c = reinterpret_cast<TCanvas*>(Message.WParam)) Paint(*c);
      return;
    case WM_NCPAINT:
      if (auto* c = reinterpret_cast<TCanvas*>(Message.WParam)) PaintNonClient(*c);
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      if (d->Button == mbLeft) {
        FControlState.Include(csLButtonDown);
        FControlState.Include(csClicked);
      }
      DefaultHandler(Message);
      MouseDown(d->Button, d->Shift, d->X, d->Y);
      return;
    }
    case WM_LBUTTONDBLCLK: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      FControlState.Include(csLButtonDown);
      DefaultHandler(Message);
      if (FControlStyle.Contains(csDoubleClicks)) DblClick();
      MouseDown(d->Button, d->Shift + TShiftState{ssDouble}, d->X, d->Y);
      return;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      bool clicked = d->Button == mbLeft && FControlState.Contains(csClicked);
      if (d->Button == mbLeft) {
        FControlState.Exclude(csLButtonDown);
        FControlState.Exclude(csClicked);
      }
      DefaultHandler(Message);
      TPoint off = GetClientOffset();
      bool inside = d->X >= -off.X && d->Y >= -off.Y && d->X < FWidth - off.X &&
                    d->Y < FHeight - off.Y;
      if (clicked && inside && FControlStyle.Contains(csClickEvents)) Click();
      MouseUp(d->Button, d->Shift, d->X, d->Y);
      // The right button's release asks for the context menu, where it was released.
      if (d->Button == mbRight && inside) {
        TPoint at = ClientToScreen(TPoint{d->X, d->Y});
        Perform(WM_CONTEXTMENU, 0, reinterpret_cast<intptr_t>(&at));
      }
      return;
    }
    case WM_CONTEXTMENU:
      ContextMenu(Message);
      return;
    case WM_MOUSEMOVE: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      DefaultHandler(Message);
      MouseMove(d->Shift, d->X, d->Y);
      return;
    }
    case CM_MOUSEENTER:
      FMouseInControl = true;
      return;
    case CM_MOUSELEAVE:
      FMouseInControl = false;
      return;
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      Invalidate();
      return;
    default:
      TComponent::Dispatch(Message);
  }
}

void TControl::ContextMenu(TMessage& Message) {
  TPoint at = Message.LParam ? *reinterpret_cast<const TPoint*>(Message.LParam) : TPoint{-1, -1};
  const bool fromKeyboard = at.X == -1 && at.Y == -1;
  // From the keyboard the menu opens under the control.
  if (fromKeyboard) at = ClientToScreen(TPoint{0, GetClientHeight()});
  bool handled = false;
  FOnContextPopup(this, fromKeyboard ? TPoint{-1, -1} : ScreenToClient(at), handled);
  if (handled) {
    Message.Result = 1;
    return;
  }
  if (auto* menu = dynamic_cast<TPopupMenu*>(FPopupMenu); menu && menu->GetAutoPopup()) {
    menu->SetPopupComponent(this);
    menu->Popup(at.X, at.Y);
    Message.Result = 1;
    return;
  }
  // The control's own menu (an edit's), else the parent's.
  DefaultHandler(Message);
  if (!Message.Result && FParent) Message.Result = FParent->Perform(WM_CONTEXTMENU, 0, Message.LParam);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
  if (auto* w = dynamic_cast<TWinControl*>(Value)) SetParent(w);
}

void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  for (TWinControl* p = AParent; p; p = p->FParent)
    if (p == this) throw EInvalidOperation("A control cannot be its own parent's parent");
  if (FParent) {
    Invalidate();
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(this);
    FParent->RemoveControl(this);
  }
  // The control's area (and its children's) is now on another form, or on none.
  NewInvalidationEpoch();
  if (AParent) {
    AParent->InsertControl(this);
    if (FParentColor) ParentColorChanged();
    if (FParentFont) ParentFontChanged();
    if (FParentShowHint) FShowHint = AParent->FShowHint;
    if (FParentCtl3D) FCtl3D = AParent->FCtl3D;
    if (FParentBiDiMode) FBiDiMode = AParent->FBiDiMode;
    Invalidate();
  }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (FOnConstrainedResize.Assigned()) {
    // The handler may narrow the limits for this one change.
    int minW = FConstraints->GetMinWidth(), minH = FConstraints->GetMinHeight();
    int maxW = FConstraints->GetMaxWidth(), maxH = FConstraints->GetMaxHeight();
    FOnConstrainedResize(this, minW, minH, maxW, maxH);
    if (minW > 0 && AWidth < minW) AWidth = minW;
    if (maxW > 0 && AWidth > maxW) AWidth = maxW;
    if (minH > 0 && AHeight < minH) AHeight = minH;
    if (maxH > 0 && AHeight > maxH) AHeight = maxH;
  } else {
    FConstraints->Apply(AWidth, AHeight);
  }
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  if (FOnCanResize.Assigned() && (AWidth != FWidth || AHeight != FHeight)) {
    bool resize = true;
    FOnCanResize(this, AWidth, AHeight, resize);
    if (!resize) {
      AWidth = FWidth;
      AHeight = FHeight;
    }
  }
  bool sized = AWidth != FWidth || AHeight != FHeight;
  Invalidate();
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  NewInvalidationEpoch();
  Invalidate();
  BoundsChanged();
  if (FParent && FAlign != alNone) FParent->Realign();
  if (sized && !ComponentState().Contains(csLoading)) Resize();
}

TRect TControl::GetClientRect() const { return TRect{0, 0, FWidth, FHeight}; }

void TControl::ChangeScale(int M, int D) {
  if (M == D) return;
  // The limits first, so that they do not hold the new size back.
  FConstraints->ScaleBy(M, D);
  SetBounds(MulDivPixels(FLeft, M, D), MulDivPixels(FTop, M, D), MulDivPixels(FWidth, M, D),
            MulDivPixels(FHeight, M, D));
  // After the bounds: a control sized by its text sizes itself to the new font.
  if (!FParentFont) FFont->ScaleBy(M, D);
}

int TControl::ScalePercent() const {
  const TCustomForm* form = GetParentForm(this);
  return form ? form->GetScale() : 100;
}

int TControl::ScalePx(int V) const { return ScalePixels(V, ScalePercent()); }

int TControl::GetClientWidth() const {
  TRect r = GetClientRect();
  return r.Right - r.Left;
}
int TControl::GetClientHeight() const {
  TRect r = GetClientRect();
  return r.Bottom - r.Top;
}
void TControl::SetClientWidth(int Value) {
  SetWidth(FWidth - GetClientWidth() + Value);
}
void TControl::SetClientHeight(int Value) {
  SetHeight(FHeight - GetClientHeight() + Value);
}

TPoint TControl::FormClientOrigin() const {
  // The form's client area is the origin; each parent adds its position and frame.
  TPoint off = GetClientOffset();
  int x = off.X, y = off.Y;
  const TControl* c = this;
  if (c->IsForm()) return TPoint{0, 0};
  while (c->FParent) {
    x += c->FLeft;
    y += c->FTop;
    const TWinControl* p = c->FParent;
    if (p->IsForm()) break;
    TPoint po = p->GetClientOffset();
    x += po.X;
    y += po.Y;
    c = p;
  }
  return TPoint{x, y};
}

TPoint TControl::ClientOrigin() const {
  TPoint p = FormClientOrigin();
  if (TCustomForm* form = GetParentForm(this)) {
    p.X += form->FLeft;
    p.Y += form->FTop;
  } else if (!FParent) {
    p.X += FLeft;
    p.Y += FTop;
  }
  return p;
}

TPoint TControl::ClientToScreen(const TPoint& P) const {
  TPoint o = ClientOrigin();
  return TPoint{P.X + o.X, P.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& P) const {
  TPoint o = ClientOrigin();
  return TPoint{P.X - o.X, P.Y - o.Y};
}

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  if (!Value) Invalidate();
  FVisible = Value;
  Perform(CM_VISIBLECHANGED, Value ? 1 : 0);
  if (Value) Invalidate();
  if (FParent && FAlign != alNone) FParent->Realign();
}

bool TControl::IsShowing() const {
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->FVisible) return false;
  return true;
}

void TControl::SetColor(TColor Value) {
  if (FColor == Value && !FParentColor) return;
  FParentColor = false;
  if (FColor == Value) return;
  FColor = Value;
  Perform(CM_COLORCHANGED);
  if (TWinControl* w = AsWindowed(this))
    for (int i = 0; i < w->ControlCount(); ++i)
      if (TControl* c = w->Controls(i); c->FParentColor) c->ParentColorChanged();
}

void TControl::SetParentColor(bool Value) {
  if (FParentColor == Value) return;
  FParentColor = Value;
  if (Value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  if (FColor == FParent->FColor) return;
  FColor = FParent->FColor;
  Perform(CM_COLORCHANGED);
  if (TWinControl* w = AsWindowed(this))
    for (int i = 0; i < w->ControlCount(); ++i)
      if (TControl* c = w->Controls(i)) c->ParentColorChanged();
}

void TControl::SetFont(TFont* Value) { FFont->Assign(Value); }

void TControl::FontChanged(TObject*) {
  if (!FInFontChange) FParentFont = false;
  Perform(CM_FONTCHANGED);
  if (TWinControl* w = AsWindowed(this))
    for (int i = 0; i < w->ControlCount(); ++i)
      if (TControl* c = w->Controls(i)) c->ParentFontChanged();
}

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  FInFontChange = true;
  try {
    FFont->Assign(FParent->FFont.get());
  } catch (...) {
    FInFontChange = false;
    throw;
  }
  FInFontChange = false;
}

void TControl::SetText(const std::string& Value) {
  if (TextIs(Value)) return;
  SetTextBuf(Value);
  Perform(CM_TEXTCHANGED);
}

void TControl::SetTextBuf(const std::string& Value) { FText = Value; }

void TControl::SetParentShowHint(bool Value) {
  FParentShowHint = Value;
  if (Value && FParent) FShowHint = FParent->FShowHint;
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  if (FParent) FParent->Realign();
}

void TControl::SetCtl3D(bool Value) {
  FParentCtl3D = false;
  if (FCtl3D == Value) return;
  FCtl3D = Value;
  Invalidate();
}

void TControl::SetParentCtl3D(bool Value) {
  FParentCtl3D = Value;
  if (Value && FParent && FParent->FCtl3D != FCtl3D) {
    SetCtl3D(FParent->FCtl3D);
    FParentCtl3D = true;
  }
}

void TControl::SetBiDiMode(TBiDiMode Value) {
  FParentBiDiMode = false;
  if (FBiDiMode == Value) return;
  FBiDiMode = Value;
  Invalidate();
}

void TControl::SetParentBiDiMode(bool Value) {
  FParentBiDiMode = Value;
  if (Value && FParent) FBiDiMode = FParent->FBiDiMode;
}

bool TControl::UseRightToLeftAlignment() { return FBiDiMode == bdRightToLeft; }
bool TControl::UseRightToLeftReading() { return FBiDiMode != bdLeftToRight; }

void TControl::SetPopupMenu(TComponent* Value) {
  if (FPopupMenu == Value) return;
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Value;
  if (Value) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

namespace {
uint64_t gInvalidationEpoch = 1;
}  // namespace

void TControl::NewInvalidationEpoch() { ++gInvalidationEpoch; }

void TControl::Invalidate() {
  if (!FVisible && !IsForm()) return;
  // One change often invalidates twice (a new text: the edit, then CM_TEXTCHANGED).
  if (FInvalidatedIn == gInvalidationEpoch) return;
  TCustomForm* form = GetParentForm(this);
  if (!form || form == this) return;
  TPoint o = FormClientOrigin();
  TPoint off = GetClientOffset();
  form->InvalidateRect(TRect{o.X - off.X, o.Y - off.Y, o.X - off.X + FWidth,
                             o.Y - off.Y + FHeight});
  FInvalidatedIn = gInvalidationEpoch;
}

void TControl::InvalidateClientArea(const TRect& Area) {
  if (!FVisible || FInvalidatedIn == gInvalidationEpoch) return;  // all of it is pending already
  TCustomForm* form = GetParentForm(this);
  if (!form || form == this) return;
  TPoint o = FormClientOrigin();
  form->InvalidateRect(OffsetRect(IntersectRect(Area, GetClientRect()), o.X, o.Y));
}

bool TControl::ScrollClientArea(const TRect& Area, int DY, const TRepeatingLines* Lines) {
  TCustomForm* form = GetParentForm(this);
  if (!FVisible || !form || form == this || !IsShowing()) return false;
  if (FInvalidatedIn == gInvalidationEpoch) return true;  // all of it is repainted anyway
  TRect area = IntersectRect(Area, GetClientRect());
  if (TWinControl* w = AsWindowed(this))  // a child over the area stays where it is
    for (int i = 0; i < w->ControlCount(); ++i)
      if (w->Controls(i)->GetVisible() && !IntersectRect(w->Controls(i)->BoundsRect(), area).IsEmpty())
        return false;
  TPoint o = FormClientOrigin();
  TRect r = OffsetRect(area, o.X, o.Y);
  // Only what every parent shows: pixels from outside it were never painted for this control.
  // A sibling lying over the way (of this control or of a parent) would be moved with it.
  const TControl* self = this;
  for (TWinControl* p = FParent; p; self = p, p = p->GetParent()) {
    for (int i = 0; i < p->ControlCount(); ++i) {
      TControl* c = p->Controls(i);
      if (c != self && c->GetVisible() &&
          !IntersectRect(c->BoundsRect(), self->BoundsRect()).IsEmpty())
        return false;
    }
    if (p == form) break;
    TPoint po = p->FormClientOrigin();
    r = IntersectRect(r, Bounds(po.X, po.Y, p->GetClientWidth(), p->GetClientHeight()));
  }
  if (!Lines) return form->ScrollRect(r, DY);
  TRepeatingLines onForm = *Lines;
  onForm.Origin += o.Y;
  return form->ScrollRect(r, DY, &onForm);
}

TCursor TControl::CursorAt(int, int) const { return FCursor; }

void TControl::Update() {
  if (TCustomForm* form = GetParentForm(this)) form->PaintPending();
}

void TControl::PaintNonClient(TCanvas&) {}
void TControl::Paint(TCanvas&) {}

void TControl::Click() { FOnClick(this); }
void TControl::DblClick() { FOnDblClick(this); }
void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FOnMouseDown(this, Button, Shift, X, Y);
}
void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FOnMouseUp(this, Button, Shift, X, Y);
}
void TControl::MouseMove(TShiftState Shift, int X, int Y) { FOnMouseMove(this, Shift, X, Y); }
void TControl::Resize() { FOnResize(this); }
void TControl::Changed() {}

void TControl::Loaded() {
  TComponent::Loaded();
  if (FParent) {
    if (FParentColor) ParentColorChanged();
    if (FParentFont) ParentFontChanged();
  }
}

TCustomForm* GetParentForm(const TControl* Control) {
  const TControl* c = Control;
  while (c && c->GetParent()) c = c->GetParent();
  if (!c || !c->IsForm()) return nullptr;
  return static_cast<TCustomForm*>(const_cast<TControl*>(c));
}

VRQ_PUBLISH(TControl) {
  p.Prop("Left", &TControl::GetLeft, &TControl::SetLeft).NoDefault().Pixels();
  p.Prop("Top", &TControl::GetTop, &TControl::SetTop).NoDefault().Pixels();
  p.Prop("Width", &TControl::GetWidth, &TControl::SetWidth).NoDefault().Pixels();
  p.Prop("Height", &TControl::GetHeight, &TControl::SetHeight).NoDefault().Pixels();
  p.Prop("Cursor", &TControl::GetCursor, &TControl::SetCursor).Default(crDefault);
  p.Prop("Hint", &TControl::GetHint, &TControl::SetHint);
}
