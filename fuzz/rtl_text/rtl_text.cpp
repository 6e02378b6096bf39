// Text that reaches the run-time library from outside: UTF-8 from files, the clipboard and the
// database, and what users type into number, currency, date and time fields. The first byte
// picks the locale; the rest is the text. Any crash, any exception other than EConvertError,
// or a value that does not survive its own text form is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

const char* const kLocales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "sv_SE", "ja_JP", "ko_KR", "nl_NL"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetLocaleSettings(kLocales[data[0] % (sizeof kLocales / sizeof kLocales[0])]);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  // UTF-8 in: every output byte must come back unchanged through UTF-8.
  bool lossless = false;
  const std::string ansi = Utf8ToWin1252(text, &lossless);
  Check(Utf8ToWin1252(Win1252ToUtf8(ansi)) == ansi);
  if (lossless) Check(Win1252ToUtf8(ansi) == text);
  Check(AnsiLowerCase(AnsiUpperCase(ansi)).size() == ansi.size());
  Check(Trim(ansi).size() <= ansi.size());

  // Typed text: parsers accept or refuse, and what they accept formats and reads back.
  int i;
  if (TryStrToInt(text, i)) Check(StrToInt(IntToStr(i)) == i);
  int64_t i64;
  if (TryStrToInt64(text, i64)) Check(StrToInt64(IntToStr(i64)) == i64);
  long double f;
  if (TryStrToFloat(text, f)) {
    // Text of a value that is exactly a double reads back to that double, otherwise to itself.
    long double back;
    double backDouble;
    if ((long double)(double)f == f)
      Check(TryStrToFloat(FloatToRoundTripStr(f), backDouble) && backDouble == (double)f);
    else
      Check(TryStrToFloat(FloatToRoundTripStr(f), back) && back == f);
    Check(TryStrToFloat(FloatToStr(f), back));  // the 15-digit display text reads too
    (void)FloatToStrF(f, data[0] % 20);
    (void)FloatToStrF(f, TFloatFormat(data[0] % 5), data[0] % 23, data[0] % 21);
  }
  Currency c;
  if (TryStrToCurr(text, c)) {
    Check(StrToCurr(CurrToStr(c)) == c);
    Check(StrToCurr(CurrToStrF(c, ffFixed, 4)) == c);
    (void)CurrToStrF(c, ffCurrency, data[0] % 7);
  }
  TDateTime dt = 0;
  if (TryStrToDateTime(text, dt)) {
    TDateTime back;
    Check(TryStrToDateTime(FormatDateTime("ddddd hh:nn:ss.zzz", dt), back));
    Check(FormatDateTime("yyyymmddhhnnsszzz", back) == FormatDateTime("yyyymmddhhnnsszzz", dt));
  }
  try {
    (void)FormatDateTime(ansi, dt);
    (void)StrToDate(text);
  } catch (const EConvertError&) {
  }
  return 0;
}
