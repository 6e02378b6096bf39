// The data-aware grid: columns and titles, the current row kept in step with the dataset in
// both directions, only the rows on screen read, and the row indicator.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/classes/FormFile.h"
#include "platform/controls/Edit.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/testing/FormTester.h"

namespace {

// A memory dataset that records which records were read.
class TCountingData : public TMemDataSet {
 public:
  using TMemDataSet::TMemDataSet;
  std::set<int> Read;

 protected:
  const TRecordBuffer& StoreRecord(int index) override {
    Read.insert(index);
    return TMemDataSet::StoreRecord(index);
  }
};

class DBGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    Data->FieldDefs().Add("PartNo", ftInteger);
    Data->FieldDefs().Add("Description", ftString, 20);
    Data->FieldDefs().Add("Price", ftFloat);
    Source->SetDataSet(Data);
    Data->Open();
    for (int i = 1; i <= Rows; ++i)
      Data->AppendRecord({std::to_string(i), std::string("Part ").append(std::to_string(i)),
                          std::to_string(i).append(".5")});
    Data->First();
    // 10 data rows fit: title row plus 10 rows of 19 pixels.
    Grid = T.Create<TDBGrid>(0, 0, 380, 11 * 19 + 4);
    Grid->SetDataSource(Source);
    T.Focus(Grid);
  }
  static constexpr int Rows = 1000;
  TFormTester T{400, 300};
  TCountingData* Data = new TCountingData(T.Form());
  TDataSource* Source = new TDataSource(T.Form());
  TDBGrid* Grid = nullptr;
};

TEST_F(DBGrid, ColumnsComeFromTheFieldsOrTheColumnList) {
  ASSERT_EQ(Grid->ColumnCount(), 3);
  EXPECT_EQ(Grid->ColumnTitle(1), "Description");
  EXPECT_EQ(Grid->ColumnAlignment(0), taRightJustify);
  EXPECT_EQ(Grid->ColumnAlignment(1), taLeftJustify);
  Data->FieldByName("Price")->SetDisplayLabel("Unit price");
  EXPECT_EQ(Grid->ColumnTitle(2), "Unit price");
  EXPECT_EQ(Grid->CellText(1, 2), "Part 3");

  auto column = [&](const std::string& Name) {
    TColumn* c = Grid->Columns().Add();
    c->SetFieldName(Name);
    return c;
  };
  column("Price")->SetTitle("Cost");
  Grid->Columns().Items(0)->SetWidth(50);
  column("Gone");
  column("PartNo")->SetVisible(false);
  column("Description")->SetReadOnly(true);
  ASSERT_EQ(Grid->ColumnCount(), 2);  // an unknown field and a hidden column are left out
  EXPECT_EQ(Grid->ColumnTitle(0), "Cost");
  EXPECT_EQ(Grid->ColumnWidth(0), 50);
  EXPECT_TRUE(Grid->ColumnReadOnly(1));
  EXPECT_FALSE(Grid->ColumnReadOnly(0));
  EXPECT_EQ(Grid->CellText(0, 0), Data->FieldByName("Price")->GetDisplayText());
}

// The columns are written to a form file and read back by the loader as they were set; a
// damaged list names its line.
TEST_F(DBGrid, ColumnsAreKeptInFormFiles) {
  Grid->SetName("Parts");
  TColumn* price = Grid->Columns().Add();
  price->SetFieldName("Price");
  price->SetTitle("Unit 'price'");
  price->SetWidth(70);
  price->SetAlignment(taCenter);
  TColumn* no = Grid->Columns().Add();
  no->SetFieldName("PartNo");
  no->SetReadOnly(true);
  no->SetVisible(false);
  Grid->Columns().Add()->SetFieldName("Description");
  std::string text = WriteComponentToText(Grid);
  EXPECT_NE(text.find("  Columns = <\n"
                      "    item\n"
                      "      FieldName = 'Price'\n"
                      "      Title = 'Unit ''price'''\n"
                      "      Width = 70\n"
                      "      Alignment = taCenter\n"
                      "    end\n"
                      "    item\n"
                      "      FieldName = 'PartNo'\n"
                      "      ReadOnly = True\n"
                      "      Visible = False\n"
                      "    end\n"
                      "    item\n"
                      "      FieldName = 'Description'\n"
                      "    end>\n"),
            std::string::npos)
      << text;

  std::unique_ptr<TComponent> loaded(ReadComponentFromText(text));
  auto* read = dynamic_cast<TDBGrid*>(loaded.get());
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Columns().Count(), 3);
  EXPECT_FALSE(read->Columns().Items(2)->HasAlignment());
  EXPECT_EQ(WriteComponentToText(read), text);
  read->SetParent(T.Form());
  read->SetDataSource(Source);
  ASSERT_EQ(read->ColumnCount(), 2);  // the hidden column is left out
  EXPECT_EQ(read->ColumnTitle(0), "Unit 'price'");
  EXPECT_EQ(read->ColumnAlignment(0), taCenter);
  EXPECT_EQ(read->ColumnWidth(0), 70);
  EXPECT_EQ(read->ColumnField(1), Data->FieldByName("Description"));

  const struct {
    const char* Columns;
    const char* Error;
  } damaged[] = {
      {"<\n item\n Colour = 1\n end>", "Line 4, column 2: Property does not exist"},
      {"<\n item\n FieldName = 'x'\n>", "Line 5, column 1: Property name expected"},
      {"<\n thing\n end>", "Line 3, column 2: 'item' or '>' expected"},
  };
  for (const auto& d : damaged) {
    std::string form = std::string("object G: TDBGrid\nColumns = ") + d.Columns + "\nend\n";
    try {
      ReadComponentFromText(form, nullptr, T.Form());
      ADD_FAILURE() << d.Columns;
    } catch (const EReadError& e) {
      EXPECT_EQ(std::string(e.Message()).find(d.Error), 0u) << e.Message();
    }
  }
}

// Dragging a title's right border resizes its column, dragging a title moves its column; both
// end up in Columns, which is filled from the fields on the first change.
TEST_F(DBGrid, TitlesResizeAndMoveColumnsByMouse) {
  auto drag = [&](int FromX, int ToX) {
    T.MouseDown(Grid, FromX, 5);
    T.MouseMove(Grid, (FromX + ToX) / 2, 5);
    T.MouseMove(Grid, ToX, 5);
    T.MouseUp(Grid, ToX, 5);
  };
  auto names = [&] {
    std::string s;
    for (int i = 0; i < Grid->Columns().Count(); ++i)
      s += Grid->Columns().Items(i)->GetFieldName() + " ";
    return s;
  };
  int border = Grid->DataCellRect(0, -1).Right, width = Grid->ColumnWidth(0);
  drag(border, border + 25);
  EXPECT_EQ(names(), "PartNo Description Price ");
  EXPECT_EQ(Grid->Columns().Items(0)->GetWidth(), width + 25);
  EXPECT_EQ(Grid->ColumnWidth(0), width + 25);
  drag(Grid->DataCellRect(0, -1).Right, 0);
  EXPECT_EQ(Grid->ColumnWidth(0), 8);  // never narrower than a few pixels

  Grid->SetSelectedIndex(1);
  TRect first = Grid->DataCellRect(1, -1), last = Grid->DataCellRect(2, -1);
  drag(first.Left + 10, last.Left + 10);
  EXPECT_EQ(names(), "PartNo Price Description ");
  EXPECT_EQ(Grid->ColumnField(Grid->GetSelectedIndex()), Data->FieldByName("Description"));
  // A press that does not move is no drag.
  drag(first.Left + 10, first.Left + 12);
  EXPECT_EQ(names(), "PartNo Price Description ");
  EXPECT_EQ(Data->RecNo(), 1);
}

// A size pointer over a title's border and all through a resize; while a title is dragged, a
// line where its column would go.
TEST_F(DBGrid, ThePointerAndTheDropLineShowWhatADragWillDo) {
  const int border = Grid->DataCellRect(0, -1).Right;
  const TRect cell = Grid->DataCellRect(1, 3);
  auto pointerAt = [&](int X, int Y) {
    T.MouseMove(Grid, X, Y);
    return T.Form()->PointerShape();
  };
  EXPECT_EQ(pointerAt(border, 5), crSizeWE);
  EXPECT_EQ(pointerAt(border - 20, 5), crArrow);
  EXPECT_EQ(pointerAt(border, cell.Top + 3), crArrow);  // only the titles resize
  T.MouseDown(Grid, border, 5);
  EXPECT_EQ(pointerAt(border + 10, cell.Top + 3), crSizeWE);  // held while the drag lasts
  T.MouseUp(Grid, border + 10, cell.Top + 3);
  EXPECT_EQ(T.Form()->PointerShape(), crArrow);

  auto lineAt = [&](int X) {
    T.Render();
    TPoint off = Grid->GetClientOffset();
    return T.PixelOf(Grid, X + off.X, cell.Top + 3 + off.Y) == ColorToRGB(clHighlight) &&
           T.PixelOf(Grid, X + off.X, 5 + off.Y) == ColorToRGB(clHighlight);
  };
  auto middle = [&](int Column) {
    TRect r = Grid->DataCellRect(Column, -1);
    return (r.Left + r.Right) / 2;
  };
  const struct {
    int From, Over;
    int LineX;  // -1: no line (the column would stay)
  } drags[] = {
      {0, 2, Grid->DataCellRect(2, -1).Right},     // after the column dropped on
      {2, 0, Grid->DataCellRect(0, -1).Left - 1},  // before it
      {1, 1, -1},
  };
  for (const auto& d : drags) {
    T.MouseDown(Grid, middle(d.From), 5);
    T.MouseMove(Grid, middle(d.Over) + 6, 5);
    T.MouseMove(Grid, middle(d.Over), 5);
    for (int x : {Grid->DataCellRect(0, -1).Left - 1, Grid->DataCellRect(0, -1).Right,
                  Grid->DataCellRect(1, -1).Right, Grid->DataCellRect(2, -1).Right})
      EXPECT_EQ(lineAt(x), x == d.LineX) << d.From << " over " << d.Over << " at " << x;
    T.MouseUp(Grid, middle(d.Over), 5);
    EXPECT_FALSE(lineAt(d.LineX)) << "after the drop";
  }
}

TEST_F(DBGrid, KeysMoveTheDataset) {
  ASSERT_EQ(Grid->VisibleRowCount(), 10);
  struct Step {
    Word Key;
    TShiftState Shift;
    int RecNo, TopRow;
  };
  const Step steps[] = {
      {VK_DOWN, {}, 2, 0},        {VK_UP, {}, 1, 0},         {VK_UP, {}, 1, 0},
      {VK_NEXT, {}, 11, 1},       {VK_NEXT, {}, 21, 11},     {VK_PRIOR, {}, 11, 10},
      {VK_END, {ssCtrl}, 1000, 990}, {VK_DOWN, {}, 1000, 990}, {VK_UP, {}, 999, 990},
      {VK_HOME, {ssCtrl}, 1, 0},
  };
  for (const Step& s : steps) {
    T.Press(s.Key, s.Shift);
    EXPECT_EQ(Data->RecNo(), s.RecNo) << "key " << s.Key;
    EXPECT_EQ(Grid->TopRow(), s.TopRow) << "key " << s.Key;
  }
  T.Press(VK_RIGHT);
  T.Press(VK_RIGHT);
  T.Press(VK_RIGHT);
  EXPECT_EQ(Grid->GetSelectedIndex(), 2);
  T.Press(VK_HOME);
  EXPECT_EQ(Grid->GetSelectedIndex(), 0);
  EXPECT_EQ(Data->RecNo(), 1);  // Home without Ctrl stays on the record
}

TEST_F(DBGrid, TheGridFollowsTheDataset) {
  Data->SetRecNo(500);
  EXPECT_EQ(Grid->TopRow(), 490);  // scrolled just enough to show it, at the bottom
  Data->SetRecNo(495);
  EXPECT_EQ(Grid->TopRow(), 490);  // already on screen: no scroll
  Data->SetRecNo(100);
  EXPECT_EQ(Grid->TopRow(), 99);
  EXPECT_EQ(Grid->CellText(0, 0), "100");
  Data->Locate("Description", "Part 7");
  EXPECT_EQ(Grid->TopRow(), 6);
}

TEST_F(DBGrid, MouseAndWheelMoveTheDataset) {
  TRect cell = Grid->DataCellRect(1, 4);
  T.Click(Grid, cell.Left + 3, cell.Top + 3);
  EXPECT_EQ(Data->RecNo(), 5);
  EXPECT_EQ(Grid->GetSelectedIndex(), 1);
  Grid->MouseWheel(-240);
  EXPECT_EQ(Data->RecNo(), 11);
  Grid->MouseWheel(120);
  EXPECT_EQ(Data->RecNo(), 8);
  T.Wheel(-1);  // the device's wheel, through the form
  EXPECT_EQ(Data->RecNo(), 11);
  // A click on the titles moves no record.
  T.Click(Grid, cell.Left + 3, 3);
  EXPECT_EQ(Data->RecNo(), 11);
}

// The open editor stays over its cell when the grid's rows or columns move under it.
TEST_F(DBGrid, TheEditorStaysOverItsCell) {
  Grid->Columns().Add()->SetFieldName("PartNo");
  Grid->Columns().Add()->SetFieldName("Description");
  Data->SetRecNo(10);
  Grid->SetSelectedIndex(1);
  ASSERT_TRUE(Grid->ShowEditor());
  auto over = [&] {
    return Grid->InplaceEditor()->BoundsRect() ==
           Grid->DataCellRect(1, Data->RecNo() - 1 - Grid->TopRow());
  };
  EXPECT_TRUE(over());
  Grid->SetBounds(0, 0, 380, 6 * 19 + 4);  // five rows: the current one is now the fifth
  EXPECT_EQ(Grid->TopRow(), 5);
  EXPECT_TRUE(over());
  Grid->Columns().Items(0)->SetWidth(Grid->ColumnWidth(0) + 30);
  EXPECT_TRUE(over());
}

TEST_F(DBGrid, PaintReadsOnlyTheRowsOnScreen) {
  Data->SetRecNo(700);
  T.Render();
  Data->Read.clear();
  Grid->Invalidate();
  T.Render();
  ASSERT_FALSE(Data->Read.empty());
  EXPECT_GE(*Data->Read.begin(), Grid->TopRow());
  EXPECT_LT(*Data->Read.rbegin(), Grid->TopRow() + Grid->VisibleRowCount());
  EXPECT_EQ(Grid->RowsReadByLastPaint(), 10);
}

// A move drawn by moving the rows already on screen leaves the pixels a full repaint gives, and
// reads only the rows it had to draw (the rows that came into view, the current row's old and
// new places).
TEST_F(DBGrid, AScrollDrawsWhatAFullRepaintDoes) {
  auto pixels = [](const TBitmap& b) {
    std::vector<uint32_t> v;
    for (int y = 0; y < b.GetHeight(); ++y) v.insert(v.end(), b.ScanLine(y), b.ScanLine(y) + b.GetWidth());
    return v;
  };
  TRect row5 = Grid->DataCellRect(0, 5), top = Grid->DataCellRect(1, 0),
        bottom = Grid->DataCellRect(1, 9);
  auto* other = T.Create<TEdit>(0, 260, 100, 20);
  struct Move {
    const char* What;
    std::function<void()> Do;
    int TopRow;
    size_t MaxRead;
  };
  const Move moves[] = {
      {"down from the bottom row", [&] { T.Press(VK_DOWN); }, 1, 2},
      {"down again", [&] { T.Press(VK_DOWN); }, 2, 2},
      {"up within the screen", [&] { T.Press(VK_UP); }, 2, 2},
      // Read again: the marks' old place on screen, now another record's.
      {"page up to the first record", [&] { T.Press(VK_PRIOR); }, 0, 3},
      {"the wheel, three rows", [&] { Grid->MouseWheel(-120); }, 0, 2},
      {"a click on another row", [&] { T.Click(Grid, row5.Left + 3, row5.Top + 3); }, 0, 2},
      {"the wheel past the bottom", [&] { Grid->MouseWheel(-360); }, 5, 7},
      {"a page down", [&] { T.Press(VK_NEXT); }, 15, 10},
      // The current cell apart from the indicator, moving up and down one row at a time.
      {"a column to the right", [&] { T.Press(VK_RIGHT); }, 15, 2},
      {"a click on the top row", [&] { T.Click(Grid, top.Left + 3, top.Top + 3); }, 15, 2},
      {"up from the top row", [&] { T.Press(VK_UP); }, 14, 2},
      {"up again", [&] { T.Press(VK_UP); }, 13, 2},
      {"a click on the bottom row", [&] { T.Click(Grid, bottom.Left + 3, bottom.Top + 3); }, 13, 2},
      {"down from the bottom row", [&] { T.Press(VK_DOWN); }, 14, 2},
      {"down again", [&] { T.Press(VK_DOWN); }, 15, 2},
      // Unfocused, the current cell is drawn as any other.
      {"down with the focus elsewhere",
       [&] {
         T.Focus(other);
         T.Render();
         Data->Read.clear();
         Data->Next();
       },
       16, 2},
      {"up with the focus elsewhere", [&] { Data->SetRecNo(16); }, 15, 2},
  };
  // Texts reaching higher and lower than the others, on rows that scroll into view and on.
  for (int recNo : {11, 12, 19}) {
    Data->SetRecNo(recNo);
    Data->Edit();
    Data->FieldByName("Description")->SetText("\xC9gypt, jog");
    Data->Post();
  }
  Data->First();
  Data->SetRecNo(10);
  T.Render();
  for (const Move& m : moves) {
    Data->Read.clear();
    m.Do();
    EXPECT_EQ(Grid->TopRow(), m.TopRow) << m.What;
    std::vector<uint32_t> scrolled = pixels(T.Render());
    EXPECT_LE(Data->Read.size(), m.MaxRead) << m.What;
    EXPECT_TRUE(scrolled == pixels(T.RenderAll())) << m.What;
  }
}

// A title click sorts the dataset by its column and a second click reverses the order; the
// title shows the direction and the current record stays current.
TEST_F(DBGrid, ATitleClickSortsByItsColumn) {
  Data->SetRecNo(5);
  struct Step {
    int Column;
    const char* SortFields;
    bool Descending;
    const char* FirstDescription;
  };
  const Step steps[] = {
      {1, "Description", false, "Part 1"},       // as text: Part 1, Part 10, Part 100, ...
      {1, "Description DESC", true, "Part 999"},
      {2, "Price", false, "Part 1"},
      {2, "Price DESC", true, "Part 1000"},
      {1, "Description", false, "Part 1"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.SortFields);
    TRect title = Grid->DataCellRect(s.Column, -1);
    T.Click(Grid, title.Left + 5, title.Top + 5);
    EXPECT_EQ(Data->GetSortFields(), s.SortFields);
    EXPECT_EQ(Data->FieldByName("PartNo")->AsInteger(), 5);
    bool descending = !s.Descending;
    EXPECT_EQ(Grid->SortedColumn(&descending), s.Column);
    EXPECT_EQ(descending, s.Descending);
    // The glyph at the title's right: wide end at the bottom when ascending, at the top when
    // descending; no other title has one.
    T.Render();
    for (int c = 0; c < Grid->ColumnCount(); ++c) {
      TRect t = Grid->DataCellRect(c, -1);
      int upper = 0, lower = 0, mid = (t.Top + t.Bottom) / 2;
      TPoint off = Grid->GetClientOffset();
      for (int y = t.Top + 2; y < t.Bottom - 2; ++y)
        for (int x = t.Right - TDBGrid::SortGlyphWidth; x < t.Right - 2; ++x)
          if (T.PixelOf(Grid, x + off.X, y + off.Y) == ColorToRGB(clBtnText)) ++(y < mid ? upper : lower);
      if (c != s.Column) EXPECT_EQ(upper + lower, 0) << "title " << c;
      else if (s.Descending) EXPECT_GT(upper, lower);
      else EXPECT_GT(lower, upper);
    }
    Data->First();
    EXPECT_EQ(Grid->CellText(1, 0), s.FirstDescription);
    Data->Locate("PartNo", "5");
  }
}

// Typing on a sorted grid finds the first record whose sorted column starts with what was typed
// (no editor opens); a miss beeps and keeps the record, Backspace takes a character back and a
// pause starts a new search.
TEST_F(DBGrid, TypingOnASortedGridSearchesItsColumn) {
  Data->SetSortFields("Description");
  struct Step {
    std::function<void()> Do;
    const char* Search;
    int PartNo, Beeps;
  };
  const Step steps[] = {
      {[&] { T.Type("part 5"); }, "part 5", 5, 0},
      {[&] { T.Type("0"); }, "part 50", 50, 0},
      {[&] { T.Type("x"); }, "part 50", 50, 1},
      {[&] { T.Press(VK_BACK); }, "part 5", 5, 1},
      {[&] { T.Type("3"); }, "part 53", 53, 1},
      {[&] { T.AdvanceClock(1500); T.Type("Part 7"); }, "Part 7", 7, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Search);
    s.Do();
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->SearchText(), s.Search);
    EXPECT_EQ(Data->FieldByName("PartNo")->AsInteger(), s.PartNo);
    EXPECT_EQ(T.BeepCount(), s.Beeps);
  }
  Data->SetSortFields("");
  T.Type("x");  // unsorted: a character opens the editor as before
  EXPECT_TRUE(Grid->EditorMode());
}

TEST_F(DBGrid, TheIndicatorShowsTheState) {
  TRect ind = Grid->DataCellRect(-1, 0);
  auto marks = [&] {
    T.Render();
    int dark = 0;
    for (int y = ind.Top; y < ind.Bottom; ++y)
      for (int x = ind.Left + 2; x < ind.Right - 2; ++x)
        if (T.PixelOf(Grid, x + Grid->GetClientOffset().X, y + Grid->GetClientOffset().Y) == ColorToRGB(clBtnText)) ++dark;
    return dark;
  };
  int browse = marks();
  EXPECT_GT(browse, 0);
  Data->Edit();
  int edit = marks();
  EXPECT_GT(edit, 0);
  EXPECT_NE(edit, browse);
  Data->Cancel();
  Data->Insert();
  int insert = marks();
  EXPECT_GT(insert, 0);
  EXPECT_NE(insert, edit);
  // The inserted row has a row of its own; the record that was first is shown under it.
  EXPECT_EQ(Grid->CellText(0, 0), "");
  EXPECT_EQ(Grid->CellText(0, 1), "1");
  Data->Cancel();
  EXPECT_EQ(Grid->CellText(0, 0), "1");
}

}  // namespace
