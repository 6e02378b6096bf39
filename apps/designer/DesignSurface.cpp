#include "apps/designer/DesignSurface.h"

#include <algorithm>
#include <cstdlib>

#include "apps/designer/DesignerHost.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/designer/ComponentEditor.h"
#include "platform/designer/Palette.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

// A drag shorter than this is a click.
constexpr int kDragThreshold = 3;

TRect Normalized(TPoint A, TPoint B) {
  return TRect{std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

bool Touches(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// The centres of the eight handles of a rectangle, clockwise from the top-left.
std::vector<TPoint> HandleCentres(const TRect& R) {
  const int mx = (R.Left + R.Right) / 2, my = (R.Top + R.Bottom) / 2;
  const int r = R.Right - 1, b = R.Bottom - 1;
  return {{R.Left, R.Top}, {mx, R.Top}, {r, R.Top}, {r, my}, {r, b}, {mx, b}, {R.Left, b}, {R.Left, my}};
}

TRect HandleRect(TPoint C) {
  const int h = TDesignSurface::kHandle / 2;
  return TRect{C.X - h, C.Y - h, C.X + h + 1, C.Y + h + 1};
}

}  // namespace

TDesignSurface::TDesignSurface(TComponent* AOwner, TDesignerHost& Host)
    : TCustomControl(AOwner), FHost(&Host) {
  FColor = clAppWorkSpace;
  FTabStop = true;
  FSubscription = Host.Model().Subscribe([this](TDesignerChange Change) {
    if (Change == dcDocument) {
      FDrag = dgNone;
      FResized = nullptr;
      FStartBounds.clear();
    }
    if (Change != dcSelection) FDirty = true;
    Invalidate();
  });
}

TDesignSurface::~TDesignSurface() { FHost->Model().Unsubscribe(FSubscription); }

// --- geometry

std::vector<TComponent*> TDesignSurface::NonVisual() const {
  std::vector<TComponent*> list;
  for (TComponent* c : FHost->Model().Components())
    if (!c->HasParent()) list.push_back(c);
  return list;
}

TRect TDesignSurface::IconRect(int TrayIndex) const {
  const TCustomForm* form = FHost->Model().Form();
  const TPoint o = FormOrigin();
  const int top = o.Y + form->GetClientHeight() + kMargin;
  const int left = o.X + TrayIndex * kTraySlot + (kTraySlot - kIcon) / 2;
  return Bounds(left, top, kIcon, kIcon);
}

TSize TDesignSurface::ExtentNeeded() const {
  const TCustomForm* form = FHost->Model().Form();
  const int tray = static_cast<int>(NonVisual().size());
  const int w = std::max(form->GetClientWidth(), tray * kTraySlot);
  return TSize{w + 2 * kMargin, form->GetClientHeight() + 3 * kMargin + (tray ? kIcon + 16 : 0)};
}

TComponent* TDesignSurface::ComponentAt(TPoint P) const {
  const std::vector<TComponent*> tray = NonVisual();
  for (size_t i = 0; i < tray.size(); ++i)
    if (IconRect(static_cast<int>(i)).Contains(P)) return tray[i];
  TCustomForm* form = FHost->Model().Form();
  const TPoint f = ToForm(P);
  if (!form->GetClientRect().Contains(f)) return nullptr;
  return form->ControlAtFormPos(f.X, f.Y, true);
}

TRect TDesignSurface::SurfaceRectOf(const TControl* Control) const {
  TPoint o{0, 0};
  if (Control->GetParent()) o = TDesignerHost::FormPosOf(Control->GetParent());
  TRect r = Control->BoundsRect();
  r.Offset(o.X + FormOrigin().X, o.Y + FormOrigin().Y);
  return r;
}

TPoint TDesignSurface::MenuPoint() const {
  const std::vector<TControl*> controls = SelectedControls();
  if (controls.empty()) return FormOrigin();
  const TRect r = SurfaceRectOf(controls.front());
  return TPoint{r.Left, r.Bottom};
}

std::vector<TControl*> TDesignSurface::SelectedControls() const {
  std::vector<TControl*> list;
  for (TComponent* c : FHost->Model().SelectedComponents())
    if (auto* control = dynamic_cast<TControl*>(c)) list.push_back(control);
  return list;
}

TRect TDesignSurface::FormRect() const {
  const TCustomForm* form = FHost->Model().Form();
  const TPoint o = FormOrigin();
  return Bounds(o.X, o.Y, form->GetClientWidth(), form->GetClientHeight());
}

int TDesignSurface::HandleAt(TPoint P, TControl** Control) const {
  if (FHost->Model().SelectedComponents().empty()) {
    const std::vector<TPoint> centres = HandleCentres(FormRect());
    for (int i = 3; i <= 5; ++i) {
      TRect r = HandleRect(centres[i]);
      r.Inflate(1, 1);
      if (r.Contains(P)) {
        *Control = FHost->Model().Form();
        return i;
      }
    }
    return -1;
  }
  for (TControl* c : SelectedControls()) {
    const std::vector<TPoint> centres = HandleCentres(SurfaceRectOf(c));
    for (size_t i = 0; i < centres.size(); ++i) {
      TRect r = HandleRect(centres[i]);
      r.Inflate(1, 1);
      if (r.Contains(P)) {
        *Control = c;
        return static_cast<int>(i);
      }
    }
  }
  return -1;
}

void TDesignSurface::ScrollBy(int DX, int DY) {
  const TSize need = ExtentNeeded();
  const int maxX = std::max(0, need.cx - GetClientWidth()), maxY = std::max(0, need.cy - GetClientHeight());
  const TPoint next{std::clamp(FScroll.X + DX, 0, maxX), std::clamp(FScroll.Y + DY, 0, maxY)};
  if (next == FScroll) return;
  FScroll = next;
  Invalidate();
}

void TDesignSurface::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEWHEEL) {
    // A notch scrolls three grid rows; with Shift, sideways.
    const int delta = static_cast<int>(static_cast<intptr_t>(Message.WParam));
    const auto* shift = reinterpret_cast<const TShiftState*>(Message.LParam);
    const int step = -delta / 120 * 3 * 2 * kGrid;
    if (shift && shift->Contains(ssShift)) ScrollBy(step, 0);
    else ScrollBy(0, step);
    Message.Result = 1;
    return;
  }
  TCustomControl::Dispatch(Message);
}

// --- painting

void TDesignSurface::PaintForm(TCanvas& Canvas) {
  TCustomForm* form = FHost->Model().Form();
  if (FDirty || !form->Buffer()) {
    form->RenderAll();
    FDirty = false;
  } else if (form->HasPendingPaint()) {
    form->PaintPending();
  }
  TBitmap* buffer = form->Buffer();
  const TPoint o = FormOrigin();
  Canvas.Draw(o.X, o.Y, buffer);
  // The grid shows where the form's own background is.
  const uint32_t background = ColorToPixel(form->GetColor());
  const uint32_t dot = ColorToPixel(clBlack);
  for (int y = 0; y < buffer->GetHeight(); y += kGrid) {
    const uint32_t* row = buffer->ScanLine(y);
    for (int x = 0; x < buffer->GetWidth(); x += kGrid)
      if (row[x] == background) Canvas.SetPixel(o.X + x, o.Y + y, PixelToColor(dot));
  }
}

void TDesignSurface::Paint(TCanvas& Canvas) {
  Canvas.GetBrush()->SetColor(FColor);
  Canvas.FillRect(GetClientRect());
  PaintForm(Canvas);
  TDesignerModel& model = FHost->Model();
  // The tray of non-visual components.
  const std::vector<TComponent*> tray = NonVisual();
  for (size_t i = 0; i < tray.size(); ++i) {
    const TRect r = IconRect(static_cast<int>(i));
    Canvas.GetBrush()->SetColor(clBtnFace);
    Canvas.FillRect(r);
    if (std::unique_ptr<TBitmap> glyph = PaletteBitmap(tray[i]->ClassType()))
      Canvas.Draw(r.Left + (kIcon - glyph->GetWidth()) / 2, r.Top + (kIcon - glyph->GetHeight()) / 2, glyph.get());
    Canvas.GetBrush()->SetColor(model.IsSelected(tray[i]) ? clHighlight : clBtnShadow);
    Canvas.FrameRect(r);
    Canvas.GetBrush()->SetStyle(bsClear);
    Canvas.GetFont()->SetColor(clWhite);
    const std::string& name = tray[i]->Name();
    Canvas.TextOut(r.Left + kIcon / 2 - Canvas.TextWidth(name) / 2, r.Bottom + 2, name);
    Canvas.GetBrush()->SetStyle(bsSolid);
  }
  // Handles: black for one selected control, grey for several.
  const std::vector<TControl*> selected = SelectedControls();
  Canvas.GetBrush()->SetColor(selected.size() == 1 ? clBlack : clGray);
  for (TControl* c : selected)
    for (TPoint centre : HandleCentres(SurfaceRectOf(c))) Canvas.FillRect(HandleRect(centre));
  if (model.SelectedComponents().empty()) {
    // The form itself: it is sized from its right and bottom edges.
    Canvas.GetBrush()->SetColor(clBlack);
    const std::vector<TPoint> centres = HandleCentres(FormRect());
    for (int i = 3; i <= 5; ++i) Canvas.FillRect(HandleRect(centres[i]));
  }
  if (FDrag == dgRubber || FDrag == dgPlace) Canvas.DrawFocusRect(Normalized(FDragStart, FDragNow));
}

// --- mouse

void TDesignSurface::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (CanFocus()) SetFocus();
  TDesignerModel& model = FHost->Model();
  const TPoint p{X, Y};
  FDragStart = FDragNow = p;
  if (Button == mbRight) {
    TComponent* c = ComponentAt(p);
    // The form's own background stands for the form (its menu pastes onto it).
    if (c && !model.IsSelected(c)) model.Select({c});
    else if (!c && FormRect().Contains(p)) model.Select({});
    return;
  }
  if (Button != mbLeft) return;
  if (FTool) {
    FDrag = dgPlace;
    return;
  }
  if (Shift.Contains(ssDouble)) {
    // A double-click is the component editor's own action (its first verb, or the handler of
    // the main event).
    FDrag = dgNone;
    if (TComponent* c = ComponentAt(p)) {
      std::unique_ptr<TComponentEditor> editor = GetComponentEditor(c, &model);
      editor->Edit();
    }
    return;
  }
  TControl* handled = nullptr;
  const int handle = Shift.Contains(ssShift) ? -1 : HandleAt(p, &handled);
  if (handle >= 0) {
    FDrag = dgResize;
    FHandle = handle;
    FResized = handled;
    const TRect start = handled->IsForm() ? Bounds(0, 0, handled->GetClientWidth(), handled->GetClientHeight())
                                          : handled->BoundsRect();
    FStartBounds = {{handled, start}};
    model.BeginChange();
    return;
  }
  TComponent* c = ComponentAt(p);
  if (!c || c == model.Form()) {
    // The background: a rubber band in the form (nothing outside it).
    if (!Shift.Contains(ssShift)) model.Select({});
    FDrag = c ? dgRubber : dgNone;
    Invalidate();
    return;
  }
  if (Shift.Contains(ssShift)) {
    model.ToggleSelected(c);
    FDrag = dgNone;
    return;
  }
  if (!model.IsSelected(c)) model.Select({c});
  FStartBounds.clear();
  for (TControl* s : SelectedControls()) FStartBounds.push_back({s, s->BoundsRect()});
  FDrag = FStartBounds.empty() ? dgNone : dgMove;
  if (FDrag == dgMove) model.BeginChange();
}

void TDesignSurface::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (FDrag == dgNone) return;
  FDragNow = TPoint{X, Y};
  const int dx = X - FDragStart.X, dy = Y - FDragStart.Y;
  if (FDrag == dgMove) {
    for (auto& [c, r] : FStartBounds) c->SetBounds(Snap(r.Left + dx), Snap(r.Top + dy), r.Width(), r.Height());
    FHost->Model().Modified();
    FDirty = true;
  } else if (FDrag == dgResize) {
    const TRect r = FStartBounds.front().second;
    int l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom;
    if (FHandle == 0 || FHandle == 6 || FHandle == 7) l = std::min(Snap(r.Left + dx), rt - 1);
    if (FHandle == 2 || FHandle == 3 || FHandle == 4) rt = std::max(Snap(r.Right + dx), l + 1);
    if (FHandle == 0 || FHandle == 1 || FHandle == 2) t = std::min(Snap(r.Top + dy), b - 1);
    if (FHandle == 4 || FHandle == 5 || FHandle == 6) b = std::max(Snap(r.Bottom + dy), t + 1);
    if (FResized->IsForm()) {
      FResized->SetClientWidth(rt - l);
      FResized->SetClientHeight(b - t);
    } else {
      FResized->SetBounds(l, t, rt - l, b - t);
    }
    FHost->Model().Modified();
    FDirty = true;
  }
  Invalidate();
}

void TDesignSurface::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft || FDrag == dgNone) return;
  FinishDrag(Shift, TPoint{X, Y});
}

void TDesignSurface::FinishDrag(TShiftState Shift, TPoint Pos) {
  TDesignerModel& model = FHost->Model();
  const TDrag drag = FDrag;
  FDrag = dgNone;
  FDragNow = Pos;
  const TRect band = Normalized(FDragStart, Pos);
  const bool dragged = band.Width() >= kDragThreshold || band.Height() >= kDragThreshold;
  if (drag == dgMove || drag == dgResize) {
    FStartBounds.clear();
    FResized = nullptr;
    model.EndChange();
  } else if (drag == dgPlace) {
    const TClassInfo* tool = FTool;
    FTool = nullptr;
    TRect r = band;
    r.Offset(-FormOrigin().X, -FormOrigin().Y);
    const TPoint at{Snap(r.Left), Snap(r.Top)};
    const TRect bounds = dragged ? TRect{at.X, at.Y, std::max(Snap(r.Right), at.X + kGrid),
                                         std::max(Snap(r.Bottom), at.Y + kGrid)}
                                 : Bounds(at.X, at.Y, 0, 0);
    try {
      FHost->PlaceAt(*tool, bounds);
    } catch (...) {
      if (OnToolDone) OnToolDone();
      throw;
    }
    if (OnToolDone) OnToolDone();
  } else if (drag == dgRubber && dragged) {
    // The controls the band touches inside the container where it started.
    TPoint local;
    TWinControl* container =
        FHost->ContainerAt(ToForm(FDragStart), &local);
    std::vector<TComponent*> picked =
        Shift.Contains(ssShift) ? model.SelectedComponents() : std::vector<TComponent*>{};
    for (TComponent* c : model.Components()) {
      auto* control = dynamic_cast<TControl*>(c);
      if (control && control->GetParent() == container && Touches(SurfaceRectOf(control), band) &&
          std::find(picked.begin(), picked.end(), c) == picked.end())
        picked.push_back(c);
    }
    model.Select(picked);
  }
  Invalidate();
}

// --- keyboard

void TDesignSurface::MoveOrSize(int DX, int DY, bool Size) {
  const std::vector<TControl*> selected = SelectedControls();
  if (selected.empty()) return;
  TDesignerModel& model = FHost->Model();
  model.BeginChange();
  for (TControl* c : selected) {
    if (Size)
      c->SetBounds(c->GetLeft(), c->GetTop(), std::max(1, c->GetWidth() + DX), std::max(1, c->GetHeight() + DY));
    else
      c->SetBounds(c->GetLeft() + DX, c->GetTop() + DY, c->GetWidth(), c->GetHeight());
    model.Modified();
  }
  model.EndChange();
}

void TDesignSurface::SelectAll() {
  // What lies on the form itself: its controls and the non-visual components (a control inside
  // a container comes with it).
  TDesignerModel& model = FHost->Model();
  std::vector<TComponent*> all;
  for (TComponent* c : model.Components())
    if (!c->HasParent() || c->GetParentComponent() == model.Form()) all.push_back(c);
  model.Select(all);
}

void TDesignSurface::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  TDesignerModel& model = FHost->Model();
  const bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
  const int step = shift ? kGrid : 1;
  switch (Key) {
    case VK_LEFT: MoveOrSize(-step, 0, ctrl); break;
    case VK_RIGHT: MoveOrSize(step, 0, ctrl); break;
    case VK_UP: MoveOrSize(0, -step, ctrl); break;
    case VK_DOWN: MoveOrSize(0, step, ctrl); break;
    case VK_DELETE: model.DeleteSelection(); break;
    case VK_ESCAPE: {
      if (FTool) {
        FTool = nullptr;
        if (OnToolDone) OnToolDone();
        break;
      }
      const std::vector<TControl*> selected = SelectedControls();
      TWinControl* parent = selected.size() == 1 ? selected[0]->GetParent() : nullptr;
      model.Select({parent});
      break;
    }
    default:
      if (!ctrl) return;
      if (Key == 'A') SelectAll();
      else if (Key == 'X') FHost->CutToClipboard();
      else if (Key == 'C') FHost->CopyToClipboard();
      else if (Key == 'V') FHost->PasteFromClipboard();
      else if (Key == 'Z' && !shift) model.Undo();
      else if (Key == 'Y' || Key == 'Z') model.Redo();
      else return;
  }
  Key = 0;
}
