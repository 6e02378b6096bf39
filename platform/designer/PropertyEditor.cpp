#include "platform/designer/PropertyEditor.h"

#include <tuple>

#include "platform/controls/Control.h"
#include "platform/designer/DesignRegistry.h"
#include "platform/designer/Designer.h"
#include "platform/designer/StdPropertyEditors.h"
#include "platform/designer/StringListEditor.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/Strings.h"

// ---- TPropertyEditor -------------------------------------------------------------------------

void TPropertyEditor::Initialize(TDesigner* Designer, std::vector<TPersistent*> Components,
                                 std::vector<const TPropInfo*> Props) {
  FDesigner = Designer;
  FComponents = std::move(Components);
  FProps = std::move(Props);
}

std::string TPropertyEditor::GetName() const { return GetPropInfo() ? GetPropInfo()->Name() : ""; }

void TPropertyEditor::Edit() {
  if (!GetAttributes().Contains(paValueList)) return;
  std::vector<std::string> values;
  GetValues([&](const std::string& s) { values.push_back(s); });
  if (values.empty()) return;
  const std::string current = GetValue();
  size_t next = 0;
  for (size_t i = 0; i < values.size(); ++i)
    if (SameText(values[i], current)) next = (i + 1) % values.size();
  SetValue(values[next]);
}

int64_t TPropertyEditor::GetOrdValueAt(int Index) const {
  return FProps.at(Index)->GetOrd(FComponents.at(Index));
}

long double TPropertyEditor::GetFloatValueAt(int Index) const {
  return FProps.at(Index)->GetFloat(FComponents.at(Index));
}

std::string TPropertyEditor::GetStrValueAt(int Index) const {
  const TPropInfo* p = FProps.at(Index);
  if (p->Kind() == tkString) return p->GetStr(FComponents.at(Index));
  return GetPropText(FComponents.at(Index), *p);
}

TObject* TPropertyEditor::GetObjectValueAt(int Index) const {
  return FProps.at(Index)->GetObject(FComponents.at(Index));
}

std::string TPropertyEditor::GetMethodValueAt(int Index) const {
  return GetMethodName(FComponents.at(Index), FProps.at(Index)->Name());
}

void TPropertyEditor::NotifyModified() {
  if (FDesigner) FDesigner->Modified();
}

void TPropertyEditor::SetEach(const std::function<void(TPersistent*, const TPropInfo&)>& Set) {
  for (size_t i = 0; i < FComponents.size(); ++i) Set(FComponents[i], *FProps[i]);
  NotifyModified();
}

void TPropertyEditor::SetOrdValue(int64_t Value) {
  SetEach([&](TPersistent* o, const TPropInfo& p) { p.SetOrd(o, Value); });
}

void TPropertyEditor::SetFloatValue(long double Value) {
  SetEach([&](TPersistent* o, const TPropInfo& p) { p.SetFloat(o, Value); });
}

void TPropertyEditor::SetStrValue(const std::string& Value) {
  SetEach([&](TPersistent* o, const TPropInfo& p) { p.SetStr(o, Value); });
}

void TPropertyEditor::SetObjectValue(TObject* Value) {
  SetEach([&](TPersistent* o, const TPropInfo& p) { p.SetObject(o, Value); });
}

void TPropertyEditor::SetMethodValue(const std::string& MethodName) {
  TComponent* root = FDesigner ? FDesigner->GetRoot() : nullptr;
  SetEach([&](TPersistent* o, const TPropInfo& p) {
    SetMethodByName(o, p.Name(), root, MethodName);
  });
}

// ---- registration and lookup ------------------------------------------------------------------

namespace {

struct TPropReg {
  const TTypeInfo* Type;
  const TClassInfo* ComponentClass;
  std::string Name;
  TPropertyEditorClass Editor;
  int Package;
};

std::vector<TPropReg>& PropRegs() {
  static std::vector<TPropReg> regs;
  return regs;
}

int ClassDepth(const TClassInfo* c) {
  int d = 0;
  for (; c; c = c->Parent()) ++d;
  return d;
}

// How closely a registered type fits the property's type: -1 not at all; for classes the depth
// of the registered class (a nearer ancestor fits better).
int TypeFit(const TTypeInfo* registered, const TTypeInfo* prop) {
  if (registered == prop) return 1000;
  if (registered->Kind == tkClass && prop->Kind == tkClass && registered->ClassRef &&
      prop->ClassRef && prop->ClassRef->InheritsFrom(*registered->ClassRef))
    return ClassDepth(registered->ClassRef);
  return -1;
}

TPropertyEditorClass StandardEditor(const TTypeInfo* t) {
  static const TTypeInfo* const colorType = TypeInfoOf<TColor>();
  if (t == colorType) return EditorClass<TColorProperty>();
  if (t == TypeInfoOf<TFontCharset>()) return EditorClass<TFontCharsetProperty>();
  if (t == TypeInfoOf<bool>()) return EditorClass<TBoolProperty>();
  switch (t->Kind) {
    case tkInteger: return EditorClass<TIntegerProperty>();
    case tkChar: return EditorClass<TCharProperty>();
    case tkEnumeration: return EditorClass<TEnumProperty>();
    case tkFloat: return EditorClass<TFloatProperty>();
    case tkString: return EditorClass<TStringProperty>();
    case tkSet: return EditorClass<TSetProperty>();
    case tkInt64: return EditorClass<TInt64Property>();
    case tkMethod: return EditorClass<TMethodProperty>();
    case tkClass:
      if (t->ClassRef && t->ClassRef->InheritsFrom(TComponent::StaticClass()))
        return EditorClass<TComponentProperty>();
      if (t->ClassRef && t->ClassRef->InheritsFrom(TStrings::StaticClass()))
        return EditorClass<TStringListProperty>();
      return EditorClass<TClassProperty>();
    default: return nullptr;
  }
}

}  // namespace

void RegisterPropertyEditor(const TTypeInfo* PropertyType, const TClassInfo* ComponentClass,
                            const std::string& PropertyName, TPropertyEditorClass EditorClass) {
  if (!PropertyType || !EditorClass)
    throw EPropertyError("RegisterPropertyEditor needs a property type and an editor class");
  PropRegs().push_back({PropertyType, ComponentClass, PropertyName, EditorClass,
                        vrq_design_detail::CurrentPackage()});
}

namespace {

// Standard editors of properties whose type is a plain one shared with other properties (a
// string, a SmallInt), known by the class and the name: the font's name is the list of faces, a
// control's cursors and modal result show their names.
struct TNamedStandard {
  const TClassInfo& Class;
  const char* Name;
  const TTypeInfo* Type;
  TPropertyEditorClass Editor;
};

TPropertyEditorClass StandardEditor(const TPropInfo& Prop, const TClassInfo& ComponentClass) {
  static const TNamedStandard named[] = {
      {TFont::StaticClass(), "Name", TypeInfoOf<std::string>(), EditorClass<TFontNameProperty>()},
      {TControl::StaticClass(), "Cursor", TypeInfoOf<TCursor>(), EditorClass<TCursorProperty>()},
      {TControl::StaticClass(), "DragCursor", TypeInfoOf<TCursor>(), EditorClass<TCursorProperty>()},
      {TControl::StaticClass(), "ModalResult", TypeInfoOf<TModalResult>(),
       EditorClass<TModalResultProperty>()},
  };
  for (const TNamedStandard& n : named)
    if (Prop.Type() == n.Type && SameText(Prop.Name(), n.Name) && ComponentClass.InheritsFrom(n.Class))
      return n.Editor;
  return StandardEditor(Prop.Type());
}

}  // namespace

TPropertyEditorClass GetEditorClass(const TPropInfo& Prop, const TClassInfo& ComponentClass) {
  TPropertyEditorClass best = StandardEditor(Prop, ComponentClass);
  int bestName = -1, bestClass = -1, bestType = -1;
  for (const TPropReg& r : PropRegs()) {
    const int typeFit = TypeFit(r.Type, Prop.Type());
    if (typeFit < 0) continue;
    if (r.ComponentClass && !ComponentClass.InheritsFrom(*r.ComponentClass)) continue;
    if (!r.Name.empty() && !SameText(r.Name, Prop.Name())) continue;
    const int byName = r.Name.empty() ? 0 : 1;
    const int byClass = r.ComponentClass ? ClassDepth(r.ComponentClass) : 0;
    // Later registrations of equal specificity replace earlier ones, hence >=.
    if (std::tie(byName, byClass, typeFit) >= std::tie(bestName, bestClass, bestType)) {
      best = r.Editor;
      bestName = byName;
      bestClass = byClass;
      bestType = typeFit;
    }
  }
  return best;
}

std::unique_ptr<TPropertyEditor> GetPropertyEditor(TDesigner* Designer,
                                                   const std::vector<TPersistent*>& Selection,
                                                   std::string_view PropertyName) {
  if (Selection.empty()) return nullptr;
  std::vector<const TPropInfo*> props;
  for (TPersistent* c : Selection) {
    const TPropInfo* p = c ? GetPropInfo(c, PropertyName) : nullptr;
    if (!p || (!props.empty() && p->Type() != props[0]->Type())) return nullptr;
    props.push_back(p);
  }
  TPropertyEditorClass cls = GetEditorClass(*props[0], Selection[0]->ClassType());
  // Several component classes: an editor registered for one of them only must fit them all.
  for (size_t i = 1; i < Selection.size(); ++i)
    if (GetEditorClass(*props[i], Selection[i]->ClassType()) != cls) return nullptr;
  if (!cls) return nullptr;
  std::unique_ptr<TPropertyEditor> ed(cls->Create());
  ed->Initialize(Designer, Selection, std::move(props));
  if (Selection.size() > 1 && !ed->GetAttributes().Contains(paMultiSelect)) return nullptr;
  return ed;
}

void GetComponentProperties(TDesigner* Designer, const std::vector<TPersistent*>& Selection,
                            const TGetPropProc& Proc) {
  if (Selection.empty() || !Selection[0]) return;
  for (const auto& p : Selection[0]->ClassType().Properties()) {
    if (!p->Readable()) continue;
    if (auto ed = GetPropertyEditor(Designer, Selection, p->Name())) Proc(std::move(ed));
  }
}

namespace vrq_design_detail {

void DropPropertyEditors(int Package) {
  std::erase_if(PropRegs(), [&](const TPropReg& r) { return r.Package == Package; });
}

}  // namespace vrq_design_detail
