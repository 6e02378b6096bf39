// The data-aware drop-down lists.
//
//   TVRQCustomDbComboBox  an owner-drawn drop-down list bound to one field: the field's text
//                         selects the item of that text, and choosing an item writes its text
//                         to the field. Items are drawn in ColorList / ColorFontList, the
//                         selected one in ColorHighlight / ColorFontHighlight, a read-only list
//                         in ColorRO with the font's colour, in the open list and in the edit
//                         part alike. The list is filled once (LoadItems, through SetupItems)
//                         when the control gets a parent or is loaded. It follows the data-aware
//                         edits' conventions: keys put the dataset into edit mode, Esc re-reads
//                         the field, Enter moves on with VRQEnterAsTab, leaving writes through
//                         the link's record update (a failing one keeps the focus and is
//                         raised), dataset actions and CM_GETDATALINK reach the link.
//   TVRQDBComboBox        publishes it with the application's Items; Text selects the item of
//                         that text (other texts are ignored).
//
// While the dataset cannot be edited (a read-only link or field, a source that does not edit
// on its own) a choice does not move the selection: the selection keys, typing and the wheel
// beep and are dropped, and a choice in the open list is put back. A read-only list puts back
// the item it had when it was opened.
#pragma once
#include <string>

#include "core/VRQNKTComboBox.h"
#include "core/VRQTypes.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Publish.h"
#include "platform/db/DataLink.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/dbctrls/FieldBinding.h"

class TVRQCustomDbComboBox : public TCustomComboBox {
  VRQ_CLASS(TVRQCustomDbComboBox, TCustomComboBox)
 public:
  explicit TVRQCustomDbComboBox(TComponent* AOwner);
  ~TVRQCustomDbComboBox() override;

  void Dispatch(TMessage& Message) override;

  // --- published state -------------------------------------------------------------------
  TColor GetColorFontHighlight() const { return FColorFontHighlight; }
  void SetColorFontHighlight(TColor Value);
  TColor GetColorFontList() const { return FColorFontList; }
  void SetColorFontList(TColor Value);
  TColor GetColorHighlight() const { return FColorHighlight; }
  void SetColorHighlight(TColor Value);
  TColor GetColorList() const { return FColorList; }
  void SetColorList(TColor Value);
  TColor GetColorRO() const { return FColorRO; }
  void SetColorRO(TColor Value);
  std::string GetDataField() const { return FBinding.GetDataField(); }
  virtual void SetDataField(const std::string& Value);
  TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
  void SetDataSource(TDataSource* Value) { FBinding.SetDataSource(Value); }
  bool GetReadOnly() const { return FBinding.GetReadOnly(); }
  void SetReadOnly(bool Value);
  std::string GetVersion() const { return "1.2.3"; }
  void SetVersion(const std::string&) {}
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnExit)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseExit)

  // --- public, not published -------------------------------------------------------------
  TField* GetField() const { return FBinding.Field(); }
  TField* Field() const { return GetField(); }
  TFieldDataLink* DataLink() const { return FDataLink; }
  bool GetHasFocus() const { return FHasFocus; }
  bool GetMouseOver() const { return FMouseOver; }
  bool GetItemsLoaded() const { return FItemsLoaded; }
  // False without a name, a link, a dataset or an open dataset; otherwise whether the
  // dataset's field of that name (FieldByName: a missing one raises) holds integers.
  bool IsIntegerField(const std::string& FieldName) const;
  // The control text without leading and trailing blanks (codes 0 to 32), and its lower-case,
  // upper-case and proper-case forms.
  std::string TrimmedText() const;
  std::string LowerText() const;
  std::string UpperText() const;
  std::string ProperText() const;

  // --- virtual operations ----------------------------------------------------------------
  // Fills the list; here it only shows the field (descendants fill Items first).
  virtual void LoadItems();
  // The first time only: marks the items loaded, LoadItems, remembers the selection.
  virtual void SetupItems();
  virtual void DataChange(TObject* Sender);
  virtual void UpdateData(TObject* Sender);
  virtual void UpdateColors();

  void SetParent(TWinControl* AParent) override;
  void Loaded() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void Change() override;
  void Click() override;
  void DropDown() override;
  bool ExecuteAction(TBasicAction* Action) override;
  bool UpdateAction(TBasicAction* Action) override;
  bool UseRightToLeftAlignment() override;

 protected:
  // The link's active-change notification (nothing here; the number lists check the type).
  virtual void ActiveChange(TObject*) {}
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  // Store, re-read the field, recolour, select the text.
  void SetFocused(bool Value);
  // Asks the link to edit; false (with a beep) when a bound field cannot be edited now, so
  // that the choice the user is making must not be taken.
  bool EditOrRefuse();

  TFieldBinding FBinding;
  TFieldDataLink* const FDataLink = FBinding.Link();
  TColor FColorRO = static_cast<TColor>(13417909);
  TColor FColorList = clWindow;
  TColor FColorFontList = clWindowText;
  TColor FColorHighlight = clHighlight;
  TColor FColorFontHighlight = clHighlightText;
  bool FHasFocus = false;
  bool FMouseOver = false;
  int FSavedIndex = -1;  // the item a read-only list puts back
  bool FItemsLoaded = false;
  TNotifyEvent FOnEnter, FOnExit, FOnMouseEnter, FOnMouseExit;

 private:
  void ExitSequence(TMessage& Message);
  void MouseEnterLeave(TMessage& Message, bool Enter);
};

class TVRQDBComboBox : public TVRQCustomDbComboBox {
  VRQ_CLASS(TVRQDBComboBox, TVRQCustomDbComboBox)
 public:
  explicit TVRQDBComboBox(TComponent* AOwner) : TVRQCustomDbComboBox(AOwner) {}
  std::string GetText() const { return TCustomComboBox::GetText(); }
  // The same text does nothing; the text of an item puts the dataset into edit mode and
  // selects the first item of that text, as a choice the record update writes; any other text,
  // or a field that cannot be edited now, changes nothing.
  void SetText(const std::string& Value);
};

// The platform properties and events the concrete lists publish; the application's Sorted and
// Items only where the list is the application's.
template <class C, class P>
void VRQPublishDbComboStd(P& p, bool ApplicationItems) {
  const TStdDefaults d{.TabStop = true};
  PublishStd<C>(p, {"Anchors", "BiDiMode", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                    "DragMode"}, d);
  p.Prop("DropDownCount", &C::GetDropDownCount, &C::SetDropDownCount).Default(8);
  PublishStd<C>(p, {"Enabled", "Font", "ImeMode", "ImeName"}, d);
  p.Prop("ItemHeight", &C::GetItemHeight, &C::SetItemHeight).Default(16);
  PublishStd<C>(p, {"MaxLength", "ParentBiDiMode", "ParentCtl3D", "ParentFont", "ParentShowHint",
                    "PopupMenu", "ShowHint"}, d);
  if (ApplicationItems) p.Prop("Sorted", &C::GetSorted, &C::SetSorted).Default(false);
  PublishStd<C>(p, {"TabOrder", "TabStop", "Visible"}, d);
  if (ApplicationItems) p.Prop("Items", &C::GetItems, &C::SetItems);
  PublishStd<C>(p, {"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                    "OnDrawItem", "OnDropDown", "OnEndDock", "OnEndDrag", "OnKeyDown",
                    "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnStartDock", "OnStartDrag"},
                d);
}
