// The palette's amount edits, each holding its own amount.
//
//   TVRQBaseCurrEdit   how an amount looks: FormatType (ecfPlain: the number alone, ecfSystem:
//                      the system's currency string, placement and negative layout, ecfCustom:
//                      the edit's CurrencyStr, CurrencyFormat and NegativeFormat, which can be
//                      changed, and are stored, only then), DecimalPlaces (up to the class's
//                      limit), ShowThousandSeparators, BlankWhenZero, the font colours by sign
//                      and the bounds (BoundLower, BoundUpper).
//   TVRQCurrEdit       the core's 32-bit amount (TVRQCurrency, hundredths): AsVRQCurrency.
//   TVRQLongCurrEdit   a 64-bit amount in whole hundredths, beyond the 32-bit amount's
//                      21 million: AsCents (the range of the platform's Currency).
//   TVRQCurrencyEdit   the platform's Currency (ten-thousandths, up to 4 decimals): AsCurrency.
//
// All hold the amount exactly as a Currency inside; AsFloat is a view of it. Formatting and
// parsing are the core's currency routines with the edit's format applied for the one call, so
// every text the edit shows reads back to the amount shown.
#pragma once
#include "core/VRQGlobals.h"
#include "core/VRQNKTEdit.h"
#include "platform/rtl/Currency.h"

class TVRQBaseCurrEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQBaseCurrEdit, TVRQBaseEdit)
  VRQ_EDIT_BOUNDS(Extended)
 public:
  explicit TVRQBaseCurrEdit(TComponent* AOwner);

  TVRQCurrencyFormatType GetFormatType() const { return FFormatType; }
  // A change reloads CurrencyStr, CurrencyFormat and NegativeFormat from the system.
  void SetFormatType(TVRQCurrencyFormatType Value);
  const std::string& GetCurrencyStr() const { return FCurrencyStr; }
  void SetCurrencyStr(const std::string& Value);
  TCurrencyFormatType GetCurrencyFormat() const { return FCurrencyFormat; }
  void SetCurrencyFormat(TCurrencyFormatType Value);
  TNegativeFormatType GetNegativeFormat() const { return FNegativeFormat; }
  void SetNegativeFormat(TNegativeFormatType Value);
  Byte GetDecimalPlaces() const { return FDecimalPlaces; }
  // Above DecimalsLimit(): refused with a message, the old value stays.
  void SetDecimalPlaces(Byte Value);
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  bool GetShowThousandSeparators() const { return FShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value);
  Extended GetAsFloat() const { return FAmount.ToExtended(); }
  void SetAsFloat(Extended Value);
  // The whole part of the amount (toward zero: -12.99 gives -12).
  Int64 GetInt64() const;
  void SetInt64(Int64 Value) { SetAsFloat(Extended(Value)); }
  bool IsCustomStored() const { return FFormatType == ecfCustom; }
  // The most decimals the amount has: 2, or 4 for the platform's Currency.
  virtual Byte DecimalsLimit() const { return 2; }

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  // The amount as the class holds it: the text of an amount and the amount of a text (raising
  // EConvertError for a text that is no amount, ERangeError/EOverflow outside the range).
  virtual std::string FormatAmount(Currency Amount, int Decimals, bool Grouped,
                                   const TVRQCurrencyOptions& Options) const = 0;
  virtual Currency ParseAmount(const std::string& Text,
                               const TVRQCurrencyOptions& Options) const = 0;
  // The currency options of the edit's format.
  TVRQCurrencyOptions Options(bool BlankWhenZero) const;
  // An amount as the class holds it (rounded to its decimals, checked against its range).
  virtual Currency Normalised(Currency Amount) const { return Amount; }
  void SetAmount(Currency Value);
  // Refuses a custom-only property unless FormatType is ecfCustom (a warning in the designer).
  bool CustomAllowed(const char* Name) const;
  void ClearValue() override { FAmount = Currency(); }
  void SaveValue() override { FEntryAmount = FAmount; }
  void LoadValue() override { FAmount = FEntryAmount; }

  Currency FAmount;
  Currency FEntryAmount;
  TVRQCurrencyFormatType FFormatType = ecfPlain;
  std::string FCurrencyStr;
  TCurrencyFormatType FCurrencyFormat = cftLeft;
  TNegativeFormatType FNegativeFormat = nftParenSymNum;
  Byte FDecimalPlaces = 2;
  bool FBlankWhenZero = false;
  bool FShowThousandSeparators = false;
};

class TVRQCurrEdit : public TVRQBaseCurrEdit {
  VRQ_CLASS(TVRQCurrEdit, TVRQBaseCurrEdit)
 public:
  explicit TVRQCurrEdit(TComponent* AOwner);
  TVRQCurrency GetAsVRQCurrency() const;
  void SetAsVRQCurrency(TVRQCurrency Value);

 protected:
  std::string FormatAmount(Currency Amount, int Decimals, bool Grouped,
                           const TVRQCurrencyOptions& Options) const override;
  Currency ParseAmount(const std::string& Text,
                       const TVRQCurrencyOptions& Options) const override;
  Currency Normalised(Currency Amount) const override;
};

class TVRQLongCurrEdit : public TVRQBaseCurrEdit {
  VRQ_CLASS(TVRQLongCurrEdit, TVRQBaseCurrEdit)
 public:
  explicit TVRQLongCurrEdit(TComponent* AOwner);
  Int64 GetAsCents() const { return FAmount.Raw() / 100; }
  void SetAsCents(Int64 Value);
  Currency GetAsCurrency() const { return FAmount; }
  void SetAsCurrency(Currency Value) { SetAmount(Value); }

 protected:
  std::string FormatAmount(Currency Amount, int Decimals, bool Grouped,
                           const TVRQCurrencyOptions& Options) const override;
  Currency ParseAmount(const std::string& Text,
                       const TVRQCurrencyOptions& Options) const override;
  Currency Normalised(Currency Amount) const override;
};

class TVRQCurrencyEdit : public TVRQBaseCurrEdit {
  VRQ_CLASS(TVRQCurrencyEdit, TVRQBaseCurrEdit)
 public:
  explicit TVRQCurrencyEdit(TComponent* AOwner);
  Currency GetAsCurrency() const { return FAmount; }
  void SetAsCurrency(Currency Value) { SetAmount(Value); }
  Byte DecimalsLimit() const override { return 4; }

 protected:
  std::string FormatAmount(Currency Amount, int Decimals, bool Grouped,
                           const TVRQCurrencyOptions& Options) const override;
  Currency ParseAmount(const std::string& Text,
                       const TVRQCurrencyOptions& Options) const override;
};
