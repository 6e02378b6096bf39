// The text forms of values that SQL stores exchange with their databases: ISO-8601 dates and
// times and exact decimal amounts, written with '.' whatever the locale.
//
// Key API
//   DateTimeToISO(v, type)           the ISO-8601 text of v for ftDate / ftTime / ftDateTime.
//   ISOToDateTime(text, v)           reads "YYYY-MM-DD", "HH:MM[:SS[.fff]]" and
//                                    "YYYY-MM-DD[ T]HH:MM[:SS[.fff]][Z]"; false for anything else.
//   ParseDecimalCurrency(text, c)    exact "-123.4567" text (more decimals are rounded half away
//                                    from zero, an exponent is allowed); false when not a number
//                                    or out of range.
//   CurrencyToDecimalText(c)         "-123.4567" with '.' whatever the locale.
//   QuoteSQLIdent(name)              "name" with embedded quotes doubled; EDatabaseError for a
//                                    name with a NUL character (it could not be quoted).
//   WrapSQLQuery(sql)                "SELECT * FROM (sql) AS vrq_view", so that a WHERE and an
//                                    ORDER BY can follow; the query's trailing ';' and blanks go
//                                    and it ends on a line of its own (a trailing comment then
//                                    comments out nothing of the wrapping).
#pragma once
#include <string>
#include <string_view>

#include "platform/db/DBTypes.h"
#include "platform/rtl/Types.h"

std::string DateTimeToISO(TDateTime v, TFieldType type);
bool ISOToDateTime(std::string_view text, TDateTime& out);
bool ParseDecimalCurrency(std::string_view text, Currency& out);
std::string CurrencyToDecimalText(Currency c);
std::string QuoteSQLIdent(std::string_view name);
std::string WrapSQLQuery(std::string sql);
