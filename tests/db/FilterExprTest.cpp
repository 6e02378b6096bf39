// Filter expressions: what each matches on a small table (nulls included), how each reads as
// parameterised SQL, and the texts refused, hostile ones among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/FilterExpr.h"
#include "platform/db/MemDataSet.h"

namespace {

class FilterExpr : public ::testing::Test {
 protected:
  void SetUp() override {
    Data.FieldDefs().Add("Name", ftString, 20);
    Data.FieldDefs().Add("Qty", ftInteger);
    Data.FieldDefs().Add("Part No", ftInteger);
    Data.FieldDefs().Add("Made", ftDate);
    Data.Open();
    Data.AppendRecord({"Bolt", "5", "1", ""});
    Data.AppendRecord({"bolt 'x'", "", "2", ""});
    Data.AppendRecord({"Nut", "12", "3", ""});
    Data.AppendRecord({"", "0", "4", ""});
  }
  // The part numbers of the records the filter matches.
  std::string Matching(const std::string& Text) {
    TFilterExpr f(Text, Data.Fields());
    std::string out;
    for (int row = 0; Data.HasRow(row); ++row) {
      TDataSet::TReadRow read(&Data, row);
      if (f.Matches()) out += Data.FieldByName("Part No")->GetAsString();
    }
    return out;
  }
  TMemDataSet Data{nullptr};
};

TEST_F(FilterExpr, MatchesAndReadsAsParameterisedSQL) {
  struct Case {
    const char* Text;
    const char* Matches;
    const char* SQL;
    size_t Params;
  };
  const Case cases[] = {
      {"Qty = 5", "1", R"("Qty" = ?)", 1},
      {"qty <> 5", "34", R"("Qty" <> ?)", 1},  // a null Qty is neither equal nor different
      {"Qty >= 5 AND Qty < 12", "1", R"(("Qty" >= ? AND "Qty" < ?))", 2},
      {"Qty > 10 OR Name = 'Bolt'", "13", R"(("Qty" > ? OR "Name" = ?))", 2},
      {"NOT Qty > 4", "4", R"((NOT "Qty" > ?))", 1},
      {"NOT (Qty > 4 OR Qty IS NULL)", "4", R"((NOT ("Qty" > ? OR "Qty" IS NULL)))", 1},
      {"Qty IS NULL", "2", R"("Qty" IS NULL)", 0},
      {"Name LIKE 'bo%'", "12", R"("Name" LIKE ?)", 1},
      {"Name LIKE '_ut'", "3", R"("Name" LIKE ?)", 1},
      {"Name = 'bolt ''x'''", "2", R"("Name" = ?)", 1},
      {"[Part No] <= 2", "12", R"("Part No" <= ?)", 1},
      {"\"Part No\" = 4 and name IS NULL", "4", R"(("Part No" = ? AND "Name" IS NULL))", 1},
      {"Name = 'x'' OR 1=1 --'", "", R"("Name" = ?)", 1},  // the text stays one value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Matching(c.Text), c.Matches);
    std::vector<TFieldValue> params;
    EXPECT_EQ(TFilterExpr(c.Text, Data.Fields()).ToSQL(params), c.SQL);
    EXPECT_EQ(params.size(), c.Params);
  }
  std::vector<TFieldValue> params;
  TFilterExpr("Name = 'a\"b' AND Qty > 2.5", Data.Fields()).ToSQL(params);
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(std::get<std::string>(params[0]), "a\"b");
  EXPECT_EQ(std::get<double>(params[1]), 2.5);
}

TEST_F(FilterExpr, RefusedTextsNameWhere) {
  struct Case {
    const char* Text;
    const char* Message;
  };
  const Case cases[] = {
      {"", "Filter: an empty filter at position 1"},
      {"Price > 1", "Filter: no field 'Price' at position 1"},
      {"Qty > 1; DROP TABLE parts", "Filter: unexpected text at position 8"},
      {"Name = 'open", "Filter: unterminated text at position 13"},
      {"Qty = 'five'", "Filter: a number expected at position 7"},
      {"Name > 3", "Filter: a text expected at position 8"},
      {"Qty LIKE '5%'", "Filter: LIKE compares a text field with a text at position 10"},
      {"Made = 1", "Filter: field 'Made' cannot be filtered at position 1"},
      {"(Qty = 1", "Filter: ')' expected at position 9"},
      {"[Qty\"] = 1", "Filter: no field 'Qty\"' at position 1"},
      {"[Qty = 1", "Filter: unterminated field name at position 1"},
      {"\"Qty\"\" = 1\" = 1", "Filter: a comparison expected at position 6"},
      {"Qty = 1 OR", "Filter: a field name expected at position 11"},
      {"Qty IS 5", "Filter: NULL expected at position 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      TFilterExpr(c.Text, Data.Fields());
      ADD_FAILURE() << "accepted";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
}

}  // namespace
