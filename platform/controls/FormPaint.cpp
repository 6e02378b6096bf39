// The form's renderer: one back buffer, repainted only where it was invalidated. Each control
// gets a canvas over its window rectangle for its frame (WM_NCPAINT), then one over its client
// area for the rest (WM_PAINT), each clipped by its parents' client areas and by the area being
// repainted; children follow their parent, controls without a window below windowed ones.
#include <algorithm>
#include <cstring>

#include "platform/controls/Draw.h"
#include "platform/controls/Form.h"

void TCustomForm::EnsureBuffer() {
  int w = std::max(1, GetClientWidth()), h = std::max(1, GetClientHeight());
  if (!FBuffer) {
    FBuffer = std::make_unique<TBitmap>(w, h);
    FInvalid.clear();
    FInvalid.push_back(TRect{0, 0, w, h});
  } else if (FBuffer->GetWidth() != w || FBuffer->GetHeight() != h) {
    FBuffer->SetSize(w, h);
    FInvalid.clear();
    FInvalid.push_back(TRect{0, 0, w, h});
  }
}

void TCustomForm::InvalidateRect(const TRect& R) {
  TRect r = IntersectRect(R, TRect{0, 0, GetClientWidth(), GetClientHeight()});
  if (r.IsEmpty()) return;
  for (TRect& q : FInvalid) {
    if (IntersectRect(q, r) == r) return;  // already covered
    if (IntersectRect(q, r) == q) {
      q = r;
      return;
    }
  }
  // A few separate rectangles are cheaper than their union; many are not.
  if (FInvalid.size() >= 8) {
    TRect u = r;
    for (const TRect& q : FInvalid) u = UnionRect(u, q);
    FInvalid.assign(1, u);
    return;
  }
  FInvalid.push_back(r);
}

bool TCustomForm::ScrollRect(const TRect& R, int DY, const TRepeatingLines* Lines) {
  TRect r = IntersectRect(R, TRect{0, 0, GetClientWidth(), GetClientHeight()});
  if (r.IsEmpty() || DY == 0) return true;
  if (FPainting || !FBuffer || FBuffer->GetWidth() != GetClientWidth() ||
      FBuffer->GetHeight() != GetClientHeight())
    return false;
  // Pixels waiting for a repaint are not worth moving; nor is what an open list covers.
  for (const TRect& q : FInvalid)
    if (!IntersectRect(q, r).IsEmpty()) return false;
  if (FOverlay && FOverlay->IsShowing()) {
    TPoint o = FOverlay->FormClientOrigin();
    if (!IntersectRect(OffsetRect(FOverlay->OverlayRect(), o.X, o.Y), r).IsEmpty()) return false;
  }
  int h = r.Height();
  if (DY >= h || -DY >= h) {
    InvalidateRect(r);
    return true;
  }
  size_t bytes = size_t(r.Width()) * sizeof(uint32_t);
  ptrdiff_t stride = FBuffer->GetWidth();
  uint32_t* at = FBuffer->ScanLine(0) + r.Left;
  // A line alike in every period already holds what the move would bring: only the others
  // are copied.
  int period = Lines && Lines->Period > 0 && DY % Lines->Period == 0 ? Lines->Period : 0;
  auto moves = [&](int y) {
    if (!period) return true;
    int phase = ((y - Lines->Origin) % period + period) % period;
    return phase >= Lines->First && phase < Lines->Last;
  };
  if (DY < 0) {
    for (int y = r.Top; y < r.Bottom + DY; ++y)
      if (moves(y)) std::memcpy(at + y * stride, at + (y - DY) * stride, bytes);
    InvalidateRect(TRect{r.Left, r.Bottom + DY, r.Right, r.Bottom});
  } else {
    for (int y = r.Bottom - 1; y >= r.Top + DY; --y)
      if (moves(y)) std::memcpy(at + y * stride, at + (y - DY) * stride, bytes);
    InvalidateRect(TRect{r.Left, r.Top, r.Right, r.Top + DY});
  }
  return true;
}

void TCustomForm::Invalidate() { InvalidateRect(TRect{0, 0, GetClientWidth(), GetClientHeight()}); }

int TCustomForm::PaintPending() {
  if (FPainting) return 0;
  EnsureBuffer();
  if (FInvalid.empty()) return 0;
  std::vector<TRect> areas;
  areas.swap(FInvalid);
  NewInvalidationEpoch();  // nothing is pending now: the next invalidations count again
  FPainting = true;
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{FPainting};
  // Invalidations made while painting (a control recolouring itself) wait for the next pass.
  for (const TRect& a : areas) PaintArea(a);
  return static_cast<int>(areas.size());
}

void TCustomForm::RenderAll() {
  EnsureBuffer();
  FInvalid.assign(1, TRect{0, 0, GetClientWidth(), GetClientHeight()});
  PaintPending();
}

void TCustomForm::Paint(TCanvas& Canvas) { FillBackground(Canvas, GetClientRect(), FColor); }

namespace {
void PaintChildren(TWinControl* Parent, TCanvas& Client) {
  auto paintOne = [&](TControl* c) {
    if (!c->GetVisible()) return;
    TRect wr = c->BoundsRect();
    if (IntersectRect(wr, Client.GetClipRect()).IsEmpty()) return;
    TCanvas window(&Client, wr);
    if (c->IsWindowed()) c->Perform(WM_NCPAINT, reinterpret_cast<WPARAM>(&window));
    TPoint off = c->GetClientOffset();
    TRect cr = c->GetClientRect();
    TCanvas client(&window, OffsetRect(cr, off.X, off.Y));
    c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(&client));
    if (TWinControl* w = AsWindowed(c)) PaintChildren(w, client);
  };
  for (int i = 0; i < Parent->ControlCount(); ++i)
    if (!Parent->Controls(i)->IsWindowed()) paintOne(Parent->Controls(i));
  for (int i = 0; i < Parent->ControlCount(); ++i)
    if (Parent->Controls(i)->IsWindowed()) paintOne(Parent->Controls(i));
}
}  // namespace

void TCustomForm::PaintArea(const TRect& Area) {
  TCanvas base(FBuffer.get());
  base.SetClipRect(Area);
  Perform(WM_PAINT, reinterpret_cast<WPARAM>(&base));
  PaintChildren(this, base);
  if (FOverlay && FOverlay->IsShowing()) {
    TRect r = FOverlay->OverlayRect();
    TPoint o = FOverlay->FormClientOrigin();
    TRect onForm = OffsetRect(r, o.X, o.Y);
    if (r.IsEmpty() || IntersectRect(onForm, Area).IsEmpty()) return;
    TCanvas overlay(&base, onForm);
    overlay.SetOrigin(TPoint{-r.Left, -r.Top});
    FOverlay->PaintOverlay(overlay);
  }
}

namespace {
// A canvas with a bitmap of its own, for controls that are not on a form.
struct TScratchSurface {
  TBitmap Bitmap;
  TScratchSurface(int w, int h) : Bitmap(std::max(1, w), std::max(1, h)) {}
};
class TScratchCanvas : private TScratchSurface, public TCanvas {
 public:
  TScratchCanvas(int w, int h) : TScratchSurface(w, h), TCanvas(&Bitmap) {}
};
}  // namespace

std::unique_ptr<TCanvas> GetWindowDC(TControl* Control) {
  TCustomForm* form = GetParentForm(Control);
  if (!form || form == Control)
    return std::make_unique<TScratchCanvas>(Control->GetWidth(), Control->GetHeight());
  form->EnsureBuffer();
  TPoint o = Control->FormClientOrigin();
  TPoint off = Control->GetClientOffset();
  TRect wr = Bounds(o.X - off.X, o.Y - off.Y, Control->GetWidth(), Control->GetHeight());
  // Visible only inside every parent's client area.
  TRect visible = wr;
  for (TWinControl* p = Control->GetParent(); p && p != form; p = p->GetParent()) {
    TPoint po = p->FormClientOrigin();
    visible = IntersectRect(visible, Bounds(po.X, po.Y, p->GetClientWidth(), p->GetClientHeight()));
  }
  auto canvas = std::make_unique<TCanvas>(form->Buffer(), wr);
  canvas->SetClipRect(OffsetRect(visible, -wr.Left, -wr.Top));
  return canvas;
}
