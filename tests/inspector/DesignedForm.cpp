#include "DesignedForm.h"

#include <cstdlib>
#include <filesystem>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/db/DataSource.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "platform/designer/DesignPackage.h"
#include "platform/rtl/Exceptions.h"

VRQ_PUBLISH(TDesignedForm) {
  p.Method("Edit1Change", &TDesignedForm::Edit1Change);
  p.Method("OtherChange", &TDesignedForm::OtherChange);
  p.Method("Edit1KeyPress", &TDesignedForm::Edit1KeyPress);
}

void TPicky::SetLevel(int Value) {
  if (Value > FLimit) throw EPropertyError("Level too high");
  FLevel = Value;
}

VRQ_PUBLISH(TPicky) {
  p.Prop("Level", &TPicky::GetLevel, &TPicky::SetLevel);
  p.Prop("Limit", &TPicky::GetLimit, nullptr).Stored(false);
}

bool LoadPluginOnce() {
  static const bool loaded = [] {
    char tmpl[] = "/tmp/inspector-test-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    static const std::string home = tmpl;
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(home); });
    UseHeadlessBackend();
    // The classes the tests make by name are in libraries only reached through the class
    // registry: naming them here keeps those libraries loaded.
    if (!TDataSource::StaticClass().CanCreate() || !TVRQNKTDbEdit::StaticClass().CanCreate())
      return false;
    return LoadDesignPackage(VRQDSGN_PATH);
  }();
  return loaded;
}

TComponent* Make(const char* ClassName, TComponent* Owner, const std::string& Name,
                 TWinControl* Parent) {
  const TClassInfo* cls = GetClass(ClassName);
  if (!cls) throw EPropertyError(std::string("no class ") + ClassName);
  TComponent* c = cls->Create(Owner);
  c->SetName(Name);
  if (auto* ctl = dynamic_cast<TControl*>(c); ctl && Parent) ctl->SetParent(Parent);
  return c;
}
