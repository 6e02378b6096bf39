// Number text typed into the suite's numeric edits: Str2Int64, Str2Word and Str2Float. The first
// byte picks the locale and the formatting switches, the rest is the text. A crash, an exception
// other than EConvertError, or an accepted value that does not read back from its own display
// forms is a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VRQNumbers.h"
#include "platform/rtl/Locale.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

using TFloatText = std::string (*)(Extended, int);
static const TFloatText kFloatTexts[] = {Float2EStr, Float2CEStr, SciFloat2EStr};
static const char* const kLocales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "da_DK", "sv_SE"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetLocaleSettings(kLocales[data[0] % 6]);
  VRQBlankWhenZero = data[0] & 0x40;
  VRQNumPosSign = data[0] & 0x80;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Word w = Str2Word(text);
  Check(w == 0 || Str2Word(Int2EStr(w)) == w);
  try {
    const Int64 i = Str2Int64(text);
    Check(Str2Int64(Int2EStr(i)) == i);
    Check(Str2Int64(Int2CEStr(i)) == i);
  } catch (const EConvertError&) {
  }
  try {
    const Extended f = Str2Float(text);
    if (std::isfinite(f)) {
      const int decimals = int(size % 7);
      for (TFloatText format : kFloatTexts) {
        const std::string shown = format(f, decimals);
        Check(format(Str2Float(shown), decimals) == shown);
      }
    }
  } catch (const EConvertError&) {
  }
  return 0;
}
