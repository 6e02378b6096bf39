// The data-aware amount edits: the three format types with the switches and locale globals
// left alone, the custom-only members, the decimal-places limits, what a form file holds, the
// bounds in each class's own amount, GetInt64, the field-type checks, an amount shown with
// fewer decimals than stored, a stored amount the 32-bit type cannot hold, the font colours by
// sign, and both edits typed into and posted on SQLite.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/VRQGlobals.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Published.h"
#include "platform/controls/Grid.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Locale.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"

namespace {

// Fields: Cents integer (hundredths), Amount currency, Price float, Small smallint.
// Records: -123450 (-1234.50), -1234.5, 1.2345, 7; then one with every field null.
class CurrEdit : public EditRig {
 protected:
  CurrEdit()
      : EditRig({.Fields = {{"Cents", ftInteger},
                            {"Amount", ftCurrency},
                            {"Price", ftFloat},
                            {"Small", ftSmallint}},
                 .Records = {{"-123450", "-1234.5", "1.2345", "7"}, {"", "", "", ""}}},
                true) {}

  // The message boxes since the last Mark().
  void Mark() { Seen = Messages().size(); }
  std::vector<std::string> Since() const {
    const std::vector<std::string> all = Messages();
    return {all.begin() + long(Seen), all.end()};
  }
  size_t Seen = 0;

  // Every switch and locale global a display could touch, to compare before and after.
  struct TGlobals {
    TCurrencyFormatType Placement = VRQCurrencyFormatType;
    TNegativeFormatType Layout = VRQNegativeFormatType;
    bool UseSymbol = VRQUseCurrencySymbol;
    bool Blank = VRQBlankWhenZero;
    std::string Symbol = CurrencyString;
    bool operator==(const TGlobals&) const = default;
  };
};

// A class under test by its field: the 32-bit edit on Cents, the 64-bit one on Amount.
struct TKind {
  const char* name;
  TVRQDbBaseCurrEdit* (*make)(TComponent*);
  const char* field;
};
template <class E>
TVRQDbBaseCurrEdit* Make(TComponent* owner) {
  return new E(owner);
}
const TKind k32{"TVRQDbCurrEdit", Make<TVRQDbCurrEdit>, "Cents"};
const TKind k64{"TVRQDbCurrencyEdit", Make<TVRQDbCurrencyEdit>, "Amount"};

TVRQDbBaseCurrEdit* Bind(TCustomForm* form, TDataSource* source, const TKind& k) {
  TVRQDbBaseCurrEdit* e = k.make(form);
  e->SetParent(form);
  e->SetBounds(8, 8, 120, 21);
  e->SetDataSource(source);
  e->SetDataField(k.field);
  return e;
}

// The US locale: "$", placement cftLeft, negative layout nftParenSymNum. The custom format is
// " EUR " (kept trimmed) after the amount with a blank, negatives as -1234.50EUR.
TEST_F(CurrEdit, FormatTypesShowAndReadBackWithoutTouchingTheGlobals) {
  VRQBlankWhenZero = true;  // the edit's own BlankWhenZero (False) applies, not the switch
  struct Case {
    TKind kind;
    TVRQCurrencyFormatType type;
    bool thousands;
    const char* shown;
    const char* typed;  // then typed and read back
    double stored;
  };
  const Case cases[] = {
      {k32, ecfPlain, false, "-1234.50", "$3.10", 310},
      {k32, ecfSystem, false, "($1234.50)", "(3.10)", -310},
      {k32, ecfSystem, true, "($1,234.50)", "$ 1,003.10", 100310},
      {k32, ecfCustom, false, "-1234.50EUR", "3.10 eur", 310},
      {k64, ecfPlain, false, "-1234.50", "3.125", 3.13},  // written as shown
      {k64, ecfSystem, false, "($1234.50)", "$3.10-", -3.1},
      {k64, ecfCustom, true, "-1,234.50EUR", "-EUR 1,003.10", -1003.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + " " + std::to_string(int(c.type)));
    Store("Cents", "-123450");
    Store("Amount", "-1234.5");
    Mark();
    const TGlobals before;
    TVRQDbBaseCurrEdit* e = Bind(Form, Source, c.kind);
    e->SetFormatType(c.type);
    e->SetCurrencyStr(" EUR ");
    e->SetCurrencyFormat(cftRightSpace);
    e->SetNegativeFormat(nftMinusNumSym);
    e->SetShowThousandSeparators(c.thousands);
    if (c.kind.field == std::string("Amount")) e->SetDecimalPlaces(2);
    EXPECT_EQ(e->GetText(), c.shown);
    EXPECT_TRUE(TGlobals() == before);
    Enter(e, c.typed);
    EXPECT_TRUE(Since().empty()) << Since()[0];
    EXPECT_TRUE(TGlobals() == before);
    Data->Post();
    const double field = c.kind.field == std::string("Cents") ? F("Cents")->AsFloat()
                                                               : F("Amount")->AsFloat();
    EXPECT_DOUBLE_EQ(field, c.stored);
    delete e;
  }
}

// The 32-bit edit reads with the system's currency string unless the format is custom; the
// 64-bit edit always with its own CurrencyStr, so a custom "EUR" refuses "$" there.
TEST_F(CurrEdit, EachClassParsesWithItsOwnCurrencyString) {
  for (const TKind& k : {k32, k64}) {
    SCOPED_TRACE(k.name);
    Data->Cancel();
    TVRQDbBaseCurrEdit* e = Bind(Form, Source, k);
    e->SetFormatType(ecfCustom);
    e->SetCurrencyStr("EUR");
    Enter(e, "$5");  // no message while typing, one when leaving
    ASSERT_EQ(HandledMessages().size(), 1u);
    EXPECT_EQ(Focused(), e);
    Application->ClearHandledExceptions();
    Key('A', {ssCtrl});
    Type("5 EUR");
    Focus(Other);
    EXPECT_TRUE(HandledMessages().empty());
    EXPECT_EQ(e->GetFloatValue(), 5);
    delete e;
  }
}

// A display that raises (a custom currency string the parser cannot read back) leaves every
// switch and global as it was.
TEST_F(CurrEdit, ADisplayThatRaisesLeavesTheGlobals) {
  for (const TKind& k : {k32, k64}) {
    SCOPED_TRACE(k.name);
    TVRQDbBaseCurrEdit* e = k.make(Form);
    e->SetFormatType(ecfCustom);
    const TGlobals before;
    bool raised = false;
    try {
      e->SetCurrencyStr("((");
    } catch (const std::exception&) {
      raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_TRUE(TGlobals() == before);
    delete e;
  }
}

// An empty custom currency string is the user's choice of no symbol: the custom layout shows
// the amount without the locale's "$", and the shown text reads back.
TEST_F(CurrEdit, AnEmptyCustomCurrencyStringShowsNoSymbol) {
  for (const TKind& k : {k32, k64}) {
    SCOPED_TRACE(k.name);
    Data->Cancel();
    TVRQDbBaseCurrEdit* e = Bind(Form, Source, k);
    if (k.field == std::string("Amount")) e->SetDecimalPlaces(2);
    e->SetFormatType(ecfCustom);
    e->SetCurrencyStr("");
    e->SetCurrencyFormat(cftLeft);
    e->SetNegativeFormat(nftParenSymNum);
    e->SetFloatValue(-12.5);
    EXPECT_EQ(e->GetText(), "(12.50)");
    Enter(e, "7.25");
    EXPECT_EQ(e->GetText(), "7.25");
    EXPECT_EQ(e->GetFloatValue(), 7.25);
    delete e;
  }
}

TEST_F(CurrEdit, FormatTypeReloadsTheSystemsCustomMembers) {
  auto* e = Add<TVRQDbCurrencyEdit>();
  e->SetFormatType(ecfCustom);
  e->SetCurrencyStr("EUR");
  e->SetCurrencyFormat(cftRight);
  e->SetFormatType(ecfPlain);
  e->SetFormatType(ecfCustom);
  EXPECT_EQ(e->GetCurrencyStr(), "$");
  EXPECT_EQ(e->GetCurrencyFormat(), cftLeft);
  EXPECT_EQ(e->GetText(), "$0.00");
}

// Outside ecfCustom the three members are refused: silently at run time, with a warning while
// designing.
TEST_F(CurrEdit, CustomMembersChangeOnlyWithTheCustomFormat) {
  for (bool designing : {false, true}) {
    SCOPED_TRACE(designing);
    Mark();
    auto* e = Add<TVRQDbCurrEdit>();
    if (designing) e->SetDesigning(true);
    e->SetFormatType(ecfSystem);
    e->SetCurrencyStr("EUR");
    e->SetCurrencyFormat(cftRight);
    e->SetNegativeFormat(nftMinusSymNum);
    EXPECT_EQ(e->GetCurrencyStr(), "$");
    EXPECT_EQ(e->GetCurrencyFormat(), cftLeft);
    EXPECT_EQ(e->GetNegativeFormat(), nftParenSymNum);
    if (designing)
      EXPECT_EQ(Since(), (std::vector<std::string>{
                                "CurrencyStr can only be changed for FormatType = ecfCustom",
                                "CurrencyFormat can only be changed for FormatType = ecfCustom",
                                "NegativeFormat can only be changed for FormatType = ecfCustom"}));
    else
      EXPECT_TRUE(Since().empty());
  }
}

TEST_F(CurrEdit, DecimalPlacesUpToTheClassLimit) {
  struct Case {
    TKind kind;
    Byte places;
    Byte kept;
    const char* message;  // "" when accepted
    const char* shown;
  };
  const Case cases[] = {
      {k32, 3, 2, "Cannot have more than 2 decimal places", "-1234.50"},
      {k32, 0, 0, "", "-1235"},
      {k64, 3, 3, "", "-1234.500"},
      {k64, 4, 4, "", "-1234.5000"},
      {k64, 5, 2, "Cannot have more than 4 decimal places", "-1234.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + " " + std::to_string(c.places));
    Mark();
    TVRQDbBaseCurrEdit* e = Bind(Form, Source, c.kind);
    e->SetDecimalPlaces(c.places);
    EXPECT_EQ(e->GetDecimalPlaces(), c.kept);
    EXPECT_EQ(e->GetText(), c.shown);
    if (*c.message)
      EXPECT_EQ(Since(), std::vector<std::string>{c.message});
    else
      EXPECT_TRUE(Since().empty());
    delete e;
  }
}

// A form file holds the custom members only with ecfCustom, after FormatType, so reading it
// back gives the custom format; the 64-bit edit stores AsCurrency, not AsFloat.
TEST_F(CurrEdit, FormFilesHoldTheCustomMembersOnlyWithTheCustomFormat) {
  auto* plain = Tester.Create<TVRQDbCurrEdit>(0, 100);
  plain->SetName("Plain");
  plain->SetCurrencyValue(TVRQCurrency{250});
  const std::string p = WriteComponentToText(plain);
  EXPECT_EQ(p.find("CurrencyStr"), std::string::npos);
  EXPECT_EQ(p.find("CurrencyFormat"), std::string::npos);
  EXPECT_EQ(p.find("NegativeFormat"), std::string::npos);
  EXPECT_NE(p.find("AsFloat = 2.5"), std::string::npos);
  EXPECT_NE(p.find("AsVRQCurrency = 250"), std::string::npos);

  auto* custom = Tester.Create<TVRQDbCurrencyEdit>(0, 130);
  custom->SetName("Custom");
  custom->SetFormatType(ecfCustom);
  custom->SetCurrencyStr("EUR");
  custom->SetCurrencyFormat(cftRightSpace);
  custom->SetNegativeFormat(nftMinusNumSym);
  custom->SetDecimalPlaces(4);
  custom->SetCurrencyValue(Currency::FromRaw(-12345));
  const std::string c = WriteComponentToText(custom);
  EXPECT_EQ(c.find("AsFloat"), std::string::npos);
  EXPECT_LT(c.find("FormatType = ecfCustom"), c.find("CurrencyStr = 'EUR'"));

  std::unique_ptr<TVRQDbCurrencyEdit> owned(new TVRQDbCurrencyEdit(nullptr));
  auto* read = owned.get();
  ReadComponentFromText(c, read);
  EXPECT_EQ(read->GetCurrencyStr(), "EUR");
  EXPECT_EQ(read->GetCurrencyFormat(), cftRightSpace);
  EXPECT_EQ(read->GetNegativeFormat(), nftMinusNumSym);
  EXPECT_EQ(read->GetAsCurrency(), Currency::FromRaw(-12345));
  EXPECT_EQ(read->GetText(), "-1.2345EUR");

  // An empty custom currency string is a choice too: the form file keeps it.
  custom->SetCurrencyStr("");
  std::unique_ptr<TVRQDbCurrencyEdit> bare(new TVRQDbCurrencyEdit(nullptr));
  ReadComponentFromText(WriteComponentToText(custom), bare.get());
  EXPECT_EQ(bare->GetCurrencyStr(), "");
}

// Bounds compare amounts of the class: an amount equal to a bound passes; with both bounds
// left at 0 every other amount fails. Messages show the bound without thousands separators.
TEST_F(CurrEdit, BoundsInTheClassesOwnAmount) {
  struct Case {
    TKind kind;
    Extended lower, upper;
    const char* typed;
    TVRQBoundsError error;
    const char* message;
  };
  const Case cases[] = {
      {k32, 0.1, 12.34, "12.34", ebeNone, ""},
      {k32, 0.1, 12.34, "0.10", ebeNone, ""},
      {k32, 0.1, 12.34, "12.35", ebeAbove, "Your entered Value is above the acceptable limit of 12.34"},
      {k32, 0.1, 12.34, "0.09", ebeBelow, "Your entered Value is below the acceptable limit of 0.10"},
      {k32, 0, 0, "0.01", ebeAbove, "Your entered Value is above the acceptable limit of 0.00"},
      {k32, -1e12, 1e12, "-21474836.48", ebeNone, ""},  // bounds beyond the type let all pass
      {k64, 1.2345, 5000, "1.2345", ebeNone, ""},
      {k64, 1.2345, 5000, "1.2344", ebeBelow, "Your entered Value is below the acceptable limit of 1.2345"},
      {k64, 1.2345, 5000, "5,000.0001", ebeAbove, "Your entered Value is above the acceptable limit of 5000.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + " " + c.typed);
    Mark();
    Data->Cancel();
    TVRQDbBaseCurrEdit* e = Bind(Form, Source, c.kind);
    e->SetShowThousandSeparators(true);
    e->SetDecimalPlaces(e->DecimalsLimit());
    e->SetBoundLower(c.lower);
    e->SetBoundUpper(c.upper);
    e->SetBoundsValidation(true);
    Enter(e, c.typed);
    EXPECT_EQ(e->GetBoundsError(), c.error);
    if (*c.message) {
      EXPECT_EQ(Since(), std::vector<std::string>{c.message});
      EXPECT_EQ(Focused(), e);
    } else {
      EXPECT_TRUE(Since().empty()) << Since()[0];
    }
    delete e;
  }
}

TEST_F(CurrEdit, GetInt64IsTheWholePartTowardZero) {
  struct Case {
    TKind kind;
    Extended value;
    Int64 whole;
  };
  const Case cases[] = {
      {k32, -12.99, -12}, {k32, 12.99, 12}, {k32, 2.9999999, 3},
      {k64, -12.99, -12}, {k64, 0.99994, 0}, {k64, 2.99999, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + " " + std::to_string(double(c.value)));
    TVRQDbBaseCurrEdit* e = c.kind.make(Form);
    e->SetDecimalPlaces(e->DecimalsLimit());
    e->SetFloatValue(c.value);
    EXPECT_EQ(e->GetInt64(), c.whole);
    delete e;
  }
  auto* e = Add<TVRQDbCurrEdit>();
  e->SetInt64(-7);
  EXPECT_EQ(e->GetAsVRQCurrency(), TVRQCurrency{-700});
  EXPECT_EQ(e->GetText(), "-7.00");
}

// The typed amount, AsFloat and the text agree after every setter and after typing; a setter
// given the held amount of a non-null edit marks nothing, on a null edit it leaves the null.
TEST_F(CurrEdit, TheThreeRepresentationsStayInStep) {
  auto* c32 = Add<TVRQDbCurrEdit>("Cents");
  auto* c64 = Add<TVRQDbCurrencyEdit>("Amount");
  c64->SetDecimalPlaces(4);
  Data->Edit();
  c32->SetFloatValue(2.675);
  EXPECT_EQ(c32->GetAsVRQCurrency(), TVRQCurrency{268});
  EXPECT_EQ(c32->GetFloatValue(), Extended(2.68L));
  EXPECT_EQ(c32->GetText(), "2.68");
  c64->SetFloatValue(1.23456);
  EXPECT_EQ(c64->GetAsCurrency(), Currency::FromRaw(12346));
  EXPECT_EQ(c64->GetText(), "1.2346");
  Enter(c64, "-0.5");
  EXPECT_EQ(c64->GetAsCurrency(), Currency::FromRaw(-5000));
  EXPECT_EQ(c64->GetFloatValue(), -0.5);
  EXPECT_THROW(c32->SetFloatValue(3e7), EOverflow);
  EXPECT_EQ(c32->GetAsVRQCurrency(), TVRQCurrency{268});
  Data->Post();

  Data->Last();
  Data->Edit();
  EXPECT_TRUE(c32->GetNull());
  EXPECT_EQ(c32->GetAsVRQCurrency(), TVRQCurrency{0});
  c32->SetCurrencyValue(TVRQCurrency{0});
  EXPECT_FALSE(c32->GetNull());
  EXPECT_EQ(c32->GetText(), "0.00");
  Data->Post();
  EXPECT_EQ(F("Cents")->AsInteger(), 0);
  EXPECT_TRUE(F("Amount")->IsNull());  // the other, null edit wrote nothing
  Data->Edit();
  c64->SetCurrencyValue(Currency());  // null: taken
  EXPECT_FALSE(c64->GetNull());
  EXPECT_TRUE(c64->DataLink()->GetModified());
  Data->Post();
  EXPECT_FALSE(F("Amount")->IsNull());
  EXPECT_EQ(F("Amount")->AsFloat(), 0);
  c64->SetCurrencyValue(Currency());  // the held amount of a non-null edit: nothing
  EXPECT_FALSE(c64->DataLink()->GetModified());
}

TEST_F(CurrEdit, FieldTypesEachClassTakes) {
  struct Case {
    TKind kind;
    const char* field;
    const char* refusal;  // "" when taken
  };
  const Case cases[] = {
      {k32, "Cents", ""},
      {k32, "Small", "Only 32-bit Integer type Fields permitted."},
      {k32, "Price", "Only 32-bit Integer type Fields permitted."},
      {k64, "Amount", ""},
      {k64, "Price", ""},
      {k64, "Cents", "Only Currency type Fields permitted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind.name) + " " + c.field);
    TVRQDbBaseCurrEdit* e = c.kind.make(Form);
    e->SetDataSource(Source);
    try {
      e->SetDataField(c.field);
      EXPECT_STREQ("", c.refusal);
    } catch (const EInvalidFieldType& x) {
      EXPECT_STREQ(x.what(), c.refusal);
    }
    delete e;
  }
  // A closed dataset takes the name; opening it refuses the field.
  Data->Close();
  auto* e = Add<TVRQDbCurrencyEdit>("Cents");
  EXPECT_EQ(e->GetDataField(), "Cents");
  EXPECT_THROW(Data->Open(), EInvalidFieldType);
}

// A stored 1.2345 shown with two decimals: a visit leaves the field as it is, also while the
// record is edited for another field; changing the amount writes what the edit shows.
TEST_F(CurrEdit, AnAmountShownRoundedIsWrittenOnlyWhenTheUserChangesIt) {
  auto* price = Add<TVRQDbCurrencyEdit>("Price");
  auto* cents = Add<TVRQDbCurrEdit>("Cents");
  EXPECT_EQ(price->GetText(), "1.23");
  Focus(price);
  Focus(Other);
  Enter(cents, "5");
  Data->Post();
  EXPECT_EQ(F("Price")->AsFloat(), 1.2345);
  EXPECT_EQ(F("Cents")->AsInteger(), 500);

  Focus(price);
  Key(VK_END);
  Type("9");  // 1.239
  Focus(Other);
  EXPECT_EQ(price->GetText(), "1.24");
  Data->Post();
  EXPECT_EQ(F("Price")->AsFloat(), 1.24);
}

// An SQLite integer column can hold more than the 32-bit amount: the edit shows the stored
// amount, says it cannot take it, and a visit leaves it; typing replaces it. A typed amount
// beyond the type is refused when leaving, and nothing wraps.
TEST_F(CurrEdit, AStoredAmountBeyondTheThirtyTwoBitTypeIsShownNotTaken) {
  TDataSource* src = nullptr;
  TSQLiteDataSet* db = OpenSQLite({"CREATE TABLE T (Id INTEGER PRIMARY KEY, Cost INTEGER)",
                                   "INSERT INTO T (Cost) VALUES (3000000000)"},
                                  "T", src);
  auto* e = new TVRQDbCurrEdit(Form);
  e->SetParent(Form);
  e->SetDataSource(src);
  e->SetDataField("Cost");
  EXPECT_EQ(e->GetText(), "30000000.00");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "The stored amount 30000000.00 of Cost is beyond the range of this edit; it is "
            "shown but not taken");
  Focus(e);
  Focus(Other);
  EXPECT_EQ(Messages().size(), 1u);  // once per stored amount, not per visit
  EXPECT_EQ(db->GetState(), dsBrowse);
  EXPECT_EQ(db->FieldByName("Cost")->AsLargeInt(), 3000000000LL);

  Enter(e, "21474836.48");
  ASSERT_EQ(HandledMessages().size(), 1u);
  EXPECT_EQ(Focused(), e);
  Application->ClearHandledExceptions();
  Key('A', {ssCtrl});
  Type("-12.5");
  Focus(Other);
  db->Post();
  EXPECT_EQ(db->FieldByName("Cost")->AsLargeInt(), -1250);

  // Beyond the platform's Currency too: the stored number itself.
  db->ExecSQL("UPDATE T SET Cost = 9223372036854775807");
  db->Refresh();
  EXPECT_EQ(e->GetText(), "9223372036854775807");
  Focus(e);
  Focus(Other);
  EXPECT_EQ(db->GetState(), dsBrowse);
  EXPECT_EQ(db->FieldByName("Cost")->AsLargeInt(), INT64_MAX);
}

TEST_F(CurrEdit, FontColourBySignOutsideGridsOnly) {
  auto* e = Add<TVRQDbCurrencyEdit>("Amount");
  e->SetColorFontNeg(clRed);
  e->SetColorFontPos(clGreen);
  EXPECT_EQ(e->GetFont()->GetColor(), clRed);
  e->SetCurrencyValue(Currency());
  EXPECT_EQ(e->GetFont()->GetColor(), clGreen);

  auto* grid = new TCustomGrid(Form);
  grid->SetParent(Form);
  auto* inGrid = new TVRQDbCurrEdit(Form);
  inGrid->SetParent(grid);
  const TColor before = inGrid->GetFont()->GetColor();
  inGrid->SetColorFontNeg(clRed);
  inGrid->SetCurrencyValue(TVRQCurrency{-1});
  EXPECT_EQ(inGrid->GetFont()->GetColor(), before);
}

// Both edits on an SQLite table: typed into, posted, and read back from the file's values; an
// amount typed with more decimals than shown is written as shown.
TEST_F(CurrEdit, SQLiteAmountsTypedAndPosted) {
  TDataSource* src = nullptr;
  TSQLiteDataSet* db =
      OpenSQLite({"CREATE TABLE Parts (Id INTEGER PRIMARY KEY, Price CURRENCY, Cost INTEGER)",
                  "INSERT INTO Parts (Price, Cost) VALUES (19.99, 1250)"},
                 "Parts", src);
  auto* price = new TVRQDbCurrencyEdit(Form);
  price->SetParent(Form);
  price->SetFormatType(ecfSystem);
  price->SetDataSource(src);
  price->SetDataField("Price");
  auto* cost = new TVRQDbCurrEdit(Form);
  cost->SetParent(Form);
  cost->SetDataSource(src);
  cost->SetDataField("Cost");
  EXPECT_EQ(price->GetText(), "$19.99");
  EXPECT_EQ(cost->GetText(), "12.50");
  Enter(price, "$1,234.5678");
  Enter(cost, "-0.07");
  db->Post();
  EXPECT_EQ(price->GetText(), "$1234.57");
  price->SetDataSource(nullptr);
  cost->SetDataSource(nullptr);
  db->Close();
  db->SetTableName("");
  db->SetSQL("SELECT CAST(Price AS TEXT) AS P, Cost FROM Parts");
  db->Open();
  EXPECT_EQ(db->FieldByName("P")->AsString(), "1234.57");  // as shown
  EXPECT_EQ(db->FieldByName("Cost")->AsInteger(), -7);
}

}  // namespace
