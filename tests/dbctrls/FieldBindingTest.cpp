// The field binding on a control that is no edit: what the control hears and when, the data
// source freed under it, the link answered to CM_GETDATALINK, and the read-only flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/WinControl.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/dbctrls/FieldBinding.h"

namespace {

class TBoundBox : public TWinControl {
 public:
  explicit TBoundBox(TComponent* AOwner, std::vector<std::string>& Heard)
      : TWinControl(AOwner),
        Binding(this, {.DataChange = [&Heard](TObject*) { Heard.push_back("data"); },
                       .EditingChange = [&Heard](TObject*) { Heard.push_back("editing"); },
                       .UpdateData = [&Heard](TObject*) { Heard.push_back("update"); },
                       .ActiveChange = [&Heard](TObject*) { Heard.push_back("active"); }}) {}
  void Dispatch(TMessage& Message) override {
    if (!Binding.Dispatch(Message)) TWinControl::Dispatch(Message);
  }
  TFieldBinding Binding;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TWinControl::Notification(AComponent, Operation);
    Binding.Notification(AComponent, Operation);
  }
};

class FieldBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    Data->FieldDefs().Add("Qty", ftInteger);
    Source->SetDataSet(Data);
  }
  TComponent* Owner = new TComponent(nullptr);
  TMemDataSet* Data = new TMemDataSet(Owner);
  TDataSource* Source = new TDataSource(Owner);
  std::vector<std::string> Heard;
  TBoundBox* Box = new TBoundBox(Owner, Heard);
  void TearDown() override { delete Owner; }
};

TEST_F(FieldBinding, TheControlHearsTheLinksNotifications) {
  Box->Binding.SetDataSource(Source);
  Box->Binding.SetDataField("Qty");
  Data->Open();
  Data->AppendRecord({"1"});
  Data->AppendRecord({"2"});
  // The field is bound and checked before it is read.
  ASSERT_GE(Heard.size(), 2u);
  EXPECT_EQ(Heard[0], "active");
  EXPECT_EQ(Heard[1], "data");
  ASSERT_NE(Box->Binding.Field(), nullptr);
  EXPECT_EQ(Box->Binding.Field()->GetFieldName(), "Qty");

  Heard.clear();
  Data->First();
  EXPECT_EQ(Heard, std::vector<std::string>{"data"});
  Heard.clear();
  Box->Binding.Link()->Edit();
  EXPECT_EQ(Heard, (std::vector<std::string>{"editing", "data"}));
  Heard.clear();
  Box->Binding.Link()->UpdateRecord();  // nothing marked: nothing to write
  EXPECT_TRUE(Heard.empty());
  Box->Binding.Link()->Modified();
  Box->Binding.Link()->UpdateRecord();
  EXPECT_EQ(Heard, std::vector<std::string>{"update"});

  // A control freed before its dataset hears nothing more.
  delete Box;
  Heard.clear();
  Data->Cancel();
  Data->Next();
  EXPECT_TRUE(Heard.empty());
}

TEST_F(FieldBinding, SourceFreedLinkAnsweredAndReadOnly) {
  Box->Binding.SetDataSource(Source);
  EXPECT_EQ(Box->Perform(CM_GETDATALINK), reinterpret_cast<intptr_t>(Box->Binding.Link()));
  delete Source;
  EXPECT_EQ(Box->Binding.GetDataSource(), nullptr);

  EXPECT_TRUE(Box->Binding.SetReadOnly(true));
  EXPECT_FALSE(Box->Binding.SetReadOnly(true));  // unchanged: the control refreshes nothing
  EXPECT_TRUE(Box->Binding.GetReadOnly());
}

}  // namespace
