#include "tests/classes/Fixtures.h"

bool TestColorToIdent(int64_t v, std::string& s) {
  if (v == 0xFF) {
    s = "tcRed";
    return true;
  }
  return false;
}

bool TestIdentToColor(const std::string& s, int64_t& v) {
  if (s == "tcRed") {
    v = 0xFF;
    return true;
  }
  return false;
}

VRQ_PUBLISH(TBaseThing) {
  p.Prop("Width", &TBaseThing::GetWidth, &TBaseThing::SetWidth).Default(10);
  p.Prop("Align", &TBaseThing::GetAlign, &TBaseThing::SetAlign).Default(taLeft);
  p.Prop("Caption", &TBaseThing::GetCaption, &TBaseThing::SetCaption).Stored(&TBaseThing::IsCaptionStored);
  p.Prop("Ratio", &TBaseThing::FRatio);
  p.Prop("Precise", &TBaseThing::FPrecise);
  p.Prop("Small", &TBaseThing::FSmall);
  p.Prop("When", &TBaseThing::FWhen).Type(TypeInfo_TDate());
  p.Prop("Price", &TBaseThing::FPrice);
  p.Prop("Count", &TBaseThing::FCount).NoDefault();
  p.Prop("Aligns", &TBaseThing::FAligns).Default(TTestAligns{});
  p.Prop("Color", &TBaseThing::FColor).Default(TTestColor(0));
  p.Prop("Big", &TBaseThing::FBig).Default(0);
  p.Prop("Buddy", &TBaseThing::FBuddy);
  p.Event("OnClick", &TBaseThing::FOnClick);
}

VRQ_PUBLISH(TDerivedThing) {
  p.Prop("Align", &TDerivedThing::GetAlign, &TDerivedThing::SetAlign).Default(taRight);
  p.Prop("Extra", &TDerivedThing::FExtra).Default(0);
}

VRQ_PUBLISH(TThingForm) {
  p.Method("ThingClick", &TThingForm::ThingClick);
  p.Method("KeyHandler", &TThingForm::KeyHandler);
}
