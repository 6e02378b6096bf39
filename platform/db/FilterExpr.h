// TFilterExpr: a record filter written as text, over a dataset's own fields.
//
//   Name LIKE 'Bo%' AND (Qty >= 5 OR NOT Price < 1.5) AND Notes IS NOT NULL
//
// Comparisons (=, <>, <, >, <=, >=) of a field with a literal ('text' with '' for a quote, or a
// number), LIKE with a text pattern (% any run, _ one character, case-insensitive for ASCII
// letters), IS [NOT] NULL, combined with NOT, AND, OR and parentheses. Field names are matched
// case-insensitively against the dataset's fields ([Part No] or "Part No" for names with
// spaces); any other name, a text compared with a number field or a number with a text field,
// and a date, time or boolean field are refused with EDatabaseError naming the position.
// A null field makes a comparison unknown, as in SQL: neither it nor its NOT matches.
//
//   TFilterExpr(text, fields)  parses and checks.
//   Matches()          evaluates against the row the fields read now (TDataSet::TReadRow).
//   Matches(rec)       evaluates against a record buffer of the fields' dataset.
//   ToSQL(params)      the same condition as SQL text with ? placeholders; every literal goes to
//                      params in order and every name is the field's own, double-quoted.
//   ToSQL(params, style)  the same with a store's own column names, placeholders and LIKE.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DBTypes.h"

class TDataSet;
class TField;
class TFields;

// How a store writes the condition: its quoted column for a field, the placeholder of the n-th
// parameter (1-based; number tells a number literal from a text) and its LIKE operator.
struct TFilterSQLStyle {
  std::function<std::string(const TField&)> Name;
  std::function<std::string(size_t n, bool number)> Placeholder;
  std::string Like = " LIKE ";
  std::string LikeEnd;  // after a LIKE's pattern (an ESCAPE clause)
};

class TFilterExpr {
 public:
  TFilterExpr(const std::string& Text, const TFields& Fields);
  ~TFilterExpr();
  TFilterExpr(TFilterExpr&&) noexcept;
  TFilterExpr& operator=(TFilterExpr&&) noexcept;

  bool Matches() const;
  bool Matches(const TRecordBuffer& Rec) const;
  std::string ToSQL(std::vector<TFieldValue>& Params) const;
  std::string ToSQL(std::vector<TFieldValue>& Params, const TFilterSQLStyle& Style) const;

  struct TNode;

 private:
  std::unique_ptr<TNode> FRoot;
};
