#include "platform/designer/Designer.h"

#include "platform/classes/Component.h"

void TDesigner::Modified() {
  ++FModifiedCount;
  if (OnModified) OnModified();
}

std::string TDesigner::GetComponentName(TComponent* Component) const {
  if (!Component) return "";
  if (Component->Owner() && Component->Owner() != FRoot && !Component->Owner()->Name().empty())
    return Component->Owner()->Name() + "." + Component->Name();
  return Component->Name();
}

TComponent* TDesigner::GetComponent(const std::string& Name) const {
  if (Name.empty() || !FRoot) return nullptr;
  const size_t dot = Name.find('.');
  if (dot == std::string::npos) return FRoot->FindComponent(Name);
  // Another root: a sibling of this root under the same owner.
  TComponent* owner = FRoot->Owner();
  TComponent* other = owner ? owner->FindComponent(Name.substr(0, dot)) : nullptr;
  return other ? other->FindComponent(Name.substr(dot + 1)) : nullptr;
}

void TDesigner::GetComponentNames(const TClassInfo& Class,
                                  const std::function<void(const std::string&)>& Proc) const {
  if (!FRoot) return;
  for (int i = 0; i < FRoot->ComponentCount(); ++i) {
    TComponent* c = FRoot->Components(i);
    if (c->InheritsFrom(Class) && !c->Name().empty()) Proc(c->Name());
  }
}

void TDesigner::EditEvent(TComponent* Component, const std::string& EventName) {
  FLastEventComponent = Component;
  FLastEventName = EventName;
}
