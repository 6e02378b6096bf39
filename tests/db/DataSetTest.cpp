// The dataset's state machine, navigation, posting rules and events (on the memory dataset).
#include <gtest/gtest.h>

#include "tests/db/Fixtures.h"

namespace {

std::vector<std::string> Names(TDataSet* ds) {
  std::vector<std::string> out;
  ds->First();
  while (!ds->Eof()) {
    out.push_back(ds->FieldByName("Name")->AsString());
    ds->Next();
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(DataSet, StateMachine) {
  PeopleTable t;
  struct Step {
    const char* what;
    std::function<void()> act;
    TDataSetState state;
    int recNo;
  };
  const Step steps[] = {
      {"browse after open", [] {}, dsBrowse, 1},
      {"edit", [&] { t.ds->Edit(); }, dsEdit, 1},
      {"edit again stays", [&] { t.ds->Edit(); }, dsEdit, 1},
      {"cancel", [&] { t.ds->Cancel(); }, dsBrowse, 1},
      {"insert before the current record", [&] { t.ds->Next(); t.ds->Insert(); }, dsInsert, 2},
      {"cancel an insert", [&] { t.ds->Cancel(); }, dsBrowse, 2},
      {"append", [&] { t.ds->Append(); }, dsInsert, 4},
      {"delete while inserting cancels", [&] { t.ds->Delete(); }, dsBrowse, 2},
      {"close", [&] { t.ds->Close(); }, dsInactive, 0},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(t.ds->GetState(), s.state) << s.what;
    EXPECT_EQ(t.ds->GetRecNo(), s.recNo) << s.what;
  }
  EXPECT_EQ(t.ds->GetRecordCount(), 0);
  EXPECT_THROW(t.ds->Edit(), EDatabaseError);
  EXPECT_THROW(t.ds->Next(), EDatabaseError);
}

TEST(DataSet, InsertAndAppendPlaceTheRecord) {
  PeopleTable t;
  t.ds->Next();
  t.ds->Insert();
  t.F("ID")->SetAsInteger(9);
  t.F("Name")->SetAsString("Ins");
  t.ds->Post();
  EXPECT_EQ(t.ds->GetRecNo(), 2);
  t.ds->Append();
  t.F("ID")->SetAsInteger(10);
  t.F("Name")->SetAsString("App");
  t.ds->Post();
  EXPECT_EQ(t.ds->GetRecNo(), 5);
  EXPECT_EQ(Names(t.ds), (Strings{"Ann", "Ins", "Bob", "Cid", "App"}));
}

TEST(DataSet, EditOnAnEmptyDataSetInserts) {
  TComponent owner(nullptr);
  auto* ds = new TMemDataSet(&owner);
  ds->FieldDefs().Add("A", ftInteger);
  ds->Open();
  EXPECT_TRUE(ds->IsEmpty());
  EXPECT_TRUE(ds->Bof());
  EXPECT_TRUE(ds->Eof());
  ds->Edit();
  EXPECT_EQ(ds->GetState(), dsInsert);
  EXPECT_FALSE(ds->IsEmpty());
}

TEST(DataSet, CheckBrowseModePostsModifiedAndCancelsUnmodified) {
  PeopleTable t;
  t.ds->Edit();
  t.F("Name")->SetAsString("Amy");
  t.ds->Next();  // modified: posted
  EXPECT_EQ(t.ds->GetState(), dsBrowse);
  EXPECT_EQ(t.ds->GetRecNo(), 2);

  t.ds->Append();  // a new record nobody touched
  t.ds->First();   // cancelled, not posted as an empty record
  EXPECT_EQ(t.ds->GetRecordCount(), 3);
  EXPECT_EQ(Names(t.ds), (Strings{"Amy", "Bob", "Cid"}));
}

TEST(DataSet, RequiredFieldKeepsTheInsertWithItsValues) {
  PeopleTable t;
  t.ds->Append();
  t.F("Name")->SetAsString("Dan");
  try {
    t.ds->Post();
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Field 'ID' must have a value");
  }
  EXPECT_EQ(t.ds->GetState(), dsInsert);
  EXPECT_EQ(t.F("Name")->AsString(), "Dan");
  EXPECT_TRUE(t.ds->GetModified());
  t.F("ID")->SetAsInteger(4);
  t.ds->Post();
  EXPECT_EQ(t.ds->GetRecordCount(), 4);
}

TEST(DataSet, NavigationBoundsAndMoveBy) {
  PeopleTable t;
  EXPECT_TRUE(t.ds->Bof());
  EXPECT_EQ(t.ds->MoveBy(-1), 0);
  EXPECT_EQ(t.ds->MoveBy(5), 2);
  EXPECT_TRUE(t.ds->Eof());
  EXPECT_EQ(t.ds->GetRecNo(), 3);
  EXPECT_EQ(t.ds->MoveBy(-1), -1);
  EXPECT_FALSE(t.ds->Eof());
  t.ds->SetRecNo(1);
  EXPECT_EQ(t.F("Name")->AsString(), "Ann");
  t.ds->Last();
  EXPECT_TRUE(t.ds->Eof());
  t.ds->Delete();
  EXPECT_EQ(t.ds->GetRecNo(), 2);
  t.ds->Delete();
  t.ds->Delete();
  EXPECT_TRUE(t.ds->IsEmpty());
  EXPECT_THROW(t.ds->Delete(), EDatabaseError);
}

TEST(DataSet, FieldLookup) {
  PeopleTable t;
  EXPECT_EQ(t.ds->FindField("name"), t.F("Name"));
  EXPECT_EQ(t.ds->FindField("Missing"), nullptr);
  try {
    t.ds->FieldByName("Missing");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Field 'Missing' not found");
  }
  EXPECT_EQ(t.F("Qty")->GetFieldNo(), 3);
  EXPECT_EQ(t.F("Qty")->GetIndex(), 2);
  EXPECT_EQ(t.F("Qty")->Owner(), t.ds);  // fields made by the dataset belong to it
  EXPECT_THROW(t.ds->FieldDefs().Add("More", ftInteger), EDatabaseError);  // not while open
  EXPECT_THROW(t.F("Qty")->SetFieldName("Amount"), EDatabaseError);
}

TEST(DataSet, Locate) {
  PeopleTable t;
  EXPECT_TRUE(t.ds->Locate("Qty", "30"));
  EXPECT_EQ(t.ds->GetRecNo(), 3);
  EXPECT_TRUE(t.ds->Locate("Name", "bo", TLocateOptions{loCaseInsensitive, loPartialKey}));
  EXPECT_EQ(t.ds->GetRecNo(), 2);
  EXPECT_FALSE(t.ds->Locate("Name", "bo"));
  EXPECT_FALSE(t.ds->Locate("Qty", "lots"));
  EXPECT_EQ(t.ds->GetRecNo(), 2);
}

TEST(DataSet, EventsInOrder) {
  PeopleTable t;
  std::vector<std::string> log;
  auto rec = [&](const char* n) { return TDataSetNotifyEvent([&log, n](TDataSet*) { log.push_back(n); }); };
  t.ds->SetBeforeEdit(rec("BeforeEdit"));
  t.ds->SetAfterEdit(rec("AfterEdit"));
  t.ds->SetBeforePost(rec("BeforePost"));
  t.ds->SetAfterPost(rec("AfterPost"));
  t.ds->SetBeforeScroll(rec("BeforeScroll"));
  t.ds->SetAfterScroll(rec("AfterScroll"));
  t.ds->SetBeforeInsert(rec("BeforeInsert"));
  t.ds->SetOnNewRecord([&](TDataSet* ds) {
    log.push_back("OnNewRecord");
    ds->FieldByName("Qty")->SetAsInteger(1);
  });
  t.ds->SetAfterInsert(rec("AfterInsert"));
  t.ds->SetBeforeCancel(rec("BeforeCancel"));
  t.ds->SetAfterCancel(rec("AfterCancel"));
  t.ds->SetBeforeClose(rec("BeforeClose"));
  t.ds->SetAfterClose(rec("AfterClose"));
  t.ds->SetBeforeOpen(rec("BeforeOpen"));
  t.ds->SetAfterOpen(rec("AfterOpen"));

  t.ds->Edit();
  t.F("Qty")->SetAsInteger(11);
  t.ds->Next();
  t.ds->Append();
  EXPECT_FALSE(t.ds->GetModified());  // defaults from OnNewRecord do not count
  EXPECT_EQ(t.F("Qty")->AsInteger(), 1);
  t.ds->Cancel();
  t.ds->Close();
  t.ds->Open();
  // The modified record is posted before the move begins.
  EXPECT_EQ(log, (Strings{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll",
                          "AfterScroll", "BeforeInsert", "BeforeScroll", "OnNewRecord",
                          "AfterInsert", "AfterScroll", "BeforeCancel", "AfterCancel",
                          "BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen"}));
}

TEST(DataSet, PostErrorHandlerDecides) {
  // A store that fails its first two writes.
  struct Flaky : TMemDataSet {
    using TMemDataSet::TMemDataSet;
    int failures = 2;
    void InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) override {
      if (failures > 0) {
        --failures;
        throw EDatabaseError("disk full");
      }
      TMemDataSet::InternalPost(rec, old);
    }
  };
  TComponent owner(nullptr);
  auto* ds = new Flaky(&owner);
  ds->FieldDefs().Add("A", ftInteger);
  ds->Open();
  ds->Append();
  ds->FieldByName("A")->SetAsInteger(7);

  EXPECT_THROW(ds->Post(), EDatabaseError);  // no handler: daFail
  EXPECT_EQ(ds->GetState(), dsInsert);
  EXPECT_EQ(ds->FieldByName("A")->AsInteger(), 7);

  int calls = 0;
  ds->SetOnPostError([&](TDataSet*, EDatabaseError& e, TDataAction& action) {
    ++calls;
    EXPECT_STREQ(e.what(), "disk full");
    action = daRetry;
  });
  ds->Post();  // one more failure, retried, then written
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ds->GetState(), dsBrowse);
  EXPECT_EQ(ds->GetRecordCount(), 1);

  ds->failures = 1;
  ds->Edit();
  ds->FieldByName("A")->SetAsInteger(8);
  ds->SetOnPostError([](TDataSet*, EDatabaseError&, TDataAction& action) { action = daAbort; });
  EXPECT_THROW(ds->Post(), EAbort);
  EXPECT_EQ(ds->GetState(), dsEdit);
}

TEST(DataSet, FieldsMadeInCodeAndMemoryKeptAcrossClose) {
  TComponent owner(nullptr);
  auto* ds = new TMemDataSet(&owner);
  auto* id = new TIntegerField(&owner);  // belongs to the form, not the dataset
  id->SetFieldName("ID");
  id->SetDataSet(ds);
  auto* name = new TStringField(&owner);
  name->SetFieldName("Name");
  name->SetSize(5);
  name->SetDataSet(ds);
  ds->Open();  // definitions taken from the fields
  EXPECT_EQ(ds->FieldDefs().Count(), 2);
  ds->AppendRecord({"1", "abc"});
  EXPECT_THROW(ds->AppendRecord({"2", "toolong"}), EDatabaseError);
  EXPECT_EQ(ds->GetState(), dsBrowse);
  ds->Close();
  EXPECT_EQ(ds->FieldCount(), 2);  // fields made in code stay
  EXPECT_TRUE(id->IsNull());
  ds->Open();
  EXPECT_EQ(ds->GetRecordCount(), 1);
  EXPECT_EQ(name->AsString(), "abc");
  ds->EmptyDataSet();
  EXPECT_TRUE(ds->IsEmpty());

  // A field whose type does not match the definition is refused when opening.
  auto* other = new TMemDataSet(&owner);
  other->FieldDefs().Add("ID", ftString, 10);
  auto* wrong = new TIntegerField(&owner);
  wrong->SetFieldName("ID");
  wrong->SetDataSet(other);
  EXPECT_THROW(other->Open(), EDatabaseError);
  EXPECT_FALSE(other->GetActive());

  delete ds;  // the fields made in code survive their dataset, unbound
  EXPECT_EQ(id->GetDataSet(), nullptr);
}

TEST(DataSet, ReadOnlyDataSetRefusesChanges) {
  PeopleTable t;
  t.ds->SetReadOnly(true);
  EXPECT_FALSE(t.ds->CanModify());
  EXPECT_FALSE(t.F("Name")->CanModify());
  EXPECT_THROW(t.ds->Edit(), EDatabaseError);
  EXPECT_THROW(t.ds->Append(), EDatabaseError);
  EXPECT_THROW(t.ds->Delete(), EDatabaseError);
  EXPECT_EQ(t.ds->GetState(), dsBrowse);
}

TEST(DataSet, DataSourceEvents) {
  PeopleTable t;
  std::vector<std::string> log;
  t.src->SetOnStateChange([&](TObject*) { log.push_back("state " + std::to_string(t.src->GetState())); });
  t.src->SetOnDataChange([&](TObject*, TField* f) { log.push_back(f ? "data " + f->GetFieldName() : "data"); });
  t.src->SetOnUpdateData([&](TObject*) { log.push_back("update"); });
  t.src->Edit();
  t.F("Qty")->SetAsInteger(5);
  t.ds->Post();
  t.src->SetAutoEdit(false);
  t.src->Edit();
  EXPECT_EQ(log, (Strings{"state 2", "data", "data Qty", "update", "state 1", "data"}));
}

}  // namespace
