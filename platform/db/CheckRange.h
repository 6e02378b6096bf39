// The range a database's CHECK constraints give a number column, read from the constraint's
// text, so that an edit can refuse a value in the user's terms before the database is asked.
//
// Key API
//   TValueRange         a lower and an upper end, each optional and inclusive or exclusive.
//   SQLCheckTexts(sql)  the expressions of every CHECK (...) in a statement's text (a CREATE
//                       TABLE as the schema holds it, or a catalogue's constraint definition),
//                       each as the text between its parentheses.
//   SQLCheckRange(expr, column, table)
//                       the range that expression allows the column's non-null values.
//   SQLColumnRange(sql, column, table)
//                       the intersection of SQLCheckRange over every CHECK in the text.
//
// The text is read by a tokenizer (identifiers bare, "quoted", [bracketed] or `quoted`, with an
// optional table qualifier; 'strings'; numbers; operators; -- and /* */ comments), never run.
// Recognised on the column: `c >= a`, `c > a`, `c <= b`, `c < b`, `c BETWEEN a AND b`, the
// same with the operands reversed (`0 <= c`), `c IS NULL` / `c IS NOT NULL`, with integer or
// real literals (any number of signs; a PostgreSQL cast of a number to a number type is
// allowed), combined with AND, OR and parentheses. Anything else (another column, a function,
// a text, NOT, CASE, arithmetic) allows every value, so the range found only ever narrows what
// the database would refuse anyway: for AND both sides must hold (the ranges intersect); for OR
// either side may (the smallest range holding both). A NULL passes every CHECK, so a null
// value is outside the question. A text the reader cannot follow (unbalanced, truncated,
// hostile) gives no range, never an error.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Types.h"

struct TValueRange {
  bool HasMin = false, HasMax = false;
  Extended Min = 0, Max = 0;
  bool MinExclusive = false, MaxExclusive = false;

  // No end at all: every value is allowed.
  bool Unbounded() const { return !HasMin && !HasMax; }
  bool Contains(Extended v) const;
  bool operator==(const TValueRange&) const = default;
};

std::vector<std::string> SQLCheckTexts(std::string_view sql);
TValueRange SQLCheckRange(std::string_view expression, std::string_view column,
                          std::string_view table = {});
TValueRange SQLColumnRange(std::string_view sql, std::string_view column,
                           std::string_view table = {});
