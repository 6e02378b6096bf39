#include "vrqdbrt/VRQNKTDbEdit.h"

#include "vrqdbrt/VRQDbTypedValue.h"

#include "core/VRQEditText.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr char kCtrlN = 14;
constexpr char kBackspace = 8;
constexpr char kCtrlV = 22;
constexpr char kCtrlX = 24;
constexpr char kEnter = 13;
constexpr char kEsc = 27;

}  // namespace

// ---- TVRQNKTCustomDbEdit --------------------------------------------------------------------

TVRQNKTCustomDbEdit::TVRQNKTCustomDbEdit(TComponent* AOwner)
    : TCustomEdit(AOwner),
      FBinding(this, {.DataChange = [this](TObject* S) { DataChange(S); },
                      .EditingChange = [this](TObject* S) { EditingChange(S); },
                      .UpdateData = [this](TObject* S) { UpdateData(S); },
                      .ActiveChange = [this](TObject* S) { ActiveChange(S); }}) {
  // Typing stays off until the dataset edits (EditingChange turns it on).
  inherited::SetReadOnly(true);
  SetComponentStyle(ComponentStyle() + TComponentStyle{csReplicatable});
}

// The binding goes with the members, before the platform edit: its destructor clears the
// link's handlers first.
TVRQNKTCustomDbEdit::~TVRQNKTCustomDbEdit() = default;

// --- properties

void TVRQNKTCustomDbEdit::SetFlat(bool Value) {
  StoreAndRefresh(FFlat, Value, [this] {
    if (FFlat)
      FlattenControl();
    else
      RecreateWnd();  // the platform frame comes back with the new window
  });
}

void TVRQNKTCustomDbEdit::SetAlignment(TAlignment Value) {
  StoreAndRefresh(FAlignment, Value, [this] { RecreateWnd(); });
}

void TVRQNKTCustomDbEdit::SetBlankWhenNull(bool Value) {
  StoreAndRefresh(FBlankWhenNull, Value, [this] { DisplayText(); });
}

void TVRQNKTCustomDbEdit::SetSchemeColor(TColor& Field, TColor Value) {
  StoreAndRefresh(Field, Value, [this] { UpdateColors(); });
}

void TVRQNKTCustomDbEdit::SetColorDisabled(TColor Value) {
  StoreAndRefresh(FColorDisabled, Value, [this] {
    if (GetEnabled()) return;
    // Re-run the disabled handling so that it applies the new colour.
    SetEnabled(true);
    SetEnabled(false);
  });
}

void TVRQNKTCustomDbEdit::SetDataField(const std::string& Value) {
  if (!ComponentState().Contains(csDesigning)) ResetMaxLength();
  FDataLink->SetFieldName(Value);
}

void TVRQNKTCustomDbEdit::SetDataSource(TDataSource* Value) { FBinding.SetDataSource(Value); }

void TVRQNKTCustomDbEdit::SetNull(bool Value) {
  TField* F = GetField();
  // A required field never enters the null state through this setter, unless it shows stored
  // text it cannot read (which is no value to hold either).
  if (Value && F && F->GetRequired() && !F->GetForeignText()) Value = false;
  if (Value == FNull) return;
  FNull = Value;
  if (FNull && F) {
    try {
      if (!F->IsNull()) {
        FDataLink->Edit();
        F->Clear();
      }
    } catch (const std::exception&) {
      // The dataset cannot edit or the field is read-only: the control still shows null.
    }
  }
  DisplayText();
}

void TVRQNKTCustomDbEdit::SetNullStr(const std::string& Value) {
  StoreAndRefresh(FNullStr, Value, [this] { DisplayText(); });
}

bool TVRQNKTCustomDbEdit::CanEditText() const {
  return FDataLink->GetField() ? FDataLink->GetCanModify() : !WindowReadOnly();
}

void TVRQNKTCustomDbEdit::SetReadOnly(bool Value) {
  if (!FBinding.SetReadOnly(Value)) return;
  UpdateColors();
  SetTabStop(!Value);
}

void TVRQNKTCustomDbEdit::SetFocused(bool Value) {
  if (FHasFocus == Value) return;
  FHasFocus = Value;
  FDataLink->Reset();
  UpdateColors();
  SelectAll();
}

// --- display and data

void TVRQNKTCustomDbEdit::ShowText(const std::string& Text) {
  const bool Outer = FRedisplaying;
  FRedisplaying = true;
  try {
    SetText(Text);
  } catch (...) {
    FRedisplaying = Outer;
    throw;
  }
  FRedisplaying = Outer;
}

std::string TVRQNKTCustomDbEdit::NullShown() const {
  TField* F = GetField();
  if (const std::string* Foreign = F ? F->GetForeignText() : nullptr) return *Foreign;
  return FBlankWhenNull ? std::string() : FNullStr;
}

void TVRQNKTCustomDbEdit::DisplayText() {
  if (FNull) ShowText(NullShown());
}

void TVRQNKTCustomDbEdit::ActiveChange(TObject*) { ResetMaxLength(); }

void TVRQNKTCustomDbEdit::DataChange(TObject*) {
  if (TField* F = GetField()) {
    FNull = F->IsNull();
    if (!FNull) {
      F->GetTextInto(FFieldText, !(FHasFocus && FDataLink->GetCanModify()));
      ShowText(FFieldText);
    }
    DisplayText();
  } else {
    ShowText(ComponentState().Contains(csDesigning) ? GetName() : std::string());
  }
}

void TVRQNKTCustomDbEdit::UpdateData(TObject*) {
  TField* F = GetField();
  if (!F) return;
  std::string T = GetText();
  if (F->GetText() != T) F->SetText(T);
}

void TVRQNKTCustomDbEdit::EditingChange(TObject*) { inherited::SetReadOnly(!FDataLink->GetEditing()); }

void TVRQNKTCustomDbEdit::ResetMaxLength() {
  int Max = inherited::GetMaxLength();
  if (Max <= 0) return;
  TDataSource* Source = FDataLink->GetDataSource();
  if (!Source || !Source->GetDataSet()) return;
  TField* F = Source->GetDataSet()->FindField(FDataLink->GetFieldName());
  if (F && (F->GetDataType() == ftString || F->GetDataType() == ftWideString) &&
      F->GetSize() == Max)
    inherited::SetMaxLength(0);
}

// --- component

void TVRQNKTCustomDbEdit::Loaded() {
  inherited::Loaded();
  ResetMaxLength();
  if (ComponentState().Contains(csDesigning)) DataChange(this);
  UpdateColors();
}

VRQ_FIELD_BINDING_OVERRIDES(TVRQNKTCustomDbEdit)

void TVRQNKTCustomDbEdit::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.Style |= VRQAlignmentStyle(FAlignment);
  if (GetReadOnly()) Params.Style |= ES_READONLY;
}

void TVRQNKTCustomDbEdit::Change() {
  if (!FRedisplaying) FDataLink->Modified();
  inherited::Change();
}

// --- colours and the flat look

TVRQEditColors TVRQNKTCustomDbEdit::Colors() const {
  return {FColorFocus, FColorRO, FColorRW, FColorDisabled};
}

void TVRQNKTCustomDbEdit::UpdateColors() {
  VRQApplyEditColors(*this, Colors(), GetReadOnly(), FHasFocus, FFlat, [this] { FlattenControl(); });
}

void TVRQNKTCustomDbEdit::FlattenControl() {
  VRQFlattenEdit(*this, Colors(), GetReadOnly(), FHasFocus, FMouseOver, FColorBorderFocus,
                 FColorBorderUnfocus);
}

// --- enter and exit

void TVRQNKTCustomDbEdit::DoEnter() {
  FOnEnter(this);
  UpdateColors();
}

void TVRQNKTCustomDbEdit::DoExit() {
  UpdateColors();
  FOnExit(this);
}

void TVRQNKTCustomDbEdit::EnterSequence(TMessage& Message) {
  SetFocused(true);
  inherited::Dispatch(Message);  // the platform's enter handling, which calls DoEnter
  // Input-method composition must work before the first character puts the dataset in edit
  // mode.
  if (SysLocale.FarEast && FDataLink->GetCanModify()) inherited::SetReadOnly(false);
}

void TVRQNKTCustomDbEdit::ExitSequence() {
  DoExitStart();
  try {
    FDataLink->UpdateRecord();
  } catch (...) {
    // The dataset may have left edit mode: put it back and write once more.
    try {
      FDataLink->Edit();
      FDataLink->UpdateRecord();
    } catch (...) {
      SelectAll();
      SetFocus();
      throw;
    }
  }
  SetFocused(false);
  DoExit();
}

// --- keyboard

void TVRQNKTCustomDbEdit::KeyPress(char& Key) {
  const unsigned char K = static_cast<unsigned char>(Key);
  bool Typed = false;  // an accepted character that leaves the null state
  if (Key == kEnter && VRQEnterAsTab && GetParentForm(this)) {
    Key = 0;
    VRQMoveFocus(this, false);
  } else if (Key == kEsc && VRQESCAsUndo) {
    Key = 0;
    Undo();
  } else if (Key == kCtrlN && FAllowKbdNull) {
    SetNull(true);
    if (!FNull) MessageBeep(0);  // a required field keeps its value: the key is refused
    FOnNull(this);
    Key = 0;
  } else if (FValidChars.Empty() || (K >= 32 && !FValidChars.Contains(K))) {
    Key = 0;
    MessageBeep(0);
  } else if (FValidChars.Contains(K)) {
    FNull = false;
    Typed = true;
  }

  inherited::KeyPress(Key);

  const unsigned char R = static_cast<unsigned char>(Key);
  if (Key == kBackspace || Key == kCtrlV || Key == kCtrlX || R >= 32) {
    FDataLink->Edit();
    // Entering edit mode re-reads the field, which puts a null field's state back; the
    // character being typed still leaves it.
    if (Typed) FNull = false;
  } else if (Key == kEsc) {
    FDataLink->Reset();
    SelectAll();
    Key = 0;
  }
}

void TVRQNKTCustomDbEdit::KeyDown(Word& Key, TShiftState Shift) {
  VRQArrowsAsTabKey(this, Key, Shift);
  if (FNull && VRQDeleteKey(Key, Shift)) Key = 0;  // the null text is nothing to delete
  inherited::KeyDown(Key, Shift);
  if (Key == VK_DELETE || (Key == VK_INSERT && Shift.Contains(ssShift))) FDataLink->Edit();
}

// --- messages

void TVRQNKTCustomDbEdit::MouseEnterLeave(TMessage& Message, bool Enter) {
  inherited::Dispatch(Message);
  FMouseOver = Enter;
  if (FFlat) FlattenControl();
  if (Enter)
    FOnMouseEnter(this);
  else
    FOnMouseExit(this);
}

void TVRQNKTCustomDbEdit::KeepNullUnlessTyped(TMessage& Message, bool Leave) {
  if (!FNull) return inherited::Dispatch(Message);
  if (Leave) FNull = false;
  const bool Changed =
      VRQInputOverNullText(*this, Message, [this](TMessage& M) { inherited::Dispatch(M); });
  // A character or a paste that the window refused (read-only, dropped by a key handler, past
  // MaxLength, an empty clipboard) changed nothing: the control still shows the null text and
  // stays null, so that no later conversion or write takes that text for a value.
  if (!FNull && !Changed) FNull = true;
}

void TVRQNKTCustomDbEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
      inherited::Dispatch(Message);
      if (GetEnabled())
        UpdateColors();
      else
        SetColor(FColorDisabled);
      return;
    case CM_MOUSEENTER:
      MouseEnterLeave(Message, true);
      return;
    case CM_MOUSELEAVE:
      MouseEnterLeave(Message, false);
      return;
    case WM_NCPAINT:
      inherited::Dispatch(Message);
      if (FFlat) FlattenControl();
      return;
    case CM_ENTER:
      EnterSequence(Message);
      return;
    case CM_EXIT:
      ExitSequence();
      return;
    case CM_GETDATALINK:
      FBinding.Dispatch(Message);
      return;
    case WM_CUT:
    case WM_CLEAR:
      FDataLink->Edit();
      inherited::Dispatch(Message);
      return;
    case WM_UNDO: {
      FDataLink->Edit();
      inherited::Dispatch(Message);
      // Typing over a null field's text taken back (Esc, Ctrl+Z) brings that text back, and
      // with it the null state: else leaving would read the null text as a value ("'(null)'
      // is not a valid date") or write it into a text field.
      TField* F = GetField();
      if (!FNull && F && F->IsNull() && GetText() == (FBlankWhenNull ? std::string() : FNullStr))
        FNull = true;
      return;
    }
    case WM_CHAR:
      KeepNullUnlessTyped(Message, false);
      return;
    case WM_PASTE:
      FDataLink->Edit();
      KeepNullUnlessTyped(Message, true);
      return;
    default:
      inherited::Dispatch(Message);
  }
}

// ---- TVRQNKTDbEdit --------------------------------------------------------------------------


std::string TVRQNKTDbEdit::TrimmedText() const { return Trim(GetText()); }
std::string TVRQNKTDbEdit::LowerText() const { return AnsiLowerCase(TrimmedText()); }
std::string TVRQNKTDbEdit::UpperText() const { return AnsiUpperCase(TrimmedText()); }
std::string TVRQNKTDbEdit::ProperText() const { return VRQProperStr(TrimmedText()); }

void TVRQNKTDbEdit::UpdateData(TObject*) {
  TField* F = GetField();
  if (!F) return;
  std::string S = GetText();
  if (FTrimTrailing) S = TrimRight(S);
  if (FTrimLeading) S = TrimLeft(S);
  if (FProperAdjust) S = VRQProperStr(S);
  if (F->GetText() != S) F->SetText(S);
  if (GetText() != S) ShowText(S);  // show what was stored
}

// ---- TVRQDbBaseEdit -------------------------------------------------------------------------

TVRQDbBaseEdit::TVRQDbBaseEdit(TComponent* AOwner) : TVRQNKTCustomDbEdit(AOwner) { SetWidth(81); }

const std::string& TVRQDbBaseEdit::GetStrValue() {
  FStrValue = GetText();
  return FStrValue;
}

void TVRQDbBaseEdit::SetStrValue(const std::string& Value) {
  if (Value == FStrValue) return;
  FStrValue = Value;
  SetText(Value);
  Convert2Value();
  DisplayText();
}

int TVRQDbBaseEdit::GetMaxLength() const {
  FMaxLength = inherited::GetMaxLength();
  return FMaxLength;
}

void TVRQDbBaseEdit::SetMaxLength(int Value) {
  // The remembered copy can fall behind when the platform length is reset underneath
  // (ResetMaxLength); then the new value still has to reach the window.
  if (Value == FMaxLength && Value == inherited::GetMaxLength()) return;
  FMaxLength = Value;
  inherited::SetMaxLength(Value);
  DisplayText();
}

void TVRQDbBaseEdit::SetBoundsValidation(bool Value) {
  if (FBoundsEnabled != Value) FBoundsEnabled = Value;
}

TField* TVRQDbBaseEdit::PredicateField(const std::string& FieldName) const {
  if (FieldName.empty() || !FDataLink) return nullptr;
  TDataSet* DS = FDataLink->GetDataSet();
  if (!DS || !DS->GetActive()) return nullptr;
  return DS->FieldByName(FieldName);
}

#define VRQ_FIELD_PREDICATE(Name, ...)                                  \
  bool TVRQDbBaseEdit::Name(const std::string& FieldName) const {       \
    TField* F = PredicateField(FieldName);                              \
    if (!F) return false;                                               \
    for (TFieldType T : {__VA_ARGS__})                                  \
      if (F->GetDataType() == T) return true;                           \
    return false;                                                       \
  }
VRQ_FIELD_PREDICATE(IsIntegerField, ftSmallint, ftInteger, ftWord, ftLargeint)
VRQ_FIELD_PREDICATE(IsFloatField, ftFloat, ftBCD)
VRQ_FIELD_PREDICATE(IsCurrencyField, ftFloat, ftCurrency)
VRQ_FIELD_PREDICATE(IsVRQCurrencyField, ftInteger)
VRQ_FIELD_PREDICATE(IsDateField, ftDate, ftDateTime)
VRQ_FIELD_PREDICATE(IsTimeField, ftTime, ftDateTime)
VRQ_FIELD_PREDICATE(IsDateTimeField, ftDateTime)
#undef VRQ_FIELD_PREDICATE

void TVRQDbBaseEdit::DisplayText() {
  if (FNull) {
    const std::string T = NullShown();
    ShowText(T);
    FStrValue = T;
  } else if (FTyped) {
    FTyped->Display();
  } else {
    SetStrValue(GetText());
  }
}

void TVRQDbBaseEdit::Convert2Value() {
  if (FTyped) FTyped->Convert();
}

void TVRQDbBaseEdit::SetDataField(const std::string& Value) {
  if (!FTyped) return inherited::SetDataField(Value);
  // Unlike the untyped edit's, no MaxLength is reset.
  FTyped->CheckField(Value);
  FDataLink->SetFieldName(Value);
}

void TVRQDbBaseEdit::ActiveChange(TObject* Sender) {
  if (FTyped)
    FTyped->CheckField(GetDataField());
  else
    inherited::ActiveChange(Sender);
}

void TVRQDbBaseEdit::DataChange(TObject* Sender) {
  if (FTyped)
    FTyped->ReadField();
  else
    inherited::DataChange(Sender);
}

void TVRQDbBaseEdit::UpdateData(TObject* Sender) {
  if (FTyped)
    FTyped->WriteField();
  else
    inherited::UpdateData(Sender);
}

void TVRQDbBaseEdit::Change() {
  // The value follows the typing keystroke by keystroke (a typed edit converts through its core
  // directly). A text that is no value yet (half a number, a pasted word, one digit too many)
  // keeps the last good value and interrupts nobody: the exit conversion reports it when the
  // user leaves, as for any text.
  if (!ComponentState().Contains(csLoading) && !GetRedisplaying()) {
    try {
      if (FTyped)
        FTyped->Convert();
      else
        Convert2Value();
    } catch (const EConvertError&) {
    }
  }
  inherited::Change();
}

void TVRQDbBaseEdit::DoEnter() { inherited::DoEnter(); }
void TVRQDbBaseEdit::DoExit() { inherited::DoExit(); }
void TVRQDbBaseEdit::KeyPress(char& Key) { inherited::KeyPress(Key); }

void TVRQDbBaseEdit::DoExitStart() {
  bool Validate = true;
  if (FOnExitStart.Assigned()) {
    // The handler gets the text as it stands now, not a value cached before the last edit.
    std::string Text = GetStrValue();
    FOnExitStart(this, Text, Validate);
    // A text the handler set is an edit. Entering edit mode re-reads the field on a browsing
    // dataset (the cache included), so the handler's text is kept aside and put in after it.
    if (Text != GetText()) {
      FDataLink->Edit();
      SetText(Text);
    }
  }
  if (FIgnoreConvertError) return;
  try {
    FExitValidating = Validate;
    Convert2Value();
    FExitValidating = false;
  } catch (const std::exception&) {
    FExitValidating = false;
    if (!FOnConvertError.Assigned()) throw;
    FOnConvertError(this, GetStrValue());
    SetFocus();
    return;
  }
  DisplayText();
  // A typed edit without bounds of its own may still check the database's range for its
  // field (its core decides).
  if ((FBoundsEnabled || FBoundsYearEnable || FTyped) && Validate) DoBoundsValidation();
}

void TVRQDbBaseEdit::DoBoundsValidation() {
  if (FTyped) return FTyped->ValidateBounds();
  if (!FBoundsEnabled) return;
  if (FOnBoundsError.Assigned())
    FOnBoundsError(this, GetStrValue(), FBoundsError);
  else
    ErrorMsg("Your entered Value is not acceptable!");
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQNKTCustomDbEdit) {
  using C = TVRQNKTCustomDbEdit;
  p.Prop("Flat", &C::GetFlat, &C::SetFlat).Default(false);
  p.Prop("InfoPower", &C::GetInfoPower, &C::SetInfoPower).Default(false);
  p.Prop("AllowKbdNull", &C::GetAllowKbdNull, &C::SetAllowKbdNull).Default(true);
  p.Prop("Alignment", &C::GetAlignment, &C::SetAlignment).Default(taLeftJustify);
  p.Prop("BlankWhenNull", &C::GetBlankWhenNull, &C::SetBlankWhenNull).Default(false);
  p.Prop("ColorBorderFocus", &C::GetColorBorderFocus, &C::SetColorBorderFocus).Default(clWindowText);
  p.Prop("ColorBorderUnfocus", &C::GetColorBorderUnfocus, &C::SetColorBorderUnfocus).Default(clWindow);
  p.Prop("ColorDisabled", &C::GetColorDisabled, &C::SetColorDisabled).Default(clBtnFace);
  p.Prop("ColorFocus", &C::GetColorFocus, &C::SetColorFocus).Default(clWindow);
  p.Prop("ColorRO", &C::GetColorRO, &C::SetColorRO).Default(static_cast<TColor>(13417909));
  p.Prop("ColorRW", &C::GetColorRW, &C::SetColorRW).Default(clWindow);
  p.Prop("DataField", &C::GetDataField, &C::SetDataField);
  p.Prop("DataSource", &C::GetDataSource, &C::SetDataSource);
  p.Prop("Null", &C::GetNull, &C::SetNull).Stored(false);
  // Written whenever it is stored, also when empty (an empty null text is a real choice).
  p.Prop("NullStr", &C::GetNullStr, &C::SetNullStr).NoDefault().Stored(&C::IsNullStrStored);
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
  p.Prop("Version", &C::GetVersion, &C::SetVersion).Stored(false);
  p.Event("OnEnter", &C::GetOnEnter, &C::SetOnEnter);
  p.Event("OnExit", &C::GetOnExit, &C::SetOnExit);
  p.Event("OnNull", &C::GetOnNull, &C::SetOnNull);
  p.Event("OnMouseEnter", &C::GetOnMouseEnter, &C::SetOnMouseEnter);
  p.Event("OnMouseExit", &C::GetOnMouseExit, &C::SetOnMouseExit);
}

// The platform edit's standard properties and events, as the concrete edits publish them, in
// two runs around MaxLength: the text edit publishes the platform's MaxLength there, the
// validating base publishes its own one with its other properties.
#define VRQ_STD_EDIT_HEAD                                                                     \
  "Align", "Anchors", "AutoSelect", "AutoSize", "BiDiMode", "BorderStyle", "CharCase",         \
      "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",         \
      "HideSelection", "ImeMode", "ImeName"
#define VRQ_STD_EDIT_TAIL                                                                     \
  "OEMConvert", "ParentBiDiMode", "ParentCtl3D", "ParentFont", "ParentShowHint",               \
      "PasswordChar", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnChange",   \
      "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",           \
      "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",         \
      "OnStartDock", "OnStartDrag"
// The streaming defaults of the platform edit (what its constructor sets).
static const TStdDefaults kEditDefaults{.Color = clWindow, .ParentColor = false, .TabStop = true,
                                        .AutoSize = true, .ParentFont = true};

VRQ_PUBLISH(TVRQNKTDbEdit) {
  using C = TVRQNKTDbEdit;
  p.Prop("TrimTrailing", &C::GetTrimTrailing, &C::SetTrimTrailing).Default(true);
  p.Prop("TrimLeading", &C::GetTrimLeading, &C::SetTrimLeading).Default(false);
  p.Prop("ProperAdjust", &C::GetProperAdjust, &C::SetProperAdjust).Default(false);
  PublishStd<C>(p, {VRQ_STD_EDIT_HEAD, "MaxLength", VRQ_STD_EDIT_TAIL}, kEditDefaults);
}

VRQ_PUBLISH(TVRQDbBaseEdit) {
  using C = TVRQDbBaseEdit;
  p.Prop("BoundsEnabled", &C::GetBoundsEnabled, &C::SetBoundsValidation).Default(false);
  p.Prop("MaxLength", &C::GetMaxLength, &C::SetMaxLength).NoDefault();
  p.Event("OnBoundsError", &C::GetOnBoundsError, &C::SetOnBoundsError);
  p.Event("OnExitStart", &C::GetOnExitStart, &C::SetOnExitStart);
  PublishStd<C>(p, {VRQ_STD_EDIT_HEAD, VRQ_STD_EDIT_TAIL}, kEditDefaults);
}
