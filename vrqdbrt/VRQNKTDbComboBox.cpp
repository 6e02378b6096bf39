#include "vrqdbrt/VRQNKTDbComboBox.h"

#include "core/VRQEditText.h"
#include "core/VRQGlobals.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr char kBackspace = 8;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;
constexpr char kEnter = 13;
constexpr char kEsc = 27;

// The keys that move a list's selection (Alt with the arrows opens and closes it instead).
bool MovesSelection(Word Key, TShiftState Shift) {
  switch (Key) {
    case VK_UP:
    case VK_DOWN:
      return !Shift.Contains(ssAlt);
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
      return true;
    default:
      return false;
  }
}

// The keys that open or close the list: no edit until an item is picked.
bool TogglesList(Word Key, TShiftState Shift) {
  return Key == VK_F4 || ((Key == VK_DOWN || Key == VK_UP) && Shift.Contains(ssAlt));
}

}  // namespace

TVRQCustomDbComboBox::TVRQCustomDbComboBox(TComponent* AOwner)
    : TCustomComboBox(AOwner),
      FBinding(this, {.DataChange = [this](TObject* S) { DataChange(S); },
                      .EditingChange = [](TObject*) {},
                      .UpdateData = [this](TObject* S) { UpdateData(S); },
                      .ActiveChange = [this](TObject* S) { ActiveChange(S); }}) {
  SetComponentStyle(ComponentStyle() + TComponentStyle{csReplicatable});
  FItemsLoaded = false;
  FColorRO = VRQROColor;
  FColorFontList = clWindowText;
  FColorFontHighlight = clHighlightText;
  FColorList = clWindow;
  FColorHighlight = clHighlight;
  SetStyle(csOwnerDrawFixed);
  SetWidth(81);
}

// The binding goes with the members, before the platform combo box: its destructor clears the
// link's handlers first.
TVRQCustomDbComboBox::~TVRQCustomDbComboBox() = default;

// --- properties

#define VRQ_DB_COMBO_COLOR(Name, Then)                   \
  void TVRQCustomDbComboBox::Set##Name(TColor Value) { \
    if (F##Name == Value) return;                      \
    F##Name = Value;                                   \
    Then();                                            \
  }
VRQ_DB_COMBO_COLOR(ColorFontHighlight, Invalidate)
VRQ_DB_COMBO_COLOR(ColorFontList, Invalidate)
VRQ_DB_COMBO_COLOR(ColorHighlight, Invalidate)
// The list colour is also the background of the edit part: recolour, not only repaint.
VRQ_DB_COMBO_COLOR(ColorList, UpdateColors)
VRQ_DB_COMBO_COLOR(ColorRO, UpdateColors)
#undef VRQ_DB_COMBO_COLOR

void TVRQCustomDbComboBox::SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }

void TVRQCustomDbComboBox::SetReadOnly(bool Value) {
  if (!FBinding.SetReadOnly(Value)) return;
  UpdateColors();
  SetTabStop(!Value);
}

void TVRQCustomDbComboBox::UpdateColors() {
  SetColor(GetReadOnly() ? FColorRO : FColorList);
  Invalidate();
}

bool TVRQCustomDbComboBox::IsIntegerField(const std::string& FieldName) const {
  if (FieldName.empty()) return false;
  TDataSource* Source = FDataLink->GetDataSource();
  if (!Source || !Source->GetDataSet() || !Source->GetDataSet()->GetActive()) return false;
  switch (Source->GetDataSet()->FieldByName(FieldName)->GetDataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
      return true;
    default:
      return false;
  }
}

std::string TVRQCustomDbComboBox::TrimmedText() const { return Trim(GetText()); }
std::string TVRQCustomDbComboBox::LowerText() const { return AnsiLowerCase(TrimmedText()); }
std::string TVRQCustomDbComboBox::UpperText() const { return AnsiUpperCase(TrimmedText()); }
std::string TVRQCustomDbComboBox::ProperText() const { return VRQProperStr(TrimmedText()); }

// --- the list and the field

void TVRQCustomDbComboBox::LoadItems() { DataChange(this); }

VRQ_LIST_FILLED_ONCE(TVRQCustomDbComboBox)

void TVRQCustomDbComboBox::Loaded() {
  inherited::Loaded();
  SetupItems();
}

void TVRQCustomDbComboBox::DataChange(TObject*) {
  if (TField* F = GetField()) {
    const std::string T = F->GetText();
    // A text that is no item selects nothing and is still shown.
    SetItemIndex(T.empty() ? -1 : GetItems()->IndexOf(T));
    SetText(T);
  } else {
    SetText(ComponentState().Contains(csDesigning) ? GetName() : std::string());
  }
}

void TVRQCustomDbComboBox::UpdateData(TObject*) {
  if (TField* F = GetField()) {
    const int I = GetItemIndex();
    F->SetText(I >= 0 ? GetItems()->Get(I) : std::string());
  }
}

bool TVRQCustomDbComboBox::EditOrRefuse() {
  if (FDataLink->Edit() || !GetField()) return true;
  MessageBeep(0);
  return false;
}

void TVRQCustomDbComboBox::Change() {
  if (GetReadOnly()) {
    // A read-only list keeps its item: the choice is put back, and nothing is marked for the
    // record update.
    SetItemIndex(FSavedIndex);
    return;
  }
  const int Chosen = GetItemIndex();
  if (!EditOrRefuse()) {
    // The field cannot take the choice: show what it holds.
    FDataLink->Reset();
    return;
  }
  // Entering edit mode re-reads the field; the user's choice stays.
  if (GetItemIndex() != Chosen) SetItemIndex(Chosen);
  inherited::Change();
  FDataLink->Modified();
  SetText(Chosen >= 0 ? GetItems()->Get(Chosen) : std::string());
}

void TVRQCustomDbComboBox::Click() {
  // Only a link that edits is marked: a mark on a read-only or browsing link would make the
  // record update write into a dataset that is not editing, and leaving would fail. Entering
  // edit mode re-reads the field; the item the user chose stays chosen.
  const int Chosen = GetItemIndex();
  const bool Editing = FDataLink->Edit();
  if (Editing && GetItemIndex() != Chosen) SetItemIndex(Chosen);
  inherited::Click();
  if (Editing) FDataLink->Modified();
}

void TVRQCustomDbComboBox::DropDown() {
  // Opening the list is no edit: the dataset enters edit mode only when the user picks an
  // item (Click, Change, the keys that choose).
  FSavedIndex = GetItemIndex();
  inherited::DropDown();
}

// --- drawing

void TVRQCustomDbComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (TCanvas* C = GetCanvas())
    VRQPrepareListItem(*C, State, GetReadOnly(),
                       {FColorList, FColorFontList, FColorHighlight, FColorFontHighlight, FColorRO},
                       GetFont()->GetColor());
  inherited::DrawItem(Index, Rect, State);
}

// --- keyboard

void TVRQCustomDbComboBox::KeyPress(char& Key) {
  if (Key == kEnter && VRQEnterAsTab) {
    if (TCustomForm* Form = GetParentForm(this)) {
      Key = 0;
      Form->Perform(WM_NEXTDLGCTL, 0, 0);
    }
  }
  inherited::KeyPress(Key);
  const unsigned char K = static_cast<unsigned char>(Key);
  if (Key == kBackspace || Key == kCtrlV || Key == kCtrlX || K >= 32) {
    // A letter chooses the next item that starts with it: not while the field cannot take it.
    if (!EditOrRefuse() && K >= 32) Key = 0;
  } else if (Key == kEsc) {
    FDataLink->Reset();
    SelectAll();
    Key = 0;
  }
}

void TVRQCustomDbComboBox::KeyDown(Word& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  if (TogglesList(Key, Shift)) return;
  if (Key == VK_BACK || (Key >= 32 && Key <= 255)) {
    if (!MovesSelection(Key, Shift))
      FDataLink->Edit();
    else if (!EditOrRefuse())
      Key = 0;  // the selection stays with what the field holds
  }
}

// --- enter, exit and messages

void TVRQCustomDbComboBox::SetFocused(bool Value) {
  if (FHasFocus == Value) return;
  FHasFocus = Value;
  FDataLink->Reset();
  SelectAll();
}

void TVRQCustomDbComboBox::DoEnter() { FOnEnter(this); }
void TVRQCustomDbComboBox::DoExit() { FOnExit(this); }

void TVRQCustomDbComboBox::ExitSequence(TMessage& Message) {
  try {
    FDataLink->UpdateRecord();
  } catch (...) {
    // No second attempt: the user sees the choice again and decides.
    SelectAll();
    SetFocus();
    throw;
  }
  SetFocused(false);
  SetColor(GetReadOnly() ? FColorRO : FColorList);
  inherited::Dispatch(Message);  // closes the list, then DoExit
}

void TVRQCustomDbComboBox::MouseEnterLeave(TMessage& Message, bool Enter) {
  inherited::Dispatch(Message);
  FMouseOver = Enter;
  if (Enter)
    FOnMouseEnter(this);
  else
    FOnMouseExit(this);
}

void TVRQCustomDbComboBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_ENTER:
      SetFocused(true);
      inherited::Dispatch(Message);  // DoEnter
      return;
    case CM_EXIT:
      ExitSequence(Message);
      return;
    case CM_MOUSEENTER:
      MouseEnterLeave(Message, true);
      return;
    case CM_MOUSELEAVE:
      MouseEnterLeave(Message, false);
      return;
    case CM_GETDATALINK:
      FBinding.Dispatch(Message);
      return;
    case WM_MOUSEWHEEL:
      // On a closed list the wheel chooses, as the arrow keys do.
      if (!GetDroppedDown() && !EditOrRefuse()) return;
      inherited::Dispatch(Message);
      return;
    default:
      inherited::Dispatch(Message);
  }
}

// --- component

VRQ_FIELD_BINDING_OVERRIDES(TVRQCustomDbComboBox)

// ---- TVRQDBComboBox -------------------------------------------------------------------------

void TVRQDBComboBox::SetText(const std::string& Value) {
  if (Value == GetText()) return;
  const int I = GetItems()->IndexOf(Value);
  if (I < 0 || !EditOrRefuse()) return;
  SetItemIndex(I);
  FSavedIndex = I;
  FDataLink->Modified();
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQCustomDbComboBox) {
  using C = TVRQCustomDbComboBox;
  p.Prop("ColorFontHighlight", &C::GetColorFontHighlight, &C::SetColorFontHighlight)
      .Default(clHighlightText);
  p.Prop("ColorFontList", &C::GetColorFontList, &C::SetColorFontList).Default(clWindowText);
  p.Prop("ColorHighlight", &C::GetColorHighlight, &C::SetColorHighlight).Default(clHighlight);
  p.Prop("ColorList", &C::GetColorList, &C::SetColorList).Default(clWindow);
  p.Prop("ColorRO", &C::GetColorRO, &C::SetColorRO).Default(static_cast<TColor>(13417909));
  p.Prop("DataField", &C::GetDataField, &C::SetDataField);
  p.Prop("DataSource", &C::GetDataSource, &C::SetDataSource);
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
  p.Prop("Version", &C::GetVersion, &C::SetVersion).Stored(false);
  p.Event("OnEnter", &C::GetOnEnter, &C::SetOnEnter);
  p.Event("OnExit", &C::GetOnExit, &C::SetOnExit);
  p.Event("OnMouseEnter", &C::GetOnMouseEnter, &C::SetOnMouseEnter);
  p.Event("OnMouseExit", &C::GetOnMouseExit, &C::SetOnMouseExit);
  p.Prop("Width", &C::GetWidth, &C::SetWidth).Default(81);
}

VRQ_PUBLISH(TVRQDBComboBox) {
  using C = TVRQDBComboBox;
  VRQPublishDbComboStd<C>(p, true);
}
