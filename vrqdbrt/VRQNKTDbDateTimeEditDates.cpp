// The data-aware date and time edits.
#include <cmath>

#include "core/VRQDateParts.h"
#include "core/VRQMessages.h"
#include "platform/rtl/Locale.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"

namespace {

constexpr const char* kDateFieldsOnly = "Only Date type Fields permitted.";
constexpr const char* kTimeFieldsOnly = "Only Time type Fields permitted.";
constexpr TDateTime kZeroFileTime = -109205.0;  // 1 January 1601

// A typed text that is no date or time: while the user types (or leaves without validation)
// the last value stays, so that a half-typed text never becomes 30 December 1899; on leaving
// with validation the error goes on to the exit protocol, which keeps the focus and the text.
template <class Parse>
TDateTime ParsedOrKept(const TVRQDbBaseEdit& Edit, TDateTime Kept, Parse P) {
  try {
    return P();
  } catch (const EConvertError&) {
    if (Edit.GetExitValidating()) throw;
    return Kept;
  }
}

}  // namespace

// ---- TVRQDbDateEdit -------------------------------------------------------------------------

TVRQDbDateEdit::TVRQDbDateEdit(TComponent* AOwner)
    : TVRQDbYearEdit(AOwner),
      FDateCore(*this, *this, FDate, &TVRQDbBaseEdit::IsDateField, kDateFieldsOnly) {
  FTyped = &FDateCore;
  SetWidth(100);
  FValidChars = VRQDateKeys();
  FDate = FBoundLower = FBoundUpper = ::Date();
  FFormat = ShortDateFormat;
  DisplayText();
}

TVRQDateOptions TVRQDbDateEdit::Options(bool RaiseError) const {
  return {FBlankWhenZero, RaiseError, FYearDigitType, FYearCutoff};
}

std::string TVRQDbDateEdit::TextOf(TDateTime Value) const {
  if (FBlankWhenFileTimeIsZero && Value <= kZeroFileTime) return {};
  const TVRQDateOptions O = Options(false);
  switch (FFormatType) {
    case edfShort: return Date2Str(Value, O);
    case edfLong: return Date2FormatStr(Value, LongDateFormat, O);
    case edfCustom: return Date2FormatStr(VRQDayOf(Value), FFormat, O);
    default: return {};
  }
}

TDateTime TVRQDbDateEdit::ValueOf(const std::string& Text) const {
  // The text that shows the held value reads as that value: what the format leaves out (the
  // time of day, a year a custom format does not show) is not lost by showing it.
  if (Text == TextOf(FDate)) return FDate;
  if (Text.empty() && FBlankWhenFileTimeIsZero) return kZeroFileTime;
  if (Text.empty() && FBlankWhenZero) return 0;
  // The long form is for reading, and a custom format is not read while read-only: the text
  // is not taken into the value.
  if (FFormatType == edfLong || FFormatType > edfCustom) return FDate;
  if (FFormatType == edfCustom && GetReadOnly()) return FDate;
  const TVRQDateOptions O = Options(true);
  const TDateTime Typed = ParsedOrKept(*this, FDate, [&] {
    return FFormatType == edfShort ? Str2Date(Text, O) : StrFormat2Date(Text, FFormat, O);
  });
  // The text has no time of day: the one held (the field's) stays.
  return VRQJoined(VRQDayOf(Typed), VRQTimeOf(FDate));
}

std::string TVRQDbDateEdit::BoundText(TDateTime Bound) const {
  return Date2Str(Bound, TVRQDateOptions{false, false, FYearDigitType, FYearCutoff});
}

std::string TVRQDbDateEdit::BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const {
  return VRQPartLimitMessage("Date", Kind, Bound);
}

bool TVRQDbDateEdit::OwnBounds(TDateTime, TVRQBoundsError& Kind, std::string& Message) const {
  if (!FBoundsYearEnable) return false;
  const Word Year = GetYearValue();
  Kind = Year < FBoundLowerYear ? ebeBelow : Year > FBoundUpperYear ? ebeAbove : ebeNone;
  if (Kind != ebeNone)
    Message = YearBoundsMessage(Kind, Kind == ebeBelow ? FBoundLowerYear : FBoundUpperYear);
  return true;
}

void TVRQDbDateEdit::SetDateValue(TDateTime Value) {
  if (Value == FDate && !FNull) return;
  FDate = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbDateEdit::SetDTValue(TDateTime Value) { SetDateValue(VRQDayOf(Value)); }

void TVRQDbDateEdit::Step(TDateTime Value) {
  if (Value == FDate) return;
  FDate = Value;
  if (!FNull) FDataLink->Modified();
  DisplayText();
}

Word TVRQDbDateEdit::GetYearValue() const { return VRQDecoded(FDate).Year; }
Word TVRQDbDateEdit::GetMonth() const { return VRQDecoded(FDate).Month; }
Word TVRQDbDateEdit::GetDay() const { return VRQDecoded(FDate).Day; }

void TVRQDbDateEdit::SetParts(Word Year, Word Month, Word Day) {
  // EncodeDate raises for an impossible date before anything changes.
  const TDateTime Day0 = EncodeDate(Year, Month, Day);
  FDate = VRQJoined(Day0, VRQTimeOf(FDate));
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbDateEdit::SetYearValue(Word Value) {
  if (Value == GetYearValue() && !FNull) return;
  SetParts(Value, GetMonth(), GetDay());
}
void TVRQDbDateEdit::SetMonth(Word Value) {
  if (Value == GetMonth() && !FNull) return;
  SetParts(GetYearValue(), Value, GetDay());
}
void TVRQDbDateEdit::SetDay(Word Value) {
  if (Value == GetDay() && !FNull) return;
  SetParts(GetYearValue(), GetMonth(), Value);
}

void TVRQDbDateEdit::SetFormatType(TVRQDateFormatType Value) {
  if (FFormatType == Value) return;
  FFormatType = Value;
  if (Value == edfShort) FFormat = ShortDateFormat;
  if (Value == edfLong) FFormat = LongDateFormat;
  DisplayText();
}

std::string TVRQDbDateEdit::GetFormat() const {
  switch (FFormatType) {
    case edfShort: return ShortDateFormat;
    case edfLong: return LongDateFormat;
    default: return FFormat;
  }
}

void TVRQDbDateEdit::SetFormat(const std::string& Value) {
  if (VRQTakeCustomFormat(*this, FFormat, Value, FFormatType == edfCustom, ShortDateFormat,
                          "edfCustom"))
    DisplayText();
}

void TVRQDbDateEdit::SetBlankWhenFileTimeIsZero(bool Value) {
  if (VRQTakeExclusiveOption(FBlankWhenFileTimeIsZero, FBlankWhenZero, Value)) DisplayText();
}

void TVRQDbDateEdit::SetBlankWhenZero(bool Value) {
  if (VRQTakeExclusiveOption(FBlankWhenZero, FBlankWhenFileTimeIsZero, Value)) DisplayText();
}

void TVRQDbDateEdit::SetBoundsValidation(bool Value) {
  if (Value) FBoundsYearEnable = false;
  FBoundsEnabled = Value;
}

void TVRQDbDateEdit::SetBoundsYearEnable(bool Value) {
  if (FBoundsYearEnable == Value) return;
  FBoundsYearEnable = Value;
  if (Value) FBoundsEnabled = false;
}

int TVRQDbDateEdit::GetDOW() const { return DayOfWeek(FDate); }
int TVRQDbDateEdit::GetISO_DOW() const { return ISODayOfWeek(FDate); }
std::string TVRQDbDateEdit::GetShortMonth() const { return VRQMonthName(GetMonth(), false); }
std::string TVRQDbDateEdit::GetLongMonth() const { return VRQMonthName(GetMonth(), true); }
std::string TVRQDbDateEdit::GetShortDOW() const { return VRQDayName(GetDOW(), false); }
std::string TVRQDbDateEdit::GetLongDOW() const { return VRQDayName(GetDOW(), true); }
FILETIME TVRQDbDateEdit::GetFileTime() const { return DateTime2FileTime(FDate); }
void TVRQDbDateEdit::SetFileTime(const FILETIME& Value) {
  SetDateValue(VRQDayOf(FileTime2DateTime(Value)));
}

// ---- TVRQDbTimeEdit -------------------------------------------------------------------------

TVRQDbTimeEdit::TVRQDbTimeEdit(TComponent* AOwner)
    : TVRQDbBaseEdit(AOwner),
      FTimeCore(*this, *this, FTime, &TVRQDbBaseEdit::IsTimeField, kTimeFieldsOnly) {
  FTyped = &FTimeCore;
  SetWidth(70);
  FValidChars = VRQTimeKeys();
  FTime = FBoundLower = FBoundUpper = ::Time();
  FFormat = ShortTimeFormat;
  DisplayText();
}

TVRQDateOptions TVRQDbTimeEdit::Options(bool RaiseError) const {
  return {FBlankWhenZero, RaiseError, VRQ2DigitYr, VRQ2DigitCutOff};
}

std::string TVRQDbTimeEdit::GetFormat() const {
  switch (FFormatType) {
    case etfShort: return ShortTimeFormat;
    case etfLong: return LongTimeFormat;
    case etfCustom: return FFormat;
    default: return {};
  }
}

std::string TVRQDbTimeEdit::TextOf(TDateTime Value) const {
  if (FFormatType > etfCustom) return {};
  return Time2FormatStr(VRQTimeOf(Value), GetFormat(), Options(false));
}

TDateTime TVRQDbTimeEdit::ValueOf(const std::string& Text) const {
  // The text that shows the held value reads as that value, with the seconds a short format
  // leaves out.
  if (Text == TextOf(FTime)) return FTime;
  // The text has no date: the one held (the field's) stays.
  if (Text.empty() && FBlankWhenZero) return VRQJoined(VRQDayOf(FTime), 0);
  const TVRQDateOptions O = Options(true);
  const TDateTime Typed = ParsedOrKept(*this, FTime, [&] { return Str2Time(Text, O); });
  return VRQJoined(VRQDayOf(FTime), VRQTimeOf(Typed));
}

std::string TVRQDbTimeEdit::BoundText(TDateTime Bound) const {
  return Time2Str(Bound, TVRQDateOptions{false, false, VRQ2DigitYr, VRQ2DigitCutOff});
}

std::string TVRQDbTimeEdit::BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const {
  return VRQPartLimitMessage("Time", Kind, Bound);
}

void TVRQDbTimeEdit::SetTimeValue(TDateTime Value) {
  if (Value == FTime && !FNull) return;
  FTime = Value;
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbTimeEdit::SetDTValue(TDateTime Value) {
  SetTimeValue(VRQJoined(VRQDayOf(FTime), VRQTimeOf(Value)));
}

void TVRQDbTimeEdit::Step(TDateTime TimeOfDay) {
  const TDateTime Value = VRQJoined(VRQDayOf(FTime), VRQWrapMidnight(TimeOfDay));
  if (Value == FTime) return;
  FTime = Value;
  if (!FNull) FDataLink->Modified();
  DisplayText();
}

Word TVRQDbTimeEdit::Part(int Index) const {
  Word P[4];
  DecodeTime(FTime, P[0], P[1], P[2], P[3]);
  return P[Index];
}

void TVRQDbTimeEdit::SetPart(int Index, Word Value) {
  Word P[4];
  DecodeTime(FTime, P[0], P[1], P[2], P[3]);
  if (P[Index] == Value && !FNull) return;
  P[Index] = Value;
  // EncodeTime raises for an impossible time before anything changes.
  const TDateTime T = EncodeTime(P[0], P[1], P[2], P[3]);
  FTime = VRQJoined(VRQDayOf(FTime), T);
  FDataLink->Modified();
  SetNull(false);
  DisplayText();
}

void TVRQDbTimeEdit::SetFormatType(TVRQTimeFormatType Value) {
  if (FFormatType == Value) return;
  FFormatType = Value;
  if (Value == etfShort) FFormat = ShortTimeFormat;
  if (Value == etfLong) FFormat = LongTimeFormat;
  DisplayText();
}

void TVRQDbTimeEdit::SetFormat(const std::string& Value) {
  if (VRQTakeCustomFormat(*this, FFormat, Value, FFormatType == etfCustom, ShortTimeFormat,
                          "etfCustom"))
    DisplayText();
}

void TVRQDbTimeEdit::SetBlankWhenZero(bool Value) { SetDisplayOption(FBlankWhenZero, Value); }

void TVRQDbTimeEdit::SetNumericOnly(bool Value) {
  if (FNumericOnly == Value || GetReadOnly()) return;
  FNumericOnly = Value;
  FValidChars = VRQNumericOnlyKeys(Value);
}

// ---- published properties -------------------------------------------------------------------

namespace {

template <class C, class P>
void PublishConvertErrors(P& p) {
  p.Prop("IgnoreConvertError", &C::GetIgnoreConvertError, &C::SetIgnoreConvertError)
      .Default(false);
  p.Event("OnConvertError", &C::GetOnConvertError, &C::SetOnConvertError);
}

}  // namespace

// FormatType comes before Format, so that reading a form sets the custom type first and the
// custom format survives.
VRQ_PUBLISH(TVRQDbDateEdit) {
  using C = TVRQDbDateEdit;
  p.Prop("AsDateTime", &C::GetDateValue, &C::SetDTValue).Type(TypeInfo_TDateTime()).Stored(false);
  p.Prop("AsFloat", &C::GetFloat, &C::SetFloat).Stored(false);
  p.Prop("FormatType", &C::GetFormatType, &C::SetFormatType).Default(edfShort);
  p.Prop("BlankWhenFileTimeIsZero", &C::GetBlankWhenFileTimeIsZero,
         &C::SetBlankWhenFileTimeIsZero)
      .Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).Type(TypeInfo_TDate()).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).Type(TypeInfo_TDate()).NoDefault();
  p.Prop("Date", &C::GetDateValue, &C::SetDateValue).Type(TypeInfo_TDate()).Stored(false);
  p.Prop("Month", &C::GetMonth, &C::SetMonth).Stored(false);
  p.Prop("Day", &C::GetDay, &C::SetDay).Stored(false);
  p.Prop("BoundsYearEnable", &C::GetBoundsYearEnable, &C::SetBoundsYearEnable).Default(false);
  p.Prop("Format", &C::GetFormat, &C::SetFormat).Stored(&C::IsFormatStored);
  PublishConvertErrors<C>(p);
}

VRQ_PUBLISH(TVRQDbTimeEdit) {
  using C = TVRQDbTimeEdit;
  p.Prop("AsDateTime", &C::GetTimeValue, &C::SetDTValue).Type(TypeInfo_TDateTime()).Stored(false);
  p.Prop("AsFloat", &C::GetFloat, &C::SetFloat).Stored(false);
  p.Prop("FormatType", &C::GetFormatType, &C::SetFormatType).Default(etfShort);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).Type(TypeInfo_TTime()).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).Type(TypeInfo_TTime()).NoDefault();
  p.Prop("Format", &C::GetFormat, &C::SetFormat).Stored(&C::IsFormatStored);
  p.Prop("Hour", &C::GetHour, &C::SetHour).Stored(false);
  p.Prop("IgnoreConvertError", &C::GetIgnoreConvertError, &C::SetIgnoreConvertError)
      .Default(false);
  p.Prop("Minute", &C::GetMinute, &C::SetMinute).Stored(false);
  p.Prop("Millisecond", &C::GetMillisecond, &C::SetMillisecond).Stored(false);
  p.Prop("NumericOnly", &C::GetNumericOnly, &C::SetNumericOnly).Default(true);
  p.Prop("Second", &C::GetSecond, &C::SetSecond).Stored(false);
  p.Prop("Time", &C::GetTimeValue, &C::SetTimeValue).Type(TypeInfo_TTime()).Stored(false);
  // The event comes after every property, where the time edit has always declared it.
  p.Event("OnConvertError", &C::GetOnConvertError, &C::SetOnConvertError);
}
