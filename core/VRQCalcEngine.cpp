#include "core/VRQCalcEngine.h"

#include <cmath>

#include "core/VRQNumbers.h"
#include "platform/rtl/Locale.h"

// The calculator shows plain numbers whatever the application's display switches are.
static constexpr TVRQNumberOptions kPlain{};

static constexpr int kMaxDigits = 15;

static int SignificantDigits(const std::string& s) {
  int n = 0;
  bool leading = true;
  for (char c : s) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++n;
  }
  return n;
}

void TVRQCalcEngine::Start(Extended value, int decimals) {
  Clear();
  if (!std::isfinite(value)) value = 0;
  display_ = Float2EStr(value, decimals < 0 ? 0 : decimals, kPlain);
  value_ = value;
  entered_ = true;
}

void TVRQCalcEngine::ShowValue(Extended v) {
  value_ = v;
  const Extended a = std::fabs(v);
  if (v == 0) {
    display_ = "0";
    return;
  }
  if (a >= 1e15L || a < 1e-9L) {
    display_ = SciFloat2EStr(v, kMaxDigits - 1, kPlain);
    // Trailing zeros of the mantissa say nothing.
    const size_t e = display_.find('E');
    size_t end = e;
    while (end > 0 && display_[end - 1] == '0') --end;
    if (end > 0 && display_[end - 1] == DecimalSeparator) --end;
    display_.erase(end, e - end);
    return;
  }
  const int e10 = int(std::floor(std::log10(a)));
  display_ = Float2EStr(v, e10 >= kMaxDigits - 1 ? 0 : kMaxDigits - 1 - e10, kPlain);
  if (display_.find(DecimalSeparator) != std::string::npos) {
    while (!display_.empty() && display_.back() == '0') display_.pop_back();
    if (!display_.empty() && display_.back() == DecimalSeparator) display_.pop_back();
  }
}

void TVRQCalcEngine::SetEntryText(std::string text) {
  display_ = std::move(text);
  value_ = Str2Float(display_);
  entered_ = true;
}

void TVRQCalcEngine::Digit(int digit) {
  if (failed_ || digit < 0 || digit > 9) return;
  const char c = char('0' + digit);
  if (!typing_) {
    typing_ = true;
    SetEntryText(std::string(1, c));
  } else if (display_ == "0" || display_ == "-0") {
    display_.back() = c;
    SetEntryText(display_);
  } else if (SignificantDigits(display_) < kMaxDigits) {
    SetEntryText(display_ + c);
  }
}

void TVRQCalcEngine::DecimalPoint() {
  if (failed_) return;
  if (!typing_) {
    typing_ = true;
    SetEntryText(std::string("0") + DecimalSeparator);
  } else if (display_.find(DecimalSeparator) == std::string::npos) {
    SetEntryText(display_ + DecimalSeparator);
  }
}

bool TVRQCalcEngine::Compute() {
  Extended r = 0;
  switch (pending_) {
    case opAdd: r = left_ + value_; break;
    case opSubtract: r = left_ - value_; break;
    case opMultiply: r = left_ * value_; break;
    case opDivide:
      if (value_ == 0) {
        failed_ = true;
        value_ = left_;
        display_ = "Cannot divide by zero";
        return false;
      }
      r = left_ / value_;
      break;
    case opNone: return true;
  }
  if (!std::isfinite(r)) {
    failed_ = true;
    value_ = left_;
    display_ = "Overflow";
    return false;
  }
  ShowValue(r);
  left_ = r;
  return true;
}

void TVRQCalcEngine::Operator(TOperator op) {
  if (failed_ || op == opNone) return;
  if (pending_ == opNone)
    left_ = value_;
  else if (entered_ && !Compute())
    return;
  pending_ = op;
  typing_ = false;
  entered_ = false;
}

void TVRQCalcEngine::Equals() {
  if (failed_ || pending_ == opNone) return;
  if (Compute()) pending_ = opNone;
  typing_ = false;
  entered_ = true;
}

void TVRQCalcEngine::Percent() {
  if (failed_) return;
  if (pending_ == opAdd || pending_ == opSubtract)
    ShowValue(left_ * value_ / 100);
  else
    ShowValue(value_ / 100);
  typing_ = false;
  entered_ = true;
}

void TVRQCalcEngine::ChangeSign() {
  if (failed_) return;
  if (typing_) {
    SetEntryText(display_[0] == '-' ? display_.substr(1) : "-" + display_);
  } else {
    ShowValue(-value_);
    entered_ = true;
  }
}

void TVRQCalcEngine::Clear() {
  display_ = "0";
  value_ = left_ = 0;
  pending_ = opNone;
  typing_ = entered_ = failed_ = false;
}

void TVRQCalcEngine::ClearEntry() {
  if (failed_) {
    Clear();
    return;
  }
  typing_ = false;
  SetEntryText("0");
}

void TVRQCalcEngine::Backspace() {
  if (failed_ || !typing_) return;
  std::string s = display_;
  s.pop_back();
  if (s.empty() || s == "-") s = "0";
  SetEntryText(s);
}

bool TVRQCalcEngine::Key(char key) {
  if (key >= '0' && key <= '9') {
    Digit(key - '0');
  } else if (key == DecimalSeparator || key == '.' || key == ',') {
    DecimalPoint();
  } else {
    switch (key) {
      case '+': Operator(opAdd); break;
      case '-': Operator(opSubtract); break;
      case '*': case 'x': case 'X': Operator(opMultiply); break;
      case '/': Operator(opDivide); break;
      case '=': Equals(); break;
      case '%': Percent(); break;
      case '\b': Backspace(); break;
      case 'C': case 'c': Clear(); break;
      case 'E': case 'e': ClearEntry(); break;
      case '_': ChangeSign(); break;
      default: return false;
    }
  }
  return true;
}
