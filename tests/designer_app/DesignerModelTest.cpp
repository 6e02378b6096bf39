#include "apps/designer/DesignerModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Controls.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/rtl/Exceptions.h"

namespace {

class DesignerModel : public ::testing::Test {
 protected:
  void SetUp() override { UseHeadlessBackend(); }
  TDesignerModel model;
};

std::vector<std::string> Names(const std::vector<TComponent*>& list) {
  std::vector<std::string> names;
  for (TComponent* c : list) names.push_back(c->Name());
  return names;
}

// A form with a non-visual pair (a dataset and its source), a panel with an edit inside, and a
// reference from the edit's neighbour to nothing: what a designed data form holds.
const char* const kDataForm =
    "object Form1: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Width = 320\n"
    "  Height = 240\n"
    "  Caption = 'Parts'\n"
    "  object MemDataSet1: TMemDataSet\n"
    "  end\n"
    "  object DataSource1: TDataSource\n"
    "    DataSet = MemDataSet1\n"
    "  end\n"
    "  object Panel1: TPanel\n"
    "    Left = 8\n"
    "    Top = 8\n"
    "    Width = 200\n"
    "    Height = 100\n"
    "    object Edit1: TEdit\n"
    "      Left = 4\n"
    "      Top = 4\n"
    "      Width = 120\n"
    "      Height = 21\n"
    "    end\n"
    "  end\n"
    "end\n";

TEST_F(DesignerModel, SavedFormRoundTripsAndTheRunTimeLoaderReadsIt) {
  model.LoadFromText(kDataForm);
  const std::string saved = model.SaveToText();
  // Non-visual components owned by the form are written, and a second load writes the same
  // bytes.
  EXPECT_NE(saved.find("object DataSource1: TDataSource"), std::string::npos) << saved;
  model.LoadFromText(saved);
  EXPECT_EQ(model.SaveToText(), saved);
  // An application reads the file into its own form, unchanged.
  TForm runtime(nullptr);
  runtime.LoadForm(saved);
  auto* source = dynamic_cast<TDataSource*>(runtime.FindComponent("DataSource1"));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->GetDataSet(), runtime.FindComponent("MemDataSet1"));
  EXPECT_EQ(WriteComponentToText(&runtime), saved);
  // Everything read is designed, not running.
  for (TComponent* c : model.Components()) EXPECT_TRUE(c->ComponentState().Contains(csDesigning)) << c->Name();
}

TEST_F(DesignerModel, PlaceNamesSelectsAndEveryChangeUndoes) {
  int documents = 0, components = 0;
  model.Subscribe([&](TDesignerChange c) {
    documents += c == dcDocument;
    components += c == dcComponents;
  });
  const std::string empty = model.SaveToText();
  TComponent* e1 = model.Place(TEdit::StaticClass(), nullptr, Bounds(10, 20, 100, 21));
  TComponent* e2 = model.Place(TEdit::StaticClass(), nullptr, Bounds(10, 50, 0, 0));
  EXPECT_EQ(Names(model.Components()), (std::vector<std::string>{"Edit1", "Edit2"}));
  EXPECT_EQ(model.SelectedComponents(), std::vector<TComponent*>{e2});
  EXPECT_EQ(static_cast<TControl*>(e1)->BoundsRect(), Bounds(10, 20, 100, 21));
  EXPECT_EQ(components, 2);
  EXPECT_TRUE(model.IsModified());
  const std::string two = model.SaveToText();

  model.Select({e1, e2});
  model.DeleteSelection();
  EXPECT_TRUE(model.Components().empty());
  EXPECT_EQ(model.Selection(), std::vector<TPersistent*>{model.Form()});

  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.SaveToText(), two);
  ASSERT_TRUE(model.Undo());
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.SaveToText(), empty);
  EXPECT_FALSE(model.Undo());
  ASSERT_TRUE(model.Redo());
  ASSERT_TRUE(model.Redo());
  EXPECT_EQ(model.SaveToText(), two);
  EXPECT_EQ(documents, 5);
  // A new change after an undo drops what could be redone.
  ASSERT_TRUE(model.Undo());
  model.Place(TLabel::StaticClass(), nullptr, Bounds(0, 0, 0, 0));
  EXPECT_FALSE(model.CanRedo());
}

TEST_F(DesignerModel, UndoKeepsTheSelectionByNameAndGroupsAreOneStep) {
  model.LoadFromText(kDataForm);
  model.Select({model.FindComponent("Edit1")});
  model.BeginChange();
  for (int i = 0; i < 3; ++i) {
    auto* e = static_cast<TControl*>(model.FindComponent("Edit1"));
    e->SetLeft(e->GetLeft() + 1);
    model.Modified();
  }
  model.EndChange();
  ASSERT_TRUE(model.Undo());
  auto* e = static_cast<TControl*>(model.FindComponent("Edit1"));
  EXPECT_EQ(e->GetLeft(), 4);
  EXPECT_EQ(model.SelectedComponents(), std::vector<TComponent*>{e});
  EXPECT_FALSE(model.CanUndo());
}

// An undo in the middle of a drag (its group still open) takes back what the group changed so
// far, and no more, and leaves later changes recorded.
TEST_F(DesignerModel, UndoEndsAGroupLeftOpen) {
  model.LoadFromText(kDataForm);
  auto* e = static_cast<TControl*>(model.FindComponent("Edit1"));
  e->SetLeft(30);
  model.Modified();
  model.BeginChange();
  static_cast<TControl*>(model.FindComponent("Edit1"))->SetLeft(40);
  model.Modified();
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(static_cast<TControl*>(model.FindComponent("Edit1"))->GetLeft(), 30);
  ASSERT_TRUE(model.Redo());
  EXPECT_EQ(static_cast<TControl*>(model.FindComponent("Edit1"))->GetLeft(), 40);
  ASSERT_TRUE(model.Undo());
  model.Place(TLabel::StaticClass(), nullptr, Bounds(0, 0, 0, 0));
  EXPECT_TRUE(model.CanUndo());
  model.EndChange();  // the drag's own end, late: nothing more happens
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.FindComponent("Label1"), nullptr);
}

// A container and what it holds selected together are freed once, with the container.
TEST_F(DesignerModel, DeletingAContainerWithItsChildrenSelected) {
  model.LoadFromText(kDataForm);
  model.Select({model.FindComponent("Edit1"), model.FindComponent("Panel1"), model.FindComponent("DataSource1")});
  model.DeleteSelection();
  EXPECT_EQ(Names(model.Components()), std::vector<std::string>{"MemDataSet1"});
}

TEST_F(DesignerModel, CopyPasteRenamesAndKeepsReferencesAmongThePasted) {
  model.LoadFromText(kDataForm);
  model.Select({model.FindComponent("MemDataSet1"), model.FindComponent("DataSource1"),
                model.FindComponent("Panel1"), model.FindComponent("Edit1")});
  const std::string clip = model.CopySelection();
  // The edit comes inside its panel, not a second time.
  EXPECT_EQ(clip.find("object Edit1"), clip.rfind("object Edit1")) << clip;
  model.Paste(clip);
  EXPECT_EQ(Names(model.SelectedComponents()),
            (std::vector<std::string>{"MemDataSet2", "DataSource2", "Panel2"}));
  auto* source = dynamic_cast<TDataSource*>(model.FindComponent("DataSource2"));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->GetDataSet(), model.FindComponent("MemDataSet2"));
  auto* edit = dynamic_cast<TControl*>(model.FindComponent("Edit2"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetParent(), model.FindComponent("Panel2"));
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.FindComponent("Panel2"), nullptr);
}

// The program's handlers are not in the designer: their names are kept and written back, while
// the program itself still needs the methods.
TEST_F(DesignerModel, EventHandlerNamesSurviveTheDesigner) {
  const std::string text =
      "object Form1: TForm\n"
      "  object Button1: TButton\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 75\n"
      "    Height = 25\n"
      "    Caption = 'Go'\n"
      "    TabOrder = 0\n"
      "    OnClick = Button1Click\n"
      "  end\n"
      "end\n";
  model.LoadFromText(text);
  const std::string saved = model.SaveToText();
  EXPECT_NE(saved.find("    OnClick = Button1Click\n"), std::string::npos) << saved;
  EXPECT_FALSE(IsEventAssigned(model.FindComponent("Button1"), "OnClick"));
  TForm runtime(nullptr);
  EXPECT_THROW(runtime.LoadForm(saved), EReadError);
}

TEST_F(DesignerModel, BadTextChangesNothing) {
  model.LoadFromText(kDataForm);
  const std::string before = model.SaveToText();
  const char* bad[] = {
      "Caption = 'x'\n",                               // no object block
      "object A: TEdit\n",                             // not closed
      "object A: TEdit\nend\nend\nobject B: TForm\n",  // closes the form early
      "object A: TNoSuchClass\nend\n",
  };
  for (const char* text : bad) {
    EXPECT_THROW(model.Paste(text), EReadError) << text;
    EXPECT_EQ(model.SaveToText(), before) << text;
  }
  // A fault inside the pasted blocks is placed in the pasted text, not in the form's.
  try {
    model.Paste("object A: TEdit\n  Left = 1\n  Nonsense = 2\nend\n");
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message().rfind("The pasted text, line 3, column 3: ", 0), 0u) << e.Message();
  }
  EXPECT_THROW(model.LoadFromText("object X: TMemDataSet\nend\n"), EReadError);
  EXPECT_THROW(model.LoadFromText("object Form1: TForm\n  Nonsense = 1\nend\n"), EReadError);
  EXPECT_EQ(model.SaveToText(), before);
}

}  // namespace
