// The suite's non-visual components.
//
//   TVRQGlobalSettings  the core's process-wide switches as published properties, so that a
//                       form sets them in the designer: reading a property reads the switch,
//                       writing it sets the switch at once (also while a form file is read, so
//                       a form holding one applies its settings when it is loaded). Values
//                       equal to the switches' initial ones are not written to form files.
//   TVRQDescStats       descriptive statistics of a list of numbers: Data holds them, one per
//                       line ('.' as the decimal point, whatever the locale, so form files read
//                       the same everywhere); Add appends one. Statistics that need more values
//                       than there are raise EVRQStatsError.
//   TVRQCalculator      runs the core's pop-up calculator: Execute shows it with Title,
//                       starting at Value shown with Decimals decimals; true when the user
//                       accepted, with the result in Value.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/VRQTypes.h"
#include "platform/classes/Classes.h"
#include "platform/graphics/Color.h"

VRQ_DECLARE_EXCEPTION(EVRQStatsError, EMathError);

class TVRQGlobalSettings : public TComponent {
  VRQ_CLASS(TVRQGlobalSettings, TComponent)
 public:
  explicit TVRQGlobalSettings(TComponent* AOwner) : TComponent(AOwner) {}

  std::string GetNullStr() const;
  void SetNullStr(const std::string& Value);
  TColor GetROColor() const;
  void SetROColor(TColor Value);
  bool GetEnterAsTab() const;
  void SetEnterAsTab(bool Value);
  bool GetESCAsUndo() const;
  void SetESCAsUndo(bool Value);
  bool GetArrowsAsTab() const;
  void SetArrowsAsTab(bool Value);
  TVRQ2DigitYr GetTwoDigitYr() const;
  void SetTwoDigitYr(TVRQ2DigitYr Value);
  Word GetTwoDigitCutOff() const;
  void SetTwoDigitCutOff(Word Value);
  bool GetBlankWhenZero() const;
  void SetBlankWhenZero(bool Value);
  bool GetNumPosSign() const;
  void SetNumPosSign(bool Value);
  TCurrencyFormatType GetCurrencyFormatType() const;
  void SetCurrencyFormatType(TCurrencyFormatType Value);
  TNegativeFormatType GetNegativeFormatType() const;
  void SetNegativeFormatType(TNegativeFormatType Value);
  bool GetUseCurrencySymbol() const;
  void SetUseCurrencySymbol(bool Value);
  bool GetRaiseDateError() const;
  void SetRaiseDateError(bool Value);

  // The currency placement and negative layout start as the locale's: stored only when they
  // differ from it.
  bool IsCurrencyFormatTypeStored() const;
  bool IsNegativeFormatTypeStored() const;
};

class TVRQDescStats : public TComponent {
  VRQ_CLASS(TVRQDescStats, TComponent)
 public:
  explicit TVRQDescStats(TComponent* AOwner);
  ~TVRQDescStats() override;

  // The numbers, one per line. Reading them back raises EConvertError naming the first line
  // that is not a number (the text stays as it is).
  TStrings* GetData() const;
  void SetData(TStrings* Value);
  void Add(Extended Value);
  void Clear();
  // The numbers of Data.
  const std::vector<Extended>& Values() const;

  int Count() const;
  Extended Sum() const;
  Extended SumOfSquares() const;  // of the deviations from the mean
  Extended Mean() const;          // at least one value
  Extended Min() const;
  Extended Max() const;
  Extended Range() const;
  // The p-th percentile (0 to 100) by linear interpolation between the closest ranks.
  Extended Percentile(Extended P) const;
  Extended Median() const;
  Extended Variance() const;            // sample (n - 1), at least two values
  Extended StdDev() const;
  Extended PopulationVariance() const;  // n, at least one value
  Extended PopulationStdDev() const;
  Extended StdError() const;            // of the mean: StdDev / sqrt(n)
  Extended GeometricMean() const;       // positive values only
  Extended HarmonicMean() const;        // positive values only
  Extended Skewness() const;            // moment coefficient, at least two values, not all equal
  Extended Kurtosis() const;            // excess kurtosis, likewise

 private:
  void DataChanged(TObject* Sender);
  void Need(int N, const char* What) const;
  std::unique_ptr<TStringList> FData;
  mutable std::vector<Extended> FValues;
  mutable bool FParsed = true;
};

class TVRQCalculator : public TComponent {
  VRQ_CLASS(TVRQCalculator, TComponent)
 public:
  explicit TVRQCalculator(TComponent* AOwner) : TComponent(AOwner) {}
  bool Execute();
  const std::string& GetTitle() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }
  Extended GetValue() const { return FValue; }
  void SetValue(Extended Value) { FValue = Value; }
  int GetDecimals() const { return FDecimals; }
  // 0 to 15 decimals.
  void SetDecimals(int Value);

 private:
  std::string FTitle = "Calculator";
  Extended FValue = 0;
  int FDecimals = 2;
};
