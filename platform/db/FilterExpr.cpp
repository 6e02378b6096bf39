#include "platform/db/FilterExpr.h"

#include <cctype>
#include <cstdlib>

#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"

namespace {

enum class TTri { False, True, Unknown };

enum class TOp { Eq, Ne, Lt, Gt, Le, Ge, Like, IsNull, IsNotNull, And, Or, Not };

bool IsTextType(TFieldType t) { return t == ftString || t == ftWideString || t == ftMemo; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// SQL LIKE: % any run, _ one character, ASCII letters without case.
bool LikeMatch(const char* s, const char* p) {
  for (; *p; ++p, ++s) {
    if (*p == '%') {
      while (*p == '%') ++p;
      if (!*p) return true;
      for (; *s; ++s)
        if (LikeMatch(s, p)) return true;
      return false;
    }
    if (!*s) return false;
    if (*p != '_' && Lower(*p) != Lower(*s)) return false;
  }
  return !*s;
}

}  // namespace

struct TFilterExpr::TNode {
  TOp Op;
  TField* Field = nullptr;       // comparisons
  std::string Text;              // a text literal
  double Number = 0;             // a number literal
  bool NumberLiteral = false;
  std::unique_ptr<TNode> Left, Right;
};

namespace {

using TNode = TFilterExpr::TNode;

class TParser {
 public:
  TParser(const std::string& Text, const TFields& Fields) : FText(Text), FFields(Fields) {}

  std::unique_ptr<TNode> Parse() {
    Skip();
    if (FPos >= FText.size()) Fail("an empty filter");
    auto n = Or();
    Skip();
    if (FPos < FText.size()) Fail("unexpected text");
    return n;
  }

 private:
  [[noreturn]] void Fail(const std::string& What) const {
    DatabaseError("Filter: " + What + " at position " + std::to_string(FPos + 1));
  }
  void Skip() {
    while (FPos < FText.size() && std::isspace(static_cast<unsigned char>(FText[FPos]))) ++FPos;
  }
  // A keyword (whole word, any case) at the current position.
  bool Keyword(const char* Word) {
    Skip();
    size_t n = std::char_traits<char>::length(Word);
    if (FPos + n > FText.size()) return false;
    for (size_t i = 0; i < n; ++i)
      if (Lower(FText[FPos + i]) != Lower(Word[i])) return false;
    if (FPos + n < FText.size()) {
      char c = FText[FPos + n];
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') return false;
    }
    FPos += n;
    return true;
  }
  bool Symbol(const char* Sym) {
    Skip();
    size_t n = std::char_traits<char>::length(Sym);
    if (FText.compare(FPos, n, Sym) != 0) return false;
    FPos += n;
    return true;
  }
  std::unique_ptr<TNode> Join(TOp Op, std::unique_ptr<TNode> L, std::unique_ptr<TNode> R) {
    auto n = std::make_unique<TNode>();
    n->Op = Op;
    n->Left = std::move(L);
    n->Right = std::move(R);
    return n;
  }
  std::unique_ptr<TNode> Or() {
    auto n = And();
    while (Keyword("OR")) n = Join(TOp::Or, std::move(n), And());
    return n;
  }
  std::unique_ptr<TNode> And() {
    auto n = Not();
    while (Keyword("AND")) n = Join(TOp::And, std::move(n), Not());
    return n;
  }
  std::unique_ptr<TNode> Not() {
    if (Keyword("NOT")) return Join(TOp::Not, Not(), nullptr);
    if (Symbol("(")) {
      auto n = Or();
      if (!Symbol(")")) Fail("')' expected");
      return n;
    }
    return Comparison();
  }
  TField* FieldName() {
    Skip();
    size_t at = FPos;
    std::string name;
    if (FPos < FText.size() && (FText[FPos] == '[' || FText[FPos] == '"')) {
      char close = FText[FPos] == '[' ? ']' : '"';
      size_t end = FText.find(close, FPos + 1);
      if (end == std::string::npos) Fail("unterminated field name");
      name = FText.substr(FPos + 1, end - FPos - 1);
      FPos = end + 1;
    } else {
      size_t start = FPos;
      while (FPos < FText.size() && (std::isalnum(static_cast<unsigned char>(FText[FPos])) ||
                                     FText[FPos] == '_'))
        ++FPos;
      if (FPos == start) Fail("a field name expected");
      name = FText.substr(start, FPos - start);
    }
    for (int i = 0; i < FFields.Count(); ++i) {
      TField* f = FFields[i];
      const std::string& have = f->GetFieldName();
      if (have.size() == name.size() &&
          std::equal(have.begin(), have.end(), name.begin(),
                     [](char a, char b) { return Lower(a) == Lower(b); }))
        return f;
    }
    FPos = at;
    Fail("no field '" + name + "'");
  }
  std::unique_ptr<TNode> Comparison() {
    size_t at = FPos;
    auto n = std::make_unique<TNode>();
    n->Field = FieldName();
    TFieldType t = n->Field->GetDataType();
    if (!IsTextType(t) && !IsNumberFieldType(t)) {
      FPos = at;
      Fail("field '" + n->Field->GetFieldName() + "' cannot be filtered");
    }
    if (Keyword("IS")) {
      n->Op = Keyword("NOT") ? TOp::IsNotNull : TOp::IsNull;
      if (!Keyword("NULL")) Fail("NULL expected");
      return n;
    }
    if (Keyword("LIKE")) n->Op = TOp::Like;
    else if (Symbol("<>") || Symbol("!=")) n->Op = TOp::Ne;
    else if (Symbol("<=")) n->Op = TOp::Le;
    else if (Symbol(">=")) n->Op = TOp::Ge;
    else if (Symbol("=")) n->Op = TOp::Eq;
    else if (Symbol("<")) n->Op = TOp::Lt;
    else if (Symbol(">")) n->Op = TOp::Gt;
    else Fail("a comparison expected");
    Skip();
    size_t lit = FPos;
    Literal(*n);
    if (n->Op == TOp::Like && (n->NumberLiteral || !IsTextType(t))) {
      FPos = lit;
      Fail("LIKE compares a text field with a text");
    }
    if (IsTextType(t) == n->NumberLiteral) {
      FPos = lit;
      Fail(IsTextType(t) ? "a text expected" : "a number expected");
    }
    return n;
  }
  void Literal(TNode& N) {
    if (FPos < FText.size() && FText[FPos] == '\'') {
      ++FPos;
      for (;;) {
        if (FPos >= FText.size()) Fail("unterminated text");
        char c = FText[FPos++];
        if (c == '\'') {
          if (FPos < FText.size() && FText[FPos] == '\'') {
            N.Text += '\'';
            ++FPos;
            continue;
          }
          return;
        }
        N.Text += c;
      }
    }
    const char* start = FText.c_str() + FPos;
    char* end = nullptr;
    if (FPos < FText.size() && (std::isdigit(static_cast<unsigned char>(*start)) || *start == '-' ||
                                *start == '+' || *start == '.')) {
      N.Number = std::strtod(start, &end);
    }
    if (!end || end == start) Fail("a value expected");
    N.NumberLiteral = true;
    FPos += size_t(end - start);
  }

  const std::string& FText;
  const TFields& FFields;
  size_t FPos = 0;
};

TTri FromBool(bool b) { return b ? TTri::True : TTri::False; }

double NumberOf(const TFieldValue& v) {
  if (const int64_t* i = std::get_if<int64_t>(&v)) return double(*i);
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const Currency* c = std::get_if<Currency>(&v)) return c->ToDouble();
  return 0;
}

// Value(field) gives the field's value in the record being tested.
template <class TValueOf>
TTri Evaluate(const TNode& n, const TValueOf& Value) {
  switch (n.Op) {
    case TOp::And: {
      TTri l = Evaluate(*n.Left, Value), r = Evaluate(*n.Right, Value);
      if (l == TTri::False || r == TTri::False) return TTri::False;
      return l == TTri::True && r == TTri::True ? TTri::True : TTri::Unknown;
    }
    case TOp::Or: {
      TTri l = Evaluate(*n.Left, Value), r = Evaluate(*n.Right, Value);
      if (l == TTri::True || r == TTri::True) return TTri::True;
      return l == TTri::False && r == TTri::False ? TTri::False : TTri::Unknown;
    }
    case TOp::Not: {
      TTri v = Evaluate(*n.Left, Value);
      return v == TTri::Unknown ? v : FromBool(v == TTri::False);
    }
    default: break;
  }
  const TFieldValue& v = Value(*n.Field);
  if (n.Op == TOp::IsNull) return FromBool(IsNullValue(v));
  if (n.Op == TOp::IsNotNull) return FromBool(!IsNullValue(v));
  if (IsNullValue(v)) return TTri::Unknown;
  const std::string* text = std::get_if<std::string>(&v);
  if (n.Op == TOp::Like) return FromBool(text && LikeMatch(text->c_str(), n.Text.c_str()));
  int cmp;
  if (n.NumberLiteral) {
    double d = NumberOf(v);
    cmp = d < n.Number ? -1 : d > n.Number ? 1 : 0;
  } else {
    int c = text ? text->compare(n.Text) : -1;
    cmp = c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  switch (n.Op) {
    case TOp::Eq: return FromBool(cmp == 0);
    case TOp::Ne: return FromBool(cmp != 0);
    case TOp::Lt: return FromBool(cmp < 0);
    case TOp::Gt: return FromBool(cmp > 0);
    case TOp::Le: return FromBool(cmp <= 0);
    default: return FromBool(cmp >= 0);
  }
}

std::string QuoteName(const std::string& Name) {
  std::string q = "\"";
  for (char c : Name) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

void WriteSQL(const TNode& n, std::string& Out, std::vector<TFieldValue>& Params,
              const TFilterSQLStyle& Style) {
  switch (n.Op) {
    case TOp::And:
    case TOp::Or:
      Out += '(';
      WriteSQL(*n.Left, Out, Params, Style);
      Out += n.Op == TOp::And ? " AND " : " OR ";
      WriteSQL(*n.Right, Out, Params, Style);
      Out += ')';
      return;
    case TOp::Not:
      Out += "(NOT ";
      WriteSQL(*n.Left, Out, Params, Style);
      Out += ')';
      return;
    default: break;
  }
  Out += Style.Name(*n.Field);
  static const char* const kOps[] = {" = ", " <> ", " < ", " > ", " <= ", " >= ", " LIKE ",
                                     " IS NULL", " IS NOT NULL"};
  Out += n.Op == TOp::Like ? Style.Like.c_str() : kOps[int(n.Op)];
  if (n.Op == TOp::IsNull || n.Op == TOp::IsNotNull) return;
  if (n.NumberLiteral) Params.emplace_back(n.Number);
  else Params.emplace_back(n.Text);
  Out += Style.Placeholder(Params.size(), n.NumberLiteral);
  if (n.Op == TOp::Like) Out += Style.LikeEnd;
}

}  // namespace

TFilterExpr::TFilterExpr(const std::string& Text, const TFields& Fields)
    : FRoot(TParser(Text, Fields).Parse()) {}
TFilterExpr::~TFilterExpr() = default;
TFilterExpr::TFilterExpr(TFilterExpr&&) noexcept = default;
TFilterExpr& TFilterExpr::operator=(TFilterExpr&&) noexcept = default;

bool TFilterExpr::Matches() const {
  return Evaluate(*FRoot, [](const TField& f) -> const TFieldValue& { return f.GetValue(); }) ==
         TTri::True;
}

bool TFilterExpr::Matches(const TRecordBuffer& Rec) const {
  static const TFieldValue kNull{};
  auto value = [&](const TField& f) -> const TFieldValue& {
    size_t slot = size_t(f.GetFieldNo() - 1);
    return slot < Rec.Values.size() ? Rec.Values[slot] : kNull;
  };
  return Evaluate(*FRoot, value) == TTri::True;
}

std::string TFilterExpr::ToSQL(std::vector<TFieldValue>& Params) const {
  TFilterSQLStyle style;
  style.Name = [](const TField& f) { return QuoteName(f.GetFieldName()); };
  style.Placeholder = [](size_t, bool) { return std::string("?"); };
  return ToSQL(Params, style);
}

std::string TFilterExpr::ToSQL(std::vector<TFieldValue>& Params, const TFilterSQLStyle& Style) const {
  std::string out;
  WriteSQL(*FRoot, out, Params, Style);
  return out;
}
