// The spin edits for the parts of a date.
//
//   TVRQDBYearSpinEdit  an integer spin edit for years: 1900 to 2100 unless set otherwise,
//                       starting at the current year; a two-digit year the user types is
//                       expanded by the two-digit rule (YearDigitType, YearCutoff) when the edit
//                       is left.
#pragma once
#include "core/VRQDates.h"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"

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
