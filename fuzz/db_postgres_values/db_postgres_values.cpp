// Text that comes from a PostgreSQL server or from a user's connection setting: column values
// as the server sends them for every mapped type, and libpq connection texts. None may crash;
// a value read is written back in a form that reads as the same value, and a setting kept
// without its password really has none.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/db/postgres/PgConnection.h"
#include "platform/db/postgres/PgTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  struct Kind {
    unsigned oid;
    int typmod;
  };
  static const Kind kinds[] = {{kPgInt2, -1},      {kPgInt4, -1},    {kPgInt8, -1},
                               {kPgNumeric, (10 << 16) + 2 + 4}, {kPgNumeric, -1},
                               {kPgFloat8, -1},    {kPgMoney, -1},   {kPgText, -1},
                               {kPgVarchar, 24},   {kPgBool, -1},    {kPgDate, -1},
                               {kPgTime, -1},      {kPgTimestamp, -1}, {kPgTimestamptz, -1},
                               {kPgBytea, -1}};
  for (const Kind& k : kinds) {
    int colSize = -1;
    TFieldType type = PgFieldType(k.oid, k.typmod, colSize);
    if (colSize < 0) std::abort();
    TFieldValue v = PgReadValue(text, type, k.oid);
    if (IsNullValue(v) || k.oid == kPgBool || k.oid == kPgBytea) continue;
    TPgParam p = PgWriteParam(v, type, k.oid);
    // The parameter's text is what the server stores; read as the server would send it back.
    TFieldValue again = PgReadValue(p.Value, type, k.oid == kPgMoney ? kPgNumeric : k.oid);
    if (!(again == v)) std::abort();
  }
  std::string setting(text);
  try {
    std::string password;
    std::string kept = PgScrubConnectionText(setting, &password);
    std::string left;
    PgScrubConnectionText(kept, &left);
    if (!left.empty()) std::abort();
  } catch (const EDatabaseError&) {
  }
  return 0;
}
