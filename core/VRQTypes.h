// Value types and enumerations of the suite's core run-time, shared by the run-time library and
// the design-time plug-in.
#pragma once
#include <cstdint>

#include "platform/classes/TypeInfo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

// An amount of money in hundredths, held in a signed 32-bit integer (-21474836.48 to
// 21474836.47). A distinct type so that property editors can be registered for it; convert with
// static_cast<int32_t>(c) and TVRQCurrency{cents}, or with Float2VRQCurrency/Currency2Float.
enum class TVRQCurrency : int32_t {};
VRQ_INT_TYPEINFO(TVRQCurrency, "TVRQCurrency", nullptr, nullptr);

// Which currency format a currency edit applies while formatting (its FormatType).
enum TVRQCurrencyFormatType : uint8_t {
  ecfPlain,   // the amount alone, no currency string
  ecfSystem,  // the system's currency string, placement and negative layout
  ecfCustom   // the edit's own currency string, placement and negative layout
};
VRQ_ENUM(TVRQCurrencyFormatType, "ecfPlain", "ecfSystem", "ecfCustom");

// Placement of the currency string around a non-negative amount ($ stands for the string).
enum TCurrencyFormatType : uint8_t {
  cftLeft,        // $1
  cftRight,       // 1$
  cftLeftSpace,   // $ 1
  cftRightSpace   // 1 $
};
VRQ_ENUM(TCurrencyFormatType, "cftLeft", "cftRight", "cftLeftSpace", "cftRightSpace");

// Layout of a negative amount ($ stands for the currency string).
enum TNegativeFormatType : uint8_t {
  nftParenSymNum,         //  0  ($1)
  nftMinusSymNum,         //  1  -$1
  nftSymMinusNum,         //  2  $-1
  nftSymNumMinus,         //  3  $1-
  nftParenNumSym,         //  4  (1$)
  nftMinusNumSym,         //  5  -1$
  nftNumMinusSym,         //  6  1-$
  nftNumSymMinus,         //  7  1$-
  nftMinusNumSpaceSym,    //  8  -1 $
  nftMinusSymSpaceNum,    //  9  -$ 1
  nftNumSpaceSymMinus,    // 10  1 $-
  nftSymSpaceNumMinus,    // 11  $ 1-
  nftSymSpaceMinusNum,    // 12  $ -1
  nftNumMinusSpaceSym,    // 13  1- $
  nftParenSymSpaceNum,    // 14  ($ 1)
  nftParenNumSpaceSym     // 15  (1 $)
};
VRQ_ENUM(TNegativeFormatType, "nftParenSymNum", "nftMinusSymNum", "nftSymMinusNum",
         "nftSymNumMinus", "nftParenNumSym", "nftMinusNumSym", "nftNumMinusSym",
         "nftNumSymMinus", "nftMinusNumSpaceSym", "nftMinusSymSpaceNum", "nftNumSpaceSymMinus",
         "nftSymSpaceNumMinus", "nftSymSpaceMinusNum", "nftNumMinusSpaceSym",
         "nftParenSymSpaceNum", "nftParenNumSpaceSym");

// Display format of a date edit.
enum TVRQDateFormatType : uint8_t { edfShort, edfLong, edfCustom };
VRQ_ENUM(TVRQDateFormatType, "edfShort", "edfLong", "edfCustom");
// Display format of a time edit.
enum TVRQTimeFormatType : uint8_t { etfShort, etfLong, etfCustom };
VRQ_ENUM(TVRQTimeFormatType, "etfShort", "etfLong", "etfCustom");
// How a month is shown: its number, its short name or its long name.
enum TVRQMonthFormatType : uint8_t { emfNumber, emfShort, emfLong };
VRQ_ENUM(TVRQMonthFormatType, "emfNumber", "emfShort", "emfLong");
// How a day of the week is shown: its number, its short name or its long name.
enum TVRQDOWFormatType : uint8_t { edwNumber, edwShort, edwLong };
VRQ_ENUM(TVRQDOWFormatType, "edwNumber", "edwShort", "edwLong");

// How a two-digit year y (0..99) is expanded:
//   e2yUnchanged  stays y;
//   e2yCutOff     1900 + y when that is not below the cut-off year, else 2000 + y;
//   e2yNotFuture  2000 + y when that is not after the current year, else 1900 + y.
enum TVRQ2DigitYr : uint8_t { e2yUnchanged, e2yCutOff, e2yNotFuture };
VRQ_ENUM(TVRQ2DigitYr, "e2yUnchanged", "e2yCutOff", "e2yNotFuture");

// Which of the two calculator glyphs a calculator button shows.
enum TVRQCalcGlyphType : uint8_t { ecgCalc1, ecgCalc2 };
VRQ_ENUM(TVRQCalcGlyphType, "ecgCalc1", "ecgCalc2");

// Result of a bounds check: none, below the lower bound, above the upper bound.
enum TVRQBoundsError : uint8_t { ebeNone, ebeBelow, ebeAbove };

// The bounds in type B that a typed edit checks on leaving (BoundLower, BoundUpper; 0 until
// set), declared in its class body.
#define VRQ_EDIT_BOUNDS(B)                                 \
 public:                                                   \
  B GetBoundLower() const { return FBoundLower; }          \
  void SetBoundLower(B Value) { FBoundLower = Value; }     \
  B GetBoundUpper() const { return FBoundUpper; }          \
  void SetBoundUpper(B Value) { FBoundUpper = Value; }     \
                                                           \
 protected:                                                \
  B FBoundLower = 0;                                       \
  B FBoundUpper = 0;                                       \
                                                           \
 private:
VRQ_ENUM(TVRQBoundsError, "ebeNone", "ebeBelow", "ebeAbove");

// The operating system's file time: 100-nanosecond intervals since 1 January 1601, in two
// 32-bit halves.
struct FILETIME {
  uint32_t dwLowDateTime = 0;
  uint32_t dwHighDateTime = 0;
  constexpr uint64_t Ticks() const { return (uint64_t(dwHighDateTime) << 32) | dwLowDateTime; }
  static constexpr FILETIME FromTicks(uint64_t t) {
    return FILETIME{uint32_t(t & 0xFFFFFFFFu), uint32_t(t >> 32)};
  }
  constexpr bool operator==(const FILETIME&) const = default;
};

// Raised when a data-aware control is bound to a field of a data type it cannot edit.
VRQ_DECLARE_EXCEPTION(EInvalidFieldType, Exception);
