// Datasets and data sources in form files: published properties, references, Active in Loaded.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/classes/FormFile.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "tests/db/Fixtures.h"

namespace {

TEST(Streaming, DataSetAndSourceRoundTrip) {
  std::string path = "/tmp/vrq_db_stream_" + std::to_string(getpid()) + ".db";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO people VALUES (1, 'Ann')",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);

  TComponent form(nullptr);
  form.SetName("Form1");
  auto* ds = new TSQLiteDataSet(&form);
  ds->SetName("People");
  ds->SetDatabaseName(path);
  ds->SetTableName("people");
  ds->SetBusyTimeout(250);
  ds->SetSortFields("name DESC");
  ds->SetFilter("name LIKE 'A%'");
  ds->SetFiltered(true);
  auto* src = new TDataSource(&form);
  src->SetName("PeopleSource");
  src->SetDataSet(ds);
  src->SetAutoEdit(false);
  ds->Open();
  std::string text = WriteComponentToText(&form);
  EXPECT_NE(text.find("Active = True"), std::string::npos) << text;
  EXPECT_NE(text.find("DataSet = People"), std::string::npos) << text;
  EXPECT_NE(text.find("AutoEdit = False"), std::string::npos) << text;
  EXPECT_EQ(text.find("Enabled"), std::string::npos) << text;      // default
  EXPECT_EQ(text.find("TIntegerField"), std::string::npos) << text;  // fields made on open
  ds->Close();

  TComponent copy(nullptr);
  ReadComponentFromText(text, nullptr, &copy);
  TComponent* root = copy.Components(0);
  auto* ds2 = dynamic_cast<TSQLiteDataSet*>(root->FindComponent("People"));
  auto* src2 = dynamic_cast<TDataSource*>(root->FindComponent("PeopleSource"));
  ASSERT_TRUE(ds2 && src2);
  EXPECT_TRUE(ds2->GetActive());  // opened in Loaded, after DatabaseName and TableName
  EXPECT_EQ(ds2->GetBusyTimeout(), 250);
  EXPECT_EQ(ds2->GetSortFields(), "name DESC");
  EXPECT_EQ(ds2->GetFilter(), "name LIKE 'A%'");
  EXPECT_TRUE(ds2->GetFiltered());
  EXPECT_EQ(src2->GetDataSet(), ds2);
  EXPECT_FALSE(src2->GetAutoEdit());
  EXPECT_EQ(ds2->FieldByName("name")->AsString(), "Ann");
  unlink(path.c_str());
}

TEST(Streaming, FieldsMadeInCodeAreWrittenInsideTheirDataSet) {
  TComponent form(nullptr);
  form.SetName("Form1");
  auto* mem = new TMemDataSet(&form);
  mem->SetName("Mem");
  auto* id = new TIntegerField(&form);
  id->SetName("MemID");
  id->SetFieldName("ID");
  id->SetDisplayLabel("Number");
  id->SetMaxValue(99);
  id->SetDataSet(mem);
  std::string text = WriteComponentToText(&form);
  EXPECT_NE(text.find("  object Mem: TMemDataSet\n    object MemID: TIntegerField\n"), std::string::npos)
      << text;

  TComponent copy(nullptr);
  TComponent* root = ReadComponentFromText(text, nullptr, &copy);
  auto* mem2 = dynamic_cast<TMemDataSet*>(root->FindComponent("Mem"));
  auto* id2 = dynamic_cast<TIntegerField*>(root->FindComponent("MemID"));
  ASSERT_TRUE(mem2 && id2);
  EXPECT_EQ(id2->GetDataSet(), mem2);
  EXPECT_EQ(id2->GetDisplayLabel(), "Number");
  EXPECT_EQ(id2->GetMaxValue(), 99);
  mem2->Open();
  EXPECT_EQ(mem2->FieldByName("ID"), id2);
}

TEST(Streaming, FieldClassesAreRegistered) {
  for (const char* name : {"TStringField", "TIntegerField", "TSmallintField", "TWordField",
                           "TLargeintField", "TFloatField", "TCurrencyField", "TBCDField",
                           "TBooleanField", "TDateField", "TTimeField", "TDateTimeField",
                           "TMemoField", "TWideStringField", "TMemDataSet", "TSQLiteDataSet",
                           "TDataSource"}) {
    const TClassInfo* info = GetClass(name);
    ASSERT_NE(info, nullptr) << name;
    TComponent owner(nullptr);
    EXPECT_NE(info->Create(&owner), nullptr) << name;
  }
  EXPECT_EQ(GetClass("TDataSet")->Create(nullptr), nullptr);  // abstract
}

}  // namespace
