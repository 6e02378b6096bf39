// The data-aware drop-down lists: the text list and the month and day lists, their choices by
// keyboard, mouse and wheel, what they refuse while the dataset cannot be edited, their owner-
// drawn colours, what a visit leaves alone, and one round trip through SQLite.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/VRQDates.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Published.h"
#include "platform/controls/Panel.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/graphics/Color.h"
#include "platform/rtl/Locale.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDbComboBox.h"
#include "vrqdbrt/VRQNKTDbDateTimeComboBox.h"

namespace {

// Fields: Status (text of at most 7), Month and Dow integers, Name. Records: an item of the
// status list with April and Sunday; a status that is no item with a month and a day no list
// holds; every field null.
class DbCombo : public EditRig {
 protected:
  DbCombo()
      : EditRig({.Fields = {{"Status", ftString, 7},
                            {"Month", ftInteger},
                            {"Dow", ftInteger},
                            {"Name", ftString, 10}},
                 .Records = {{"Open", "4", "1", "x"}, {"Pending", "13", "9", "y"}, {"", "", "", ""}}},
                true) {}

  TVRQDBComboBox* StatusList(const std::string& field = "Status") {
    auto* c = AddEdit<TVRQDBComboBox>("StatusBox", "");
    for (const char* s : {"Open", "Closed", "Hold", "Cancelled"}) c->GetItems()->Add(s);
    if (!field.empty()) {
      c->SetDataSource(Source);
      c->SetDataField(field);
    }
    return c;
  }
  // The centre of row `Row` of the open list, in the control's client coordinates.
  TPoint ListRow(TCustomComboBox* c, int Row) {
    TRect lr = c->ListRect();
    return {lr.Left + 5, lr.Top + 1 + Row * c->GetItemHeight() + c->GetItemHeight() / 2};
  }
  void ClickRow(TCustomComboBox* c, int Row) {
    TPoint p = ListRow(c, Row);
    Tester.Click(c, p.X, p.Y);
  }
};

TEST_F(DbCombo, TheFieldsTextSelectsItsItemAndAChoiceWritesTheItemsText) {
  auto* c = StatusList();
  EXPECT_EQ(c->GetItemIndex(), 0);
  EXPECT_EQ(c->GetText(), "Open");

  // A text that is no item selects nothing but is shown; a visit writes nothing.
  Data->Next();
  EXPECT_EQ(c->GetItemIndex(), -1);
  EXPECT_EQ(c->GetText(), "Pending");
  Focus(c);
  Focus(Other);
  EXPECT_EQ(Data->GetState(), dsBrowse);
  EXPECT_EQ(F("Status")->GetText(), "Pending");

  // An empty field selects nothing; the arrow key chooses the first item and leaving writes it.
  Data->Next();
  EXPECT_EQ(c->GetItemIndex(), -1);
  Focus(c);
  Key(VK_DOWN);
  EXPECT_EQ(Data->GetState(), dsEdit);
  Focus(Other);
  EXPECT_EQ(F("Status")->GetText(), "Open");

  // Esc puts the field's text back before it is written.
  Focus(c);
  Key(VK_END);
  EXPECT_EQ(c->GetText(), "Cancelled");
  Char(27);
  EXPECT_EQ(c->GetText(), "Open");
  Focus(Other);
  EXPECT_EQ(F("Status")->GetText(), "Open");
}

// Opening and closing a list is no edit, whichever way; the item then picked with the mouse is
// the one written.
TEST_F(DbCombo, OpeningAListMarksNothingAndAPickDoes) {
  auto* status = StatusList();
  auto* month = AddEdit<TVRQDBMonthComboBox>("MonthBox", "Month");
  auto* dow = AddEdit<TVRQDBDOWComboBox>("DowBox", "Dow");
  struct Case {
    TVRQCustomDbComboBox* list;
    const char* field;
    const char* picked;  // the field's text after picking the list's second row
  } const cases[] = {{status, "Status", "Closed"}, {month, "Month", "2"}, {dow, "Dow", "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string before = F(c.field)->GetText();
    Focus(c.list);
    const TPoint button{c.list->GetClientWidth() - 4, 5};
    Key(VK_DOWN, TShiftState{ssAlt});
    ASSERT_TRUE(c.list->GetDroppedDown());
    Key(VK_ESCAPE);
    Key(VK_F4);
    Key(VK_RETURN);
    Tester.Click(c.list, button.X, button.Y);
    Tester.Click(c.list, button.X, button.Y);
    EXPECT_FALSE(c.list->GetDroppedDown());
    EXPECT_EQ(Data->GetState(), dsBrowse);
    Focus(Other);
    EXPECT_EQ(Data->GetState(), dsBrowse);
    EXPECT_EQ(F(c.field)->GetText(), before);

    Focus(c.list);
    Key(VK_DOWN, TShiftState{ssAlt});
    ClickRow(c.list, 1);
    EXPECT_EQ(Data->GetState(), dsEdit);
    Focus(Other);
    EXPECT_EQ(F(c.field)->GetText(), c.picked);
    Data->Cancel();
  }
}

TEST_F(DbCombo, TheTextWriterSelectsOnlyItemsAndTheChoiceIsWritten) {
  auto* c = StatusList();
  int changes = 0;
  c->SetOnChange([&](TObject*) { ++changes; });
  struct {
    const char* Text;
    int Index;
    TDataSetState State;
  } cases[] = {
      {"Open", 0, dsBrowse},      // the same text: nothing
      {"Nothing", 0, dsBrowse},   // no item: ignored
      {"closed ", 0, dsBrowse},   // not the item's text
      {"Hold", 2, dsEdit},
  };
  for (const auto& k : cases) {
    c->SetText(k.Text);
    EXPECT_EQ(c->GetItemIndex(), k.Index) << k.Text;
    EXPECT_EQ(Data->GetState(), k.State) << k.Text;
  }
  EXPECT_EQ(changes, 0);
  Data->Post();
  EXPECT_EQ(F("Status")->GetText(), "Hold");
}

// While the list may not change the field, no way of choosing moves the selection, and the
// field keeps its value.
TEST_F(DbCombo, ARefusedChoiceLeavesTheSelectionAndBeeps) {
  struct Way {
    const char* Name;
    std::function<void(TVRQDBComboBox*)> Choose;
  } ways[] = {
      {"down", [this](TVRQDBComboBox*) { Key(VK_DOWN); }},
      {"end", [this](TVRQDBComboBox*) { Key(VK_END); }},
      {"letter", [this](TVRQDBComboBox*) { Type("h"); }},
      {"wheel", [this](TVRQDBComboBox*) { Tester.Wheel(-1); }},
      {"list", [this](TVRQDBComboBox* c) {
         Tester.Click(c);
         ASSERT_TRUE(c->GetDroppedDown());
         ClickRow(c, 2);
       }},
  };
  for (bool readOnly : {true, false}) {
    for (const Way& w : ways) {
      SCOPED_TRACE(std::string(w.Name) + (readOnly ? " read-only" : " no auto-edit"));
      Data->Cancel();
      Data->First();
      auto* c = StatusList();
      c->SetTop(8);
      if (readOnly) c->SetReadOnly(true);
      else Source->SetAutoEdit(false);
      Focus(c);
      const int beeps = Beeps();
      w.Choose(c);
      EXPECT_EQ(c->GetItemIndex(), 0);
      EXPECT_EQ(c->GetText(), "Open");
      if (std::string(w.Name) != "list" || !readOnly) {
        EXPECT_GT(Beeps(), beeps);
      }
      Focus(Other);
      EXPECT_EQ(Data->GetState(), dsBrowse);
      EXPECT_EQ(F("Status")->GetText(), "Open");
      EXPECT_TRUE(HandledMessages().empty());
      Source->SetAutoEdit(true);
      delete c;
    }
  }
  // Opening the list is no choice: allowed on a read-only list.
  auto* c = StatusList();
  c->SetReadOnly(true);
  EXPECT_FALSE(c->GetTabStop());
  Focus(c);
  Key(VK_DOWN, TShiftState{ssAlt});
  EXPECT_TRUE(c->GetDroppedDown());
}

TEST_F(DbCombo, AFailedWriteOnLeavingKeepsTheFocusAndIsReportedOnce) {
  auto* c = StatusList();
  Focus(c);
  Key(VK_END);  // "Cancelled" is longer than the field
  Focus(Other);
  EXPECT_EQ(Focused(), c);
  ASSERT_EQ(HandledMessages().size(), 1u);
  EXPECT_EQ(c->GetText(), "Cancelled");
  EXPECT_EQ(F("Status")->GetText(), "Open");
  Key(VK_HOME);
  Focus(Other);
  EXPECT_EQ(Focused(), Other);
  EXPECT_EQ(HandledMessages().size(), 1u);
}

TEST_F(DbCombo, AnswersForItsLinkAndFollowsTheMouse) {
  auto* c = StatusList();
  EXPECT_EQ(reinterpret_cast<TFieldDataLink*>(c->Perform(CM_GETDATALINK)), c->DataLink());
  int enters = 0, exits = 0;
  c->SetOnMouseEnter([&](TObject*) { ++enters; });
  c->SetOnMouseExit([&](TObject*) { ++exits; });
  MouseIn(c);
  EXPECT_TRUE(c->GetMouseOver());
  MouseOut();
  EXPECT_FALSE(c->GetMouseOver());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  c->SetText("Closed");
  EXPECT_EQ(c->ProperText(), "Closed");
  EXPECT_EQ(c->UpperText(), "CLOSED");
}

class TCountingCombo : public TVRQDBComboBox {
 public:
  using TVRQDBComboBox::TVRQDBComboBox;
  int Loads = 0;
  void LoadItems() override {
    ++Loads;
    TVRQDBComboBox::LoadItems();
  }
};

TEST_F(DbCombo, ItemsAreLoadedOncePerControl) {
  auto* c = new TCountingCombo(Form);
  EXPECT_EQ(c->Loads, 0);
  EXPECT_EQ(c->GetWidth(), 81);
  auto* panel = new TPanel(Form);
  panel->SetParent(Form);
  for (TWinControl* p : {static_cast<TWinControl*>(Form), static_cast<TWinControl*>(panel),
                         static_cast<TWinControl*>(nullptr), static_cast<TWinControl*>(Form)})
    c->SetParent(p);
  c->RecreateWnd();
  c->Loaded();
  EXPECT_EQ(c->Loads, 1);
}

// The item colours, in the open list and in the edit part, rendered.
TEST_F(DbCombo, ItemsAreDrawnInTheListHighlightAndReadOnlyColours) {
  const TColor list = TColor(0x00F0E0D0), fontList = TColor(0x00000080), high = TColor(0x00204060),
               ro = TColor(0x0080C0A0);
  auto* c = StatusList();
  c->SetColorList(list);
  c->SetColorFontList(fontList);
  c->SetColorHighlight(high);
  c->SetColorRO(ro);
  const TPoint off = c->GetClientOffset();
  // A pixel near the right end of an item: never covered by its text.
  auto listPixel = [&](int Row) {
    TPoint p = ListRow(c, Row);
    return WindowPixel(c, off.X + c->ListRect().Right - 4, off.Y + p.Y);
  };
  auto editPixel = [&] {
    return WindowPixel(c, off.X + c->GetClientWidth() - 17 - 4, off.Y + c->GetClientHeight() / 2);
  };
  struct {
    bool ReadOnly, Focused;
    TColor Edit, Selected, Other;
  } cases[] = {
      {false, false, list, high, list},
      {false, true, high, high, list},
      {true, false, ro, high, ro},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << "read-only " << k.ReadOnly << " focused " << k.Focused);
    c->SetReadOnly(k.ReadOnly);
    if (k.Focused) Focus(c);
    else Focus(Other);
    EXPECT_EQ(editPixel(), k.Edit);
    c->SetDroppedDown(true);
    EXPECT_EQ(listPixel(0), k.Selected);
    EXPECT_EQ(listPixel(1), k.Other);
    c->SetDroppedDown(false);
  }
  // A field text that is no item is drawn in the same colours.
  Data->Next();
  Focus(Other);
  c->SetReadOnly(false);
  EXPECT_EQ(editPixel(), list);
}

// ---- the month and day lists ----------------------------------------------------------------

TEST_F(DbCombo, TheMonthFieldSelectsByNumberAndAChoiceWritesItsPosition) {
  auto* m = AddEdit<TVRQDBMonthComboBox>("MonthBox", "Month");
  EXPECT_EQ(m->GetItems()->Count(), 12);
  EXPECT_EQ(m->GetItemIndex(), 3);
  EXPECT_EQ(m->GetText(), "April");
  EXPECT_EQ(m->GetMonthShort(), "Apr");
  m->SetMonthFormat(emfNumber);
  EXPECT_EQ(m->GetText(), "4");
  EXPECT_EQ(m->GetItems()->Get(11), "12");
  m->SetMonthFormat(emfLong);

  // By keyboard in the open list, then by mouse on an item of its second page.
  Focus(m);
  Key(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(m->GetDroppedDown());
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(m->GetMonth(), 6);
  Key(VK_RETURN);
  EXPECT_FALSE(m->GetDroppedDown());
  Focus(Other);
  EXPECT_EQ(F("Month")->GetAsInteger(), 6);
  Focus(m);
  Tester.Click(m);
  ASSERT_TRUE(m->GetDroppedDown());
  Tester.Wheel(-8);
  ClickRow(m, 7);  // the list now runs May to December
  EXPECT_EQ(m->GetMonthLong(), "December");
  Focus(Other);
  EXPECT_EQ(F("Month")->GetAsInteger(), 12);

  // A choice then Esc: the field's month is back in the selection and in Month.
  Focus(m);
  Key(VK_HOME);
  EXPECT_EQ(m->GetMonth(), 1);
  Char(27);
  EXPECT_EQ(m->GetMonth(), 12);
  EXPECT_EQ(m->GetText(), "December");
}

TEST_F(DbCombo, NumbersTheListsDoNotHoldAreShownUnselectedAndKept) {
  auto* m = AddEdit<TVRQDBMonthComboBox>("MonthBox", "Month");
  auto* d = AddEdit<TVRQDBDOWComboBox>("DayBox", "Dow");
  m->SetMonthFormat(emfNumber);
  struct {
    int Month, Dow;
    const char* MonthText;
    const char* DowText;
  } records[] = {{4, 1, "4", "Sunday"}, {0, 0, "13", "9"}, {0, 0, "", ""}};
  for (const auto& r : records) {
    SCOPED_TRACE(r.MonthText);
    EXPECT_EQ(m->GetMonth(), r.Month);
    EXPECT_EQ(d->GetDOW(), r.Dow);
    EXPECT_EQ(m->GetText(), r.MonthText);
    EXPECT_EQ(d->GetText(), r.DowText);
    EXPECT_EQ(m->GetItemIndex(), r.Month - 1);
    // Passing through writes nothing.
    Focus(m);
    Focus(d);
    Focus(Other);
    EXPECT_EQ(Data->GetState(), dsBrowse);
    Data->Next();
  }
  Data->First();
  Data->Next();
  EXPECT_EQ(F("Month")->GetAsInteger(), 13);
  EXPECT_EQ(F("Dow")->GetAsInteger(), 9);
}

TEST_F(DbCombo, TheSettersTakeNumbersAndNamesInRange) {
  auto* m = AddEdit<TVRQDBMonthComboBox>("MonthBox", "");
  struct {
    void (*Set)(TVRQDBMonthComboBox*);
    int Month;
    const char* Text;
  } steps[] = {
      {[](TVRQDBMonthComboBox* c) { c->SetMonth(4); }, 4, "April"},
      {[](TVRQDBMonthComboBox* c) { c->SetMonth(13); }, 4, "April"},
      {[](TVRQDBMonthComboBox* c) { c->SetMonthLong("July"); }, 7, "July"},
      {[](TVRQDBMonthComboBox* c) { c->SetMonthShort("Feb"); }, 2, "February"},
      {[](TVRQDBMonthComboBox* c) { c->SetMonthLong("Nonember"); }, 0, ""},
      {[](TVRQDBMonthComboBox* c) { c->SetMonthFormat(emfNumber); }, 0, ""},
      {[](TVRQDBMonthComboBox* c) { c->SetMonth(9); }, 9, "9"},
      {[](TVRQDBMonthComboBox* c) { c->SetMonthFormat(emfShort); }, 9, "Sep"},
  };
  for (const auto& s : steps) {
    s.Set(m);
    EXPECT_EQ(m->GetMonth(), s.Month) << s.Text;
    EXPECT_EQ(m->GetText(), s.Text);
    EXPECT_EQ(m->GetItemIndex(), s.Month - 1) << s.Text;
  }
  EXPECT_EQ(m->GetMonthLong(), "September");
}

TEST_F(DbCombo, TheDayListRunsMondayFirstWithISO8601AndKeepsItsNumber) {
  auto* d = AddEdit<TVRQDBDOWComboBox>("DayBox", "Dow");
  EXPECT_EQ(d->GetItems()->Get(0), "Sunday");
  d->SetISO8601(true);
  EXPECT_EQ(d->GetItems()->Get(0), "Monday");
  EXPECT_EQ(d->GetItems()->Get(6), "Sunday");
  // The number stays 1 and now means Monday.
  EXPECT_EQ(d->GetDOW(), 1);
  EXPECT_EQ(d->GetText(), "Monday");
  Focus(d);
  Key(VK_END);
  EXPECT_EQ(d->GetDOWLong(), "Sunday");
  Focus(Other);
  EXPECT_EQ(F("Dow")->GetAsInteger(), 7);
  d->SetDOWShort("Tue");
  EXPECT_EQ(d->GetDOW(), 2);
  // The number list is never reordered.
  d->SetDOWFormat(edwNumber);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d->GetItems()->Get(i), std::to_string(i + 1));
  EXPECT_EQ(d->GetText(), "2");
  d->SetISO8601(false);
  EXPECT_EQ(d->GetDOW(), 2);
  EXPECT_EQ(d->GetItems()->Get(0), "1");
}

TEST_F(DbCombo, OnlyIntegerFieldsAreTaken) {
  auto* m = AddEdit<TVRQDBMonthComboBox>("MonthBox", "Month");
  try {
    m->SetDataField("Name");
    FAIL() << "a text field was taken";
  } catch (const EInvalidFieldType& e) {
    EXPECT_STREQ(e.what(), "Only Integer type Fields permitted.");
  }
  EXPECT_EQ(m->GetDataField(), "Month");
  // Named while closed, refused when the dataset opens.
  Data->Close();
  auto* d = AddEdit<TVRQDBDOWComboBox>("DayBox", "Status");
  EXPECT_THROW(Data->Open(), EInvalidFieldType);
  d->SetDataField("Dow");
  EXPECT_FALSE(m->IsIntegerField(""));
}

TEST_F(DbCombo, FormFilesKeepTheNumberInItsNumberingAndCreateByName) {
  auto* d = AddEdit<TVRQDBDOWComboBox>("DayBox", "");
  d->SetISO8601(true);
  d->SetDOW(7);
  auto* m = AddEdit<TVRQDBMonthComboBox>("MonthBox", "");
  m->SetMonthFormat(emfShort);
  m->SetMonth(2);
  const std::string text = WriteComponentToText(Form);
  EXPECT_EQ(text.find("DOWLong"), std::string::npos) << text;
  TFormTester second;
  ReadComponentFromText(text, second.Form());
  auto* day = dynamic_cast<TVRQDBDOWComboBox*>(second.Form()->FindComponent("DayBox"));
  auto* month = dynamic_cast<TVRQDBMonthComboBox*>(second.Form()->FindComponent("MonthBox"));
  ASSERT_TRUE(day && month);
  EXPECT_TRUE(day->GetISO8601());
  EXPECT_EQ(day->GetDOW(), 7);
  EXPECT_EQ(day->GetText(), "Sunday");
  EXPECT_EQ(month->GetMonth(), 2);
  EXPECT_EQ(month->GetText(), "Feb");
  for (const char* name : {"TVRQDBComboBox", "TVRQDBMonthComboBox", "TVRQDBDOWComboBox"})
    EXPECT_NE(CreateComponent(name, Form), nullptr) << name;
}

TEST_F(DbCombo, ChoicesArePostedToSQLiteAndReadBack) {
  TDataSource* source = nullptr;
  TSQLiteDataSet* db = OpenSQLite(
      {"CREATE TABLE Orders (Id INTEGER PRIMARY KEY, Status VARCHAR(10), Month INTEGER, Dow "
       "INTEGER)",
       "INSERT INTO Orders VALUES (1, 'Open', 3, 2)"},
      "Orders", source);
  auto* status = StatusList("");
  status->SetDataSource(source);
  status->SetDataField("Status");
  auto* m = AddEdit<TVRQDBMonthComboBox>("MonthBox", "");
  m->SetDataSource(source);
  m->SetDataField("Month");
  auto* d = AddEdit<TVRQDBDOWComboBox>("DayBox", "");
  d->SetISO8601(true);
  d->SetDataSource(source);
  d->SetDataField("Dow");
  EXPECT_EQ(m->GetText(), "March");
  EXPECT_EQ(d->GetText(), "Tuesday");

  Focus(status);
  Type("h");
  Focus(m);
  Tester.Click(m);
  ClickRow(m, 7);  // August
  Focus(d);
  Key(VK_END);  // Sunday
  Focus(Other);
  db->Post();
  db->Close();
  db->Open();
  EXPECT_EQ(db->FieldByName("Status")->GetAsString(), "Hold");
  EXPECT_EQ(db->FieldByName("Month")->GetAsInteger(), 8);
  EXPECT_EQ(db->FieldByName("Dow")->GetAsInteger(), 7);
  EXPECT_EQ(m->GetMonthLong(), "August");
  EXPECT_EQ(d->GetDOWLong(), "Sunday");
}

}  // namespace
