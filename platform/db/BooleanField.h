// TBooleanField: ftBoolean, held as 0/1.
//
// Key API
//   DisplayValues  "TrueText;FalseText" (default "True;False") used for AsString, Text and
//                  DisplayText; text is read back case-insensitively (also "1"/"0" and a
//                  leading part of either text). Anything else raises EConvertError.
#pragma once
#include "platform/db/Field.h"

class TBooleanField : public TField {
  VRQ_CLASS(TBooleanField, TField)
 public:
  explicit TBooleanField(TComponent* AOwner);

  const std::string& GetDisplayValues() const { return FDisplayValues; }
  void SetDisplayValues(const std::string& v);

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  bool GetAsBoolean() const override;
  void SetAsBoolean(bool v) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  std::string FormatText(bool displayText) const override;
  TFieldValue ConvertValue(const TFieldValue& v) const override;

 private:
  std::string FDisplayValues = "True;False";
  std::string FTrueText = "True";
  std::string FFalseText = "False";
};
