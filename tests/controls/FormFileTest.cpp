// The controls in form files: registered classes, published properties, parents.
#include <gtest/gtest.h>

#include "platform/testing/FormTester.h"

namespace {

TEST(ControlFormFiles, AFormWithEveryControlRoundTrips) {
  TFormTester t;
  TCustomForm* f = t.Form();
  f->SetCaption("About");
  auto* panel = t.Create<TPanel>(0, 0, 200, 41);
  panel->SetName("Panel1");
  panel->SetAlign(alTop);
  panel->SetBevelOuter(bvLowered);
  auto* pc = t.Create<TPageControl>(0, 41, 200, 150);
  pc->SetName("PC");
  auto* s1 = new TTabSheet(f);
  s1->SetName("AboutTS");
  s1->SetPageControl(pc);
  s1->SetCaption("About");
  auto* s2 = new TTabSheet(f);
  s2->SetName("TabSheet2");
  s2->SetPageControl(pc);
  s2->SetCaption("Properties");
  s2->SetImageIndex(1);
  pc->SetActivePage(s2);
  auto* cb = t.Create<TCheckBox>(10, 28, 200, 17, s2);
  cb->SetName("ThousandsCB");
  cb->SetCaption("Show Thousands Separators?");
  cb->SetHint("Display Thousands Separators");
  auto* label = t.Create<TLabel>(30, 99, 215, 13, s2);
  label->SetName("Label2");
  label->SetCaption("(restart)");
  auto* ok = t.Create<TBitBtn>(270, 6, 75, 25, panel);
  ok->SetName("BitBtn1");
  ok->SetKind(bkOK);
  auto* edit = t.Create<TEdit>(10, 10, 100, 21, s1);
  edit->SetName("Edit1");
  edit->SetText("it's");
  edit->SetMaxLength(12);
  auto* combo = t.Create<TComboBox>(10, 40, 100, 21, s1);
  combo->SetName("Combo1");
  combo->GetItems()->Add("one");
  combo->GetItems()->Add("two");
  combo->SetStyle(csDropDownList);
  auto* sb = t.Create<TSpeedButton>(120, 10, 23, 22, s1);
  sb->SetName("Speed1");
  sb->SetFlat(true);

  std::string text = WriteComponentToText(f);
  EXPECT_NE(text.find("Kind = bkOK"), std::string::npos) << text;
  EXPECT_EQ(text.find("Caption = 'OK'"), std::string::npos) << text;  // given by the kind
  EXPECT_NE(text.find("ActivePage = TabSheet2"), std::string::npos) << text;
  // Values equal to a class's own defaults are left out.
  for (const char* unwritten : {"TabStop = True", "AutoSize = True", "Visible = True",
                                "Enabled = True", "ParentFont = True", "Ctl3D = True"})
    EXPECT_EQ(text.find(unwritten), std::string::npos) << unwritten << "\n" << text;

  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* f2 = dynamic_cast<TForm*>(back.get());
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(f2->GetCaption(), "About");
  auto* pc2 = dynamic_cast<TPageControl*>(f2->FindComponent("PC"));
  ASSERT_NE(pc2, nullptr);
  ASSERT_EQ(pc2->PageCount(), 2);
  EXPECT_EQ(pc2->Pages(1)->GetCaption(), "Properties");
  EXPECT_EQ(pc2->Pages(1)->GetImageIndex(), 1);
  EXPECT_EQ(pc2->GetActivePage(), pc2->Pages(1));
  auto* cb2 = dynamic_cast<TCheckBox*>(f2->FindComponent("ThousandsCB"));
  ASSERT_NE(cb2, nullptr);
  EXPECT_EQ(cb2->GetParent(), pc2->Pages(1));
  EXPECT_EQ(cb2->GetHint(), "Display Thousands Separators");
  auto* ok2 = dynamic_cast<TBitBtn*>(f2->FindComponent("BitBtn1"));
  ASSERT_NE(ok2, nullptr);
  EXPECT_EQ(ok2->GetCaption(), "OK");
  EXPECT_EQ(ok2->GetModalResult(), mrOk);
  EXPECT_EQ(ok2->GetLeft(), 270);
  auto* edit2 = dynamic_cast<TEdit*>(f2->FindComponent("Edit1"));
  ASSERT_NE(edit2, nullptr);
  EXPECT_EQ(edit2->GetText(), "it's");
  EXPECT_EQ(edit2->GetMaxLength(), 12);
  auto* combo2 = dynamic_cast<TComboBox*>(f2->FindComponent("Combo1"));
  ASSERT_NE(combo2, nullptr);
  EXPECT_EQ(combo2->GetItems()->Count(), 2);
  EXPECT_EQ(combo2->GetStyle(), csDropDownList);
  auto* panel2 = dynamic_cast<TPanel*>(f2->FindComponent("Panel1"));
  ASSERT_NE(panel2, nullptr);
  EXPECT_EQ(panel2->GetAlign(), alTop);
  EXPECT_EQ(panel2->GetBevelOuter(), bvLowered);
  EXPECT_TRUE(dynamic_cast<TSpeedButton*>(f2->FindComponent("Speed1"))->GetFlat());
  EXPECT_EQ(WriteComponentToText(f2), text);
}

TEST(ControlFormFiles, EveryControlClassIsRegisteredAndCreatable) {
  for (const char* name : {"TEdit", "TComboBox", "TPanel", "TSpeedButton", "TLabel", "TCheckBox",
                           "TBitBtn", "TButton", "TPageControl", "TTabSheet", "TForm", "TTimer",
                           "TCustomGrid"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->ClassName(), name);
  }
  EXPECT_TRUE(FindClass("TCustomEdit").InheritsFrom(TWinControl::StaticClass()));
  EXPECT_TRUE(TCustomPanel::StaticClass().InheritsFrom(TCustomControl::StaticClass()));
}

}  // namespace
