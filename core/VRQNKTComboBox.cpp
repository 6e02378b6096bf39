#include "core/VRQNKTComboBox.h"

#include "core/VRQDates.h"
#include "core/VRQGlobals.h"
#include "core/VRQNumbers.h"
#include "core/VRQTimeZones.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"

void VRQPrepareListItem(TCanvas& Canvas, TOwnerDrawState State, bool ReadOnly,
                        const TVRQListColors& Colors, TColor FontColor) {
  const bool Highlighted = State.Contains(odSelected) || State.Contains(odFocused);
  Canvas.GetBrush()->SetColor(Highlighted ? Colors.Highlight : ReadOnly ? Colors.RO : Colors.List);
  Canvas.GetFont()->SetColor(Highlighted ? Colors.FontHighlight
                             : ReadOnly  ? FontColor
                                         : Colors.FontList);
}

// ---- TVRQCustomComboBox ---------------------------------------------------------------------

TVRQCustomComboBox::TVRQCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  SetComponentStyle(ComponentStyle() + TComponentStyle{csReplicatable});
  FColorRO = VRQROColor;
  SetStyle(csOwnerDrawFixed);
  SetWidth(145);
}

#define VRQ_COMBO_COLOR(Name, Then)                   \
  void TVRQCustomComboBox::Set##Name(TColor Value) { \
    if (F##Name == Value) return;                    \
    F##Name = Value;                                 \
    Then();                                          \
  }
VRQ_COMBO_COLOR(ColorRO, UpdateColors)
VRQ_COMBO_COLOR(ColorList, UpdateColors)
VRQ_COMBO_COLOR(ColorFontList, Invalidate)
VRQ_COMBO_COLOR(ColorHighlight, Invalidate)
VRQ_COMBO_COLOR(ColorFontHighlight, Invalidate)
#undef VRQ_COMBO_COLOR

void TVRQCustomComboBox::SetReadOnly(bool Value) {
  if (FReadOnly == Value) return;
  FReadOnly = Value;
  UpdateColors();
  SetTabStop(!Value);
}

void TVRQCustomComboBox::UpdateColors() {
  SetColor(FReadOnly ? FColorRO : FColorList);
  Invalidate();
}

VRQ_LIST_FILLED_ONCE(TVRQCustomComboBox)

void TVRQCustomComboBox::Loaded() {
  TCustomComboBox::Loaded();
  SetupItems();
  UpdateColors();
}

void TVRQCustomComboBox::Change() {
  if (FReadOnly) {
    // A read-only list keeps its item: the choice is put back and nothing has changed.
    SetItemIndex(FSavedIndex);
    return;
  }
  FSavedIndex = GetItemIndex();
  Chosen();
  TCustomComboBox::Change();
}

void TVRQCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* C = GetCanvas();
  if (C && !State.Contains(odComboBoxEdit))
    VRQPrepareListItem(*C, State, FReadOnly,
                       {FColorList, FColorFontList, FColorHighlight, FColorFontHighlight, FColorRO},
                       GetFont()->GetColor());
  TCustomComboBox::DrawItem(Index, Rect, State);
}

void TVRQCustomComboBox::DoEnter() {
  FHasFocus = true;
  FSavedIndex = FEntryIndex = GetItemIndex();
  FOnEnter(this);
}

void TVRQCustomComboBox::DoExit() {
  FHasFocus = false;
  UpdateColors();
  FOnExit(this);
}

void TVRQCustomComboBox::KeyDown(Word& Key, TShiftState Shift) {
  // A read-only list does not move its selection.
  if (FReadOnly && (Key == VK_UP || Key == VK_DOWN || Key == VK_HOME || Key == VK_END ||
                    Key == VK_PRIOR || Key == VK_NEXT))
    Key = 0;
  TCustomComboBox::KeyDown(Key, Shift);
}

void TVRQCustomComboBox::KeyPress(char& Key) {
  if (Key == 13 && VRQEnterAsTab && !GetDroppedDown()) {
    if (TCustomForm* Form = GetParentForm(this)) {
      Key = 0;
      Form->Perform(WM_NEXTDLGCTL, 0, 0);
      return;
    }
  }
  if (Key == 27 && !GetDroppedDown() && !FReadOnly && GetItemIndex() != FEntryIndex) {
    // Esc puts back the item chosen when the list was entered.
    Key = 0;
    SetItemIndex(FEntryIndex);
    FSavedIndex = FEntryIndex;
    TCustomComboBox::Change();
    return;
  }
  TCustomComboBox::KeyPress(Key);
}

void TVRQCustomComboBox::Dispatch(TMessage& Message) {
  TCustomComboBox::Dispatch(Message);
  if (Message.Msg == CM_MOUSEENTER) FOnMouseEnter(this);
  if (Message.Msg == CM_MOUSELEAVE) FOnMouseExit(this);
}

// ---- TVRQComboBox ---------------------------------------------------------------------------

void TVRQComboBox::SetText(const std::string& Value) {
  if (Value == GetText()) return;
  const int I = GetItems()->IndexOf(Value);
  if (I >= 0) {
    SetItemIndex(I);
    FSavedIndex = I;
  }
}

// ---- the month and day lists ----------------------------------------------------------------

void TVRQNumberedComboBox::LoadItems() {
  const int Selected = FItemsLoaded && GetItems()->Count() ? GetItemIndex() : FNumber - 1;
  GetItems()->BeginUpdate();
  GetItems()->Clear();
  for (int I = 0; I < Count(); ++I) GetItems()->Add(ItemText(I, FForm));
  GetItems()->EndUpdate();
  SetItemIndex(Selected);
}

void TVRQNumberedComboBox::SetNumber(Word Value) {
  if (Value > Count()) return;
  FNumber = Value;
  SetItemIndex(int(Value) - 1);
  FSavedIndex = GetItemIndex();
}

void TVRQNumberedComboBox::SetForm(int Value) {
  if (FForm == Value) return;
  FForm = Value;
  if (FItemsLoaded) LoadItems();
}

TVRQMonthComboBox::TVRQMonthComboBox(TComponent* AOwner) : TVRQNumberedComboBox(AOwner) {
  SetupItems();
}

std::string TVRQMonthComboBox::ItemText(int I, int F) const { return VRQMonthItemText(I, F); }
std::string TVRQMonthComboBox::GetMonthShort() const {
  return GetMonth() ? ShortMonthNames[GetMonth() - 1] : std::string();
}
std::string TVRQMonthComboBox::GetMonthLong() const {
  return GetMonth() ? LongMonthNames[GetMonth() - 1] : std::string();
}
void TVRQMonthComboBox::SetMonthShort(const std::string& Value) {
  SetMonth(Word(MonthName2Month(Value)));
}

TVRQDOWComboBox::TVRQDOWComboBox(TComponent* AOwner) : TVRQNumberedComboBox(AOwner) {
  SetupItems();
}

std::string TVRQDOWComboBox::ItemText(int I, int F) const {
  return VRQDayItemText(I, F, FISO8601);
}
std::string TVRQDOWComboBox::GetDOWShort() const {
  return GetDOW() ? ShortDayNames[size_t(DayOf(GetDOW() - 1) - 1)] : std::string();
}
std::string TVRQDOWComboBox::GetDOWLong() const {
  return GetDOW() ? LongDayNames[size_t(DayOf(GetDOW() - 1) - 1)] : std::string();
}
void TVRQDOWComboBox::SetDOWShort(const std::string& Value) {
  const int D = DayName2DOW(Value);
  SetDOW(Word(D && FISO8601 ? DOW2ISODOW(D) : D));
}

void TVRQDOWComboBox::SetISO8601(bool Value) {
  if (FISO8601 == Value) return;
  const int Day = GetDOW() ? DayOf(GetDOW() - 1) : 0;  // the chosen day stays chosen
  FISO8601 = Value;
  FNumber = Word(Day == 0 ? 0 : Value ? DOW2ISODOW(Day) : Day);
  FItemsLoaded = false;
  SetupItems();
  SetDOW(FNumber);
}

// ---- TVRQTZComboBox -------------------------------------------------------------------------

namespace {

const std::string& ZoneName(const TVRQTimeZoneInfo& Z, int Kind) {
  switch (Kind) {
    case 0: return Z.KeyName;
    case 1: return Z.DisplayName;
    case 2: return Z.StandardName;
    default: return Z.DaylightName;
  }
}

const TVRQTimeZoneArray& Zones() {
  static const TVRQTimeZoneArray zones = GetTimeZoneArray();
  return zones;
}

}  // namespace

TVRQTZComboBox::TVRQTZComboBox(TComponent* AOwner) : TVRQCustomComboBox(AOwner) {
  SetWidth(260);
  SetupItems();
}

void TVRQTZComboBox::LoadItems() {
  GetTimeZoneDisplayStrings(Zones(), GetItems());
}

std::string TVRQTZComboBox::Name(int Kind) const {
  const int I = GetItemIndex();
  if (I >= 0 && size_t(I) < Zones().size()) return ZoneName(Zones()[size_t(I)], Kind);
  return FTypedKind == Kind ? FTyped : std::string();
}

void TVRQTZComboBox::Choose(int Kind, const std::string& Value) {
  for (size_t I = 0; I < Zones().size(); ++I) {
    if (ZoneName(Zones()[I], Kind) == Value && !Value.empty()) {
      FTyped.clear();
      FTypedKind = -1;
      SetItemIndex(int(I));
      FSavedIndex = int(I);
      return;
    }
  }
  FTyped = Value;
  FTypedKind = Value.empty() ? -1 : Kind;
  SetItemIndex(-1);
  FSavedIndex = -1;
}

// ---- TVRQEMUComboBox ------------------------------------------------------------------------

namespace {

// The euro and the national currencies of the euro area, at the rates fixed when each country
// adopted the euro.
const TVRQEMUCurrency kEMU[] = {
    {"EUR", "Euro", 1},
    {"ATS", "Austrian schilling", 13.7603L},
    {"BEF", "Belgian franc", 40.3399L},
    {"BGN", "Bulgarian lev", 1.95583L},
    {"CYP", "Cypriot pound", 0.585274L},
    {"DEM", "German mark", 1.95583L},
    {"EEK", "Estonian kroon", 15.6466L},
    {"ESP", "Spanish peseta", 166.386L},
    {"FIM", "Finnish markka", 5.94573L},
    {"FRF", "French franc", 6.55957L},
    {"GRD", "Greek drachma", 340.750L},
    {"HRK", "Croatian kuna", 7.53450L},
    {"IEP", "Irish pound", 0.787564L},
    {"ITL", "Italian lira", 1936.27L},
    {"LTL", "Lithuanian litas", 3.45280L},
    {"LUF", "Luxembourg franc", 40.3399L},
    {"LVL", "Latvian lats", 0.702804L},
    {"MTL", "Maltese lira", 0.429300L},
    {"NLG", "Dutch guilder", 2.20371L},
    {"PTE", "Portuguese escudo", 200.482L},
    {"SIT", "Slovenian tolar", 239.640L},
    {"SKK", "Slovak koruna", 30.1260L},
};

}  // namespace

const TVRQEMUCurrency* TVRQEMUComboBox::Currencies(int& Count) {
  Count = int(std::size(kEMU));
  return kEMU;
}

TVRQEMUComboBox::TVRQEMUComboBox(TComponent* AOwner) : TVRQCustomComboBox(AOwner) {
  SetWidth(200);
  SetupItems();
}

void TVRQEMUComboBox::LoadItems() {
  GetItems()->BeginUpdate();
  GetItems()->Clear();
  for (const TVRQEMUCurrency& C : kEMU) GetItems()->Add(std::string(C.Code) + " - " + C.Name);
  GetItems()->EndUpdate();
  SetItemIndex(0);
}

std::string TVRQEMUComboBox::GetCurrencyCode() const {
  const int I = GetItemIndex();
  return I >= 0 ? kEMU[I].Code : std::string();
}

void TVRQEMUComboBox::SetCurrencyCode(const std::string& Value) {
  for (size_t I = 0; I < std::size(kEMU); ++I)
    if (SameText(Value, kEMU[I].Code)) {
      SetItemIndex(int(I));
      FSavedIndex = int(I);
      return;
    }
  throw EConvertError("'" + Value + "' is not a currency of the euro area");
}

std::string TVRQEMUComboBox::GetCurrencyName() const {
  const int I = GetItemIndex();
  return I >= 0 ? kEMU[I].Name : std::string();
}

Extended TVRQEMUComboBox::GetEuroRate() const {
  const int I = GetItemIndex();
  return I >= 0 ? kEMU[I].PerEuro : 1;
}

// ---- published properties -------------------------------------------------------------------

namespace {

template <class C, class P>
void PublishCombo(P& p) {
  PublishStd<C>(p, {"Anchors", "BiDiMode", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                    "DragMode", "Enabled", "Font", "Hint", "ImeMode", "ImeName",
                    "ParentBiDiMode", "ParentCtl3D", "ParentFont", "ParentShowHint",
                    "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnChange",
                    "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
                    "OnEndDock", "OnEndDrag", "OnKeyDown", "OnKeyPress", "OnKeyUp",
                    "OnStartDock", "OnStartDrag"},
                TStdDefaults{.TabStop = true});
  p.Prop("ColorFontHighlight", &C::GetColorFontHighlight, &C::SetColorFontHighlight)
      .Default(clHighlightText);
  p.Prop("ColorFontList", &C::GetColorFontList, &C::SetColorFontList).Default(clWindowText);
  p.Prop("ColorHighlight", &C::GetColorHighlight, &C::SetColorHighlight).Default(clHighlight);
  p.Prop("ColorList", &C::GetColorList, &C::SetColorList).Default(clWindow);
  p.Prop("ColorRO", &C::GetColorRO, &C::SetColorRO).Default(static_cast<TColor>(13417909));
  p.Prop("DropDownCount", &C::GetDropDownCount, &C::SetDropDownCount).Default(8);
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
  p.Prop("Version", &C::GetVersion, &C::SetVersion).Stored(false);
  p.Event("OnEnter", &C::GetOnEnter, &C::SetOnEnter);
  p.Event("OnExit", &C::GetOnExit, &C::SetOnExit);
  p.Event("OnMouseEnter", &C::GetOnMouseEnter, &C::SetOnMouseEnter);
  p.Event("OnMouseExit", &C::GetOnMouseExit, &C::SetOnMouseExit);
}

}  // namespace

VRQ_PUBLISH(TVRQCustomComboBox) {}

VRQ_PUBLISH(TVRQComboBox) {
  using C = TVRQComboBox;
  PublishCombo<C>(p);
  p.Prop("Items", &C::GetItems, &C::SetItems);
  p.Prop("Sorted", &C::GetSorted, &C::SetSorted).Default(false);
  p.Prop("ItemIndex", &C::GetItemIndex, &C::SetItemIndex).Default(-1);
}

VRQ_PUBLISH(TVRQNumberedComboBox) {}

VRQ_PUBLISH(TVRQMonthComboBox) {
  using C = TVRQMonthComboBox;
  PublishCombo<C>(p);
  p.Prop("MonthFormat", &C::GetMonthFormat, &C::SetMonthFormat).Default(emfLong);
  p.Prop("Month", &C::GetMonth, &C::SetMonth).Default(Word(0));
  p.Prop("MonthShort", &C::GetMonthShort, &C::SetMonthShort).Stored(false);
  p.Prop("MonthLong", &C::GetMonthLong, &C::SetMonthLong).Stored(false);
}

VRQ_PUBLISH(TVRQDOWComboBox) {
  using C = TVRQDOWComboBox;
  PublishCombo<C>(p);
  p.Prop("ISO8601", &C::GetISO8601, &C::SetISO8601).Default(false);
  p.Prop("DOWFormat", &C::GetDOWFormat, &C::SetDOWFormat).Default(edwLong);
  p.Prop("DOW", &C::GetDOW, &C::SetDOW).Default(Word(0));
  p.Prop("DOWShort", &C::GetDOWShort, &C::SetDOWShort).Stored(false);
  p.Prop("DOWLong", &C::GetDOWLong, &C::SetDOWLong).Stored(false);
}

VRQ_PUBLISH(TVRQTZComboBox) {
  using C = TVRQTZComboBox;
  PublishCombo<C>(p);
  p.Prop("KeyName", &C::GetKeyName, &C::SetKeyName)
      .Stored(&C::IsKeyNameStored);
  p.Prop("DisplayName", &C::GetDisplayName, &C::SetDisplayName)
      .Stored(&C::IsDisplayNameStored);
  p.Prop("StandardName", &C::GetStandardName, &C::SetStandardName)
      .Stored(&C::IsStandardNameStored);
  p.Prop("DaylightName", &C::GetDaylightName, &C::SetDaylightName)
      .Stored(&C::IsDaylightNameStored);
}

VRQ_PUBLISH(TVRQEMUComboBox) {
  using C = TVRQEMUComboBox;
  PublishCombo<C>(p);
  p.Prop("CurrencyCode", &C::GetCurrencyCode, &C::SetCurrencyCode).Default(std::string("EUR"));
  p.Prop("CurrencyName", &C::GetCurrencyName, nullptr).Stored(false);
  p.Prop("EuroRate", &C::GetEuroRate, nullptr).Stored(false);
}
