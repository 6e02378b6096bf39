// Component editors: the verbs of a component's context menu in the designer and what a
// double-click on it does.
//
//   class TMyEditor : public TDefaultEditor {
//     VRQ_EDITOR(TMyEditor, TDefaultEditor)
//    public:
//     int GetVerbCount() override { return 1; }
//     std::string GetVerb(int Index) override { return "&Configure..."; }
//     void ExecuteVerb(int Index) override;
//   };
//   RegisterComponentEditor(TMyControl::StaticClass(), EditorClass<TMyEditor>());
//
// The registration for the nearest registered class of a component wins (it serves the class and
// its descendants); of two for the same class the later one. Without any, TDefaultEditor.
#pragma once
#include <memory>
#include <string>

#include "platform/designer/PropertyEditor.h"

class TComponent;

class TComponentEditor {
 public:
  using EditorBase = TComponentEditor;
  TComponentEditor() = default;
  TComponentEditor(const TComponentEditor&) = delete;
  TComponentEditor& operator=(const TComponentEditor&) = delete;
  virtual ~TComponentEditor() = default;
  static const char* StaticClassName() { return "TComponentEditor"; }
  virtual const char* ClassName() const { return "TComponentEditor"; }

  void Initialize(TComponent* Component, TDesigner* Designer) {
    FComponent = Component;
    FDesigner = Designer;
  }
  TComponent* Component() const { return FComponent; }
  TDesigner* Designer() const { return FDesigner; }

  // A double-click: the first verb, when there is one.
  virtual void Edit();
  virtual void ExecuteVerb(int) {}
  virtual std::string GetVerb(int) { return ""; }
  virtual int GetVerbCount() { return 0; }

 private:
  TComponent* FComponent = nullptr;
  TDesigner* FDesigner = nullptr;
};

// The editor every component has: a double-click opens the handler of its main event (OnCreate,
// else OnChange, else OnClick, else its first event) through the designer.
class TDefaultEditor : public TComponentEditor {
  VRQ_EDITOR(TDefaultEditor, TComponentEditor)
 public:
  void Edit() override;
};

using TComponentEditorClass = const TEditorClassInfo<TComponentEditor>*;

void RegisterComponentEditor(const TClassInfo& ComponentClass, TComponentEditorClass EditorClass);
TComponentEditorClass GetComponentEditorClass(const TClassInfo& ComponentClass);
// A new editor for the component, bound to it and to the designer.
std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* Component, TDesigner* Designer);
