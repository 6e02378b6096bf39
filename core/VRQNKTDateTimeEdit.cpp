#include "core/VRQNKTDateTimeEdit.h"

#include <cmath>

#include "core/VRQDateParts.h"
#include "core/VRQDates.h"
#include "core/VRQMessages.h"
#include "core/VRQNumbers.h"
#include "platform/rtl/Locale.h"

namespace {

constexpr TDateTime kZeroFileTime = -109205.0;  // 1 January 1601

template <class T>
TVRQBoundsError Check(T Value, T Lower, T Upper) {
  return Value < Lower ? ebeBelow : Upper < Value ? ebeAbove : ebeNone;
}

}  // namespace

// ---- TVRQYearEdit ---------------------------------------------------------------------------

TVRQYearEdit::TVRQYearEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  SetWidth(46);
  FValidChars = TCharSet::Range('0', '9');
  FYear = FBoundLowerYear = FBoundUpperYear = ThisYear();
  FYearCutoff = VRQ2DigitCutOff;
  FYearDigitType = VRQ2DigitYr;
  TVRQYearEdit::DisplayText();
}

void TVRQYearEdit::SetYear(Word Value) {
  if (FYear == Value && !FNull) return;
  FYear = Value;
  LeaveNull();
  DisplayText();
}

void TVRQYearEdit::SetBlankWhenZero(bool Value) {
  if (FBlankWhenZero == Value) return;
  FBlankWhenZero = Value;
  DisplayText();
}

void TVRQYearEdit::SetYearCutoff(Word Value) {
  if (FYearCutoff == Value) return;
  FYearCutoff = Value;
  DisplayText();
}

void TVRQYearEdit::SetYearDigitType(TVRQ2DigitYr Value) {
  if (FYearDigitType == Value) return;
  FYearDigitType = Value;
  DisplayText();
}

bool TVRQYearEdit::IsLeapYear() const { return ::IsLeapYear(GetYear()); }

void TVRQYearEdit::DisplayText() {
  // A year typed with one or two digits is the century's; 0 is no year.
  if (!FNull && FYear > 0 && FYear < 100) FYear = VRQExpandYear(FYear, FYearDigitType, FYearCutoff);
  ShowValueText(Int2EStr(FYear, {FBlankWhenZero, false}), false);
}

void TVRQYearEdit::Convert2Value() {
  if (FNull) return;
  FYear = Str2Word(GetStrValue());
}

void TVRQYearEdit::CheckYearBounds() {
  const TVRQBoundsError Kind = Check(GetYear(), FBoundLowerYear, FBoundUpperYear);
  ReportBoundsError(Kind, VRQPartLimitMessage("Year", Kind, Int2EStr(Kind == ebeBelow ? FBoundLowerYear
                                                                          : FBoundUpperYear,
                                                         {false, false})));
}

void TVRQYearEdit::DoBoundsValidation() {
  if (FBoundsEnabled) CheckYearBounds();
}

// ---- TVRQDateEdit ---------------------------------------------------------------------------

TVRQDateEdit::TVRQDateEdit(TComponent* AOwner) : TVRQYearEdit(AOwner) {
  SetWidth(100);
  FValidChars = VRQDateKeys();
  FDate = FBoundLower = FBoundUpper = ::Date();
  FFormat = ShortDateFormat;
  TVRQDateEdit::DisplayText();
}

void TVRQDateEdit::SetDate(TDateTime Value) {
  if (FDate == Value && !FNull) return;
  FDate = Value;
  LeaveNull();
  DisplayText();
}

void TVRQDateEdit::SetAsDateTime(TDateTime Value) { SetDate(VRQDayOf(Value)); }

Word TVRQDateEdit::GetYear() const { return VRQDecoded(FDate).Year; }
Word TVRQDateEdit::GetMonth() const { return VRQDecoded(FDate).Month; }
Word TVRQDateEdit::GetDay() const { return VRQDecoded(FDate).Day; }

// A part changed: the date is encoded again (an impossible date raises and changes nothing),
// with its time of day.
void TVRQDateEdit::SetYear(Word Value) {
  if (Value == GetYear() && !FNull) return;
  SetDateKeepingTime(EncodeDate(Value, GetMonth(), GetDay()));
}
void TVRQDateEdit::SetMonth(Word Value) {
  if (Value == GetMonth() && !FNull) return;
  SetDateKeepingTime(EncodeDate(GetYear(), Value, GetDay()));
}
void TVRQDateEdit::SetDay(Word Value) {
  if (Value == GetDay() && !FNull) return;
  SetDateKeepingTime(EncodeDate(GetYear(), GetMonth(), Value));
}

void TVRQDateEdit::SetDateKeepingTime(TDateTime NewDate) {
  FDate = VRQJoined(VRQDayOf(NewDate), VRQTimeOf(FDate));
  LeaveNull();
  DisplayText();
}

void TVRQDateEdit::SetFormatType(TVRQDateFormatType Value) {
  if (FFormatType == Value) return;
  FFormatType = Value;
  if (Value == edfShort) FFormat = ShortDateFormat;
  if (Value == edfLong) FFormat = LongDateFormat;
  DisplayText();
}

void TVRQDateEdit::SetFormat(const std::string& Value) {
  if (VRQTakeCustomFormat(*this, FFormat, Value, FFormatType == edfCustom, ShortDateFormat,
                          "edfCustom"))
    DisplayText();
}

void TVRQDateEdit::SetBlankWhenFileTimeIsZero(bool Value) {
  if (VRQTakeExclusiveOption(FBlankWhenFileTimeIsZero, FBlankWhenZero, Value)) DisplayText();
}

void TVRQDateEdit::SetBlankWhenZero(bool Value) {
  if (VRQTakeExclusiveOption(FBlankWhenZero, FBlankWhenFileTimeIsZero, Value)) DisplayText();
}

void TVRQDateEdit::SetBoundsYearEnable(bool Value) {
  if (Value) FBoundsEnabled = false;
  FBoundsYearEnable = Value;
}

void TVRQDateEdit::SetBoundsValidation(bool Value) {
  if (Value) FBoundsYearEnable = false;
  FBoundsEnabled = Value;
}

void TVRQDateEdit::AddDays(int N) { SetDate(::AddDays(FDate, N)); }
void TVRQDateEdit::AddWeeks(int N) { SetDate(::AddWeeks(FDate, N)); }
void TVRQDateEdit::AddMonths(int N) { SetDate(::AddMonths(FDate, N)); }
void TVRQDateEdit::AddQuarters(int N) { SetDate(::AddQuarters(FDate, N)); }
void TVRQDateEdit::AddSemesters(int N) { SetDate(::AddSemesters(FDate, N)); }
void TVRQDateEdit::AddYears(int N) { SetDate(::AddYrs(FDate, N)); }
void TVRQDateEdit::Today() { SetDate(::Date()); }

int TVRQDateEdit::GetDOW() const { return DayOfWeek(FDate); }
int TVRQDateEdit::GetISO_DOW() const { return ISODayOfWeek(FDate); }
std::string TVRQDateEdit::GetShortMonth() const { return VRQMonthName(GetMonth(), false); }
std::string TVRQDateEdit::GetLongMonth() const { return VRQMonthName(GetMonth(), true); }
std::string TVRQDateEdit::GetShortDOW() const { return VRQDayName(GetDOW(), false); }
std::string TVRQDateEdit::GetLongDOW() const { return VRQDayName(GetDOW(), true); }
FILETIME TVRQDateEdit::GetFileTime() const { return DateTime2FileTime(FDate); }
void TVRQDateEdit::SetFileTime(const FILETIME& Value) {
  SetDate(VRQDayOf(FileTime2DateTime(Value)));
}

void TVRQDateEdit::DisplayText() {
  if (FBlankWhenFileTimeIsZero && FDate <= kZeroFileTime && !FNull) {
    ShowValueText(std::string(), false);
    return;
  }
  const TVRQDateOptions O{FBlankWhenZero, false, FYearDigitType, FYearCutoff};
  switch (FFormatType) {
    case edfShort: ShowValueText(Date2Str(FDate, O), false); break;
    case edfLong: ShowValueText(Date2FormatStr(FDate, LongDateFormat, O), false); break;
    default: ShowValueText(Date2FormatStr(FDate, FFormat, O), false); break;
  }
}

void TVRQDateEdit::Convert2Value() {
  if (FNull) return;
  const std::string Text = GetStrValue();
  if (Text.empty() && (FBlankWhenFileTimeIsZero || FBlankWhenZero)) {
    FDate = FBlankWhenFileTimeIsZero ? kZeroFileTime : 0;
    return;
  }
  // Text that is no date raises: while typing the last date stays, on leaving it is reported.
  const TVRQDateOptions O{FBlankWhenZero, true, FYearDigitType, FYearCutoff};
  TDateTime Typed;
  switch (FFormatType) {
    case edfShort: Typed = Str2Date(Text, O); break;
    case edfLong: return;  // the long form is for reading: typing does not change the date
    default:
      if (GetReadOnly()) return;
      Typed = StrFormat2Date(Text, FFormat, O);
      break;
  }
  FDate = VRQJoined(VRQDayOf(Typed), VRQTimeOf(FDate));
}

void TVRQDateEdit::DoBoundsValidation() {
  if (FBoundsYearEnable) {
    CheckYearBounds();
    return;
  }
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = Check(FDate, FBoundLower, FBoundUpper);
  ReportBoundsError(Kind, Kind == ebeNone ? std::string()
                                          : VRQPartLimitMessage("Date", Kind,
                                                    Date2Str(Kind == ebeBelow ? FBoundLower
                                                                              : FBoundUpper,
                                                             TVRQDateOptions{})));
}

// ---- TVRQTimeEdit ---------------------------------------------------------------------------

TVRQTimeEdit::TVRQTimeEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  SetWidth(70);
  FValidChars = VRQTimeKeys();
  FTime = FBoundLower = FBoundUpper = ::Time();
  FFormat = ShortTimeFormat;
  DisplayText();
}

void TVRQTimeEdit::SetTime(TDateTime Value) {
  if (FTime == Value && !FNull) return;
  FTime = Value;
  LeaveNull();
  DisplayText();
}

void TVRQTimeEdit::SetAsDateTime(TDateTime Value) { SetTime(VRQTimeOf(Value)); }

Word TVRQTimeEdit::GetHour() const {
  Word h, n, s, z;
  DecodeTime(FTime, h, n, s, z);
  return h;
}
Word TVRQTimeEdit::GetMinute() const {
  Word h, n, s, z;
  DecodeTime(FTime, h, n, s, z);
  return n;
}
Word TVRQTimeEdit::GetSecond() const {
  Word h, n, s, z;
  DecodeTime(FTime, h, n, s, z);
  return s;
}
Word TVRQTimeEdit::GetMillisecond() const {
  Word h, n, s, z;
  DecodeTime(FTime, h, n, s, z);
  return z;
}

// One part changed: the time of day is encoded again (an impossible part raises and changes
// nothing); a date part of the value stays.
void TVRQTimeEdit::SetParts(int Index, Word Value) {
  Word p[4];
  DecodeTime(FTime, p[0], p[1], p[2], p[3]);
  if (p[Index] == Value && !FNull) return;
  p[Index] = Value;
  const TDateTime T = EncodeTime(p[0], p[1], p[2], p[3]);
  FTime = VRQJoined(VRQDayOf(FTime), T);
  LeaveNull();
  DisplayText();
}
void TVRQTimeEdit::SetHour(Word Value) { SetParts(0, Value); }
void TVRQTimeEdit::SetMinute(Word Value) { SetParts(1, Value); }
void TVRQTimeEdit::SetSecond(Word Value) { SetParts(2, Value); }
void TVRQTimeEdit::SetMillisecond(Word Value) { SetParts(3, Value); }

void TVRQTimeEdit::SetFormatType(TVRQTimeFormatType Value) {
  if (FFormatType == Value) return;
  FFormatType = Value;
  if (Value == etfShort) FFormat = ShortTimeFormat;
  if (Value == etfLong) FFormat = LongTimeFormat;
  DisplayText();
}

void TVRQTimeEdit::SetFormat(const std::string& Value) {
  if (VRQTakeCustomFormat(*this, FFormat, Value, FFormatType == etfCustom, ShortTimeFormat,
                          "etfCustom"))
    DisplayText();
}

void TVRQTimeEdit::SetBlankWhenZero(bool Value) {
  if (FBlankWhenZero == Value) return;
  FBlankWhenZero = Value;
  DisplayText();
}

void TVRQTimeEdit::SetNumericOnly(bool Value) {
  if (FNumericOnly == Value || GetReadOnly()) return;
  FNumericOnly = Value;
  FValidChars = VRQNumericOnlyKeys(Value);
}

// After the arithmetic the time of day wraps around midnight.
void TVRQTimeEdit::Wrapped(TDateTime T) {
  SetTime(VRQWrapMidnight(T));
}
void TVRQTimeEdit::AddHours(Extended N) { Wrapped(AddHrs(FTime, N)); }
void TVRQTimeEdit::AddMinutes(Extended N) { Wrapped(AddMins(FTime, N)); }
void TVRQTimeEdit::AddSeconds(Extended N) { Wrapped(AddSecs(FTime, N)); }
void TVRQTimeEdit::Now() { SetTime(::Time()); }

void TVRQTimeEdit::DisplayText() {
  const TVRQDateOptions O{FBlankWhenZero, false, VRQ2DigitYr, VRQ2DigitCutOff};
  const std::string& F = FFormatType == etfShort  ? ShortTimeFormat
                         : FFormatType == etfLong ? LongTimeFormat
                                                  : FFormat;
  ShowValueText(Time2FormatStr(VRQTimeOf(FTime), F, O), false);
}

void TVRQTimeEdit::Convert2Value() {
  if (FNull) return;
  const std::string Text = GetStrValue();
  TDateTime T = 0;
  if (!(Text.empty() && FBlankWhenZero))
    T = Str2Time(Text, TVRQDateOptions{FBlankWhenZero, true, VRQ2DigitYr, VRQ2DigitCutOff});
  FTime = VRQJoined(VRQDayOf(FTime), VRQTimeOf(T));
}

void TVRQTimeEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = Check(VRQTimeOf(FTime), VRQTimeOf(FBoundLower), VRQTimeOf(FBoundUpper));
  ReportBoundsError(Kind, Kind == ebeNone ? std::string()
                                          : VRQPartLimitMessage("Time", Kind,
                                                    Time2Str(Kind == ebeBelow ? FBoundLower
                                                                              : FBoundUpper,
                                                             TVRQDateOptions{})));
}

// ---- TVRQDateTimeEdit -----------------------------------------------------------------------

TVRQDateTimeEdit::TVRQDateTimeEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  SetWidth(140);
  FDateTime = FBoundLower = FBoundUpper = ::Now();
  DisplayText();
}

void TVRQDateTimeEdit::SetDateTime(TDateTime Value) {
  if (FDateTime == Value && !FNull) return;
  FDateTime = Value;
  LeaveNull();
  DisplayText();
}

void TVRQDateTimeEdit::SetDisplayFormat(const std::string& Value) {
  if (FDisplayFormat == Value) return;
  FDisplayFormat = Value;
  DisplayText();
}

void TVRQDateTimeEdit::SetBlankWhenZero(bool Value) {
  if (FBlankWhenZero == Value) return;
  FBlankWhenZero = Value;
  DisplayText();
}

void TVRQDateTimeEdit::Now() { SetDateTime(::Now()); }

void TVRQDateTimeEdit::DisplayText() {
  const TVRQDateOptions O{FBlankWhenZero, false, VRQ2DigitYr, VRQ2DigitCutOff};
  ShowValueText(FDisplayFormat.empty() ? Date2FormatStr(FDateTime, "ddddd tt", O)
                                       : Date2FormatStr(FDateTime, FDisplayFormat, O),
                false);
}

void TVRQDateTimeEdit::Convert2Value() {
  if (FNull) return;
  const std::string Text = GetStrValue();
  const TVRQDateOptions O{FBlankWhenZero, true, VRQ2DigitYr, VRQ2DigitCutOff};
  if (!FDisplayFormat.empty()) {
    FDateTime = StrFormat2Date(Text, FDisplayFormat, O);
    return;
  }
  // The date, then after the first blank the time (none: midnight).
  const size_t Blank = Text.find(' ', Text.find_first_not_of(' '));
  const TDateTime Day = VRQDayOf(Str2Date(Text.substr(0, Blank), O));
  const std::string Rest = Blank == std::string::npos ? std::string() : Text.substr(Blank + 1);
  const TDateTime T = Rest.find_first_not_of(' ') == std::string::npos ? 0 : Str2Time(Rest, O);
  FDateTime = VRQJoined(Day, VRQTimeOf(T));
}

void TVRQDateTimeEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = Check(FDateTime, FBoundLower, FBoundUpper);
  ReportBoundsError(Kind, Kind == ebeNone
                              ? std::string()
                              : VRQPartLimitMessage("Date", Kind,
                                        Date2FormatStr(Kind == ebeBelow ? FBoundLower : FBoundUpper,
                                                       "ddddd tt", TVRQDateOptions{})));
}

// ---- TVRQNamedNumberEdit, TVRQMonthEdit, TVRQDOWEdit ----------------------------------------

void TVRQNamedNumberEdit::SetBlankWhenZero(bool Value) {
  if (FBlankWhenZero == Value) return;
  FBlankWhenZero = Value;
  DisplayText();
}

void TVRQNamedNumberEdit::SetNumber(Word Value) {
  if ((Value == FNumber && !FNull) || Value > Limit()) return;
  FNumber = Value;
  LeaveNull();
  DisplayText();
}

void TVRQNamedNumberEdit::SetForm(int Value) {
  if (FForm == Value) return;
  FForm = Value;
  DisplayText();
}

void TVRQNamedNumberEdit::DisplayText() {
  switch (FForm) {
    case 1: ShowValueText(ShortName(), false); break;
    case 2: ShowValueText(LongName(), false); break;
    default: ShowValueText(Int2EStr(FNumber, {FBlankWhenZero, false}), false); break;
  }
}

// A number (above the range: the last one) or a name.
void TVRQNamedNumberEdit::Convert2Value() {
  if (FNull) return;
  FNumber = static_cast<Word>(VRQNumberOrName(GetStrValue(), Limit(), [this](std::string_view T) {
    return NumberOfName(std::string(T));
  }));
}

void TVRQNamedNumberEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const TVRQBoundsError Kind = Check(FNumber, FBoundLower, FBoundUpper);
  ReportBoundsError(Kind, VRQPartLimitMessage(What(), Kind, Int2EStr(Kind == ebeBelow ? FBoundLower
                                                                          : FBoundUpper,
                                                         {false, false})));
}

TVRQMonthEdit::TVRQMonthEdit(TComponent* AOwner) : TVRQNamedNumberEdit(AOwner) {
  FNumber = FBoundLower = FBoundUpper = ThisMonth();
  DisplayText();
}
std::string TVRQMonthEdit::ShortName() const { return VRQMonthName(FNumber, false); }
std::string TVRQMonthEdit::LongName() const { return VRQMonthName(FNumber, true); }
Word TVRQMonthEdit::NumberOfName(const std::string& Name) const {
  return static_cast<Word>(MonthName2Month(Name));
}

TVRQDOWEdit::TVRQDOWEdit(TComponent* AOwner) : TVRQNamedNumberEdit(AOwner) {
  FNumber = FBoundLower = FBoundUpper = static_cast<Word>(DayOfWeek(::Date()));
  DisplayText();
}
int TVRQDOWEdit::SundayFirst() const {
  if (FNumber == 0) return 0;
  return FISO8601 ? ISODOW2DOW(FNumber) : FNumber;
}
std::string TVRQDOWEdit::ShortName() const { return VRQDayName(SundayFirst(), false); }
std::string TVRQDOWEdit::LongName() const { return VRQDayName(SundayFirst(), true); }
Word TVRQDOWEdit::NumberOfName(const std::string& Name) const {
  const int D = DayName2DOW(Name);
  return static_cast<Word>(D && FISO8601 ? DOW2ISODOW(D) : D);
}
void TVRQDOWEdit::SetISO8601(bool Value) {
  if (FISO8601 == Value) return;
  const int Day = SundayFirst();
  FISO8601 = Value;
  if (Day) FNumber = static_cast<Word>(Value ? DOW2ISODOW(Day) : Day);
  DisplayText();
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

VRQ_PUBLISH(TVRQYearEdit) {
  using C = TVRQYearEdit;
  PublishTypedEdit<C>(p);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLowerYear", &C::GetBoundLowerYear, &C::SetBoundLowerYear).NoDefault();
  p.Prop("BoundUpperYear", &C::GetBoundUpperYear, &C::SetBoundUpperYear).NoDefault();
  p.Prop("Year", &C::GetYear, &C::SetYear).NoDefault();
  p.Prop("YearCutoff", &C::GetYearCutoff, &C::SetYearCutoff).NoDefault();
  p.Prop("YearDigitType", &C::GetYearDigitType, &C::SetYearDigitType).NoDefault();
}

VRQ_PUBLISH(TVRQDateEdit) {
  using C = TVRQDateEdit;
  p.Prop("Year", &C::GetYear, &C::SetYear).Stored(false);  // the date's
  p.Prop("AsDateTime", &C::GetAsDateTime, &C::SetAsDateTime).Stored(false);
  p.Prop("FormatType", &C::GetFormatType, &C::SetFormatType).Default(edfShort);
  p.Prop("BlankWhenFileTimeIsZero", &C::GetBlankWhenFileTimeIsZero,
         &C::SetBlankWhenFileTimeIsZero)
      .Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).Type(TypeInfo_TDate()).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).Type(TypeInfo_TDate()).NoDefault();
  p.Prop("Date", &C::GetDate, &C::SetDate).Type(TypeInfo_TDate()).NoDefault();
  p.Prop("Month", &C::GetMonth, &C::SetMonth).Stored(false);
  p.Prop("Day", &C::GetDay, &C::SetDay).Stored(false);
  p.Prop("BoundsYearEnable", &C::GetBoundsYearEnable, &C::SetBoundsYearEnable).Default(false);
  p.Prop("Format", &C::GetFormat, &C::SetFormat).Stored(&C::IsFormatStored);
  PublishConvertErrors<C>(p);
}

VRQ_PUBLISH(TVRQTimeEdit) {
  using C = TVRQTimeEdit;
  PublishTypedEdit<C>(p);
  p.Prop("AsDateTime", &C::GetAsDateTime, &C::SetAsDateTime).Stored(false);
  p.Prop("FormatType", &C::GetFormatType, &C::SetFormatType).Default(etfShort);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).Type(TypeInfo_TTime()).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).Type(TypeInfo_TTime()).NoDefault();
  p.Prop("Format", &C::GetFormat, &C::SetFormat).Stored(&C::IsFormatStored);
  p.Prop("Hour", &C::GetHour, &C::SetHour).Stored(false);
  p.Prop("Minute", &C::GetMinute, &C::SetMinute).Stored(false);
  p.Prop("Millisecond", &C::GetMillisecond, &C::SetMillisecond).Stored(false);
  p.Prop("NumericOnly", &C::GetNumericOnly, &C::SetNumericOnly).Default(true);
  p.Prop("Second", &C::GetSecond, &C::SetSecond).Stored(false);
  p.Prop("Time", &C::GetTime, &C::SetTime).Type(TypeInfo_TTime()).NoDefault();
  PublishConvertErrors<C>(p);
}

VRQ_PUBLISH(TVRQDateTimeEdit) {
  using C = TVRQDateTimeEdit;
  PublishTypedEdit<C>(p);
  p.Prop("DateTime", &C::GetDateTime, &C::SetDateTime).Type(TypeInfo_TDateTime()).NoDefault();
  p.Prop("DisplayFormat", &C::GetDisplayFormat, &C::SetDisplayFormat);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower)
      .Type(TypeInfo_TDateTime())
      .NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper)
      .Type(TypeInfo_TDateTime())
      .NoDefault();
  PublishConvertErrors<C>(p);
}

VRQ_PUBLISH(TVRQNamedNumberEdit) {}

VRQ_PUBLISH(TVRQMonthEdit) {
  using C = TVRQMonthEdit;
  PublishTypedEdit<C>(p);
  p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("Month", &C::GetMonth, &C::SetMonth).NoDefault();
  p.Prop("MonthFormat", &C::GetMonthFormat, &C::SetMonthFormat).NoDefault();
  p.Prop("MonthShort", &C::GetMonthShort, &C::SetMonthShort).Stored(false);
  p.Prop("MonthLong", &C::GetMonthLong, &C::SetMonthLong).Stored(false);
}

VRQ_PUBLISH(TVRQDOWEdit) {
  using C = TVRQDOWEdit;
  PublishTypedEdit<C>(p);
  PublishDOWEditOwn<C>(p);
}
