// The data-aware year, date, time, month and day-of-week edits.
//
//   TVRQDbYearEdit   a year in an integer field (digits only); a year of one or two digits is
//                    expanded by YearDigitType and YearCutoff when shown, so typing 49 and
//                    leaving shows (and writes) 2049 under the cut-off rule with 1950.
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

#include "core/VRQDates.h"
#include "vrqdbrt/VRQDbTypedValue.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

class TVRQDbYearEdit : public TVRQDbBaseEdit, protected TVRQValueKind<Int64> {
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
  // The year kind: the expanded year (blank for 0 with BlankWhenZero), the year bounds.
  std::string TextOf(Int64 Value) const override;
  Int64 ValueOf(const std::string& Text) const override { return Str2Word(Text); }
  std::pair<Int64, Int64> ValueBounds() const override {
    return {FBoundLowerYear, FBoundUpperYear};
  }
  std::string BoundText(Int64 Bound) const override;
  std::string BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const override;

  // The year as the two-digit rule of this edit makes it.
  Word Expanded(Word Year) const;

  bool FBlankWhenZero = false;
  Word FBoundLowerYear = 0;
  Word FBoundUpperYear = 0;
  Int64 FYear = 0;
  Word FYearCutoff = 0;
  TVRQ2DigitYr FYearDigitType = e2yCutOff;

 private:
  TVRQTypedValue<Int64> FYearCore;
};

// What the month and day-of-week edits share: a number 0 to Limit() in an integer field,
// shown as the number, its short name or its long name, typed as either.
class TVRQDbNamedNumberEdit : public TVRQDbBaseEdit, protected TVRQValueKind<Int64> {
  VRQ_CLASS(TVRQDbNamedNumberEdit, TVRQDbBaseEdit)
 public:
  explicit TVRQDbNamedNumberEdit(TComponent* AOwner);

  bool GetBlankWhenZero() const { return FBlankWhenZero; }
  virtual void SetBlankWhenZero(bool Value);
  Word GetBoundLower() const { return FBoundLower; }
  void SetBoundLower(Word Value) { FBoundLower = Value; }
  Word GetBoundUpper() const { return FBoundUpper; }
  void SetBoundUpper(Word Value) { FBoundUpper = Value; }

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
  Word FBoundLower = 0;
  Word FBoundUpper = 0;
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
