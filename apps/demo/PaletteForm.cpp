#include "apps/demo/PaletteForm.h"

#include <cstdio>

#include "core/VRQConvertors.h"
#include "core/VRQDates.h"
#include "core/VRQLabels.h"
#include "core/VRQNKTCalcEdit.h"
#include "core/VRQNKTComboBox.h"
#include "core/VRQNKTCurrEdit.h"
#include "core/VRQNKTDateTimeEdit.h"
#include "core/VRQNKTMathEdit.h"
#include "core/VRQNKTNumEdit.h"
#include "core/VRQNKTSpinEdit.h"
#include "core/VRQNonVisual.h"
#include "core/VRQNumbers.h"
#include "core/VRQVectorEdit.h"

namespace {

constexpr int kColumnLeft[3] = {12, 330, 660};
constexpr int kCaptionWidth = 104;
constexpr int kRowGap = 5;

// The fourteen convertor classes, in their palette order.
const char* const kConvertors[] = {
    "TVRQTempConvertor",     "TVRQDistConvertor",   "TVRQMassConvertor",  "TVRQVolConvertor",
    "TVRQAreaConvertor",     "TVRQPressureConvertor", "TVRQVelocityConvertor",
    "TVRQAccelConvertor",    "TVRQForceConvertor",  "TVRQEnergyConvertor", "TVRQPowerConvertor",
    "TVRQFuelConvertor",     "TVRQFlowConvertor",   "TVRQTorqueConvertor"};

template <class T>
T* Make(TWinControl* Parent) {
  auto* c = new T(Parent);
  c->SetParent(Parent);
  return c;
}

}  // namespace

TPaletteForm::TPaletteForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("PaletteForm");
  SetCaption("Core palette controls");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 990, 620);

  auto* banner = Make<TVRQNKTLabel>(this);
  banner->SetBounds(0, 0, 990, 32);
  banner->SetAlign(alTop);
  banner->SetAutoSize(false);
  banner->SetAlignment(taCenter);
  banner->SetLayout(tlCenter);
  banner->SetStyle(elsSunken);
  banner->SetColor(clInfoBk);
  banner->GetFont()->SetHeight(-16);
  banner->GetFont()->SetStyle(TFontStyles{fsBold});
  banner->SetCaption("One of each control of the core's palette");

  // --- the single-line edits
  AddRow(0, "Text", Make<TVRQNKTEdit>(this), 180);
  AddRow(0, "Positive", Make<TVRQPosEdit>(this), 100);
  auto* i = Make<TVRQIntEdit>(this);
  i->SetShowThousandSeparators(true);
  i->SetColorFontNeg(clRed);
  i->SetValue(-1234567);
  AddRow(0, "Integer", i, 100);
  AddRow(0, "Pos. float", Make<TVRQPosFloatEdit>(this), 100);
  auto* f = Make<TVRQFloatEdit>(this);
  f->SetValue(3.14159265358979L);
  AddRow(0, "Float", f, 100);
  auto* sci = Make<TVRQSciFloatEdit>(this);
  sci->SetValue(6.02214076e23L);
  AddRow(0, "Scientific", sci, 120);
  auto* pc = Make<TVRQPercentEdit>(this);
  pc->SetShowPercent(true);
  pc->SetAsFloat(0.125);
  AddRow(0, "Percent", pc, 100);
  AddRow(0, "Year", Make<TVRQYearEdit>(this), 60);
  auto* date = Make<TVRQDateEdit>(this);
  date->SetFormatType(edfLong);
  AddRow(0, "Date", date, 200);
  AddRow(0, "Time", Make<TVRQTimeEdit>(this), 90);
  auto* dow = Make<TVRQDOWEdit>(this);
  dow->SetDOWFormat(edwLong);
  AddRow(0, "Day of week", dow, 100);
  auto* month = Make<TVRQMonthEdit>(this);
  month->SetMonthFormat(emfLong);
  AddRow(0, "Month", month, 100);
  AddRow(0, "Date and time", Make<TVRQDateTimeEdit>(this), 180);
  auto* curr = Make<TVRQCurrEdit>(this);
  curr->SetFormatType(ecfSystem);
  curr->SetAsVRQCurrency(TVRQCurrency{123456});
  AddRow(0, "Amount", curr, 120);
  auto* lcurr = Make<TVRQLongCurrEdit>(this);
  lcurr->SetFormatType(ecfSystem);
  lcurr->SetShowThousandSeparators(true);
  lcurr->SetAsCents(987654321098LL);
  AddRow(0, "Long amount", lcurr, 160);
  auto* cy = Make<TVRQCurrencyEdit>(this);
  cy->SetFormatType(ecfCustom);
  cy->SetCurrencyStr("EUR");
  cy->SetCurrencyFormat(cftRightSpace);
  cy->SetDecimalPlaces(4);
  cy->SetAsCurrency(Currency::FromRaw(12345678));
  AddRow(0, "Currency", cy, 140);
  auto* cx = Make<TVRQComplexEdit>(this);
  cx->SetValue(3, -4);
  AddRow(0, "Complex", cx, 140);
  auto* fr = Make<TVRQFractionEdit>(this);
  fr->SetShowMixed(true);
  fr->SetFraction(7, 4);
  AddRow(0, "Fraction", fr, 100);

  // --- labels and rules
  auto* clock = Make<TVRQDateTimeLabel>(this);
  clock->SetDisplayFormat("ddd d mmm yyyy hh:nn:ss");
  AddRow(1, "Date-time label", clock, 200, 17);
  auto* zone = Make<TVRQTimeStatusLabel>(this);
  zone->SetKeyName("Asia/Tokyo");
  AddRow(1, "Time in Tokyo", zone, 200, 17);
  auto* raised = Make<TVRQNKTLabel>(this);
  raised->SetStyle(elsRaised);
  raised->GetFont()->SetStyle(TFontStyles{fsBold});
  raised->SetCaption("Raised caption");
  AddRow(1, "Label", raised, 200, 17);
  auto* math = Make<TVRQMathLabel>(this);
  math->SetCaption("E = mc^2,  H_2O,  x^{n+1},  20\\degC \\pm 1");
  AddRow(1, "Math label", math, 200, 20);
  auto* url = Make<TVRQUrlLabel>(this);
  url->SetCaption("https://example.org/");
  url->SetURL("https://example.org/");
  AddRow(1, "Link", url, 200, 17);
  AddRow(1, "Rule", Make<TVRQHLine>(this), 200, 2);
  auto* v = Make<TVRQVLine>(this);
  AddRow(1, "Vertical rule", v, 2, 30);
  auto* d = Make<TVRQDLine>(this);
  AddRow(1, "Diagonal rule", d, 60, 30);

  // --- vectors and matrices
  FVector = Make<TVRQLabelledVectorEdit>(this);
  FVector->SetValues("1 2 2");
  AddRow(1, "Labelled vector", FVector, 200, 40);
  auto* vec = Make<TVRQVectorEdit>(this);
  vec->SetDimension(4);
  AddRow(1, "Vector", vec, 200);
  auto* m = Make<TVRQMatrixEdit>(this);
  m->SetValues("1 0 0; 0 1 0; 0 0 1");
  AddRow(1, "Matrix", m, 200, 69);

  // --- the non-visual components
  FCalculator = new TVRQCalculator(this);
  FCalculator->SetName("Calculator");
  auto* calc = Make<TButton>(this);
  calc->SetCaption("Calculator...");
  calc->SetOnClick(TNotifyEvent(this, &TPaletteForm::CalculatorClick));
  AddRow(2, "Calculator", calc, 100, 25);
  FCalcResult = Make<TLabel>(this);
  FCalcResult->SetCaption("Value: 0");
  AddRow(2, "", FCalcResult, 200, 17);

  FStats = new TVRQDescStats(this);
  FStats->SetName("Stats");
  auto* stats = Make<TButton>(this);
  stats->SetCaption("Statistics");
  stats->SetOnClick(TNotifyEvent(this, &TPaletteForm::StatsClick));
  AddRow(2, "Of the vector", stats, 100, 25);
  FStatsResult = Make<TLabel>(this);
  FStatsResult->SetCaption("(press Statistics)");
  AddRow(2, "", FStatsResult, 220, 17);

  FConvKind = Make<TComboBox>(this);
  FConvKind->SetStyle(csDropDownList);
  for (const char* name : kConvertors) FConvKind->GetItems()->Add(std::string(name).substr(4));
  FConvKind->SetOnChange(TNotifyEvent(this, &TPaletteForm::ConvertorKindChange));
  AddRow(2, "Convertor", FConvKind, 180);
  FConvValue = Make<TVRQFloatEdit>(this);
  FConvValue->SetValue(100);
  FConvValue->SetOnChange(TNotifyEvent(this, &TPaletteForm::ShowConversion));
  AddRow(2, "Value", FConvValue, 100);
  FConvFrom = Make<TComboBox>(this);
  FConvFrom->SetStyle(csDropDownList);
  FConvFrom->SetOnChange(TNotifyEvent(this, &TPaletteForm::ShowConversion));
  AddRow(2, "From", FConvFrom, 180);
  FConvTo = Make<TComboBox>(this);
  FConvTo->SetStyle(csDropDownList);
  FConvTo->SetOnChange(TNotifyEvent(this, &TPaletteForm::ShowConversion));
  AddRow(2, "To", FConvTo, 180);
  FConvResult = Make<TLabel>(this);
  AddRow(2, "Result", FConvResult, 200, 17);
  FConvKind->SetItemIndex(0);
  ConvertorKindChange(this);

  FSettings = new TVRQGlobalSettings(this);
  FSettings->SetName("Settings");
  FEnterAsTab = Make<TCheckBox>(this);
  FEnterAsTab->SetCaption("Enter moves on");
  FEnterAsTab->SetChecked(FSettings->GetEnterAsTab());
  FEnterAsTab->SetOnClick(TNotifyEvent(this, &TPaletteForm::EnterAsTabClick));
  AddRow(2, "Settings", FEnterAsTab, 180, 17);

  // --- the drop-down lists
  auto* colours = Make<TVRQComboBox>(this);
  for (const char* item : {"Red", "Green", "Blue"}) colours->GetItems()->Add(item);
  colours->SetItemIndex(1);
  AddRow(2, "List", colours, 180);
  auto* months = Make<TVRQMonthComboBox>(this);
  months->SetMonth(ThisMonth());
  AddRow(2, "Month list", months, 180);
  auto* days = Make<TVRQDOWComboBox>(this);
  days->SetISO8601(true);
  days->SetDOW(1);
  AddRow(2, "Day list", days, 180);
  auto* zones = Make<TVRQTZComboBox>(this);
  zones->SetKeyName("Europe/London");
  AddRow(2, "Time zone", zones, 200);
  auto* euro = Make<TVRQEMUComboBox>(this);
  AddRow(2, "Euro currency", euro, 200);

  // --- the spin edits
  auto* pos = Make<TVRQPosSpinEdit>(this);
  pos->SetMax(1000);
  pos->SetValue(12);
  AddRow(2, "Positive spin", pos, 90);
  auto* ispin = Make<TVRQIntSpinEdit>(this);
  ispin->SetMin(-100);
  ispin->SetStep(5);
  ispin->SetWrap(true);
  AddRow(2, "Integer spin", ispin, 90);
  auto* fspin = Make<TVRQFloatSpinEdit>(this);
  fspin->SetDecimalPlaces(2);
  fspin->SetStep(0.25L);
  fspin->SetValue(2.5L);
  AddRow(2, "Float spin", fspin, 90);
  AddRow(2, "Year spin", Make<TVRQYearSpinEdit>(this), 90);
  auto* mspin = Make<TVRQMonthSpinEdit>(this);
  mspin->SetMonth(ThisMonth());
  AddRow(2, "Month spin", mspin, 100);
  auto* dspin = Make<TVRQDOWSpinEdit>(this);
  dspin->SetISO8601(true);
  dspin->SetDOWFormat(edwLong);
  AddRow(2, "Day spin", dspin, 120);

  // --- the calculator edits (the button or Alt+Down opens the calculator)
  auto* fcalc = Make<TVRQCalcEdit>(this);
  fcalc->SetAsFloat(2.5L);
  fcalc->SetDecimalPlaces(2);
  AddRow(1, "Calc edit", fcalc, 110);
  auto* ccalc = Make<TVRQCurrCalcEdit>(this);
  ccalc->SetAsVRQCurrency(TVRQCurrency{1999});
  AddRow(1, "Amount calc", ccalc, 110);
  auto* lcalc = Make<TVRQLongCurrCalcEdit>(this);
  lcalc->SetAsCurrency(Currency::FromDouble(250000000));
  AddRow(1, "Long amount calc", lcalc, 140);
  auto* ycalc = Make<TVRQCurrencyCalcEdit>(this);
  ycalc->SetFormatType(ecfSystem);
  ycalc->SetAsCurrency(Currency::FromDouble(12.5));
  AddRow(1, "Currency calc", ycalc, 110);
}

TPaletteForm::~TPaletteForm() {
  // The global switch set here belongs to the whole program; put it back as it was found.
  if (FSettings) FSettings->SetEnterAsTab(false);
}

void TPaletteForm::AddRow(int Column, const std::string& Caption, TControl* Control, int Width,
                          int Height) {
  int& top = FNextTop[Column];
  if (!Caption.empty()) {
    auto* caption = new TLabel(this);
    caption->SetParent(this);
    caption->SetBounds(kColumnLeft[Column], top + 3, kCaptionWidth, 17);
    caption->SetCaption(Caption);
  }
  Control->SetBounds(kColumnLeft[Column] + kCaptionWidth, top, Width, Height);
  top += std::max(Height, 21) + kRowGap;
  FRows.emplace_back(Caption, Control);
}

TControl* TPaletteForm::ControlFor(const std::string& Caption) const {
  for (const auto& [caption, control] : FRows)
    if (caption == Caption) return control;
  return nullptr;
}

void TPaletteForm::CalculatorClick(TObject*) {
  if (FCalculator->Execute()) FCalcResult->SetCaption("Value: " + Float2EStr(FCalculator->GetValue(), 2));
}

void TPaletteForm::StatsClick(TObject*) {
  FStats->Clear();
  for (int k = 0; k < FVector->GetDimension(); ++k) FStats->Add(FVector->GetValue(k));
  FStatsResult->SetCaption("Mean " + Float2EStr(FStats->Mean(), 3) + ", deviation " +
                           Float2EStr(FStats->PopulationStdDev(), 3));
}

void TPaletteForm::ConvertorKindChange(TObject*) {
  const int kind = FConvKind->GetItemIndex();
  if (kind < 0) return;
  delete FConvertor;
  FConvertor = static_cast<TVRQBaseConvertor*>(CreateComponent(kConvertors[kind], this));
  for (TComboBox* list : {FConvFrom, FConvTo}) {
    list->GetItems()->Clear();
    for (const TVRQUnit& unit : FConvertor->Units())
      list->GetItems()->Add(std::string(unit.Name) + " (" + unit.Symbol + ")");
  }
  FConvFrom->SetItemIndex(FConvertor->GetFromIndex());
  FConvTo->SetItemIndex(FConvertor->GetToIndex());
  ShowConversion(this);
}

void TPaletteForm::ShowConversion(TObject*) {
  if (!FConvertor || !FConvResult) return;
  if (FConvFrom->GetItemIndex() >= 0) FConvertor->SetFromIndex(FConvFrom->GetItemIndex());
  if (FConvTo->GetItemIndex() >= 0) FConvertor->SetToIndex(FConvTo->GetItemIndex());
  FConvertor->SetValue(FConvValue->GetValue());
  try {
    // Fifteen significant digits, what the units' definitions carry.
    char number[48];
    std::snprintf(number, sizeof number, "%.15Lg", FConvertor->GetResult());
    FConvResult->SetCaption(std::string(number) + " " +
                            FConvertor->Units()[size_t(FConvertor->GetToIndex())].Symbol);
  } catch (const EConvertError& e) {
    FConvResult->SetCaption(e.Message());
  }
}

void TPaletteForm::EnterAsTabClick(TObject*) { FSettings->SetEnterAsTab(FEnterAsTab->GetChecked()); }

VRQ_PUBLISH(TPaletteForm) {}
