// What the data-aware composites (spin and calculator edits) add to the core's composite
// machinery (core/VRQComposite.h): the copies of the inner edit's null, colour and access
// properties that every one of them keeps, and the edit-mode step of a button's action.
#pragma once
#include "core/VRQComposite.h"
#include "core/VRQGlobals.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

// The copies every data-aware composite keeps of its inner edit's properties (see
// VRQ_COMPOSITE_COPY). The colours and the null text start as the edit's own do, from the core
// globals at construction; Alignment starts right-justified, as the composite sets its edit.
// ReadOnly is each composite's own (a calculator edit also disables its button).
#define VRQ_DB_COMPOSITE_COPIES                                                        \
  VRQ_COMPOSITE_COPY(TAlignment, Alignment, SetAlignment, taRightJustify)              \
  VRQ_COMPOSITE_COPY(bool, AllowKbdNull, SetAllowKbdNull, true)                        \
  VRQ_COMPOSITE_COPY(bool, BlankWhenZero, SetBlankWhenZero, false)                     \
  VRQ_COMPOSITE_COPY(bool, BlankWhenNull, SetBlankWhenNull, false)                     \
  VRQ_COMPOSITE_COPY(TColor, ColorBorderFocus, SetColorBorderFocus, clWindowText)      \
  VRQ_COMPOSITE_COPY(TColor, ColorBorderUnfocus, SetColorBorderUnfocus, clWindow)      \
  VRQ_COMPOSITE_COPY(TColor, ColorDisabled, SetColorDisabled, clBtnFace)               \
  VRQ_COMPOSITE_COPY(TColor, ColorFocus, SetColorFocus, clWindow)                      \
  VRQ_COMPOSITE_COPY(TColor, ColorRO, SetColorRO, VRQROColor)                          \
  VRQ_COMPOSITE_COPY(TColor, ColorRW, SetColorRW, clWindow)                            \
  VRQ_COMPOSITE_COPY(bool, Null, SetNull, false)                                       \
  VRQ_COMPOSITE_COPY(std::string, NullStr, SetNullStr, VRQNullStr)                     \
  VRQ_COMPOSITE_COPY(bool, TabStop, SetTabStop, true)                                  \
 public:                                                                               \
  /* NullStr is written only while it is not the suite-wide null text and is shown. */ \
  bool IsNullStrStored() const { return FNullStr != VRQNullStr && !FBlankWhenNull; }   \
  TField* GetField() const { return FInner->GetField(); }                              \
  TField* Field() const { return GetField(); }                                         \
  VRQ_COMPOSITE_INNER(std::string, DataField)                                          \
  VRQ_COMPOSITE_INNER(TDataSource*, DataSource)                                        \
                                                                                       \
 private:

// The published colour copies, in the order every data-aware composite declares them.
template <class C, class P>
void PublishDbCompositeColors(P& p) {
  p.Prop("ColorBorderFocus", &C::GetColorBorderFocus, &C::SetColorBorderFocus)
      .Default(clWindowText);
  p.Prop("ColorBorderUnfocus", &C::GetColorBorderUnfocus, &C::SetColorBorderUnfocus)
      .Default(clWindow);
  p.Prop("ColorDisabled", &C::GetColorDisabled, &C::SetColorDisabled).Default(clBtnFace);
  p.Prop("ColorFocus", &C::GetColorFocus, &C::SetColorFocus).Default(clWindow);
  p.Prop("ColorRO", &C::GetColorRO, &C::SetColorRO).Default(static_cast<TColor>(13417909));
  p.Prop("ColorRW", &C::GetColorRW, &C::SetColorRW).Default(clWindow);
}

// Puts the dataset behind the edit's data source into edit mode (a dataset already editing or
// inserting stays so; a closed or read-only one raises). Nothing happens for an unbound edit.
void VRQCompositeEditMode(const TVRQNKTCustomDbEdit& Edit);
