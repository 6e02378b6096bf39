// Field definitions (what a dataset's records hold) and the list of a dataset's fields.
//
// Key API
//   TFieldDef    Name, DataType, Size, Required, Precision, Range.
//   TFieldDefs   Add(name, type, size = 0, required = false), Count(), Items(i) / [i],
//                Find(name) (nullptr when absent), IndexOf(name), Clear(). Names are unique,
//                compared without regard to case; Add raises EDatabaseError on a duplicate or
//                an empty name, Add and Clear while the dataset is open.
//   TFields      the dataset's field objects in record order: Count(), Fields(i) / [i],
//                FindField(name) (nullptr), FieldByName(name) (EDatabaseError "Field 'X' not
//                found"), IndexOf(field). The list does not own the fields.
#pragma once
#include <string>
#include <vector>

#include "platform/db/CheckRange.h"
#include "platform/db/DBTypes.h"

class TDataSet;
class TField;

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;
  bool Required = false;
  int Precision = 0;
  // The values the store's own rules allow a number column (see TField::GetSchemaRange).
  TValueRange Range;
};

class TFieldDefs {
 public:
  // `owner`: the dataset whose definitions these are; they cannot change while it is open.
  explicit TFieldDefs(const TDataSet* owner = nullptr) : FOwner(owner) {}
  TFieldDef& Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
  int Count() const { return int(FItems.size()); }
  const TFieldDef& Items(int i) const { return FItems.at(size_t(i)); }
  TFieldDef& Items(int i) { return FItems.at(size_t(i)); }
  const TFieldDef& operator[](int i) const { return Items(i); }
  int IndexOf(const std::string& name) const;
  const TFieldDef* Find(const std::string& name) const;
  void Clear();
  // Changes with every Add/Clear, so a store can tell that its records no longer fit.
  unsigned Version() const { return FVersion; }

 private:
  const TDataSet* FOwner;
  std::vector<TFieldDef> FItems;
  unsigned FVersion = 0;
};

class TFields {
 public:
  int Count() const { return int(FItems.size()); }
  TField* Fields(int i) const { return FItems.at(size_t(i)); }
  TField* operator[](int i) const { return Fields(i); }
  TField* FindField(const std::string& name) const;
  TField* FieldByName(const std::string& name) const;
  int IndexOf(const TField* f) const;

 private:
  friend class TDataSet;
  std::vector<TField*> FItems;
};
