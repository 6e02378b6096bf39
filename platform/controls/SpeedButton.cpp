#include "platform/controls/SpeedButton.h"

#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
  FColor = clBtnFace;
  FParentColor = true;
  FWidth = 23;
  FHeight = 22;
  FGlyph->SetOnChange(TNotifyEvent(this, &TSpeedButton::GlyphChanged));
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::GlyphChanged(TObject*) { Invalidate(); }

void TSpeedButton::SetGlyph(TBitmap* Value) {
  FGlyph->Assign(Value);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int Value) {
  if (Value < 1) Value = 1;
  if (Value > 4) Value = 4;
  if (FNumGlyphs == Value) return;
  FNumGlyphs = Value;
  Invalidate();
}

void TSpeedButton::SetFlat(bool Value) {
  if (FFlat == Value) return;
  FFlat = Value;
  Invalidate();
}

void TSpeedButton::SetDown(bool Value) {
  if (FGroupIndex == 0) Value = false;
  if (FDown == Value) return;
  if (FDown && !FAllowAllUp) {
    // The last button down in a group without AllowAllUp stays down.
    bool other = false;
    if (FParent)
      for (int i = 0; i < FParent->ControlCount(); ++i) {
        auto* b = dynamic_cast<TSpeedButton*>(FParent->Controls(i));
        if (b && b != this && b->FGroupIndex == FGroupIndex && b->FDown) other = true;
      }
    if (!other) return;
  }
  FDown = Value;
  FState = Value ? bsExclusive : bsUp;
  Invalidate();
  if (Value) UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
  if (FGroupIndex == 0 || !FParent) return;
  for (int i = 0; i < FParent->ControlCount(); ++i) {
    auto* b = dynamic_cast<TSpeedButton*>(FParent->Controls(i));
    if (b && b != this && b->FGroupIndex == FGroupIndex && b->FDown) {
      b->FDown = false;
      b->FState = bsUp;
      b->Invalidate();
    }
  }
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}
void TSpeedButton::SetMargin(int Value) {
  if (FMargin == Value) return;
  FMargin = Value;
  Invalidate();
}
void TSpeedButton::SetSpacing(int Value) {
  if (FSpacing == Value) return;
  FSpacing = Value;
  Invalidate();
}
void TSpeedButton::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  Invalidate();
}

void TSpeedButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      TGraphicControl::Dispatch(Message);
      if (FFlat && GetEnabled()) Invalidate();
      return;
    case CM_ENABLEDCHANGED:
      FState = GetEnabled() ? (FDown ? bsExclusive : bsUp) : bsDisabled;
      TGraphicControl::Dispatch(Message);
      return;
    default:
      TGraphicControl::Dispatch(Message);
  }
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !GetEnabled()) return;
  if (!FDown) {
    FState = bsDown;
    Invalidate();
  }
  FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!FDragging) return;
  bool inside = X >= 0 && Y >= 0 && X < FWidth && Y < FHeight;
  TButtonState s = inside ? bsDown : (FDown ? bsExclusive : bsUp);
  if (s != FState) {
    FState = s;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!FDragging || Button != mbLeft) return;
  FDragging = false;
  bool inside = X >= 0 && Y >= 0 && X < FWidth && Y < FHeight;
  if (FGroupIndex == 0) {
    FState = bsUp;
    Invalidate();
  } else if (inside) {
    SetDown(!FDown);
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
  } else {
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
  }
  if (inside) Click();
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::Paint(TCanvas& Canvas) {
  TRect r{0, 0, FWidth, FHeight};
  bool pressed = FState == bsDown || FState == bsExclusive;
  bool enabled = GetEnabled();
  // A button face covers all of r itself.
  if (FFlat && !FTransparent) FillRectColor(Canvas, r, FColor);
  if (FState == bsExclusive && !FDragging) FillDitherRect(Canvas, TRect{1, 1, FWidth - 1, FHeight - 1});
  if (FFlat) {
    if (pressed) DrawBevel(Canvas, r, false, 1);
    else if (FMouseInControl && enabled) DrawBevel(Canvas, r, true, 1);
  } else {
    DrawButtonFace(Canvas, r, pressed, false);
  }
  int off = pressed ? 1 : 0;
  int index = 0;
  if (!enabled && FNumGlyphs > 1) index = 1;
  else if (FState == bsDown && FNumGlyphs > 2) index = 2;
  else if (FState == bsExclusive && FNumGlyphs > 3) index = 3;
  SetCanvasFont(Canvas, FFont.get());
  DrawGlyphAndCaption(Canvas, TRect{off, off, FWidth + off, FHeight + off}, FGlyph.get(),
                      FNumGlyphs, index, FText, FLayout, FMargin < 0 ? FMargin : ScalePx(FMargin),
                      ScalePx(FSpacing), enabled, GlyphUnit(ScalePercent()));
}

VRQ_PUBLISH(TSpeedButton) {
  p.Prop("AllowAllUp", &TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp)
      .Default(false);
  PublishStd<TSpeedButton>(p, {"Anchors", "BiDiMode", "Constraints"});
  p.Prop("GroupIndex", &TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
  p.Prop("Down", &TSpeedButton::GetDown, &TSpeedButton::SetDown).Default(false);
  PublishStd<TSpeedButton>(p, {"Caption", "Enabled"});
  p.Prop("Flat", &TSpeedButton::GetFlat, &TSpeedButton::SetFlat).Default(false);
  PublishStd<TSpeedButton>(p, {"Font"});
  p.Prop("Glyph", &TSpeedButton::GetGlyph, &TSpeedButton::SetGlyph);
  p.Prop("Layout", &TSpeedButton::GetLayout, &TSpeedButton::SetLayout).Default(blGlyphLeft);
  p.Prop("Margin", &TSpeedButton::GetMargin, &TSpeedButton::SetMargin).Default(-1);
  p.Prop("NumGlyphs", &TSpeedButton::GetNumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
  PublishStd<TSpeedButton>(p, {"ParentFont", "ParentShowHint", "ParentBiDiMode", "PopupMenu",
                               "ShowHint"});
  p.Prop("Spacing", &TSpeedButton::GetSpacing, &TSpeedButton::SetSpacing).Default(4);
  p.Prop("Transparent", &TSpeedButton::GetTransparent, &TSpeedButton::SetTransparent)
      .Default(true);
  PublishStd<TSpeedButton>(p, {"Visible", "OnClick", "OnDblClick", "OnMouseDown",
                               "OnMouseMove", "OnMouseUp"});
}
