// The suite's edits as the data-aware grid's in-place editors: one per field kind, commit and
// cancel, a refused post, the grid's colour rules on the rendered editor, and no editor on a
// cell showing stored text its field cannot read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/VRQGlobals.h"
#include "platform/controls/Edit.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQGridEditors.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

class GridEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(VRQGridEditorsRegistered());
    Data->FieldDefs().Add("Name", ftString, 20);
    Data->FieldDefs().Add("Qty", ftInteger);
    Data->FieldDefs().Add("Price", ftFloat);
    Data->FieldDefs().Add("Cost", ftCurrency);
    Data->FieldDefs().Add("Made", ftDate);
    Source->SetDataSet(Data);
    Data->Open();
    Data->AppendRecord({"Bolt", "5", "1.5", "2", ""});
    Data->AppendRecord({"Nut", "7", "-3.25", "-4", ""});
    Data->First();
    Grid = T.Create<TDBGrid>(0, 0, 390, 200);
    Grid->SetDataSource(Source);
    Other = T.Create<TEdit>(0, 220, 100, 21);
    T.Focus(Grid);
  }
  void OpenCell(int Column) {
    Grid->SetSelectedIndex(Column);
    T.Press(VK_F2);
    ASSERT_TRUE(Grid->EditorMode());
  }
  TFormTester T{400, 300};
  TMemDataSet* Data = new TMemDataSet(T.Form());
  TDataSource* Source = new TDataSource(T.Form());
  TDBGrid* Grid = nullptr;
  TEdit* Other = nullptr;
};

TEST_F(GridEdit, EachFieldKindGetsItsEditAndTabCommits) {
  struct Case {
    int Column;
    const char* EditorClass;
    std::string Typed, Stored;
  };
  const Case cases[] = {
      {0, "TVRQNKTDbEdit", "Washer", "Washer"},
      {1, "TVRQDbIntEdit", "42", "42"},
      {2, "TVRQDbFloatEdit", "2.75", "2.75"},
      {3, "TVRQDbCurrencyEdit", "9", "9"},
      {4, "TEdit", "03/04/2021", "3/4/2021"},  // no suite edit for dates here: the plain edit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.EditorClass);
    Grid->SetSelectedIndex(c.Column);
    T.Type("x");  // a character opens the editor with the character as its first input
    ASSERT_TRUE(Grid->EditorMode());
    TWinControl* e = Grid->InplaceEditor();
    EXPECT_EQ(e->ClassName(), c.EditorClass);
    EXPECT_EQ(e->GetParent(), Grid);
    // Replace what is there with the value to store.
    T.Press(VK_HOME);
    T.Press(VK_END, {ssShift});
    T.Type(c.Typed);
    T.Tab();
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->GetSelectedIndex(), std::min(c.Column + 1, 4));
    EXPECT_EQ(Data->State(), dsEdit);
    EXPECT_EQ(Data->FieldByName(Data->Fields()[c.Column]->GetFieldName())->GetText(), c.Stored);
  }
  T.Press(VK_DOWN);  // moving the record posts it
  EXPECT_EQ(Data->State(), dsBrowse);
  EXPECT_EQ(Data->RecNo(), 2);
  Data->First();
  EXPECT_EQ(Data->FieldByName("Name")->GetText(), "Washer");
  EXPECT_EQ(Data->FieldByName("Qty")->AsInteger(), 42);
}

TEST_F(GridEdit, EscCancelsTheCellOnly) {
  OpenCell(0);
  T.Type("Screw");
  T.Press(VK_ESCAPE);
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_EQ(Data->State(), dsBrowse);  // nothing was written: the record is left as it was
  EXPECT_EQ(Data->FieldByName("Name")->GetText(), "Bolt");
  EXPECT_EQ(T.Focused(), Grid);

  // A cell already committed stays when a later one is cancelled.
  OpenCell(1);
  T.Press(VK_HOME);
  T.Press(VK_END, {ssShift});
  T.Type("9");
  T.Press(VK_RETURN);
  OpenCell(2);
  T.Type("8");
  T.Press(VK_ESCAPE);
  EXPECT_EQ(Data->State(), dsEdit);
  EXPECT_EQ(Data->FieldByName("Qty")->AsInteger(), 9);
  EXPECT_EQ(Data->FieldByName("Price")->GetText(), "1.5");
}

TEST_F(GridEdit, ARefusedPostKeepsTheRowInEditWithTheTyping) {
  Data->SetBeforePost([](TDataSet* ds) {
    if (ds->FieldByName("Qty")->AsInteger() < 0) DatabaseError("Qty must not be negative");
  });
  OpenCell(1);
  T.Press(VK_HOME);
  T.Press(VK_END, {ssShift});
  T.Type("-6");
  T.Press(VK_DOWN);
  EXPECT_EQ(T.HandledExceptions().size(), 1u);
  EXPECT_EQ(Data->State(), dsEdit);
  EXPECT_EQ(Data->RecNo(), 1);
  EXPECT_EQ(Data->FieldByName("Qty")->GetText(), "-6");
  EXPECT_EQ(Grid->CellText(1, 0), "-6");
}

// Something else moving the dataset while a cell is edited (a navigator, another control):
// the typing is written and posted as the form's own edits are and the editor closes, never
// left over another record; a refused post keeps the record, the editor and the typing.
TEST_F(GridEdit, AMoveMadeElsewhereFinishesTheOpenCell) {
  Data->SetBeforePost([](TDataSet* ds) {
    if (ds->FieldByName("Name")->GetText() == "Refused") DatabaseError("Not this name");
  });
  auto retype = [&](int Column, const std::string& Text) {
    OpenCell(Column);
    T.Press(VK_HOME);
    T.Press(VK_END, {ssShift});
    T.Type(Text);
  };
  const struct {
    int Column;
    std::string Typed, Stored;
  } cases[] = {{0, "Washer", "Washer"}, {4, "03/04/2021", "3/4/2021"}};  // bound and plain
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Column);
    Data->First();
    retype(c.Column, c.Typed);
    Data->Next();
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(T.Focused(), Grid);
    EXPECT_EQ(Data->RecNo(), 2);
    EXPECT_EQ(Data->State(), dsBrowse);
    Data->First();
    EXPECT_EQ(Data->Fields()[c.Column]->GetText(), c.Stored);
  }
  retype(0, "Refused");
  EXPECT_THROW(Data->Next(), EDatabaseError);
  ASSERT_TRUE(Grid->EditorMode());
  EXPECT_EQ(Grid->InplaceEditor()->GetText(), "Refused");
  EXPECT_EQ(Data->State(), dsEdit);
  EXPECT_EQ(Data->RecNo(), 1);
  // A cancel from elsewhere ends the cell with the record as it was.
  Data->Cancel();
  EXPECT_FALSE(Grid->EditorMode());
  EXPECT_EQ(Data->FieldByName("Name")->GetText(), "Washer");
}

TEST_F(GridEdit, TheEditorTakesTheGridsColoursAndNoColourBySign) {
  Data->SetRecNo(2);  // a negative price and cost
  for (int column : {2, 3}) {
    SCOPED_TRACE(column);
    OpenCell(column);
    auto* e = Grid->InplaceEditor();
    // A colour for negative amounts, which a grid's editor must not take.
    if (auto* c = dynamic_cast<TVRQDbBaseCurrEdit*>(e)) c->SetColorFontNeg(clRed);
    else if (auto* b = dynamic_cast<TVRQDbBaseEdit*>(e)) b->SetColorFontNeg(clRed);
    else FAIL() << e->ClassName();
    T.Press(VK_HOME);
    T.Press(VK_END, {ssShift});
    T.Type("-8");
    T.Press(VK_HOME);  // no selection: the text is drawn on the background alone
    // The share of the editor's client pixels in a colour.
    auto share = [&](TColor Color) {
      TPoint off = e->GetClientOffset();
      TRect cr = e->GetClientRect();
      int hits = 0;
      T.Render();
      for (int y = cr.Top; y < cr.Bottom; ++y)
        for (int x = cr.Left; x < cr.Right; ++x)
          if (T.PixelOf(e, x + off.X, y + off.Y) == ColorToRGB(Color)) ++hits;
      return double(hits) / double(cr.Width() * cr.Height());
    };
    EXPECT_GT(share(clWindow), 0.6);
    EXPECT_EQ(e->GetFont()->GetColor(), clWindowText);
    T.Focus(Other);
    EXPECT_GT(share(clHighlight), 0.6);
    EXPECT_EQ(e->GetFont()->GetColor(), clHighlightText);
    T.Focus(e);
    T.Press(VK_ESCAPE);
  }
}

// Text another program stored in a number or date column (an SQLite file) shows in its cell
// as it is, and the cell opens no editor: neither F2 nor a typed character reaches the field,
// so the stored text stays.
TEST(GridStoredText, ShownAndNoEditorOpens) {
  ASSERT_TRUE(VRQGridEditorsRegistered());
  char dir[] = "/tmp/vrq_grid_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/t.db";
  std::ofstream{file};  // an empty file is an empty database
  TFormTester T{400, 300};
  auto* db = new TSQLiteDataSet(T.Form());
  db->SetDatabaseName(file);
  db->ExecSQL("CREATE TABLE t (Id INTEGER PRIMARY KEY, Qty INTEGER, Made DATE, Name TEXT)");
  db->ExecSQL("INSERT INTO t VALUES (1, 'n/a', 'soon', 'Bolt')");
  db->SetTableName("t");
  db->Open();
  auto* source = new TDataSource(T.Form());
  source->SetDataSet(db);
  auto* grid = T.Create<TDBGrid>(0, 0, 390, 200);
  grid->SetDataSource(source);
  T.Focus(grid);
  for (int column : {1, 2}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(grid->CellText(column, 0), column == 1 ? "n/a" : "soon");
    grid->SetSelectedIndex(column);
    T.Press(VK_F2);
    EXPECT_FALSE(grid->EditorMode());
    T.Type("5");
    EXPECT_FALSE(grid->EditorMode());
  }
  EXPECT_EQ(db->GetState(), dsBrowse);
  auto* check = new TSQLiteDataSet(T.Form());
  check->SetDatabaseName(file);
  check->SetSQL("SELECT quote(Qty) || quote(Made) AS s FROM t");
  check->Open();
  EXPECT_EQ(check->FieldByName("s")->AsString(), "'n/a''soon'");
  std::filesystem::remove_all(dir);
}

}  // namespace
