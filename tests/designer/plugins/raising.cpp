// A design package whose Register fails half-way.
#include "platform/classes/Component.h"
#include "platform/designer/DesignIntf.h"

extern "C" void Register() {
  RegisterComponents("Raising", {&TComponent::StaticClass()});
  RegisterComponentEditor(TComponent::StaticClass(), EditorClass<TDefaultEditor>());
  throw EComponentError("the package is broken");
}
