#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "apps/demo/DemoDatabase.h"
#include "apps/demo/FindPartForm.h"
#include "apps/demo/PartsForm.h"
#include "core/VRQGlobals.h"
#include "platform/db/Field.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/db/postgres/PgDataSet.h"
#include "platform/db/postgres/testing/PgTestServer.h"
#include "platform/controls/Draw.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDBCalcEdit.h"
#include "vrqdbrt/VRQNKTDbComboBox.h"
#include "vrqdbrt/VRQNKTDbDateTimeComboBox.h"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"
#include "vrqdbrt/VRQNKTDbCurrCalcEdit.h"
#include "tests/support/WriteFaults.h"

namespace {

// A fresh temporary folder per test, removed afterwards, and a clean start in one process as
// in a process of its own: no message box, beep or handled error recorded by an earlier test,
// no answer function or modal handler left over, and the core switches (the demo sets some)
// put back afterwards.
class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessBackend()->Reset();
    Application->ClearHandledExceptions();
    Application->SetOnException(TExceptionEvent());
    SetUSLocale();
    char tmpl[] = "/tmp/vrqdemo-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    db_ = dir_ + "/sub/parts.db";
  }
  void TearDown() override {
    CloseForm();  // before its database goes
    std::filesystem::remove_all(dir_);
  }

  std::string Query(const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(db_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      out = t ? reinterpret_cast<const char*>(t) : "(null)";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }

  // Runs the program without a display; its status, and what it printed in `out`.
  static int RunHeadless(const std::string& database, const std::string& shot, std::string& out) {
    const std::string cmd = "env -u DISPLAY '" DEMO_EXE "' --headless --database '" + database +
                            "' --screenshot '" + shot + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    return ::pclose(p);
  }

  // A column typed into through the form, and what it shows and stores.
  struct TTypedColumn {
    const char* field;
    const char* typed;
    const char* shown;   // after leaving the control
    const char* stored;  // the column's text in SQLite after saving
  };
  // Types each case into its field's control (over its whole text) and leaves it; checks what
  // each shows, saves, and checks what record 1 stores.
  template <size_t N>
  void TypeAndSave(TFormTester& t, TPartsForm* form, const TTypedColumn (&cases)[N]) {
    for (const auto& c : cases) {
      TWinControl* e = form->EditFor(c.field);
      t.Focus(e);
      t.Press('A', {ssCtrl});
      t.Type(c.typed);
      t.Tab();
      EXPECT_EQ(e->GetText(), c.shown) << c.field;
    }
    t.Click(form->NavButton("Save"));
    for (const auto& c : cases)
      EXPECT_EQ(Query(std::string("SELECT ") + c.field + " FROM Parts WHERE Id = 1"), c.stored)
          << c.field;
  }

  // The parts form open on `database` (by default the catalogue file, made first when missing),
  // with a tester over it. The form is freed when the test ends, also when an assertion ends it
  // early; a second call frees the form before it.
  TPartsForm* OpenPartsForm(const std::string& database = {}) {
    CloseForm();
    if (database.empty()) EnsureDemoDatabase(db_);
    form_ = std::make_unique<TPartsForm>(nullptr);
    tester_.emplace(form_.get());
    form_->OpenDatabase(database.empty() ? db_ : database);
    return form_.get();
  }
  TFormTester& Tester() { return *tester_; }

  std::string dir_, db_;

 private:
  void CloseForm() {
    tester_.reset();
    form_.reset();
  }

  TVRQSwitchScope switches_;
  std::unique_ptr<TPartsForm> form_;
  std::optional<TFormTester> tester_;
};

TEST_F(DemoTest, FirstRunCreatesTheCatalogueOnce) {
  EXPECT_TRUE(EnsureDemoDatabase(db_));
  EXPECT_EQ(Query("SELECT count(*) FROM Parts"), std::to_string(kDemoRowCount));
  EXPECT_EQ(Query("SELECT count(*) FROM Parts WHERE OnHand < 0 OR Discount > 1"), "0");
  EXPECT_FALSE(EnsureDemoDatabase(db_));  // an existing file is left as it is
  EXPECT_FALSE(std::filesystem::exists(db_ + ".creating"));
}

TEST_F(DemoTest, DefaultPathFollowsXdgDataHome) {
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  EXPECT_EQ(DefaultDemoDatabasePath(), dir_ + "/vrqnkt-demo/parts.db");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_NE(DefaultDemoDatabasePath().find("/.local/share/vrqnkt-demo/parts.db"), std::string::npos);
  unsetenv("XDG_DATA_HOME");
}

TEST_F(DemoTest, EditingARecordThroughTheKeyboardPostsIt) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Record 1 of 300"), std::string::npos);

  TWinControl* desc = form->EditFor("Description");
  t.Focus(desc);
  t.Press('A', {ssCtrl});
  t.Type("  Checked washer  ");
  t.Tab();  // leaving the edit writes the trimmed text to the record
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Edit"), std::string::npos);
  t.Click(form->NavButton("Save"));
  EXPECT_EQ(Query("SELECT Description FROM Parts WHERE Id = 1"), "Checked washer");
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Browse"), std::string::npos);

  t.Click(form->NavButton(">"));
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Record 2 of 300"), std::string::npos);
  t.Press(VK_END, {ssCtrl});
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Record 300 of 300"), std::string::npos);

  TBitmap& shot = t.RenderAll();
  EXPECT_EQ(shot.GetWidth(), form->GetWidth());
}

TEST_F(DemoTest, NumericColumnsAreTypedAndStoredInTheirOwnForm) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  const TTypedColumn cases[] = {
      {"OnHand", "-1234", "1,234", "1234"},  // a count takes no sign: the '-' beeps
      {"Adjustment", "-7", "-7", "-7"},
      {"UnitWeight", "2.5", "2.500", "2.5"},
      {"Discount", "25", "25.0%", "0.25"},  // shown as a percentage, stored as a fraction
      {"Tolerance", "3.5E-6", "3.50E-06", "3.5e-06"},
      {"Price", "1234.5", "$1,234.50", "1234.5"},  // the system's currency string
      {"Cost", "7.75", "7.75", "775"},             // in cents
  };
  int beeps = t.BeepCount();
  TypeAndSave(t, form, cases);
  EXPECT_EQ(t.BeepCount(), beeps + 1);
}

TEST_F(DemoTest, DateColumnsAreTypedAndPassingThroughKeepsThem) {
  EnsureDemoDatabase(db_);
  const std::string before = Query(
      "SELECT ReceivedDate || DeliveryTime || FirstYear || CountMonth || ClosedDay FROM Parts"
      " WHERE Id = 2");
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  form->NextClick(nullptr);
  for (const char* field : {"ReceivedDate", "DeliveryTime", "FirstYear", "CountMonth", "ClosedDay"}) {
    t.Focus(form->EditFor(field));
    t.Tab();
  }
  t.Focus(form->EditFor("Supplier"));
  t.Press('A', {ssCtrl});
  t.Type("Other supplier");
  t.Tab();
  t.Click(form->NavButton("Save"));
  EXPECT_EQ(Query("SELECT ReceivedDate || DeliveryTime || FirstYear || CountMonth || ClosedDay"
                  " FROM Parts WHERE Id = 2"),
            before);
  form->PriorClick(nullptr);
  const TTypedColumn cases[] = {
      {"ReceivedDate", "4/5/2023", "4/5/2023", "2023-04-05"},
      {"DeliveryTime", "14:45", "2:45 PM", "14:45:00"},
      {"FirstYear", "49", "2049", "2049"},  // two digits expanded by the cut-off rule
      {"CountMonth", "mar", "March", "3"},
      {"ClosedDay", "sun", "Sunday", "1"},
  };
  TypeAndSave(t, form, cases);
}

// The conventions the README promises: Enter moves on as Tab does, Esc undoes the field.
TEST_F(DemoTest, EnterMovesOnAndEscUndoesTheField) {
  TVRQSwitchScope switches;
  UseDemoKeyboardConventions();
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  const std::string supplier = Query("SELECT Supplier FROM Parts WHERE Id = 1");
  TWinControl* desc = form->EditFor("Description");
  t.Focus(desc);
  t.Type("Washer\n");
  EXPECT_EQ(t.Focused(), form->EditFor("Supplier"));
  t.Press(VK_END);
  t.Type("xyz");
  t.Press(VK_ESCAPE);
  EXPECT_EQ(form->EditFor("Supplier")->GetText(), supplier);
  // Typing over the whole selected value and Esc give the value back, not the first key typed.
  t.Press('A', {ssCtrl});
  t.Type("Acme");
  t.Press(VK_ESCAPE);
  EXPECT_EQ(form->EditFor("Supplier")->GetText(), supplier);
  t.Press(VK_RETURN);
  t.Click(form->NavButton("Save"));
  EXPECT_EQ(Query("SELECT Description FROM Parts WHERE Id = 1"), "Washer");
  EXPECT_EQ(Query("SELECT Supplier FROM Parts WHERE Id = 1"), supplier);
}

// Closing with unsaved changes asks first: Cancel stays, No drops them, Yes saves them, and a
// refused save keeps the form open with everything typed. The title shows the record and a '*'
// while it has unsaved changes.
TEST_F(DemoTest, ClosingWithUnsavedChangesAsksFirst) {
  EnsureDemoDatabase(db_);
  const std::string original = Query("SELECT Description FROM Parts WHERE Id = 1");
  const std::string partNo = Query("SELECT PartNo FROM Parts WHERE Id = 1");
  const std::string taken = Query("SELECT PartNo FROM Parts WHERE Id = 2");
  struct Case {
    const char* name;
    bool duplicate;  // the part number of another part typed too: the save is refused
    int answer;
    bool closes;
    std::string stored;
  } cases[] = {
      {"cancel", false, IDCANCEL, false, original},
      {"discard", false, IDNO, true, original},
      {"refused save", true, IDYES, false, original},
      {"save", false, IDYES, true, "Closing washer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPartsForm* form = OpenPartsForm();
    TFormTester& t = Tester();
    EXPECT_EQ(form->GetCaption(), "Parts catalogue - record 1");
    t.Focus(form->EditFor("Description"));
    t.Press('A', {ssCtrl});
    t.Type("Closing washer");
    if (c.duplicate) {
      t.Focus(form->EditFor("PartNo"));
      t.Press('A', {ssCtrl});
      t.Type(taken);
    }
    EXPECT_EQ(form->GetCaption(), "Parts catalogue - record 1 *");
    std::vector<std::string> shown;
    t.SetMessageBoxAnswer([&](const THeadlessMessageBox& b) {
      shown.push_back(b.Text);
      return shown.size() == 1 ? c.answer : IDOK;
    });
    form->Close();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].find("Save the changes to part " + partNo + "?"), 0u) << shown[0];
    EXPECT_EQ(form->GetVisible(), !c.closes);
    EXPECT_EQ(Query("SELECT Description FROM Parts WHERE Id = 1"), c.stored);
    if (!c.closes) {
      EXPECT_EQ(form->Parts()->GetState(), dsEdit);
      EXPECT_EQ(form->EditFor("Description")->GetText(), "Closing washer");
    }
  }
}

// The navigator follows the record: no moving past the ends, Save and Cancel only while
// editing, the part number in the delete question (No keeps it). Esc undoes the field first;
// Esc in a field with nothing typed cancels the record and clears the error it had.
TEST_F(DemoTest, NavigatorFollowsTheRecordAndEscCancelsIt) {
  TVRQSwitchScope switches;
  UseDemoKeyboardConventions();
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  auto enabled = [&] {
    std::string on;
    for (const char* b : {"|<", "<", ">", ">|", "New", "Delete", "Save", "Cancel"})
      on += form->NavButton(b)->GetEnabled() ? '1' : '0';
    return on;
  };
  EXPECT_EQ(enabled(), "00111100");
  t.Press(VK_END, {ssCtrl});
  EXPECT_EQ(enabled(), "11001100");
  const std::string partNo = form->Parts()->FieldByName("PartNo")->AsString();
  const std::string description = form->Parts()->FieldByName("Description")->AsString();
  t.SetMessageBoxAnswer([](const THeadlessMessageBox&) { return IDNO; });
  t.Click(form->NavButton("Delete"));
  ASSERT_FALSE(t.MessageBoxes().empty());
  EXPECT_EQ(t.MessageBoxes().back().Text, "Delete part " + partNo + "?");
  EXPECT_EQ(Query("SELECT count(*) FROM Parts"), std::to_string(kDemoRowCount));
  // The question as the window shows it: Esc answers No.
  t.Backend()->SetMessageBoxForms(true);
  t.OnModal([](TFormTester& m, TCustomForm&) { m.Press(VK_ESCAPE); });
  t.Click(form->NavButton("Delete"));
  t.OnModal(nullptr);
  t.Backend()->SetMessageBoxForms(false);
  EXPECT_EQ(t.MessageBoxes().back().Answer, IDNO);
  EXPECT_EQ(Query("SELECT count(*) FROM Parts"), std::to_string(kDemoRowCount));
  // The buttons say what they do when the pointer rests on them.
  t.MouseMove(form->NavButton("|<"));
  t.AdvanceClock(600);
  ASSERT_NE(Application->ShownHint(), nullptr);
  EXPECT_EQ(Application->ShownHint()->HintText(), "First part (Ctrl+Home)");
  t.MouseLeave();

  t.Focus(form->EditFor("PartNo"));
  t.Press('A', {ssCtrl});
  t.Type(Query("SELECT PartNo FROM Parts WHERE Id = 1"));
  t.SetMessageBoxAnswer([](const THeadlessMessageBox&) { return IDOK; });
  t.Press('S', {ssCtrl});  // refused: the part number is taken
  EXPECT_EQ(enabled(), "11001111");
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Part no. is already used"), std::string::npos);
  EXPECT_LE(TextWidthOf(form->StatusLabel()->GetFont(), form->StatusLabel()->GetCaption()),
            form->StatusLabel()->GetWidth());
  t.Focus(form->EditFor("Description"));
  t.Type("x");
  t.Press(VK_ESCAPE);  // the field's typing goes
  EXPECT_EQ(form->EditFor("Description")->GetText(), description);
  EXPECT_EQ(form->Parts()->GetState(), dsEdit);
  t.Press(VK_ESCAPE);  // then the record's changes
  EXPECT_EQ(form->Parts()->GetState(), dsBrowse);
  EXPECT_EQ(form->EditFor("PartNo")->GetText(), partNo);
  EXPECT_EQ(form->StatusLabel()->GetCaption().find("already used"), std::string::npos);
  EXPECT_EQ(form->GetCaption(), "Parts catalogue - record " + std::to_string(kDemoRowCount));
}

// Validation in the user's terms before the database is asked: a text is cut to its column's
// size as it is typed, and a required field left empty is named by its label and gets the focus.
TEST_F(DemoTest, TextsFitTheirColumnsAndARequiredFieldIsNamedByItsLabel) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  TWinControl* no = form->EditFor("PartNo");
  t.Focus(no);
  t.Press('A', {ssCtrl});
  const int beeps = t.BeepCount();
  t.Type("ABCDEFGHIJKLMNO");  // the column holds 12
  EXPECT_EQ(no->GetText(), "ABCDEFGHIJKL");
  EXPECT_EQ(t.BeepCount() - beeps, 3);
  t.Press('A', {ssCtrl});
  t.Press(VK_DELETE);
  t.Focus(form->EditFor("Supplier"));
  t.Press('S', {ssCtrl});
  ASSERT_FALSE(t.MessageBoxes().empty());
  EXPECT_EQ(t.MessageBoxes().back().Text, "Field 'Part no.' must have a value.");
  EXPECT_EQ(t.Focused(), no);
  EXPECT_EQ(form->Parts()->GetState(), dsEdit);
}

// The layout follows the window: the long texts and the status line widen with it, the Id stays
// at the right edge, and the window gets no smaller than the form was laid out for. Required
// fields are marked beside them.
TEST_F(DemoTest, LayoutFollowsTheWindowAndRequiredFieldsAreMarked) {
  TPartsForm* form = OpenPartsForm();
  const int w = form->GetWidth(), h = form->GetHeight();
  TWinControl* desc = form->EditFor("Description");
  TWinControl* id = form->EditFor("Id");
  const int descW = desc->GetWidth(), statusW = form->StatusLabel()->GetWidth(), idLeft = id->GetLeft();
  form->SetBounds(form->GetLeft(), form->GetTop(), w + 200, h + 50);
  EXPECT_EQ(desc->GetWidth(), descW + 200);
  EXPECT_EQ(form->StatusLabel()->GetWidth(), statusW + 200);
  EXPECT_EQ(id->GetLeft(), idLeft + 200);
  EXPECT_EQ(form->EditFor("OnHand")->GetWidth(), 90);  // a number keeps its width
  form->SetBounds(form->GetLeft(), form->GetTop(), 200, 200);
  EXPECT_EQ(form->GetWidth(), w);
  EXPECT_EQ(form->GetHeight(), h);
  EXPECT_EQ(desc->GetWidth(), descW);
  struct Case {
    const char* field;
    const char* caption;
  } cases[] = {{"PartNo", "Part &no. *"}, {"Description", "&Description *"}, {"Supplier", "&Supplier"},
               {"OnHand", "&On hand"}};  // a default makes a NOT NULL column no must
  for (const Case& c : cases) EXPECT_EQ(form->LabelFor(c.field)->GetCaption(), c.caption);
}

// On a display at twice the design's resolution the window opens twice the size, with its
// parts in proportion: a spin edit's buttons as wide as designed, twice, beside its number.
TEST_F(DemoTest, TheWindowOpensScaledWhenTheDisplayIs) {
  EnsureDemoDatabase(db_);
  struct Shown {
    int width, height, minWidth, statusRight, spinButton, buttonLeft, spinWidth;
  };
  auto shownAt = [&](int percent) {
    HeadlessBackend()->SetDisplayScale(percent);
    auto* form = new TPartsForm(nullptr);
    TFormTester t(form);
    form->OpenDatabase(db_);
    auto* q = dynamic_cast<TVRQDBIntSpinEdit*>(form->EditFor("PackQty"));
    TLabel* status = form->StatusLabel();
    Shown s{form->GetClientWidth(), form->GetClientHeight(), form->GetConstraints()->GetMinWidth(),
            status->ClientToScreen(TPoint{status->GetWidth(), 0}).X - form->ClientOrigin().X,
            q->UpButton()->GetWidth(), q->UpButton()->GetLeft(), q->GetClientWidth()};
    HeadlessBackend()->SetDisplayScale(100);
    delete form;
    return s;
  };
  const Shown one = shownAt(100), two = shownAt(200);
  EXPECT_EQ(two.width, 2 * one.width);
  EXPECT_EQ(two.height, 2 * one.height);
  EXPECT_EQ(two.minWidth, 2 * one.minWidth);
  EXPECT_EQ(two.width - two.statusRight, 2 * (one.width - one.statusRight));
  EXPECT_EQ(two.spinButton, 2 * one.spinButton);
  // The number ends where the buttons begin, and the buttons at the control's edge.
  EXPECT_EQ(two.buttonLeft + two.spinButton, two.spinWidth);
  EXPECT_EQ(two.spinWidth, 2 * one.spinWidth);
}

// The pack columns through their spin edits: clicks, Up/Down and PageUp step, and what was
// shown is what is stored.
TEST_F(DemoTest, PackColumnsAreSteppedBySpinEdits) {
  EnsureDemoDatabase(db_);
  const int qty = std::stoi(Query("SELECT PackQty FROM Parts WHERE Id = 1"));
  const double weight = std::stod(Query("SELECT PackWeight FROM Parts WHERE Id = 1"));
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  auto* q = dynamic_cast<TVRQDBIntSpinEdit*>(form->EditFor("PackQty"));
  auto* w = dynamic_cast<TVRQDBFloatSpinEdit*>(form->EditFor("PackWeight"));
  ASSERT_TRUE(q && w);
  t.Click(q->UpButton());
  t.Click(q->UpButton());
  t.Press(VK_DOWN);
  t.Press(VK_PRIOR);  // by ten
  t.Tab();
  EXPECT_EQ(t.Focused(), w->InnerEdit());
  t.Press(VK_UP);
  t.Press(VK_UP);
  t.Tab();
  t.Type("24");  // a two-digit model year, expanded when the edit is left
  t.Tab();
  const int month = std::stoi(Query("SELECT RestockMonth FROM Parts WHERE Id = 1"));
  const int day = std::stoi(Query("SELECT DeliveryDay FROM Parts WHERE Id = 1"));
  t.Press(VK_PRIOR);  // three months on, round the year
  t.Tab();
  t.Press(VK_DOWN);  // the day before, round the week
  t.Tab();
  t.Click(form->NavButton("Save"));
  EXPECT_EQ(Query("SELECT PackQty FROM Parts WHERE Id = 1"), std::to_string(qty + 11));
  EXPECT_EQ(Query("SELECT ModelYear FROM Parts WHERE Id = 1"), "2024");
  EXPECT_EQ(Query("SELECT RestockMonth FROM Parts WHERE Id = 1"),
            std::to_string(month + 3 > 12 ? month + 3 - 12 : month + 3));
  EXPECT_EQ(Query("SELECT DeliveryDay FROM Parts WHERE Id = 1"), std::to_string(day == 1 ? 7 : day - 1));
  EXPECT_DOUBLE_EQ(std::stod(Query("SELECT PackWeight FROM Parts WHERE Id = 1")), weight + 1);
}

// The stock value and the bulk price are worked out with the calculator (Alt+Down, the sum,
// Enter): the file keeps the computed total while the form shows it with two decimals.
TEST_F(DemoTest, TotalsAreWorkedOutWithTheCalculator) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  auto* total = dynamic_cast<TVRQDBCalcEdit*>(form->EditFor("StockValue"));
  auto* bulk = dynamic_cast<TVRQDbCurrencyCalcEdit*>(form->EditFor("BulkPrice"));
  ASSERT_TRUE(total && bulk);
  std::string typed;
  t.OnModal([&](TFormTester& m, TCustomForm&) {
    m.Type(typed);
    m.Press(VK_RETURN);
  });
  typed = "12*3.333";
  t.Focus(total);
  t.Press(VK_DOWN, {ssAlt});
  EXPECT_EQ(total->InnerEdit()->GetText(), "40.00");
  typed = "3*19.99";
  t.Click(bulk->CalcButton(), 10, 10);
  EXPECT_EQ(bulk->InnerEdit()->GetText(), "$59.97");
  t.Click(form->NavButton("Save"));
  EXPECT_DOUBLE_EQ(std::stod(Query("SELECT StockValue FROM Parts WHERE Id = 1")), 39.996);
  EXPECT_DOUBLE_EQ(std::stod(Query("SELECT BulkPrice FROM Parts WHERE Id = 1")), 59.97);
}

// A catalogue made before the pack columns gets them, filled, when it is opened again.
TEST_F(DemoTest, AnOlderCatalogueGetsTheLaterColumns) {
  EnsureDemoDatabase(db_);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE Parts DROP COLUMN Status;"
                               "ALTER TABLE Parts DROP COLUMN BulkPrice;"
                               "ALTER TABLE Parts DROP COLUMN StockValue;"
                               "ALTER TABLE Parts DROP COLUMN Cost;"
                               "ALTER TABLE Parts DROP COLUMN Price;"
                               "ALTER TABLE Parts DROP COLUMN ClosedDay;"
                               "ALTER TABLE Parts DROP COLUMN CountMonth;"
                               "ALTER TABLE Parts DROP COLUMN FirstYear;"
                               "ALTER TABLE Parts DROP COLUMN DeliveryTime;"
                               "ALTER TABLE Parts DROP COLUMN ReceivedDate;"
                               "ALTER TABLE Parts DROP COLUMN DeliveryDay;"
                               "ALTER TABLE Parts DROP COLUMN RestockMonth;"
                               "ALTER TABLE Parts DROP COLUMN ModelYear;"
                               "ALTER TABLE Parts DROP COLUMN PackWeight;"
                               "ALTER TABLE Parts DROP COLUMN PackQty;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_FALSE(EnsureDemoDatabase(db_));
  EXPECT_EQ(Query("SELECT count(*) FROM Parts WHERE PackQty >= 1 AND PackWeight > 0"
                  " AND ModelYear BETWEEN 1990 AND 2024 AND RestockMonth BETWEEN 1 AND 12"
                  " AND DeliveryDay BETWEEN 1 AND 7 AND ReceivedDate BETWEEN '2024-01-01' AND"
                  " '2024-12-31' AND DeliveryTime BETWEEN '07:00:00' AND '16:45:00'"
                  " AND FirstYear BETWEEN 1950 AND 2019 AND CountMonth BETWEEN 1 AND 12"
                  " AND ClosedDay BETWEEN 1 AND 7 AND Price > 0"
                  " AND Status IN ('In stock', 'On order', 'Discontinued')"
                  " AND Cost = CAST(round(Price * 62) AS INTEGER)"
                  " AND StockValue = round(OnHand * Price, 2)"
                  " AND BulkPrice = round(Price * PackQty * 0.9, 2)"),
            std::to_string(kDemoRowCount));
  EXPECT_FALSE(EnsureDemoDatabase(db_));  // a file that has them is left alone
}

// The status is picked from a list; the stock-take month and closing day lists beside their
// edits show what the edits hold, and the edits what the lists chose.
TEST_F(DemoTest, ListsBesideTheEditsStayInStep) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  auto* status = dynamic_cast<TVRQDBComboBox*>(form->ListFor("Status"));
  auto* month = dynamic_cast<TVRQDBMonthComboBox*>(form->ListFor("CountMonth"));
  auto* day = dynamic_cast<TVRQDBDOWComboBox*>(form->ListFor("ClosedDay"));
  ASSERT_TRUE(status && month && day);
  EXPECT_EQ(status->GetText(), Query("SELECT Status FROM Parts WHERE Id = 1"));
  EXPECT_EQ(month->GetMonth(), std::stoi(Query("SELECT CountMonth FROM Parts WHERE Id = 1")));
  EXPECT_EQ(day->GetDOW(), std::stoi(Query("SELECT ClosedDay FROM Parts WHERE Id = 1")));
  // Each list comes next after its edit in the Tab order.
  t.Focus(form->EditFor("CountMonth"));
  t.Press('A', {ssCtrl});
  t.Type("mar");
  t.Tab();
  EXPECT_EQ(t.Focused(), month);
  EXPECT_EQ(month->GetText(), "March");
  t.Press(VK_DOWN);
  t.Tab();
  EXPECT_EQ(t.Focused(), form->EditFor("ClosedDay"));
  EXPECT_EQ(form->EditFor("CountMonth")->GetText(), "April");
  t.Tab();
  EXPECT_EQ(t.Focused(), day);
  t.Press(VK_HOME);
  t.Tab();
  EXPECT_EQ(form->EditFor("ClosedDay")->GetText(), "Sunday");
  t.Focus(form->EditFor("PartNo"));
  t.Tab();
  EXPECT_EQ(t.Focused(), status);
  t.Press(VK_END);
  t.Tab();
  EXPECT_EQ(t.Focused(), form->EditFor("Description"));
  t.Click(form->NavButton("Save"));
  EXPECT_EQ(Query("SELECT Status || '/' || CountMonth || '/' || ClosedDay FROM Parts WHERE Id = 1"),
            "Discontinued/4/1");
}

// Alt and a label's underlined letter reach that label's control, and no other label takes
// the same letter.
TEST_F(DemoTest, EachAcceleratorReachesItsOwnControl) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  int checked = 0;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* label = dynamic_cast<TLabel*>(form->Components(i));
    if (!label || !label->GetFocusControl()) continue;
    const std::string caption = label->GetCaption();
    const size_t amp = caption.find('&');
    if (amp == std::string::npos || amp + 1 >= caption.size()) continue;
    t.Focus(form->Grid());
    t.Press(static_cast<Word>(std::toupper(static_cast<unsigned char>(caption[amp + 1]))), {ssAlt});
    TWinControl* focused = t.Focused();
    // A spin or calculator edit's own edit is inside it, and that edit (not the panel around
    // it) has the focus, where typing goes.
    EXPECT_TRUE(focused && focused->GetTabStop()) << caption;
    TControl* at = focused;
    while (at && at != label->GetFocusControl()) at = at->GetParent();
    EXPECT_TRUE(at) << caption;
    ++checked;
  }
  EXPECT_GT(checked, 20);
}

// What is typed after an accelerator is stored, also in the month and weekday spin edits,
// whose panels keep a focus of their own: there the typing was dropped.
TEST_F(DemoTest, TypingAfterAnAcceleratorIsStored) {
  OpenPartsForm();
  TFormTester& t = Tester();
  const struct {
    char letter;
    const char* typed;
    const char* column;
    const char* stored;
  } cases[] = {{'R', "Sep", "RestockMonth", "9"}, {'V', "Fri", "DeliveryDay", "6"},
               {'Q', "24", "PackQty", "24"}};
  for (const auto& c : cases) {
    t.Press(static_cast<Word>(c.letter), {ssAlt});
    t.Type(c.typed);
  }
  t.Press('S', {ssCtrl});
  for (const auto& c : cases)
    EXPECT_EQ(Query(std::string("SELECT ") + c.column + " FROM Parts WHERE Id = 1"), c.stored)
        << c.column;
}

// The grid and the record are on one data source: a move in either shows in the other, and
// what is typed into the record shows in its row.
TEST_F(DemoTest, TheGridAndTheRecordMoveTogether) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  TDBGrid* grid = form->Grid();
  ASSERT_TRUE(grid);
  TWinControl* no = form->EditFor("PartNo");
  auto partNo = [&](int id) { return Query("SELECT PartNo FROM Parts WHERE Id = " + std::to_string(id)); };
  t.Focus(grid);
  t.Press(VK_DOWN);
  t.Press(VK_DOWN);
  EXPECT_EQ(no->GetText(), partNo(3));
  const TRect fifth = grid->DataCellRect(1, 4);
  t.Click(grid, (fifth.Left + fifth.Right) / 2, (fifth.Top + fifth.Bottom) / 2);
  EXPECT_EQ(no->GetText(), partNo(5));
  EXPECT_EQ(t.Focused(), grid);
  // The record's keys move the grid: the last part is on its last visible row.
  t.Focus(form->EditFor("Description"));
  t.Press(VK_END, {ssCtrl});
  EXPECT_EQ(grid->TopRow(), kDemoRowCount - grid->VisibleRowCount());
  EXPECT_EQ(grid->CellText(0, grid->VisibleRowCount() - 1), partNo(kDemoRowCount));
  t.Press('A', {ssCtrl});
  t.Type("Typed in the record");
  t.Tab();
  EXPECT_EQ(grid->CellText(1, grid->VisibleRowCount() - 1), "Typed in the record");
  // The status is picked in the record's list only: a letter in its cell beeps and writes nothing.
  t.Focus(grid);
  grid->SetSelectedIndex(2);
  const int beeps = t.BeepCount();
  t.Type("x");
  EXPECT_EQ(t.BeepCount(), beeps + 1);
  EXPECT_FALSE(grid->EditorMode());
  EXPECT_EQ(form->Parts()->FieldByName("Status")->AsString(),
            Query("SELECT Status FROM Parts WHERE Id = " + std::to_string(kDemoRowCount)));
}

// A title click sorts the parts by its column (again: the other way), and typing in the sorted
// grid finds the first part whose value there starts so; the record follows.
TEST_F(DemoTest, TitleClicksSortTheGridAndTypingFindsInIt) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  TDBGrid* grid = form->Grid();
  t.Focus(grid);
  const TRect title = grid->DataCellRect(1, -1);
  t.Click(grid, title.Left + 10, title.Top + 5);
  t.Press(VK_HOME, {ssCtrl});
  EXPECT_EQ(grid->CellText(1, 0),
            Query("SELECT Description FROM Parts ORDER BY Description COLLATE NOCASE, Id LIMIT 1"));
  const std::string wanted = Query("SELECT Description FROM Parts WHERE Id = 7");
  t.Type(AnsiLowerCase(wanted.substr(0, 4)));
  EXPECT_EQ(grid->SearchText(), AnsiLowerCase(wanted.substr(0, 4)));
  EXPECT_EQ(form->EditFor("Description")->GetText().substr(0, 4), wanted.substr(0, 4));
  EXPECT_FALSE(grid->EditorMode());
  t.Click(grid, title.Left + 10, title.Top + 5);
  t.Press(VK_HOME, {ssCtrl});
  EXPECT_EQ(grid->CellText(1, 0),
            Query("SELECT Description FROM Parts ORDER BY Description COLLATE NOCASE DESC, Id LIMIT 1"));
}

// Ctrl+F finds a part by the start of its number or description (or the whole value), in any
// case unless asked; a miss says so, beeps and leaves the record where it was.
TEST_F(DemoTest, CtrlFFindsAPartByNumberOrDescription) {
  EnsureDemoDatabase(db_);
  const std::string desc7 = Query("SELECT Description FROM Parts WHERE Id = 7");
  const std::string firstWasher =
      Query("SELECT min(Id) FROM Parts WHERE lower(Description) LIKE 'washer%'");
  struct Case {
    std::string typed;
    bool inDescription, matchCase, wholeValue;
    std::string foundId;  // empty: nothing found
  } cases[] = {
      {"p-10014", false, false, false, "2"},
      {"P-1002", false, false, false, "3"},  // the first whose number starts so (P-10021)
      {"p-10014", false, true, false, ""},
      {"P-1002", false, false, true, ""},
      {"WASHER", true, false, false, firstWasher},
      {"Washer", true, false, true, ""},
      {desc7, true, true, true, "7"},
      {"no such part", true, false, false, ""},
  };
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form->Parts()->SetRecNo(10);
    t.Focus(form->EditFor("Supplier"));
    const int beeps = t.BeepCount();
    bool shown = false;
    std::string said;
    t.OnModal([&](TFormTester& m, TCustomForm& f) {
      auto* find = dynamic_cast<TFindPartForm*>(&f);
      ASSERT_TRUE(find);
      shown = true;
      m.Type(c.typed);  // over the last text, which the dialog selects
      m.Focus(find->LookIn());
      m.Press(c.inDescription ? VK_END : VK_HOME);
      if (find->MatchCase()->GetChecked() != c.matchCase) m.Click(find->MatchCase());
      if (find->WholeValue()->GetChecked() != c.wholeValue) m.Click(find->WholeValue());
      m.Focus(find->TextEdit());
      m.Press(VK_RETURN);
      said = find->Message()->GetCaption();
      if (f.GetModalResult() == mrNone) {
        EXPECT_EQ(m.Focused(), find->TextEdit());  // ready for another try
        m.Press(VK_ESCAPE);
      }
    });
    t.Press('F', {ssCtrl});
    EXPECT_TRUE(shown);
    if (c.foundId.empty()) {
      EXPECT_EQ(form->Parts()->GetRecNo(), 10);
      EXPECT_EQ(said.find("No part has a"), 0u) << said;
      EXPECT_NE(said.find(c.typed), std::string::npos) << said;
      EXPECT_EQ(t.BeepCount(), beeps + 1);
    } else {
      EXPECT_EQ(form->Parts()->FieldByName("Id")->AsString(), c.foundId);
      EXPECT_EQ(t.BeepCount(), beeps);
    }
  }
  t.OnModal(nullptr);
}

// The filter box over the grid: Enter applies an expression, a refused one is told under the
// box with a beep and changes nothing, Esc shows every part again.
TEST_F(DemoTest, TheFilterBoxShowsTheMatchingParts) {
  EnsureDemoDatabase(db_);
  const std::string all = std::to_string(kDemoRowCount);
  auto matching = [&](const std::string& where) {
    return std::pair{Query("SELECT count(*) FROM Parts WHERE " + where),
                     Query("SELECT PartNo FROM Parts WHERE " + where + " ORDER BY Id LIMIT 1")};
  };
  const auto onOrder = matching("Status = 'On order' AND OnHand < 1000");
  const auto washers = matching("Description LIKE 'Washer%'");
  struct Case {
    std::string typed;
    std::pair<std::string, std::string> shown;  // how many, and the first part number
    bool refused;
  } cases[] = {
      {"Status = 'On order' AND OnHand < 1000", onOrder, false},
      {"  Description LIKE 'Washer%'  ", washers, false},
      {"Colour = 'red'", washers, true},  // no such column: the washers stay
      {"OnHand >", washers, true},
      {"PartNo = 'x'' OR 1 = 1 --'", {"0", ""}, false},  // one quoted text, matching no part
      {"", {all, Query("SELECT PartNo FROM Parts WHERE Id = 1")}, false},
  };
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = t.BeepCount();
    t.Focus(form->FilterBox());
    t.Press('A', {ssCtrl});
    t.Press(VK_DELETE);
    t.Type(c.typed);
    t.Press(VK_RETURN);
    EXPECT_EQ(form->Parts()->GetRecordCount(), std::stoi(c.shown.first));
    if (!c.shown.second.empty()) {
      EXPECT_EQ(form->Grid()->CellText(0, 0), c.shown.second);
    }
    EXPECT_EQ(t.BeepCount(), beeps + (c.refused ? 1 : 0));
    EXPECT_EQ(form->FilterNote()->GetCaption().find("e.g. ") != 0, c.refused)
        << form->FilterNote()->GetCaption();
    EXPECT_EQ(form->FilterBox()->GetText(), c.typed);  // the typing stays to be mended
    EXPECT_EQ(t.Focused(), form->FilterBox());
  }
  t.Type("Status = 'Discontinued'");
  t.Press(VK_RETURN);
  EXPECT_NE(form->StatusLabel()->GetCaption().find(" of " + matching("Status = 'Discontinued'").first +
                                                   " (filtered)"),
            std::string::npos)
      << form->StatusLabel()->GetCaption();
  // Find looks among the parts shown, and a miss says so.
  std::string said;
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    auto* find = dynamic_cast<TFindPartForm*>(&f);
    ASSERT_TRUE(find);
    m.Type(Query("SELECT PartNo FROM Parts WHERE Status <> 'Discontinued' LIMIT 1"));
    m.Press(VK_RETURN);
    said = find->Message()->GetCaption();
  });
  t.Press('F', {ssCtrl});
  t.OnModal(nullptr);
  EXPECT_EQ(said.find("No part the filter shows has a part number"), 0u) << said;
  t.Focus(form->FilterBox());
  t.Press(VK_ESCAPE);
  EXPECT_EQ(form->FilterBox()->GetText(), "");
  EXPECT_EQ(form->Parts()->GetRecordCount(), kDemoRowCount);
}

// Esc in the filter box belongs to the box: the record's unsaved typing stays and is saved.
TEST_F(DemoTest, EscInTheFilterBoxKeepsTheRecordsTyping) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  TWinControl* desc = form->EditFor("Description");
  t.Focus(desc);
  t.Press('A', {ssCtrl});
  t.Type("Typed before the filter");
  t.Tab();
  t.Click(form->FilterBox());
  t.Press(VK_ESCAPE);
  EXPECT_EQ(form->Parts()->GetState(), dsEdit);
  EXPECT_EQ(desc->GetText(), "Typed before the filter");
  t.Press('S', {ssCtrl});
  EXPECT_EQ(Query("SELECT Description FROM Parts WHERE Id = 1"), "Typed before the filter");
}

// Esc in an open list closes it and drops the choice; the next Esc cancels the record.
TEST_F(DemoTest, EscClosesAnOpenListBeforeItCancelsTheRecord) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  auto* month = dynamic_cast<TVRQDBMonthComboBox*>(form->ListFor("CountMonth"));
  ASSERT_TRUE(month);
  const std::string stored = month->GetText();
  t.Focus(month);
  t.Press(VK_DOWN, {ssAlt});
  ASSERT_TRUE(month->GetDroppedDown());
  t.Press(VK_DOWN);
  t.Press(VK_ESCAPE);
  EXPECT_FALSE(month->GetDroppedDown());
  EXPECT_EQ(month->GetText(), stored);
  t.Press(VK_ESCAPE);
  EXPECT_EQ(form->Parts()->GetState(), dsBrowse);
  EXPECT_EQ(month->GetText(), stored);
}

// A value the table's CHECK constraints refuse is told by the edit itself as the user leaves
// it, naming the field by its label: nothing reaches the database, the typing stays and the
// user goes on in that field.
TEST_F(DemoTest, AValueOutsideTheTablesRangeIsToldOnLeavingTheField) {
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  struct Case {
    const char* field;
    const char* typed;
    const char* said;
    const char* shown;  // the edit's text afterwards
  } const cases[] = {
      {"Discount", "150", "Discount: Your entered Value is above the acceptable limit of 100.0", "150.0%"},
      {"Price", "-2.5", "List price: Your entered Value is below the acceptable limit of $0.00", "($2.50)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::string stored = Query(std::string("SELECT ") + c.field + " FROM Parts WHERE Id = 1");
    TWinControl* e = form->EditFor(c.field);
    t.Focus(e);
    t.Press('A', {ssCtrl});
    t.Type(c.typed);
    const size_t boxes = t.MessageBoxes().size();
    t.Tab();
    ASSERT_EQ(t.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(t.MessageBoxes().back().Text, c.said);
    EXPECT_EQ(t.Focused(), e);
    EXPECT_EQ(e->GetText(), c.shown);
    // Saving: the edit says it again, as the click takes the focus; the database is not asked.
    t.Click(form->NavButton("Save"));
    EXPECT_EQ(t.MessageBoxes().size(), boxes + 2);
    EXPECT_EQ(Query(std::string("SELECT ") + c.field + " FROM Parts WHERE Id = 1"), stored);
    t.Press(VK_ESCAPE);  // the typing undone,
    t.Press(VK_ESCAPE);  // the record's changes dropped
    EXPECT_EQ(form->Parts()->GetState(), dsBrowse);
  }
}

TEST_F(DemoTest, ARefusedPostKeepsTheTypingAndShowsTheError) {
  EnsureDemoDatabase(db_);
  std::string taken = Query("SELECT PartNo FROM Parts WHERE Id = 2");
  TPartsForm* form = OpenPartsForm();
  TFormTester& t = Tester();
  TWinControl* no = form->EditFor("PartNo");
  t.Focus(no);
  t.Press('A', {ssCtrl});
  t.Type(taken);  // PartNo is unique: the post must fail
  t.Tab();
  t.Click(form->NavButton("Save"));
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  // In the user's words, naming the field by its label; the database's text is a detail.
  const std::string said = "Part no. is already used by another part.";
  EXPECT_EQ(t.MessageBoxes()[0].Text.find(said + "\n\nDetail: "), 0u) << t.MessageBoxes()[0].Text;
  EXPECT_NE(t.MessageBoxes()[0].Text.find("UNIQUE"), std::string::npos) << t.MessageBoxes()[0].Text;
  EXPECT_EQ(t.Focused(), no);  // back at the field at fault
  EXPECT_EQ(form->Parts()->GetState(), dsEdit);
  EXPECT_EQ(form->Parts()->FieldByName("PartNo")->AsString(), taken);
  EXPECT_NE(form->StatusLabel()->GetCaption().find(said), std::string::npos);
  t.Click(form->NavButton("Cancel"));
  EXPECT_EQ(form->Parts()->GetState(), dsBrowse);
  EXPECT_NE(Query("SELECT PartNo FROM Parts WHERE Id = 1"), taken);
}

// A first run that cannot finish the database (a full disk) leaves no file behind, so the next
// run builds it again instead of opening a half-made one.
class DemoDatabaseWriteFailure : public ::testing::TestWithParam<TWriteFault> {};

TEST_P(DemoDatabaseWriteFailure, LeavesNoFileBehind) {
  TFailingFolder dir;
  PREPARE_WRITE_FAULT(dir, GetParam(), 16 * 1024);
  dir.Engage();
  EXPECT_THROW(EnsureDemoDatabase(dir.File("parts.db")), Exception);
  dir.Release();
  EXPECT_EQ(dir.Names(), std::set<std::string>{});
}

INSTANTIATE_WRITE_FAULTS(DemoDatabaseWriteFailure);

// The program reports every error at the top and fails with status 1; it never aborts.
TEST_F(DemoTest, ProgramReportsAFailedScreenshotAndExitsWithFailure) {
  struct Case {
    const char* screenshot;
    const char* says;
  } cases[] = {
      {"/missing/shot.png", "demo: Cannot create file"},
      {"", "demo: Cannot write file"},  // the folder itself: a file cannot replace it
  };
  for (const Case& c : cases) {
    const std::string shot = dir_ + c.screenshot;
    std::string out;
    int status = RunHeadless(db_, shot, out);
    ASSERT_TRUE(WIFEXITED(status)) << c.screenshot << ": " << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    EXPECT_NE(out.find(std::string(c.says) + " \"" + shot + "\": "), std::string::npos) << out;
  }
}

// The demo on a PostgreSQL server: the program creates the table (and shows no password); a
// save over a record another user changed meanwhile is refused with the conflict and keeps what
// was typed, and after a refresh the user's save goes through.
TEST_F(DemoTest, TwoUsersOnOneServerTable) {
  TPgTestServer& server = TPgTestServer::Shared();
  if (!server.Available()) {
    if (!server.Installed()) GTEST_SKIP() << "PostgreSQL test skipped: " << server.Reason();
    FAIL() << server.Reason();
  }
  const std::string uri = "postgresql://vrq@127.0.0.1:" + std::to_string(server.Port()) + "/postgres";
  const std::string withPassword =
      "postgresql://vrq:" + server.Password() + "@127.0.0.1:" + std::to_string(server.Port()) + "/postgres";
  std::string out;
  int status = RunHeadless(withPassword, dir_ + "/shot.png", out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("Created the sample table Parts on " + uri), std::string::npos) << out;
  EXPECT_EQ(out.find(server.Password()), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/shot.png"));
  EXPECT_FALSE(EnsureServerDemoTable(uri));  // there already: left as it is

  TPartsForm* form = OpenPartsForm(uri);
  TFormTester& t = Tester();
  EXPECT_NE(form->StatusLabel()->GetCaption().find("Record 1 of 300"), std::string::npos);
  // Another user changes the first record after this form read it.
  TComponent owner(nullptr);
  auto* other = new TPgDataSet(&owner);
  other->SetConnectionString(uri);
  other->SetTableName("Parts");
  other->Open();
  other->Edit();
  other->FieldByName("Description")->SetAsString("Ann's washer");
  other->Post();

  size_t boxes = t.MessageBoxes().size();
  t.Focus(form->EditFor("Description"));
  t.Press('A', {ssCtrl});
  t.Type("Bob's washer");
  t.Tab();
  t.Click(form->NavButton("Save"));
  ASSERT_EQ(t.MessageBoxes().size(), boxes + 1);
  EXPECT_NE(t.MessageBoxes().back().Text.find("changed by another user"), std::string::npos);
  EXPECT_EQ(form->Parts()->GetState(), dsEdit);
  EXPECT_EQ(form->Parts()->FieldByName("Description")->AsString(), "Bob's washer");
  other->Refresh();
  EXPECT_EQ(other->FieldByName("Description")->AsString(), "Ann's washer");  // not overwritten

  t.Click(form->NavButton("Cancel"));
  form->Parts()->Refresh();
  EXPECT_EQ(form->Parts()->FieldByName("Description")->AsString(), "Ann's washer");
  t.Focus(form->EditFor("Description"));
  t.Press('A', {ssCtrl});
  t.Type("Bob's washer");
  t.Tab();
  t.Click(form->NavButton("Save"));
  EXPECT_EQ(form->Parts()->GetState(), dsBrowse);
  other->Refresh();
  EXPECT_EQ(other->FieldByName("Description")->AsString(), "Bob's washer");

  // The server's refusals are told in the user's words too, naming the field by its label,
  // and the focus goes there. A negative price is written past its edit (as a program would):
  // typed, the edit itself refuses it, by the CHECK read from the server's catalogue.
  other->Next();
  struct Refusal {
    const char* field;
    std::string value;
    bool typed;
    const char* said;
  } const refusals[] = {
      {"PartNo", other->FieldByName("PartNo")->AsString(), true, "Part no. is already used by another part."},
      {"Price", "-1", false, "List price is outside the values allowed."},
  };
  for (const auto& [field, value, typed, said] : refusals) {
    SCOPED_TRACE(field);
    boxes = t.MessageBoxes().size();
    if (typed) {
      t.Focus(form->EditFor(field));
      t.Press('A', {ssCtrl});
      t.Type(value);
      t.Focus(form->EditFor("Description"));
    } else {
      form->Parts()->Edit();
      form->Parts()->FieldByName(field)->SetAsString(value);
    }
    t.Click(form->NavButton("Save"));
    ASSERT_EQ(t.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(t.MessageBoxes().back().Text.find(std::string(said) + "\n\nDetail: "), 0u)
        << t.MessageBoxes().back().Text;
    EXPECT_EQ(t.Focused(), form->EditFor(field));
    t.Click(form->NavButton("Cancel"));
  }
  boxes = t.MessageBoxes().size();
  t.Focus(form->EditFor("Price"));
  t.Press('A', {ssCtrl});
  t.Type("-1");
  t.Focus(form->EditFor("Description"));
  ASSERT_EQ(t.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(t.MessageBoxes().back().Text.find("List price: Your entered Value is below the acceptable limit of "), 0u)
      << t.MessageBoxes().back().Text;
  EXPECT_EQ(t.Focused(), form->EditFor("Price"));
  t.Click(form->NavButton("Cancel"));
}

}  // namespace
