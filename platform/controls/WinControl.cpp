#include "platform/controls/WinControl.h"

#include <algorithm>
#include <iterator>

#include "platform/controls/Draw.h"
#include "platform/controls/Form.h"
#include "platform/controls/Menus.h"
#include "platform/rtl/SysUtils.h"

namespace {
uintptr_t gNextHandle = 1;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // The form forgets this control and everything inside it while the tree is still whole.
  if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(this);
  if (FParent) FParent->RemoveControl(this);
  // Children still parented here go with their parent.
  while (!FControls.empty()) {
    TControl* c = FControls.back();
    RemoveControl(c);
    delete c;
  }
  FHandle = 0;
}

void TWinControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
      WMKeyDown(Message);
      return;
    case WM_KEYUP:
      WMKeyUp(Message);
      return;
    case WM_CHAR:
      WMChar(Message);
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    case CM_ENABLEDCHANGED:
      if (!GetEnabled()) RemoveFocus();
      if (FHandle) {
        if (FEnabled) FStyle &= ~WS_DISABLED;
        else FStyle |= WS_DISABLED;
      }
      Invalidate();
      return;
    case CM_VISIBLECHANGED:
      if (!FVisible) RemoveFocus();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      DefaultHandler(Message);
      return;
    default:
      TControl::Dispatch(Message);
  }
}

// --- children

void TWinControl::InsertControl(TControl* AControl) {
  // A control is in FControls exactly while its FParent is this (only these two set it), so
  // the test costs nothing however many children there are.
  if (AControl->FParent == this) return;
  FControls.push_back(AControl);
  AControl->FParent = this;
  if (TWinControl* w = AsWindowed(AControl)) {
    FTabList.push_back(w);
    if (FHandle) w->CreateHandle();
  }
  if (AControl->FAlign != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
  // Searched from the back: controls are freed last-first (an owner frees its components so),
  // which keeps freeing a parent of n children linear.
  auto it = std::find(FControls.rbegin(), FControls.rend(), AControl);
  if (it == FControls.rend()) return;
  FControls.erase(std::next(it).base());
  // By address: a control being destroyed no longer has its dynamic type.
  auto t = std::find_if(FTabList.rbegin(), FTabList.rend(),
                        [&](TWinControl* w) { return static_cast<TControl*>(w) == AControl; });
  if (t != FTabList.rend()) FTabList.erase(std::next(t).base());
  AControl->FParent = nullptr;
  if (AControl->FAlign != alNone && !ComponentState().Contains(csDestroying)) Realign();
}

bool TWinControl::ContainsControl(const TControl* Control) const {
  for (const TControl* c = Control; c; c = c->GetParent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled,
                                    bool AllowWinControls) const {
  auto hit = [&](TControl* c) {
    return c->FVisible && (AllowDisabled || c->GetEnabled()) && Pos.X >= c->FLeft &&
           Pos.Y >= c->FTop && Pos.X < c->FLeft + c->FWidth && Pos.Y < c->FTop + c->FHeight;
  };
  // Windows lie above the graphic controls of the same parent.
  if (AllowWinControls)
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
      if ((*it)->IsWindowed() && hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (!(*it)->IsWindowed() && hit(*it)) return *it;
  return nullptr;
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  // The root's own components without a parent (data sources, datasets) come first, so that a
  // form's file keeps them; then the controls a control parents when the root owns them.
  if (Root == this) TComponent::GetChildren(Proc, Root);
  for (TControl* c : FControls)
    if (c->Owner() == Root) Proc(c);
}

// --- tab order

void TWinControl::SetTabStop(bool Value) {
  if (FTabStop == Value) return;
  FTabStop = Value;
  if (FHandle) {
    if (Value) FStyle |= WS_TABSTOP;
    else FStyle &= ~WS_TABSTOP;
  }
}

int TWinControl::GetTabOrder() const {
  if (FParent) {
    auto& l = FParent->FTabList;
    auto it = std::find(l.begin(), l.end(), this);
    if (it != l.end()) return static_cast<int>(it - l.begin());
  }
  return FTabOrder;
}

void TWinControl::SetTabOrder(int Value) {
  FTabOrder = Value;
  if (FParent && !ComponentState().Contains(csLoading)) UpdateTabOrder(Value);
}

void TWinControl::UpdateTabOrder(int Value) {
  if (!FParent) return;
  auto& l = FParent->FTabList;
  auto it = std::find(l.begin(), l.end(), this);
  if (it == l.end()) return;
  int cur = static_cast<int>(it - l.begin());
  int count = static_cast<int>(l.size());
  if (Value < 0) Value = count - 1;
  if (Value >= count) Value = count - 1;
  if (Value == cur) return;
  l.erase(it);
  l.insert(l.begin() + Value, this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const {
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  auto it = std::find(list.begin(), list.end(), CurControl);
  int start = it == list.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = GoForward ? (i + 1) % n : (i + n - 1) % n;
    TWinControl* c = list[static_cast<size_t>(i)];
    if (c == CurControl) return nullptr;
    if ((!CheckTabStop || c->FTabStop) && (!CheckParent || c->FParent == this) &&
        c->CanFocus())
      return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* c = FindNextControl(CurControl, GoForward, CheckTabStop, false))
    c->SetFocus();
}

// --- focus

bool TWinControl::Focused() const {
  TCustomForm* form = GetParentForm(this);
  return form && form->Active() && form->FFocusWindow == this;
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm(this);
  if (!form) return false;
  for (const TControl* c = this; c; c = c->FParent)
    if (!c->FVisible || !c->GetEnabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(this);
  if (!form)
    throw EInvalidOperation(Format("Control '%s' has no parent window", GetName().c_str()));
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  form->FocusControl(this);
}

bool TWinControl::WantsKey(Word, TShiftState) const { return false; }

void TWinControl::RemoveFocus() {
  TCustomForm* form = GetParentForm(this);
  if (!form || form == this) return;
  if (form->FActiveControl && ContainsControl(form->FActiveControl) && !form->Active())
    form->FActiveControl = nullptr;
  if (form->FFocusWindow && form->FFocusWindow != form && ContainsControl(form->FFocusWindow))
    form->SetFocusedControl(form);
}

// --- window model

uintptr_t TWinControl::GetHandle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle) return;
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = FText;
  Params.Style = WS_CHILD;
  if (FVisible) Params.Style |= WS_VISIBLE;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  if (!FEnabled) Params.Style |= WS_DISABLED;
  Params.ExStyle = 0;
  Params.X = FLeft;
  Params.Y = FTop;
  Params.Width = FWidth;
  Params.Height = FHeight;
  Params.WndParent = FParent;
  Params.WinClassName = ClassName();
}

void TWinControl::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  FStyle = p.Style;
  FExStyle = p.ExStyle;
  FHandle = gNextHandle++;
}

void TWinControl::DestroyWnd() { FHandle = 0; }

void TWinControl::CreateHandle() {
  if (!FHandle) CreateWnd();
  for (TControl* c : FControls)
    if (TWinControl* w = AsWindowed(c)) w->CreateHandle();
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  FControlState.Include(csDestroyingHandle);
  for (TControl* c : FControls)
    if (TWinControl* w = AsWindowed(c)) w->DestroyHandle();
  DestroyWnd();
  FHandle = 0;
  FFrameWidth = -1;
  FControlState.Exclude(csDestroyingHandle);
}

void TWinControl::RecreateWnd() {
  // The style may have changed: the frame, and with it the children's place on the form.
  FFrameWidth = -1;
  NewInvalidationEpoch();
  if (!FHandle) return;
  DestroyHandle();
  CreateHandle();
  Invalidate();
}

uint32_t TWinControl::CurrentStyle() const {
  if (FHandle) return FStyle;
  TCreateParams p;
  const_cast<TWinControl*>(this)->CreateParams(p);
  return p.Style;
}

uint32_t TWinControl::CurrentExStyle() const {
  if (FHandle) return FExStyle;
  TCreateParams p;
  const_cast<TWinControl*>(this)->CreateParams(p);
  return p.ExStyle;
}

int TWinControl::FrameWidth() const {
  if (FHandle) {
    if (FExStyle & WS_EX_CLIENTEDGE) return 2;
    return (FStyle & WS_BORDER) ? 1 : 0;
  }
  if (FFrameWidth < 0) {
    TCreateParams p;
    const_cast<TWinControl*>(this)->CreateParams(p);
    FFrameWidth = (p.ExStyle & WS_EX_CLIENTEDGE) ? 2 : (p.Style & WS_BORDER) ? 1 : 0;
  }
  return FFrameWidth;
}

TPoint TWinControl::GetClientOffset() const {
  int f = FrameWidth();
  return TPoint{f, f};
}

TRect TWinControl::GetClientRect() const {
  int f = FrameWidth();
  return TRect{0, 0, std::max(0, FWidth - 2 * f), std::max(0, FHeight - 2 * f)};
}

// --- alignment

void TWinControl::Realign() {
  if (FAlignLevel > 0) return;
  TRect r = GetClientRect();
  ++FAlignLevel;
  try {
    AlignControls(nullptr, r);
  } catch (...) {
    --FAlignLevel;
    throw;
  }
  --FAlignLevel;
}

void TWinControl::AlignControls(TControl*, TRect& Rect) {
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : FControls) {
      if (c->FAlign != a || !c->FVisible) continue;
      int w = Rect.Right - Rect.Left, h = Rect.Bottom - Rect.Top;
      switch (a) {
        case alTop:
          c->SetBounds(Rect.Left, Rect.Top, w, c->FHeight);
          Rect.Top += c->FHeight;
          break;
        case alBottom:
          c->SetBounds(Rect.Left, Rect.Bottom - c->FHeight, w, c->FHeight);
          Rect.Bottom -= c->FHeight;
          break;
        case alLeft:
          c->SetBounds(Rect.Left, Rect.Top, c->FWidth, h);
          Rect.Left += c->FWidth;
          break;
        case alRight:
          c->SetBounds(Rect.Right - c->FWidth, Rect.Top, c->FWidth, h);
          Rect.Right -= c->FWidth;
          break;
        default:
          c->SetBounds(Rect.Left, Rect.Top, w, h);
          break;
      }
    }
  }
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  int oldW = GetClientWidth(), oldH = GetClientHeight();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  int dw = GetClientWidth() - oldW, dh = GetClientHeight() - oldH;
  if ((dw == 0 && dh == 0) || ComponentState().Contains(csLoading) || FScaling) return;
  // Children anchored to the right or bottom edge keep their distance to it.
  for (TControl* c : std::vector<TControl*>(FControls)) {
    if (c->FAlign != alNone) continue;
    TAnchors a = c->FAnchors;
    int l = c->FLeft, t = c->FTop, w = c->FWidth, h = c->FHeight;
    if (a.Contains(akRight)) {
      if (a.Contains(akLeft)) w += dw;
      else l += dw;
    }
    if (a.Contains(akBottom)) {
      if (a.Contains(akTop)) h += dh;
      else t += dh;
    }
    if (l != c->FLeft || t != c->FTop || w != c->FWidth || h != c->FHeight) c->SetBounds(l, t, w, h);
  }
}

void TWinControl::BoundsChanged() { Realign(); }

void TWinControl::ChangeScale(int M, int D) {
  if (M == D) return;
  ++FAlignLevel;
  FScaling = true;
  try {
    for (TControl* c : std::vector<TControl*>(FControls)) c->ChangeScale(M, D);
    TControl::ChangeScale(M, D);
  } catch (...) {
    --FAlignLevel;
    FScaling = false;
    throw;
  }
  --FAlignLevel;
  FScaling = false;
  Realign();
}

// --- keyboard

void TWinControl::KeyDown(Word& Key, TShiftState Shift) { FOnKeyDown(this, Key, Shift); }
void TWinControl::KeyPress(char& Key) { FOnKeyPress(this, Key); }
void TWinControl::KeyUp(Word& Key, TShiftState Shift) { FOnKeyUp(this, Key, Shift); }
void TWinControl::DoEnter() { FOnEnter(this); }
void TWinControl::DoExit() { FOnExit(this); }

void TWinControl::WMKeyDown(TMessage& Message) {
  Word key = static_cast<Word>(Message.WParam);
  TShiftState shift;
  if (Message.LParam) shift = *reinterpret_cast<const TShiftState*>(Message.LParam);
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->FKeyPreview) {
    form->KeyDown(key, shift);
    if (key == 0) return;
  }
  KeyDown(key, shift);
  if (key == 0) return;
  // The menu key and Shift+F10 open the context menu; a popup menu's shortcut runs its item.
  if (key == VK_APPS || (key == VK_F10 && shift == TShiftState{ssShift})) {
    TPoint fromKeyboard{-1, -1};
    Perform(WM_CONTEXTMENU, 0, reinterpret_cast<intptr_t>(&fromKeyboard));
    Message.Result = 1;
    return;
  }
  for (TControl* c = this; c; c = c->GetParent())
    if (auto* menu = dynamic_cast<TPopupMenu*>(c->GetPopupMenu()))
      if (TMenuItem* item = menu->FindShortCut(ShortCut(key, shift))) {
        item->Click();
        Message.Result = 1;
        return;
      }
  if (form && !WantsKey(key, shift) && form->DialogKey(key, shift)) {
    Message.Result = 1;  // used by the form: no character follows
    return;
  }
  Message.WParam = key;
  DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  Word key = static_cast<Word>(Message.WParam);
  TShiftState shift;
  if (Message.LParam) shift = *reinterpret_cast<const TShiftState*>(Message.LParam);
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->FKeyPreview) {
    form->KeyUp(key, shift);
    if (key == 0) return;
  }
  KeyUp(key, shift);
  if (key == 0) return;
  Message.WParam = key;
  DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  char key = static_cast<char>(static_cast<unsigned char>(Message.WParam));
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->FKeyPreview) {
    form->KeyPress(key);
    if (key == 0) return;
  }
  KeyPress(key);
  if (key == 0) return;
  Message.WParam = static_cast<unsigned char>(key);
  DefaultHandler(Message);
}

bool TWinControl::DialogChar(char Key) {
  for (TControl* c : FControls)
    if (c->GetVisible() && c->GetEnabled() && c->DialogChar(Key)) return true;
  return false;
}

// --- parent, loading

void TWinControl::SetParent(TWinControl* AParent) {
  TControl::SetParent(AParent);
  FFrameWidth = -1;  // the parent's Ctl3D may have come with it
  if (AParent && FTabOrder >= 0 && !ComponentState().Contains(csLoading))
    UpdateTabOrder(FTabOrder);
  if (AParent && AParent->FHandle) CreateHandle();
}

void TWinControl::Loaded() {
  FFrameWidth = -1;
  TControl::Loaded();
  if (FParent && FTabOrder >= 0) UpdateTabOrder(FTabOrder);
  Realign();
}

void TWinControl::SetCtl3D(bool Value) {
  bool changed = FCtl3D != Value;
  TControl::SetCtl3D(Value);
  if (!changed) return;
  RecreateWnd();
  for (TControl* c : FControls)
    if (c->FParentCtl3D) {
      c->SetCtl3D(Value);
      c->FParentCtl3D = true;
    }
}

void TWinControl::ParentColorChanged() { TControl::ParentColorChanged(); }
void TWinControl::ParentFontChanged() { TControl::ParentFontChanged(); }

// --- painting

void TWinControl::PaintNonClient(TCanvas& Canvas) {
  TRect r{0, 0, FWidth, FHeight};
  uint32_t ex = FHandle ? FExStyle : CurrentExStyle();
  uint32_t st = FHandle ? FStyle : CurrentStyle();
  if (ex & WS_EX_CLIENTEDGE) DrawSunkenEdge(Canvas, r);
  else if (st & WS_BORDER) DrawSingleBorder(Canvas, r);
}

void TWinControl::Paint(TCanvas& Canvas) { FillBackground(Canvas, GetClientRect(), FColor); }

void TWinControl::FillBackground(TCanvas& Canvas, const TRect& R, TColor Color) const {
  TRect area = IntersectRect(R, Canvas.GetClipRect());
  if (area.IsEmpty()) return;
  std::vector<TRect> holes;
  for (TControl* c : FControls)
    if (c->GetVisible() && c->IsOpaque()) {
      TRect r = IntersectRect(c->BoundsRect(), area);
      if (!r.IsEmpty()) holes.push_back(r);
    }
  if (holes.empty()) {
    FillRectColor(Canvas, area, Color);
    return;
  }
  // Sweep down the holes' top and bottom edges. Between two edges the holes that span the band
  // (kept sorted by their left edge) leave the same gaps on every row; a band whose gaps equal
  // the previous band's extends it, so each gap is filled as one rectangle.
  std::vector<int> edges{area.Top, area.Bottom};
  for (const TRect& h : holes) {
    edges.push_back(h.Top);
    edges.push_back(h.Bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::sort(holes.begin(), holes.end(), [](const TRect& a, const TRect& b) { return a.Top < b.Top; });
  std::vector<TRect> active;
  std::vector<std::pair<int, int>> gaps, pending;  // x ranges of this band and of the one open
  int pendingTop = area.Top;
  size_t next = 0;
  auto flush = [&](int bottom) {
    for (const auto& g : pending) FillRectColor(Canvas, TRect{g.first, pendingTop, g.second, bottom}, Color);
  };
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    int top = edges[e];
    active.erase(std::remove_if(active.begin(), active.end(), [&](const TRect& h) { return h.Bottom <= top; }),
                 active.end());
    for (; next < holes.size() && holes[next].Top <= top; ++next) {
      auto at = std::upper_bound(active.begin(), active.end(), holes[next],
                                 [](const TRect& a, const TRect& b) { return a.Left < b.Left; });
      active.insert(at, holes[next]);
    }
    gaps.clear();
    int x = area.Left;
    for (const TRect& h : active) {
      if (h.Left > x) gaps.emplace_back(x, h.Left);
      x = std::max(x, h.Right);
    }
    if (x < area.Right) gaps.emplace_back(x, area.Right);
    if (gaps != pending) {
      flush(top);
      pending.swap(gaps);
      pendingTop = top;
    }
  }
  flush(area.Bottom);
}

namespace {

// Paints with the canvas a WM_PAINT message brings, held in the control's canvas slot for the
// duration of the call (the previous one comes back, also when painting raises).
template <class F>
void PaintWithCanvas(TCanvas*& slot, TCanvas* canvas, F paint) {
  TCanvas* saved = slot;
  slot = canvas;
  try {
    paint(*canvas);
  } catch (...) {
    slot = saved;
    throw;
  }
  slot = saved;
}

}  // namespace

void TCustomControl::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_PAINT && Message.WParam) {
    PaintWithCanvas(FCanvas, reinterpret_cast<TCanvas*>(Message.WParam), [this](TCanvas& c) { Paint(c); });
    return;
  }
  TWinControl::Dispatch(Message);
}

void TGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_PAINT && Message.WParam) {
    PaintWithCanvas(FCanvas, reinterpret_cast<TCanvas*>(Message.WParam), [this](TCanvas& c) { Paint(c); });
    return;
  }
  TControl::Dispatch(Message);
}

VRQ_PUBLISH(TWinControl) {}
VRQ_PUBLISH(TCustomControl) {}
VRQ_PUBLISH(TGraphicControl) {}
