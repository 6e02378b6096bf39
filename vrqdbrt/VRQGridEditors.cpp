// The suite's edits as the data-aware grid's in-place editors, one per field kind they cover:
// text fields get the text edit, integers the integer edit, floats the float edit, currencies
// the currency edit. Parented to the grid, each takes the grid's highlight colours and leaves
// its font colour alone whatever the amount's sign.
#include "vrqdbrt/VRQGridEditors.h"

#include "platform/dbctrls/DBGrid.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

template <class E>
TWinControl* MakeGridEditor(TComponent* Owner, TDataSource* Source, const std::string& Field) {
  auto* e = new E(Owner);
  e->SetDataSource(Source);
  e->SetDataField(Field);
  return e;
}

const bool kGridEditorsRegistered = [] {
  for (TFieldType t : {ftString, ftWideString}) RegisterGridEditor(t, MakeGridEditor<TVRQNKTDbEdit>);
  for (TFieldType t : {ftSmallint, ftInteger, ftWord, ftLargeint})
    RegisterGridEditor(t, MakeGridEditor<TVRQDbIntEdit>);
  for (TFieldType t : {ftFloat, ftBCD}) RegisterGridEditor(t, MakeGridEditor<TVRQDbFloatEdit>);
  RegisterGridEditor(ftCurrency, MakeGridEditor<TVRQDbCurrencyEdit>);
  return true;
}();

}  // namespace

bool VRQGridEditorsRegistered() { return kGridEditorsRegistered; }
