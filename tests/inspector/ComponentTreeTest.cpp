// The component tree over a small designed form: nodes by parent, the shared selection both
// ways, folding, and components coming and going.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignedForm.h"
#include "apps/designer/ComponentTree.h"
#include "platform/testing/FormTester.h"

namespace {

struct ComponentTreeTest : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(LoadPluginOnce());
    form = new TDesignedForm(nullptr);
    form->SetName("Form1");
    // Created in an order that differs from the nesting, as a designer session does.
    panel = Make("TPanel", form, "Panel1", form);
    ds = Make("TDataSource", form, "DS1");
    edit1 = Make("TVRQNKTDbEdit", form, "Edit1", dynamic_cast<TWinControl*>(panel));
    edit2 = Make("TVRQNKTDbEdit", form, "Edit2", form);
    inner = Make("TPanel", form, "Panel2", dynamic_cast<TWinControl*>(panel));
    label = Make("TLabel", form, "Label1", dynamic_cast<TWinControl*>(inner));
    tree = t.Create<TComponentTree>(0, 0, 200, 280);
    tree->SetRoot(form);
    tree->OnSelect = [this](const std::vector<TComponent*>& s) { told.push_back(s); };
  }
  void TearDown() override { delete form; }

  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (int i = 0; i < tree->NodeCount(); ++i)
      out.push_back(std::string(2 * tree->Node(i).Level, ' ') + tree->NodeText(i));
    return out;
  }

  TFormTester t{220, 300};
  TDesignedForm* form = nullptr;
  TComponent *panel, *ds, *edit1, *edit2, *inner, *label;
  TComponentTree* tree = nullptr;
  std::vector<std::vector<TComponent*>> told;
};

TEST_F(ComponentTreeTest, NodesFollowTheParentsWithNonVisualOnesUnderTheForm) {
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "Form1: TDesignedForm",
                         "  Panel1: TPanel",
                         "    Edit1: TVRQNKTDbEdit",
                         "    Panel2: TPanel",
                         "      Label1: TLabel",
                         "  DS1: TDataSource",
                         "  Edit2: TVRQNKTDbEdit",
                     }));
  // A control moved to another parent, a new component and a new name show after Rebuild;
  // siblings stay in the order they were made.
  dynamic_cast<TControl*>(edit2)->SetParent(dynamic_cast<TWinControl*>(inner));
  Make("TDataSource", form, "DS2");
  edit1->SetName("NameEdit");
  tree->Rebuild();
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "Form1: TDesignedForm",
                         "  Panel1: TPanel",
                         "    NameEdit: TVRQNKTDbEdit",
                         "    Panel2: TPanel",
                         "      Edit2: TVRQNKTDbEdit",
                         "      Label1: TLabel",
                         "  DS1: TDataSource",
                         "  DS2: TDataSource",
                     }));
}

TEST_F(ComponentTreeTest, ClicksSelectInTheDesignerAndTheDesignersSelectionShows) {
  // A click selects one; Shift or Ctrl+click adds and takes out.
  t.Click(tree, 60, tree->NodeRect(tree->IndexOf(edit2)).Top + 5);
  t.Click(tree, 60, tree->NodeRect(tree->IndexOf(ds)).Top + 5, {ssShift});
  t.Click(tree, 60, tree->NodeRect(tree->IndexOf(label)).Top + 5, {ssCtrl});
  t.Click(tree, 60, tree->NodeRect(tree->IndexOf(edit2)).Top + 5, {ssCtrl});
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[0], (std::vector<TComponent*>{edit2}));
  EXPECT_EQ(told[1], (std::vector<TComponent*>{edit2, ds}));
  EXPECT_EQ(told[3], (std::vector<TComponent*>{ds, label}));
  EXPECT_EQ(tree->Selection(), told[3]);
  // Keys move the selection from the node clicked last.
  t.Focus(tree);
  t.Press(VK_UP);
  EXPECT_EQ(told.back(), (std::vector<TComponent*>{ds}));
  // The designer's selection is shown without being told back, its parents unfolded.
  tree->Collapse(tree->IndexOf(panel));
  EXPECT_EQ(tree->IndexOf(label), -1);
  told.clear();
  tree->SetSelection({label, edit1});
  EXPECT_TRUE(told.empty());
  EXPECT_GE(tree->IndexOf(label), 0);
  EXPECT_TRUE(tree->IsSelected(label));
  EXPECT_TRUE(tree->IsSelected(edit1));
  // Components of another form are no nodes and are not selected.
  TDesignedForm other(nullptr);
  auto* stranger = Make("TDataSource", &other, "Stranger");
  tree->SetSelection({stranger});
  EXPECT_TRUE(tree->Selection().empty());
  // Nothing selected in the designer is the form.
  tree->SetSelection({});
  EXPECT_EQ(tree->Selection(), (std::vector<TComponent*>{form}));
  EXPECT_TRUE(told.empty());
}

TEST_F(ComponentTreeTest, FoldingHidesChildrenAndSurvivesRebuild) {
  const TRect box = tree->ExpanderRect(tree->IndexOf(panel));
  t.Click(tree, box.Left + 3, box.Top + 3);
  EXPECT_EQ(tree->IndexOf(edit1), -1);
  EXPECT_TRUE(told.empty());  // folding selects nothing
  tree->Rebuild();
  EXPECT_EQ(tree->IndexOf(inner), -1);
  t.Focus(tree);
  tree->ClickNode(tree->IndexOf(panel));
  t.Press(VK_RIGHT);
  EXPECT_GE(tree->IndexOf(label), 0);
  t.Press(VK_LEFT);
  EXPECT_EQ(tree->IndexOf(edit1), -1);
}

TEST_F(ComponentTreeTest, AFreedComponentLeavesTheTreeAndTheSelection) {
  tree->SetSelection({edit1, edit2});
  delete edit1;
  EXPECT_EQ(tree->Selection(), (std::vector<TComponent*>{edit2}));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], (std::vector<TComponent*>{edit2}));
  EXPECT_EQ(tree->IndexOf(edit1), -1);
  EXPECT_EQ(tree->NodeCount(), 6);
  // The form going first leaves an empty tree.
  delete form;
  form = nullptr;
  EXPECT_EQ(tree->NodeCount(), 0);
  EXPECT_EQ(tree->GetRoot(), nullptr);
  t.Render();
}

}  // namespace
