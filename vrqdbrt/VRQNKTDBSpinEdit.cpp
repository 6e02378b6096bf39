#include "vrqdbrt/VRQNKTDBSpinEdit.h"

#include "core/VRQSpinParts.h"

// ---- TVRQDBBaseSpinEdit ---------------------------------------------------------------------

TVRQDBBaseSpinEdit::TVRQDBBaseSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQDBBaseSpinEdit>::Create(*this, 71);
}

VRQ_SPIN_RANGE_DEFS(TVRQDBBaseSpinEdit, Int64)

void TVRQDBBaseSpinEdit::Loaded() {
  inherited::Loaded();
  TVRQSpinParts<TVRQDBBaseSpinEdit>::Loaded(*this);
  GetValue();
}

// ---- TVRQDBFloatSpinEdit --------------------------------------------------------------------

TVRQDBFloatSpinEdit::TVRQDBFloatSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQDBFloatSpinEdit>::Create(*this, 71);
}

VRQ_SPIN_RANGE_DEFS(TVRQDBFloatSpinEdit, Extended)

// Unlike the integer spin edit, the value is not pulled into range here: the next read of
// Value, click or exit does it.
void TVRQDBFloatSpinEdit::Loaded() {
  inherited::Loaded();
  TVRQSpinParts<TVRQDBFloatSpinEdit>::Loaded(*this);
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQDBBaseSpinEdit) {
  using C = TVRQDBBaseSpinEdit;
  PublishSpinHead<C>(p);
  p.Forward("DataField", &C::FInner);
  p.Forward("DataSource", &C::FInner);
  PublishNumberSpinRange<C, true>(p, &C::FInner);
  p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(true);
  p.Prop("Wrap", &C::GetWrap, &C::SetWrap).Default(false);
  p.Forward("ZeroPad", &C::FInner);
  PublishSpinTail<C>(p, 87);
}

VRQ_PUBLISH(TVRQDBIntSpinEdit) {
  using C = TVRQDBIntSpinEdit;
  p.Forward("ColorFontNeg", &C::FInner);
  p.Forward("ColorFontPos", &C::FInner);
  p.Forward("ShowThousandSeparators", &C::FInner);
  p.Prop(
       "Value", [](const C& c) { return const_cast<C&>(c).GetValue(); }, &C::SetValue)
      .Default(0);
}

VRQ_PUBLISH(TVRQDBFloatSpinEdit) {
  using C = TVRQDBFloatSpinEdit;
  PublishSpinHead<C>(p);
  p.Forward("DataField", &C::FInner);
  p.Forward("DataSource", &C::FInner);
  p.Forward("DecimalPlaces", &C::FInner);
  PublishNumberSpinRange<C, false>(p, &C::FInner);
  p.Forward("ShowThousandSeparators", &C::FInner);
  p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(true);
  p.Prop(
       "Value", [](const C& c) { return const_cast<C&>(c).GetValue(); }, &C::SetValue);
  p.Prop("Wrap", &C::GetWrap, &C::SetWrap).Default(false);
  p.Forward("ZeroPad", &C::FInner);
  PublishSpinTail<C>(p, 87);
}
