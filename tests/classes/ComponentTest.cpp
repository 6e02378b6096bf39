#include <gtest/gtest.h>

#include "tests/classes/Fixtures.h"

namespace {

// Records the notifications it hears.
class TListener : public TComponent {
 public:
  explicit TListener(TComponent* AOwner, std::vector<std::string>* log) : TComponent(AOwner), log_(log) {}
  ~TListener() override { log_->push_back("~" + GetName()); }

 protected:
  void Notification(TComponent* c, TOperation op) override {
    if (c != this) log_->push_back(GetName() + (op == opInsert ? " +" : " -") + c->GetName());
    TComponent::Notification(c, op);
  }

 private:
  std::vector<std::string>* log_;
};

TEST(Component, OwnerFreesItsComponentsAndNotificationsReachSiblings) {
  std::vector<std::string> log;
  auto* root = new TListener(nullptr, &log);
  root->SetName("Root");
  auto* a = new TListener(root, &log);
  a->SetName("A");
  auto* b = new TListener(root, &log);
  b->SetName("B");
  EXPECT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->FindComponent("b"), b);
  log.clear();
  delete a;  // leaves its owner: the owner and every other owned component hear it
  EXPECT_EQ(log, (std::vector<std::string>{"~A", "Root -A", "B -A"}));
  EXPECT_EQ(root->ComponentCount(), 1);
  log.clear();
  delete root;
  EXPECT_EQ(log, (std::vector<std::string>{"~Root", "~B"}));
}

TEST(Component, FreeNotificationCrossesOwnersBothWays) {
  std::vector<std::string> log;
  auto* formA = new TComponent(nullptr);
  auto* formB = new TComponent(nullptr);
  auto* source = new TListener(formA, &log);
  source->SetName("Source");
  auto* user = new TListener(formB, &log);
  user->SetName("User");
  user->FreeNotification(source);
  delete source;
  EXPECT_NE(std::find(log.begin(), log.end(), "User -Source"), log.end());
  log.clear();
  delete user;  // the link was dropped: nothing refers to the freed source
  EXPECT_EQ(log, (std::vector<std::string>{"~User"}));
  delete formA;
  delete formB;
}

TEST(Component, NamesAreIdentifiersUniqueInTheOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Edit1");
  for (const char* bad : {"1Edit", "Edit 1", "Ed-it", "édit"})
    EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
  EXPECT_THROW(b->SetName("EDIT1"), EComponentError);
  b->SetName("Edit2");
  a->SetName("edit1");  // renaming itself in another case is fine
  EXPECT_EQ(a->GetName(), "edit1");
  b->SetName("");
  EXPECT_EQ(b->GetName(), "");
  TComponent other(nullptr);
  auto* c = new TComponent(&other);
  c->SetName("Edit1");  // a taken name is fine in another owner, not when it moves here
  EXPECT_THROW(owner.InsertComponent(c), EComponentError);
  EXPECT_EQ(c->Owner(), &other);
}

TEST(Component, DesigningAndDestroyingReachOwnedComponents) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  owner.SetDesigning(true);
  EXPECT_TRUE(a->ComponentState().Contains(csDesigning));
  auto* b = new TComponent(&owner);  // joins a designing owner
  EXPECT_TRUE(b->ComponentState().Contains(csDesigning));
  owner.Destroying();
  EXPECT_TRUE(a->ComponentState().Contains(csDestroying));
}

TEST(Component, AssignWithoutSupportNamesBothClasses) {
  TComponent a(nullptr), b(nullptr);
  try {
    a.Assign(&b);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TComponent");
  }
}

TEST(StringList, EditingSortingAndText) {
  TStringList l;
  int changes = 0;
  l.OnChange = [&](TObject*) { ++changes; };
  l.Add("b");
  l.Add("a");
  l.Insert(0, "c");
  EXPECT_EQ(l.Text(), "c\nb\na\n");
  EXPECT_EQ(l.IndexOf("B"), 1);
  l.Delete(1);
  EXPECT_EQ(changes, 4);
  l.SetSorted(true);
  EXPECT_EQ(l.Text(), "a\nc\n");
  l.Add("b");
  l.Add("B");  // ignored duplicate (case-insensitive)
  EXPECT_EQ(l.Text(), "a\nb\nc\n");
  EXPECT_THROW(l.Insert(0, "z"), EStringListError);
  l.SetDuplicates(dupError);
  EXPECT_THROW(l.Add("c"), EStringListError);
  EXPECT_THROW(l.Get(3), EStringListError);
  EXPECT_THROW(l.Delete(-1), EStringListError);
}

TEST(StringList, TextAndCommaTextForms) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } texts[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\rc", {"a", "b", "c"}},
      {"\n\n", {"", ""}},
  };
  for (const auto& c : texts) {
    TStringList l;
    l.SetText(c.text);
    ASSERT_EQ(l.Count(), (int)c.lines.size()) << c.text;
    for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l[i], c.lines[i]);
  }
  TStringList l;
  for (const char* s : {"plain", "with space", "comma,inside", "say \"hi\"", ""}) l.Add(s);
  std::string comma = l.GetCommaText();
  EXPECT_EQ(comma, "plain,\"with space\",\"comma,inside\",\"say \"\"hi\"\"\",");
  TStringList back;
  back.SetCommaText(comma);
  EXPECT_TRUE(back.Equals(l));
  back.BeginUpdate();
  int changes = 0;
  back.OnChange = [&](TObject*) { ++changes; };
  back.Clear();
  back.Add("x");
  EXPECT_EQ(changes, 0);
  back.EndUpdate();
  EXPECT_EQ(changes, 1);
}

}  // namespace
