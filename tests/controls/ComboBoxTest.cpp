// Combo box: keyboard selection and the owner-drawing callback.
#include <gtest/gtest.h>

#include "platform/testing/FormTester.h"

namespace {

struct ComboFixture : ::testing::Test {
  TFormTester t;
  TComboBox* combo = nullptr;
  int clicks = 0, changes = 0;
  void SetUp() override {
    combo = t.Create<TComboBox>(10, 10, 120, 21);
    combo->SetStyle(csDropDownList);
    for (const char* s : {"Apple", "Banana", "Blueberry", "Cherry"}) combo->GetItems()->Add(s);
    combo->SetOnClick([this](TObject*) { ++clicks; });
    combo->SetOnChange([this](TObject*) { ++changes; });
    t.Focus(combo);
  }
};

TEST_F(ComboFixture, KeyboardSelection) {
  struct Step {
    Word Key;
    char Ch;  // typed instead of a key when not 0
    int Index;
    bool Moves;
  } steps[] = {
      {VK_DOWN, 0, 0, true},  {VK_DOWN, 0, 1, true}, {VK_END, 0, 3, true},
      {VK_DOWN, 0, 3, false}, {VK_HOME, 0, 0, true}, {VK_UP, 0, 0, false},
      {0, 'b', 1, true},      {0, 'B', 2, true},     {0, 'b', 1, true},
      {0, 'c', 3, true},      {0, 'z', 3, false},    {VK_PRIOR, 0, 0, true},
      {VK_NEXT, 0, 3, true},
  };
  int expectEvents = 0;
  for (const Step& s : steps) {
    if (s.Ch) t.Type(std::string(1, s.Ch));
    else t.Press(s.Key);
    if (s.Moves) ++expectEvents;
    EXPECT_EQ(combo->GetItemIndex(), s.Index) << "key " << s.Key << " char " << s.Ch;
    EXPECT_EQ(combo->GetText(), combo->GetItems()->Get(s.Index));
    EXPECT_EQ(clicks, expectEvents);
    EXPECT_EQ(changes, expectEvents);
  }
}

TEST_F(ComboFixture, ProgrammaticChangesRaiseNoEvents) {
  combo->SetItemIndex(2);
  EXPECT_EQ(combo->GetText(), "Blueberry");
  combo->SetText("not an item");  // a list style keeps the text but not a selection
  EXPECT_EQ(combo->GetText(), "not an item");
  EXPECT_EQ(combo->GetItemIndex(), 2);
  combo->SetItemIndex(-1);
  EXPECT_EQ(combo->GetText(), "");
  EXPECT_EQ(clicks + changes, 0);
}

TEST_F(ComboFixture, DropDownOpensAndAClickOnTheListChooses) {
  int drops = 0;
  combo->SetOnDropDown([&](TObject*) {
    ++drops;
    EXPECT_FALSE(combo->GetDroppedDown());  // raised before the list opens
  });
  t.Press(VK_DOWN, TShiftState{ssAlt});
  EXPECT_TRUE(combo->GetDroppedDown());
  EXPECT_EQ(drops, 1);
  TRect lr = combo->ListRect();
  // The third item of the open list.
  t.Click(combo, lr.Left + 5, lr.Top + 1 + 2 * combo->GetItemHeight() + 3);
  EXPECT_FALSE(combo->GetDroppedDown());
  EXPECT_EQ(combo->GetItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 1);
  t.Click(combo);  // a click on the control opens it again
  EXPECT_TRUE(combo->GetDroppedDown());
  t.Press(VK_ESCAPE);
  EXPECT_FALSE(combo->GetDroppedDown());
  EXPECT_EQ(t.Focused(), combo);
}

TEST(ComboLongList, TheOpenListScrollsToItsItemsAndTheWheelTurnsThroughThem) {
  TFormTester t;
  auto* combo = t.Create<TComboBox>(10, 10, 120, 21);
  combo->SetStyle(csDropDownList);
  for (int i = 1; i <= 12; ++i) combo->GetItems()->Add("Item " + std::to_string(i));
  int changes = 0;
  combo->SetOnChange([&](TObject*) { ++changes; });
  t.Focus(combo);
  const int h = combo->GetItemHeight();
  auto clickRow = [&](int Row) {
    TRect lr = combo->ListRect();
    t.Click(combo, lr.Left + 5, lr.Top + 1 + Row * h + h / 2);
  };

  // Opening on an item past the first page shows it, and a click hits what is shown there.
  combo->SetItemIndex(10);
  combo->SetDroppedDown(true);
  EXPECT_EQ(combo->TopIndex(), 10 - combo->GetDropDownCount() + 1);
  clickRow(6);
  EXPECT_EQ(combo->GetItemIndex(), 9);
  EXPECT_EQ(changes, 1);

  // The wheel scrolls the open list without choosing; the keys keep the highlight in view.
  combo->SetDroppedDown(true);
  t.Wheel(10);
  EXPECT_EQ(combo->TopIndex(), 0);
  EXPECT_EQ(combo->GetItemIndex(), 9);
  t.Wheel(-2);
  EXPECT_EQ(combo->TopIndex(), 2);
  clickRow(0);
  EXPECT_EQ(combo->GetItemIndex(), 2);
  combo->SetDroppedDown(true);
  EXPECT_EQ(combo->TopIndex(), 2);
  for (int i = 0; i < 9; ++i) t.Press(VK_DOWN);
  EXPECT_EQ(combo->GetItemIndex(), 11);
  EXPECT_EQ(combo->TopIndex(), 4);
  t.Press(VK_ESCAPE);

  // On the closed list a notch away from the user is the previous item, towards the next;
  // the ends stop it.
  struct {
    int Notches, Index;
  } turns[] = {{1, 10}, {3, 7}, {-1, 8}, {-20, 11}, {20, 0}};
  for (const auto& turn : turns) {
    t.Wheel(turn.Notches);
    EXPECT_EQ(combo->GetItemIndex(), turn.Index) << turn.Notches;
  }
  EXPECT_EQ(combo->GetText(), "Item 1");
}

// Records every DrawItem call and the canvas colours it was given.
class TRecordingCombo : public TComboBox {
 public:
  using TComboBox::TComboBox;
  struct Call {
    int Index;
    TRect Rect;
    TOwnerDrawState State;
    TColor Brush, Font;
  };
  std::vector<Call> Calls;
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override {
    Calls.push_back({Index, Rect, State, GetCanvas()->GetBrush()->GetColor(),
                     GetCanvas()->GetFont()->GetColor()});
    TComboBox::DrawItem(Index, Rect, State);
  }
};

TEST(ComboOwnerDraw, DrawItemGetsIndexRectStateAndPreparedCanvas) {
  TFormTester t;
  auto* c = new TRecordingCombo(t.Form());
  c->SetParent(t.Form());
  c->SetBounds(10, 10, 120, 21);
  c->SetStyle(csOwnerDrawFixed);
  c->SetItemHeight(15);
  for (const char* s : {"one", "two", "three"}) c->GetItems()->Add(s);
  c->SetItemIndex(1);
  t.Focus(c);
  t.RenderAll();
  // The edit part of a focused control: the selected item, drawn selected and focused.
  ASSERT_EQ(c->Calls.size(), 1u);
  EXPECT_EQ(c->Calls[0].Index, 1);
  EXPECT_EQ(c->Calls[0].State, (TOwnerDrawState{odComboBoxEdit, odSelected, odFocused}));
  EXPECT_EQ(c->Calls[0].Brush, clHighlight);
  EXPECT_EQ(c->Calls[0].Font, clHighlightText);

  c->Calls.clear();
  c->SetDroppedDown(true);
  t.Render();
  std::vector<TRecordingCombo::Call> list;
  for (auto& call : c->Calls)
    if (!call.State.Contains(odComboBoxEdit)) list.push_back(call);
  ASSERT_EQ(list.size(), 3u);
  TRect lr = c->ListRect();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].Index, i);
    EXPECT_EQ(list[i].Rect, (TRect{lr.Left + 1, lr.Top + 1 + 15 * i, lr.Right - 1, lr.Top + 16 + 15 * i}));
    bool sel = i == 1;
    TOwnerDrawState want = sel ? TOwnerDrawState{odSelected, odFocused} : TOwnerDrawState{};
    EXPECT_EQ(list[i].State, want);
    EXPECT_EQ(list[i].Brush, sel ? clHighlight : clWindow);
    EXPECT_EQ(list[i].Font, sel ? clHighlightText : clWindowText);
  }

  // OnDrawItem replaces the default drawing and gets the same arguments.
  std::vector<int> seen;
  c->SetOnDrawItem([&](TObject* sender, int index, TRect, TOwnerDrawState) {
    EXPECT_EQ(sender, c);
    seen.push_back(index);
  });
  t.RenderAll();
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 2}));
}

TEST(ComboEditable, TypingEditsTheTextAndRaisesChangeOnly) {
  TFormTester t;
  auto* c = t.Create<TComboBox>(10, 10);
  c->GetItems()->Add("alpha");
  int clicks = 0, changes = 0;
  c->SetOnClick([&](TObject*) { ++clicks; });
  c->SetOnChange([&](TObject*) { ++changes; });
  t.Focus(c);
  t.Type("al");
  EXPECT_EQ(c->GetText(), "al");
  EXPECT_EQ(c->GetItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  t.Press(VK_DOWN);
  EXPECT_EQ(c->GetText(), "alpha");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 3);
}

}  // namespace
