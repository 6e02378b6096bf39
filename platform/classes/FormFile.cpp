#include "platform/classes/FormFile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/classes/Published.h"
#include "platform/classes/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Strings.h"

namespace {

std::function<TComponent*(std::string_view)>& GlobalFinder() {
  static std::function<TComponent*(std::string_view)> f;
  return f;
}

// ---- writer ----------------------------------------------------------------------------------

std::string QuoteString(std::string_view s) {
  if (s.empty()) return "''";
  std::string out;
  bool inQuote = false;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      if (!inQuote) {
        out += '\'';
        inQuote = true;
      }
      if (c == '\'') out += '\'';
      out += ch;
    } else {
      if (inQuote) {
        out += '\'';
        inQuote = false;
      }
      out += '#';
      out += std::to_string(c);
    }
  }
  if (inQuote) out += '\'';
  return out;
}

class Writer {
 public:
  explicit Writer(TComponent* root) : root_(root) { root->GetPixelScale(scaleNum_, scaleDen_); }

  void Object(TComponent* c, int indent) {
    Indent(indent);
    out_ += "object ";
    if (!c->GetName().empty()) {
      out_ += c->GetName();
      out_ += ": ";
    }
    out_ += c->ClassName();
    out_ += '\n';
    c->SetComponentStateFlag(csWriting, true);
    Props(c, "", indent + 1, 0);
    c->SetComponentStateFlag(csWriting, false);
    c->GetChildren([&](TComponent* child) { Object(child, indent + 1); }, root_);
    Indent(indent);
    out_ += "end\n";
  }

  std::string Take() { return std::move(out_); }

 private:
  void Indent(int n) { out_.append(static_cast<size_t>(n) * 2, ' '); }

  void Line(int indent, const std::string& name, const std::string& value) {
    Indent(indent);
    out_ += name;
    out_ += " = ";
    out_ += value;
    out_ += '\n';
  }

  std::string RefName(TComponent* c) {
    if (c == root_ || c->Owner() == root_ || !c->Owner()) return c->GetName();
    return c->Owner()->GetName() + "." + c->GetName();
  }

  void Props(TObject* obj, const std::string& prefix, int indent, int depth) {
    if (depth > kMaxFormNesting) throw EWriteError("Sub-objects nest too deeply at " + prefix);
    for (const auto& sp : obj->ClassType().Properties()) {
      const TPropInfo& p = *sp;
      if (!p.Readable()) continue;
      std::string name = prefix + p.Name();
      if (p.Kind() == tkClass) {
        if (!p.IsStored(obj)) continue;
        TObject* v = p.GetObject(obj);
        if (!v) continue;
        if (auto* comp = dynamic_cast<TComponent*>(v)) {
          if (comp->ComponentStyle().Contains(csSubComponent)) Props(comp, name + ".", indent, depth + 1);
          else if (p.Writable() && !comp->GetName().empty()) Line(indent, name, RefName(comp));
          continue;
        }
        if (auto* items = dynamic_cast<TCollection*>(v)) {
          if (items->Count() == 0) continue;
          Indent(indent);
          out_ += name + " = <";
          for (int i = 0; i < items->Count(); ++i) {
            out_ += '\n';
            Indent(indent + 1);
            out_ += "item\n";
            Props(items->Items(i), "", indent + 2, depth + 1);
            Indent(indent + 1);
            out_ += "end";
          }
          out_ += ">\n";
          continue;
        }
        if (auto* list = dynamic_cast<TStrings*>(v)) {
          if (list->Count() == 0) continue;
          Indent(indent);
          out_ += name + ".Strings = (";
          for (int i = 0; i < list->Count(); ++i) {
            out_ += '\n';
            Indent(indent + 1);
            out_ += QuoteString(list->Get(i));
          }
          out_ += ")\n";
          continue;
        }
        Props(v, name + ".", indent, depth + 1);
        continue;
      }
      if (!p.Writable() || !p.ShouldWrite(obj)) continue;
      std::string text;
      switch (p.Kind()) {
        case tkString:
          text = QuoteString(p.GetStr(obj));
          break;
        case tkChar:
          text = QuoteString(std::string(1, static_cast<char>(p.GetOrd(obj))));
          break;
        case tkSet: {
          text = SetToString(p.Type(), static_cast<uint64_t>(p.GetOrd(obj)), false);
          for (size_t i = 0; (i = text.find(',', i)) != std::string::npos; i += 2) text.insert(i + 1, " ");
          text = "[" + text + "]";
          break;
        }
        default:
          if (p.IsPixels() && scaleNum_ != scaleDen_ && p.Kind() == tkInteger)
            text = std::to_string(DesignPixels(p.GetOrd(obj)));
          else
            text = GetPropText(obj, p);
          break;
      }
      Line(indent, name, text);
    }
  }

  // A length as designed: the shown one divided by the root's scale, to the nearest pixel (half
  // away from zero, so that negative font heights round as positive ones). For a scale of at
  // least 1 this gives back exactly the value that was multiplied.
  int64_t DesignPixels(int64_t shown) const {
    return std::llround(static_cast<double>(shown) * scaleDen_ / scaleNum_);
  }

  TComponent* root_;
  int scaleNum_ = 1, scaleDen_ = 1;
  std::string out_;
};

// ---- lexer and parser ------------------------------------------------------------------------

struct Pos {
  int line = 1;
  int col = 1;
};

enum TokKind { tEnd, tIdent, tInt, tFloat, tString, tSym, tBinary };

struct Token {
  TokKind kind = tEnd;
  Pos pos;
  std::string text;  // identifier, number text, decoded string, symbol, hex digits
};

[[noreturn]] void Fail(Pos pos, const std::string& what, std::string_view offending) {
  std::string off(offending.substr(0, 80));
  for (char& c : off)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  throw EReadError("Line " + std::to_string(pos.line) + ", column " + std::to_string(pos.col) + ": " + what +
                   (off.empty() ? std::string() : " '" + off + "'"));
}

class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  Token Next() {
    SkipBlanks();
    Token t;
    t.pos = pos_;
    if (i_ >= s_.size()) return t;
    char c = s_[i_];
    if (IsAlpha(c)) {
      size_t b = i_;
      while (i_ < s_.size() && (IsAlpha(s_[i_]) || IsDigit(s_[i_]) ||
                                (s_[i_] == '.' && i_ + 1 < s_.size() && IsAlpha(s_[i_ + 1]))))
        Advance();
      t.kind = tIdent;
      t.text = std::string(s_.substr(b, i_ - b));
      return t;
    }
    if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && i_ + 1 < s_.size() &&
                                   (IsDigit(s_[i_ + 1]) || s_[i_ + 1] == '$'))) {
      return Number(t);
    }
    if (c == '\'' || c == '#') return String(t);
    if (c == '{') return Binary(t);
    Advance();
    t.kind = tSym;
    t.text = std::string(1, c);
    return t;
  }

  Pos Where() const { return pos_; }

 private:
  static bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

  void Advance() {
    if (s_[i_] == '\n') {
      ++pos_.line;
      pos_.col = 1;
    } else {
      ++pos_.col;
    }
    ++i_;
  }

  void SkipBlanks() {
    while (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) <= ' ') Advance();
  }

  Token Number(Token& t) {
    size_t b = i_;
    if (s_[i_] == '-' || s_[i_] == '+') Advance();
    if (i_ < s_.size() && s_[i_] == '$') {
      Advance();
      size_t h = i_;
      while (i_ < s_.size() && IsHex(s_[i_])) Advance();
      if (i_ == h) Fail(t.pos, "Invalid number", s_.substr(b, i_ - b + 1));
      t.kind = tInt;
    } else {
      t.kind = tInt;
      while (i_ < s_.size() && IsDigit(s_[i_])) Advance();
      if (i_ + 1 < s_.size() && s_[i_] == '.' && IsDigit(s_[i_ + 1])) {
        t.kind = tFloat;
        Advance();
        while (i_ < s_.size() && IsDigit(s_[i_])) Advance();
      }
      if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
        t.kind = tFloat;
        Advance();
        if (i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+')) Advance();
        size_t d = i_;
        while (i_ < s_.size() && IsDigit(s_[i_])) Advance();
        if (i_ == d) Fail(t.pos, "Invalid number", s_.substr(b, i_ - b + 1));
      }
    }
    if (i_ < s_.size() && (IsAlpha(s_[i_]) || IsDigit(s_[i_])))
      Fail(t.pos, "Invalid number", s_.substr(b, i_ - b + 1));
    t.text = std::string(s_.substr(b, i_ - b));
    return t;
  }

  // 'quoted' and #nnn pieces, adjacent, form one string.
  Token String(Token& t) {
    t.kind = tString;
    while (i_ < s_.size() && (s_[i_] == '\'' || s_[i_] == '#')) {
      if (s_[i_] == '\'') {
        Pos start = pos_;
        size_t startIdx = i_;
        Advance();
        while (true) {
          if (i_ >= s_.size() || s_[i_] == '\n' || s_[i_] == '\r')
            Fail(start, "Unterminated string", s_.substr(startIdx, std::min<size_t>(i_ - startIdx, 20)));
          if (s_[i_] == '\'') {
            Advance();
            if (i_ < s_.size() && s_[i_] == '\'') {
              t.text += '\'';
              Advance();
              continue;
            }
            break;
          }
          t.text += s_[i_];
          Advance();
          Limit(t);
        }
      } else {
        Pos start = pos_;
        Advance();
        size_t d = i_;
        unsigned v = 0;
        while (i_ < s_.size() && IsDigit(s_[i_]) && i_ - d < 6) {
          v = v * 10 + static_cast<unsigned>(s_[i_] - '0');
          Advance();
        }
        if (i_ == d || v > 255 || (i_ < s_.size() && IsDigit(s_[i_])))
          Fail(start, "Invalid character code", s_.substr(d - 1, i_ - d + 1));
        t.text += static_cast<char>(v);
        Limit(t);
      }
    }
    return t;
  }

  Token Binary(Token& t) {
    t.kind = tBinary;
    Advance();
    while (true) {
      SkipBlanks();
      if (i_ >= s_.size()) Fail(t.pos, "Unterminated binary value", "{");
      if (s_[i_] == '}') {
        Advance();
        break;
      }
      if (!IsHex(s_[i_])) Fail(pos_, "Invalid binary value", s_.substr(i_, 1));
      t.text += s_[i_];
      Advance();
      if (t.text.size() > 2 * kMaxFormString) Fail(t.pos, "Binary value too long", "{");
    }
    return t;
  }

  void Limit(const Token& t) {
    if (t.text.size() > kMaxFormString) Fail(t.pos, "String too long", t.text.substr(0, 20));
  }

  std::string_view s_;
  size_t i_ = 0;
  Pos pos_;
};

struct PropLine;

struct Value {
  // tIdent, tInt, tFloat, tString, tBinary; tSym "[" for sets, "(" for lists, "<" for
  // collections
  TokKind kind = tEnd;
  Pos pos;
  std::string text;
  std::vector<std::string> items;
  std::vector<std::vector<PropLine>> collection;  // "<": each item's property lines
  std::vector<Pos> itemPos;
};

struct PropLine {
  std::string name;
  Pos pos;
  Value value;
};

struct Node {
  std::string name, cls;
  Pos pos, clsPos;
  std::vector<PropLine> props;
  std::vector<std::unique_ptr<Node>> children;
};

class Parser {
 public:
  explicit Parser(std::string_view s) : lex_(s) { Shift(); }

  std::unique_ptr<Node> Form() {
    auto n = Object(0);
    if (tok_.kind != tEnd) Fail(tok_.pos, "Text after the end of the form", tok_.text);
    return n;
  }

 private:
  void Shift() { tok_ = lex_.Next(); }
  bool IsWord(const char* w) const { return tok_.kind == tIdent && SameText(tok_.text, w); }
  bool IsSym(char c) const { return tok_.kind == tSym && tok_.text.size() == 1 && tok_.text[0] == c; }
  std::string Offending() const { return tok_.kind == tEnd ? std::string("end of text") : tok_.text; }

  std::unique_ptr<Node> Object(int depth) {
    if (depth >= kMaxFormNesting) Fail(tok_.pos, "Objects nest too deeply", tok_.text);
    if (!(IsWord("object") || IsWord("inherited") || IsWord("inline")))
      Fail(tok_.pos, "'object' expected", Offending());
    auto n = std::make_unique<Node>();
    n->pos = tok_.pos;
    Shift();
    if (tok_.kind != tIdent) Fail(tok_.pos, "Component name or class expected", Offending());
    std::string first = tok_.text;
    Pos firstPos = tok_.pos;
    Shift();
    if (IsSym(':')) {
      Shift();
      if (tok_.kind != tIdent) Fail(tok_.pos, "Class name expected", Offending());
      n->name = first;
      n->cls = tok_.text;
      n->clsPos = tok_.pos;
      Shift();
    } else {
      n->cls = first;
      n->clsPos = firstPos;
    }
    while (true) {
      if (tok_.kind == tEnd) Fail(tok_.pos, "'end' expected", "end of text");
      if (IsWord("end")) {
        Shift();
        return n;
      }
      if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
        n->children.push_back(Object(depth + 1));
        continue;
      }
      n->props.push_back(Property(depth));
    }
  }

  PropLine Property(int depth) {
    if (tok_.kind != tIdent) Fail(tok_.pos, "Property name expected", Offending());
    PropLine pl;
    pl.name = tok_.text;
    pl.pos = tok_.pos;
    Shift();
    if (!IsSym('=')) Fail(tok_.pos, "'=' expected", Offending());
    Shift();
    pl.value = ParseValue(depth);
    return pl;
  }

  // < item Name = value ... end item ... end >
  void Collection(Value& v, int depth) {
    if (depth + 1 >= kMaxFormNesting) Fail(tok_.pos, "Values nest too deeply", "<");
    v.kind = tSym;
    v.text = "<";
    Shift();
    while (!IsSym('>')) {
      if (!IsWord("item")) Fail(tok_.pos, "'item' or '>' expected", Offending());
      v.itemPos.push_back(tok_.pos);
      Shift();
      std::vector<PropLine> props;
      while (!IsWord("end")) {
        if (tok_.kind == tEnd) Fail(tok_.pos, "'end' expected", "end of text");
        props.push_back(Property(depth + 1));
      }
      Shift();
      v.collection.push_back(std::move(props));
    }
    Shift();
  }

  Value ParseValue(int depth) {
    Value v;
    v.pos = tok_.pos;
    switch (tok_.kind) {
      case tIdent:
      case tInt:
      case tFloat:
      case tBinary:
        v.kind = tok_.kind;
        v.text = tok_.text;
        Shift();
        return v;
      case tString:
        v.kind = tString;
        v.text = tok_.text;
        Shift();
        while (IsSym('+')) {  // 'long ' + 'string'
          Shift();
          if (tok_.kind != tString) Fail(tok_.pos, "String expected", Offending());
          v.text += tok_.text;
          if (v.text.size() > kMaxFormString) Fail(v.pos, "String too long", v.text.substr(0, 20));
          Shift();
        }
        return v;
      case tSym:
        if (IsSym('[')) {
          v.kind = tSym;
          v.text = "[";
          Shift();
          while (!IsSym(']')) {
            if (tok_.kind != tIdent && tok_.kind != tInt) Fail(tok_.pos, "Set element expected", Offending());
            v.items.push_back(tok_.text);
            Shift();
            if (IsSym(',')) {
              Shift();
              if (IsSym(']')) Fail(tok_.pos, "Set element expected", Offending());
            } else if (!IsSym(']')) {
              Fail(tok_.pos, "',' or ']' expected", Offending());
            }
          }
          Shift();
          return v;
        }
        if (IsSym('<')) {
          Collection(v, depth);
          return v;
        }
        if (IsSym('(')) {
          if (depth + 1 >= kMaxFormNesting) Fail(tok_.pos, "Values nest too deeply", "(");
          v.kind = tSym;
          v.text = "(";
          Shift();
          while (!IsSym(')')) {
            if (tok_.kind == tEnd) Fail(tok_.pos, "')' expected", "end of text");
            Value item = ParseValue(depth + 1);
            if (item.kind == tSym) Fail(item.pos, "Nested lists are not allowed", item.text);
            v.items.push_back(item.text);
          }
          Shift();
          return v;
        }
        [[fallthrough]];
      default:
        Fail(tok_.pos, "Property value expected", Offending());
    }
  }

  Lexer lex_;
  Token tok_;
};

// ---- building components ---------------------------------------------------------------------

struct Fixup {
  TObject* obj;
  const TPropInfo* prop;
  std::string name;
  Pos pos;
};

class Builder {
 public:
  Builder(TComponent* root, TComponent* owner) : givenRoot_(root), owner_(owner) {}

  TComponent* Build(const Node& top) {
    try {
      root_ = givenRoot_;
      if (root_) {
        const TClassInfo* cls = GetClass(top.cls);
        if (!cls || !root_->InheritsFrom(*cls)) Fail(top.clsPos, "The form's class does not match", top.cls);
        Begin(root_);
        if (!top.name.empty()) Apply([&] { root_->SetName(top.name); }, top.pos, top.name);
      } else {
        root_ = Create(top, owner_);
        createdRoot_ = true;
      }
      quietBefore_ = root_->BeginQuietInserts();
      quiet_ = true;
      Fill(root_, top);
      ResolveFixups();
      Finish();
      return root_;
    } catch (...) {
      Undo();
      throw;
    }
  }

 private:
  TComponent* Create(const Node& n, TComponent* owner) {
    const TClassInfo* cls = GetClass(n.cls);
    if (!cls) Fail(n.clsPos, "Class not found", n.cls);
    if (!cls->CanCreate()) Fail(n.clsPos, "Cannot create an instance of class", n.cls);
    TComponent* c = nullptr;
    Apply([&] { c = cls->Create(owner); }, n.clsPos, n.cls);
    created_.push_back(c);
    Begin(c);
    if (!n.name.empty()) Apply([&] { c->SetName(n.name); }, n.pos, n.name);
    return c;
  }

  void Begin(TComponent* c) {
    c->SetComponentStateFlag(csLoading, true);
    c->SetComponentStateFlag(csReading, true);
    read_.push_back(c);
  }

  void Fill(TComponent* c, const Node& n) {
    for (const auto& pl : n.props) ApplyProp(c, pl);
    for (const auto& child : n.children) {
      TComponent* cc = Create(*child, root_);
      Apply([&] { cc->SetParentComponent(c); }, child->pos, child->name);
      Fill(cc, *child);
    }
  }

  template <class F>
  void Apply(F&& f, Pos pos, std::string_view offending) {
    try {
      f();
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(pos, e.Message(), offending);
    } catch (const std::exception& e) {
      Fail(pos, e.what(), offending);
    }
  }

  void ApplyProp(TObject* c, const PropLine& pl) {
    // Walk "Font.Style" to the object that holds the last part.
    TObject* obj = c;
    std::string_view path = pl.name;
    while (true) {
      size_t dot = path.find('.');
      std::string_view part = path.substr(0, dot);
      if (dot == std::string_view::npos) {
        auto* list = dynamic_cast<TStrings*>(obj);
        if (list && SameText(part, "Strings") && obj != c) {
          if (pl.value.kind != tSym || pl.value.text != "(") Fail(pl.value.pos, "String list expected", pl.value.text);
          Apply([&] {
            list->BeginUpdate();
            try {
              list->Clear();
              for (const auto& s : pl.value.items) list->Add(s);
            } catch (...) {
              list->EndUpdate();
              throw;
            }
            list->EndUpdate();
          }, pl.value.pos, pl.name);
          return;
        }
        const TPropInfo* p = obj->ClassType().FindProperty(part);
        if (!p) Fail(pl.pos, "Property does not exist", pl.name);
        SetValue(obj, *p, pl);
        return;
      }
      const TPropInfo* p = obj->ClassType().FindProperty(part);
      if (!p) Fail(pl.pos, "Property does not exist", pl.name);
      if (p->Kind() != tkClass) Fail(pl.pos, "Property has no sub-properties", pl.name);
      TObject* sub = nullptr;
      Apply([&] { sub = p->GetObject(obj); }, pl.pos, pl.name);
      if (!sub) Fail(pl.pos, "Property is not assigned", pl.name);
      obj = sub;
      path.remove_prefix(dot + 1);
    }
  }

  void SetValue(TObject* obj, const TPropInfo& p, const PropLine& pl) {
    const Value& v = pl.value;
    if (!p.Writable()) Fail(pl.pos, "Property is read-only", pl.name);
    TTypeKind k = p.Kind();
    auto bad = [&] { Fail(v.pos, "Invalid property value for " + pl.name, v.kind == tString ? "'" + v.text + "'" : v.text); };
    if (k == tkClass && v.kind == tSym && v.text == "<") return FillCollection(obj, p, pl);
    switch (k) {
      case tkClass:
      case tkMethod:
        if (v.kind != tIdent) bad();
        fixups_.push_back({obj, &p, v.text, v.pos});
        return;
      case tkString:
        if (v.kind != tString) bad();
        Apply([&] { p.SetStr(obj, v.text); }, v.pos, v.text);
        return;
      case tkChar:
        if (v.kind == tString && v.text.size() == 1) {
          Apply([&] { p.SetOrd(obj, static_cast<unsigned char>(v.text[0])); }, v.pos, v.text);
          return;
        }
        if (v.kind != tInt) bad();
        break;
      case tkSet: {
        if (v.kind != tSym || v.text != "[") bad();
        std::string text = "[";
        for (size_t i = 0; i < v.items.size(); ++i) text += (i ? "," : "") + v.items[i];
        text += "]";
        ApplyText(obj, p, text, v);
        return;
      }
      case tkFloat:
        if (v.kind != tInt && v.kind != tFloat) bad();
        break;
      case tkInteger:
      case tkInt64:
        if (v.kind != tInt && v.kind != tIdent) bad();
        break;
      case tkEnumeration:
        if (v.kind != tIdent) bad();
        break;
      default:
        bad();
    }
    ApplyText(obj, p, v.text, v);
  }

  // The items in the file replace the collection's; each item's lines apply as a component's do.
  void FillCollection(TObject* obj, const TPropInfo& p, const PropLine& pl) {
    TCollection* items = nullptr;
    Apply([&] { items = dynamic_cast<TCollection*>(p.GetObject(obj)); }, pl.pos, pl.name);
    if (!items) Fail(pl.value.pos, "Property is not a collection", pl.name);
    items->BeginUpdate();
    try {
      Apply([&] { items->Clear(); }, pl.value.pos, pl.name);
      for (size_t i = 0; i < pl.value.collection.size(); ++i) {
        TCollectionItem* item = nullptr;
        Apply([&] { item = items->Add(); }, pl.value.itemPos[i], "item");
        for (const PropLine& line : pl.value.collection[i]) ApplyProp(item, line);
      }
    } catch (...) {
      items->EndUpdate();
      throw;
    }
    items->EndUpdate();
  }

  void ApplyText(TObject* obj, const TPropInfo& p, const std::string& text, const Value& v) {
    Apply([&] { SetPropText(obj, p, text); }, v.pos, text);
  }

  TComponent* FindRef(std::string_view name) {
    size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
      if (TComponent* c = root_->FindComponent(name)) return c;
      if (SameText(root_->GetName(), name)) return root_;
      auto& g = GlobalFinder();
      return g ? g(name) : nullptr;
    }
    std::string_view owner = name.substr(0, dot), rest = name.substr(dot + 1);
    TComponent* o = SameText(owner, root_->GetName()) ? root_ : nullptr;
    if (!o && GlobalFinder()) o = GlobalFinder()(owner);
    return o ? o->FindComponent(rest) : nullptr;
  }

  void ResolveFixups() {
    for (const Fixup& f : fixups_) {
      if (f.prop->Kind() == tkMethod) {
        const TMethodEntry* m = root_->ClassType().FindMethod(f.name);
        if (!m && root_->ComponentState().Contains(csDesigning)) {
          // A designer edits the form without the program's code: the handler's name is kept
          // (and written again), bound to nothing.
          Apply([&] {
            std::unique_ptr<TEventBase> ev = f.prop->GetEvent(f.obj);
            ev->SetMethodName(f.name);
            f.prop->SetEvent(f.obj, ev.get());
          }, f.pos, f.name);
          continue;
        }
        if (!m) Fail(f.pos, "Method not found in " + root_->ClassName(), f.name);
        if (f.prop->Type()->MethodSig && *m->Sig != *f.prop->Type()->MethodSig)
          Fail(f.pos, "Method does not fit event " + f.prop->Name(), f.name);
        Apply([&] {
          auto ev = m->Make(root_);
          f.prop->SetEvent(f.obj, ev.get());
        }, f.pos, f.name);
        continue;
      }
      TComponent* c = FindRef(f.name);
      if (!c) Fail(f.pos, "Component not found", f.name);
      Apply([&] { f.prop->SetObject(f.obj, c); }, f.pos, f.name);
    }
  }

  void EndQuiet() {
    if (quiet_) root_->EndQuietInserts(quietBefore_);
    quiet_ = false;
  }

  void Finish() {
    EndQuiet();
    for (TComponent* c : read_) c->SetComponentStateFlag(csReading, false);
    // Loaded runs once for every component, after every value and reference is in place.
    for (size_t i = 0; i < read_.size(); ++i) {
      TComponent* c = read_[i];
      try {
        c->Loaded();
      } catch (const Exception& e) {
        throw EReadError("Error while loading " + c->GetName() + ": " + e.Message());
      }
      c->SetComponentStateFlag(csLoading, false);
    }
  }

  void Undo() {
    if (root_) EndQuiet();
    for (TComponent* c : read_) {
      c->SetComponentStateFlag(csReading, false);
      c->SetComponentStateFlag(csLoading, false);
    }
    if (createdRoot_) {
      delete root_;
    } else {
      for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete *it;
    }
    root_ = nullptr;
  }

  TComponent* givenRoot_;
  TComponent* owner_;
  TComponent* root_ = nullptr;
  bool createdRoot_ = false;
  bool quiet_ = false;
  size_t quietBefore_ = 0;
  std::vector<TComponent*> created_;
  std::vector<TComponent*> read_;
  std::vector<Fixup> fixups_;
};

}  // namespace

std::string WriteComponentToText(TComponent* root) {
  Writer w(root);
  w.Object(root, 0);
  return w.Take();
}

TComponent* ReadComponentFromText(std::string_view text, TComponent* root, TComponent* owner) {
  Parser parser(text);
  std::unique_ptr<Node> top = parser.Form();
  Builder b(root, owner);
  return b.Build(*top);
}

void SetGlobalComponentFinder(std::function<TComponent*(std::string_view)> finder) {
  GlobalFinder() = std::move(finder);
}

void WriteComponentToFile(TComponent* root, const std::string& path) {
  std::string text = WriteComponentToText(root);
  try {
    WriteFileAtomic(path, text);
  } catch (const EInOutError& e) {
    throw EWriteError(e.Message());
  }
}

TComponent* ReadComponentFromFile(const std::string& path, TComponent* root, TComponent* owner) {
  std::string text;
  try {
    text = ReadFileLimited(path, kMaxFormFileSize);
  } catch (const EInOutError& e) {
    throw EReadError(e.Message());
  }
  return ReadComponentFromText(text, root, owner);
}
