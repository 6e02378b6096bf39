#include "vrqdbrt/VRQNKTDbDateTimeSpinEdit.h"

#include "core/VRQSpinParts.h"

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

// ---- TVRQDBMonthSpinEdit / TVRQDBDOWSpinEdit ------------------------------------------------

VRQ_DATE_PART_SPIN_DEFS(TVRQDBMonthSpinEdit)
VRQ_DATE_PART_SPIN_DEFS(TVRQDBDOWSpinEdit)

// The inner edit starts with its own current month or weekday; only the display form is set.
TVRQDBMonthSpinEdit::TVRQDBMonthSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQDBMonthSpinEdit>::Create(*this, 81);
  FInner->SetMonthFormat(emfShort);
}

TVRQDBDOWSpinEdit::TVRQDBDOWSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQDBDOWSpinEdit>::Create(*this, 81);
  FInner->SetDOWFormat(edwShort);
}

// The number is not read in Loaded: the field gives it.
void TVRQDBMonthSpinEdit::Loaded() {
  inherited::Loaded();
  Resize();
}

void TVRQDBDOWSpinEdit::SetDOW(Word Value) {
  if (ComponentState().Contains(csLoading))
    FLoadedDOW = Value;
  else
    SetValue(Value);
}

void TVRQDBDOWSpinEdit::Loaded() {
  inherited::Loaded();
  if (FLoadedDOW >= 0) SetValue(FLoadedDOW);
  FLoadedDOW = -1;
  Resize();
}

// ---- published properties -------------------------------------------------------------------

// DataField and DataSource, forwarded to the inner edit.
template <class C>
void PublishDataBinding(TPublisher<C>& p) {
  p.Forward("DataField", &C::InnerEdit);
  p.Forward("DataSource", &C::InnerEdit);
}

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

VRQ_PUBLISH(TVRQDBMonthSpinEdit) {
  using C = TVRQDBMonthSpinEdit;
  PublishDatePartSpin<C>(p, PublishDataBinding<C>, [](TPublisher<C>& p) {
    p.Prop(
         "Month", [](const C& c) { return const_cast<C&>(c).GetMonth(); }, &C::SetMonth)
        .NoDefault();
    p.Prop("MonthFormat", &C::GetMonthFormat, &C::SetMonthFormat).Default(emfShort);
    p.Forward("MonthShort", &C::FInner);
    p.Forward("MonthLong", &C::FInner);
  });
}

VRQ_PUBLISH(TVRQDBDOWSpinEdit) {
  using C = TVRQDBDOWSpinEdit;
  PublishDatePartSpin<C>(p, PublishDataBinding<C>, [](TPublisher<C>& p) {
    p.Prop(
         "DOW", [](const C& c) { return const_cast<C&>(c).GetDOW(); }, &C::SetDOW)
        .NoDefault();
    p.Prop("DOWFormat", &C::GetDOWFormat, &C::SetDOWFormat).Default(edwShort);
    p.Forward("DOWShort", &C::FInner);
    p.Forward("DOWLong", &C::FInner);
    p.Forward("ISO8601", &C::FInner);
  });
}
