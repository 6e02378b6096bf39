#include "core/VRQNonVisual.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/VRQCalculator.h"
#include "core/VRQGlobals.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Strings.h"

// --- TVRQGlobalSettings -------------------------------------------------------------------

std::string TVRQGlobalSettings::GetNullStr() const { return VRQNullStr; }
void TVRQGlobalSettings::SetNullStr(const std::string& Value) { VRQNullStr = Value; }
TColor TVRQGlobalSettings::GetROColor() const { return VRQROColor; }
void TVRQGlobalSettings::SetROColor(TColor Value) { VRQROColor = Value; }
bool TVRQGlobalSettings::GetEnterAsTab() const { return VRQEnterAsTab; }
void TVRQGlobalSettings::SetEnterAsTab(bool Value) { VRQEnterAsTab = Value; }
bool TVRQGlobalSettings::GetESCAsUndo() const { return VRQESCAsUndo; }
void TVRQGlobalSettings::SetESCAsUndo(bool Value) { VRQESCAsUndo = Value; }
bool TVRQGlobalSettings::GetArrowsAsTab() const { return VRQArrowsAsTab; }
void TVRQGlobalSettings::SetArrowsAsTab(bool Value) { VRQArrowsAsTab = Value; }
TVRQ2DigitYr TVRQGlobalSettings::GetTwoDigitYr() const { return VRQ2DigitYr; }
void TVRQGlobalSettings::SetTwoDigitYr(TVRQ2DigitYr Value) { VRQ2DigitYr = Value; }
Word TVRQGlobalSettings::GetTwoDigitCutOff() const { return VRQ2DigitCutOff; }
void TVRQGlobalSettings::SetTwoDigitCutOff(Word Value) { VRQ2DigitCutOff = Value; }
bool TVRQGlobalSettings::GetBlankWhenZero() const { return VRQBlankWhenZero; }
void TVRQGlobalSettings::SetBlankWhenZero(bool Value) { VRQBlankWhenZero = Value; }
bool TVRQGlobalSettings::GetNumPosSign() const { return VRQNumPosSign; }
void TVRQGlobalSettings::SetNumPosSign(bool Value) { VRQNumPosSign = Value; }
TCurrencyFormatType TVRQGlobalSettings::GetCurrencyFormatType() const {
  return VRQCurrencyFormatType;
}
void TVRQGlobalSettings::SetCurrencyFormatType(TCurrencyFormatType Value) {
  VRQCurrencyFormatType = Value;
}
TNegativeFormatType TVRQGlobalSettings::GetNegativeFormatType() const {
  return VRQNegativeFormatType;
}
void TVRQGlobalSettings::SetNegativeFormatType(TNegativeFormatType Value) {
  VRQNegativeFormatType = Value;
}
bool TVRQGlobalSettings::GetUseCurrencySymbol() const { return VRQUseCurrencySymbol; }
void TVRQGlobalSettings::SetUseCurrencySymbol(bool Value) { VRQUseCurrencySymbol = Value; }
bool TVRQGlobalSettings::GetRaiseDateError() const { return VRQRaiseDateError; }
void TVRQGlobalSettings::SetRaiseDateError(bool Value) { VRQRaiseDateError = Value; }

bool TVRQGlobalSettings::IsCurrencyFormatTypeStored() const {
  return VRQCurrencyFormatType != TCurrencyFormatType(CurrencyFormat & 3);
}
bool TVRQGlobalSettings::IsNegativeFormatTypeStored() const {
  return VRQNegativeFormatType != TNegativeFormatType(NegCurrFormat & 15);
}

// --- TVRQDescStats ------------------------------------------------------------------------

TVRQDescStats::TVRQDescStats(TComponent* AOwner)
    : TComponent(AOwner), FData(std::make_unique<TStringList>()) {
  FData->OnChange = TNotifyEvent(this, &TVRQDescStats::DataChanged);
}

TVRQDescStats::~TVRQDescStats() { FData->OnChange = TNotifyEvent(); }

TStrings* TVRQDescStats::GetData() const { return FData.get(); }
void TVRQDescStats::SetData(TStrings* Value) { FData->Assign(Value); }
void TVRQDescStats::DataChanged(TObject*) { FParsed = false; }

void TVRQDescStats::Add(Extended Value) {
  if (!std::isfinite(Value)) throw EVRQStatsError("A statistic value must be a finite number");
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, Value);
  FData->Add(std::string(buf, r.ptr));
}

void TVRQDescStats::Clear() { FData->Clear(); }

const std::vector<Extended>& TVRQDescStats::Values() const {
  if (FParsed) return FValues;
  std::vector<Extended> values;
  values.reserve(size_t(FData->Count()));
  for (int i = 0; i < FData->Count(); ++i) {
    const std::string line = Trim(FData->Get(i));
    if (line.empty()) continue;  // blank lines separate groups of numbers
    const char* first = line.data();
    const char* last = first + line.size();
    if (*first == '+' && line.size() > 1 && first[1] != '-') ++first;
    Extended v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
      throw EConvertError("Line " + std::to_string(i + 1) + " of the statistics data, '" + line +
                          "', is not a number");
    values.push_back(v);
  }
  FValues = std::move(values);
  FParsed = true;
  return FValues;
}

int TVRQDescStats::Count() const { return int(Values().size()); }

void TVRQDescStats::Need(int N, const char* What) const {
  if (Count() < N)
    throw EVRQStatsError(std::string("The ") + What + " needs at least " + std::to_string(N) +
                         (N == 1 ? " value" : " values"));
}

Extended TVRQDescStats::Sum() const {
  Extended s = 0;
  for (Extended v : Values()) s += v;
  return s;
}

Extended TVRQDescStats::Mean() const {
  Need(1, "mean");
  return Sum() / Count();
}

Extended TVRQDescStats::SumOfSquares() const {
  Need(1, "sum of squares");
  const Extended m = Mean();
  Extended s = 0;
  for (Extended v : Values()) s += (v - m) * (v - m);
  return s;
}

Extended TVRQDescStats::Min() const {
  Need(1, "minimum");
  return *std::min_element(Values().begin(), Values().end());
}

Extended TVRQDescStats::Max() const {
  Need(1, "maximum");
  return *std::max_element(Values().begin(), Values().end());
}

Extended TVRQDescStats::Range() const { return Max() - Min(); }

Extended TVRQDescStats::Percentile(Extended P) const {
  Need(1, "percentile");
  if (!(P >= 0 && P <= 100)) throw EVRQStatsError("A percentile lies between 0 and 100");
  std::vector<Extended> sorted = Values();
  std::sort(sorted.begin(), sorted.end());
  const Extended rank = P / 100 * Extended(sorted.size() - 1);
  const size_t below = size_t(std::floor(rank));
  if (below + 1 >= sorted.size()) return sorted.back();
  return sorted[below] + (rank - Extended(below)) * (sorted[below + 1] - sorted[below]);
}

Extended TVRQDescStats::Median() const { return Percentile(50); }

Extended TVRQDescStats::Variance() const {
  Need(2, "sample variance");
  return SumOfSquares() / (Count() - 1);
}
Extended TVRQDescStats::StdDev() const { return std::sqrt(Variance()); }
Extended TVRQDescStats::PopulationVariance() const { return SumOfSquares() / Count(); }
Extended TVRQDescStats::PopulationStdDev() const { return std::sqrt(PopulationVariance()); }
Extended TVRQDescStats::StdError() const { return StdDev() / std::sqrt(Extended(Count())); }

Extended TVRQDescStats::GeometricMean() const {
  Need(1, "geometric mean");
  Extended logs = 0;
  for (Extended v : Values()) {
    if (v <= 0) throw EVRQStatsError("The geometric mean needs positive values");
    logs += std::log(v);
  }
  return std::exp(logs / Count());
}

Extended TVRQDescStats::HarmonicMean() const {
  Need(1, "harmonic mean");
  Extended inverses = 0;
  for (Extended v : Values()) {
    if (v <= 0) throw EVRQStatsError("The harmonic mean needs positive values");
    inverses += 1 / v;
  }
  return Count() / inverses;
}

namespace {

// The k-th central moment divided by the k/2-th power of the second.
Extended StandardMoment(const std::vector<Extended>& values, Extended mean, int k) {
  Extended m2 = 0, mk = 0;
  for (Extended v : values) {
    const Extended d = v - mean;
    m2 += d * d;
    mk += std::pow(d, Extended(k));
  }
  const Extended n = Extended(values.size());
  m2 /= n;
  mk /= n;
  if (m2 == 0) throw EVRQStatsError("The values are all equal: no shape to measure");
  return mk / std::pow(m2, Extended(k) / 2);
}

}  // namespace

Extended TVRQDescStats::Skewness() const {
  Need(2, "skewness");
  return StandardMoment(Values(), Mean(), 3);
}

Extended TVRQDescStats::Kurtosis() const {
  Need(2, "kurtosis");
  return StandardMoment(Values(), Mean(), 4) - 3;
}

// --- TVRQCalculator -----------------------------------------------------------------------

void TVRQCalculator::SetDecimals(int Value) { FDecimals = std::clamp(Value, 0, 15); }

bool TVRQCalculator::Execute() {
  Extended value = FValue;
  if (!DisplayCalc(FTitle, value, FDecimals)) return false;
  FValue = value;
  return true;
}

// --- published properties -----------------------------------------------------------------

VRQ_PUBLISH(TVRQGlobalSettings) {
  using S = TVRQGlobalSettings;
  p.Prop("NullStr", &S::GetNullStr, &S::SetNullStr).Default(std::string("(null)"));
  p.Prop("ROColor", &S::GetROColor, &S::SetROColor).Default(TColor(13417909));
  p.Prop("EnterAsTab", &S::GetEnterAsTab, &S::SetEnterAsTab).Default(false);
  p.Prop("ESCAsUndo", &S::GetESCAsUndo, &S::SetESCAsUndo).Default(false);
  p.Prop("ArrowsAsTab", &S::GetArrowsAsTab, &S::SetArrowsAsTab).Default(false);
  p.Prop("TwoDigitYr", &S::GetTwoDigitYr, &S::SetTwoDigitYr).Default(e2yCutOff);
  p.Prop("TwoDigitCutOff", &S::GetTwoDigitCutOff, &S::SetTwoDigitCutOff).Default(Word(1950));
  p.Prop("BlankWhenZero", &S::GetBlankWhenZero, &S::SetBlankWhenZero).Default(false);
  p.Prop("NumPosSign", &S::GetNumPosSign, &S::SetNumPosSign).Default(false);
  p.Prop("CurrencyFormatType", &S::GetCurrencyFormatType, &S::SetCurrencyFormatType)
      .Stored(&S::IsCurrencyFormatTypeStored);
  p.Prop("NegativeFormatType", &S::GetNegativeFormatType, &S::SetNegativeFormatType)
      .Stored(&S::IsNegativeFormatTypeStored);
  p.Prop("UseCurrencySymbol", &S::GetUseCurrencySymbol, &S::SetUseCurrencySymbol).Default(true);
  p.Prop("RaiseDateError", &S::GetRaiseDateError, &S::SetRaiseDateError).Default(true);
}

VRQ_PUBLISH(TVRQDescStats) {
  p.Prop("Data", &TVRQDescStats::GetData, &TVRQDescStats::SetData);
}

VRQ_PUBLISH(TVRQCalculator) {
  p.Prop("Title", &TVRQCalculator::GetTitle, &TVRQCalculator::SetTitle)
      .Default(std::string("Calculator"));
  p.Prop("Value", &TVRQCalculator::GetValue, &TVRQCalculator::SetValue);
  p.Prop("Decimals", &TVRQCalculator::GetDecimals, &TVRQCalculator::SetDecimals).Default(2);
}
