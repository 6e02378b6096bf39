// Menus: TMenuItem (one command, a separator or a sub-list), TPopupMenu (a list of commands
// opened at a point, the context menu of a control) and TMenuWindow (the pop-up window that
// shows one).
//
// Key API:
//   TMenuItem:  Caption ("&Paste": P is the accelerator; "-" is a separator), ShortCut (the
//               key shown beside the caption; ShortCut(VK_DELETE, {}), scCtrl + 'C'),
//               Enabled, Checked, Visible, Hint, OnClick; Add(item), Insert(i, item),
//               Remove(item), Clear(), Count(), Items(i), IndexOf(item), Parent(); Click()
//               (OnClick, only while enabled). An item frees the items it holds.
//   TPopupMenu: GetItems() (the root item), Popup(X, Y) (screen coordinates: raises OnPopup,
//               shows the items in a pop-up window and runs until the user chooses one or
//               closes it; the chosen item's Click runs after the window is gone),
//               PopupComponent (the control it was opened for), AutoPopup (a right click or
//               the menu key on a control whose PopupMenu this is opens it), FindShortCut.
//   TMenuWindow: the window Popup shows, a modal form without a border. Up/Down (Home/End)
//               move the highlight over the enabled items, Enter or Space chooses, a letter
//               chooses the item whose accelerator it is, Esc, Alt or F10 close it; the
//               pointer highlights and a button released over an enabled item chooses it.
//               Headless, the test's modal handler gets it like any modal form.
//   ShortCut(Key, Shift), ShortCutToKey, ShortCutToText ("Ctrl+Z", "Shift+Del").
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Form.h"

using TShortCut = Word;  // a virtual key plus scShift, scCtrl, scAlt
constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(Word Key, TShiftState Shift);
void ShortCutToKey(TShortCut Value, Word& Key, TShiftState& Shift);
std::string ShortCutToText(TShortCut Value);

class TPopupMenu;

class TMenuItem : public TComponent {
  VRQ_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool Value) { FChecked = Value; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value) { FShortCut = Value; }
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnClick)
  // A separator line.
  bool IsLine() const { return FCaption == "-"; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const;
  int IndexOf(const TMenuItem* Item) const;
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  void Remove(TMenuItem* Item);
  // Frees every item held.
  void Clear();
  TMenuItem* Parent() const { return FParent; }
  // The pop-up menu this item belongs to (through its parents), or null.
  TPopupMenu* GetMenu() const;

  // OnClick, when the item is enabled.
  virtual void Click();
  // The enabled, visible item at any depth whose shortcut is Value, or null.
  TMenuItem* FindShortCut(TShortCut Value);

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

 private:
  friend class TPopupMenu;
  std::string FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FVisible = true;
  TShortCut FShortCut = scNone;
  std::string FHint;
  TNotifyEvent FOnClick;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TPopupMenu* FMenu = nullptr;  // set on a menu's root item
};

class TPopupMenu : public TComponent {
  VRQ_CLASS(TPopupMenu, TComponent)
 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  TMenuItem* GetItems() const { return FItems.get(); }
  // Shorthand: a new item at the end (caption "-": a separator), owned by the menu.
  TMenuItem* AddItem(const std::string& Caption, TShortCut Shortcut = scNone,
                     TNotifyEvent OnClick = TNotifyEvent());
  // Opens the menu at a screen point and returns once it is closed; the chosen item (if any)
  // has been clicked then.
  virtual void Popup(int X, int Y);
  TComponent* GetPopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value);
  bool GetAutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  TMenuItem* FindShortCut(TShortCut Value) { return FItems->FindShortCut(Value); }
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnPopup)

  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  std::unique_ptr<TMenuItem> FItems;
  TComponent* FPopupComponent = nullptr;
  bool FAutoPopup = true;
  TNotifyEvent FOnPopup;
};

class TMenuWindow : public TCustomForm {
 public:
  // The window over the visible items of Menu's root, its top-left at a screen point pulled
  // onto the screen (above or left of the point where it would run off).
  TMenuWindow(TPopupMenu* Menu, int X, int Y);

  void Dispatch(TMessage& Message) override;
  bool IsPopup() const override { return true; }

  // The items shown, separators included, in order.
  const std::vector<TMenuItem*>& Shown() const { return FShown; }
  // The area of the i-th shown item in client coordinates.
  TRect ItemRect(int Index) const;
  int HighlightIndex() const { return FHighlight; }
  TMenuItem* Highlighted() const;
  // The item the user chose (null: the menu was closed without a choice).
  TMenuItem* Chosen() const { return FChosen; }

 protected:
  void Paint(TCanvas& Canvas) override;

 private:
  static bool Choosable(const TMenuItem* Item);
  int ItemAt(int X, int Y) const;
  void MoveHighlight(int Step, bool FromEnd = false);
  void SetHighlight(int Index);
  void Choose(int Index);
  bool MenuKey(Word Key, TShiftState Shift);
  std::vector<TMenuItem*> FShown;
  std::vector<int> FTops;  // each shown item's top, plus the bottom of the last
  int FTextWidth = 0;
  int FHighlight = -1;
  TMenuItem* FChosen = nullptr;
};
