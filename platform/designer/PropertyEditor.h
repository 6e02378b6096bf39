// Property editors: how the designer's inspector shows and edits one published property of the
// selected components.
//
// An editor class derives from TPropertyEditor (or one of the standard editors of
// StdPropertyEditors.h), names itself with VRQ_EDITOR, and overrides what it changes:
//
//   class TMyAmountProperty : public TPropertyEditor {
//     VRQ_EDITOR(TMyAmountProperty, TPropertyEditor)
//    public:
//     TPropertyAttributes GetAttributes() override { return {paMultiSelect, paRevertable}; }
//     std::string GetValue() override;
//     void SetValue(const std::string& Value) override;
//   };
//   RegisterPropertyEditor(TypeInfoOf<TMyAmount>(), nullptr, "", EditorClass<TMyAmountProperty>());
//
// Registration: an editor for properties of one type, optionally only on one component class
// (and its descendants) and only for one property name. The most specific registration wins: a
// property name over none, then the nearer component class over a farther one or none, then (for
// class types) the nearer property class; of two equally specific registrations the later one.
// Without a registration, a property gets the standard editor of its kind.
//
// The selection accessors read the first selected component (or the i-th) and the setters write
// every selected component, then tell the designer (Modified).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Published.h"
#include "platform/classes/Sets.h"

class TDesigner;

enum TPropertyAttribute {
  paValueList,       // a drop-down list filled by GetValues
  paSubProperties,   // an expandable list of GetProperties
  paDialog,          // a button that calls Edit
  paMultiSelect,     // stays available when several components are selected
  paAutoUpdate,      // SetValue on every keystroke
  paSortList,        // the inspector sorts GetValues
  paReadOnly,        // the value cannot be typed
  paRevertable,      // can be reverted to the inherited value
  paFullWidthName,
  paVolatileSubProperties,
  paNotNestable,
};
VRQ_ENUM(TPropertyAttribute, "paValueList", "paSubProperties", "paDialog", "paMultiSelect",
         "paAutoUpdate", "paSortList", "paReadOnly", "paRevertable", "paFullWidthName",
         "paVolatileSubProperties", "paNotNestable");
using TPropertyAttributes = SetOf<TPropertyAttribute>;

using TGetStrProc = std::function<void(const std::string& S)>;

class TPropertyEditor;
using TGetPropProc = std::function<void(std::unique_ptr<TPropertyEditor> Editor)>;

// An editor class reference: its name and how to make one.
template <class Base>
struct TEditorClassInfo {
  const char* Name;
  Base* (*Create)();
};

// Inside an editor class: its name and its base (`inherited`).
#define VRQ_EDITOR(Self, Base)                                        \
 public:                                                              \
  using inherited = Base;                                             \
  static const char* StaticClassName() { return #Self; }             \
  const char* ClassName() const override { return #Self; }           \
                                                                      \
 private:

// The class reference of an editor class E (a property or a component editor).
template <class E>
const auto* EditorClass() {
  using Base = typename E::EditorBase;
  static const TEditorClassInfo<Base> info{E::StaticClassName(), []() -> Base* { return new E(); }};
  return &info;
}

class TPropertyEditor {
 public:
  using EditorBase = TPropertyEditor;
  TPropertyEditor() = default;
  TPropertyEditor(const TPropertyEditor&) = delete;
  TPropertyEditor& operator=(const TPropertyEditor&) = delete;
  virtual ~TPropertyEditor() = default;
  static const char* StaticClassName() { return "TPropertyEditor"; }
  virtual const char* ClassName() const { return "TPropertyEditor"; }

  // Binds the editor to a property of the selection; `Props` holds each component's property.
  void Initialize(TDesigner* Designer, std::vector<TPersistent*> Components,
                  std::vector<const TPropInfo*> Props);

  virtual TPropertyAttributes GetAttributes() { return TPropertyAttributes{paRevertable}; }
  // The value as the inspector shows it; "(unknown)" for a kind the base cannot show.
  virtual std::string GetValue() { return "(unknown)"; }
  // The value typed into the inspector. The base ignores it.
  virtual void SetValue(const std::string&) {}
  // Fills the drop-down list (paValueList).
  virtual void GetValues(const TGetStrProc&) {}
  // The dialog button (paDialog) or a double-click: the base steps to the next value of the list.
  virtual void Edit();
  // True when every selected component holds the same value (the inspector shows it, else blank).
  virtual bool AllEqual() { return PropCount() == 1; }
  // The most characters the inspector lets the user type (0: no limit).
  virtual int GetEditLimit() { return 255; }
  // The sub-properties (paSubProperties).
  virtual void GetProperties(const TGetPropProc&) {}
  virtual std::string GetName() const;

  TDesigner* Designer() const { return FDesigner; }
  int PropCount() const { return static_cast<int>(FComponents.size()); }
  TPersistent* GetComponent(int Index) const { return FComponents.at(Index); }
  const TPropInfo* GetPropInfo() const { return FProps.empty() ? nullptr : FProps[0]; }
  const TTypeInfo* GetPropType() const { return GetPropInfo() ? GetPropInfo()->Type() : nullptr; }

  // --- the selection's values (of the first component, or of the Index-th)
  int64_t GetOrdValue() const { return GetOrdValueAt(0); }
  int64_t GetOrdValueAt(int Index) const;
  long double GetFloatValue() const { return GetFloatValueAt(0); }
  long double GetFloatValueAt(int Index) const;
  // The text of a string property; other kinds give their form-file text.
  std::string GetStrValue() const { return GetStrValueAt(0); }
  std::string GetStrValueAt(int Index) const;
  TObject* GetObjectValue() const { return GetObjectValueAt(0); }
  TObject* GetObjectValueAt(int Index) const;
  std::string GetMethodValue() const { return GetMethodValueAt(0); }
  std::string GetMethodValueAt(int Index) const;

  // --- writing every selected component, then Modified
  void SetOrdValue(int64_t Value);
  void SetFloatValue(long double Value);
  void SetStrValue(const std::string& Value);
  void SetObjectValue(TObject* Value);
  // Binds the event of every selected component to the root's published method ("" clears).
  void SetMethodValue(const std::string& MethodName);

 protected:
  // True when Value(i) of every selected component equals the first one's; stops at the first
  // component that differs.
  template <class F>
  bool AllSame(F Value) const {
    const auto first = Value(0);
    for (int i = 1; i < PropCount(); ++i)
      if (!(Value(i) == first)) return false;
    return true;
  }
  // Applies `Set` to each selected component's property, then tells the designer.
  void SetEach(const std::function<void(TPersistent* Obj, const TPropInfo& Prop)>& Set);
  void NotifyModified();

 private:
  TDesigner* FDesigner = nullptr;
  std::vector<TPersistent*> FComponents;
  std::vector<const TPropInfo*> FProps;
};

using TPropertyEditorClass = const TEditorClassInfo<TPropertyEditor>*;

// Registers an editor for properties of `PropertyType`; `ComponentClass` null: on every
// component; `PropertyName` empty: every property of the type.
void RegisterPropertyEditor(const TTypeInfo* PropertyType, const TClassInfo* ComponentClass,
                            const std::string& PropertyName, TPropertyEditorClass EditorClass);
// The editor class for a property of `ComponentClass` (the registrations, else the standard
// editor of the property's kind; null for a kind no editor handles).
TPropertyEditorClass GetEditorClass(const TPropInfo& Prop, const TClassInfo& ComponentClass);
// An editor for the named property of the selection (null when one of the components lacks it,
// the types differ, or several are selected and the editor is not multi-select).
std::unique_ptr<TPropertyEditor> GetPropertyEditor(TDesigner* Designer,
                                                   const std::vector<TPersistent*>& Selection,
                                                   std::string_view PropertyName);
// The editors of every published property the selected components share, in the first
// component's declaration order (multi-select editors only when several are selected).
void GetComponentProperties(TDesigner* Designer, const std::vector<TPersistent*>& Selection,
                            const TGetPropProc& Proc);
