// TObjectInspector: the designer's object inspector, a control that shows the published
// properties (and, on its second page, the events) of the selected components as rows of name
// and value, through the registered property editors (TInspectorRows), and edits them. A
// caption beside the page tabs names what is inspected.
//
// The current row carries a value editor of the platform's own controls:
//   - an edit, or a combo box when the editor has a value list (enumerations, booleans,
//     colours, component references, events...); a read-only row (sets, objects) cannot be
//     typed into; the edit limit is the editor's;
//   - a "..." button when the editor has a dialog (paDialog): it calls the editor's Edit.
// Typed text is applied on Enter, on leaving the row or the inspector, or, for auto-update
// editors, on every keystroke (the keystrokes of one visit are one change for undo; text that
// is no value yet is kept without being applied). Esc gives the row back the value it had when
// the typing began. Choosing from the list applies at once. A refused value is reported with
// the property's path and the components keep their old value, while the typed text stays in
// the editor to be mended.
//
// Mouse and keys: a click on a tab turns the page; on the +/- box, or a double-click on a
// name, expands or collapses the row; a double-click on a value steps a value list or calls
// the editor's Edit (an event's handler). Up/Down, PgUp/PgDn, Home/End move the current row,
// also from the value editor; on the rows Right/'+' expands, Left/'-' collapses, Enter goes to
// the value editor and a character typed there replaces the value; Ctrl+Enter in the value editor opens the dialog. The wheel and the scroll
// bar scroll; the line between names and values can be dragged.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/designer/InspectorParts.h"
#include "apps/designer/InspectorRows.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/WinControl.h"

class TObjectInspector : public TCustomControl {
  VRQ_CLASS(TObjectInspector, TCustomControl)
 public:
  explicit TObjectInspector(TComponent* AOwner);
  ~TObjectInspector() override;

  void SetDesigner(TDesigner* Value);
  TDesigner* GetDesigner() const { return FRows.Designer(); }
  // Shows a selection; typing left in the value editor is applied to the old one first.
  void SetSelection(const std::vector<TPersistent*>& Selection);
  const std::vector<TPersistent*>& Selection() const { return FRows.Selection(); }
  // The form changed elsewhere: the rows are built and read again, the current row and the
  // expanded ones stay; typing in progress stays too.
  void Refresh();

  TInspectorPage GetPage() const { return FRows.Page(); }
  void SetPage(TInspectorPage Value);
  TInspectorRows& Rows() { return FRows; }
  const TInspectorRows& Rows() const { return FRows; }

  // The current row (-1: none). Moving away applies the typing of the row; false when that was
  // refused (the row stays current).
  int GetRowIndex() const { return FRow; }
  bool SetRowIndex(int Value);
  // Makes a property current, expanding its parents ("Font.Style"); false when there is none.
  bool SelectProperty(std::string_view Path);

  // The value editor of the current row (null when there is none), and the dialog button.
  TWinControl* ValueEditor() const;
  TEdit* ValueEdit() const { return FEdit; }
  TComboBox* ValueCombo() const { return FCombo; }
  TSpeedButton* DialogButton() const { return FButton; }
  // Applies what was typed into the current row; false when it was refused (reported).
  bool Commit();
  // Gives the current row back the value it had before the typing.
  void Revert();
  // Ends the typing in the current row before the document is undone or redone, so that the
  // two never mix: text that is a value is applied as a change of its own (the undo then
  // takes back just that), text that is refused is given up without a report (the values of
  // before the typing are put back). True when typing was given up.
  bool FinishTyping();
  // The current row's dialog (the "..." button); false when refused (reported).
  bool OpenDialog();
  // A row's editor is running (a value being applied, a dialog or a double-click's action).
  bool Applying() const { return FApplying; }

  // --- geometry (client coordinates)
  int RowHeight() const { return FRowHeight; }
  int TabHeight() const { return FTabHeight; }
  // Where the rows begin: below the page tabs.
  int RowsTop() const { return FTabHeight; }
  // What the caption beside the tabs reads: "Edit1: TEdit", "3 components", "" for none.
  std::string SelectionCaption() const;
  TRect TabRect(TInspectorPage Page) const;
  // The row's rectangle; empty when it is scrolled out of view.
  TRect RowRect(int Index) const;
  TRect ExpanderRect(int Index) const;
  int GetSplit() const { return FSplit; }
  void SetSplit(int Value);
  int GetTopRow() const { return FTopRow; }
  void SetTopRow(int Value);
  int VisibleRowCount() const;

  // Brackets around the changes of one edit (the keystrokes of an auto-update row, a set
  // applied once): the host makes them one undo step.
  std::function<void()> OnBeginChange;
  std::function<void()> OnEndChange;

  bool FocusOnClick() const override { return true; }
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint(TCanvas& Canvas) override;
  void BoundsChanged() override;
  // Where the rows end on the right: before the scroll bar when there is one.
  int RowsRight() const;
  void SyncBar();
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void Rebuild(std::string KeepPath);
  // Puts the value editor (and button) on the current row with its value.
  void PlaceEditor();
  void LoadEditorText();
  std::string EditorText() const;
  void EditorChanged();
  void EditorKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  bool MoveRow(int Delta);
  void ToggleRow(int Index);
  void RowDoubleClicked(int Index);
  void Report(const std::string& Message);
  void BeginSession();
  void EndSession();
  // Tells the host of a visit that ended while it could not be told (OnEndChange).
  void FlushEnd();
  void Watch(const std::vector<TPersistent*>& Selection);
  void Unwatch();
  void EnsureVisible(int Index);
  template <class F>
  bool Guarded(F Action);

  TInspectorRows FRows;
  TEdit* FEdit = nullptr;
  TComboBox* FCombo = nullptr;
  TSpeedButton* FButton = nullptr;
  int FRow = -1;
  int FTopRow = 0;
  int FSplit = 100;
  int FRowHeight = 18;
  int FTabHeight = 20;
  bool FSplitSet = false;
  bool FDragSplit = false;  // the line between names and values is being dragged
  TRowScrollBar FBar;
  // The value editor: the text it was given, whether the user changed it since, and while it
  // is loaded no change counts as typing.
  std::string FLoadedText;
  bool FDirty = false;
  bool FLoading = false;
  // An auto-update visit: the values before its first keystroke.
  bool FSession = false;
  bool FEndPending = false;
  TPropertySnapshot FSessionStart;
  // An edit is being applied: refreshes asked meanwhile wait for it.
  bool FApplying = false;
  bool FQuiet = false;  // a refusal is not reported (FinishTyping)
  bool FRefreshPending = false;
  std::vector<TComponent*> FWatched;
  std::string FAwaitedPath;  // the current row's path while there are no rows
};
