#include "core/VRQNKTSpinEdit.h"

#include "core/VRQDates.h"
#include "core/VRQSpinParts.h"

// ---- TVRQPosSpinEdit / TVRQIntSpinEdit ------------------------------------------------------

TVRQPosSpinEdit::TVRQPosSpinEdit(TComponent* AOwner, bool Signed)
    : TVRQCustomPanel(AOwner), FSigned(Signed) {
  TVRQSpinParts<TVRQPosSpinEdit>::Create(
      *this, 71, Signed ? new TVRQIntEdit(this) : new TVRQPosEdit(this));
}

VRQ_SPIN_RANGE_DEFS_IN(TVRQPosSpinEdit, Int64, Floor(), std::numeric_limits<Integer>::max())

Integer TVRQPosSpinEdit::ReadNumber() const {
  return static_cast<Integer>(TVRQSpinParts<TVRQPosSpinEdit>::Clamp<Int64>(
      FInner->GetValue(), std::numeric_limits<Integer>::min(),
      std::numeric_limits<Integer>::max()));
}

void TVRQPosSpinEdit::Loaded() {
  inherited::Loaded();
  TVRQSpinParts<TVRQPosSpinEdit>::Loaded(*this);
  GetValue();
}

// ---- TVRQFloatSpinEdit ----------------------------------------------------------------------

TVRQFloatSpinEdit::TVRQFloatSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQFloatSpinEdit>::Create(*this, 71);
}

VRQ_SPIN_RANGE_DEFS(TVRQFloatSpinEdit, Extended)

void TVRQFloatSpinEdit::Loaded() {
  inherited::Loaded();
  TVRQSpinParts<TVRQFloatSpinEdit>::Loaded(*this);
  GetValue();
}

// ---- TVRQYearSpinEdit -----------------------------------------------------------------------

TVRQYearSpinEdit::TVRQYearSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQYearSpinEdit>::Create(*this, 71);
  SetMax(2100);
  SetMin(1900);
  SetValue(ThisYear());
}

VRQ_SPIN_RANGE_DEFS_IN(TVRQYearSpinEdit, Int64, 0, 65535)

void TVRQYearSpinEdit::SetYear(Word Value) {
  SetValue(VRQExpandYear(Value, FInner->GetYearDigitType(), FInner->GetYearCutoff()));
}

void TVRQYearSpinEdit::Loaded() {
  inherited::Loaded();
  TVRQSpinParts<TVRQYearSpinEdit>::Loaded(*this);
  GetValue();
}

// ---- TVRQMonthSpinEdit / TVRQDOWSpinEdit ----------------------------------------------------

VRQ_DATE_PART_SPIN_DEFS(TVRQMonthSpinEdit)
VRQ_DATE_PART_SPIN_DEFS(TVRQDOWSpinEdit)

// The inner edit starts with its own current month or weekday; only the display form is set.
TVRQMonthSpinEdit::TVRQMonthSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQMonthSpinEdit>::Create(*this, 81);
  FInner->SetMonthFormat(emfShort);
}

TVRQDOWSpinEdit::TVRQDOWSpinEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  TVRQSpinParts<TVRQDOWSpinEdit>::Create(*this, 81);
  FInner->SetDOWFormat(edwShort);
}

VRQ_SPIN_FOCUS_INNER(TVRQMonthSpinEdit)
VRQ_SPIN_FOCUS_INNER(TVRQDOWSpinEdit)

void TVRQMonthSpinEdit::Loaded() {
  inherited::Loaded();
  Resize();
}

void TVRQDOWSpinEdit::Loaded() {
  inherited::Loaded();
  Resize();
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQPosSpinEdit) {
  using C = TVRQPosSpinEdit;
  PublishSpinHead<C>(p);
  p.Forward("ColorFontNeg", &C::FInner);
  p.Forward("ColorFontPos", &C::FInner);
  PublishNumberSpinRange<C, true>(p, &C::FInner);
  p.Forward("ShowThousandSeparators", &C::FInner);
  p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(true);
  p.Prop(
       "Value", [](const C& c) { return const_cast<C&>(c).GetValue(); }, &C::SetValue)
      .Default(0);
  p.Prop("Wrap", &C::GetWrap, &C::SetWrap).Default(false);
  p.Forward("ZeroPad", &C::FInner);
  PublishSpinTail<C>(p, 87);
}

VRQ_PUBLISH(TVRQIntSpinEdit) {}

VRQ_PUBLISH(TVRQFloatSpinEdit) {
  using C = TVRQFloatSpinEdit;
  PublishSpinHead<C>(p);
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

// The rule and cut-off come before Year, so that a stored two-digit year reads back expanded
// by the rule it was written with.
VRQ_PUBLISH(TVRQYearSpinEdit) {
  using C = TVRQYearSpinEdit;
  PublishSpinHead<C>(p);
  p.Prop("EditorEnabled", &C::GetEditorEnabled, &C::SetEditorEnabled).Default(true);
  p.Prop("Interval", &C::GetInterval, &C::SetInterval).Default(Cardinal(400));
  p.Prop("Max", &C::GetMax, &C::SetMax).Default(2100);
  p.Prop("Min", &C::GetMin, &C::SetMin).Default(1900);
  PublishSpinNull<C>(p);
  p.Prop("PageStep", &C::GetPageStep, &C::SetPageStep).Default(10);
  p.Prop("Step", &C::GetStep, &C::SetStep).Default(1);
  p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
  p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(true);
  p.Prop("Wrap", &C::GetWrap, &C::SetWrap).Default(false);
  p.Forward("YearCutoff", &C::FInner);
  p.Forward("YearDigitType", &C::FInner);
  p.Prop(
       "Year", [](const C& c) { return const_cast<C&>(c).GetYear(); }, &C::SetYear)
      .NoDefault();
  PublishSpinTail<C>(p, 87);
}

VRQ_PUBLISH(TVRQMonthSpinEdit) {
  using C = TVRQMonthSpinEdit;
  PublishDatePartSpin<C>(p, [](TPublisher<C>&) {}, [](TPublisher<C>& p) {
    p.Prop(
         "Month", [](const C& c) { return const_cast<C&>(c).GetMonth(); }, &C::SetMonth)
        .NoDefault();
    p.Prop("MonthFormat", &C::GetMonthFormat, &C::SetMonthFormat).Default(emfShort);
    p.Forward("MonthShort", &C::FInner);
    p.Forward("MonthLong", &C::FInner);
  });
}

VRQ_PUBLISH(TVRQDOWSpinEdit) {
  using C = TVRQDOWSpinEdit;
  PublishDatePartSpin<C>(p, [](TPublisher<C>&) {}, [](TPublisher<C>& p) {
    p.Forward("ISO8601", &C::FInner);
    p.Prop(
         "DOW", [](const C& c) { return const_cast<C&>(c).GetDOW(); }, &C::SetDOW)
        .NoDefault();
    p.Prop("DOWFormat", &C::GetDOWFormat, &C::SetDOWFormat).Default(edwShort);
    p.Forward("DOWShort", &C::FInner);
    p.Forward("DOWLong", &C::FInner);
  });
}
