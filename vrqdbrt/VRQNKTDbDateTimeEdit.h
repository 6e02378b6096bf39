// The data-aware year, date, time, month and day-of-week edits.
//
//   TVRQDbYearEdit   a year in an integer field (digits only); a year of one or two digits is
//                    expanded by YearDigitType and YearCutoff when shown, so typing 49 and
//                    leaving shows (and writes) 2049 under the cut-off rule with 1950.
//   TVRQDbDateEdit   a date in a date or date-time field (the year edit's year is the date's).
//   TVRQDbTimeEdit   a time of day in a time or date-time field.
//   TVRQDbMonthEdit  a month number 1 to 12 (0: none) in an integer field, shown as its number,
//                    short or long name; typed text may be a number or a name.
//   TVRQDbDOWEdit    a day of the week 1 to 7 (0: none) in an integer field, Sunday first or,
//                    with ISO8601, Monday first; shown and typed as for the month edit.
//
// Each runs on the typed-value core (VRQDbTypedValue.h): showing a value is no edit, so a
// redisplay that expands a year, or a visit over a record, marks nothing and writes nothing.
// A stored month or day the edit cannot take (13, a day 9) is not taken into the edit, and a
// visit leaves it in the field as it is.
#pragma once
#include <string>

#include "core/VRQDateParts.h"
#include "core/VRQDates.h"
#include "platform/rtl/DateTime.h"
#include "vrqdbrt/VRQDbTypedValue.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

class TVRQDbYearEdit : public TVRQDbBaseEdit {
  VRQ_CLASS(TVRQDbYearEdit, TVRQDbBaseEdit)
 public:
  explicit TVRQDbYearEdit(TComponent* AOwner);

  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  virtual void SetBlankWhenZero(bool Value);
  Word GetBoundLowerYear() const { return FBoundLowerYear; }
  void SetBoundLowerYear(Word Value) { FBoundLowerYear = Value; }
  Word GetBoundUpperYear() const { return FBoundUpperYear; }
  void SetBoundUpperYear(Word Value) { FBoundUpperYear = Value; }
  virtual Word GetYearValue() const { return static_cast<Word>(FYear); }
  // A different year (or any year while null) is stored, marks the link and is shown.
  virtual void SetYearValue(Word Value);
  Word GetYearCutoff() const { return FYearCutoff; }
  void SetYearCutoff(Word Value);
  TVRQ2DigitYr GetYearDigitType() const { return FYearDigitType; }
  void SetYearDigitType(TVRQ2DigitYr Value);
  bool IsLeapYear() const;

 protected:
  // The text of a year: expanded when it has one or two digits, blank for 0 with
  // BlankWhenZero.
  std::string YearText(Int64 Value) const;
  // The message for a missed year bound.
  static std::string YearBoundsMessage(TVRQBoundsError Kind, Word Bound);

  // The year as the two-digit rule of this edit makes it.
  Word Expanded(Word Year) const;

  bool FBlankWhenZero = false;
  Word FBoundLowerYear = 0;
  Word FBoundUpperYear = 0;
  Int64 FYear = 0;
  Word FYearCutoff = 0;
  TVRQ2DigitYr FYearDigitType = e2yCutOff;

 private:
  // The year kind: the year text, the year bounds (the date edit has a kind of its own).
  struct TYearKind final : TVRQValueKind<Int64> {
    explicit TYearKind(const TVRQDbYearEdit& E) : Edit(E) {}
    std::string TextOf(Int64 Value) const override { return Edit.YearText(Value); }
    Int64 ValueOf(const std::string& Text) const override { return Str2Word(Text); }
    std::pair<Int64, Int64> ValueBounds() const override {
      return {Edit.FBoundLowerYear, Edit.FBoundUpperYear};
    }
    std::string BoundText(Int64 Bound) const override;
    std::string BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const override;
    const TVRQDbYearEdit& Edit;
  };
  TYearKind FYearKind{*this};
  TVRQTypedValue<Int64> FYearCore;
};

// What the month and day-of-week edits share: a number 0 to Limit() in an integer field,
// shown as the number, its short name or its long name, typed as either.
class TVRQDbNamedNumberEdit : public TVRQDbBaseEdit, protected TVRQValueKind<Int64> {
  VRQ_CLASS(TVRQDbNamedNumberEdit, TVRQDbBaseEdit)
  VRQ_EDIT_BOUNDS(Word)
 public:
  explicit TVRQDbNamedNumberEdit(TComponent* AOwner);

  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  virtual void SetBlankWhenZero(bool Value);

 protected:
  // A different number (or any number while null) is stored, marks the link and is shown;
  // a number above Limit() is ignored.
  void SetNumber(Word Value);
  void SetForm(Byte Value);
  virtual Word Limit() const = 0;
  // The short and long name of a number (empty for 0).
  virtual std::string ShortName(Word Number) const = 0;
  virtual std::string LongName(Word Number) const = 0;
  // The number a name gives in the edit's numbering (0 for a name of nothing).
  virtual Word NumberOfName(const std::string& Name) const = 0;
  // "Month", "DOW": for the bounds messages.
  virtual const char* What() const = 0;

  // The named-number kind: the number or a name by the display form; a typed number above
  // the range is the last one, a text that is no number is read as a name.
  std::string TextOf(Int64 Value) const override;
  Int64 ValueOf(const std::string& Text) const override;
  // A stored number outside 0..Limit() is not taken: the edit keeps its number.
  Int64 FieldValue(const TField& F) const override;
  std::pair<Int64, Int64> ValueBounds() const override { return {FBoundLower, FBoundUpper}; }
  std::string BoundText(Int64 Bound) const override;
  std::string BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const override;

  bool FBlankWhenZero = false;
  Int64 FNumber = 0;
  Byte FForm = 0;

 private:
  TVRQTypedValue<Int64> FNumberCore;
};

class TVRQDbMonthEdit : public TVRQDbNamedNumberEdit {
  VRQ_CLASS(TVRQDbMonthEdit, TVRQDbNamedNumberEdit)
 public:
  explicit TVRQDbMonthEdit(TComponent* AOwner);

  Word GetMonth() const { return static_cast<Word>(FNumber); }
  // Above 12: ignored.
  void SetMonth(Word Value) { SetNumber(Value); }
  std::string GetMonthShort() const { return ShortName(GetMonth()); }
  void SetMonthShort(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  std::string GetMonthLong() const { return LongName(GetMonth()); }
  void SetMonthLong(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  TVRQMonthFormatType GetMonthFormat() const { return TVRQMonthFormatType(FForm); }
  void SetMonthFormat(TVRQMonthFormatType Value) { SetForm(Value); }

 protected:
  Word Limit() const override { return 12; }
  std::string ShortName(Word Number) const override;
  std::string LongName(Word Number) const override;
  Word NumberOfName(const std::string& Name) const override;
  const char* What() const override { return "Month"; }
};

class TVRQDbDOWEdit : public TVRQDbNamedNumberEdit {
  VRQ_CLASS(TVRQDbDOWEdit, TVRQDbNamedNumberEdit)
 public:
  explicit TVRQDbDOWEdit(TComponent* AOwner);

  Byte GetDOW() const { return static_cast<Byte>(FNumber); }
  // Above 7: ignored. In the numbering of ISO8601.
  void SetDOW(Byte Value) { SetNumber(Value); }
  std::string GetDOWShort() const { return ShortName(GetDOW()); }
  void SetDOWShort(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  std::string GetDOWLong() const { return LongName(GetDOW()); }
  void SetDOWLong(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  TVRQDOWFormatType GetDOWFormat() const { return TVRQDOWFormatType(FForm); }
  void SetDOWFormat(TVRQDOWFormatType Value) { SetForm(Value); }
  bool GetISO8601() const { return FISO8601; }
  // The shown text is read again in the new numbering: a shown name keeps its day (Sunday is
  // 1, then 7), a shown number keeps its number.
  void SetISO8601(bool Value);

 protected:
  Word Limit() const override { return 7; }
  std::string ShortName(Word Number) const override;
  std::string LongName(Word Number) const override;
  Word NumberOfName(const std::string& Name) const override;
  const char* What() const override { return "DOW"; }

 private:
  // The Sunday-first number of a day in the edit's numbering (0 for none).
  int SundayFirst(Word Number) const;
  bool FISO8601 = false;
};

// A date in a date or date-time field: short, long or custom format (FormatType, Format), the
// year, month and day of the date, date or year bounds (BoundsEnabled and BoundsYearEnable
// exclude each other), blank texts for the zero date or the zero file time (BlankWhenZero and
// BlankWhenFileTimeIsZero exclude each other), date arithmetic, day and month names, file
// times. The text shows no time of day; a date typed into a date-time field keeps the time of
// day the field holds.
class TVRQDbDateEdit : public TVRQDbYearEdit, protected TVRQValueKind<TDateTime> {
  VRQ_CLASS(TVRQDbDateEdit, TVRQDbYearEdit)
  VRQ_EDIT_BOUNDS(TDateTime)
 public:
  explicit TVRQDbDateEdit(TComponent* AOwner);

  // The date value, time of day included; a different value (or any while null) is stored
  // as it is, marks the link and is shown.
  TDateTime GetDateValue() const { return FDate; }
  void SetDateValue(TDateTime Value);
  // The same with the time of day dropped.
  void SetDTValue(TDateTime Value);
  void SetFloat(Extended Value) { SetDTValue(double(Value)); }
  Extended GetFloat() const { return FDate; }

  // The parts of the date. A part setter encodes the date again, keeping its time of day; an
  // impossible date raises EConvertError and the value stays as it was.
  Word GetYearValue() const override;
  void SetYearValue(Word Value) override;
  Word GetMonth() const;
  void SetMonth(Word Value);
  Word GetDay() const;
  void SetDay(Word Value);

  TVRQDateFormatType GetFormatType() const { return FFormatType; }
  // Short and long take the locale's format; custom keeps the format it had.
  void SetFormatType(TVRQDateFormatType Value);
  // The format in force: the locale's short or long format, or the custom one.
  std::string GetFormat() const;
  // Only with FormatType edfCustom (a warning in the designer otherwise); "" is the short
  // date format.
  void SetFormat(const std::string& Value);
  bool IsFormatStored() const { return FFormatType == edfCustom; }

  bool GetBlankWhenFileTimeIsZero() const { return FBlankWhenFileTimeIsZero; }
  void SetBlankWhenFileTimeIsZero(bool Value);
  void SetBlankWhenZero(bool Value) override;
  void SetBoundsValidation(bool Value) override;
  void SetBoundsYearEnable(bool Value);

  // Date arithmetic through the core routines; the value changes also while null (the null
  // text stays), and otherwise the change marks the link.
  void AddDays(int N) { Step(::AddDays(FDate, N)); }
  void SubtractDays(int N) { Step(::SubtractDays(FDate, N)); }
  void AddWeeks(int N) { Step(::AddWeeks(FDate, N)); }
  void SubtractWeeks(int N) { Step(::SubtractWeeks(FDate, N)); }
  void AddMonths(int N) { Step(::AddMonths(FDate, N)); }
  void SubtractMonths(int N) { Step(::SubtractMonths(FDate, N)); }
  void AddQuarters(int N) { Step(::AddQuarters(FDate, N)); }
  void SubtractQuarters(int N) { Step(::SubtractQuarters(FDate, N)); }
  void AddSemesters(int N) { Step(::AddSemesters(FDate, N)); }
  void SubtractSemesters(int N) { Step(::SubtractSemesters(FDate, N)); }
  void AddYears(int N) { Step(::AddYrs(FDate, N)); }
  void SubtractYears(int N) { Step(::SubtractYrs(FDate, N)); }
  void Today() { SetDateValue(::Date()); }

  // 1 Sunday .. 7 Saturday; GetISO_DOW 1 Monday .. 7 Sunday.
  int GetDOW() const;
  int GetISO_DOW() const;
  std::string GetShortMonth() const;
  std::string GetLongMonth() const;
  std::string GetShortDOW() const;
  std::string GetLongDOW() const;
  FILETIME GetFileTime() const;
  // The file time's day (its time of day dropped).
  void SetFileTime(const FILETIME& Value);

 protected:
  // The date kind: the text in the format in force (blank for a zero file time when asked);
  // typed text read in that format, keeping the held time of day.
  std::string TextOf(TDateTime Value) const override;
  TDateTime ValueOf(const std::string& Text) const override;
  std::pair<TDateTime, TDateTime> ValueBounds() const override {
    return {FBoundLower, FBoundUpper};
  }
  std::string BoundText(TDateTime Bound) const override;
  std::string BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const override;
  bool OwnBounds(TDateTime Value, TVRQBoundsError& Kind, std::string& Message) const override;

 private:
  // The value after date arithmetic.
  void Step(TDateTime Value);
  // The value with one part replaced, its time of day kept.
  void SetParts(Word Year, Word Month, Word Day);
  TVRQDateOptions Options(bool RaiseError) const;

  bool FBlankWhenFileTimeIsZero = false;
  TDateTime FDate = 0;
  std::string FFormat;
  TVRQDateFormatType FFormatType = edfShort;
  TVRQTypedValue<TDateTime> FDateCore;
};

// A time of day in a time or date-time field: short, long or custom format; typed text is
// read with Str2Time whatever the format; NumericOnly keeps typing to digits and separators;
// the arithmetic wraps around midnight. The text shows no date; a time typed into a
// date-time field keeps the date the field holds.
class TVRQDbTimeEdit : public TVRQDbBaseEdit, protected TVRQValueKind<TDateTime> {
  VRQ_CLASS(TVRQDbTimeEdit, TVRQDbBaseEdit)
  VRQ_EDIT_BOUNDS(TDateTime)
 public:
  explicit TVRQDbTimeEdit(TComponent* AOwner);

  // The time value; a different value (or any while null) is stored as it is, marks the link
  // and is shown.
  TDateTime GetTimeValue() const { return FTime; }
  void SetTimeValue(TDateTime Value);
  // Only the time of day of the value replaces the held time of day (the held date stays).
  void SetDTValue(TDateTime Value);
  void SetFloat(Extended Value) { SetDTValue(double(Value)); }
  Extended GetFloat() const { return FTime; }

  // The parts of the time. A part setter encodes the time again (the date stays); an
  // impossible part raises EConvertError and the value stays as it was.
  Word GetHour() const { return Part(0); }
  void SetHour(Word Value) { SetPart(0, Value); }
  Word GetMinute() const { return Part(1); }
  void SetMinute(Word Value) { SetPart(1, Value); }
  Word GetSecond() const { return Part(2); }
  void SetSecond(Word Value) { SetPart(2, Value); }
  Word GetMillisecond() const { return Part(3); }
  void SetMillisecond(Word Value) { SetPart(3, Value); }

  TVRQTimeFormatType GetFormatType() const { return FFormatType; }
  void SetFormatType(TVRQTimeFormatType Value);
  std::string GetFormat() const;
  void SetFormat(const std::string& Value);
  bool IsFormatStored() const { return FFormatType == etfCustom; }
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  bool GetNumericOnly() const { return FNumericOnly; }
  // Not while read-only: digits, ':', the time and decimal separators, or every character.
  void SetNumericOnly(bool Value);

  // The arithmetic works on the time of day and wraps around midnight (02:00 minus 6 hours is
  // 20:00); a date held with it stays.
  void AddHours(Extended N) { Step(AddHrs(VRQTimeOf(FTime), N)); }
  void SubtractHours(Extended N) { Step(SubtractHrs(VRQTimeOf(FTime), N)); }
  void AddMinutes(Extended N) { Step(AddMins(VRQTimeOf(FTime), N)); }
  void SubtractMinutes(Extended N) { Step(SubtractMins(VRQTimeOf(FTime), N)); }
  void AddSeconds(Extended N) { Step(AddSecs(VRQTimeOf(FTime), N)); }
  void SubtractSeconds(Extended N) { Step(SubtractSecs(VRQTimeOf(FTime), N)); }
  void Now() { SetTimeValue(::Time()); }

 protected:
  // The time kind: the time of day in the format in force; typed text read with Str2Time,
  // keeping the held date; bounds on the time of day.
  std::string TextOf(TDateTime Value) const override;
  TDateTime ValueOf(const std::string& Text) const override;
  std::pair<TDateTime, TDateTime> ValueBounds() const override {
    return {VRQTimeOf(FBoundLower), VRQTimeOf(FBoundUpper)};
  }
  TDateTime BoundedValue(TDateTime Value) const override { return VRQTimeOf(Value); }
  std::string BoundText(TDateTime Bound) const override;
  std::string BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const override;

 private:
  Word Part(int Index) const;
  void SetPart(int Index, Word Value);
  void Step(TDateTime TimeOfDay);
  TVRQDateOptions Options(bool RaiseError) const;

  bool FBlankWhenZero = false;
  std::string FFormat;
  TVRQTimeFormatType FFormatType = etfShort;
  bool FNumericOnly = true;
  TDateTime FTime = 0;
  TVRQTypedValue<TDateTime> FTimeCore;
};
