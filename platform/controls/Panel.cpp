#include "platform/controls/Panel.h"

#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                                csOpaque, csDoubleClicks};
  FColor = clBtnFace;
  FWidth = 185;
  FHeight = 41;
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) {
    if (FCtl3D) Params.ExStyle |= WS_EX_CLIENTEDGE;
    else Params.Style |= WS_BORDER;
  }
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBevelWidth(int Value) {
  if (Value < 1) Value = 1;
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBorderWidth(int Value) {
  if (Value < 0) Value = 0;
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  Realign();
  Invalidate();
}
void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
  Realign();
  Invalidate();
}
void TCustomPanel::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

TRect TCustomPanel::InnerRect() const {
  TRect r = GetClientRect();
  int b = FBorderWidth;
  if (FBevelOuter != bvNone) b += FBevelWidth;
  if (FBevelInner != bvNone) b += FBevelWidth;
  r.Inflate(-b, -b);
  if (r.IsEmpty()) r = TRect{r.Left, r.Top, r.Left, r.Top};
  return r;
}

void TCustomPanel::AlignControls(TControl* AControl, TRect& Rect) {
  Rect = InnerRect();
  TCustomControl::AlignControls(AControl, Rect);
}

void TCustomPanel::Paint(TCanvas& Canvas) {
  TRect r = GetClientRect();
  FillBackground(Canvas, r, FColor);
  if (FBevelOuter != bvNone) r = DrawBevel(Canvas, r, FBevelOuter == bvRaised, FBevelWidth);
  r.Inflate(-FBorderWidth, -FBorderWidth);
  if (FBevelInner != bvNone) r = DrawBevel(Canvas, r, FBevelInner == bvRaised, FBevelWidth);
  if (!FText.empty()) {
    SetCanvasFont(Canvas, FFont.get());
    if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
    DrawTextWithFont(Canvas, r, FText, FAlignment, tlCenter);
  }
}

VRQ_PUBLISH(TCustomPanel) {}

VRQ_PUBLISH(TPanel) {
  TStdDefaults d{.Color = clBtnFace};
  PublishStd<TPanel>(p, {"Align"}, d);
  p.Prop("Alignment", &TPanel::GetAlignment, &TPanel::SetAlignment).Default(taCenter);
  PublishStd<TPanel>(p, {"Anchors", "AutoSize"}, d);
  p.Prop("BevelInner", &TPanel::GetBevelInner, &TPanel::SetBevelInner).Default(bvNone);
  p.Prop("BevelOuter", &TPanel::GetBevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
  p.Prop("BevelWidth", &TPanel::GetBevelWidth, &TPanel::SetBevelWidth).Default(1);
  PublishStd<TPanel>(p, {"BiDiMode"}, d);
  p.Prop("BorderWidth", &TPanel::GetBorderWidth, &TPanel::SetBorderWidth).Default(0);
  p.Prop("BorderStyle", &TPanel::GetBorderStyle, &TPanel::SetBorderStyle).Default(bsNone);
  PublishStd<TPanel>(p, {"Caption", "Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                         "DragMode", "Enabled"},
                     d);
  p.Prop("FullRepaint", &TPanel::GetFullRepaint, &TPanel::SetFullRepaint).Default(true);
  PublishStd<TPanel>(p, {"Font", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
                         "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                         "Visible", "OnCanResize", "OnClick", "OnConstrainedResize",
                         "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                         "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                         "OnResize", "OnStartDock", "OnStartDrag"},
                     d);
}
