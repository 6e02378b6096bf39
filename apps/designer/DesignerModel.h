// TDesignerModel: the form document the designer edits, and what every view of it (the design
// surface, the object inspector, the component tree, the script interface) shares: the root
// form, the selection, undo and redo, and one change notification.
//
// It is the TDesigner the property and component editors are given, so an editor's SetValue or
// a verb reaches Modified() here: the document is marked unsaved, the change becomes one undo
// step and every listener hears of it.
//
// Undo keeps the whole form as form-file text: each step is the text before a change, so undo
// and redo give back exactly what was there (properties, names, order, references). Undo and
// redo rebuild the root form from that text, so after a dcDocument notification every
// component pointer a view holds is stale and must be fetched again (Form(), Components(),
// Selection()); the selection is carried over by component names.
//
// For a view such as the inspector:
//   model.Selection()          what to show (never empty: the form itself when nothing else is
//                              selected), as TPersistent* for GetComponentProperties
//   model.Subscribe(listener)  told of every change (what kind it was: selection, values,
//                              components added/removed/renamed, the whole document replaced)
//   model.Modified()           after changing the form directly (editors do it themselves)
//   model.Checkpoint()         records the form as it is now as an undo step, if it changed;
//   model.BeginChange() / EndChange()
//                              several changes (typing into an auto-update row, a drag) become
//                              one undo step, taken at the outermost EndChange
//   model.Components()         the form's components, in creation order (the root excluded)
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/designer/Designer.h"

#include "platform/graphics/Geometry.h"

class TClassInfo;
class TComponent;
class TCustomForm;
class TPersistent;
class TWinControl;

enum TDesignerChange {
  dcSelection,   // the selection changed (the components did not)
  dcValues,      // property values of the form's components changed
  dcComponents,  // components were added, removed or renamed (the tree changes)
  dcDocument,    // the root form was replaced (new, open, undo, redo): fetch everything again
};

class TDesignerModel : public TDesigner {
 public:
  TDesignerModel();
  ~TDesignerModel() override;

  // --- the document
  // A new empty form "Form1" (TForm), unmodified, with no undo history.
  void New();
  // Replaces the document by a form file's text / file; raises EReadError (naming the line) and
  // keeps the current document when the text cannot be read.
  void LoadFromText(const std::string& Text);
  void LoadFromFile(const std::string& Path);
  // The form-file text the run-time loader reads.
  std::string SaveToText() const;
  // Writes the file (atomically) and marks the document saved.
  void SaveToFile(const std::string& Path);
  TCustomForm* Form() const;
  const std::string& FileName() const { return FFileName; }
  // Where a new document is saved (a file that does not exist yet).
  void SetFileName(const std::string& Path) { FFileName = Path; }
  // Changed since it was opened, created or saved.
  bool IsModified() const { return FModified; }

  // --- components
  std::vector<TComponent*> Components() const;
  // A component of the form by name (the form's own name gives the form); null when none.
  TComponent* FindComponent(const std::string& Name) const;
  // A fresh component name for a class: "Edit1" for TEdit, "VRQDbEdit1" for TVRQDbEdit.
  std::string UniqueName(const std::string& ClassName) const;
  // A new component of the class on the form, named, selected and recorded as an undo step. A
  // control goes into `Parent` (null: the form) at Bounds (in the parent's client coordinates);
  // a non-visual component ignores both. Raises EComponentError for a class that cannot be made.
  TComponent* Place(const TClassInfo& Class, TWinControl* Parent, const TRect& Bounds);
  // Frees the selected components (the form itself never), with the controls inside them.
  void DeleteSelection();
  // The selected components as form-file text: their object blocks one after another, the
  // controls inside them nested. "" when only the form is selected.
  std::string CopySelection() const;
  // Adds components from text CopySelection gave (or any object blocks) to the form, renamed
  // where a name is taken (references among them follow), and selects them. Raises EReadError
  // and changes nothing when the text is no such blocks.
  void Paste(const std::string& Text);

  // --- the selection
  std::vector<TPersistent*> Selection() const;
  const std::vector<TComponent*>& SelectedComponents() const { return FSelection; }
  bool IsSelected(const TComponent* Component) const;
  // Replaces the selection (empty: the form itself).
  void Select(const std::vector<TComponent*>& Components);
  // Shift+click: adds the component, or takes it out when it is selected.
  void ToggleSelected(TComponent* Component);

  // --- changes and undo
  void Modified() override;
  // Tells the listeners of a change made outside Modified (components added or removed) and
  // records it as an undo step.
  void Changed(TDesignerChange Change);
  void Checkpoint();
  void BeginChange();
  void EndChange();
  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  // False when there is nothing to undo / redo.
  bool Undo();
  bool Redo();

  // A double-click asks for an event's handler. Handlers live in the program, so the host shows
  // where the handler's method name is given (OnEditEvent: the window's inspector).
  void EditEvent(TComponent* Component, const std::string& EventName) override;
  std::function<void(TComponent* Component, const std::string& EventName)> OnEditEvent;

  // --- listeners
  using TListener = std::function<void(TDesignerChange Change)>;
  // Returns a handle for Unsubscribe.
  int Subscribe(TListener Listener);
  void Unsubscribe(int Handle);

 private:
  void ReplaceRoot(std::unique_ptr<TCustomForm> Root);
  // A new document with no history.
  void StartDocument(std::unique_ptr<TCustomForm> Root);
  std::unique_ptr<TCustomForm> BuildRoot(const std::string& Text) const;
  void Restore(const std::string& Text);
  // Closes every open change group without recording it.
  void EndGroups();
  // Undo (from the undo stack to the redo stack) or redo (the other way).
  bool Step(std::vector<std::string>& From, std::vector<std::string>& To);
  void Notify(TDesignerChange Change);
  void RecordStep();
  void SizeSelfSizing();

  std::unique_ptr<TCustomForm> FRoot;
  std::vector<TComponent*> FSelection;
  std::string FFileName;
  bool FModified = false;
  // The form's text as of the last undo step; the undo stack holds the texts before each step.
  std::string FState;
  std::vector<std::string> FUndo;
  std::vector<std::string> FRedo;
  int FChangeDepth = 0;
  bool FChangePending = false;
  TDesignerChange FPendingChange = dcValues;
  struct TSubscription {
    int Handle;
    TListener Listener;
  };
  std::vector<TSubscription> FListeners;
  int FNextHandle = 1;
};
