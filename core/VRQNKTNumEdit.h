// The palette's number edits, each holding its own value.
//
//   TVRQBaseNumericEdit  what the number edits share: the sign keys ('+' and '-' change the
//                        sign of the value rather than being typed, unless the text is empty),
//                        one decimal separator at most, and the display options BlankWhenZero,
//                        ShowPosSign, ShowThousandSeparators, ZeroPad (to MaxLength) and the
//                        font colours by sign.
//   TVRQPosEdit          a non-negative integer (digits and '+'); TVRQIntEdit also takes '-'.
//   TVRQPosFloatEdit     a non-negative number with DecimalPlaces (4); TVRQFloatEdit also
//                        takes '-'; TVRQPercentEdit shows a percentage (DecimalPlaces 2): with
//                        Scaled, AsFloat is the fraction (0.125) and the control shows and
//                        edits the percentage (12.50), with ShowPercent followed by '%'.
//   TVRQSciFloatEdit     a number in scientific notation; '+' and '-' are typed (an exponent
//                        needs them).
//
// Value is the number as the control holds it (stored in form files); AsInteger, AsLongWord
// and AsFloat are views of it. Bounds (BoundLower, BoundUpper) are checked on leaving when
// BoundsEnabled and reported through OnBoundsError or a message.
#pragma once
#include "core/VRQEditText.h"
#include "core/VRQNKTEdit.h"

// What a number edit holding its value in T declares alike: Value, the value of entering (put
// back by Esc and around a conversion that raises; the null state holds 0), and the bounds in B
// that leaving checks.
#define VRQ_HELD_NUMBER(T, B)                                  \
  VRQ_EDIT_BOUNDS(B)                                           \
 public:                                                       \
  T GetValue() const { return FValue; }                        \
  void SetValue(T Value);                                      \
                                                               \
 protected:                                                    \
  void ClearValue() override { FValue = 0; }                   \
  void SaveValue() override { FEntryValue = FValue; }          \
  void LoadValue() override { FValue = FEntryValue; }          \
  T FValue = 0;                                                \
  T FEntryValue = 0;                                           \
                                                               \
 private:

class TVRQBaseNumericEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQBaseNumericEdit, TVRQBaseEdit)
 public:
  explicit TVRQBaseNumericEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {}

  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  bool GetShowPosSign() const { return FShowPosSign; }
  void SetShowPosSign(bool Value);
  bool GetShowThousandSeparators() const { return FShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value);
  bool GetUseSignToggling() const { return FUseSignToggling; }
  void SetUseSignToggling(bool Value) { FUseSignToggling = Value; }
  bool GetZeroPad() const { return FZeroPad; }
  void SetZeroPad(bool Value);
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(Byte Value);

 protected:
  void KeyPress(char& Key) override;
  // The number text of the options: BlankWhenZero and ShowPosSign apply to the core's
  // formatter for this one call, then zero padding to MaxLength.
  std::string NumberText(Int64 Value) const;
  std::string NumberText(Extended Value, int Decimals, const char* Suffix = "") const;
  // The sign keys: negate the value (Force: only a positive one), or make it positive.
  virtual void Negate(bool OnlyPositive) = 0;
  virtual void MakePositive() = 0;

  bool FBlankWhenZero = false;
  bool FShowPosSign = false;
  bool FShowThousandSeparators = false;
  bool FUseSignToggling = true;
  bool FZeroPad = false;
  Byte FDecimalPlaces = 4;

 private:
  std::string Padded(const std::string& Text) const;
};

class TVRQPosEdit : public TVRQBaseNumericEdit {
  VRQ_CLASS(TVRQPosEdit, TVRQBaseNumericEdit)
  VRQ_HELD_NUMBER(Int64, Integer)

 public:
  explicit TVRQPosEdit(TComponent* AOwner);

  // The low 32 bits, signed and unsigned.
  Integer GetAsInteger() const { return static_cast<Integer>(FValue); }
  void SetAsInteger(Integer Value) { SetValue(Value); }
  Cardinal GetAsLongWord() const { return static_cast<Cardinal>(FValue); }
  void SetAsLongWord(Cardinal Value) { SetValue(Int64(Value)); }

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  void Negate(bool OnlyPositive) override;
  void MakePositive() override;
};

class TVRQIntEdit : public TVRQPosEdit {
  VRQ_CLASS(TVRQIntEdit, TVRQPosEdit)
 public:
  explicit TVRQIntEdit(TComponent* AOwner);
};

class TVRQPosFloatEdit : public TVRQBaseNumericEdit {
  VRQ_CLASS(TVRQPosFloatEdit, TVRQBaseNumericEdit)
  VRQ_HELD_NUMBER(Extended, Extended)

 public:
  explicit TVRQPosFloatEdit(TComponent* AOwner);

  virtual Extended GetAsFloat() const { return FValue; }
  virtual void SetAsFloat(Extended Value) { SetValue(Value); }

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  virtual std::string ValueText() const;
  void Negate(bool OnlyPositive) override;
  void MakePositive() override;
};

class TVRQFloatEdit : public TVRQPosFloatEdit {
  VRQ_CLASS(TVRQFloatEdit, TVRQPosFloatEdit)
 public:
  explicit TVRQFloatEdit(TComponent* AOwner);
};

class TVRQPercentEdit : public TVRQFloatEdit {
  VRQ_CLASS(TVRQPercentEdit, TVRQFloatEdit)
 public:
  explicit TVRQPercentEdit(TComponent* AOwner);
  // The fraction when Scaled (Value / 100), else Value.
  Extended GetAsFloat() const override;
  void SetAsFloat(Extended Value) override;
  // The number as shown.
  Extended GetAsPercentage() const { return FValue; }
  void SetAsPercentage(Extended Value) { SetValue(Value); }
  bool GetScaled() const { return FScaled; }
  // Keeps AsFloat: the shown number is multiplied or divided by 100.
  void SetScaled(bool Value);
  bool GetShowPercent() const { return FShowPercent; }
  void SetShowPercent(bool Value);

 protected:
  std::string ValueText() const override;

 private:
  bool FScaled = true;
  bool FShowPercent = false;
};

class TVRQSciFloatEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQSciFloatEdit, TVRQBaseEdit)
  VRQ_HELD_NUMBER(Extended, Extended)

 public:
  explicit TVRQSciFloatEdit(TComponent* AOwner);

  Extended GetAsFloat() const { return FValue; }
  void SetAsFloat(Extended Value) { SetValue(Value); }
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(Byte Value);

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 private:
  bool FBlankWhenZero = false;
  Byte FDecimalPlaces = 4;
};
