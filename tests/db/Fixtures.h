// Shared test fixtures: a small in-memory table of people and a data link that records what it
// is told.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/SysUtils.h"

// ID Integer (required), Name String(20), Qty Integer, three records.
struct PeopleTable {
  std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
  TMemDataSet* ds = new TMemDataSet(owner.get());
  TDataSource* src = new TDataSource(owner.get());

  PeopleTable() {
    ds->FieldDefs().Add("ID", ftInteger, 0, true);
    ds->FieldDefs().Add("Name", ftString, 20);
    ds->FieldDefs().Add("Qty", ftInteger);
    ds->Open();
    ds->AppendRecord({"1", "Ann", "10"});
    ds->AppendRecord({"2", "Bob", "20"});
    ds->AppendRecord({"3", "Cid", "30"});
    ds->First();
    src->SetDataSet(ds);
  }
  TField* F(const char* name) const { return ds->FieldByName(name); }
};

// A field data link whose handlers append to a log: "data", "editing", "update", "active".
// Its update-data handler writes `pending` into the field, as a control writes its text.
struct RecordingLink {
  TFieldDataLink link;
  std::vector<std::string> log;
  std::string pending;

  RecordingLink(TDataSource* src, const std::string& field) {
    link.SetOnDataChange([this](TObject*) { log.push_back("data"); });
    link.SetOnEditingChange([this](TObject*) { log.push_back("editing"); });
    link.SetOnActiveChange([this](TObject*) { log.push_back("active"); });
    link.SetOnUpdateData([this](TObject*) {
      log.push_back("update");
      link.Field()->SetText(pending);
    });
    link.SetDataSource(src);
    link.SetFieldName(field);
    log.clear();
  }
};
