// Schema text from database files written by other programs: a table's CREATE TABLE and a
// catalogue's constraint definitions, read for the ranges of their CHECK constraints. Nothing
// may crash, hang or throw, and a range found is never empty.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/db/CheckRange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view column : {"q", "Qty", "weight kg"}) {
    const TValueRange r = SQLColumnRange(text, column, "t");
    if (r.HasMin && r.HasMax && (r.Min > r.Max || (r.Min == r.Max && (r.MinExclusive || r.MaxExclusive))))
      std::abort();
    if (r.HasMin && !r.Contains(r.Min) && !r.MinExclusive) std::abort();
  }
  return 0;
}
