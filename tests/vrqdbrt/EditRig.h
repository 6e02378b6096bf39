// A form with a memory dataset and data-aware edits, driven headlessly, for the tests of the
// data-aware edits.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/VRQGlobals.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

// Fields: Name (string 20), Code (string 10, required), Qty (integer), Price (float),
// Born (date). Records: Alice A1 5 1.5 2000-01-02, then a record whose Name is null.
class EditRig : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new edit of class E on the form, bound to `field` ("" unbound), below the previous one.
  template <class E>
  E* AddEdit(const std::string& name, const std::string& field) {
    auto* e = new E(Form);
    e->SetName(name);
    e->SetParent(Form);
    e->SetBounds(8, 8 + 30 * int(Edits.size()), 120, 21);
    if (!field.empty()) {
      e->SetDataSource(Source);
      e->SetDataField(field);
    }
    Edits.push_back(e);
    return e;
  }

  TField* FieldOf(const std::string& name) const { return Data->FieldByName(name); }

  // Input through the form tester.
  void Focus(TWinControl* c);
  void Type(const std::string& text);
  void Char(char c);
  void Key(Word key, TShiftState shift = {});
  void Tab(bool back = false);
  TWinControl* Focused() const;
  int Beeps() const;
  std::vector<std::string> MessageTexts() const;
  std::vector<std::string> HandledMessages() const;
  void MouseIn(TControl* c);
  void MouseOut();
  // The colour of a pixel of the rendered form, at (x, y) of the control's window rectangle.
  TColor WindowPixel(TControl* c, int x, int y);

  TVRQSwitchScope Switches;  // every core switch back as it was
  TFormTester Tester;
  TCustomForm* Form = nullptr;
  TMemDataSet* Data = nullptr;
  TDataSource* Source = nullptr;
  std::vector<TWinControl*> Edits;
};
