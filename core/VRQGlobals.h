// Process-wide switches of the suite's core run-time. They are read by the controls and by the
// formatting and parsing routines; a control that needs a different setting for one call passes
// its own options to the routine (below), and a step that must change switches for a while does
// so inside a TVRQSwitchScope (GUI thread only, no locks).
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

// --- the switches taken explicitly ------------------------------------------------------------
// The core formatters and parsers take the switches they read as an options argument; the
// routines without one are thin wrappers that pass Current(), the switches as they are now. A
// control formats under its own options by passing them, without touching the process-wide
// switches.

// Number text: a zero (as shown) is blank; positive numbers get a leading '+'.
struct TVRQNumberOptions {
  bool BlankWhenZero = false;
  bool PosSign = false;
  static TVRQNumberOptions Current() { return {VRQBlankWhenZero, VRQNumPosSign}; }
};

// Currency text: a zero amount is blank; whether the currency string is shown, which string,
// its placement and the layout of negative amounts. An empty CurrencyString means the locale's,
// unless OwnCurrencyString says it is a format's own string, shown as it is (also when empty).
struct TVRQCurrencyOptions {
  bool BlankWhenZero = false;
  bool UseSymbol = true;
  TCurrencyFormatType Placement = cftLeft;
  TNegativeFormatType NegativeLayout = nftParenSymNum;
  std::string CurrencyString;
  bool OwnCurrencyString = false;
  static TVRQCurrencyOptions Current() {
    return {VRQBlankWhenZero, VRQUseCurrencySymbol, VRQCurrencyFormatType, VRQNegativeFormatType,
            {}};
  }
};

// Date and time text: a zero value is blank (and empty text reads as zero); unreadable text
// raises or reads as 0; the two-digit-year rule and its cut-off.
struct TVRQDateOptions {
  bool BlankWhenZero = false;
  bool RaiseError = true;
  TVRQ2DigitYr TwoDigitYr = e2yCutOff;
  Word TwoDigitCutOff = 1950;
  static TVRQDateOptions Current() {
    return {VRQBlankWhenZero, VRQRaiseDateError, VRQ2DigitYr, VRQ2DigitCutOff};
  }
};

// --- saving and restoring every switch ----------------------------------------------------------

// Every process-wide switch of the core at once.
struct TVRQSwitches {
  std::string NullStr;
  TColor ROColor;
  bool EnterAsTab, ESCAsUndo, ArrowsAsTab;
  TVRQ2DigitYr TwoDigitYr;
  Word TwoDigitCutOff;
  bool BlankWhenZero, NumPosSign;
  TCurrencyFormatType CurrencyFormatType;
  TNegativeFormatType NegativeFormatType;
  bool UseCurrencySymbol, RaiseDateError;

  static TVRQSwitches Current();
  // The initial switches, with the placement and negative layout of the locale now in force.
  static TVRQSwitches Initial();
  // Makes these the process-wide switches.
  void Apply() const;
  bool operator==(const TVRQSwitches&) const = default;
};

// Saves every switch when made and puts them all back when it goes, also when an exception
// passes. A step that needs other switches for a while (a focused control holding a keyboard
// convention off, a test) sets them inside such a scope.
class TVRQSwitchScope {
 public:
  TVRQSwitchScope() : FSaved(TVRQSwitches::Current()) {}
  ~TVRQSwitchScope() { FSaved.Apply(); }
  TVRQSwitchScope(const TVRQSwitchScope&) = delete;
  TVRQSwitchScope& operator=(const TVRQSwitchScope&) = delete;
  const TVRQSwitches& Saved() const { return FSaved; }

 private:
  TVRQSwitches FSaved;
};
