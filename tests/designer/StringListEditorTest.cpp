// The string-list dialog through the property editor of a combo box's Items.
#include <gtest/gtest.h>

#include <memory>

#include "platform/designer/Designer.h"
#include "platform/designer/StringListEditor.h"
#include "platform/testing/FormTester.h"

namespace {

using Drive = std::function<void(TFormTester&, TCustomForm&)>;

TControl* Find(TCustomForm& f, const char* name) {
  auto* c = dynamic_cast<TControl*>(f.FindComponent(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

struct StringListDialog : ::testing::Test {
  TFormTester t;
  TDesigner designer;
  TComboBox* a = t.Create<TComboBox>(10, 10);
  TComboBox* b = t.Create<TComboBox>(10, 40);
  void SetUp() override {
    designer.SetRoot(t.Form());
    a->SetName("Combo1");
    b->SetName("Combo2");
    a->GetItems()->SetText("one\ntwo\n");
    b->GetItems()->SetText("other\n");
  }
};

TEST_F(StringListDialog, OkWritesTypedLinesCancelAndUntouchedOkWriteNothing) {
  const auto typeThree = [](TFormTester& m, TCustomForm&) {
    m.Press(VK_END, {ssCtrl});
    m.Type("\nthree");
  };
  struct Case {
    const char* Name;
    Drive Do;
    const char* Items;  // Combo1's items after
    int Modified;
  } cases[] = {
      {"OK after typing",
       [&](TFormTester& m, TCustomForm& f) {
         typeThree(m, f);
         EXPECT_EQ(Find(f, "Memo")->GetText(), "one\ntwo\nthree");
         m.Click(Find(f, "OKButton"));
       },
       "one\ntwo\nthree\n", 1},
      {"Cancel after typing",
       [&](TFormTester& m, TCustomForm& f) {
         typeThree(m, f);
         m.Click(Find(f, "CancelButton"));
       },
       "one\ntwo\n", 0},
      {"Esc after typing",
       [&](TFormTester& m, TCustomForm& f) {
         typeThree(m, f);
         m.Press(VK_ESCAPE);
       },
       "one\ntwo\n", 0},
      {"OK with nothing typed",
       [&](TFormTester& m, TCustomForm& f) { m.Click(Find(f, "OKButton")); }, "one\ntwo\n", 0},
      {"OK after typing back the same text",
       [&](TFormTester& m, TCustomForm& f) {
         m.Type("x");
         m.Press(VK_BACK);
         m.Click(Find(f, "OKButton"));
       },
       "one\ntwo\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    a->GetItems()->SetText("one\ntwo\n");
    auto e = GetPropertyEditor(&designer, {a}, "Items");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->ClassName(), "TStringListProperty");
    EXPECT_TRUE(e->GetAttributes().Contains(paDialog));
    EXPECT_EQ(e->GetValue(), "(TStrings)");
    bool shown = false;
    t.OnModal([&](TFormTester& m, TCustomForm& f) {
      shown = true;
      EXPECT_EQ(f.GetCaption(), "Combo1.Items");
      EXPECT_EQ(Find(f, "Memo")->GetText(), "one\ntwo");
      c.Do(m, f);
    });
    const int before = designer.ModifiedCount();
    e->Edit();
    EXPECT_TRUE(shown);
    EXPECT_EQ(a->GetItems()->GetText(), c.Items);
    EXPECT_EQ(designer.ModifiedCount() - before, c.Modified);
  }
}

TEST_F(StringListDialog, SeveralSelectedStartFromTheFirstAndAllTakeTheResult) {
  auto e = GetPropertyEditor(&designer, {a, b}, "Items");
  ASSERT_NE(e, nullptr);
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    EXPECT_EQ(Find(f, "Memo")->GetText(), "one\ntwo");
    m.Press('A', {ssCtrl});
    m.Type("new");
    m.Click(Find(f, "OKButton"));
  });
  e->Edit();
  EXPECT_EQ(a->GetItems()->GetText(), "new\n");
  EXPECT_EQ(b->GetItems()->GetText(), "new\n");
  EXPECT_EQ(designer.ModifiedCount(), 1);
}

}  // namespace
