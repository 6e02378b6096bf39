// The standard property editors, one per kind of property, which every designer has:
//
//   TOrdinalProperty     base of the ordinal editors: AllEqual compares the ordinal values
//   TIntegerProperty     decimal text; a value outside the type's range is refused
//   TCharProperty        the character, or #nn for a control character
//   TEnumProperty        the value names as a value list (a number is accepted too)
//   TBoolProperty        False / True
//   TInt64Property       64-bit decimal text
//   TFloatProperty       the locale's decimal text with the type's precision
//   TStringProperty      the text as it is; no length limit
//   TSetProperty         "[a,b]", with one True/False sub-property per element
//   TClassProperty       "(TFont)", the object's own properties as sub-properties
//   TComponentProperty   a component reference: the names of the form's components that fit
//   TMethodProperty      an event: the method names of the form that fit its signature
//   TColorProperty       colour names (clRed, clBtnFace) or $00BBGGRR; the names as a list
//   TIdentIntegerProperty an integer with names for some values: the name, else the number;
//                        takes either; the names as a list (TFontCharsetProperty: Font.Charset,
//                        TCursorProperty: a control's Cursor and DragCursor,
//                        TModalResultProperty: a control's ModalResult)
//   TFontNameProperty    the names of the classic faces as a list
//   TStringListProperty  a string list (StringListEditor.h): "(TStrings)", a dialog to edit it
//
// Invalid text raises EPropertyError "Invalid property value" (or the range message of
// TIntegerProperty) and nothing is written.
#pragma once
#include "platform/designer/PropertyEditor.h"

class TOrdinalProperty : public TPropertyEditor {
  VRQ_EDITOR(TOrdinalProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override { return {paMultiSelect, paRevertable}; }
};

class TIntegerProperty : public TOrdinalProperty {
  VRQ_EDITOR(TIntegerProperty, TOrdinalProperty)
 public:
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
};

class TCharProperty : public TOrdinalProperty {
  VRQ_EDITOR(TCharProperty, TOrdinalProperty)
 public:
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
};

class TEnumProperty : public TOrdinalProperty {
  VRQ_EDITOR(TEnumProperty, TOrdinalProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
  void GetValues(const TGetStrProc& Proc) override;
};

class TBoolProperty : public TEnumProperty {
  VRQ_EDITOR(TBoolProperty, TEnumProperty)
 public:
  std::string GetValue() override;
  void GetValues(const TGetStrProc& Proc) override;
  void SetValue(const std::string& Value) override;
};

class TInt64Property : public TOrdinalProperty {
  VRQ_EDITOR(TInt64Property, TOrdinalProperty)
 public:
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
};

class TFloatProperty : public TPropertyEditor {
  VRQ_EDITOR(TFloatProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override { return {paMultiSelect, paRevertable}; }
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
};

class TStringProperty : public TPropertyEditor {
  VRQ_EDITOR(TStringProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override { return {paMultiSelect, paRevertable}; }
  int GetEditLimit() override { return 0; }
  std::string GetValue() override { return GetStrValue(); }
  void SetValue(const std::string& Value) override { SetStrValue(Value); }
};

// One element of a set (a sub-property of TSetProperty).
class TSetElementProperty : public TPropertyEditor {
  VRQ_EDITOR(TSetElementProperty, TPropertyEditor)
 public:
  void SetElement(int Element) { FElement = Element; }
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override { return {paMultiSelect, paValueList, paSortList}; }
  std::string GetName() const override;
  std::string GetValue() override;
  void GetValues(const TGetStrProc& Proc) override;
  void SetValue(const std::string& Value) override;

 private:
  int FElement = 0;
};

class TSetProperty : public TOrdinalProperty {
  VRQ_EDITOR(TSetProperty, TOrdinalProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;
  void GetProperties(const TGetPropProc& Proc) override;
};

class TClassProperty : public TPropertyEditor {
  VRQ_EDITOR(TClassProperty, TPropertyEditor)
 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetProperties(const TGetPropProc& Proc) override;
};

class TComponentProperty : public TPropertyEditor {
  VRQ_EDITOR(TComponentProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  int GetEditLimit() override { return 127; }
  std::string GetValue() override;
  void GetValues(const TGetStrProc& Proc) override;
  void SetValue(const std::string& Value) override;
};

class TMethodProperty : public TPropertyEditor {
  VRQ_EDITOR(TMethodProperty, TPropertyEditor)
 public:
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override { return GetMethodValue(); }
  void GetValues(const TGetStrProc& Proc) override;
  void SetValue(const std::string& Value) override;
  // Double-click: the designer shows (or makes) the handler.
  void Edit() override;
};

class TColorProperty : public TIntegerProperty {
  VRQ_EDITOR(TColorProperty, TIntegerProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(const TGetStrProc& Proc) override;
  void SetValue(const std::string& Value) override;
};

// The names of some values of an integer type.
struct TIntegerIdents {
  bool (*ToIdent)(int64_t Value, std::string& Ident);
  bool (*FromIdent)(const std::string& Ident, int64_t& Value);
  void (*Values)(const std::function<void(const std::string&)>& Proc);
};

class TIdentIntegerProperty : public TIntegerProperty {
  VRQ_EDITOR(TIdentIntegerProperty, TIntegerProperty)
 public:
  explicit TIdentIntegerProperty(const TIntegerIdents& Idents) : FIdents(Idents) {}
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(const TGetStrProc& Proc) override { FIdents.Values(Proc); }
  void SetValue(const std::string& Value) override;

 private:
  TIntegerIdents FIdents;
};

class TFontCharsetProperty : public TIdentIntegerProperty {
  VRQ_EDITOR(TFontCharsetProperty, TIdentIntegerProperty)
 public:
  TFontCharsetProperty();
};

class TCursorProperty : public TIdentIntegerProperty {
  VRQ_EDITOR(TCursorProperty, TIdentIntegerProperty)
 public:
  TCursorProperty();
};

class TModalResultProperty : public TIdentIntegerProperty {
  VRQ_EDITOR(TModalResultProperty, TIdentIntegerProperty)
 public:
  TModalResultProperty();
};

class TFontNameProperty : public TStringProperty {
  VRQ_EDITOR(TFontNameProperty, TStringProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  void GetValues(const TGetStrProc& Proc) override;
};

// The message of refused text.
[[noreturn]] void RaiseInvalidPropertyValue();
