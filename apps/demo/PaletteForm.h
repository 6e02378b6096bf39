// The demo's second form: one of each of the core's palette controls, to try them by hand
// (demo --palette). Labels and rules, the single-line edits, the vector and matrix edits, the
// drop-down lists, the spin and calculator edits, and the non-visual components driven by buttons: the
// calculator, the statistics of the vector, a convertor of every family and a switch of the
// global settings.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Controls.h"

class TVRQBaseConvertor;
class TVRQCalculator;
class TVRQDescStats;
class TVRQFloatEdit;
class TVRQGlobalSettings;
class TVRQLabelledVectorEdit;

class TPaletteForm : public TForm {
  VRQ_CLASS(TPaletteForm, TForm)
 public:
  explicit TPaletteForm(TComponent* AOwner);
  ~TPaletteForm() override;

  // The control that a row caption names (nullptr when none), for tests.
  TControl* ControlFor(const std::string& Caption) const;
  TLabel* CalculatorResult() const { return FCalcResult; }
  TLabel* StatsResult() const { return FStatsResult; }
  TLabel* ConvertorResult() const { return FConvResult; }
  TComboBox* ConvertorKind() const { return FConvKind; }
  TVRQFloatEdit* ConvertorValue() const { return FConvValue; }
  TCheckBox* EnterAsTabBox() const { return FEnterAsTab; }

 private:
  void AddRow(int Column, const std::string& Caption, TControl* Control, int Width, int Height = 21);
  void CalculatorClick(TObject*);
  void StatsClick(TObject*);
  void ConvertorKindChange(TObject*);
  void ShowConversion(TObject*);
  void EnterAsTabClick(TObject*);

  int FNextTop[3] = {44, 44, 44};
  std::vector<std::pair<std::string, TControl*>> FRows;
  TVRQCalculator* FCalculator = nullptr;
  TVRQDescStats* FStats = nullptr;
  TVRQGlobalSettings* FSettings = nullptr;
  TVRQBaseConvertor* FConvertor = nullptr;  // owned, replaced when the kind changes
  TLabel* FCalcResult = nullptr;
  TLabel* FStatsResult = nullptr;
  TLabel* FConvResult = nullptr;
  TComboBox* FConvKind = nullptr;
  TComboBox* FConvFrom = nullptr;
  TComboBox* FConvTo = nullptr;
  TVRQFloatEdit* FConvValue = nullptr;
  TVRQLabelledVectorEdit* FVector = nullptr;
  TCheckBox* FEnterAsTab = nullptr;
};
