// The contract every typed edit keeps, one row per class: a field of another type is refused
// with the class's message, the field's value is shown, a visit writes nothing, typed text
// (with the sign key) is converted and written, a null field shows the null text until typing
// replaces it, Ctrl+N clears the field, a missed bound is reported with the focus kept, and
// text stored in the field's column that is no value of it is shown read-only and kept.
// A new typed edit adds a row here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/classes/Published.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

// Fields: Qty integer, Price float, Rate float, Name string, Month integer, Born date, Clock
// time. Records: 42, 2.56789 (more decimals than the edits show), 0.125, "x", 3, 2 March 2024,
// 10:30:15 (more than the short time shows), then one with every field null.
class TypedEditContract : public EditRig {
 protected:
  TypedEditContract()
      : EditRig({.Fields = {{"Qty", ftInteger},
                            {"Price", ftFloat},
                            {"Rate", ftFloat},
                            {"Name", ftString, 20},
                            {"Month", ftInteger},
                            {"Born", ftDate},
                            {"Clock", ftTime}},
                 .Records = {{"42", "2.56789", "0.125", "x", "3", "3/2/2024", "10:30:15"},
                             {"", "", "", "", "", "", ""}}},
                true) {}
};

struct TRow {
  const char* name;
  TVRQDbBaseEdit* (*make)(TComponent* owner);
  const char* field;       // of the class's family, holding `shown` in the first record
  const char* shown;       // the first record's value as the edit shows it
  const char* wrongField;  // a field of another type
  const char* wrongFieldMessage;
  const char* typed;  // typed over the whole text, sign key included
  const char* typedShown;
  double stored;  // what the field holds after leaving
  int beeps;      // keys refused while typing
  // The bounds: both set to `bound` through these properties, then `boundTyped` is typed and
  // the message starts with `aboveMessage`.
  const char* lowerProp = "BoundLower";
  const char* upperProp = "BoundUpper";
  const char* bound = "-1";
  const char* boundTyped = "5";
  const char* aboveMessage = "Your entered Value is above the acceptable limit of -1";
};

void PrintTo(const TRow& row, std::ostream* os) { *os << row.name; }

template <class E>
TVRQDbBaseEdit* Make(TComponent* owner) {
  return new E(owner);
}

constexpr const char* kInteger = "Only Integer type Fields permitted.";
constexpr const char* kFloat = "Only Float type Fields permitted.";
constexpr const char* kDate = "Only Date type Fields permitted.";
constexpr const char* kTime = "Only Time type Fields permitted.";
constexpr const char* kVRQCurrency = "Only 32-bit Integer type Fields permitted.";
constexpr const char* kCurrency = "Only Currency type Fields permitted.";

const TRow kRows[] = {
    {"TVRQDbPosEdit", Make<TVRQDbPosEdit>, "Qty", "42", "Name", kInteger, "17-", "17", 17, 1},
    {"TVRQDbIntEdit", Make<TVRQDbIntEdit>, "Qty", "42", "Price", kInteger, "17-", "-17", -17, 0},
    {"TVRQDbPosFloatEdit", Make<TVRQDbPosFloatEdit>, "Price", "2.5679", "Qty", kFloat, "9.75-",
     "9.75", 9.75, 1},
    {"TVRQDbFloatEdit", Make<TVRQDbFloatEdit>, "Price", "2.5679", "Name", kFloat, "9.75-",
     "-9.7500", -9.75, 0},
    {"TVRQDbPercentEdit", Make<TVRQDbPercentEdit>, "Rate", "12.50", "Qty", kFloat, "50-", "-50.00",
     -0.5, 0},
    {"TVRQDbSciFloatEdit", Make<TVRQDbSciFloatEdit>, "Price", "2.5679E+00", "Name", kFloat,
     "-1.5e-3", "-1.5e-3", -0.0015, 0},
    // The 32-bit amount edit reads the integer field as hundredths; a trailing sign is typed.
    {"TVRQDbCurrEdit", Make<TVRQDbCurrEdit>, "Qty", "0.42", "Price", kVRQCurrency, "17-", "17-",
     -1700, 0, "BoundLower", "BoundUpper", "-1", "5",
     "Your entered Value is above the acceptable limit of -1.00"},
    {"TVRQDbCurrencyEdit", Make<TVRQDbCurrencyEdit>, "Price", "2.57", "Qty", kCurrency, "9.75-",
     "9.75-", -9.75, 0, "BoundLower", "BoundUpper", "-1", "5",
     "Your entered Value is above the acceptable limit of -1.00"},
    // The default two-digit rule (cut-off 1950) shows the stored 42 as 2042; digits only.
    {"TVRQDbYearEdit", Make<TVRQDbYearEdit>, "Qty", "2042", "Price", kInteger, "1999-", "1999",
     1999, 1, "BoundLowerYear", "BoundUpperYear", "1990", "1995",
     "Your entered a Year is above the acceptable limit of 1990"},
    {"TVRQDbMonthEdit", Make<TVRQDbMonthEdit>, "Month", "3", "Rate", kInteger, "11", "11", 11, 0,
     "BoundLower", "BoundUpper", "2", "5", "Your entered a Month is above the acceptable limit of 2"},
    {"TVRQDbDOWEdit", Make<TVRQDbDOWEdit>, "Month", "3", "Name", kInteger, "6", "6", 6, 0,
     "BoundLower", "BoundUpper", "2", "5", "Your entered a DOW is above the acceptable limit of 2"},
    // Dates and times have no sign key; 45021 is 5 April 2023, 36526 1 January 2000.
    {"TVRQDbDateEdit", Make<TVRQDbDateEdit>, "Born", "3/2/2024", "Qty", kDate, "4/5/2023",
     "4/5/2023", 45021, 0, "BoundLower", "BoundUpper", "36526", "5/5/2005",
     "Your entered a Date is above the acceptable limit of 1/1/2000"},
    {"TVRQDbTimeEdit", Make<TVRQDbTimeEdit>, "Clock", "10:30 AM", "Born", kTime, "14:45",
     "14:45", 14.75 / 24, 0, "BoundLower", "BoundUpper", "0.25", "8:00",
     "Your entered a Time is above the acceptable limit of 6:00:00 AM"},
};

class Rows : public TypedEditContract, public ::testing::WithParamInterface<TRow> {
 protected:
  TVRQDbBaseEdit* New() {
    TVRQDbBaseEdit* e = GetParam().make(Form);
    e->SetParent(Form);
    e->SetBounds(8, 8 + 30 * Count++, 120, 21);
    e->SetDataSource(Source);
    return e;
  }
  TVRQDbBaseEdit* Bound() {
    TVRQDbBaseEdit* e = New();
    e->SetDataField(GetParam().field);
    return e;
  }
  // The first record's value as the field held it.
  double Initial() const {
    Data->First();
    return F(GetParam().field)->AsFloat();
  }
};

TEST_P(Rows, WrongFieldTypeIsRefused) {
  TVRQDbBaseEdit* e = New();
  try {
    e->SetDataField(GetParam().wrongField);
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidFieldType& x) {
    EXPECT_STREQ(x.what(), GetParam().wrongFieldMessage);
  }
  EXPECT_EQ(e->GetDataField(), "");
}

TEST_P(Rows, ShowsTheFieldAndAVisitWritesNothing) {
  const double initial = Initial();
  TVRQDbBaseEdit* e = Bound();
  EXPECT_EQ(e->GetText(), GetParam().shown);
  Tester.Focus(e);
  Tester.Focus(Other);
  EXPECT_EQ(Data->GetState(), dsBrowse);
  EXPECT_EQ(F(GetParam().field)->AsFloat(), initial);
}

TEST_P(Rows, TypedTextWithTheSignKeyRoundTrips) {
  TVRQDbBaseEdit* e = Bound();
  const int beeps = Beeps();
  Tester.Focus(e);
  Tester.Type(GetParam().typed);
  EXPECT_EQ(e->GetText(), GetParam().typedShown);
  EXPECT_EQ(Beeps() - beeps, GetParam().beeps);
  Tester.Focus(Other);
  Data->Post();
  EXPECT_DOUBLE_EQ(F(GetParam().field)->AsFloat(), GetParam().stored);
  Data->Next();
  Data->First();
  TVRQDbBaseEdit* again = Bound();  // a new edit reads back what the first one wrote
  EXPECT_EQ(again->GetText(), e->GetText());
}

TEST_P(Rows, NullFieldShowsTheNullTextUntilTypingReplacesIt) {
  TVRQDbBaseEdit* e = Bound();
  Data->Last();
  EXPECT_TRUE(e->GetNull());
  EXPECT_EQ(e->GetText(), VRQNullStr);
  Enter(e, GetParam().typed);
  EXPECT_FALSE(e->GetNull());
  Data->Post();
  EXPECT_DOUBLE_EQ(F(GetParam().field)->AsFloat(), GetParam().stored);
}

// Typing into a null field taken back by Esc (as undo) or Ctrl+Z shows the null text again
// and is null again: leaving reports nothing and the field stays null.
TEST_P(Rows, TypingTakenBackInANullFieldLeavesItNull) {
  VRQESCAsUndo = true;
  for (const TShiftState shift : {TShiftState{}, TShiftState{ssCtrl}}) {
    SCOPED_TRACE(shift.Contains(ssCtrl) ? "Ctrl+Z" : "Esc");
    TVRQDbBaseEdit* e = Bound();
    Data->Last();
    Tester.Focus(e);
    Tester.Type(GetParam().boundTyped);  // a plain value, no sign key: one run of typing
    Key(shift.Contains(ssCtrl) ? Word('Z') : Word(VK_ESCAPE), shift);
    EXPECT_TRUE(e->GetNull());
    EXPECT_EQ(e->GetText(), VRQNullStr);
    Tester.Focus(Other);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    if (Data->GetState() == dsEdit) Data->Post();
    EXPECT_TRUE(F(GetParam().field)->IsNull());
  }
}

TEST_P(Rows, CtrlNClearsTheField) {
  TVRQDbBaseEdit* e = Bound();
  Tester.Focus(e);
  Tester.KeyPress(14);
  EXPECT_TRUE(e->GetNull());
  EXPECT_EQ(e->GetText(), VRQNullStr);
  Tester.Focus(Other);
  Data->Post();
  EXPECT_TRUE(F(GetParam().field)->IsNull());
}

TEST_P(Rows, MissedBoundIsReportedAndTheFocusStays) {
  TVRQDbBaseEdit* e = Bound();
  SetPropValue(e, GetParam().lowerProp, GetParam().bound);
  SetPropValue(e, GetParam().upperProp, GetParam().bound);
  e->SetBoundsValidation(true);
  Enter(e, GetParam().boundTyped);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(GetParam().aboveMessage, 0), 0u)
      << Messages()[0];
  EXPECT_EQ(Tester.Focused(), e);
  EXPECT_EQ(e->GetBoundsError(), ebeAbove);
}

// Another program stored text in the column (an SQLite file): the edit shows it as it is and
// refuses typing over it, and neither a visit, Ctrl+N nor a post of another field changes it.
TEST_P(Rows, StoredTextTheFieldCannotReadIsShownAndKept) {
  char dir[] = "/tmp/vrq_foreign_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/t.db";
  std::ofstream{file};  // an empty file is an empty database
  const char* column = GetParam().field;
  TDataSource* source = nullptr;
  TSQLiteDataSet* db = OpenSQLite(
      {"CREATE TABLE t (Id INTEGER PRIMARY KEY, Qty INTEGER, Price REAL, Rate REAL, "
       "Month INTEGER, Born DATE, Clock TIME, Name TEXT)",
       "INSERT INTO t VALUES (1, 'n/a', 'n/a', 'n/a', 'n/a', 'n/a', 'n/a', 'x')"},
      "t", source, file);
  TVRQDbBaseEdit* e = New();
  e->SetDataSource(source);
  e->SetDataField(column);
  auto* name = Add<TVRQNKTDbEdit>();
  name->SetDataSource(source);
  name->SetDataField("Name");
  EXPECT_EQ(e->GetText(), "n/a");

  const int beeps = Beeps();
  Tester.Focus(e);
  Tester.Type("5");
  Tester.KeyPress(14);
  EXPECT_GT(Beeps(), beeps);
  EXPECT_EQ(e->GetText(), "n/a");
  Tester.Focus(Other);
  EXPECT_EQ(db->GetState(), dsBrowse);
  Enter(name, "y");
  EXPECT_EQ(e->GetText(), "n/a");
  db->Post();
  EXPECT_EQ(e->GetText(), "n/a");

  auto* check = new TSQLiteDataSet(Form);
  check->SetDatabaseName(file);
  check->SetSQL(std::string("SELECT quote(") + column + ") || typeof(" + column +
                ") || Name AS s FROM t");
  check->Open();
  EXPECT_EQ(check->FieldByName("s")->AsString(), "'n/a'texty");
  delete check;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TypedEdits, Rows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
