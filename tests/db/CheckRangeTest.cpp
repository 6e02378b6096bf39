// Reading a number column's range out of CHECK constraint texts.
#include <gtest/gtest.h>

#include <random>

#include "platform/db/CheckRange.h"

namespace {

// A range written as "[0,5]", "(0,", ",1)" ... ; "" for unbounded.
std::string Show(const TValueRange& r) {
  if (r.Unbounded()) return "";
  auto num = [](Extended v) {
    std::string s = std::to_string(static_cast<double>(v));
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  std::string out;
  if (r.HasMin) out += (r.MinExclusive ? "(" : "[") + num(r.Min);
  out += ",";
  if (r.HasMax) out += num(r.Max) + (r.MaxExclusive ? ")" : "]");
  return out;
}

TEST(CheckRange, TheRangeFormsOnOneColumn) {
  struct Case {
    const char* check;
    const char* range;
  } const cases[] = {
      {"Qty >= 1", "[1,"},
      {"Qty > 0", "(0,"},
      {"Qty <= 10", ",10]"},
      {"Qty < 10", ",10)"},
      {"Qty BETWEEN 1 AND 12", "[1,12]"},
      {"0 <= Qty", "[0,"},
      {"0 < Qty", "(0,"},
      {"100 >= Qty", ",100]"},
      {"Qty >= -5 AND Qty <= +5", "[-5,5]"},
      {"Qty >= - -2.5", "[2.5,"},
      {"Qty > 1e3", "(1000,"},
      {"Qty >= .5 AND Qty < 2.", "[0.5,2)"},
      {"Qty IS NULL OR Qty >= 1", "[1,"},
      {"Qty IS NULL OR (Qty >= 0 AND Qty <= 1)", "[0,1]"},
      {"Qty ISNULL OR Qty BETWEEN 0 AND 7", "[0,7]"},
      {"Qty IS NOT NULL AND Qty > 0", "(0,"},
      {"Qty >= 0 AND Qty > 0", "(0,"},
      {"Qty >= 0 AND Qty >= 5 AND Qty <= 9 AND Qty < 20", "[5,9]"},
      {"((Qty >= 1))", "[1,"},
      // Either side of an OR may hold: the smallest range holding both.
      {"Qty BETWEEN 1 AND 3 OR Qty BETWEEN 7 AND 9", "[1,9]"},
      {"Qty > 1 OR Qty >= 1", "[1,"},
      // Quoting, qualifying, case, blanks and comments.
      {"\"Qty\" >= 1", "[1,"},
      {"[Qty] >= 1", "[1,"},
      {"`Qty` >= 1", "[1,"},
      {"Parts.Qty >= 1", "[1,"},
      {"\"Parts\".\"qty\" >= 1", "[1,"},
      {"qty>=1", "[1,"},
      {"  Qty\n>=\t1 -- at least one\n", "[1,"},
      {"Qty /* never ( fewer */ >= 1", "[1,"},
      // PostgreSQL's own form of a constraint.
      {"((\"Qty\" IS NULL) OR ((\"Qty\" >= (0)::double precision) AND (\"Qty\" <= (1)::numeric)))", "[0,1]"},
      {"(\"Qty\" >= 0::money)", "[0,"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(SQLCheckRange(c.check, "Qty", "Parts")), c.range) << c.check;
}

TEST(CheckRange, WhatItDoesNotFollowAllowsEverything) {
  // Each leaves the column to the database: no range is offered.
  const char* const cases[] = {
      "Other >= 1",
      "Qty >= Other",
      "Qty >= 'a'",
      "Qty >= NULL",
      "Qty + 1 >= 2",
      "-Qty >= 2",
      "abs(Qty) <= 5",
      "Qty >= 1 COLLATE NOCASE",
      "NOT Qty < 0",
      "Qty NOT BETWEEN 1 AND 5",
      "Qty IN (1, 2, 3)",
      "Qty <> 3",
      "Qty >= 0x10",
      "Qty >= 1e99999",
      "Qty >= 1 OR Other = 2",
      "Qty >= 1 OR Qty IS NULL OR Other > 0",
      "CASE WHEN Other AND Qty >= 5 THEN 1 END",
      "1 < Qty < 5",
      "Qty > 1 IS 1",
      "Qty >= (1)::text",
      "Elsewhere.Qty >= 1",
      "main.Parts.Qty >= 1",
      "'Qty' >= 1",
      "Qty IS NULL",  // no value passes: the schema's mistake, not a range
      "Qty > 5 AND Qty < 5",
      "Qty BETWEEN 9 AND 1",
  };
  for (const char* c : cases) EXPECT_EQ(Show(SQLCheckRange(c, "Qty", "Parts")), "") << c;
  // A CASE's AND does not split the expression around it.
  EXPECT_EQ(Show(SQLCheckRange("CASE WHEN a AND b THEN 1 ELSE 0 END = 1 AND Qty >= 2", "Qty")), "[2,");
  EXPECT_EQ(Show(SQLCheckRange("x BETWEEN 1 AND 2 AND Qty >= 2", "Qty")), "[2,");
  EXPECT_EQ(Show(SQLCheckRange("x + 1 BETWEEN 1 AND 2 AND Qty >= 2", "Qty")), "[2,");
}

TEST(CheckRange, ChecksOfACreateTableText) {
  const char* sql =
      "CREATE TABLE \"Parts\" (\n"
      "  Id INTEGER PRIMARY KEY,\n"
      "  Note TEXT DEFAULT 'CHECK (Qty >= 100)' CHECK (length(Note) < 50), -- CHECK (Qty < 0)\n"
      "  \"check\" INTEGER, /* CHECK (Qty > 1000) */\n"
      "  Qty INTEGER CHECK (Qty IS NULL OR Qty >= 1),\n"
      "  [Weight kg] REAL CONSTRAINT w CHECK ([Weight kg] >= 0),\n"
      "  CONSTRAINT cap CHECK (Qty <= 500),\n"
      "  CHECK (\"Weight kg\" < 1e4 AND Qty BETWEEN 0 AND 1000)\n"
      ")";
  ASSERT_EQ(SQLCheckTexts(sql).size(), 5u);
  EXPECT_EQ(SQLCheckTexts(sql)[0], "length(Note) < 50");
  EXPECT_EQ(Show(SQLColumnRange(sql, "Qty", "Parts")), "[1,500]");
  EXPECT_EQ(Show(SQLColumnRange(sql, "Weight kg", "Parts")), "[0,10000)");
  EXPECT_EQ(Show(SQLColumnRange(sql, "Id", "Parts")), "");
  EXPECT_EQ(Show(SQLColumnRange(sql, "check", "Parts")), "");
  // Constraints that leave no value make no range (the database refuses what it refuses).
  EXPECT_EQ(Show(SQLColumnRange("CREATE TABLE t (q INT CHECK (q > 5), CHECK (q < 2))", "q")), "");
}

TEST(CheckRange, HostileOrBrokenTextGivesNoRangeAndNeverCrashes) {
  const std::string deep(100000, '(');
  const std::string cases[] = {
      "",
      "CHECK",
      "CHECK (",
      "CHECK (Qty >= 1",
      "CHECK (Qty >= 'unterminated)",
      "CHECK (\"Qty >= 1)",
      "CHECK ([Qty >= 1)",
      "CHECK (Qty /* >= 1)",
      "CHECK (Qty >=)",
      "CHECK (>= 1)",
      "CHECK (Qty BETWEEN 1)",
      "CHECK (Qty BETWEEN 1 OR 2)",
      "CHECK (Qty >= 1 AND)",
      "CHECK (CASE WHEN Qty >= 1)",
      "CHECK (Qty IS)",
      "CHECK (Qty >= 1::)",
      "CHECK (" + deep + "Qty >= 1" + std::string(100000, ')') + ")",
      "CHECK (Qty >= " + std::string(5000, '-') + "1)",
      "CHECK (" + std::string(3000, 'N') + "OT Qty < 0)",
      std::string("CHECK (Qty >= 1\0) AND Qty <= 0", 30),
  };
  for (const std::string& c : cases) EXPECT_EQ(Show(SQLColumnRange(c, "Qty")), "") << c.substr(0, 60);

  // Random bytes and random strings of the reader's own words: never a crash, a hang or an
  // exception.
  std::mt19937 rng(7);
  const char* const words[] = {"Qty", "\"Qty\"", ">=", "<", "(", ")", "AND", "OR", "NOT", "IS",
                               "NULL", "BETWEEN", "1", "-", "2.5", "'x'", "CASE", "END", "::",
                               "int", "--", "/*", "*/", "\n", ","};
  for (int n = 0; n < 3000; ++n) {
    std::string text = "CHECK (";
    const int len = int(rng() % 24);
    for (int i = 0; i < len; ++i) {
      if (n % 3 == 0) text += char(rng() % 256);
      else text += std::string(words[rng() % std::size(words)]) + " ";
    }
    text += ")";
    EXPECT_NO_THROW(SQLColumnRange(text, "Qty"));
  }
}

}  // namespace
