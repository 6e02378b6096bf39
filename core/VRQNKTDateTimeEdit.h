// The palette's year, date, time, date-and-time, month and day-of-week edits, each holding its
// own value.
//
//   TVRQYearEdit      a year (digits only); a year of one or two digits (1 to 99) is expanded
//                     by YearDigitType and YearCutoff when shown, so typing 49 and leaving shows
//                     2049 under the cut-off rule with 1950. 0 is no year.
//   TVRQDateEdit      a date (the year edit's year is the date's): short, long or custom format
//                     (FormatType, Format); typed text is read back except in the long format;
//                     date arithmetic, day and month names, file times; date bounds or year
//                     bounds (BoundsEnabled and BoundsYearEnable exclude each other).
//   TVRQTimeEdit      a time of day: short, long or custom format; typed text is read with
//                     Str2Time; NumericOnly keeps typing to digits and separators; arithmetic
//                     wraps around midnight.
//   TVRQDateTimeEdit  a date with its time of day, in DisplayFormat (empty: the short date and
//                     the long time); typed text is the date, a blank and the time.
//   TVRQMonthEdit     a month 1 to 12 (0: none) shown as its number, short or long name; typed
//                     text may be a number or a name.
//   TVRQDOWEdit       a day of the week 1 to 7 (0: none), Sunday first or, with ISO8601,
//                     Monday first; shown and typed as for the month edit.
//
// Typing a new date keeps the time of day the value had, and typing a new time keeps its date:
// neither edit shows that part, so neither drops it.
#pragma once
#include "core/VRQNKTEdit.h"
#include "platform/rtl/DateTime.h"

class TVRQYearEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQYearEdit, TVRQBaseEdit)
 public:
  explicit TVRQYearEdit(TComponent* AOwner);

  virtual Word GetYear() const { return FYear; }
  virtual void SetYear(Word Value);
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  virtual void SetBlankWhenZero(bool Value);
  Word GetBoundLowerYear() const { return FBoundLowerYear; }
  void SetBoundLowerYear(Word Value) { FBoundLowerYear = Value; }
  Word GetBoundUpperYear() const { return FBoundUpperYear; }
  void SetBoundUpperYear(Word Value) { FBoundUpperYear = Value; }
  Word GetYearCutoff() const { return FYearCutoff; }
  void SetYearCutoff(Word Value);
  TVRQ2DigitYr GetYearDigitType() const { return FYearDigitType; }
  void SetYearDigitType(TVRQ2DigitYr Value);
  bool IsLeapYear() const;

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  // The year check shared with the date edit.
  void CheckYearBounds();
  void ClearValue() override { FYear = 0; }
  void SaveValue() override { FEntryYear = FYear; }
  void LoadValue() override { FYear = FEntryYear; }
  Word FYear = 0;
  Word FEntryYear = 0;
  bool FBlankWhenZero = false;
  Word FBoundLowerYear = 0;
  Word FBoundUpperYear = 0;
  Word FYearCutoff = 1950;
  TVRQ2DigitYr FYearDigitType = e2yCutOff;
};

class TVRQDateEdit : public TVRQYearEdit {
  VRQ_CLASS(TVRQDateEdit, TVRQYearEdit)
  VRQ_EDIT_BOUNDS(TDateTime)
 public:
  explicit TVRQDateEdit(TComponent* AOwner);

  TDateTime GetDate() const { return FDate; }
  // Taken as it is, time of day included.
  void SetDate(TDateTime Value);
  // The date without its time of day.
  TDateTime GetAsDateTime() const { return FDate; }
  void SetAsDateTime(TDateTime Value);
  Word GetYear() const override;
  void SetYear(Word Value) override;
  Word GetMonth() const;
  void SetMonth(Word Value);
  Word GetDay() const;
  void SetDay(Word Value);
  TVRQDateFormatType GetFormatType() const { return FFormatType; }
  void SetFormatType(TVRQDateFormatType Value);
  const std::string& GetFormat() const { return FFormat; }
  void SetFormat(const std::string& Value);
  bool GetBlankWhenFileTimeIsZero() const { return FBlankWhenFileTimeIsZero; }
  void SetBlankWhenFileTimeIsZero(bool Value);
  void SetBlankWhenZero(bool Value) override;
  bool GetBoundsYearEnable() const { return FBoundsYearEnable; }
  void SetBoundsYearEnable(bool Value);
  void SetBoundsValidation(bool Value) override;
  bool IsFormatStored() const { return FFormatType == edfCustom; }

  void AddDays(int N);
  void SubtractDays(int N) { AddDays(-N); }
  void AddWeeks(int N);
  void SubtractWeeks(int N) { AddWeeks(-N); }
  void AddMonths(int N);
  void SubtractMonths(int N) { AddMonths(-N); }
  void AddQuarters(int N);
  void SubtractQuarters(int N) { AddQuarters(-N); }
  void AddSemesters(int N);
  void SubtractSemesters(int N) { AddSemesters(-N); }
  void AddYears(int N);
  void SubtractYears(int N) { AddYears(-N); }
  void Today();
  // 1 Sunday to 7 Saturday; GetISO_DOW 1 Monday to 7 Sunday.
  int GetDOW() const;
  int GetISO_DOW() const;
  std::string GetShortMonth() const;
  std::string GetLongMonth() const;
  std::string GetShortDOW() const;
  std::string GetLongDOW() const;
  FILETIME GetFileTime() const;
  void SetFileTime(const FILETIME& Value);

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  bool BoundsWanted() const override { return FBoundsEnabled || FBoundsYearEnable; }
  void ClearValue() override { FDate = 0; }
  void SaveValue() override { FEntryDate = FDate; }
  void LoadValue() override { FDate = FEntryDate; }
  void SetDateKeepingTime(TDateTime NewDate);

 private:
  TDateTime FDate = 0;
  TDateTime FEntryDate = 0;
  TVRQDateFormatType FFormatType = edfShort;
  std::string FFormat;
  bool FBlankWhenFileTimeIsZero = false;
  bool FBoundsYearEnable = false;
};

class TVRQTimeEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQTimeEdit, TVRQBaseEdit)
  VRQ_EDIT_BOUNDS(TDateTime)
 public:
  explicit TVRQTimeEdit(TComponent* AOwner);

  TDateTime GetTime() const { return FTime; }
  // Taken as it is (a date part stays in the value).
  void SetTime(TDateTime Value);
  // The time of day only.
  TDateTime GetAsDateTime() const { return FTime; }
  void SetAsDateTime(TDateTime Value);
  Word GetHour() const;
  void SetHour(Word Value);
  Word GetMinute() const;
  void SetMinute(Word Value);
  Word GetSecond() const;
  void SetSecond(Word Value);
  Word GetMillisecond() const;
  void SetMillisecond(Word Value);
  TVRQTimeFormatType GetFormatType() const { return FFormatType; }
  void SetFormatType(TVRQTimeFormatType Value);
  const std::string& GetFormat() const { return FFormat; }
  void SetFormat(const std::string& Value);
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  bool GetNumericOnly() const { return FNumericOnly; }
  // Not while read-only.
  void SetNumericOnly(bool Value);
  bool IsFormatStored() const { return FFormatType == etfCustom; }

  // The arithmetic wraps around midnight: 02:00 minus 6 hours is 20:00.
  void AddHours(Extended N);
  void SubtractHours(Extended N) { AddHours(-N); }
  void AddMinutes(Extended N);
  void SubtractMinutes(Extended N) { AddMinutes(-N); }
  void AddSeconds(Extended N);
  void SubtractSeconds(Extended N) { AddSeconds(-N); }
  void Now();

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  void ClearValue() override { FTime = 0; }
  void SaveValue() override { FEntryTime = FTime; }
  void LoadValue() override { FTime = FEntryTime; }

 private:
  void SetParts(int Index, Word Value);
  void Wrapped(TDateTime Value);
  TDateTime FTime = 0;
  TDateTime FEntryTime = 0;
  TVRQTimeFormatType FFormatType = etfShort;
  std::string FFormat;
  bool FBlankWhenZero = false;
  bool FNumericOnly = true;
};

class TVRQDateTimeEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQDateTimeEdit, TVRQBaseEdit)
  VRQ_EDIT_BOUNDS(TDateTime)
 public:
  explicit TVRQDateTimeEdit(TComponent* AOwner);

  TDateTime GetDateTime() const { return FDateTime; }
  void SetDateTime(TDateTime Value);
  const std::string& GetDisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& Value);
  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);
  void Now();

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  void ClearValue() override { FDateTime = 0; }
  void SaveValue() override { FEntryDateTime = FDateTime; }
  void LoadValue() override { FDateTime = FEntryDateTime; }

 private:
  TDateTime FDateTime = 0;
  TDateTime FEntryDateTime = 0;
  std::string FDisplayFormat;
  bool FBlankWhenZero = false;
};

// What the month and day-of-week edits share: a number 0 to Limit() shown as the number, its
// short name or its long name, typed as either; bounds on the number.
class TVRQNamedNumberEdit : public TVRQBaseEdit {
  VRQ_CLASS(TVRQNamedNumberEdit, TVRQBaseEdit)
  VRQ_EDIT_BOUNDS(Word)
 public:
  explicit TVRQNamedNumberEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) { SetWidth(46); }

  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  void SetBlankWhenZero(bool Value);

  void DisplayText() override;
  void Convert2Value() override;
  void DoBoundsValidation() override;

 protected:
  // Above Limit(): ignored.
  void SetNumber(Word Value);
  // 0 number, 1 short name, 2 long name.
  void SetForm(int Value);
  virtual Word Limit() const = 0;
  virtual std::string ShortName() const = 0;
  virtual std::string LongName() const = 0;
  // The number a name gives (0 for a name of nothing).
  virtual Word NumberOfName(const std::string& Name) const = 0;
  // "Month", "DOW": for the bounds messages.
  virtual const char* What() const = 0;
  void ClearValue() override { FNumber = 0; }
  void SaveValue() override { FEntryNumber = FNumber; }
  void LoadValue() override { FNumber = FEntryNumber; }
  Word FNumber = 0;
  Word FEntryNumber = 0;
  int FForm = 0;
  bool FBlankWhenZero = false;
};

class TVRQMonthEdit : public TVRQNamedNumberEdit {
  VRQ_CLASS(TVRQMonthEdit, TVRQNamedNumberEdit)
 public:
  explicit TVRQMonthEdit(TComponent* AOwner);
  Word GetMonth() const { return FNumber; }
  // Above 12: ignored.
  void SetMonth(Word Value) { SetNumber(Value); }
  std::string GetMonthShort() const { return ShortName(); }
  void SetMonthShort(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  std::string GetMonthLong() const { return LongName(); }
  void SetMonthLong(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  TVRQMonthFormatType GetMonthFormat() const { return TVRQMonthFormatType(FForm); }
  void SetMonthFormat(TVRQMonthFormatType Value) { SetForm(Value); }

 protected:
  Word Limit() const override { return 12; }
  std::string ShortName() const override;
  std::string LongName() const override;
  Word NumberOfName(const std::string& Name) const override;
  const char* What() const override { return "Month"; }
};

class TVRQDOWEdit : public TVRQNamedNumberEdit {
  VRQ_CLASS(TVRQDOWEdit, TVRQNamedNumberEdit)
 public:
  explicit TVRQDOWEdit(TComponent* AOwner);
  Byte GetDOW() const { return static_cast<Byte>(FNumber); }
  // Above 7: ignored. In the numbering of ISO8601.
  void SetDOW(Byte Value) { SetNumber(Value); }
  std::string GetDOWShort() const { return ShortName(); }
  void SetDOWShort(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  std::string GetDOWLong() const { return LongName(); }
  void SetDOWLong(const std::string& Value) { SetNumber(NumberOfName(Value)); }
  TVRQDOWFormatType GetDOWFormat() const { return TVRQDOWFormatType(FForm); }
  void SetDOWFormat(TVRQDOWFormatType Value) { SetForm(Value); }
  bool GetISO8601() const { return FISO8601; }
  // Keeps the day: its number changes to the new numbering.
  void SetISO8601(bool Value);

 protected:
  Word Limit() const override { return 7; }
  std::string ShortName() const override;
  std::string LongName() const override;
  Word NumberOfName(const std::string& Name) const override;
  const char* What() const override { return "DOW"; }

 private:
  // The Sunday-first number of the day (0 for none).
  int SundayFirst() const;
  bool FISO8601 = false;
};
