// How PostgreSQL columns and values meet the dataset's field types.
//
//   column type                       field type     Size             read as        written as
//   int2                              ftSmallint                      text           text
//   int4                              ftInteger                       text           text
//   int8, oid                         ftLargeint                      text           text
//   numeric(p,s), 0 <= s <= 4,        ftBCD          s                exact text     exact text
//     p - s <= 14
//   numeric otherwise, float4, float8 ftFloat                         text           shortest
//                                                                                    exact text
//   money                             ftCurrency                      C locale text  as numeric
//   varchar(n), char(n)               ftString       n (0: no limit)  UTF-8 text     UTF-8 text
//   text, name, any other type        ftString       0 (name: 63)     its text form  text form
//   bool                              ftBoolean                       t / f          true / false
//   date                              ftDate                          ISO            ISO
//   time                              ftTime                          ISO            ISO
//   timestamp                         ftDateTime                      ISO            ISO
//   timestamptz                       ftDateTime                      ISO in the     ISO, read in
//                                                                     session's zone the same zone
//   bytea                             ftMemo                          the raw bytes  binary
//
// A value the dataset cannot hold (NaN and infinities, dates before year 1 or after 9999, an
// amount beyond Currency's range, time 24:00) reads as null; an update writes only the columns
// that changed, so such a value is never overwritten unless the user replaces it. Text is
// Windows-1252 in the dataset and UTF-8 on the wire; a NUL character cannot be stored in text.
//
// Key API
//   PgFieldType(oid, typmod, size)   the mapping above; size receives the length or scale.
//   PgQuoteIdent(utf8)               "name" with embedded quotes doubled; EDatabaseError for a
//                                    NUL character.
//   PgReadValue(text, type, oid)     the dataset's value of one column as the server sent it.
//   PgWriteParam(value, type, oid)   the parameter that stores a value in a column.
//   Type OIDs: kPgBool, kPgBytea, ... (the server's fixed numbers of the built-in types).
#pragma once
#include <string>
#include <string_view>

#include "platform/db/DBTypes.h"
#include "platform/db/postgres/PgConnection.h"

enum : unsigned {
  kPgBool = 16,
  kPgBytea = 17,
  kPgName = 19,
  kPgInt8 = 20,
  kPgInt2 = 21,
  kPgInt4 = 23,
  kPgText = 25,
  kPgOid = 26,
  kPgFloat4 = 700,
  kPgFloat8 = 701,
  kPgMoney = 790,
  kPgBpchar = 1042,
  kPgVarchar = 1043,
  kPgDate = 1082,
  kPgTime = 1083,
  kPgTimestamp = 1114,
  kPgTimestamptz = 1184,
  kPgNumeric = 1700,
};

TFieldType PgFieldType(unsigned oid, int typmod, int& size);
std::string PgQuoteIdent(std::string_view utf8);
TFieldValue PgReadValue(std::string_view text, TFieldType type, unsigned oid);
TPgParam PgWriteParam(const TFieldValue& v, TFieldType type, unsigned oid);
