#include "platform/designer/ComponentEditor.h"

#include <vector>

#include "platform/classes/Component.h"
#include "platform/designer/DesignRegistry.h"
#include "platform/designer/Designer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void TDefaultEditor::Edit() {
  if (!Designer() || !Component()) return;
  std::string chosen;
  int rank = 4;
  for (const auto& p : Component()->ClassType().Properties()) {
    if (p->Kind() != tkMethod) continue;
    static const char* const kPreferred[] = {"OnCreate", "OnChange", "OnClick"};
    int r = 3;
    for (int i = 0; i < 3; ++i)
      if (SameText(p->Name(), kPreferred[i])) r = i;
    if (r < rank) {
      rank = r;
      chosen = p->Name();
    }
  }
  if (!chosen.empty()) Designer()->EditEvent(Component(), chosen);
}

namespace {

struct TCompReg {
  const TClassInfo* Class;
  TComponentEditorClass Editor;
  int Package;
};

std::vector<TCompReg>& CompRegs() {
  static std::vector<TCompReg> regs;
  return regs;
}

int Distance(const TClassInfo& from, const TClassInfo& to) {
  int d = 0;
  for (const TClassInfo* c = &from; c; c = c->Parent(), ++d)
    if (c == &to) return d;
  return -1;
}

}  // namespace

void RegisterComponentEditor(const TClassInfo& ComponentClass, TComponentEditorClass EditorClass) {
  if (!EditorClass) throw EComponentError("RegisterComponentEditor needs an editor class");
  CompRegs().push_back({&ComponentClass, EditorClass, vrq_design_detail::CurrentPackage()});
}

TComponentEditorClass GetComponentEditorClass(const TClassInfo& ComponentClass) {
  TComponentEditorClass best = EditorClass<TDefaultEditor>();
  int bestDistance = -1;
  for (const TCompReg& r : CompRegs()) {
    const int d = Distance(ComponentClass, *r.Class);
    if (d >= 0 && (bestDistance < 0 || d <= bestDistance)) {
      best = r.Editor;
      bestDistance = d;
    }
  }
  return best;
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* Component, TDesigner* Designer) {
  if (!Component) return nullptr;
  std::unique_ptr<TComponentEditor> ed(GetComponentEditorClass(Component->ClassType())->Create());
  ed->Initialize(Component, Designer);
  return ed;
}

namespace vrq_design_detail {

void DropComponentEditors(int Package) {
  std::erase_if(CompRegs(), [&](const TCompReg& r) { return r.Package == Package; });
}

}  // namespace vrq_design_detail
