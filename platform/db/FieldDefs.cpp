#include "platform/db/FieldDefs.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/SysUtils.h"

void TFieldDefs::Clear() {
  if (FOwner) FOwner->CheckInactive();
  FItems.clear();
  ++FVersion;
}

TFieldDef& TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
  if (FOwner) FOwner->CheckInactive();
  if (name.empty()) DatabaseError("A field definition needs a name");
  if (IndexOf(name) >= 0) DatabaseError("Duplicate field name '" + name + "'");
  TFieldDef d;
  d.Name = name;
  d.DataType = type;
  d.Size = size;
  d.Required = required;
  FItems.push_back(d);
  ++FVersion;
  return FItems.back();
}

int TFieldDefs::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (AnsiSameText(FItems[i].Name, name)) return int(i);
  return -1;
}

const TFieldDef* TFieldDefs::Find(const std::string& name) const {
  int i = IndexOf(name);
  return i < 0 ? nullptr : &FItems[size_t(i)];
}

TField* TFields::FindField(const std::string& name) const {
  for (TField* f : FItems)
    if (AnsiSameText(f->GetFieldName(), name)) return f;
  return nullptr;
}

TField* TFields::FieldByName(const std::string& name) const {
  TField* f = FindField(name);
  if (!f) DatabaseError("Field '" + name + "' not found");
  return f;
}

int TFields::IndexOf(const TField* f) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i] == f) return int(i);
  return -1;
}
