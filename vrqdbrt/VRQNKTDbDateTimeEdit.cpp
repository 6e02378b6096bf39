#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"

#include "core/VRQDateParts.h"
#include "core/VRQNumbers.h"
#include "platform/rtl/DateTime.h"

namespace {

constexpr const char* kIntegerFieldsOnly = "Only Integer type Fields permitted.";

// A bound in a bounds message: a zero bound must not vanish because zeros are blanked.
std::string WholeBound(Int64 Bound) { return Int2EStr(Bound, {false, false}); }

}  // namespace

// ---- TVRQDbYearEdit -------------------------------------------------------------------------

TVRQDbYearEdit::TVRQDbYearEdit(TComponent* AOwner)
    : TVRQDbBaseEdit(AOwner),
      FYearCore(*this, FYearKind, FYear, &TVRQDbBaseEdit::IsIntegerField, kIntegerFieldsOnly) {
  FTyped = &FYearCore;
  SetWidth(46);
  FValidChars = TCharSet::Range('0', '9');
  FYear = FBoundLowerYear = FBoundUpperYear = ThisYear();
  // The two-digit rule in force when the edit is made; changing the switches later does not
  // change this edit.
  FYearCutoff = VRQ2DigitCutOff;
  FYearDigitType = VRQ2DigitYr;
  DisplayText();
}

void TVRQDbYearEdit::SetBlankWhenZero(bool Value) { SetDisplayOption(FBlankWhenZero, Value); }

void TVRQDbYearEdit::SetYearValue(Word Value) {
  if (Value == FYear && !FNull) return;
  FYear = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbYearEdit::SetYearCutoff(Word Value) { SetDisplayOption(FYearCutoff, Value); }

void TVRQDbYearEdit::SetYearDigitType(TVRQ2DigitYr Value) { SetDisplayOption(FYearDigitType, Value); }

bool TVRQDbYearEdit::IsLeapYear() const { return ::IsLeapYear(GetYearValue()); }

Word TVRQDbYearEdit::Expanded(Word Year) const {
  return VRQExpandYear(Year, FYearDigitType, FYearCutoff);
}

// A year of one or two digits is shown (and from then on held) expanded; 0 is no year.
std::string TVRQDbYearEdit::YearText(Int64 Value) const {
  if (Value > 0 && Value < 100) Value = Expanded(static_cast<Word>(Value));
  return Int2EStr(Value, {FBlankWhenZero, false});
}

std::string TVRQDbYearEdit::YearBoundsMessage(TVRQBoundsError Kind, Word Bound) {
  return VRQPartLimitMessage("Year", Kind, WholeBound(Bound));
}

std::string TVRQDbYearEdit::TYearKind::BoundText(Int64 Bound) const { return WholeBound(Bound); }

std::string TVRQDbYearEdit::TYearKind::BoundsMessage(TVRQBoundsError Kind,
                                                     const std::string& Bound) const {
  return VRQPartLimitMessage("Year", Kind, Bound);
}

// ---- TVRQDbNamedNumberEdit ------------------------------------------------------------------

TVRQDbNamedNumberEdit::TVRQDbNamedNumberEdit(TComponent* AOwner)
    : TVRQDbBaseEdit(AOwner),
      FNumberCore(*this, *this, FNumber, &TVRQDbBaseEdit::IsIntegerField, kIntegerFieldsOnly) {
  FTyped = &FNumberCore;
  SetWidth(46);
  // Names are typed as well as numbers.
  FValidChars = TCharSet::Range(32, 255);
}

void TVRQDbNamedNumberEdit::SetBlankWhenZero(bool Value) { SetDisplayOption(FBlankWhenZero, Value); }

void TVRQDbNamedNumberEdit::SetNumber(Word Value) {
  if ((Value == FNumber && !FNull) || Value > Limit()) return;
  FNumber = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbNamedNumberEdit::SetForm(Byte Value) { SetDisplayOption(FForm, Value); }

std::string TVRQDbNamedNumberEdit::TextOf(Int64 Value) const {
  const Word N = static_cast<Word>(Value);
  switch (FForm) {
    case 1: return ShortName(N);
    case 2: return LongName(N);
    default: return Int2EStr(Value, {FBlankWhenZero, false});
  }
}

Int64 TVRQDbNamedNumberEdit::ValueOf(const std::string& Text) const {
  return VRQNumberOrName(Text, Limit(),
                         [this](std::string_view T) { return NumberOfName(std::string(T)); });
}

Int64 TVRQDbNamedNumberEdit::FieldValue(const TField& F) const {
  const Int64 Stored = F.GetAsLargeInt();
  return Stored >= 0 && Stored <= Limit() ? Stored : FNumber;
}

std::string TVRQDbNamedNumberEdit::BoundText(Int64 Bound) const { return WholeBound(Bound); }

std::string TVRQDbNamedNumberEdit::BoundsMessage(TVRQBoundsError Kind,
                                                 const std::string& Bound) const {
  return VRQPartLimitMessage(What(), Kind, Bound);
}

// ---- TVRQDbMonthEdit ------------------------------------------------------------------------

TVRQDbMonthEdit::TVRQDbMonthEdit(TComponent* AOwner) : TVRQDbNamedNumberEdit(AOwner) {
  FNumber = FBoundLower = FBoundUpper = ThisMonth();
  DisplayText();
}

std::string TVRQDbMonthEdit::ShortName(Word Number) const { return VRQMonthName(Number, false); }
std::string TVRQDbMonthEdit::LongName(Word Number) const { return VRQMonthName(Number, true); }
Word TVRQDbMonthEdit::NumberOfName(const std::string& Name) const {
  return static_cast<Word>(MonthName2Month(Name));
}

// ---- TVRQDbDOWEdit --------------------------------------------------------------------------

TVRQDbDOWEdit::TVRQDbDOWEdit(TComponent* AOwner) : TVRQDbNamedNumberEdit(AOwner) {
  FNumber = FBoundLower = FBoundUpper = static_cast<Word>(DayOfWeek(::Date()));
  DisplayText();
}

int TVRQDbDOWEdit::SundayFirst(Word Number) const {
  return FISO8601 ? ISODOW2DOW(Number) : Number;
}
std::string TVRQDbDOWEdit::ShortName(Word Number) const {
  return VRQDayName(SundayFirst(Number), false);
}
std::string TVRQDbDOWEdit::LongName(Word Number) const {
  return VRQDayName(SundayFirst(Number), true);
}
Word TVRQDbDOWEdit::NumberOfName(const std::string& Name) const {
  const int D = DayName2DOW(Name);
  return static_cast<Word>(FISO8601 ? DOW2ISODOW(D) : D);
}

void TVRQDbDOWEdit::SetISO8601(bool Value) {
  if (FISO8601 == Value) return;
  FISO8601 = Value;
  Convert2Value();
  DisplayText();
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQDbYearEdit) {
  using C = TVRQDbYearEdit;
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLowerYear", &C::GetBoundLowerYear, &C::SetBoundLowerYear).NoDefault();
  p.Prop("BoundUpperYear", &C::GetBoundUpperYear, &C::SetBoundUpperYear).NoDefault();
  p.Prop("Year", &C::GetYearValue, &C::SetYearValue).Stored(false);
  p.Prop("YearCutoff", &C::GetYearCutoff, &C::SetYearCutoff).NoDefault();
  p.Prop("YearDigitType", &C::GetYearDigitType, &C::SetYearDigitType).NoDefault();
}

VRQ_PUBLISH(TVRQDbNamedNumberEdit) {}

VRQ_PUBLISH(TVRQDbMonthEdit) {
  using C = TVRQDbMonthEdit;
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("Month", &C::GetMonth, &C::SetMonth).Stored(false);
  p.Prop("MonthFormat", &C::GetMonthFormat, &C::SetMonthFormat).NoDefault();
  p.Prop("MonthShort", &C::GetMonthShort, &C::SetMonthShort).Stored(false);
  p.Prop("MonthLong", &C::GetMonthLong, &C::SetMonthLong).Stored(false);
}

VRQ_PUBLISH(TVRQDbDOWEdit) {
  PublishDOWEditOwn<TVRQDbDOWEdit>(p);
}
