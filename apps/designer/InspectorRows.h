// TInspectorRows: what the object inspector shows for a selection, without any drawing: one row
// per published property the selected components share, each through the property editor the
// registry picks for it (by type, component class and name), nested rows for the expanded
// sub-properties (a font's Name, Size, Style..., a set's elements), the value text of each row
// (blank where the components differ), and the one way a row's value is changed.
//
// Two pages: the properties (every kind but events) and the events (shown by the name of the
// form's method each is bound to). Top rows and the sub-properties of an object are in
// alphabetical order; the elements of a set in the set's own order.
//
// A refused value never half-changes a multi-selection: SetValue takes the selected components'
// values before writing and puts back any that a setter changed before another refused.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/designer/PropertyEditor.h"

class TDesigner;

// A value refused by a setter that told the user so itself (a message box) rather than raising:
// the refusal needs no second report.
VRQ_DECLARE_EXCEPTION(EPropertyRefused, EPropertyError);

enum TInspectorPage { ipProperties, ipEvents };

struct TInspectorRow {
  std::unique_ptr<TPropertyEditor> Editor;
  std::string Name;  // as the row shows it: the property's name, a set element's name
  std::string Path;  // the names from the top row down, joined with '.' ("Font.Style.fsBold")
  int Level = 0;     // 0 for a top row
  int Parent = -1;   // index of the row this one is a sub-property of
  TPropertyAttributes Attributes;
  bool Expanded = false;
  bool Equal = true;  // AllEqual: the selected components hold the same value
  std::string Value;  // GetValue when Equal, else ""
  bool Expandable() const { return Attributes.Contains(paSubProperties); }
};

// The values one property of a selection holds, as they are, so that they can be put back
// exactly (no text round trip: a float keeps all its bits, an event its method).
class TPropertySnapshot {
 public:
  TPropertySnapshot() = default;
  explicit TPropertySnapshot(const TPropertyEditor& Editor);
  // Writes back the values that changed since the snapshot; true when one did. A setter that
  // raises here is skipped (the others are still put back).
  bool Restore() const;
  bool Empty() const { return FItems.empty(); }

 private:
  struct TItem {
    TPersistent* Object = nullptr;
    const TPropInfo* Prop = nullptr;
    int64_t Ord = 0;
    long double Float = 0;
    std::string Str;
    TObject* Obj = nullptr;
    std::shared_ptr<TEventBase> Event;
  };
  static void Read(TItem& Item);
  static bool Same(const TItem& A, const TItem& B);
  std::vector<TItem> FItems;
};

class TInspectorRows {
 public:
  void SetDesigner(TDesigner* Value) { FDesigner = Value; }
  TDesigner* Designer() const { return FDesigner; }
  // Shows another selection (the rows are built again; expanded paths stay expanded).
  void SetSelection(std::vector<TPersistent*> Selection);
  const std::vector<TPersistent*>& Selection() const { return FSelection; }
  void SetPage(TInspectorPage Value);
  TInspectorPage Page() const { return FPage; }

  // Builds the rows again from the selection: new editors, the same expanded paths.
  void Rebuild();
  // Reads every row's value text again (after a change; the rows themselves stay).
  void UpdateValues();

  int Count() const { return static_cast<int>(FRows.size()); }
  const TInspectorRow& Row(int Index) const { return FRows.at(static_cast<size_t>(Index)); }
  // The row of a path ("Font.Size", case-insensitive), -1 when it is not shown.
  int Find(std::string_view Path) const;
  // Shows the sub-properties of a row below it, or hides them again.
  void Expand(int Index);
  void Collapse(int Index);
  // Expands every row of the path down to it and returns its index (-1: no such property).
  int Reveal(std::string_view Path);

  // The drop-down list of a row (GetValues, sorted when the editor asks for it).
  std::vector<std::string> Values(int Index) const;
  // Text typed into a row, through its editor's SetValue. A refusal raises EPropertyError
  // "<Path>: <the editor's message>" and every selected component keeps its value. A setter
  // that refuses by showing a message box (ErrorMsg, WarningMsg) refuses it for the whole
  // selection too: EPropertyRefused "<Path>: <the box's text>".
  void SetValue(int Index, const std::string& Text);
  // The row's dialog (paDialog) or double-click action, through its editor's Edit; a failure
  // is raised like SetValue's.
  void Edit(int Index);

 private:
  // Appends the sub-properties of row Index after it (recursively for expanded paths).
  void AddChildren(int Index, std::vector<TInspectorRow>& Out);
  void AddRow(std::unique_ptr<TPropertyEditor> Editor, int Level, int Parent,
              const std::string& ParentPath, std::vector<TInspectorRow>& Out);
  void ReadValue(TInspectorRow& Row) const;
  template <class F>
  void Apply(int Index, F Action);

  TDesigner* FDesigner = nullptr;
  std::vector<TPersistent*> FSelection;
  TInspectorPage FPage = ipProperties;
  std::vector<TInspectorRow> FRows;
  std::set<std::string> FExpanded;  // upper-cased paths
  bool FBusy = false;                // an editor of a row is running
  bool FRebuildPending = false;
};
