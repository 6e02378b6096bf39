// Text fields.
//
// Key API
//   TStringField      ftString; Size is the most characters a value may have (0: no limit).
//                     A longer value raises EDatabaseError and stores nothing. AsString ''
//                     stores an empty string; Text '' (like every field) clears the field.
//                     Reading AsInteger / AsFloat / AsDateTime / AsBoolean parses the text.
//   TWideStringField  ftWideString (the same, for columns declared as wide text).
//   TMemoField        ftMemo: long text without a size limit.
#pragma once
#include "platform/db/Field.h"

class TStringField : public TField {
  VRQ_CLASS(TStringField, TField)
 public:
  explicit TStringField(TComponent* AOwner);

  std::string GetAsString() const override;
  void SetAsString(const std::string& v) override;
  int32_t GetAsInteger() const override;
  void SetAsInteger(int32_t v) override;
  int64_t GetAsLargeInt() const override;
  void SetAsLargeInt(int64_t v) override;
  double GetAsFloat() const override;
  void SetAsFloat(double v) override;
  TDateTime GetAsDateTime() const override;
  void SetAsDateTime(TDateTime v) override;
  bool GetAsBoolean() const override;
  void SetAsBoolean(bool v) override;
  TFieldValue ParseText(const std::string& text) const override;

 protected:
  TFieldValue ConvertValue(const TFieldValue& v) const override;
  // The stored string as it is (what GetAsString gives).
  void FormatTextInto(bool displayText, std::string& out) const override;
};

class TWideStringField : public TStringField {
  VRQ_CLASS(TWideStringField, TStringField)
 public:
  explicit TWideStringField(TComponent* AOwner);
};

class TMemoField : public TStringField {
  VRQ_CLASS(TMemoField, TStringField)
 public:
  explicit TMemoField(TComponent* AOwner);
};
