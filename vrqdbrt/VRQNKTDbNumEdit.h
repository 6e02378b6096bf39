// The numeric data-aware edits.
//
//   TVRQDbBaseNumericEdit  what every number edit shares: a 64-bit integer value and an
//                          extended floating value side by side, the sign keys ('+' and '-'
//                          change the sign of the value instead of being typed), refusal of a
//                          second decimal separator, and the display options (blank for zero,
//                          plus sign, thousands separators, zero padding to MaxLength, font
//                          colours for negative and non-negative values).
//   TVRQDbPosEdit          an integer field; digits and '+' only, so no negative number can be
//                          typed. TVRQDbIntEdit adds '-'.
//   TVRQDbPosFloatEdit     a floating-point field shown with DecimalPlaces decimals; no '-'.
//                          TVRQDbFloatEdit adds '-'.
//   TVRQDbPercentEdit      a percentage: with Scaled the field holds the fraction (0.125) and the
//                          control shows and edits it times 100 (12.50), optionally with a '%'.
//   TVRQDbSciFloatEdit     a floating-point field in scientific notation; '+', '-' and 'E' are
//                          typed as characters (an exponent needs them).
//
// Every display formats under the control's own BlankWhenZero / ShowPosSign, passed to the core
// formatters as options (the process-wide switches are not touched). The displayed text is
// parsed back at once, so the held value is always the value shown.
#pragma once
#include "vrqdbrt/VRQDbTypedValue.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

class TVRQDbBaseNumericEdit : public TVRQDbBaseEdit {
  VRQ_CLASS(TVRQDbBaseNumericEdit, TVRQDbBaseEdit)
 public:
  using TVRQDbBaseEdit::TVRQDbBaseEdit;

  // --- display options (a change redisplays; UseSignToggling only steers the sign keys) -----
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  bool GetShowPosSign() const { return FShowPosSign; }
  void SetShowPosSign(bool Value);
  bool GetShowThousandSeparators() const { return FShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value);
  // With toggling (the default) '-' flips the sign and '+' makes the value positive and turns
  // the plus sign's display on or off; without it '-' makes the value negative, '+' positive.
  bool GetUseSignToggling() const { return FUseSignToggling; }
  void SetUseSignToggling(bool Value) { FUseSignToggling = Value; }
  bool GetZeroPad() const { return FZeroPad; }
  void SetZeroPad(bool Value);
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(Byte Value);
  // The font colours of negative and non-negative values; a change redisplays.
  void SetColorFontNeg(TColor Value);
  void SetColorFontPos(TColor Value);

  // --- the value ------------------------------------------------------------------------
  // The integer value's low 32 bits, signed and unsigned, and the whole 64-bit value.
  Integer GetIntValue() const { return static_cast<Integer>(static_cast<uint32_t>(FIntValue)); }
  Cardinal GetLWordValue() const { return static_cast<Cardinal>(FIntValue); }
  Int64 GetInt64Value() const { return FIntValue; }
  // Each setter does nothing when the value is the held one and the control is not null;
  // otherwise it stores the value, marks the link modified, leaves the null state and
  // redisplays.
  void SetIntValue(Integer Value);
  void SetLWordValue(Cardinal Value);
  void SetInt64Value(Int64 Value);
  virtual Extended GetFloatValue();
  virtual void SetFloatValue(Extended Value);

 protected:
  // The sign keys and the second decimal separator, before the common key handling.
  void KeyPress(char& Key) override;
  // The display text of a number with the padding and sign rules; `suffix` (the percent
  // sign) goes after the number and counts in the padded length.
  std::string PadNumber(std::string Text, const char* Suffix = "") const;

  Int64 FIntValue = 0;
  Extended FFloatValue = 0;
  bool FBlankWhenZero = false;
  Byte FDecimalPlaces = 4;
  bool FShowPosSign = false;
  bool FShowThousandSeparators = false;
  bool FUseSignToggling = true;
  bool FZeroPad = false;

 private:
  // Puts the dataset in edit mode for a key that changes the text; false when the window does
  // not take typing (then the key takes the common path, which refuses it).
  bool PrepareKeyEdit();
  // Redisplays the value a sign key made, marking the link when the shown text changed.
  void ShowSignedValue();
};

class TVRQDbPosEdit : public TVRQDbBaseNumericEdit, protected TVRQValueKind<Int64> {
  VRQ_CLASS(TVRQDbPosEdit, TVRQDbBaseNumericEdit)
 public:
  explicit TVRQDbPosEdit(TComponent* AOwner);

  Integer GetBoundLower() const { return FBoundLower; }
  void SetBoundLower(Integer Value) { FBoundLower = Value; }
  Integer GetBoundUpper() const { return FBoundUpper; }
  void SetBoundUpper(Integer Value) { FBoundUpper = Value; }

 protected:
  // The integer value kind: the padded, signed, optionally grouped text; 32-bit bounds.
  std::string TextOf(Int64 Value) const override;
  // A whole number's text (signs, separators, a blank zero) reads back as the number; only a
  // zero-padded text, cut to the edit's length, may not.
  bool ShowsExactly(Int64) const override { return !FZeroPad; }
  std::pair<Int64, Int64> ValueBounds() const override { return {FBoundLower, FBoundUpper}; }
  std::string BoundText(Int64 Bound) const override;
  void ValueShown(Int64 Value) override;
  // Without BoundsEnabled the field's database range is the bounds (in whole numbers).
  bool TakesFieldRange() const override { return true; }

  Integer FBoundLower = 0;
  Integer FBoundUpper = 0;

 private:
  TVRQTypedValue<Int64> FValueCore;
};

class TVRQDbIntEdit : public TVRQDbPosEdit {
  VRQ_CLASS(TVRQDbIntEdit, TVRQDbPosEdit)
 public:
  explicit TVRQDbIntEdit(TComponent* AOwner);
};

class TVRQDbPosFloatEdit : public TVRQDbBaseNumericEdit, protected TVRQValueKind<Extended> {
  VRQ_CLASS(TVRQDbPosFloatEdit, TVRQDbBaseNumericEdit)
 public:
  explicit TVRQDbPosFloatEdit(TComponent* AOwner);

  Extended GetBoundLower() const { return FBoundLower; }
  void SetBoundLower(Extended Value) { FBoundLower = Value; }
  Extended GetBoundUpper() const { return FBoundUpper; }
  void SetBoundUpper(Extended Value) { FBoundUpper = Value; }

 protected:
  // The value the field holds for the held value, and the held value for a field value (the
  // percent edit scales them).
  virtual Extended ToFieldValue(Extended Held) const { return Held; }
  virtual Extended FromFieldValue(Extended Stored) const { return Stored; }
  // The number text before padding (the percent edit appends its sign); with Shown, also the
  // value that text reads back as.
  virtual std::string NumberText(Extended Value, Extended* Shown = nullptr) const;

  // The float value kind: DecimalPlaces decimals, the field in the held form.
  std::string TextOf(Extended Value) const override;
  // The formatter gives the shown value, so an unpadded text is not read back.
  std::string TextShowing(Extended& Value) const override;
  Extended FieldValue(const TField& F) const override { return FromFieldValue(TTraits::Read(F)); }
  void SetFieldValue(TField& F, Extended Value) const override {
    TTraits::Write(F, ToFieldValue(Value));
  }
  bool FieldHolds(const TField& F, Extended Value) const override {
    return TTraits::Holds(F, ToFieldValue(Value));
  }
  std::pair<Extended, Extended> ValueBounds() const override { return {FBoundLower, FBoundUpper}; }
  std::string BoundText(Extended Bound) const override;
  void ValueShown(Extended Value) override;
  // Without BoundsEnabled the field's database range is the bounds, in the held form.
  bool TakesFieldRange() const override { return true; }
  Extended HeldOfStored(Extended Stored) const override { return FromFieldValue(Stored); }

  Extended FBoundLower = 0;
  Extended FBoundUpper = 0;

 private:
  TVRQTypedValue<Extended> FValueCore;
};

class TVRQDbFloatEdit : public TVRQDbPosFloatEdit {
  VRQ_CLASS(TVRQDbFloatEdit, TVRQDbPosFloatEdit)
 public:
  explicit TVRQDbFloatEdit(TComponent* AOwner);
};

class TVRQDbPercentEdit : public TVRQDbFloatEdit {
  VRQ_CLASS(TVRQDbPercentEdit, TVRQDbFloatEdit)
 public:
  explicit TVRQDbPercentEdit(TComponent* AOwner);

  // The field's value: the displayed number divided by 100 when Scaled. Reading parses the
  // window text first.
  Extended GetFloatValue() override;
  void SetFloatValue(Extended Value) override;
  // The number as displayed (the percentage when Scaled).
  Extended GetPercentValue();
  void SetPercentValue(Extended Value);
  // Turning scaling on or off rescales the held number, so that the field value stays.
  bool GetScaled() const { return FScaled; }
  void SetScaled(bool Value);
  bool GetShowPercent() const { return FShowPercent; }
  void SetShowPercent(bool Value);

 protected:
  Extended ToFieldValue(Extended Held) const override { return FScaled ? Held / 100 : Held; }
  Extended FromFieldValue(Extended Stored) const override {
    return FScaled ? Stored * 100 : Stored;
  }
  std::string NumberText(Extended Value, Extended* Shown = nullptr) const override;

 private:
  // Stores a displayed number: marks the link, leaves the null state, redisplays.
  void StoreDisplayed(Extended Value);

  bool FScaled = true;
  bool FShowPercent = false;
};

class TVRQDbSciFloatEdit : public TVRQDbBaseEdit, protected TVRQValueKind<Extended> {
  VRQ_CLASS(TVRQDbSciFloatEdit, TVRQDbBaseEdit)
 public:
  explicit TVRQDbSciFloatEdit(TComponent* AOwner);

  Extended GetFloatValue() const { return FValue; }
  // Does nothing when the value is the held one and the control is not null; otherwise
  // stores it, marks the link modified, leaves the null state and redisplays.
  void SetFloatValue(Extended Value);
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  Extended GetBoundLower() const { return FBoundLower; }
  void SetBoundLower(Extended Value) { FBoundLower = Value; }
  Extended GetBoundUpper() const { return FBoundUpper; }
  void SetBoundUpper(Extended Value) { FBoundUpper = Value; }
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(Byte Value);

 protected:
  // The scientific value kind: mantissa and exponent; bounds shown in fixed notation.
  std::string TextOf(Extended Value) const override;
  std::pair<Extended, Extended> ValueBounds() const override { return {FBoundLower, FBoundUpper}; }
  std::string BoundText(Extended Bound) const override;
  void ValueShown(Extended Value) override;
  bool TakesFieldRange() const override { return true; }

 private:
  Extended FValue = 0;
  bool FBlankWhenZero = false;
  Extended FBoundLower = 0;
  Extended FBoundUpper = 0;
  Byte FDecimalPlaces = 4;
  TVRQTypedValue<Extended> FValueCore;
};
