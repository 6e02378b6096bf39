#include "platform/db/MemDataSet.h"

#include "platform/db/Field.h"

TMemDataSet::TMemDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TMemDataSet::~TMemDataSet() { CloseForDestroy(); }

void TMemDataSet::InternalOpen() {
  TFieldDefs& defs = FieldDefs();
  if (defs.Count() == 0) {
    for (int i = 0; i < Fields().Count(); ++i) {
      TField* f = Fields()[i];
      int size = f->GetDataType() == ftString || f->GetDataType() == ftWideString ||
                         f->GetDataType() == ftBCD
                     ? f->GetSize()
                     : 0;
      defs.Add(f->GetFieldName(), f->GetDataType(), size, f->GetRequired());
    }
  }
  if (defs.Count() == 0) DatabaseError("Cannot open a dataset without field definitions");
  if (!FHaveLayout || FLayoutVersion != defs.Version()) {
    Records().clear();
    FHaveLayout = true;
    FLayoutVersion = defs.Version();
  }
}

void TMemDataSet::InternalPost(TRecordBuffer& rec, const TRecordBuffer* old) {
  if (!old) rec.Key = ++FNextKey;
}

void TMemDataSet::EmptyDataSet() {
  if (GetActive()) {
    Cancel();
    Records().clear();
    Resync();
  } else {
    Records().clear();
  }
}

void TMemDataSet::AppendRecord(const std::vector<std::string>& texts) {
  Append();
  try {
    for (size_t i = 0; i < texts.size() && int(i) < Fields().Count(); ++i)
      Fields()[int(i)]->SetText(texts[i]);
    Post();
  } catch (...) {
    Cancel();
    throw;
  }
}

VRQ_PUBLISH(TMemDataSet) {
  // Its fields and records are made by the program, so a form file could never open it again:
  // it is read closed.
  p.Prop("Active", &TMemDataSet::GetActive, &TMemDataSet::SetActive).Default(false).Stored(false);
  p.Prop("ReadOnly", &TMemDataSet::GetReadOnly, &TMemDataSet::SetReadOnly).Default(false);
}
