#include "vrqdbrt/VRQDbComposite.h"

#include "platform/db/DataSet.h"

void VRQCompositeEditMode(const TVRQNKTCustomDbEdit& Edit) {
  TDataSource* Source = Edit.GetDataSource();
  if (!Source || !Source->GetDataSet()) return;
  Source->GetDataSet()->Edit();
}
