// What a field data link tells its control, per action: the notifications both links of a
// small table receive (A on Name, B on Qty), A's modified mark and the dataset state after.
#include <gtest/gtest.h>

#include <functional>

#include "tests/db/Fixtures.h"

namespace {

using Log = std::vector<std::string>;

struct LinkFixture {
  PeopleTable t;
  RecordingLink a{t.src, "Name"};
  RecordingLink b{t.src, "Qty"};
};

struct LinkCase {
  const char* name;
  std::function<void(LinkFixture&)> before;  // not logged
  std::function<void(LinkFixture&)> action;  // logged
  Log a, b;
  bool aModified;
  TDataSetState state;
};

const LinkCase kCases[] = {
    {"edit through the link: every link re-reads", nullptr,
     [](LinkFixture& f) { EXPECT_TRUE(f.a.link.Edit()); },
     {"editing", "data"}, {"editing", "data"}, false, dsEdit},
    {"modified mark alone notifies nobody", [](LinkFixture& f) { f.a.link.Edit(); },
     [](LinkFixture& f) { f.a.link.Modified(); }, {}, {}, true, dsEdit},
    {"reset re-reads and clears the mark",
     [](LinkFixture& f) { f.a.link.Edit(); f.a.link.Modified(); },
     [](LinkFixture& f) { f.a.link.Reset(); }, {"data"}, {}, false, dsEdit},
    {"update record without mark writes nothing", [](LinkFixture& f) { f.a.link.Edit(); },
     [](LinkFixture& f) { f.a.link.UpdateRecord(); }, {}, {}, false, dsEdit},
    {"update record with mark writes once, not echoed to the writer",
     [](LinkFixture& f) { f.a.link.Edit(); f.a.link.Modified(); f.a.pending = "Zed"; },
     [](LinkFixture& f) { f.a.link.UpdateRecord(); f.a.link.UpdateRecord(); },
     {"update"}, {}, false, dsEdit},
    {"post collects the pending value, then browse and re-read",
     [](LinkFixture& f) { f.a.link.Edit(); f.a.link.Modified(); f.a.pending = "Zed"; },
     [](LinkFixture& f) { f.t.ds->Post(); },
     {"update", "editing", "data"}, {"editing", "data"}, false, dsBrowse},
    {"field changed by someone else notifies only that field's link",
     [](LinkFixture& f) { f.t.ds->Edit(); f.a.link.Modified(); },
     [](LinkFixture& f) { f.t.F("Qty")->SetAsInteger(99); }, {}, {"data"}, true, dsEdit},
    {"own field changed by code re-reads and clears the mark",
     [](LinkFixture& f) { f.t.ds->Edit(); f.a.link.Modified(); },
     [](LinkFixture& f) { f.t.F("Name")->SetAsString("Eve"); }, {"data"}, {}, false, dsEdit},
    {"scroll notifies every link", nullptr, [](LinkFixture& f) { f.t.ds->Next(); }, {"data"},
     {"data"}, false, dsBrowse},
    {"scroll past the end notifies nobody", [](LinkFixture& f) { f.t.ds->Last(); },
     [](LinkFixture& f) { f.t.ds->Next(); }, {}, {}, false, dsBrowse},
    {"scroll with a modified record posts it first",
     [](LinkFixture& f) { f.a.link.Edit(); f.a.link.Modified(); f.a.pending = "Zed"; },
     [](LinkFixture& f) { f.t.ds->Next(); },
     {"update", "editing", "data", "data"}, {"editing", "data", "data"}, false, dsBrowse},
    {"insert: every link shows the blank record", nullptr, [](LinkFixture& f) { f.t.ds->Insert(); },
     {"editing", "data"}, {"editing", "data"}, false, dsInsert},
    {"delete: every link shows the next record", nullptr, [](LinkFixture& f) { f.t.ds->Delete(); },
     {"data"}, {"data"}, false, dsBrowse},
    {"a failed post leaves the links editing",
     [](LinkFixture& f) { f.t.ds->Append(); f.a.link.Modified(); f.a.pending = "New"; },
     [](LinkFixture& f) { EXPECT_THROW(f.t.ds->Post(), EDatabaseError); },  // ID is required
     {"update"}, {}, false, dsInsert},
    {"cancel is a state change and a re-read", [](LinkFixture& f) { f.t.ds->Edit(); },
     [](LinkFixture& f) { f.t.ds->Cancel(); }, {"editing", "data"}, {"editing", "data"}, false,
     dsBrowse},
    {"close: active change, then the unbound re-read", nullptr,
     [](LinkFixture& f) { f.t.ds->Close(); }, {"active", "data"}, {"active", "data"}, false,
     dsInactive},
    {"close while editing also ends editing", [](LinkFixture& f) { f.t.ds->Edit(); },
     [](LinkFixture& f) { f.t.ds->Close(); }, {"editing", "active", "data"},
     {"editing", "active", "data"}, false, dsInactive},
    {"open: active change before the first read", [](LinkFixture& f) { f.t.ds->Close(); },
     [](LinkFixture& f) { f.t.ds->Open(); }, {"active", "data"}, {"active", "data"}, false,
     dsBrowse},
    {"disabled controls hear one change at the end", nullptr,
     [](LinkFixture& f) {
       f.t.ds->DisableControls();
       f.t.ds->Next();
       f.t.ds->Next();
       f.t.ds->EnableControls();
     },
     {"data"}, {"data"}, false, dsBrowse},
    {"read-only link does not edit", [](LinkFixture& f) { f.a.link.SetReadOnly(true); },
     [](LinkFixture& f) { EXPECT_FALSE(f.a.link.Edit()); }, {}, {}, false, dsBrowse},
    {"read-only link sees edit mode but is not editing",
     [](LinkFixture& f) { f.a.link.SetReadOnly(true); },
     [](LinkFixture& f) { f.t.ds->Edit(); EXPECT_FALSE(f.a.link.Editing()); }, {"data"},
     {"editing", "data"}, false, dsEdit},
    {"AutoEdit off: the link cannot start editing",
     [](LinkFixture& f) { f.t.src->SetAutoEdit(false); },
     [](LinkFixture& f) { EXPECT_FALSE(f.a.link.Edit()); }, {}, {}, false, dsBrowse},
    {"read-only field: link cannot modify", [](LinkFixture& f) { f.t.F("Name")->SetReadOnly(true); },
     [](LinkFixture& f) { EXPECT_FALSE(f.a.link.Edit()); }, {}, {}, false, dsBrowse},
    {"disabling the source deactivates the links", nullptr,
     [](LinkFixture& f) { f.t.src->SetEnabled(false); }, {"active", "data"}, {"active", "data"},
     false, dsBrowse},
};

TEST(DataLink, NotificationsPerAction) {
  for (const LinkCase& c : kCases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    if (c.before) c.before(f);
    f.a.log.clear();
    f.b.log.clear();
    c.action(f);
    EXPECT_EQ(f.a.log, c.a);
    EXPECT_EQ(f.b.log, c.b);
    EXPECT_EQ(f.a.link.GetModified(), c.aModified);
    EXPECT_EQ(f.t.ds->GetState(), c.state);
  }
}

// A control may bind or free other controls while it hears about a move: a link freed by then
// hears nothing more, a link made by then hears from the next notification on, and the walk
// of the links never skips one.
TEST(DataLink, LinksAddedAndRemovedWhileTheyAreNotified) {
  LinkFixture f;
  auto c = std::make_unique<RecordingLink>(f.t.src, "Name");
  std::unique_ptr<RecordingLink> made;
  f.a.link.SetOnDataChange([&](TObject*) {
    f.a.log.push_back("data");
    if (f.b.log.empty() && !made) {
      f.b.link.SetDataSource(nullptr);  // an earlier link removes a later one...
      made = std::make_unique<RecordingLink>(f.t.src, "Qty");  // ...and adds one
    }
  });
  f.t.ds->Next();
  EXPECT_EQ(f.a.log, Log{"data"});
  EXPECT_EQ(f.b.log, (Log{"active", "data"}));  // its own unbinding only
  EXPECT_EQ(c->log, Log{"data"});                // the one after the hole is still reached
  ASSERT_TRUE(made);
  EXPECT_EQ(made->log, Log{});
  EXPECT_EQ(f.t.src->LinkCount(), 3);
  c.reset();
  f.a.link.SetOnDataChange([&](TObject*) { made.reset(); });  // a link freed during the walk
  f.t.ds->Next();
  EXPECT_EQ(f.t.src->LinkCount(), 1);
  f.t.ds->Next();  // nothing left dangling
  EXPECT_EQ(f.t.ds->GetRecNo(), 3);
}

TEST(DataLink, PostWritesThePendingValueOfTheControl) {
  LinkFixture f;
  f.a.link.Edit();
  f.a.pending = "Zed";
  f.a.link.Modified();
  f.t.ds->Post();
  EXPECT_EQ(f.t.F("Name")->AsString(), "Zed");
  EXPECT_EQ(f.t.ds->GetRecordCount(), 3);
}

TEST(DataLink, FieldBindingFollowsDataSourceAndName) {
  LinkFixture f;
  EXPECT_EQ(f.a.link.Field(), f.t.F("Name"));
  EXPECT_TRUE(f.a.link.Active());
  f.a.link.SetFieldName("Qty");
  EXPECT_EQ(f.a.link.Field(), f.t.F("Qty"));
  EXPECT_EQ(f.a.log, (Log{"data"}));

  // Another open dataset: the link binds to its field of the same name.
  PeopleTable other;
  f.t.src->SetDataSet(other.ds);
  EXPECT_EQ(f.a.link.Field(), other.F("Qty"));

  f.t.src->SetDataSet(nullptr);
  EXPECT_EQ(f.a.link.Field(), nullptr);
  EXPECT_FALSE(f.a.link.Active());
  EXPECT_FALSE(f.a.link.Edit());

  // A closed dataset accepts any name; opening raises for one it does not have.
  f.t.ds->Close();
  f.t.src->SetDataSet(f.t.ds);
  f.a.link.SetFieldName("Nope");
  try {
    f.t.ds->Open();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Field 'Nope' not found");
  }
  EXPECT_EQ(f.a.link.Field(), nullptr);
}

TEST(DataLink, ActiveChangeHandlerCanRefuseTheFieldBeforeItIsRead) {
  PeopleTable t;
  t.ds->Close();
  TFieldDataLink link;
  bool read = false;
  link.SetOnDataChange([&](TObject*) { read = true; });
  link.SetOnActiveChange([&](TObject*) {
    if (link.Active() && link.Field()->GetDataType() != ftInteger)
      throw EConvertError("wrong type");
  });
  link.SetDataSource(t.src);
  link.SetFieldName("Name");
  EXPECT_THROW(t.ds->Open(), EConvertError);
  EXPECT_FALSE(read);
}

TEST(DataLink, FreedDataSourceAndDataSetLeaveLinksUnbound) {
  auto t = std::make_unique<PeopleTable>();
  RecordingLink a(t->src, "Name");
  delete t->ds;
  EXPECT_FALSE(a.link.Active());
  EXPECT_EQ(a.link.Field(), nullptr);
  EXPECT_EQ(t->src->GetDataSet(), nullptr);
  delete t->src;
  EXPECT_EQ(a.link.DataSource(), nullptr);
}

TEST(DataLink, MissingRequiredValueAsksItsControlForTheFocus) {
  PeopleTable t;
  RecordingLink id(t.src, "ID"), name(t.src, "Name");
  id.link.SetOnFocusControl([&](TObject*) { id.log.push_back("focus"); });
  name.link.SetOnFocusControl([&](TObject*) { name.log.push_back("focus"); });
  t.ds->Append();
  id.log.clear();
  name.log.clear();
  EXPECT_THROW(t.ds->Post(), EDatabaseError);
  EXPECT_EQ(id.log, (Log{"focus"}));
  EXPECT_EQ(name.log, (Log{}));
}

TEST(DataLink, FieldFreedWhileOpenLeavesTheLinkUnbound) {
  TComponent owner(nullptr);
  auto* ds = new TMemDataSet(&owner);
  auto* name = new TStringField(&owner);
  name->SetFieldName("Name");
  name->SetDataSet(ds);
  auto* qty = new TIntegerField(&owner);
  qty->SetFieldName("Qty");
  qty->SetDataSet(ds);
  auto* src = new TDataSource(&owner);
  src->SetDataSet(ds);
  ds->Open();
  ds->AppendRecord({"a", "1"});
  RecordingLink a(src, "Name");
  delete name;
  EXPECT_EQ(a.link.Field(), nullptr);
  EXPECT_EQ(qty->AsInteger(), 1);  // the other field still reads its own column
}

struct CountingAction : TBasicAction {
  explicit CountingAction(TComponent* o) : TBasicAction(o) {}
  bool HandlesTarget(TObject* target) override { return dynamic_cast<TDataSource*>(target); }
  void ExecuteTarget(TObject* target) override { executed = target; }
  void UpdateTarget(TObject* target) override { updated = target; }
  TObject* executed = nullptr;
  TObject* updated = nullptr;
};

TEST(DataLink, DataSetActionsTargetTheDataSource) {
  LinkFixture f;
  CountingAction action(nullptr);
  EXPECT_TRUE(f.a.link.ExecuteAction(&action));
  EXPECT_TRUE(f.a.link.UpdateAction(&action));
  EXPECT_EQ(action.executed, f.t.src);
  EXPECT_EQ(action.updated, f.t.src);
  TFieldDataLink unbound;
  EXPECT_FALSE(unbound.ExecuteAction(&action));
}

}  // namespace
