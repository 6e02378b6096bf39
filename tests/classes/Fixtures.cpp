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

VRQ_PUBLISH(TSubStyle) {
  p.Prop("Face", &TSubStyle::FFace).Default(std::string("Sans"));
  p.Prop("Size", &TSubStyle::FSize).Default(8);
}

void TSubStyle::Assign(TPersistent* src) {
  if (auto* s = dynamic_cast<TSubStyle*>(src)) {
    FFace = s->FFace;
    FSize = s->FSize;
    return;
  }
  TPersistent::Assign(src);
}

VRQ_PUBLISH(TBox) {
  p.Prop("Style", &TBox::GetStyle, &TBox::SetStyle);
  p.Prop("Items", &TBox::GetItems, &TBox::SetItems);
}

TBox::TBox(TComponent* AOwner) : TBaseThing(AOwner), style_(new TSubStyle), items_(new TStringList) { ++live; }

TBox::~TBox() {
  if (parent_) std::erase(parent_->kids_, this);
  for (TBox* k : kids_) k->parent_ = nullptr;
  delete style_;
  delete items_;
  --live;
}

void TBox::SetParentComponent(TComponent* c) {
  if (parent_) std::erase(parent_->kids_, this);
  parent_ = dynamic_cast<TBox*>(c);
  if (parent_) parent_->kids_.push_back(this);
}

void TBox::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (TBox* k : kids_)
    if (k->Owner() == root) proc(k);
}

void TBox::Loaded() {
  TBaseThing::Loaded();
  if (loadLog)
    loadLog->push_back(GetName() + " w=" + std::to_string(GetWidth()) +
                       " buddy=" + (FBuddy ? FBuddy->GetName() : "-") +
                       " click=" + (FOnClick.Assigned() ? "yes" : "no"));
}

VRQ_PUBLISH(TBoxForm) {}

void TBoxForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (!c->HasParent() || !c->GetParentComponent()) proc(c);
  }
  (void)root;
}
