// Date and time fields. Values are TDateTime (days since 30 December 1899, time as fraction);
// texts follow the run-time library's locale settings.
//
// Key API
//   TDateTimeField  ftDateTime; display text DisplayFormat or the short date plus the long time
//                   (the time left out at midnight); edit text ignores DisplayFormat.
//   TDateField      ftDate; stores the date part only; text ShortDateFormat.
//   TTimeField      ftTime; stores the time of day only; text LongTimeFormat.
//   Text that is not a date/time raises EConvertError; empty text clears the field.
#pragma once
#include "platform/db/Field.h"

class TDateTimeField : public TField {
  VRQ_CLASS(TDateTimeField, TField)
 public:
  explicit TDateTimeField(TComponent* AOwner);

  const std::string& GetDisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& v);

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  double GetAsFloat() const override;
  void SetAsFloat(double v) override;
  TDateTime GetAsDateTime() const override;
  void SetAsDateTime(TDateTime v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  std::string FormatText(bool displayText) const override;
  TFieldValue ConvertValue(const TFieldValue& v) const override;
  // Keeps the part of the value this type holds (all of it here).
  virtual TDateTime Normalize(TDateTime v) const;

 private:
  std::string FDisplayFormat;
};

class TDateField : public TDateTimeField {
  VRQ_CLASS(TDateField, TDateTimeField)
 public:
  explicit TDateField(TComponent* AOwner);

 protected:
  TDateTime Normalize(TDateTime v) const override;
};

class TTimeField : public TDateTimeField {
  VRQ_CLASS(TTimeField, TDateTimeField)
 public:
  explicit TTimeField(TComponent* AOwner);

 protected:
  TDateTime Normalize(TDateTime v) const override;
};
