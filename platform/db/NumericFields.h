// Number fields.
//
// Key API
//   TNumericField    base: DisplayFormat (display text through a number mask, see
//                    NumberFormat.h) and EditFormat (edit text; empty gives plain text that
//                    reads back unchanged).
//   TIntegerField    ftInteger, 32-bit; MinValue/MaxValue (both 0: only the type's range).
//   TSmallintField   ftSmallint, -32768..32767.     TWordField  ftWord, 0..65535.
//   TLargeintField   ftLargeint, 64-bit; MinValue/MaxValue.
//   TFloatField      ftFloat, double; Precision (significant digits of the text, 15),
//                    Currency (display as an amount), MinValue/MaxValue.
//   TCurrencyField   ftCurrency, held exactly as Currency; displayed as an amount.
//   TBCDField        ftBCD, held exactly as Currency (at most four decimals); Size is the
//                    number of decimals declared, Precision the digits.
//   A value outside the allowed range raises EDatabaseError ("... The allowed range is a to
//   b") and stores nothing; text that is not a number raises EConvertError.
#pragma once
#include "platform/db/Field.h"

class TNumericField : public TField {
  VRQ_CLASS(TNumericField, TField)
 public:
  explicit TNumericField(TComponent* AOwner);
  const std::string& GetDisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& v);
  const std::string& GetEditFormat() const { return FEditFormat; }
  void SetEditFormat(const std::string& v) { FEditFormat = v; }

 protected:
  // The mask for display or edit text, empty for the default text.
  const std::string& MaskFor(bool displayText) const {
    return displayText ? FDisplayFormat : FEditFormat;
  }

 private:
  std::string FDisplayFormat;
  std::string FEditFormat;
};

class TIntegerField : public TNumericField {
  VRQ_CLASS(TIntegerField, TNumericField)
 public:
  explicit TIntegerField(TComponent* AOwner);

  int32_t GetMinValue() const { return FMinValue; }
  void SetMinValue(int32_t v) { FMinValue = v; }
  int32_t GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(int32_t v) { FMaxValue = v; }

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;
  int64_t GetAsLargeInt() const override;
  void SetAsLargeInt(int64_t v) override;
  double GetAsFloat() const override;
  void SetAsFloat(double v) override;
  Currency GetAsCurrency() const override;
  void SetAsCurrency(Currency v) override;
  bool GetAsBoolean() const override;
  void SetAsBoolean(bool v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  // The range of the type itself (32-bit here; narrower for the small types).
  void SetTypeRange(int64_t lo, int64_t hi) { FTypeMin = lo; FTypeMax = hi; }
  std::string FormatText(bool displayText) const override;
  TFieldValue ConvertValue(const TFieldValue& v) const override;
  int64_t CheckRange(int64_t v) const;

 private:
  int64_t FTypeMin = INT32_MIN;
  int64_t FTypeMax = INT32_MAX;
  int32_t FMinValue = 0;
  int32_t FMaxValue = 0;
};

class TSmallintField : public TIntegerField {
  VRQ_CLASS(TSmallintField, TIntegerField)
 public:
  explicit TSmallintField(TComponent* AOwner);
};

class TWordField : public TIntegerField {
  VRQ_CLASS(TWordField, TIntegerField)
 public:
  explicit TWordField(TComponent* AOwner);
};

class TLargeintField : public TNumericField {
  VRQ_CLASS(TLargeintField, TNumericField)
 public:
  explicit TLargeintField(TComponent* AOwner);

  int64_t GetMinValue() const { return FMinValue; }
  void SetMinValue(int64_t v) { FMinValue = v; }
  int64_t GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(int64_t v) { FMaxValue = v; }

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;
  int64_t GetAsLargeInt() const override;
  void SetAsLargeInt(int64_t v) override;
  double GetAsFloat() const override;
  void SetAsFloat(double v) override;
  Currency GetAsCurrency() const override;
  void SetAsCurrency(Currency v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  std::string FormatText(bool displayText) const override;
  TFieldValue ConvertValue(const TFieldValue& v) const override;
  int64_t CheckRange(int64_t v) const;

 private:
  int64_t FMinValue = 0;
  int64_t FMaxValue = 0;
};

class TFloatField : public TNumericField {
  VRQ_CLASS(TFloatField, TNumericField)
 public:
  explicit TFloatField(TComponent* AOwner);

  bool GetCurrency() const { return FCurrency; }
  void SetCurrency(bool v);
  int GetPrecision() const { return FPrecision; }
  void SetPrecision(int v);
  double GetMinValue() const { return FMinValue; }
  void SetMinValue(double v) { FMinValue = v; }
  double GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(double v) { FMaxValue = v; }

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;
  int64_t GetAsLargeInt() const override;
  void SetAsLargeInt(int64_t v) override;
  double GetAsFloat() const override;
  void SetAsFloat(double v) override;
  Currency GetAsCurrency() const override;
  void SetAsCurrency(Currency v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  std::string FormatText(bool displayText) const override;
  TFieldValue ConvertValue(const TFieldValue& v) const override;
  double CheckRange(double v) const;

 private:
  bool FCurrency = false;
  int FPrecision = 15;
  double FMinValue = 0;
  double FMaxValue = 0;
};

// Shared by the two exact decimal fields (ftCurrency and ftBCD).
class TCurrencyValueField : public TNumericField {
  VRQ_CLASS(TCurrencyValueField, TNumericField)
 public:
  explicit TCurrencyValueField(TComponent* AOwner);

  bool GetCurrency() const { return FCurrency; }
  void SetCurrency(bool v);

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;
  int64_t GetAsLargeInt() const override;
  void SetAsLargeInt(int64_t v) override;
  double GetAsFloat() const override;
  void SetAsFloat(double v) override;
  Currency GetAsCurrency() const override;
  void SetAsCurrency(Currency v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  std::string FormatText(bool displayText) const override;
  TFieldValue ConvertValue(const TFieldValue& v) const override;

 private:
  bool FCurrency = false;
};

class TCurrencyField : public TCurrencyValueField {
  VRQ_CLASS(TCurrencyField, TCurrencyValueField)
 public:
  explicit TCurrencyField(TComponent* AOwner);
};

class TBCDField : public TCurrencyValueField {
  VRQ_CLASS(TBCDField, TCurrencyValueField)
 public:
  explicit TBCDField(TComponent* AOwner);
  int GetPrecision() const { return FPrecision; }
  void SetPrecision(int v) { FPrecision = v; }

 private:
  int FPrecision = 18;
};
