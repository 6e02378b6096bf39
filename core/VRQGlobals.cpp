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
