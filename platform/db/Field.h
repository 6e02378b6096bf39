// TField: typed access to one column of a dataset's current record.
//
// Key API
//   Identity      GetFieldName/SetFieldName, GetDataType, GetSize/SetSize, GetFieldNo (1-based,
//                 0 when not bound), GetIndex (position in the dataset's fields), GetDataSet /
//                 SetDataSet, GetDisplayLabel/SetDisplayLabel, GetDisplayName, GetVisible,
//                 GetRequired/SetRequired, GetReadOnly/SetReadOnly, CanModify(),
//                 GetSchemaRange (what the database's CHECK constraints allow).
//   Value         IsNull(), Clear(), GetForeignText() (stored text the type cannot read), GetAsString/SetAsString, GetAsInteger/SetAsInteger,
//                 GetAsLargeInt/SetAsLargeInt, GetAsFloat/SetAsFloat, GetAsCurrency/SetAsCurrency,
//                 GetAsDateTime/SetAsDateTime, GetAsBoolean/SetAsBoolean, and the short readers
//                 AsString() AsInteger() AsLargeInt() AsFloat() AsCurrency() AsDateTime()
//                 AsBoolean(); GetValue()/SetValue() for the raw TFieldValue.
//   Text          GetText()/Text() is the edit text (EditFormat), GetDisplayText()/DisplayText()
//                 the display text (DisplayFormat); SetText() parses: empty text clears the field,
//                 bad text raises EConvertError naming the text and the field.
//   Events        OnChange (after a value was stored), OnValidate (before; raising rejects the
//                 value and restores the previous one), OnGetText, OnSetText.
//   Rules         Writing raises EDatabaseError when the field has no dataset, the dataset is not
//                 in dsEdit/dsInsert, or the field cannot be modified. Each write notifies the
//                 dataset (Modified, deFieldChange to the data links).
//   Fields are components: the dataset owns the fields it creates from its field definitions;
//   fields made in code belong to their owner and are attached with SetDataSet.
#pragma once
#include <string>

#include "platform/classes/Classes.h"
#include "platform/db/CheckRange.h"
#include "platform/db/DBTypes.h"

class TDataSet;
class TField;

using TFieldNotifyEvent = TEvent<TField*>;
// (Sender, Text, DisplayText): fills Text for display (true) or editing (false).
using TFieldGetTextEvent = TEvent<TField*, std::string&, bool>;
using TFieldSetTextEvent = TEvent<TField*, const std::string&>;

class TField : public TComponent {
  VRQ_CLASS(TField, TComponent)
 public:
  explicit TField(TComponent* AOwner);
  ~TField() override;

  // --- identity -------------------------------------------------------------------------
  const std::string& GetFieldName() const { return FFieldName; }
  void SetFieldName(const std::string& v);
  TFieldType GetDataType() const { return FDataType; }
  int GetSize() const { return FSize; }
  virtual void SetSize(int v);
  int GetFieldNo() const { return FFieldIdx + 1; }
  int GetIndex() const;
  TDataSet* GetDataSet() const { return FDataSet; }
  void SetDataSet(TDataSet* ds);
  std::string GetDisplayLabel() const { return FDisplayLabel.empty() ? FFieldName : FDisplayLabel; }
  void SetDisplayLabel(const std::string& v);
  bool IsDisplayLabelStored() const { return !FDisplayLabel.empty(); }
  std::string GetDisplayName() const { return GetDisplayLabel(); }
  int GetDisplayWidth() const;
  void SetDisplayWidth(int v) { FDisplayWidth = v; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool v);
  bool GetRequired() const { return FRequired; }
  void SetRequired(bool v) { FRequired = v; }
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  // Not read-only, attached to a dataset that can be modified.
  virtual bool CanModify() const;
  // The values the database's own rules allow (its CHECK constraints, as far as they are a
  // plain range), taken from the dataset's field definition when the dataset opens; unbounded
  // when the store tells none. The field enforces nothing with it (the database does, and
  // MinValue/MaxValue are the application's own): the data-aware edits take it as their
  // bounds where the application set none, so the user hears of a value out of range on
  // leaving the edit, before the database is asked.
  const TValueRange& GetSchemaRange() const { return FSchemaRange; }
  void SetSchemaRange(const TValueRange& v) { FSchemaRange = v; }

  // --- value ----------------------------------------------------------------------------
  // A field whose stored text is no value of its type (see GetForeignText) reads as null.
  bool IsNull() const {
    const TFieldValue& v = Data();
    return IsNullValue(v) || IsForeign(v);
  }
  // The text the store holds for this field when it is no value of the field's type (another
  // program wrote "twelve" into a number or date column), else null. The field reads as null
  // to every typed reader, its text and display text show the stored text, and the text stays
  // in the record until a value is written (clearing the field keeps it), so a post never
  // writes it back changed.
  const std::string* GetForeignText() const;
  void Clear() { StoreValue(TFieldValue{}); }
  const TFieldValue& GetValue() const { return Data(); }
  // Stores a raw value converted to this field's storage (numbers between each other, text
  // parsed); the same checks and notifications as the typed setters.
  void SetValue(const TFieldValue& v);

  virtual std::string GetAsString() const;
  virtual void SetAsString(const std::string& v);
  virtual int32_t GetAsInteger() const;
  virtual void SetAsInteger(int32_t v);
  virtual int64_t GetAsLargeInt() const;
  virtual void SetAsLargeInt(int64_t v);
  virtual double GetAsFloat() const;
  virtual void SetAsFloat(double v);
  virtual Currency GetAsCurrency() const;
  virtual void SetAsCurrency(Currency v);
  virtual TDateTime GetAsDateTime() const;
  virtual void SetAsDateTime(TDateTime v);
  virtual bool GetAsBoolean() const;
  virtual void SetAsBoolean(bool v);

  std::string AsString() const { return GetAsString(); }
  int32_t AsInteger() const { return GetAsInteger(); }
  int64_t AsLargeInt() const { return GetAsLargeInt(); }
  double AsFloat() const { return GetAsFloat(); }
  Currency AsCurrency() const { return GetAsCurrency(); }
  TDateTime AsDateTime() const { return GetAsDateTime(); }
  bool AsBoolean() const { return GetAsBoolean(); }

  // --- text -----------------------------------------------------------------------------
  std::string GetText() const;
  std::string Text() const { return GetText(); }
  void SetText(const std::string& v);
  std::string GetDisplayText() const;
  std::string DisplayText() const { return GetDisplayText(); }
  // GetDisplayText (GetText when not Display) written into Out, whose storage is reused: a
  // control showing each record's text need not allocate one per record.
  void GetTextInto(std::string& Out, bool Display) const;
  // The value text would give, without storing it: null for empty text, EConvertError (or
  // EDatabaseError for a value out of range) for text this field cannot hold.
  virtual TFieldValue ParseText(const std::string& text) const;

  // Asks the dataset's controls to focus the control bound to this field.
  void FocusControl();

  // In form files a field is written inside its dataset and attached to it when read.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // --- events ---------------------------------------------------------------------------
  TFieldNotifyEvent GetOnChange() const { return FOnChange; }
  void SetOnChange(TFieldNotifyEvent e) { FOnChange = std::move(e); }
  TFieldNotifyEvent GetOnValidate() const { return FOnValidate; }
  void SetOnValidate(TFieldNotifyEvent e) { FOnValidate = std::move(e); }
  TFieldGetTextEvent GetOnGetText() const { return FOnGetText; }
  void SetOnGetText(TFieldGetTextEvent e) { FOnGetText = std::move(e); }
  TFieldSetTextEvent GetOnSetText() const { return FOnSetText; }
  void SetOnSetText(TFieldSetTextEvent e) { FOnSetText = std::move(e); }

 protected:
  void SetDataType(TFieldType t) { FDataType = t; }
  // Tells the dataset's links that the way this field shows changed.
  void LayoutChanged();
  // The value slot of the dataset's active record (a null value when there is none).
  const TFieldValue& Data() const;
  // Checks that the field may be written, stores v, runs OnValidate, notifies.
  void StoreValue(TFieldValue v);
  // Edit text (displayText false) or display text of the current value; not called for null.
  virtual std::string FormatText(bool displayText) const;
  // FormatText written into out (a field whose text is its stored string assigns it).
  virtual void FormatTextInto(bool displayText, std::string& out) const { out = FormatText(displayText); }
  // Converts a value of another storage kind to this field's storage (EConvertError if none).
  virtual TFieldValue ConvertValue(const TFieldValue& v) const;
  [[noreturn]] void AccessError(const char* typeName) const;
  [[noreturn]] void ConvertError(const std::string& text, const char* what) const;
  [[noreturn]] void RangeError(const std::string& value, const std::string& lo,
                               const std::string& hi) const;

 private:
  friend class TDataSet;
  void CheckWritable() const;
  // The text of a field that reads as null: its foreign text, else empty.
  std::string NullText() const;
  // True for a text held by a field whose values are not texts.
  bool IsForeign(const TFieldValue& v) const {
    return v.index() == 4 && FDataType != ftString && FDataType != ftWideString &&
           FDataType != ftMemo;
  }

  std::string FFieldName;
  TFieldType FDataType = ftUnknown;
  int FSize = 0;
  int FFieldIdx = -1;  // slot in the record buffer, set by the dataset when it opens
  TDataSet* FDataSet = nullptr;
  std::string FDisplayLabel;
  int FDisplayWidth = 0;
  bool FVisible = true;
  bool FRequired = false;
  TValueRange FSchemaRange;
  bool FReadOnly = false;
  TFieldNotifyEvent FOnChange;
  TFieldNotifyEvent FOnValidate;
  TFieldGetTextEvent FOnGetText;
  TFieldSetTextEvent FOnSetText;
};
