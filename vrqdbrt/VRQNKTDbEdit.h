// The data-aware edit family every typed edit of the run-time library stands on.
//
//   TVRQNKTCustomDbEdit  a single-line edit bound to one field through a TFieldDataLink: the
//                        null state (NullStr, BlankWhenNull, Ctrl+N), the colour scheme and the
//                        flat border, the keyboard conventions driven by the core switches
//                        (Enter as Tab, Esc as undo, arrows as Tab), the characters keyboard
//                        input accepts (ValidChars), and the enter/exit sequence that writes the
//                        edited value back through the link.
//   TVRQNKTDbEdit        the palette-ready text edit: cleans up the text (trimming, proper case)
//                        before writing it to the field.
//   TVRQDbBaseEdit       the base of every typed edit (numbers, currencies, dates, times): the
//                        text-value cache StrValue, the exit-start protocol (OnExitStart,
//                        conversion, redisplay, bounds validation), and the field-type
//                        predicates with which descendants refuse fields of the wrong type.
//
// The link's notifications reach the virtual DataChange, UpdateData and ActiveChange, so a
// descendant's override receives them; EditingChange keeps the window's own read-only state in
// step with the dataset's editing state (typing is accepted only while the dataset edits).
#pragma once
#include <memory>
#include <string>

#include "core/VRQEvents.h"
#include "core/VRQGlobals.h"
#include "core/VRQTypes.h"
#include "platform/controls/Edit.h"
#include "platform/db/DataLink.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/dbctrls/FieldBinding.h"

class TVRQNKTCustomDbEdit : public TCustomEdit {
  VRQ_CLASS(TVRQNKTCustomDbEdit, TCustomEdit)
 public:
  explicit TVRQNKTCustomDbEdit(TComponent* AOwner);
  ~TVRQNKTCustomDbEdit() override;

  void Dispatch(TMessage& Message) override;

  // --- published state -------------------------------------------------------------------
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  bool GetInfoPower() const { return FInfoPower; }
  void SetInfoPower(bool Value) { FInfoPower = Value; }
  bool GetAllowKbdNull() const { return FAllowKbdNull; }
  void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool GetBlankWhenNull() const { return FBlankWhenNull; }
  void SetBlankWhenNull(bool Value);
  TColor GetColorBorderFocus() const { return FColorBorderFocus; }
  void SetColorBorderFocus(TColor Value) { SetSchemeColor(FColorBorderFocus, Value); }
  TColor GetColorBorderUnfocus() const { return FColorBorderUnfocus; }
  void SetColorBorderUnfocus(TColor Value) { SetSchemeColor(FColorBorderUnfocus, Value); }
  TColor GetColorDisabled() const { return FColorDisabled; }
  void SetColorDisabled(TColor Value);
  TColor GetColorFocus() const { return FColorFocus; }
  void SetColorFocus(TColor Value) { SetSchemeColor(FColorFocus, Value); }
  TColor GetColorRO() const { return FColorRO; }
  void SetColorRO(TColor Value) { SetSchemeColor(FColorRO, Value); }
  TColor GetColorRW() const { return FColorRW; }
  void SetColorRW(TColor Value) { SetSchemeColor(FColorRW, Value); }
  std::string GetDataField() const { return FBinding.GetDataField(); }
  virtual void SetDataField(const std::string& Value);
  TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
  void SetDataSource(TDataSource* Value);
  bool GetNull() const { return FNull; }
  void SetNull(bool Value);
  const std::string& GetNullStr() const { return FNullStr; }
  void SetNullStr(const std::string& Value);
  // The link's read-only flag (the window's own read-only state follows the dataset's
  // editing state; see EditingChange).
  bool GetReadOnly() const { return FBinding.GetReadOnly(); }
  void SetReadOnly(bool Value);
  // The window is read-only until the record is edited; the user can change a bound edit's
  // text when its link could write the field (the edit then puts the dataset into edit mode).
  bool CanEditText() const override;
  // The null text is no value.
  bool ShowsPlaceholder() const override { return FNull; }
  std::string GetVersion() const { return "1.2.3"; }
  void SetVersion(const std::string&) {}

  // NullStr is written to a form file only when it is not the suite-wide null text and the
  // null text is shown at all.
  bool IsNullStrStored() const { return FNullStr != VRQNullStr && !FBlankWhenNull; }

  // The control's own enter/exit slots, fired by its DoEnter/DoExit.
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnExit)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnNull)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnMouseExit)

  // --- public, not published -------------------------------------------------------------
  // The link's field, or null.
  TField* GetField() const { return FBinding.Field(); }
  TField* Field() const { return GetField(); }
  TFieldDataLink* DataLink() const { return FDataLink; }
  // True between the control's enter and exit handling.
  bool GetHasFocus() const { return FHasFocus; }
  // True while the pointer is over the control.
  bool GetMouseOver() const { return FMouseOver; }
  // The characters keyboard input accepts (characters 32 to 255 unless a descendant narrows
  // it; an empty set refuses every key).
  const TCharSet& GetValidChars() const { return FValidChars; }
  void SetValidChars(const TCharSet& Value) { FValidChars = Value; }
  // Used by the enter and exit handling: re-reads the field in its edit or display form,
  // recolours and selects the text.
  void SetFocused(bool Value);
  // Puts a text the control computed itself into the window: a redisplay after a display
  // option changed, the record moved or the focus came or went. The change notifications run
  // as for any text, but it is no edit: the link is not marked modified and the typed edits do
  // not convert it (they take their value from what they show themselves). Only input, paste,
  // the sign keys, the value setters and the exit conversion mark the link.
  void ShowText(const std::string& Text);
  // True while ShowText puts its text into the window.
  bool GetRedisplaying() const { return FRedisplaying; }
  // What the null state shows: the field's stored text that it cannot read (shown as it is,
  // and the link does not edit it), else the null text, or nothing with BlankWhenNull.
  std::string NullShown() const;

  // --- virtual operations ----------------------------------------------------------------
  // First step of the exit handling (empty here; the validating base converts and checks).
  virtual void DoExitStart() {}
  // Puts the display form of the current value into the window (here: the null text).
  virtual void DisplayText();
  // Paints the three one-pixel rings of the flat look over the window frame.
  virtual void FlattenControl();
  virtual void UpdateColors();
  virtual void ActiveChange(TObject* Sender);
  virtual void DataChange(TObject* Sender);
  virtual void UpdateData(TObject* Sender);
  // The link's editing-change handler: typing is accepted only while the dataset edits.
  void EditingChange(TObject* Sender);

  void Loaded() override;
  bool ExecuteAction(TBasicAction* Action) override;
  bool UpdateAction(TBasicAction* Action) override;
  bool UseRightToLeftAlignment() override;

 protected:
  struct TVRQEditColors Colors() const;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CreateParams(TCreateParams& Params) override;
  void Change() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  // Drops a MaxLength taken over from the previous string field so that it does not limit the
  // next one.
  void ResetMaxLength();

  // The data link and its wiring (DataSource, DataField, notifications, actions,
  // CM_GETDATALINK, the link's read-only flag); FDataLink is its link.
  TFieldBinding FBinding;
  TFieldDataLink* const FDataLink = FBinding.Link();
  TAlignment FAlignment = taLeftJustify;
  TColor FColorFocus = clWindow;
  // ColorRO and NullStr start as the core's globals are when the control is made; their
  // streaming defaults are the globals' initial values.
  TColor FColorRO = VRQROColor;
  TColor FColorRW = clWindow;
  TColor FColorDisabled = clBtnFace;
  TColor FColorBorderFocus = clWindowText;
  TColor FColorBorderUnfocus = clWindow;
  bool FHasFocus = false;
  bool FMouseOver = false;
  bool FNull = false;
  std::string FNullStr = VRQNullStr;
  bool FBlankWhenNull = false;
  bool FAllowKbdNull = true;
  bool FFlat = false;
  bool FInfoPower = false;
  TCharSet FValidChars = TCharSet::Range(32, 255);
  TNotifyEvent FOnEnter, FOnExit, FOnNull, FOnMouseEnter, FOnMouseExit;

 private:
  bool FRedisplaying = false;
  // The field's text as DataChange last read it (kept so that its storage is reused).
  std::string FFieldText;
  // The setter of the scheme colours: store a changed colour and recolour.
  void SetSchemeColor(TColor& Field, TColor Value);
  void EnterSequence(TMessage& Message);
  void ExitSequence();
  void MouseEnterLeave(TMessage& Message, bool Enter);
  // Passes a character or a paste on (leaving the null state first when Leave); when it
  // changed nothing, a null control stays null.
  void KeepNullUnlessTyped(TMessage& Message, bool Leave);
};

class TVRQNKTDbEdit : public TVRQNKTCustomDbEdit {
  VRQ_CLASS(TVRQNKTDbEdit, TVRQNKTCustomDbEdit)
 public:
  using TVRQNKTCustomDbEdit::TVRQNKTCustomDbEdit;

  bool GetTrimTrailing() const { return FTrimTrailing; }
  void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
  bool GetTrimLeading() const { return FTrimLeading; }
  void SetTrimLeading(bool Value) { FTrimLeading = Value; }
  bool GetProperAdjust() const { return FProperAdjust; }
  void SetProperAdjust(bool Value) { FProperAdjust = Value; }

  // The window text without leading and trailing blanks (codes 0 to 32), and its lower-case,
  // upper-case and proper-case forms. None of them changes the window or the field.
  std::string TrimmedText() const;
  std::string LowerText() const;
  std::string UpperText() const;
  std::string ProperText() const;

  // Writes the cleaned text when it differs from the field's, and shows what was stored.
  void UpdateData(TObject* Sender) override;

 private:
  bool FTrimTrailing = true;
  bool FTrimLeading = false;
  bool FProperAdjust = false;
};

class TVRQTypedValueBase;

class TVRQDbBaseEdit : public TVRQNKTCustomDbEdit {
  VRQ_CLASS(TVRQDbBaseEdit, TVRQNKTCustomDbEdit)
  friend class TVRQTypedValueBase;

 public:
  explicit TVRQDbBaseEdit(TComponent* AOwner);

  // --- the text-value cache --------------------------------------------------------------
  // Reading copies the window text into the cache. Writing a different text stores it, shows
  // it, converts it (Convert2Value) and redisplays it (DisplayText).
  const std::string& GetStrValue();
  void SetStrValue(const std::string& Value);

  // The platform edit's maximum length; a change redisplays (zero padding pads to it).
  int GetMaxLength() const;
  void SetMaxLength(int Value);

  bool GetBoundsEnabled() const { return FBoundsEnabled; }
  virtual void SetBoundsValidation(bool Value);
  TVRQBoundsError GetBoundsError() const { return FBoundsError; }
  bool GetExitValidating() const { return FExitValidating; }
  bool GetIgnoreConvertError() const { return FIgnoreConvertError; }
  void SetIgnoreConvertError(bool Value) { FIgnoreConvertError = Value; }
  bool GetBoundsYearEnable() const { return FBoundsYearEnable; }
  void SetBoundsYearEnable(bool Value) { FBoundsYearEnable = Value; }
  TColor GetColorFontNeg() const { return FColorFontNeg; }
  void SetColorFontNeg(TColor Value) { FColorFontNeg = Value; }
  TColor GetColorFontPos() const { return FColorFontPos; }
  void SetColorFontPos(TColor Value) { FColorFontPos = Value; }

  VRQ_EVENT_ACCESSORS(TVRQBoundsValidationEvent, OnBoundsError)
  VRQ_EVENT_ACCESSORS(TVRQExitStartEvent, OnExitStart)
  VRQ_EVENT_ACCESSORS(TVRQConvertErrorEvent, OnConvertError)

  // --- field-type predicates -------------------------------------------------------------
  // False without a name, a link, a dataset or an open dataset; otherwise whether the type of
  // the dataset's field of that name (FieldByName: a missing field raises) is one of the
  // family's types.
  bool IsIntegerField(const std::string& FieldName) const;
  bool IsFloatField(const std::string& FieldName) const;
  bool IsCurrencyField(const std::string& FieldName) const;
  bool IsVRQCurrencyField(const std::string& FieldName) const;
  bool IsDateField(const std::string& FieldName) const;
  bool IsTimeField(const std::string& FieldName) const;
  bool IsDateTimeField(const std::string& FieldName) const;

  // --- virtual operations ----------------------------------------------------------------
  // A typed edit runs these through its typed-value core (FTyped, see VRQDbTypedValue.h); the
  // base itself has no value.
  // Parses StrValue into the value, marking the link modified when it changed.
  virtual void Convert2Value();
  // Checks the value against the bounds and reports a miss (the base only reports).
  virtual void DoBoundsValidation();
  // The exit-start protocol: OnExitStart, conversion, redisplay, bounds validation.
  void DoExitStart() override;
  void DisplayText() override;
  // A typed edit checks the field's type before it takes the name, and when the dataset opens.
  void SetDataField(const std::string& Value) override;
  void ActiveChange(TObject* Sender) override;
  void DataChange(TObject* Sender) override;
  void UpdateData(TObject* Sender) override;

 protected:
  void Change() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyPress(char& Key) override;
  // The field of that name when the link's dataset is open, else null (FieldByName raises for
  // a missing name).
  TField* PredicateField(const std::string& FieldName) const;
  // The setter of a display option: store a changed value and redisplay.
  template <class T>
  void SetDisplayOption(T& Field, T Value) {
    StoreAndRefresh(Field, Value, [this] { DisplayText(); });
  }

  // The typed-value core of a typed edit, set by its constructor before the first display.
  TVRQTypedValueBase* FTyped = nullptr;
  std::string FStrValue;
  mutable int FMaxLength = 0;  // the remembered MaxLength
  TVRQBoundsValidationEvent FOnBoundsError;
  TVRQExitStartEvent FOnExitStart;
  TVRQConvertErrorEvent FOnConvertError;
  TColor FColorFontNeg = clWindowText;
  TColor FColorFontPos = clWindowText;
  bool FBoundsEnabled = false;
  TVRQBoundsError FBoundsError = ebeNone;
  bool FExitValidating = false;
  bool FIgnoreConvertError = false;
  bool FBoundsYearEnable = false;
};
