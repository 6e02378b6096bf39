// The suite's pop-up calculator: a modal form of 159 x 270 pixels built from platform controls.
// A display at the top, the keys (digits, decimal separator, + - x /, =, %, sign change, C, CE,
// Back) and OK and Cancel at the bottom. Everything works from the keyboard as well: digits, the
// decimal separator ('.' and ','), + - * x / = %, Backspace, Delete (CE), 'C', F9 (sign change),
// Enter (OK, after computing a pending operation) and Esc (Cancel).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/VRQCalcEngine.h"
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"

class TVRQCalcForm : public TForm {
  VRQ_CLASS(TVRQCalcForm, TForm)
 public:
  static constexpr int FormWidth = 159;
  static constexpr int FormHeight = 270;

  explicit TVRQCalcForm(TComponent* AOwner);

  // Shows `value` with `decimals` decimals as the number to work on.
  void Start(Extended value, int decimals);
  const TVRQCalcEngine& Engine() const { return FEngine; }
  // The key button for a calculator key as TVRQCalcEngine::Key takes it ('7', '+', '=', '\b',
  // 'C', 'E', '_', '.' for the decimal separator); null for others.
  TSpeedButton* KeyButton(char Key) const;
  TPanel* Display() const { return FDisplay; }
  TBitBtn* OkButton() const { return FOk; }
  TBitBtn* CancelButton() const { return FCancel; }

  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;

 private:
  void Press(char Key);
  void OkClick(TObject* Sender);
  void Refresh();
  TVRQCalcEngine FEngine;
  TPanel* FDisplay = nullptr;
  std::vector<std::pair<char, TSpeedButton*>> FKeys;
  TBitBtn* FOk = nullptr;
  TBitBtn* FCancel = nullptr;
};

// The calculator with the caption `Title`, starting at `Value` shown with `Decimals` decimals,
// centred on the screen. True when the user accepts (OK or Enter), with the result in `Value`;
// false when the user cancels (Cancel or Esc), with `Value` untouched.
bool DisplayCalc(const std::string& Title, Extended& Value, int Decimals);
// The same with the calculator's top-left corner at the screen point (X, Y).
bool DisplayCalcPos(const std::string& Title, Extended& Value, int X, int Y, int Decimals);
