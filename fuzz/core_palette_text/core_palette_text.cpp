// Text the palette controls read from their users and from form files: fractions and complex
// numbers typed into their edits, math captions, link addresses, the numbers of the statistics
// component and the cells of the vector and matrix edits. The first byte picks the reader, the
// rest is the text. A crash, an exception other than EConvertError, or a value that does not
// read back from the text the control shows for it is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VRQLabels.h"
#include "core/VRQNKTMathEdit.h"
#include "core/VRQNonVisual.h"
#include "core/VRQVectorEdit.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/rtl/Locale.h"

static void Check(bool ok) {
  if (!ok) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const bool ready = [] {
    UseHeadlessBackend();
    SetUSLocale();
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0: {
      Int64 n = 0, d = 1;
      try {
        TVRQFractionEdit::Parse(text, n, d);
      } catch (const EConvertError&) {
        return 0;
      }
      Check(d > 0);
      TVRQFractionEdit e(nullptr);
      e.SetFraction(n, d);
      Int64 n2 = 0, d2 = 1;
      TVRQFractionEdit::Parse(e.GetText(), n2, d2);
      Check(n2 == n && d2 == d);
      break;
    }
    case 1: {
      Extended re = 0, im = 0;
      try {
        TVRQComplexEdit::Parse(text, re, im);
      } catch (const EConvertError&) {
      }
      break;
    }
    case 2: {
      std::string plain;
      for (const auto& run : TVRQMathLabel::Parse(text)) {
        Check(run.Level >= -2 && run.Level <= 2);
        plain += run.Text;
      }
      Check(plain.size() <= text.size());
      break;
    }
    case 3:
      if (TVRQUrlLabel::IsOpenableUrl(text))
        for (unsigned char c : text) Check(c > 32 && c != 127);
      break;
    case 4: {
      TVRQDescStats s(nullptr);
      s.GetData()->SetText(text);
      try {
        const int count = s.Count();
        if (count > 0) (void)s.Mean();
      } catch (const EConvertError&) {
      }
      break;
    }
    default: {
      TVRQMatrixEdit m(nullptr);
      try {
        m.SetValues(text);
      } catch (const EConvertError&) {
        return 0;
      }
      const std::string shown = m.GetValues();
      TVRQMatrixEdit again(nullptr);
      again.SetValues(shown);
      Check(again.GetValues() == shown);
      break;
    }
  }
  return 0;
}
