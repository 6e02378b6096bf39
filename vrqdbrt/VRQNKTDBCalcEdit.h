// The data-aware calculator edits: composites of a core panel, one inner number edit and, at its
// right, a flat calculator button (the platform's speed button, 21 pixels wide, full height).
//
// The button or Alt+Down in the edit (with any other modifiers) opens the core's modal
// calculator at the edit's value: under the control, above it near the screen's bottom edge,
// pulled left near the right edge; centred with CalcCenter; or, with OnPopupCalc assigned, the
// handler instead of the calculator. While it is open the button and the inner edit are
// disabled; they are enabled again whatever happens. An accepted result goes into the edit
// and into the field as computed (shown with the edit's decimals, but the field keeps the
// digits its type holds); a cancelled calculator is no edit and marks nothing.
//
//   TVRQDBCalcEdit  around a TVRQDbFloatEdit.
//
// ReadOnly makes the action and the keys do nothing and disables the button.
#pragma once
#include <string>

#include "core/VRQNKTCalcEdit.h"
#include "platform/db/DataSet.h"
#include "vrqdbrt/VRQDbComposite.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

// What a data-aware calculator edit adds to VRQ_CALC_COMMON: the data link's copies, the
// dataset put into edit mode before the calculator opens, and an accepted result written to
// the field as computed (as far as its type holds it; StoreComputed), the edit reading it back
// and showing it rounded without marking, so the rounded text is not written over it. Without
// a field in edit mode the link is only marked.
#define VRQ_DB_CALC_LINK                                                         \
  VRQ_DB_COMPOSITE_COPIES                                                       \
 public:                                                                        \
  static constexpr bool DataAware = true;                                       \
                                                                                \
 protected:                                                                     \
  void EditMode() { VRQCompositeEditMode(*FInner); }                            \
  void MarkAccepted(Extended Value) {                                           \
    TField* F = FInner->GetField();                                             \
    const TDataSetState S = F ? F->GetDataSet()->GetState() : dsInactive;       \
    if (S == dsEdit || S == dsInsert)                                           \
      StoreComputed(*F, Value);                                                 \
    else                                                                        \
      FInner->DataLink()->Modified();                                           \
  }                                                                             \
                                                                                \
 private:

class TVRQDBCalcEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBCalcEdit, TVRQCustomPanel)
  VRQ_CALC_COMMON
  VRQ_DB_CALC_LINK
  VRQ_COMPOSITE_INNER(bool, ZeroPad)

 public:
  explicit TVRQDBCalcEdit(TComponent* AOwner);
  ~TVRQDBCalcEdit() override;

  TVRQDbFloatEdit* InnerEdit() const { return FInner; }
  Extended GetAsFloat() const { return FInner->GetFloatValue(); }
  void SetAsFloat(Extended Value) { FInner->SetFloatValue(Value); }
  static void StoreComputed(TField& F, Extended Value) { F.SetAsFloat(double(Value)); }

  static constexpr bool CalcClickAfterEditMode = false;

 protected:
  TVRQDbFloatEdit* FInner = nullptr;
};
