#include "platform/graphics/GraphicsObjects.h"

VRQ_PUBLISH(TGraphicsObject) {}

VRQ_PUBLISH(TBrush) {
  p.Prop("Color", &TBrush::GetColor, &TBrush::SetColor).Default(clWhite);
  p.Prop("Style", &TBrush::GetStyle, &TBrush::SetStyle).Default(bsSolid);
}

void TBrush::Assign(TPersistent* source) {
  if (auto* b = dynamic_cast<TBrush*>(source)) {
    if (b->FColor == FColor && b->FStyle == FStyle) return;
    FColor = b->FColor;
    FStyle = b->FStyle;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TBrush::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

VRQ_PUBLISH(TPen) {
  p.Prop("Color", &TPen::GetColor, &TPen::SetColor).Default(clBlack);
  p.Prop("Mode", &TPen::GetMode, &TPen::SetMode).Default(pmCopy);
  p.Prop("Style", &TPen::GetStyle, &TPen::SetStyle).Default(psSolid);
  p.Prop("Width", &TPen::GetWidth, &TPen::SetWidth).Default(1);
}

void TPen::Assign(TPersistent* source) {
  if (auto* s = dynamic_cast<TPen*>(source)) {
    if (s->FColor == FColor && s->FWidth == FWidth && s->FStyle == FStyle && s->FMode == FMode)
      return;
    FColor = s->FColor;
    FWidth = s->FWidth;
    FStyle = s->FStyle;
    FMode = s->FMode;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TPen::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TPen::SetWidth(int value) {
  if (value < 1) value = 1;
  if (value == FWidth) return;
  FWidth = value;
  Changed();
}

void TPen::SetStyle(TPenStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TPen::SetMode(TPenMode value) {
  if (value == FMode) return;
  FMode = value;
  Changed();
}
