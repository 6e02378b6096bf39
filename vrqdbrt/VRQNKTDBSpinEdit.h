// The data-aware spin edits: composites of a core panel, one inner number edit and, at its
// right, two stacked auto-repeating buttons (up above, down below).
//
//   TVRQDBBaseSpinEdit   steps a 32-bit integer between Min and Max by Step (a click, a held
//                        button, Up/Down in the edit) or PageStep (PageUp/PageDown);
//                        Ctrl+PageUp/PageDown go to the bounds. A step past a bound lands on
//                        it; with Wrap, the next step from exactly that bound goes on from the
//                        other one. The inner edit is a TVRQDbIntEdit bound like any edit.
//   TVRQDBIntSpinEdit    the palette-ready integer spin edit (publishes Value and the number
//                        display options as well).
//   TVRQDBFloatSpinEdit  the same around a TVRQDbFloatEdit with Extended bounds and steps,
//                        compared exactly.
//
// A click first finishes any typing in the inner edit (a focus round trip writes it to the
// record), puts the dataset into edit mode, raises OnUpClick/OnDownClick and then steps, so a
// handler's changes to Step or the bounds apply to that very click. While the inner edit has the
// focus and Arrows is on, the core switch VRQArrowsAsTab is held off, so Up and Down spin.
#pragma once
#include <string>

#include "core/VRQNKTSpinEdit.h"
#include "vrqdbrt/VRQDbComposite.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

// What a data-aware spin edit does before a click or page key changes the value (the dataset
// enters edit mode), and whether a visit must leave the value alone (it comes from a field).
#define VRQ_DB_SPIN_LINK                                                  \
 protected:                                                              \
  void EditMode() { VRQCompositeEditMode(*FInner); }                     \
  bool IsBound() const { return FInner->GetField() != nullptr; }         \
                                                                         \
 private:

// What a click of an integer, month or weekday spin edit ends with: the inner edit's change
// handling (link marked, OnChange raised), also when the value stayed at a bound.
#define VRQ_DB_SPIN_CLICK_CHANGE       \
 protected:                            \
  void ClickChange() {                 \
    FInner->DataLink()->Modified();    \
    DoChange(FInner);                  \
  }                                    \
                                       \
 private:

class TVRQDBBaseSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBBaseSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Integer, 10, false)
  VRQ_SPIN_RANGE(Integer)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_DB_COMPOSITE_COPIES
  VRQ_DB_SPIN_LINK
  VRQ_DB_SPIN_CLICK_CHANGE
  VRQ_COMPOSITE_INNER(int, MaxLength)
  VRQ_COMPOSITE_INNER(bool, ZeroPad)
  VRQ_COMPOSITE_INNER(TColor, ColorFontNeg)
  VRQ_COMPOSITE_INNER(TColor, ColorFontPos)
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)

 public:
  explicit TVRQDBBaseSpinEdit(TComponent* AOwner);
  ~TVRQDBBaseSpinEdit() override;

  TVRQDbIntEdit* InnerEdit() const { return FInner; }

 protected:
  Integer ReadNumber() const { return FInner->GetIntValue(); }
  void WriteNumber(Integer Value) { FInner->SetIntValue(Value); }

  TVRQDbIntEdit* FInner = nullptr;
};

class TVRQDBIntSpinEdit : public TVRQDBBaseSpinEdit {
  VRQ_CLASS(TVRQDBIntSpinEdit, TVRQDBBaseSpinEdit)
 public:
  explicit TVRQDBIntSpinEdit(TComponent* AOwner) : TVRQDBBaseSpinEdit(AOwner) {}
};

class TVRQDBFloatSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBFloatSpinEdit, TVRQCustomPanel)
  VRQ_SPIN_COMMON(Extended, 10, false)
  VRQ_SPIN_RANGE(Extended)
  VRQ_COMPOSITE_COPY(bool, FlatEdit, SetFlat, false)
  VRQ_DB_COMPOSITE_COPIES
  VRQ_DB_SPIN_LINK
  VRQ_COMPOSITE_INNER(Byte, DecimalPlaces)
  VRQ_COMPOSITE_INNER(int, MaxLength)
  VRQ_COMPOSITE_INNER(bool, ShowThousandSeparators)
  VRQ_COMPOSITE_INNER(bool, ZeroPad)

 public:
  explicit TVRQDBFloatSpinEdit(TComponent* AOwner);
  ~TVRQDBFloatSpinEdit() override;

  TVRQDbFloatEdit* InnerEdit() const { return FInner; }

 protected:
  Extended ReadNumber() const { return FInner->GetFloatValue(); }
  void WriteNumber(Extended Value) { FInner->SetFloatValue(Value); }
  // A float step marks the link through the value write itself; OnChange follows the text.
  void ClickChange() {}

  TVRQDbFloatEdit* FInner = nullptr;
};
