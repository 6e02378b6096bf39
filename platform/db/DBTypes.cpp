#include "platform/db/DBTypes.h"

void DatabaseError(const std::string& message) { throw EDatabaseError(message); }

const char* FieldTypeName(TFieldType t) {
  switch (t) {
    case ftString: return "String";
    case ftSmallint: return "SmallInt";
    case ftInteger: return "Integer";
    case ftWord: return "Word";
    case ftBoolean: return "Boolean";
    case ftFloat: return "Float";
    case ftCurrency: return "Currency";
    case ftBCD: return "BCD";
    case ftDate: return "Date";
    case ftTime: return "Time";
    case ftDateTime: return "DateTime";
    case ftLargeint: return "LargeInt";
    case ftWideString: return "WideString";
    case ftMemo: return "Memo";
    case ftUnknown: break;
  }
  return "Unknown";
}
