// The palette's complex-number and fraction edits, each holding its own value.
//
//   TVRQComplexEdit   a + bi: Real and Imaginary, shown with DecimalPlaces ("3.00 - 4.50i");
//                     typed as a real part, an imaginary part (a number followed by i or j, or
//                     a lone i) or both in either order ("3-4.5i", "2i", "-i", "4j + 1").
//   TVRQFractionEdit  n/d kept reduced, the sign with the numerator, the denominator above 0:
//                     Numerator and Denominator; shown as "n/d" (a whole number alone, and with
//                     ShowMixed "1 1/2"); typed as "6/8", "-1 1/2", "2" or a decimal ("0.75"
//                     is 3/4). A zero denominator is an error; bounds compare the values.
#pragma once
#include "core/VRQNKTEdit.h"

class TVRQComplexEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQComplexEdit, TVRQBaseEdit)
 public:
  explicit TVRQComplexEdit(TComponent* AOwner);

  Extended GetReal() const { return FReal; }
  void SetReal(Extended Value) { SetValue(Value, FImaginary); }
  Extended GetImaginary() const { return FImaginary; }
  void SetImaginary(Extended Value) { SetValue(FReal, Value); }
  void SetValue(Extended Real, Extended Imaginary);
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(Byte Value);
  // |a + bi| and its angle in radians (-pi to pi).
  Extended Modulus() const;
  Extended Argument() const;
  // The real and imaginary parts of a text; EConvertError for a text that is no complex number.
  static void Parse(const std::string& Text, Extended& Real, Extended& Imaginary);

  void DisplayText() override;
  void Convert2Value() override;

 protected:
  void ClearValue() override { FReal = FImaginary = 0; }
  void SaveValue() override { FEntry[0] = FReal, FEntry[1] = FImaginary; }
  void LoadValue() override { FReal = FEntry[0], FImaginary = FEntry[1]; }

 private:
  Extended FReal = 0;
  Extended FImaginary = 0;
  Extended FEntry[2] = {0, 0};
  Byte FDecimalPlaces = 2;
};

class TVRQFractionEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQFractionEdit, TVRQBaseEdit)
  VRQ_EDIT_BOUNDS(Extended)
 public:
  explicit TVRQFractionEdit(TComponent* AOwner);

  Int64 GetNumerator() const { return FNumerator; }
  void SetNumerator(Int64 Value) { SetFraction(Value, FDenominator); }
  Int64 GetDenominator() const { return FDenominator; }
  // 0 raises EConvertError.
  void SetDenominator(Int64 Value) { SetFraction(FNumerator, Value); }
  // Reduced; the sign goes to the numerator.
  void SetFraction(Int64 Numerator, Int64 Denominator);
  Extended GetAsFloat() const { return Extended(FNumerator) / Extended(FDenominator); }
  bool GetShowMixed() const { return FShowMixed; }
  void SetShowMixed(bool Value);
  // The reduced fraction of a text; EConvertError for a text that is no fraction.
  static void Parse(const std::string& Text, Int64& Numerator, Int64& Denominator);

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  void ClearValue() override { FNumerator = 0, FDenominator = 1; }
  void SaveValue() override { FEntry[0] = FNumerator, FEntry[1] = FDenominator; }
  void LoadValue() override { FNumerator = FEntry[0], FDenominator = FEntry[1]; }

 private:
  Int64 FNumerator = 0;
  Int64 FDenominator = 1;
  Int64 FEntry[2] = {0, 1};
  bool FShowMixed = false;
};
