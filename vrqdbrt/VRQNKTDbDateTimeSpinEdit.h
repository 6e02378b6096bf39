// The spin edits for the parts of a date.
//
//   TVRQDBYearSpinEdit  an integer spin edit for years: 1900 to 2100 unless set otherwise,
//                       starting at the current year; a two-digit year the user types is
//                       expanded by the two-digit rule (YearDigitType, YearCutoff) when the edit
//                       is left.
//   TVRQDBMonthSpinEdit  a month 1 to 12 around a month edit, shown by name (short by default);
//                        wraps from December to January and back by default.
//   TVRQDBDOWSpinEdit    a weekday 1 to 7 around a day-of-week edit (Sunday first, or Monday
//                        first with ISO8601), shown by its short name by default; wraps.
// The month and weekday spin edits have a fixed range and no Min, Max or Value; their number is
// Month and DOW. Unlike the other spin edits, focusing the composite itself (SetFocus) leaves
// the focus on the panel.
#pragma once
#include "core/VRQDates.h"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"

class TVRQDBYearSpinEdit : public TVRQDBBaseSpinEdit {
  VRQ_CLASS(TVRQDBYearSpinEdit, TVRQDBBaseSpinEdit)
 public:
  explicit TVRQDBYearSpinEdit(TComponent* AOwner);

  // The value pulled into Min..Max, as a year.
  Word GetYear() { return static_cast<Word>(GetValue()); }
  // A different year is expanded (AdjustYear) and then clamped into Min..Max.
  void SetYear(Word Value);
  Word GetYearCutoff() const { return FYearCutoff; }
  TVRQ2DigitYr GetYearDigitType() const { return FYearDigitType; }
  // A new rule or cut-off applies to the value at once.
  void SetYearCutoff(Word Value);
  void SetYearDigitType(TVRQ2DigitYr Value);
  // A year below 100 expanded by the two-digit rule; other years as they are.
  Word AdjustYear(Word Year) const { return VRQExpandYear(Year, FYearDigitType, FYearCutoff); }

  // Leaving the inner edit expands a two-digit year the user typed, then pulls the value into
  // range.
  void EditExit(TObject* Sender) override;

 private:
  Word FYearCutoff = VRQ2DigitCutOff;
  TVRQ2DigitYr FYearDigitType = VRQ2DigitYr;
};

class TVRQDBMonthSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBMonthSpinEdit, TVRQCustomPanel)
  VRQ_DATE_PART_SPIN(TVRQDbMonthEdit, 12)
  VRQ_DB_COMPOSITE_COPIES
  VRQ_DB_SPIN_LINK
  VRQ_DB_SPIN_CLICK_CHANGE
  VRQ_COMPOSITE_INNER(TVRQMonthFormatType, MonthFormat)
  VRQ_COMPOSITE_INNER(std::string, MonthShort)
  VRQ_COMPOSITE_INNER(std::string, MonthLong)

 public:
  explicit TVRQDBMonthSpinEdit(TComponent* AOwner);
  ~TVRQDBMonthSpinEdit() override;
  // The month 1 to 12: one outside that range in the inner edit is pulled in first.
  Word GetMonth() { return static_cast<Word>(GetValue()); }
  // Clamped into 1 to 12.
  void SetMonth(Word Value) { SetValue(Value); }
  void Loaded() override;

 protected:
  Integer ReadNumber() const { return FInner->GetMonth(); }
  void WriteNumber(Integer Value) { FInner->SetMonth(static_cast<Word>(Value)); }
};

class TVRQDBDOWSpinEdit : public TVRQCustomPanel {
  VRQ_CLASS(TVRQDBDOWSpinEdit, TVRQCustomPanel)
  VRQ_DATE_PART_SPIN(TVRQDbDOWEdit, 7)
  VRQ_DB_COMPOSITE_COPIES
  VRQ_DB_SPIN_LINK
  VRQ_DB_SPIN_CLICK_CHANGE
  VRQ_COMPOSITE_INNER(TVRQDOWFormatType, DOWFormat)
  VRQ_COMPOSITE_INNER(std::string, DOWShort)
  VRQ_COMPOSITE_INNER(std::string, DOWLong)
  VRQ_COMPOSITE_INNER(bool, ISO8601)

 public:
  explicit TVRQDBDOWSpinEdit(TComponent* AOwner);
  ~TVRQDBDOWSpinEdit() override;
  // The day number 1 to 7 (in the inner edit's numbering): one outside is pulled in first.
  Word GetDOW() { return static_cast<Word>(GetValue()); }
  // While a form file is read the day waits for Loaded, so that it is taken in the numbering
  // ISO8601 (declared after it) reads back.
  void SetDOW(Word Value);
  void Loaded() override;

 protected:
  Integer ReadNumber() const { return FInner->GetDOW(); }
  void WriteNumber(Integer Value) { FInner->SetDOW(static_cast<Byte>(Value)); }

 private:
  int FLoadedDOW = -1;  // the day read from a form file, until Loaded
};
