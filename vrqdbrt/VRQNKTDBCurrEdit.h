// The data-aware amount edits.
//
//   TVRQDbBaseCurrEdit   how an amount looks: FormatType (ecfPlain: the amount alone,
//                        ecfSystem: the system's currency string, placement and negative
//                        layout, ecfCustom: the edit's own CurrencyStr, CurrencyFormat and
//                        NegativeFormat, which change, and are stored, only then),
//                        DecimalPlaces up to the class's limit, ShowThousandSeparators,
//                        BlankWhenZero, the font colours by sign (outside grids), the amount as
//                        a float (AsFloat) and the bounds as floats.
//   TVRQDbCurrEdit       the core's 32-bit amount (TVRQCurrency, hundredths) in a 32-bit
//                        integer field holding hundredths: AsVRQCurrency.
//   TVRQDbCurrencyEdit   the platform's Currency (ten-thousandths, up to 4 decimals) in a float
//                        or currency field: AsCurrency.
//
// Both concrete edits run on the typed-value core (VRQDbTypedValue.h): showing an amount is no
// edit, so a stored 1.2345 shown with two decimals stays 1.2345 in the field until the user
// changes the amount. Formatting and parsing are the core's currency routines given the edit's
// format as their options for the one call; no process-wide switch or locale global is set.
// AsFloat always reads the typed amount as a float, so the typed amount, AsFloat and the text
// shown never disagree.
#pragma once
#include <string>
#include <utility>

#include "core/VRQCurrency.h"
#include "vrqdbrt/VRQDbTypedValue.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

class TVRQDbBaseCurrEdit : public TVRQDbBaseEdit {
  VRQ_CLASS(TVRQDbBaseCurrEdit, TVRQDbBaseEdit)
 public:
  explicit TVRQDbBaseCurrEdit(TComponent* AOwner);

  // --- the format (a change redisplays) -------------------------------------------------
  TVRQCurrencyFormatType GetFormatType() const { return FFormatType; }
  // A change reloads CurrencyStr, CurrencyFormat and NegativeFormat from the system.
  void SetFormatType(TVRQCurrencyFormatType Value);
  // The custom members change only with ecfCustom (a warning while designing, else silently
  // refused); CurrencyStr is trimmed first.
  const std::string& GetCurrencyStr() const { return FCurrencyStr; }
  void SetCurrencyStr(const std::string& Value);
  TCurrencyFormatType GetCurrencyFormat() const { return FCurrencyFormat; }
  void SetCurrencyFormat(TCurrencyFormatType Value);
  TNegativeFormatType GetNegativeFormat() const { return FNegativeFormat; }
  void SetNegativeFormat(TNegativeFormatType Value);
  bool IsCustomStored() const { return FFormatType == ecfCustom; }
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  // Above DecimalsLimit() refused with a message; the old value stays.
  void SetDecimalPlaces(Byte Value);
  Byte DecimalsLimit() const { return FDecimalsLimit; }
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  bool GetShowThousandSeparators() const { return FShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value);
  void SetColorFontNeg(TColor Value);
  void SetColorFontPos(TColor Value);

  // --- the amount and its bounds --------------------------------------------------------
  Extended GetBoundLower() const { return FBoundLower; }
  virtual void SetBoundLower(Extended Value);
  Extended GetBoundUpper() const { return FBoundUpper; }
  virtual void SetBoundUpper(Extended Value);
  virtual Extended GetFloatValue() const { return FFloatValue; }
  // Does nothing when the value is AsFloat and the edit is not null; otherwise stores it,
  // marks the link modified, leaves the null state and redisplays.
  virtual void SetFloatValue(Extended Value);
  // The amount taken from the text, toward zero with a tolerance of half the smallest decimal
  // the class holds (12.99 gives 12, -12.99 gives -12, 2.9999999 gives 3).
  Int64 GetInt64();
  void SetInt64(Int64 Value) { SetFloatValue(Extended(Value)); }

 protected:
  // The amount follows the text keystroke by keystroke; a text that is no amount yet keeps the
  // last amount, and is reported when the user leaves the edit.
  void Change() override;
  // The options of the edit's format for the core's routines.
  TVRQCurrencyOptions FormatOptions(bool BlankWhenZero) const;
  // Negative amounts in ColorFontNeg, the others in ColorFontPos; an in-place editor of a grid
  // keeps the grid's font.
  void ColorBySign(bool Negative);

  bool FBlankWhenZero = false;
  Extended FBoundLower = 0;
  Extended FBoundUpper = 0;
  TCurrencyFormatType FCurrencyFormat = cftLeft;
  std::string FCurrencyStr;
  Byte FDecimalPlaces = 2;
  Extended FFloatValue = 0;
  TVRQCurrencyFormatType FFormatType = ecfPlain;
  Byte FDecimalsLimit = 2;
  TNegativeFormatType FNegativeFormat = nftParenSymNum;
  bool FShowThousandSeparators = false;
};

class TVRQDbCurrEdit : public TVRQDbBaseCurrEdit, protected TVRQValueKind<TVRQCurrency> {
  VRQ_CLASS(TVRQDbCurrEdit, TVRQDbBaseCurrEdit)
 public:
  explicit TVRQDbCurrEdit(TComponent* AOwner);

  TVRQCurrency GetAsVRQCurrency() const { return FAmount; }
  // Does nothing when the amount is the held one and the edit is not null; otherwise stores
  // it, marks the link modified, leaves the null state and redisplays.
  void SetCurrencyValue(TVRQCurrency Value);
  void SetBoundLower(Extended Value) override;
  void SetBoundUpper(Extended Value) override;
  Extended GetFloatValue() const override { return Currency2Float(FAmount); }
  // EOverflow for an amount the 32-bit type cannot hold.
  void SetFloatValue(Extended Value) override;

 protected:
  void Change() override;
  // Formatted with the edit's format; parsed with CurrencyStr only under ecfCustom, else with
  // the system's currency string.
  std::string TextOf(TVRQCurrency Value) const override;
  TVRQCurrency ValueOf(const std::string& Text) const override;
  // A stored number beyond the 32-bit range is not taken (see FBeyond).
  TVRQCurrency FieldValue(const TField& F) const override;
  std::pair<TVRQCurrency, TVRQCurrency> ValueBounds() const override {
    return {FLowerBound, FUpperBound};
  }
  std::string BoundText(TVRQCurrency Bound) const override;
  void ValueShown(TVRQCurrency Value) override;
  // Without BoundsEnabled the field's database range (in the units the field stores).
  bool TakesFieldRange() const override { return true; }

 private:
  TVRQCurrency FLowerBound{0};
  TVRQCurrency FUpperBound{0};
  TVRQCurrency FAmount{0};
  // The text of a stored amount the 32-bit type cannot hold, shown instead of an amount until
  // the user types or a value is set; reading it back takes nothing, so a visit writes nothing
  // and nothing wraps.
  mutable std::string FBeyond;
  TVRQTypedValue<TVRQCurrency> FValueCore;
};

class TVRQDbCurrencyEdit : public TVRQDbBaseCurrEdit, protected TVRQValueKind<Currency> {
  VRQ_CLASS(TVRQDbCurrencyEdit, TVRQDbBaseCurrEdit)
 public:
  explicit TVRQDbCurrencyEdit(TComponent* AOwner);

  Currency GetAsCurrency() const { return FAmount; }
  // As the 32-bit edit's.
  void SetCurrencyValue(Currency Value);
  void SetBoundLower(Extended Value) override;
  void SetBoundUpper(Extended Value) override;
  Extended GetFloatValue() const override { return FAmount.ToExtended(); }
  // The value rounded to ten-thousandths; EOverflow beyond Currency's range.
  void SetFloatValue(Extended Value) override;

 protected:
  // Formatted with the edit's format; parsed with CurrencyStr (under ecfSystem with the
  // system's currency string shown).
  std::string TextOf(Currency Value) const override;
  Currency ValueOf(const std::string& Text) const override;
  std::pair<Currency, Currency> ValueBounds() const override { return {FLowerBound, FUpperBound}; }
  std::string BoundText(Currency Bound) const override;
  void ValueShown(Currency Value) override;
  bool TakesFieldRange() const override { return true; }

 private:
  Currency FLowerBound;
  Currency FUpperBound;
  Currency FAmount;
  TVRQTypedValue<Currency> FValueCore;
};
