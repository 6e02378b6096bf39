// The one rig of the data-aware control tests: a headless form with a memory dataset built from
// the suite's own fields and records, a data source, the controls under test added to the form
// (bound to a field or not), a plain edit that takes the focus away, input through the form
// tester, and every core switch and the locale put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/VRQGlobals.h"
#include "platform/controls/Edit.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

class TSQLiteDataSet;

// A control's bounds, compared and printed as one value.
struct TBox {
  int Left, Top, Width, Height;
  bool operator==(const TBox&) const = default;
};
inline TBox BoxOf(const TControl* c) {
  return {c->GetLeft(), c->GetTop(), c->GetWidth(), c->GetHeight()};
}
inline std::ostream& operator<<(std::ostream& os, const TBox& b) {
  return os << b.Left << "," << b.Top << " " << b.Width << "x" << b.Height;
}

// The dataset of a suite: its fields, then its records (one text per field, "" for null).
struct TRigData {
  struct TFieldSpec {
    std::string Name;
    TFieldType Type;
    int Size = 0;
    bool Required = false;
  };
  std::vector<TFieldSpec> Fields;
  std::vector<std::vector<std::string>> Records;
  // Component names of the form, the dataset and the source ("" leaves one unnamed, and a
  // form file then holds no reference to it).
  std::string FormName = {}, DataName = {}, SourceName = {};
};

class EditRig : public ::testing::Test {
 protected:
  // The default data: Name (string 20), Code (string 10, required), Qty (integer), Price
  // (float), Born (date). Records: Alice A1 5 1.5 and no date, then a record whose Name is null.
  static TRigData EditData();
  // The suite's data; with `WithOther`, Other is a plain edit on the form (in the tab order).
  explicit EditRig(TRigData Data = EditData(), bool WithOther = false);

  void SetUp() override;
  void TearDown() override;

  // A new control of class E on the form at its own size, below the previous one, bound to
  // `field` unless it is empty.
  template <class E>
  E* Add(const std::string& field = "") {
    auto* e = new E(Form);
    e->SetParent(Form);
    e->SetLeft(8);
    e->SetTop(8 + 30 * Count++);
    if (!field.empty()) {
      e->SetDataSource(Source);
      e->SetDataField(field);
    }
    Edits.push_back(e);
    return e;
  }
  // As Add, named and 120 x 21.
  template <class E>
  E* AddEdit(const std::string& name, const std::string& field) {
    E* e = Add<E>();
    e->SetName(name);
    e->SetBounds(8, e->GetTop(), 120, 21);
    if (!field.empty()) {
      e->SetDataSource(Source);
      e->SetDataField(field);
    }
    return e;
  }

  TField* F(const std::string& name) const { return Data->FieldByName(name); }
  // Stores a value in the first record.
  void Store(const std::string& field, const std::string& value);
  // Focuses the control afresh (its text all selected), types and leaves it for Other.
  void Enter(TWinControl* c, const std::string& text);
  // An SQLite database (in memory, or the file `database`), set up by `sql`, with `table`
  // open, and a source for it.
  TSQLiteDataSet* OpenSQLite(const std::vector<std::string>& sql, const std::string& table,
                             TDataSource*& source, const std::string& database = ":memory:");

  // Input through the form tester.
  void Focus(TWinControl* c);
  void Type(const std::string& text);
  void Char(char c);
  void Key(Word key, TShiftState shift = {});
  void Tab(bool back = false);
  TWinControl* Focused() const;
  int Beeps() const;
  std::vector<std::string> Messages() const;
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
  TEdit* Other = nullptr;
  std::vector<TWinControl*> Edits;
  int Count = 0;

 private:
  TRigData FData;
  bool FWithOther;
};
