// The vector and matrix edits: cells, dimensions, the Values text, typing and form files.
#include <gtest/gtest.h>

#include "core/VRQVectorEdit.h"
#include "platform/classes/FormFile.h"
#include "tests/core/NKTEditRig.h"

namespace {

using VectorEdit = NKTEditRig;

TEST_F(VectorEdit, ValuesTextReadsRowsAndRefusesWhatDoesNotFit) {
  auto* m = Tester.Create<TVRQMatrixEdit>(8, 8, 200, 69);
  struct Case {
    const char* values;
    const char* reads;  // GetValues afterwards, or nullptr for an error that changes nothing
  } cases[] = {
      {"1 0 0; 0 1 0; 0 0 1", "1 0 0; 0 1 0; 0 0 1"},
      {"  1.5 -2 +3e2 ;; 4", "1.5 -2 300; 0 0 0; 4 0 0"},  // missing numbers are 0
      {"", "0 0 0; 0 0 0; 0 0 0"},
      {"1 2 3 4", nullptr},
      {"1; 2; 3; 4", nullptr},
      {"1 x 3", nullptr},
      {"1,5", nullptr},
      {"inf", nullptr},
  };
  for (const Case& c : cases) {
    m->SetValues("9 9 9; 9 9 9; 9 9 9");
    if (c.reads) {
      m->SetValues(c.values);
      EXPECT_EQ(m->GetValues(), c.reads) << c.values;
    } else {
      EXPECT_THROW(m->SetValues(c.values), EConvertError) << c.values;
      EXPECT_EQ(m->GetValues(), "9 9 9; 9 9 9; 9 9 9") << c.values;
    }
  }
  EXPECT_EQ(m->GetCell(0, 2), 9);
  EXPECT_THROW(m->GetCell(3, 0), ERangeError);
  EXPECT_THROW(m->SetRows(0), ERangeError);
}

TEST_F(VectorEdit, TypingIntoACellChangesTheVector) {
  auto* v = Tester.Create<TVRQVectorEdit>(8, 8, 240, 21);
  int changes = 0;
  v->SetOnChange([&](TObject*) { ++changes; });
  Enter(v->CellEdit(0, 1), "2.5");
  EXPECT_EQ(v->GetValue(1), 2.5L);
  EXPECT_GT(changes, 0);
  v->SetValue(0, 3);
  v->SetValue(1, 4);
  EXPECT_EQ(v->Length(), 5);
  Tester.Render();
  // The cells share the width, left to right.
  EXPECT_LT(v->CellEdit(0, 0)->GetLeft(), v->CellEdit(0, 1)->GetLeft());
  EXPECT_LE(v->CellEdit(0, 2)->GetLeft() + v->CellEdit(0, 2)->GetWidth(), 240);
  // A smaller dimension keeps the values that remain, a larger one adds zeros.
  v->SetDimension(2);
  EXPECT_EQ(v->GetValues(), "3 4");
  v->SetDimension(4);
  EXPECT_EQ(v->GetValues(), "3 4 0 0");
  v->SetDecimalPlaces(1);
  EXPECT_EQ(v->CellEdit(0, 0)->GetText(), "3.0");
}

TEST_F(VectorEdit, LabelsFollowTheDimensionUnlessChosen) {
  auto* v = Tester.Create<TVRQLabelledVectorEdit>(8, 8, 240, 40);
  EXPECT_EQ(v->CellLabel(2)->GetCaption(), "z");
  EXPECT_LT(v->CellLabel(0)->GetTop() + v->CellLabel(0)->GetHeight(), v->CellEdit(0, 0)->GetTop() + 1);
  v->SetDimension(5);
  EXPECT_EQ(v->CellLabel(4)->GetCaption(), "v5");
  EXPECT_FALSE(v->IsLabelsStored());
  v->GetLabels()->SetText("a\nb");
  EXPECT_EQ(v->CellLabel(1)->GetCaption(), "b");
  EXPECT_EQ(v->CellLabel(2)->GetCaption(), "");
  v->SetDimension(2);
  EXPECT_EQ(v->CellLabel(0)->GetCaption(), "a");  // one's own captions stay
}

TEST_F(VectorEdit, FormFilesWriteEachEditAsOneComponent) {
  auto* v = Tester.Create<TVRQLabelledVectorEdit>(8, 8, 240, 40);
  v->SetName("Force");
  v->SetDimension(2);
  v->GetLabels()->SetText("Fx\nFy");
  v->SetValues("0.1 -7");
  auto* m = Tester.Create<TVRQMatrixEdit>(8, 60, 200, 69);
  m->SetName("Rotation");
  m->SetRows(2);
  m->SetCols(2);
  m->SetValues("0 -1; 1 0");
  const std::string text = WriteComponentToText(Tester.Form());
  EXPECT_EQ(text.find("TVRQFloatEdit"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* v2 = dynamic_cast<TVRQLabelledVectorEdit*>(back->FindComponent("Force"));
  auto* m2 = dynamic_cast<TVRQMatrixEdit*>(back->FindComponent("Rotation"));
  ASSERT_TRUE(v2 && m2);
  EXPECT_EQ(v2->GetValues(), "0.1 -7");
  EXPECT_EQ(v2->CellLabel(1)->GetCaption(), "Fy");
  EXPECT_EQ(m2->GetValues(), "0 -1; 1 0");
  EXPECT_EQ(m2->CellEdit(1, 0)->GetText(), "1.00");
  for (const char* name : {"TVRQVectorEdit", "TVRQLabelledVectorEdit", "TVRQMatrixEdit"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    EXPECT_NE(c, nullptr) << name;
  }
}

}  // namespace
