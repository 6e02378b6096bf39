// Amounts typed into the suite's currency edits: Str2VRQCurrency and Str2Currency. The first byte
// picks the locale and the layout switches, the rest is the text. A crash, an exception other
// than EConvertError, or an accepted amount that does not read back from its own display forms
// is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VRQCurrency.h"
#include "platform/rtl/Locale.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

static const char* const kLocales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "da_DK", "pt_BR"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetLocaleSettings(kLocales[data[0] % 6]);
  VRQUseCurrencySymbol = data[0] & 0x80;
  VRQBlankWhenZero = data[0] & 0x40;
  VRQCurrencyFormatType = TCurrencyFormatType((data[0] >> 3) & 3);
  VRQNegativeFormatType = TNegativeFormatType((data[0] * 7) & 15);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    const TVRQCurrency c = Str2VRQCurrency(text);
    Check(Str2VRQCurrency(Currency2EStr(c)) == c);
    Check(Str2VRQCurrency(Currency2CEStr(c)) == c);
    Check(Float2VRQCurrency(Currency2Float(c)) == c);
  } catch (const EConvertError&) {
  }
  try {
    const Currency c = Str2Currency(text);
    Check(Str2Currency(Currency2EStr(c)) == c);
    Check(Str2Currency(Currency2CEStr(c)) == c);
  } catch (const EConvertError&) {
  }
  return 0;
}
