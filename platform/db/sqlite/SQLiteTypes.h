// How SQLite columns and values meet the dataset's field types.
//
// Declared column types map to field types by their first word (case-insensitive), then by
// SQLite's own affinity rules:
//
//   declared type                                   field type      Size
//   BOOL, BOOLEAN                                   ftBoolean
//   DATETIME, TIMESTAMP                             ftDateTime
//   DATE                                            ftDate
//   TIME                                            ftTime
//   SMALLINT, INT2, TINYINT                         ftSmallint
//   WORD                                            ftWord
//   BIGINT, INT8, INT64, LARGEINT, "... BIG INT"    ftLargeint
//   INTEGER, INT, MEDIUMINT, any other "...INT..."  ftInteger
//   CURRENCY, MONEY                                 ftCurrency
//   NUMERIC(p,s), DECIMAL(p,s) with s <= 4          ftBCD           s (4 when not given)
//   NUMERIC(p,s), DECIMAL(p,s) with s > 4           ftFloat
//   REAL, DOUBLE, FLOAT, any other "FLOA"/"DOUB"    ftFloat
//   NCHAR(n), NVARCHAR(n), NTEXT                    ftWideString    n (0: no limit)
//   CLOB, MEMO, BLOB, no declared type              ftMemo
//   CHAR(n), VARCHAR(n), TEXT(n), TEXT, any other   ftString        n (0: no limit)
//     "CHAR"/"TEXT"
//   anything else (NUMERIC affinity)                ftFloat
//
// Stored forms: integers and booleans as INTEGER, floats as REAL, currency and BCD amounts as
// exact decimal text ("1234.5678"; a column of NUMERIC affinity, as CURRENCY and DECIMAL
// columns are, turns it into a number and keeps 15 significant digits of it), text
// as UTF-8 (the dataset's strings are Windows-1252), dates and times as ISO-8601 text
// ("2024-02-29", "13:45:30", "2024-02-29 13:45:30.250"). Reading also accepts a REAL as a
// Julian day number and an INTEGER as Unix seconds for date columns, as SQLite's date
// functions do.
//
// Key API
//   SQLiteFieldType(decl, size)      the mapping above; size receives the length or scale.
//   SQLiteQuoteIdent(name)           "name" with embedded quotes doubled; EDatabaseError for
//                                    a name with a NUL character (it could not be quoted).
//   DateTimeToISO, ISOToDateTime, ParseDecimalCurrency, CurrencyToDecimalText: the value
//                                    texts every SQL store shares (platform/db/SQLValueText.h).
#pragma once
#include <string>
#include <string_view>

#include "platform/db/DBTypes.h"
#include "platform/db/SQLValueText.h"
#include "platform/rtl/Types.h"

TFieldType SQLiteFieldType(std::string_view declared, int& size);
std::string SQLiteQuoteIdent(std::string_view name);
