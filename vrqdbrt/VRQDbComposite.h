// What the data-aware composites (spin and calculator edits) add to the core's composite
// machinery (core/VRQComposite.h): the copies of the inner edit's null, colour and access
// properties that every one of them keeps, and the edit-mode step of a button's action.
#pragma once
#include "core/VRQComposite.h"
#include "core/VRQGlobals.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

// The copies every data-aware composite keeps: those of every composite around an edit
// (VRQ_COMPOSITE_EDIT_COPIES) and access to the data link. ReadOnly is each composite's own (a
// calculator edit also disables its button).
#define VRQ_DB_COMPOSITE_COPIES                                                        \
  VRQ_COMPOSITE_EDIT_COPIES                                                            \
 public:                                                                               \
  TField* GetField() const { return FInner->GetField(); }                              \
  TField* Field() const { return GetField(); }                                         \
  VRQ_COMPOSITE_INNER(std::string, DataField)                                          \
  VRQ_COMPOSITE_INNER(TDataSource*, DataSource)                                        \
                                                                                       \
 private:

// The published colour copies, in the order every data-aware composite declares them.
template <class C, class P>
void PublishDbCompositeColors(P& p) {
  PublishCompositeColors<C>(p);
}

// Puts the dataset behind the edit's data source into edit mode (a dataset already editing or
// inserting stays so; a closed or read-only one raises). Nothing happens for an unbound edit.
void VRQCompositeEditMode(const TVRQNKTCustomDbEdit& Edit);
