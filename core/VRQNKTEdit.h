// The suite's single-line edits that hold their own value (no dataset): the base every typed
// edit of the palette stands on, and the text edit.
//
//   TVRQNKTCustomEdit  a single-line edit with the suite's conventions: the null state (Null,
//                      NullStr, BlankWhenNull, Ctrl+N with AllowKbdNull, OnNull), the colour
//                      scheme (ColorDisabled, ColorRO, ColorFocus, ColorRW) and the flat border
//                      (Flat, ColorBorderFocus, ColorBorderUnfocus), the keyboard conventions of
//                      the core switches (Enter as Tab, Esc as undo, arrows as Tab; with Esc as
//                      undo off, Esc puts back what the control held when it was entered), the
//                      characters keyboard input accepts (ValidChars), and the enter/exit
//                      sequence whose first exit step is DoExitStart.
//   TVRQNKTEdit        the text edit: on leaving, the text is trimmed (TrimTrailing,
//                      TrimLeading) and put in proper case (ProperAdjust) as configured.
//   TVRQBaseEdit       the base of the typed edits: the text-value cache StrValue, the
//                      exit-start protocol (OnExitStart, conversion with OnConvertError,
//                      redisplay, bounds validation with OnBoundsError or a message), and the
//                      font colours by sign.
//
// A typed edit holds its value; the window shows it. Showing is never an edit: a value set in
// code or a display option (decimals, separators) changes only the text, never the value, and
// leaving a control without typing keeps the value exactly as it was. Only text the user
// changed is converted into a new value.
#pragma once
#include <string>

#include "core/VRQEvents.h"
#include "core/VRQGlobals.h"
#include "core/VRQTypes.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Publish.h"

class TVRQNKTCustomEdit : public TCustomEdit {
  VRQ_CLASS(TVRQNKTCustomEdit, TCustomEdit)
 public:
  explicit TVRQNKTCustomEdit(TComponent* AOwner);
  void Dispatch(TMessage& Message) override;

  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  bool GetAllowKbdNull() const { return FAllowKbdNull; }
  void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool GetBlankWhenNull() const { return FBlankWhenNull; }
  void SetBlankWhenNull(bool Value);
  TColor GetColorBorderFocus() const { return FColorBorderFocus; }
  void SetColorBorderFocus(TColor Value);
  TColor GetColorBorderUnfocus() const { return FColorBorderUnfocus; }
  void SetColorBorderUnfocus(TColor Value);
  TColor GetColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor Value);
  TColor GetColorFocus() const { return FColorFocus; }
  void SetColorFocus(TColor Value);
  TColor GetColorRO() const { return FColorRO; }
  void SetColorRO(TColor Value);
  TColor GetColorRW() const { return FColorRW; }
  void SetColorRW(TColor Value);
  bool GetNull() const { return FNull; }
  virtual void SetNull(bool Value);
  // The null text is no value.
  bool ShowsPlaceholder() const override { return FNull; }
  const std::string& GetNullStr() const { return FNullStr; }
  void SetNullStr(const std::string& Value);
  // The edit's read-only state: shown in ColorRO and out of the tab order.
  bool GetReadOnly() const { return inherited::GetReadOnly(); }
  void SetReadOnly(bool Value);
  std::string GetVersion() const { return "1.2.3"; }
  void SetVersion(const std::string&) {}
  bool IsNullStrStored() const { return FNullStr != VRQNullStr && !FBlankWhenNull; }

  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnExit)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnNull)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseExit)

  bool GetHasFocus() const { return FHasFocus; }
  bool GetMouseOver() const { return FMouseOver; }
  const TCharSet& GetValidChars() const { return FValidChars; }
  void SetValidChars(const TCharSet& Value) { FValidChars = Value; }

  // Puts the display form of the value into the window (here: the null text when null).
  virtual void DisplayText();
  // The first step of leaving the control (empty here).
  virtual void DoExitStart() {}
  virtual void UpdateColors();
  // The three one-pixel rings of the flat look over the window frame.
  virtual void FlattenControl();
  void Loaded() override;

 protected:
  struct TVRQEditColors Colors() const;
  void CreateParams(TCreateParams& Params) override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  // Shows a text as the control's own display: no conversion follows, and the text is
  // remembered as the one the control showed.
  void ShowText(const std::string& Text);
  bool GetRedisplaying() const { return FRedisplaying; }
  // True when the window shows something other than what the control itself last showed:
  // the user edited it.
  bool TextEdited() const { return GetText() != FShownText; }
  // The user changed the text: a typed edit converts it.
  virtual void UserTextChanged() {}
  // What the control held when it was entered, and putting it back (Esc without undo).
  virtual void RememberEntryState();
  virtual void RestoreEntryState();

  TAlignment FAlignment = taLeftJustify;
  TColor FColorFocus = clWindow;
  TColor FColorRO = static_cast<TColor>(13417909);
  TColor FColorRW = clWindow;
  TColor FColorDisabled = clBtnFace;
  TColor FColorBorderFocus = clWindowText;
  TColor FColorBorderUnfocus = clWindow;
  bool FHasFocus = false;
  bool FMouseOver = false;
  bool FNull = false;
  std::string FNullStr;
  bool FBlankWhenNull = false;
  bool FAllowKbdNull = true;
  bool FFlat = false;
  TCharSet FValidChars;
  std::string FShownText;
  std::string FEntryText;
  bool FEntryNull = false;
  TNotifyEvent FOnEnter, FOnExit, FOnNull, FOnMouseEnter, FOnMouseExit;

 private:
  void ExitSequence();
  void MouseEnterLeave(TMessage& Message, bool Enter);
  bool FRedisplaying = false;
};

class TVRQNKTEdit : public TVRQNKTCustomEdit {
  VRQ_CLASS(TVRQNKTEdit, TVRQNKTCustomEdit)
 public:
  explicit TVRQNKTEdit(TComponent* AOwner) : TVRQNKTCustomEdit(AOwner) {}
  bool GetTrimTrailing() const { return FTrimTrailing; }
  void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
  bool GetTrimLeading() const { return FTrimLeading; }
  void SetTrimLeading(bool Value) { FTrimLeading = Value; }
  bool GetProperAdjust() const { return FProperAdjust; }
  void SetProperAdjust(bool Value) { FProperAdjust = Value; }
  // The text after the configured clean-up (what leaving the control leaves in it).
  std::string CleanText() const;
  void DoExitStart() override;
  void SetNull(bool Value) override;

 private:
  bool FTrimTrailing = true;
  bool FTrimLeading = false;
  bool FProperAdjust = false;
};

class TVRQBaseEdit : public TVRQNKTCustomEdit {
  VRQ_CLASS(TVRQBaseEdit, TVRQNKTCustomEdit)
 public:
  explicit TVRQBaseEdit(TComponent* AOwner);

  // Reading copies the window text into the cache; writing a different text shows it and
  // converts it into the value.
  const std::string& GetStrValue();
  void SetStrValue(const std::string& Value);
  int GetMaxLength() const { return inherited::GetMaxLength(); }
  // A change redisplays (zero padding pads to it).
  void SetMaxLength(int Value);

  bool GetBoundsEnabled() const { return FBoundsEnabled; }
  virtual void SetBoundsValidation(bool Value) { FBoundsEnabled = Value; }
  TVRQBoundsError GetBoundsError() const { return FBoundsError; }
  bool GetExitValidating() const { return FExitValidating; }
  bool GetIgnoreConvertError() const { return FIgnoreConvertError; }
  void SetIgnoreConvertError(bool Value) { FIgnoreConvertError = Value; }
  TColor GetColorFontNeg() const { return FColorFontNeg; }
  void SetColorFontNeg(TColor Value);
  TColor GetColorFontPos() const { return FColorFontPos; }
  void SetColorFontPos(TColor Value);

  VRQ_EVENT_ACCESSORS(TVRQBoundsValidationEvent, OnBoundsError)
  VRQ_EVENT_ACCESSORS(TVRQExitStartEvent, OnExitStart)
  VRQ_EVENT_ACCESSORS(TVRQConvertErrorEvent, OnConvertError)

  // Reads the window text into the value (only text the user changed; empty here).
  virtual void Convert2Value() {}
  // Checks the value against the bounds (the typed edits check their own).
  virtual void DoBoundsValidation();
  // The exit-start protocol: OnExitStart, conversion, redisplay, bounds validation.
  void DoExitStart() override;
  void DisplayText() override;
  void SetNull(bool Value) override;

 protected:
  void Change() override;
  void UserTextChanged() override;
  // Shows a value's text (the null text while null), then colours the font by sign.
  void ShowValueText(const std::string& Text, bool Negative);
  // Reports a missed bound: the handler hears of it, or the user gets Message and the control
  // keeps the focus.
  void ReportBoundsError(TVRQBoundsError Kind, const std::string& Message);
  // A value was set: the control is no longer null, except while a form file is read (its Null
  // comes before the value, and a null control's stored value must not undo it).
  void LeaveNull() {
    if (!ComponentState().Contains(csLoading)) FNull = false;
  }
  // Whether leaving the control checks bounds.
  virtual bool BoundsWanted() const { return FBoundsEnabled; }
  // Clears the value (the null state holds the value 0 / empty).
  virtual void ClearValue() {}
  void RememberEntryState() override;
  void RestoreEntryState() override;
  // The held value, saved and put back around a conversion that raises and for Esc.
  virtual void SaveValue() {}
  virtual void LoadValue() {}

  std::string FStrValue;
  TVRQBoundsValidationEvent FOnBoundsError;
  TVRQExitStartEvent FOnExitStart;
  TVRQConvertErrorEvent FOnConvertError;
  TColor FColorFontNeg = clWindowText;
  TColor FColorFontPos = clWindowText;
  bool FBoundsEnabled = false;
  TVRQBoundsError FBoundsError = ebeNone;
  bool FExitValidating = false;
  bool FIgnoreConvertError = false;
};

// The bounds messages of the number edits: "Your entered Value is below the acceptable limit
// of " and "... above ..." followed by the bound as shown.
std::string VRQBoundsMessage(TVRQBoundsError Kind, const std::string& Bound);

// The published properties every palette edit shares: the platform edit's standard ones and
// the suite's null, colour and flat properties.
template <class C, class P>
void PublishNKTEdit(P& p) {
  const TStdDefaults d{.Color = clWindow, .TabStop = true, .AutoSize = true};
  PublishStd<C>(p, {"Align", "Anchors", "AutoSelect", "AutoSize", "BiDiMode", "BorderStyle",
                    "CharCase", "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode",
                    "Enabled", "Font", "HideSelection", "Hint", "ImeMode", "ImeName",
                    "OEMConvert", "ParentBiDiMode", "ParentCtl3D", "ParentFont",
                    "ParentShowHint", "PasswordChar", "PopupMenu", "ShowHint", "TabOrder",
                    "TabStop", "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop",
                    "OnDragOver", "OnEndDock", "OnEndDrag", "OnKeyDown", "OnKeyPress",
                    "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock",
                    "OnStartDrag"},
                d);
  p.Prop("Flat", &C::GetFlat, &C::SetFlat).Default(false);
  p.Prop("AllowKbdNull", &C::GetAllowKbdNull, &C::SetAllowKbdNull).Default(true);
  p.Prop("Alignment", &C::GetAlignment, &C::SetAlignment).Default(taLeftJustify);
  p.Prop("BlankWhenNull", &C::GetBlankWhenNull, &C::SetBlankWhenNull).Default(false);
  p.Prop("ColorBorderFocus", &C::GetColorBorderFocus, &C::SetColorBorderFocus)
      .Default(clWindowText);
  p.Prop("ColorBorderUnfocus", &C::GetColorBorderUnfocus, &C::SetColorBorderUnfocus)
      .Default(clWindow);
  p.Prop("ColorDisabled", &C::GetColorDisabled, &C::SetColorDisabled).Default(clBtnFace);
  p.Prop("ColorFocus", &C::GetColorFocus, &C::SetColorFocus).Default(clWindow);
  p.Prop("ColorRO", &C::GetColorRO, &C::SetColorRO).Default(static_cast<TColor>(13417909));
  p.Prop("ColorRW", &C::GetColorRW, &C::SetColorRW).Default(clWindow);
  p.Prop("NullStr", &C::GetNullStr, &C::SetNullStr).Stored(&C::IsNullStrStored);
  p.Prop("Null", &C::GetNull, &C::SetNull).Default(false);
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
  p.Prop("Version", &C::GetVersion, &C::SetVersion).Stored(false);
  p.Event("OnEnter", &C::GetOnEnter, &C::SetOnEnter);
  p.Event("OnExit", &C::GetOnExit, &C::SetOnExit);
  p.Event("OnNull", &C::GetOnNull, &C::SetOnNull);
  p.Event("OnMouseEnter", &C::GetOnMouseEnter, &C::SetOnMouseEnter);
  p.Event("OnMouseExit", &C::GetOnMouseExit, &C::SetOnMouseExit);
}

// What the typed edits publish beyond PublishNKTEdit: the exit-start protocol and MaxLength.
template <class C, class P>
void PublishTypedEdit(P& p) {
  PublishNKTEdit<C>(p);
  p.Prop("BoundsEnabled", &C::GetBoundsEnabled, &C::SetBoundsValidation).Default(false);
  p.Prop("MaxLength", &C::GetMaxLength, &C::SetMaxLength).Default(0);
  p.Event("OnBoundsError", &C::GetOnBoundsError, &C::SetOnBoundsError);
  p.Event("OnExitStart", &C::GetOnExitStart, &C::SetOnExitStart);
}
