// A form with a memory dataset for the spin edit tests: the spin edits are added bound to a
// field (or unbound), and Other is a plain edit that takes the focus away.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/VRQGlobals.h"
#include "platform/controls/Application.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"

// Fields: Qty integer, Weight float, Yr, Mon, Day integers. Records: 42, 2.5, 1999, 12, 1, then
// one with every field null.
class SpinRig : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUSLocale();
    Form = Tester.Form();
    Data = new TMemDataSet(Form);
    Data->FieldDefs().Add("Qty", ftInteger);
    Data->FieldDefs().Add("Weight", ftFloat);
    for (const char* name : {"Yr", "Mon", "Day"}) Data->FieldDefs().Add(name, ftInteger);
    Data->Open();
    Data->AppendRecord({"42", "2.5", "1999", "12", "1"});
    Data->AppendRecord({"", "", "", "", ""});
    Data->First();
    Source = new TDataSource(Form);
    Source->SetDataSet(Data);
    Other = Tester.Create<TEdit>(300, 8, 80, 21);
  }
  void TearDown() override {
    VRQArrowsAsTab = SavedArrows;
    VRQ2DigitYr = SavedRule;
    VRQ2DigitCutOff = SavedCutOff;
    Application->ClearHandledExceptions();
  }

  template <class S>
  S* Add(const std::string& field = "") {
    auto* s = new S(Form);
    s->SetParent(Form);
    s->SetLeft(8);
    s->SetTop(8 + 30 * Count++);
    if (!field.empty()) {
      s->SetDataSource(Source);
      s->SetDataField(field);
    }
    return s;
  }
  TField* F(const std::string& name) const { return Data->FieldByName(name); }
  // Stores a value in the first record.
  void Store(const std::string& field, const std::string& value) {
    Data->Cancel();
    Data->First();
    Data->Edit();
    F(field)->SetAsString(value);
    Data->Post();
  }
  // Focuses the control afresh (its text all selected), types and leaves it.
  void Enter(TWinControl* c, const std::string& text) {
    Tester.Focus(Other);
    Tester.Focus(c);
    Tester.Type(text);
    Tester.Focus(Other);
  }

  bool SavedArrows = VRQArrowsAsTab;
  TVRQ2DigitYr SavedRule = VRQ2DigitYr;
  Word SavedCutOff = VRQ2DigitCutOff;
  TFormTester Tester;
  TCustomForm* Form = nullptr;
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;
  TEdit* Other = nullptr;
  int Count = 0;
};
