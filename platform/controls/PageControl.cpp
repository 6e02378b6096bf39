#include "platform/controls/PageControl.h"

#include <algorithm>

#include "platform/controls/DisplayScale.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"

// --- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csClickEvents, csSetCaption};
  FColor = clBtnFace;
  FVisible = false;
  FAlign = alClient;
}

TTabSheet::~TTabSheet() {
  if (TPageControl* pc = GetPageControl()) pc->PageRemoved(this);
}

TPageControl* TTabSheet::GetPageControl() const { return dynamic_cast<TPageControl*>(FParent); }

void TTabSheet::SetPageControl(TPageControl* Value) { SetParent(Value); }

void TTabSheet::SetParent(TWinControl* AParent) {
  TPageControl* old = GetPageControl();
  if (AParent == FParent) return;
  if (old) old->PageRemoved(this);
  TCustomControl::SetParent(AParent);
  if (TPageControl* pc = GetPageControl()) pc->PageAdded(this);
}

void TTabSheet::SetImageIndex(int Value) {
  if (FImageIndex == Value) return;
  FImageIndex = Value;
  if (FParent) FParent->Invalidate();
}

int TTabSheet::GetPageIndex() const {
  TPageControl* pc = GetPageControl();
  if (!pc) return -1;
  for (int i = 0; i < pc->PageCount(); ++i)
    if (pc->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetPageIndex(int Value) {
  TPageControl* pc = GetPageControl();
  if (!pc) return;
  // Pages are the page control's children in order; move this one among them.
  auto& list = pc->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  int seen = 0;
  auto pos = list.end();
  for (auto i = list.begin(); i != list.end(); ++i) {
    if (!dynamic_cast<TTabSheet*>(*i)) continue;
    if (seen == Value) {
      pos = i;
      break;
    }
    ++seen;
  }
  list.insert(pos, this);
  pc->Invalidate();
}

void TTabSheet::SetTabVisible(bool Value) {
  if (FTabVisible == Value) return;
  FTabVisible = Value;
  if (FParent) FParent->Invalidate();
}

void TTabSheet::Dispatch(TMessage& Message) {
  TCustomControl::Dispatch(Message);
  if (Message.Msg == CM_TEXTCHANGED && FParent) FParent->Invalidate();
}

void TTabSheet::Paint(TCanvas& Canvas) { FillBackground(Canvas, GetClientRect(), FColor); }

// --- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks};
  FColor = clBtnFace;
  FTabStop = true;
  FWidth = 289;
  FHeight = 193;
}

int TPageControl::PageCount() const {
  int n = 0;
  for (TControl* c : FControls)
    if (dynamic_cast<TTabSheet*>(c)) ++n;
  return n;
}

TTabSheet* TPageControl::Pages(int Index) const {
  int n = 0;
  for (TControl* c : FControls)
    if (auto* s = dynamic_cast<TTabSheet*>(c)) {
      if (n == Index) return s;
      ++n;
    }
  throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

void TPageControl::PageAdded(TTabSheet* Page) {
  LayoutPages();
  if (!FActivePage) SetActivePage(Page);
  else Page->SetVisible(false);
  Invalidate();
}

void TPageControl::PageRemoved(TTabSheet* Page) {
  if (FActivePage == Page) {
    FActivePage = nullptr;
    if (!ComponentState().Contains(csDestroying))
      for (int i = 0; i < PageCount(); ++i)
        if (Pages(i) != Page) {
          SetActivePage(Pages(i));
          break;
        }
  }
  Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* Value) {
  if (Value && Value->GetPageControl() != this) return;
  if (FActivePage == Value) return;
  TTabSheet* old = FActivePage;
  FActivePage = Value;
  if (Value) {
    LayoutPages();
    Value->SetVisible(true);
  }
  if (old) old->SetVisible(false);
  Invalidate();
}

int TPageControl::GetActivePageIndex() const {
  return FActivePage ? FActivePage->GetPageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int Value) {
  if (Value >= 0 && Value < PageCount()) SetActivePage(Pages(Value));
  else SetActivePage(nullptr);
}

void TPageControl::ChangeScale(int M, int D) {
  FTabHeight = MulDivPixels(FTabHeight, M, D);
  inherited::ChangeScale(M, D);
}

void TPageControl::SetTabHeight(int Value) {
  FTabHeight = std::max(0, Value);
  LayoutPages();
  Invalidate();
}

int TPageControl::TabStripHeight() const {
  return FTabHeight > 0 ? FTabHeight : TextHeightOf(FFont.get()) + ScalePx(8);
}

TRect TPageControl::TabRect(int Index) const {
  int x = 2;
  int h = TabStripHeight();
  for (int i = 0; i < PageCount(); ++i) {
    TTabSheet* p = Pages(i);
    if (!p->GetTabVisible()) {
      if (i == Index) return TRect{};
      continue;
    }
    int w = TextWidthOf(FFont.get(), StripAccel(p->GetCaption())) + ScalePx(12);
    if (i == Index) return TRect{x, 2, x + w, h};
    x += w;
  }
  return TRect{};
}

TRect TPageControl::PageRect() const {
  TRect r = GetClientRect();
  r.Top += TabStripHeight();
  r.Inflate(-2, -2);
  r.Top -= 0;
  if (r.IsEmpty()) r = TRect{r.Left, r.Top, r.Left, r.Top};
  return r;
}

void TPageControl::AlignControls(TControl* AControl, TRect& Rect) {
  Rect = PageRect();
  // Every page fills the page area, shown or not, so that switching shows it laid out.
  for (TControl* c : FControls)
    if (dynamic_cast<TTabSheet*>(c))
      c->SetBounds(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
  TCustomControl::AlignControls(AControl, Rect);
}

void TPageControl::LayoutPages() { Realign(); }

void TPageControl::BoundsChanged() { LayoutPages(); }

void TPageControl::ChangeByUser(TTabSheet* Page) {
  if (!Page || Page == FActivePage) return;
  bool allow = true;
  FOnChanging(this, allow);
  if (!allow) return;
  SetActivePage(Page);
  FOnChange(this);
}

bool TPageControl::FocusDialogKey(Word Key, TShiftState Shift) {
  if (Key != VK_TAB || !Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return false;
  SelectNextPage(!Shift.Contains(ssShift));
  return true;
}

void TPageControl::SelectNextPage(bool GoForward) {
  int n = PageCount();
  if (n == 0) return;
  int cur = GetActivePageIndex();
  for (int step = 1; step <= n; ++step) {
    int i = ((cur < 0 ? 0 : cur) + (GoForward ? step : n - step)) % n;
    if (Pages(i)->GetTabVisible()) {
      ChangeByUser(Pages(i));
      return;
    }
  }
}

void TPageControl::DefaultHandler(TMessage& Message) {
  if (Message.Msg == WM_LBUTTONDOWN) {
    const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
    for (int i = 0; i < PageCount(); ++i)
      if (TabRect(i).Contains(TPoint{d->X, d->Y})) {
        ChangeByUser(Pages(i));
        return;
      }
    return;
  }
  if (Message.Msg == WM_KEYDOWN) {
    if (Message.WParam == VK_RIGHT) SelectNextPage(true);
    else if (Message.WParam == VK_LEFT) SelectNextPage(false);
    return;
  }
  TCustomControl::DefaultHandler(Message);
}

void TPageControl::Paint(TCanvas& Canvas) {
  TRect cr = GetClientRect();
  TCustomForm* form = GetParentForm(this);
  TColor back = FParent ? FParent->GetColor() : FColor;
  (void)form;
  FillRectColor(Canvas, cr, back);
  int h = TabStripHeight();
  TRect body{cr.Left, h, cr.Right, cr.Bottom};
  FillRectColor(Canvas, body, FColor);
  DrawBevel(Canvas, body, true, 1);
  SetCanvasFont(Canvas, FFont.get());
  for (int i = 0; i < PageCount(); ++i) {
    TRect tr = TabRect(i);
    if (tr.IsEmpty()) continue;
    bool active = Pages(i) == FActivePage;
    if (active) tr = TRect{tr.Left - 2, tr.Top - 2, tr.Right + 2, tr.Bottom + 1};
    DrawTab(Canvas, tr, active, FColor);
    if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
    DrawTextWithFont(Canvas, tr, StripAccel(Pages(i)->GetCaption()), taCenter, tlCenter);
    if (active && Focused()) {
      TRect fr = tr;
      fr.Inflate(-3, -3);
      DrawFocusRectOn(Canvas, fr);
    }
  }
}

VRQ_PUBLISH(TTabSheet) {
  PublishStd<TTabSheet>(p, {"BiDiMode", "Caption", "Enabled", "Font"},
                        TStdDefaults{.Color = clBtnFace});
  p.Prop("ImageIndex", &TTabSheet::GetImageIndex, &TTabSheet::SetImageIndex).Default(0);
  p.Prop("PageIndex", &TTabSheet::GetPageIndex, &TTabSheet::SetPageIndex).Stored(false);
  PublishStd<TTabSheet>(p, {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu",
                            "ShowHint"});
  p.Prop("TabVisible", &TTabSheet::GetTabVisible, &TTabSheet::SetTabVisible).Default(true);
  PublishStd<TTabSheet>(p, {"Visible", "OnEnter", "OnExit", "OnResize"});
}

VRQ_PUBLISH(TPageControl) {
  TStdDefaults d{.Color = clBtnFace, .TabStop = true};
  p.Prop("ActivePage", &TPageControl::GetActivePage, &TPageControl::SetActivePage);
  PublishStd<TPageControl>(p, {"Align", "Anchors", "BiDiMode", "Constraints", "DragCursor",
                               "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode",
                               "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"},
                           d);
  p.Prop("TabHeight", &TPageControl::GetTabHeight, &TPageControl::SetTabHeight).Default(0).Pixels();
  PublishStd<TPageControl>(p, {"TabOrder"}, d);
  p.Prop("TabPosition", &TPageControl::GetTabPosition, &TPageControl::SetTabPosition)
      .Default(tpTop);
  PublishStd<TPageControl>(p, {"TabStop", "Visible", "OnChange", "OnEnter", "OnExit",
                               "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"},
                           d);
  p.Event("OnChanging", &TPageControl::GetOnChanging, &TPageControl::SetOnChanging);
}
