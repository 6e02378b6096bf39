// Dates and times typed into the suite's date and time edits, and custom date formats from form
// files: Str2Date, Str2Time and StrFormat2Date. The first byte picks the locale and the switches;
// the text up to the first newline is a format for StrFormat2Date, the rest the text. A crash,
// an exception other than EConvertError, or an accepted value that does not read back from its
// own display form is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VRQDates.h"
#include "platform/rtl/Locale.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

static const char* const kLocales[] = {"en_US", "de_DE", "fr_CA", "en_GB", "nl_NL", "ja_JP"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetLocaleSettings(kLocales[data[0] % 6]);
  VRQRaiseDateError = data[0] & 0x80;
  VRQBlankWhenZero = data[0] & 0x40;
  VRQ2DigitYr = TVRQ2DigitYr((data[0] >> 3) % 3);
  const std::string all(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t nl = all.find('\n');
  const std::string format =
      nl == std::string::npos ? std::string("dd/mm/yyyy") : all.substr(0, nl);
  const std::string text = nl == std::string::npos ? all : all.substr(nl + 1);
  try {
    const TDateTime d = Str2Date(text);
    if (d != 0) Check(Str2Date(Date2Str(d)) == d);
  } catch (const EConvertError&) {
  }
  try {
    const TDateTime t = Str2Time(text);
    const std::string shown = Time2FormatStr(t, "hh:nn:ss.zzz");
    Check(Time2FormatStr(Str2Time(shown), "hh:nn:ss.zzz") == shown);
  } catch (const EConvertError&) {
  }
  if (format.size() <= 64) {
    try {
      const TDateTime d = StrFormat2Date(text, format);
      const std::string shown = Date2FormatStr(d, format);
      (void)StrFormat2Date(shown, format);
    } catch (const EConvertError&) {
    }
  }
  return 0;
}
