// TCustomComboBox / TComboBox: a list of strings with a drop-down part.
//
// Key API (TCustomComboBox; TComboBox publishes it):
//   Items:       GetItems() (TStrings*; owned), SetItems(list) (copies), Sorted
//   Selection:   GetItemIndex/SetItemIndex (-1: none; programmatic: no events, the text
//                becomes the item's), GetText/SetText (the control text: in the list styles
//                a text that is no item is kept and shown, the selection is not changed;
//                programmatic changes raise no events)
//   Style:       GetStyle/SetStyle: csDropDown (editable), csSimple, csDropDownList,
//                csOwnerDrawFixed and csOwnerDrawVariable (drop-down lists whose items
//                DrawItem paints)
//   Drop-down:   GetDroppedDown/SetDroppedDown, virtual DropDown() (raises OnDropDown; runs
//                before the list opens), DropDownCount, ItemHeight
//   Dynamic:     virtual Change() (OnChange), virtual Click() (OnClick): both after every
//                selection change by the user (keyboard, list click), Click first;
//                typing in the editable styles raises Change only
//   Drawing:     virtual DrawItem(Index, Rect, State): OnDrawItem if assigned, else fills Rect
//                with the canvas brush and writes the item in the canvas font. GetCanvas() is
//                the canvas of the paint in progress, set up with the control's font and the
//                list colours (clWindow / clWindowText, the highlight colours for a selected
//                item) before DrawItem runs, so that a descendant may change them first.
//                State holds odSelected and odFocused for the highlighted item (odFocused also
//                for the edit part of a focused control), odComboBoxEdit for the edit part,
//                odDisabled when disabled. The edit part of a list without a selected item is
//                drawn as item -1, whose text (ItemTextOf) is the control text. MeasureItem(Index, Height) (OnMeasureItem) for
//                csOwnerDrawVariable.
//   Keyboard:    Up, Down (next / previous item), Home, End, PageUp, PageDown, the first
//                letter of an item (cycling through the matches), Alt+Down or F4 (open or
//                close the list), Enter and Esc (close it); in the editable styles the edit
//                part edits the text like TCustomEdit.
//   Mouse:       a click on the control opens or closes the list; a click on a list item
//                selects it and closes the list. The open list shows DropDownCount items
//                from TopIndex and scrolls to keep the highlighted item in view. The wheel
//                (WM_MOUSEWHEEL) scrolls the open list, and on a closed list selects the
//                previous (away from the user) or next item, one a notch.
//   Events:      OnChange, OnDropDown, OnDrawItem, OnMeasureItem (+ the TWinControl ones)
#pragma once
#include <algorithm>
#include <memory>

#include "platform/controls/EditBuffer.h"
#include "platform/controls/WinControl.h"

using TDrawItemEvent = TEvent<TObject*, int, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TObject*, int, int&>;

class TCustomComboBox : public TWinControl {
  VRQ_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

  TStrings* GetItems() const { return FItems.get(); }
  void SetItems(TStrings* Value);
  int GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Value);
  TComboBoxStyle GetStyle() const { return FStyle; }
  void SetStyle(TComboBoxStyle Value);
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool Value);
  int GetDropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int Value) { FDropDownCount = Value < 1 ? 1 : Value; }
  int GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(int Value);
  int GetMaxLength() const { return FEdit.MaxLength(); }
  void SetMaxLength(int Value) { FEdit.SetMaxLength(Value); }
  bool GetDroppedDown() const { return FDroppedDown; }
  void SetDroppedDown(bool Value);
  int GetSelStart() const { return FEdit.SelStart(); }
  void SetSelStart(int Value);
  int GetSelLength() const { return FEdit.SelLength(); }
  void SetSelLength(int Value);
  std::string GetSelText() const { return FEdit.SelText(); }
  void SelectAll();
  void Clear();
  // The item under the highlight of the open list.
  int ListIndex() const { return FListIndex; }
  // The first item the open list shows.
  int TopIndex() const { return FTopIndex; }
  // True for the styles without an edit part.
  bool IsListStyle() const { return FStyle != csDropDown && FStyle != csSimple; }
  bool IsOwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  TCanvas* GetCanvas() const { return FCanvas; }
  // The rectangle of the open list, in the control's client coordinates (below the control).
  TRect ListRect() const;

  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnDropDown)
  VRQ_EVENT_ACCESSORS(TDrawItemEvent, OnDrawItem)
  VRQ_EVENT_ACCESSORS(TMeasureItemEvent, OnMeasureItem)

  bool FocusOnClick() const override { return true; }
  void ChangeScale(int M, int D) override;
  void Invalidate() override;
  bool WantsKey(Word Key, TShiftState Shift) const override;
  // The open list is the form's overlay: its rectangle while open, and its painting.
  TRect OverlayRect() const override { return FDroppedDown ? ListRect() : TRect{}; }
  void PaintOverlay(TCanvas& Canvas) override;

  // Dynamic operations.
  virtual void Change();
  void Click() override;
  virtual void DropDown();
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);
  // The text DrawItem writes for an item: the item's, or for the edit part without a selected
  // item (Index -1, odComboBoxEdit) the control text.
  std::string ItemTextOf(int Index, TOwnerDrawState State) const;

 protected:
  void CreateParams(TCreateParams& Params) override;
  std::string GetTextBuf() const override { return FEdit.Text(); }
  bool TextIs(const std::string& Value) const override { return FEdit.Text() == Value; }
  void SetTextBuf(const std::string& Value) override;
  void Paint(TCanvas& Canvas) override;
  // Paints the open list.
  void PaintList(TCanvas& Canvas);
  // The user chose an item: selection, text, Click and Change.
  void SelectByUser(int Index);
  int ButtonWidth() const { return ScalePx(17); }
  int ItemHeightOf(int Index);
  void ItemsChanged(TObject* Sender);
  // Paints with Canvas as the control's canvas for the duration of the call.
  void PaintOn(TCanvas& Canvas, void (TCustomComboBox::*Painter)(TCanvas&));

  std::unique_ptr<TStringList> FItems;
  int FItemIndex = -1;
  TComboBoxStyle FStyle = csDropDown;
  bool FSorted = false;
  int FDropDownCount = 8;
  int FItemHeight = 16;
  bool FDroppedDown = false;
  int FListIndex = -1;
  int FTopIndex = 0;
  TEditBuffer FEdit;
  TCanvas* FCanvas = nullptr;
  TNotifyEvent FOnChange, FOnDropDown;
  TDrawItemEvent FOnDrawItem;
  TMeasureItemEvent FOnMeasureItem;

 private:
  void ComboKeyDown(Word Key, TShiftState Shift);
  void ComboChar(unsigned char Key);
  void CloseUp();
  void ComboWheel(int Delta);
  // How many items the open list shows.
  int VisibleCount() const { return std::min(FItems->Count(), FDropDownCount); }
  // Puts TopIndex into range and, when Follow, scrolls the highlighted item into view.
  void ScrollList(bool Follow);
  void DrawItemWith(TCanvas& Canvas, int Index, const TRect& R, TOwnerDrawState State);
};

class TComboBox : public TCustomComboBox {
  VRQ_CLASS(TComboBox, TCustomComboBox)
 public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};
