// The palette's drop-down lists, each holding its own selection.
//
//   TVRQCustomComboBox  an owner-drawn drop-down list in its own colours (ColorList,
//                       ColorFontList, ColorHighlight, ColorFontHighlight, ColorRO): with
//                       ReadOnly a choice of another item puts the previous one back; Enter
//                       moves on with VRQEnterAsTab; Esc puts back the item selected when the
//                       control was entered. Its list is filled once (LoadItems) when it gets a
//                       parent or is loaded.
//   TVRQComboBox        the list of Items; Text selects an item of that text (other texts are
//                       ignored).
//   TVRQMonthComboBox   the twelve months as numbers, short or long names (MonthFormat):
//                       Month 1 to 12, 0 for none.
//   TVRQDOWComboBox     the seven days (DOWFormat), Sunday first or, with ISO8601, Monday first:
//                       DOW 1 to 7, 0 for none; ISO8601 keeps the chosen day.
//   TVRQTZComboBox      the system's time zones by display name, in the order of
//                       GetTimeZoneArray; KeyName, DisplayName, StandardName and DaylightName
//                       name the chosen zone, and setting any of them chooses the first zone of
//                       that name; a name of no zone is kept as typed, with nothing chosen.
//   TVRQEMUComboBox     the euro and the national currencies it replaced, each with its fixed
//                       rate to the euro: CurrencyCode ("EUR"), CurrencyName, EuroRate, and
//                       conversions to and from the euro.
#pragma once
#include <string>

#include "core/VRQDateParts.h"
#include "core/VRQTypes.h"
#include "platform/controls/ComboBox.h"

// The colours of an owner-drawn list in the suite's scheme.
struct TVRQListColors {
  TColor List, FontList, Highlight, FontHighlight, RO;
};

// Prepares the canvas for one item: a selected or focused item in the highlight colours, else
// a read-only list in ColorRO with the control's font colour, else the list colours.
void VRQPrepareListItem(TCanvas& Canvas, TOwnerDrawState State, bool ReadOnly,
                        const TVRQListColors& Colors, TColor FontColor);

// The filling of a list C that holds FItemsLoaded and FSavedIndex: SetupItems fills it once
// (LoadItems) and remembers the selection as the one a read-only list keeps; getting a parent
// fills it.
#define VRQ_LIST_FILLED_ONCE(C)                    \
  void C::SetupItems() {                           \
    if (FItemsLoaded) return;                      \
    FItemsLoaded = true;                           \
    LoadItems();                                   \
    FSavedIndex = GetItemIndex();                  \
  }                                                \
  void C::SetParent(TWinControl* AParent) {        \
    TCustomComboBox::SetParent(AParent);           \
    if (AParent) SetupItems();                     \
  }

class TVRQCustomComboBox : public TCustomComboBox {
  VRQ_CLASS(TVRQCustomComboBox, TCustomComboBox)
 public:
  explicit TVRQCustomComboBox(TComponent* AOwner);
  void Dispatch(TMessage& Message) override;

  TColor GetColorRO() const { return FColorRO; }
  void SetColorRO(TColor Value);
  TColor GetColorList() const { return FColorList; }
  void SetColorList(TColor Value);
  TColor GetColorFontList() const { return FColorFontList; }
  void SetColorFontList(TColor Value);
  TColor GetColorHighlight() const { return FColorHighlight; }
  void SetColorHighlight(TColor Value);
  TColor GetColorFontHighlight() const { return FColorFontHighlight; }
  void SetColorFontHighlight(TColor Value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  std::string GetVersion() const { return "1.2.3"; }
  void SetVersion(const std::string&) {}
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnExit)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseExit)
  bool GetHasFocus() const { return FHasFocus; }

  // Fills the list (here: nothing); runs once, through SetupItems.
  virtual void LoadItems() {}
  void SetupItems();
  virtual void UpdateColors();
  void SetParent(TWinControl* AParent) override;
  void Loaded() override;
  void Change() override;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;

 protected:
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  // The user chose another item (after the read-only check).
  virtual void Chosen() {}
  bool FItemsLoaded = false;
  TColor FColorRO = static_cast<TColor>(13417909);
  TColor FColorList = clWindow;
  TColor FColorFontList = clWindowText;
  TColor FColorHighlight = clHighlight;
  TColor FColorFontHighlight = clHighlightText;
  bool FReadOnly = false;
  bool FHasFocus = false;
  int FSavedIndex = -1;  // the item a read-only list keeps
  int FEntryIndex = -1;  // the item when the list was entered (Esc)
  TNotifyEvent FOnEnter, FOnExit, FOnMouseEnter, FOnMouseExit;
};

class TVRQComboBox : public TVRQCustomComboBox {
  VRQ_CLASS(TVRQComboBox, TVRQCustomComboBox)
 public:
  explicit TVRQComboBox(TComponent* AOwner) : TVRQCustomComboBox(AOwner) {}
  std::string GetText() const { return TCustomComboBox::GetText(); }
  // Selects the first item of that text; any other text is ignored.
  void SetText(const std::string& Value);
};

// The month and day lists: a number 1 to Count() (0: none) chosen from numbers or names.
class TVRQNumberedComboBox : public TVRQCustomComboBox {
  VRQ_CLASS(TVRQNumberedComboBox, TVRQCustomComboBox)
 public:
  explicit TVRQNumberedComboBox(TComponent* AOwner) : TVRQCustomComboBox(AOwner) {}
  void LoadItems() override;

 protected:
  Word Number() const { return Word(GetItemIndex() + 1); }
  // Above Count(): ignored.
  void SetNumber(Word Value);
  void SetForm(int Value);
  virtual int Count() const = 0;
  // The text of item I (0-based) in the form F (0 numbers, 1 short names, 2 long names).
  virtual std::string ItemText(int I, int F) const = 0;
  int FForm = 2;
  Word FNumber = 0;  // the number while the list is not yet filled
};

class TVRQMonthComboBox : public TVRQNumberedComboBox {
  VRQ_CLASS(TVRQMonthComboBox, TVRQNumberedComboBox)
 public:
  explicit TVRQMonthComboBox(TComponent* AOwner);
  Word GetMonth() const { return FItemsLoaded ? Number() : FNumber; }
  void SetMonth(Word Value) { SetNumber(Value); }
  TVRQMonthFormatType GetMonthFormat() const { return TVRQMonthFormatType(FForm); }
  void SetMonthFormat(TVRQMonthFormatType Value) { SetForm(Value); }
  std::string GetMonthShort() const;
  void SetMonthShort(const std::string& Value);
  std::string GetMonthLong() const;
  void SetMonthLong(const std::string& Value) { SetMonthShort(Value); }

 protected:
  int Count() const override { return 12; }
  std::string ItemText(int I, int F) const override;
};

class TVRQDOWComboBox : public TVRQNumberedComboBox {
  VRQ_CLASS(TVRQDOWComboBox, TVRQNumberedComboBox)
 public:
  explicit TVRQDOWComboBox(TComponent* AOwner);
  Word GetDOW() const { return FItemsLoaded ? Number() : FNumber; }
  void SetDOW(Word Value) { SetNumber(Value); }
  TVRQDOWFormatType GetDOWFormat() const { return TVRQDOWFormatType(FForm); }
  void SetDOWFormat(TVRQDOWFormatType Value) { SetForm(Value); }
  bool GetISO8601() const { return FISO8601; }
  void SetISO8601(bool Value);
  std::string GetDOWShort() const;
  void SetDOWShort(const std::string& Value);
  std::string GetDOWLong() const;
  void SetDOWLong(const std::string& Value) { SetDOWShort(Value); }

 protected:
  int Count() const override { return 7; }
  std::string ItemText(int I, int F) const override;

 private:
  // Sunday-first day number of list position I (0-based).
  int DayOf(int I) const { return VRQDayAtPosition(I, FISO8601); }
  bool FISO8601 = false;
};

class TVRQTZComboBox : public TVRQCustomComboBox {
  VRQ_CLASS(TVRQTZComboBox, TVRQCustomComboBox)
 public:
  explicit TVRQTZComboBox(TComponent* AOwner);
  void LoadItems() override;
  std::string GetKeyName() const { return Name(0); }
  void SetKeyName(const std::string& Value) { Choose(0, Value); }
  std::string GetDisplayName() const { return Name(1); }
  void SetDisplayName(const std::string& Value) { Choose(1, Value); }
  std::string GetStandardName() const { return Name(2); }
  void SetStandardName(const std::string& Value) { Choose(2, Value); }
  std::string GetDaylightName() const { return Name(3); }
  void SetDaylightName(const std::string& Value) { Choose(3, Value); }
  // KeyName names the zone; another name is stored only when it names no zone.
  bool IsKeyNameStored() const { return GetItemIndex() >= 0 || TypedStored(0); }
  bool IsDisplayNameStored() const { return TypedStored(1); }
  bool IsStandardNameStored() const { return TypedStored(2); }
  bool IsDaylightNameStored() const { return TypedStored(3); }

 private:
  // 0 key, 1 display, 2 standard, 3 daylight name.
  std::string Name(int Kind) const;
  bool TypedStored(int Kind) const { return GetItemIndex() < 0 && FTypedKind == Kind; }
  void Choose(int Kind, const std::string& Value);
  std::string FTyped;  // a name of no zone, as typed
  int FTypedKind = -1;
};

struct TVRQEMUCurrency {
  const char* Code;
  const char* Name;
  Extended PerEuro;  // the fixed conversion rate: units for one euro
};

class TVRQEMUComboBox : public TVRQCustomComboBox {
  VRQ_CLASS(TVRQEMUComboBox, TVRQCustomComboBox)
 public:
  explicit TVRQEMUComboBox(TComponent* AOwner);
  void LoadItems() override;
  // "EUR", "DEM", ...; a code of no currency raises EConvertError and changes nothing.
  std::string GetCurrencyCode() const;
  void SetCurrencyCode(const std::string& Value);
  std::string GetCurrencyName() const;
  Extended GetEuroRate() const;
  // An amount of the chosen currency in euros, and back.
  Extended ToEuro(Extended Amount) const { return Amount / GetEuroRate(); }
  Extended FromEuro(Extended Amount) const { return Amount * GetEuroRate(); }
  static const TVRQEMUCurrency* Currencies(int& Count);
};
