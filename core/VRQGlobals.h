// Process-wide switches of the suite's core run-time. They are read by the controls and by the
// formatting and parsing routines; a control that needs a different setting for one call saves
// the switch, sets it and restores it afterwards (GUI thread only, no locks).
#pragma once
#include <string>

#include "core/VRQTypes.h"
#include "platform/graphics/Color.h"

// Text a data-aware edit shows for a null field unless it blanks nulls. Initial: "(null)".
extern std::string VRQNullStr;
// Background of a read-only data-aware control, as its ColorRO starts. Initial 13417909
// (0x00CCBDB5, a light grey-blue).
extern TColor VRQROColor;

// Keyboard conventions of the data-aware edits. All start off, so that a form behaves like any
// other form until the application asks for the data-entry conventions:
//   Enter moves to the next control; Esc undoes the typing (off: Esc reloads the field);
//   Up/Down move to the previous/next control.
extern bool VRQEnterAsTab;   // initial false
extern bool VRQESCAsUndo;    // initial false
extern bool VRQArrowsAsTab;  // initial false

// Two-digit years typed into dates: the rule and the cut-off year of the cut-off rule.
// Initial: e2yCutOff with 1950, so 49 reads as 2049 and 50 as 1950.
extern TVRQ2DigitYr VRQ2DigitYr;
extern Word VRQ2DigitCutOff;

// Number and currency formatting:
//   VRQBlankWhenZero   a zero value (as shown, after rounding) formats as empty text, and empty
//                      text reads as zero in the date and time parsers (initial false);
//   VRQNumPosSign      positive numbers get a leading '+' (initial false; currency ignores it).
extern bool VRQBlankWhenZero;
extern bool VRQNumPosSign;

// Currency formatting: placement of the currency string, layout of negative amounts, and
// whether the currency string is shown at all. The placement and layout start as the locale's
// (CurrencyFormat, NegCurrFormat) when the library is loaded; the symbol is shown initially.
extern TCurrencyFormatType VRQCurrencyFormatType;
extern TNegativeFormatType VRQNegativeFormatType;
extern bool VRQUseCurrencySymbol;

// The date and time parsers raise EConvertError for unreadable text only while this is set
// (initial true); otherwise they return 0.
extern bool VRQRaiseDateError;
