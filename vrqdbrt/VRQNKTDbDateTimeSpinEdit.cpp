#include "vrqdbrt/VRQNKTDbDateTimeSpinEdit.h"

#include "vrqdbrt/VRQSpinParts.h"

// ---- TVRQDBYearSpinEdit ---------------------------------------------------------------------

TVRQDBYearSpinEdit::TVRQDBYearSpinEdit(TComponent* AOwner) : TVRQDBBaseSpinEdit(AOwner) {
  SetMax(2100);
  SetMin(1900);
  SetValue(ThisYear());
}

void TVRQDBYearSpinEdit::SetYear(Word Value) {
  if (GetValue() != Value) SetValue(AdjustYear(Value));
}

void TVRQDBYearSpinEdit::SetYearCutoff(Word Value) {
  if (FYearCutoff == Value) return;
  FYearCutoff = Value;
  SetValue(AdjustYear(static_cast<Word>(GetValue())));
}

void TVRQDBYearSpinEdit::SetYearDigitType(TVRQ2DigitYr Value) {
  if (FYearDigitType == Value) return;
  FYearDigitType = Value;
  SetValue(AdjustYear(static_cast<Word>(GetValue())));
}

void TVRQDBYearSpinEdit::EditExit(TObject* Sender) {
  // Only what the user typed is expanded (a visit leaves the stored year alone), and only a
  // number that is a two-digit year: a larger one is not cut to 16 bits into another year.
  const Int64 Typed = FInner->GetInt64Value();
  if ((FEdited || !GetField()) && Typed >= 0 && Typed < 100) {
    const Word Year = AdjustYear(static_cast<Word>(Typed));
    if (Year != Typed) FInner->SetIntValue(Year);
  }
  inherited::EditExit(Sender);
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQDBYearSpinEdit) {
  using C = TVRQDBYearSpinEdit;
  p.Prop("Max", &C::GetMax, &C::SetMax).Default(2100);
  p.Prop("Min", &C::GetMin, &C::SetMin).Default(1900);
  p.Prop(
       "Year", [](const C& c) { return const_cast<C&>(c).GetYear(); }, &C::SetYear)
      .Default(Word(1999));
  p.Prop("YearCutoff", &C::GetYearCutoff, &C::SetYearCutoff).NoDefault();
  p.Prop("YearDigitType", &C::GetYearDigitType, &C::SetYearDigitType).NoDefault();
}
