#include "Fixtures.h"

VRQ_PUBLISH(TWidget) {
  p.Prop("Width", &TWidget::GetWidth, &TWidget::SetWidth);
  p.Prop("Level", &TWidget::FLevel);
  p.Prop("Key", &TWidget::FKey);
  p.Prop("Align", &TWidget::FAlign);
  p.Prop("Visible", &TWidget::FVisible);
  p.Prop("Aligns", &TWidget::FAligns);
  p.Prop("Ratio", &TWidget::FRatio);
  p.Prop("Small", &TWidget::FSmall);
  p.Prop("Precise", &TWidget::FPrecise);
  p.Prop("Price", &TWidget::FPrice);
  p.Prop("Big", &TWidget::FBig);
  p.Prop("Caption", &TWidget::FCaption);
  p.Prop("Hint", &TWidget::FHint);
  p.Prop("Color", &TWidget::FColor);
  p.Prop("Measure", &TWidget::FMeasure);
  p.Prop("Depth", &TWidget::FDepth);
  p.Prop("Buddy", &TWidget::FBuddy);
  p.Prop("Font", &TWidget::GetFont, &TWidget::SetFont);
  p.Event("OnChange", &TWidget::FOnChange);
  p.Event("OnClick", &TWidget::FOnClick);
}

VRQ_PUBLISH(TSubWidget) {}
VRQ_PUBLISH(TSubSubWidget) {}

VRQ_PUBLISH(TWidgetForm) {
  p.Method("WidgetClick", &TWidgetForm::WidgetClick);
  p.Method("OtherClick", &TWidgetForm::OtherClick);
  p.Method("KeyHandler", &TWidgetForm::KeyHandler);
}
