#include "platform/db/CheckRange.h"

#include <charconv>
#include <cmath>

namespace {

bool IsIdentChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$' || c >= 0x80;
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

enum class TTok { Word, Quoted, String, Number, Op, Open, Close, Dot, End };

struct TToken {
  TTok Kind = TTok::End;
  std::string Text;   // an identifier unquoted, an operator, a number as written
  size_t Start = 0;   // where it begins in the source
};

struct TUnreadable {};

// Splits SQL text into tokens; comments and blanks are dropped. An unterminated string,
// quoted name or comment makes the text unreadable.
std::vector<TToken> Tokenize(std::string_view s) {
  std::vector<TToken> out;
  size_t i = 0;
  auto quoted = [&](char close, TTok kind) {
    TToken t{kind, {}, i};
    for (++i;; ++i) {
      if (i >= s.size()) throw TUnreadable{};
      if (s[i] == close) {
        // A doubled closing quote stands for itself ([names] have no escape).
        if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
          t.Text += close;
          ++i;
          continue;
        }
        ++i;
        break;
      }
      t.Text += s[i];
    }
    out.push_back(std::move(t));
  };
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
    } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const size_t end = s.find("*/", i + 2);
      if (end == std::string_view::npos) throw TUnreadable{};
      i = end + 2;
    } else if (c == '\'') {
      quoted('\'', TTok::String);
    } else if (c == '"') {
      quoted('"', TTok::Quoted);
    } else if (c == '`') {
      quoted('`', TTok::Quoted);
    } else if (c == '[') {
      quoted(']', TTok::Quoted);
    } else if ((c >= '0' && c <= '9') ||
               (c == '.' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')) {
      // A number as far as it goes; anything glued to it (0x1F, 12abc) stays in the token and
      // makes it no number the reader takes.
      const size_t from = i;
      while (i < s.size()) {
        const char d = s[i];
        const bool exponentSign =
            (d == '+' || d == '-') && (s[i - 1] == 'e' || s[i - 1] == 'E') &&
            s.substr(from, i - from).find_first_of("xX") == std::string_view::npos;
        if (!IsIdentChar(static_cast<unsigned char>(d)) && d != '.' && !exponentSign) break;
        ++i;
      }
      out.push_back({TTok::Number, std::string(s.substr(from, i - from)), from});
    } else if (IsIdentChar(c)) {
      const size_t from = i;
      while (i < s.size() && IsIdentChar(static_cast<unsigned char>(s[i]))) ++i;
      out.push_back({TTok::Word, std::string(s.substr(from, i - from)), from});
    } else if (c == '(' || c == ')' || c == '.') {
      out.push_back({c == '(' ? TTok::Open : c == ')' ? TTok::Close : TTok::Dot, std::string(1, char(c)), i});
      ++i;
    } else {
      static const char* const kPairs[] = {"<=", ">=", "<>", "!=", "==", "::", "||", "<<", ">>"};
      std::string op(1, char(c));
      for (const char* p : kPairs)
        if (s.substr(i, 2) == p) op = p;
      out.push_back({TTok::Op, op, i});
      i += op.size();
    }
  }
  out.push_back({TTok::End, {}, s.size()});
  return out;
}

// A range with "nothing allowed" besides: a non-null value can never pass `c IS NULL`.
struct TAllowed {
  TValueRange Range;
  bool None = false;
};

bool EmptyRange(const TValueRange& r) {
  if (!r.HasMin || !r.HasMax) return false;
  return r.Min > r.Max || (r.Min == r.Max && (r.MinExclusive || r.MaxExclusive));
}

// One end of a range narrowed by another range's end on the same side.
void Narrow(bool& has, Extended& v, bool& exclusive, bool otherHas, Extended other,
            bool otherExclusive, bool upper) {
  if (!otherHas) return;
  if (!has || (upper ? other < v : other > v)) {
    has = true;
    v = other;
    exclusive = otherExclusive;
  } else if (other == v) {
    exclusive = exclusive || otherExclusive;
  }
}

// Both must hold.
TAllowed Intersect(const TAllowed& a, const TAllowed& b) {
  if (a.None || b.None) return {{}, true};
  TValueRange r = a.Range;
  const TValueRange& o = b.Range;
  Narrow(r.HasMin, r.Min, r.MinExclusive, o.HasMin, o.Min, o.MinExclusive, false);
  Narrow(r.HasMax, r.Max, r.MaxExclusive, o.HasMax, o.Max, o.MaxExclusive, true);
  if (EmptyRange(r)) return {{}, true};
  return {r, false};
}

// Either may hold: the smallest range that holds both.
TAllowed Hull(const TAllowed& a, const TAllowed& b) {
  if (a.None) return b;
  if (b.None) return a;
  TValueRange r;
  const TValueRange &x = a.Range, &y = b.Range;
  if (x.HasMin && y.HasMin) {
    r.HasMin = true;
    r.Min = std::min(x.Min, y.Min);
    r.MinExclusive = (x.Min != r.Min || x.MinExclusive) && (y.Min != r.Min || y.MinExclusive);
  }
  if (x.HasMax && y.HasMax) {
    r.HasMax = true;
    r.Max = std::max(x.Max, y.Max);
    r.MaxExclusive = (x.Max != r.Max || x.MaxExclusive) && (y.Max != r.Max || y.MaxExclusive);
  }
  return {r, false};
}

// Reads one CHECK expression for one column: what it allows the column's non-null values.
class TRangeReader {
 public:
  TRangeReader(std::vector<TToken> tokens, std::string_view column, std::string_view table)
      : FTok(std::move(tokens)), FColumn(column), FTable(table) {}

  TAllowed Read() {
    TAllowed a = Or();
    if (Peek().Kind != TTok::End) throw TUnreadable{};
    return a;
  }

 private:
  // What an operand turned out to be.
  struct TOperand {
    enum { Column, Number, Group, Other } Kind = Other;
    Extended Value = 0;
    TAllowed Allowed;  // of a parenthesised expression
  };

  static constexpr int kMaxDepth = 200;

  const TToken& Peek(size_t ahead = 0) const {
    return FTok[std::min(FPos + ahead, FTok.size() - 1)];
  }
  bool IsWord(const TToken& t, const char* w) const { return t.Kind == TTok::Word && SameWord(t.Text, w); }
  bool AtWord(const char* w, size_t ahead = 0) const { return IsWord(Peek(ahead), w); }
  bool AtEnd() const {
    const TToken& t = Peek();
    return t.Kind == TTok::End || t.Kind == TTok::Close || AtWord("AND") || AtWord("OR");
  }
  void Next() {
    if (FPos + 1 < FTok.size()) ++FPos;
  }

  TAllowed Or() {
    Enter guard(*this);
    TAllowed a = And();
    while (AtWord("OR")) {
      Next();
      a = Hull(a, And());
    }
    return a;
  }

  TAllowed And() {
    TAllowed a = Not();
    while (AtWord("AND")) {
      Next();
      a = Intersect(a, Not());
    }
    return a;
  }

  TAllowed Not() {
    if (AtWord("NOT")) {
      Enter guard(*this);
      Next();
      Not();
      return {};
    }
    return Predicate();
  }

  TAllowed Predicate() {
    TOperand left = Operand();
    TAllowed result;
    bool known = true;
    if (AtEnd()) {
      if (left.Kind == TOperand::Group) result = left.Allowed;
    } else if (AtWord("IS") || AtWord("ISNULL") || AtWord("NOTNULL") ||
               (AtWord("NOT") && AtWord("NULL", 1))) {
      bool isNull = AtWord("ISNULL");
      if (AtWord("IS")) {
        Next();
        const bool negated = AtWord("NOT");
        if (negated) Next();
        known = AtWord("NULL");
        isNull = !negated;
      } else if (AtWord("NOT")) {
        Next();
      }
      Next();
      if (known && isNull && left.Kind == TOperand::Column) result.None = true;
    } else if (AtWord("BETWEEN") || (AtWord("NOT") && AtWord("BETWEEN", 1))) {
      const bool negated = AtWord("NOT");
      if (negated) Next();
      Next();
      const TOperand low = Operand();
      if (!AtWord("AND")) throw TUnreadable{};
      Next();
      const TOperand high = Operand();
      if (!negated && left.Kind == TOperand::Column && low.Kind == TOperand::Number &&
          high.Kind == TOperand::Number) {
        result.Range = {true, true, low.Value, high.Value, false, false};
        if (EmptyRange(result.Range)) result = {{}, true};
      }
    } else if (Peek().Kind == TTok::Op &&
               (Peek().Text == "<" || Peek().Text == "<=" || Peek().Text == ">" || Peek().Text == ">=")) {
      std::string op = Peek().Text;
      Next();
      TOperand right = Operand();
      if (right.Kind == TOperand::Column && left.Kind == TOperand::Number) {
        // `0 <= c` is `c >= 0`.
        std::swap(left, right);
        op = op[0] == '<' ? ">" + op.substr(1) : "<" + op.substr(1);
      }
      if (left.Kind == TOperand::Column && right.Kind == TOperand::Number) {
        TValueRange& r = result.Range;
        if (op[0] == '>') {
          r.HasMin = true;
          r.Min = right.Value;
          r.MinExclusive = op.size() == 1;
        } else {
          r.HasMax = true;
          r.Max = right.Value;
          r.MaxExclusive = op.size() == 1;
        }
      }
    } else {
      known = false;
    }
    // Anything more (arithmetic, COLLATE, a chain of comparisons, IN, LIKE, ...) makes the
    // whole predicate one the reader does not take.
    if (!known || !AtEnd()) {
      SkipPredicate();
      return {};
    }
    return result;
  }

  TOperand Operand() {
    Enter guard(*this);
    TOperand o;
    const TToken& t = Peek();
    if (t.Kind == TTok::Open) {
      // A parenthesised number, as PostgreSQL writes it before a cast: (0)::numeric.
      const size_t at = FPos;
      Next();
      if (SignedNumber(o.Value) && Peek().Kind == TTok::Close) {
        Next();
        o.Kind = Casts() ? TOperand::Number : TOperand::Other;
        return o;
      }
      FPos = at;
      Next();
      o.Kind = TOperand::Group;
      o.Allowed = Or();
      if (Peek().Kind != TTok::Close) throw TUnreadable{};
      Next();
      if (Peek().Kind == TTok::Op && Peek().Text == "::") o.Kind = TOperand::Other;
      return o;
    }
    if ((t.Kind == TTok::Op && (t.Text == "-" || t.Text == "+")) || t.Kind == TTok::Number) {
      if (SignedNumber(o.Value)) {
        o.Kind = Casts() ? TOperand::Number : TOperand::Other;
        return o;
      }
      // A sign before anything but a number (-c): an operand of its own kind.
      while (Peek().Kind == TTok::Op && (Peek().Text == "-" || Peek().Text == "+")) Next();
      Operand();
      return {};
    }
    if (t.Kind == TTok::Word && AtWord("CASE")) {
      SkipCase();
      return o;
    }
    if (t.Kind == TTok::Word || t.Kind == TTok::Quoted) {
      // A name, perhaps qualified by the table's; a name followed by '(' is a function call.
      std::string qualifier, name = t.Text;
      const bool keywordNull = t.Kind == TTok::Word && AtWord("NULL");
      Next();
      if (Peek().Kind == TTok::Dot && (Peek(1).Kind == TTok::Word || Peek(1).Kind == TTok::Quoted)) {
        qualifier = name;
        name = Peek(1).Text;
        Next();
        Next();
        if (Peek().Kind == TTok::Dot) return o;  // schema.table.column: not taken
      }
      if (Peek().Kind == TTok::Open) {
        SkipGroup();
        return o;
      }
      if (!keywordNull && SameWord(name, FColumn) &&
          (qualifier.empty() || (!FTable.empty() && SameWord(qualifier, FTable))))
        o.Kind = TOperand::Column;
      return o;
    }
    // Nothing where an operand belongs: the text is broken.
    if (t.Kind == TTok::End || t.Kind == TTok::Close) throw TUnreadable{};
    // A string, a parameter, an operator: not taken.
    Next();
    return o;
  }

  // Signs, then a decimal integer or real literal: its value. The position moves only when
  // it is one.
  bool SignedNumber(Extended& v) {
    size_t at = FPos;
    bool negative = false;
    while (Peek().Kind == TTok::Op && (Peek().Text == "-" || Peek().Text == "+")) {
      negative ^= Peek().Text == "-";
      Next();
    }
    const TToken& t = Peek();
    if (t.Kind != TTok::Number || t.Text.find_first_of("xX") != std::string::npos) {
      FPos = at;
      return false;
    }
    long double value = 0;
    const char* first = t.Text.data();
    const char* last = first + t.Text.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value)) {
      FPos = at;
      return false;
    }
    Next();
    v = negative ? -value : value;
    return true;
  }

  // PostgreSQL's casts after a number (`::integer`, `::double precision`, `::numeric(10,2)`):
  // true when every cast is to a number type, so the number keeps its value.
  bool Casts() {
    bool number = true;
    while (Peek().Kind == TTok::Op && Peek().Text == "::") {
      Next();
      std::string type;
      while (Peek().Kind == TTok::Word) {
        if (!type.empty()) type += ' ';
        type += Peek().Text;
        Next();
      }
      if (Peek().Kind == TTok::Open) SkipGroup();
      static const char* const kNumberTypes[] = {
          "integer", "int", "int2", "int4", "int8", "smallint", "bigint", "numeric", "decimal",
          "real", "float4", "float8", "double precision", "money"};
      bool known = false;
      for (const char* n : kNumberTypes) known = known || SameWord(type, n);
      number = number && known;
    }
    return number;
  }

  // From '(' past its ')'.
  void SkipGroup() {
    int depth = 0;
    do {
      const TTok k = Peek().Kind;
      if (k == TTok::End) throw TUnreadable{};
      if (k == TTok::Open) ++depth;
      if (k == TTok::Close) --depth;
      Next();
    } while (depth > 0);
  }

  // From CASE past its END (CASEs nest).
  void SkipCase() {
    int depth = 0;
    do {
      if (Peek().Kind == TTok::End) throw TUnreadable{};
      if (AtWord("CASE")) ++depth;
      if (AtWord("END")) --depth;
      if (Peek().Kind == TTok::Open) {
        SkipGroup();
        continue;
      }
      Next();
    } while (depth > 0);
  }

  // To the AND, OR or ')' that ends the predicate; the AND of a BETWEEN belongs to it.
  void SkipPredicate() {
    int betweens = 0;
    for (;;) {
      const TToken& t = Peek();
      if (t.Kind == TTok::End || t.Kind == TTok::Close || AtWord("OR")) return;
      if (AtWord("AND")) {
        if (betweens == 0) return;
        --betweens;
      } else if (AtWord("BETWEEN")) {
        ++betweens;
      } else if (t.Kind == TTok::Open) {
        SkipGroup();
        continue;
      } else if (AtWord("CASE")) {
        SkipCase();
        continue;
      }
      Next();
    }
  }

  // Deeply nested text is refused instead of exhausting the stack.
  struct Enter {
    explicit Enter(TRangeReader& r) : R(r) {
      if (++R.FDepth > kMaxDepth) throw TUnreadable{};
    }
    ~Enter() { --R.FDepth; }
    TRangeReader& R;
  };

  std::vector<TToken> FTok;
  size_t FPos = 0;
  int FDepth = 0;
  std::string_view FColumn, FTable;
};

}  // namespace

bool TValueRange::Contains(Extended v) const {
  if (HasMin && (v < Min || (MinExclusive && v == Min))) return false;
  if (HasMax && (v > Max || (MaxExclusive && v == Max))) return false;
  return true;
}

std::vector<std::string> SQLCheckTexts(std::string_view sql) {
  std::vector<std::string> out;
  std::vector<TToken> tok;
  try {
    tok = Tokenize(sql);
  } catch (const TUnreadable&) {
    return out;
  }
  for (size_t i = 0; i + 1 < tok.size(); ++i) {
    if (tok[i].Kind != TTok::Word || !SameWord(tok[i].Text, "CHECK") || tok[i + 1].Kind != TTok::Open)
      continue;
    int depth = 0;
    size_t j = i + 1;
    for (; j < tok.size() && tok[j].Kind != TTok::End; ++j) {
      if (tok[j].Kind == TTok::Open) ++depth;
      if (tok[j].Kind == TTok::Close && --depth == 0) break;
    }
    if (j >= tok.size() || tok[j].Kind != TTok::Close) break;  // unbalanced: nothing more
    const size_t from = tok[i + 1].Start + 1;
    out.emplace_back(sql.substr(from, tok[j].Start - from));
    i = j;
  }
  return out;
}

TValueRange SQLCheckRange(std::string_view expression, std::string_view column,
                          std::string_view table) {
  if (column.empty()) return {};
  try {
    TAllowed a = TRangeReader(Tokenize(expression), column, table).Read();
    // A rule no value passes is a mistake in the schema, not a range: the database tells it.
    if (a.None) return {};
    return a.Range;
  } catch (const TUnreadable&) {
    return {};
  }
}

TValueRange SQLColumnRange(std::string_view sql, std::string_view column, std::string_view table) {
  TAllowed all;
  for (const std::string& check : SQLCheckTexts(sql)) {
    TAllowed one{SQLCheckRange(check, column, table), false};
    all = Intersect(all, one);
    if (all.None) return {};
  }
  return all.Range;
}
