#include "core/VRQNKTEdit.h"

#include "core/VRQEditText.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr char kCtrlN = 14;
constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr const char* kBelowLimit = "Your entered Value is below the acceptable limit of ";
constexpr const char* kAboveLimit = "Your entered Value is above the acceptable limit of ";

}  // namespace

std::string VRQBoundsMessage(TVRQBoundsError Kind, const std::string& Bound) {
  return std::string(Kind == ebeBelow ? kBelowLimit : kAboveLimit) + Bound;
}

// ---- TVRQNKTCustomEdit ----------------------------------------------------------------------

TVRQNKTCustomEdit::TVRQNKTCustomEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  SetComponentStyle(ComponentStyle() + TComponentStyle{csReplicatable});
  FNullStr = VRQNullStr;
  FColorRO = VRQROColor;
  FValidChars = TCharSet::Range(32, 255);
}

void TVRQNKTCustomEdit::SetFlat(bool Value) {
  if (FFlat == Value) return;
  FFlat = Value;
  if (FFlat)
    FlattenControl();
  else
    RecreateWnd();
}

void TVRQNKTCustomEdit::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  RecreateWnd();
}

void TVRQNKTCustomEdit::SetBlankWhenNull(bool Value) {
  if (FBlankWhenNull == Value) return;
  FBlankWhenNull = Value;
  DisplayText();
}

#define VRQ_COLOR_SETTER(Name)                       \
  void TVRQNKTCustomEdit::Set##Name(TColor Value) {  \
    if (F##Name == Value) return;                    \
    F##Name = Value;                                 \
    UpdateColors();                                  \
  }
VRQ_COLOR_SETTER(ColorBorderFocus)
VRQ_COLOR_SETTER(ColorBorderUnfocus)
VRQ_COLOR_SETTER(ColorFocus)
VRQ_COLOR_SETTER(ColorRO)
VRQ_COLOR_SETTER(ColorRW)
VRQ_COLOR_SETTER(ColorDisabled)
#undef VRQ_COLOR_SETTER

void TVRQNKTCustomEdit::SetNull(bool Value) {
  if (FNull == Value) return;
  FNull = Value;
  DisplayText();
}

void TVRQNKTCustomEdit::SetNullStr(const std::string& Value) {
  if (FNullStr == Value) return;
  FNullStr = Value;
  DisplayText();
}

void TVRQNKTCustomEdit::SetReadOnly(bool Value) {
  if (GetReadOnly() == Value) return;
  inherited::SetReadOnly(Value);
  UpdateColors();
  SetTabStop(!Value);
}

void TVRQNKTCustomEdit::ShowText(const std::string& Text) {
  const bool Outer = FRedisplaying;
  FRedisplaying = true;
  FShownText = Text;
  try {
    SetText(Text);
  } catch (...) {
    FRedisplaying = Outer;
    throw;
  }
  FRedisplaying = Outer;
}

void TVRQNKTCustomEdit::DisplayText() {
  if (FNull) ShowText(FBlankWhenNull ? std::string() : FNullStr);
}

void TVRQNKTCustomEdit::Loaded() {
  inherited::Loaded();
  DisplayText();
  UpdateColors();
}

void TVRQNKTCustomEdit::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  Params.Style |= VRQAlignmentStyle(FAlignment);
}

TVRQEditColors TVRQNKTCustomEdit::Colors() const {
  return {FColorFocus, FColorRO, FColorRW, FColorDisabled};
}

void TVRQNKTCustomEdit::UpdateColors() {
  VRQApplyEditColors(*this, Colors(), GetReadOnly(), FHasFocus, FFlat, [this] { FlattenControl(); });
}

void TVRQNKTCustomEdit::FlattenControl() {
  VRQFlattenEdit(*this, Colors(), GetReadOnly(), FHasFocus, FMouseOver, FColorBorderFocus,
                 FColorBorderUnfocus);
}

void TVRQNKTCustomEdit::RememberEntryState() {
  FEntryText = GetText();
  FEntryNull = FNull;
}

void TVRQNKTCustomEdit::RestoreEntryState() {
  FNull = FEntryNull;
  SetText(FEntryText);
  DisplayText();
}

void TVRQNKTCustomEdit::DoEnter() {
  FHasFocus = true;
  RememberEntryState();
  FOnEnter(this);
  UpdateColors();
}

void TVRQNKTCustomEdit::DoExit() {
  UpdateColors();
  FOnExit(this);
}

void TVRQNKTCustomEdit::ExitSequence() {
  DoExitStart();  // an exception keeps the focus here
  FHasFocus = false;
  SelectAll();
}

void TVRQNKTCustomEdit::KeyPress(char& Key) {
  const unsigned char K = static_cast<unsigned char>(Key);
  if (Key == kEnter && VRQEnterAsTab && GetParentForm(this)) {
    Key = 0;
    VRQMoveFocus(this, false);
  } else if (Key == kEsc && VRQESCAsUndo) {
    Key = 0;
    Undo();
  } else if (Key == kCtrlN && FAllowKbdNull) {
    Key = 0;
    if (!GetReadOnly()) {
      SetNull(true);
      FOnNull(this);
    }
  } else if (FValidChars.Empty() || (K >= 32 && !FValidChars.Contains(K))) {
    Key = 0;
    MessageBeep(0);
  }
  inherited::KeyPress(Key);
  if (Key == kEsc) {
    // Without Esc as undo, Esc puts back what the control held when it was entered.
    Key = 0;
    RestoreEntryState();
    SelectAll();
  }
}

void TVRQNKTCustomEdit::KeyDown(Word& Key, TShiftState Shift) {
  VRQArrowsAsTabKey(this, Key, Shift);
  if (FNull && VRQDeleteKey(Key, Shift)) Key = 0;  // the null text is nothing to delete
  inherited::KeyDown(Key, Shift);
}

void TVRQNKTCustomEdit::MouseEnterLeave(TMessage& Message, bool Enter) {
  inherited::Dispatch(Message);
  FMouseOver = Enter;
  if (FFlat) FlattenControl();
  if (Enter)
    FOnMouseEnter(this);
  else
    FOnMouseExit(this);
}

void TVRQNKTCustomEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_ENABLEDCHANGED:
      inherited::Dispatch(Message);
      UpdateColors();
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
    case CM_EXIT:
      ExitSequence();
      inherited::Dispatch(Message);  // the platform's exit handling, which calls DoExit
      return;
    case WM_CHAR:
    case WM_PASTE: {
      if (!FNull) break;
      // Typing or pasting replaces the null text, and leaves the null state only when it
      // changed the text (a read-only window, a refused key or an empty clipboard change
      // nothing, so the control stays null).
      if (VRQInputOverNullText(*this, Message, [this](TMessage& M) { inherited::Dispatch(M); }) &&
          FNull) {
        FNull = false;
        UserTextChanged();
      }
      return;
    }
    default:
      break;
  }
  inherited::Dispatch(Message);
}

// ---- TVRQNKTEdit ----------------------------------------------------------------------------

std::string TVRQNKTEdit::CleanText() const {
  std::string S = GetText();
  if (FTrimTrailing) S = TrimRight(S);
  if (FTrimLeading) S = TrimLeft(S);
  if (FProperAdjust) S = VRQProperStr(S);
  return S;
}

void TVRQNKTEdit::DoExitStart() {
  if (FNull) return;
  const std::string S = CleanText();
  if (S != GetText()) SetText(S);
}

void TVRQNKTEdit::SetNull(bool Value) {
  if (Value && !FNull) ShowText(std::string());  // the null state holds no text
  TVRQNKTCustomEdit::SetNull(Value);
}

// ---- TVRQBaseEdit ---------------------------------------------------------------------------

TVRQBaseEdit::TVRQBaseEdit(TComponent* AOwner) : TVRQNKTCustomEdit(AOwner) { SetWidth(81); }

const std::string& TVRQBaseEdit::GetStrValue() {
  FStrValue = GetText();
  return FStrValue;
}

void TVRQBaseEdit::SetStrValue(const std::string& Value) {
  if (Value == GetText()) return;
  SetText(Value);  // a change the user could have typed: converted by Change
  DisplayText();
}

void TVRQBaseEdit::SetMaxLength(int Value) {
  if (Value == inherited::GetMaxLength()) return;
  inherited::SetMaxLength(Value);
  DisplayText();
}

void TVRQBaseEdit::SetColorFontNeg(TColor Value) {
  if (FColorFontNeg == Value) return;
  FColorFontNeg = Value;
  DisplayText();
}

void TVRQBaseEdit::SetColorFontPos(TColor Value) {
  if (FColorFontPos == Value) return;
  FColorFontPos = Value;
  DisplayText();
}

void TVRQBaseEdit::SetNull(bool Value) {
  if (Value && !FNull) ClearValue();
  TVRQNKTCustomEdit::SetNull(Value);
}

void TVRQBaseEdit::DisplayText() {
  if (FNull) {
    TVRQNKTCustomEdit::DisplayText();
    FStrValue = GetText();
  }
}

void TVRQBaseEdit::ShowValueText(const std::string& Text, bool Negative) {
  if (FNull) {
    TVRQBaseEdit::DisplayText();
    return;
  }
  FStrValue = Text;
  ShowText(Text);
  const TColor Want = Negative ? FColorFontNeg : FColorFontPos;
  if (GetFont()->GetColor() != Want) {
    GetFont()->SetColor(Want);
    Invalidate();
  }
}

void TVRQBaseEdit::Change() {
  // The value follows what the user types keystroke by keystroke; a text that is no value yet
  // keeps the last value and is reported when the user leaves.
  if (!ComponentState().Contains(csLoading) && !GetRedisplaying()) UserTextChanged();
  inherited::Change();
}

void TVRQBaseEdit::UserTextChanged() {
  try {
    Convert2Value();
  } catch (const EConvertError&) {
  }
}

void TVRQBaseEdit::RememberEntryState() {
  TVRQNKTCustomEdit::RememberEntryState();
  SaveValue();
}

void TVRQBaseEdit::RestoreEntryState() {
  FNull = FEntryNull;
  LoadValue();
  DisplayText();
}

void TVRQBaseEdit::DoExitStart() {
  bool Validate = true;
  if (FOnExitStart.Assigned()) {
    std::string Text = GetStrValue();
    FOnExitStart(this, Text, Validate);
    if (Text != GetText()) SetText(Text);
  }
  if (FIgnoreConvertError) return;
  if (!FNull && TextEdited()) {
    FExitValidating = Validate;
    try {
      Convert2Value();
    } catch (const Exception&) {
      FExitValidating = false;
      if (!FOnConvertError.Assigned()) throw;
      FOnConvertError(this, GetStrValue());
      if (CanFocus()) SetFocus();
      return;
    }
    FExitValidating = false;
  }
  DisplayText();
  if (BoundsWanted() && Validate) DoBoundsValidation();
}

void TVRQBaseEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  if (FOnBoundsError.Assigned())
    FOnBoundsError(this, GetStrValue(), FBoundsError);
  else
    ErrorMsg("Your entered Value is not acceptable!");
}

void TVRQBaseEdit::ReportBoundsError(TVRQBoundsError Kind, const std::string& Message) {
  FBoundsError = Kind;
  if (Kind == ebeNone) return;
  if (FOnBoundsError.Assigned()) {
    FOnBoundsError(this, GetStrValue(), Kind);
    return;
  }
  ErrorMsg(Message);
  if (CanFocus()) SetFocus();
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQNKTCustomEdit) {}

VRQ_PUBLISH(TVRQNKTEdit) {
  PublishNKTEdit<TVRQNKTEdit>(p);
  PublishStd<TVRQNKTEdit>(p, {"MaxLength", "Text"});
  p.Prop("TrimTrailing", &TVRQNKTEdit::GetTrimTrailing, &TVRQNKTEdit::SetTrimTrailing)
      .Default(true);
  p.Prop("TrimLeading", &TVRQNKTEdit::GetTrimLeading, &TVRQNKTEdit::SetTrimLeading)
      .Default(false);
  p.Prop("ProperAdjust", &TVRQNKTEdit::GetProperAdjust, &TVRQNKTEdit::SetProperAdjust)
      .Default(false);
}

VRQ_PUBLISH(TVRQBaseEdit) {}
