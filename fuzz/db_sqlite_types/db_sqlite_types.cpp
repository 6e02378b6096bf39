// Text that comes from SQLite databases written by other programs: declared column types,
// ISO-8601 date/time values and decimal amounts. None may crash, loop or give a value that does
// not survive its own round trip.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/db/sqlite/SQLiteTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  int colSize = -1;
  TFieldType t = SQLiteFieldType(text, colSize);
  if (colSize < 0 || t < ftUnknown || t > ftMemo) std::abort();

  TDateTime v;
  if (ISOToDateTime(text, v)) {
    // What was read is written back in a form that reads as the same value.
    for (TFieldType kind : {ftDateTime, ftDate, ftTime}) {
      TDateTime again;
      if (!ISOToDateTime(DateTimeToISO(v, kind), again)) std::abort();
      if (kind == ftDateTime && again != v) std::abort();
    }
  }

  Currency c;
  if (ParseDecimalCurrency(text, c)) {
    Currency again;
    if (!ParseDecimalCurrency(CurrencyToDecimalText(c), again) || again != c) std::abort();
  }

  try {
    std::string quoted = SQLiteQuoteIdent(text);
    if (quoted.size() < text.size() + 2) std::abort();
  } catch (const EDatabaseError&) {
    if (text.find('\0') == std::string_view::npos) std::abort();
  }
  return 0;
}
