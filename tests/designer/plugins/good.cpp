// A design package that registers a palette page, an editor and a resource.
#include "platform/classes/Component.h"
#include "platform/designer/DesignIntf.h"

namespace {

const uint8_t kData[] = {'o', 'k'};
const TDesignResource kResources[] = {{"RCDATA", "GOODDATA", kData, sizeof kData}};
int gRegisterCalls = 0;
// The module's initialisation: it runs before Register.
const bool gInitialised = [] {
  RegisterDesignResources(kResources, 1);
  return true;
}();

}  // namespace

extern "C" int PackageRegisterCalls() { return gRegisterCalls; }

extern "C" void Register() {
  ++gRegisterCalls;
  if (!gInitialised || !FindDesignResource("RCDATA", "GOODDATA"))
    throw EComponentError("Register ran before the module's initialisation");
  RegisterComponents("Good", {&TComponent::StaticClass()});
}
