#include "core/VRQGlobals.h"

#include "platform/rtl/Locale.h"

std::string VRQNullStr = "(null)";
TColor VRQROColor = TColor(13417909);
bool VRQEnterAsTab = false;
bool VRQESCAsUndo = false;
bool VRQArrowsAsTab = false;
TVRQ2DigitYr VRQ2DigitYr = e2yCutOff;
Word VRQ2DigitCutOff = 1950;
bool VRQBlankWhenZero = false;
bool VRQNumPosSign = false;
// The run-time library is a dependency of this one, so its locale globals are initialised
// before these are.
TCurrencyFormatType VRQCurrencyFormatType = TCurrencyFormatType(CurrencyFormat & 3);
TNegativeFormatType VRQNegativeFormatType = TNegativeFormatType(NegCurrFormat & 15);
bool VRQUseCurrencySymbol = true;
bool VRQRaiseDateError = true;

TVRQSwitches TVRQSwitches::Current() {
  return {VRQNullStr,       VRQROColor,           VRQEnterAsTab,         VRQESCAsUndo,
          VRQArrowsAsTab,   VRQ2DigitYr,          VRQ2DigitCutOff,       VRQBlankWhenZero,
          VRQNumPosSign,    VRQCurrencyFormatType, VRQNegativeFormatType, VRQUseCurrencySymbol,
          VRQRaiseDateError};
}

TVRQSwitches TVRQSwitches::Initial() {
  return {"(null)", TColor(13417909), false, false, false, e2yCutOff, 1950, false, false,
          TCurrencyFormatType(CurrencyFormat & 3), TNegativeFormatType(NegCurrFormat & 15), true,
          true};
}

void TVRQSwitches::Apply() const {
  VRQNullStr = NullStr;
  VRQROColor = ROColor;
  VRQEnterAsTab = EnterAsTab;
  VRQESCAsUndo = ESCAsUndo;
  VRQArrowsAsTab = ArrowsAsTab;
  VRQ2DigitYr = TwoDigitYr;
  VRQ2DigitCutOff = TwoDigitCutOff;
  VRQBlankWhenZero = BlankWhenZero;
  VRQNumPosSign = NumPosSign;
  VRQCurrencyFormatType = CurrencyFormatType;
  VRQNegativeFormatType = NegativeFormatType;
  VRQUseCurrencySymbol = UseCurrencySymbol;
  VRQRaiseDateError = RaiseDateError;
}
