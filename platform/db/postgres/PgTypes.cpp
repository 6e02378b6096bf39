#include "platform/db/postgres/PgTypes.h"

#include <charconv>
#include <cmath>

#include "platform/db/SQLValueText.h"
#include "platform/rtl/Win1252.h"

namespace {


// bytea's hex output "\x0a1b..." as raw bytes; false for anything else.
bool DecodeHexBytes(std::string_view s, std::string& out) {
  if (s.size() < 2 || s[0] != '\\' || s[1] != 'x' || s.size() % 2) return false;
  out.clear();
  out.reserve((s.size() - 2) / 2);
  for (size_t i = 2; i < s.size(); i += 2) {
    unsigned char byte = 0;
    auto r = std::from_chars(s.data() + i, s.data() + i + 2, byte, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + i + 2) return false;
    out += char(byte);
  }
  return true;
}

// "2024-02-29 13:45:30.25+01", "...-05:30": the time in the session's zone without its offset.
std::string_view WithoutOffset(std::string_view s) {
  size_t sign = s.find_last_of("+-");
  if (sign != std::string_view::npos && sign > 10) return s.substr(0, sign);
  return s;
}

template <class T>
bool ParseNumber(std::string_view s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

TFieldType PgFieldType(unsigned oid, int typmod, int& size) {
  size = 0;
  switch (oid) {
    case kPgInt2: return ftSmallint;
    case kPgInt4: return ftInteger;
    case kPgInt8:
    case kPgOid: return ftLargeint;
    case kPgFloat4:
    case kPgFloat8: return ftFloat;
    case kPgMoney: return ftCurrency;
    case kPgNumeric: {
      if (typmod < 4) return ftFloat;  // no precision given: any size, any scale
      int precision = ((typmod - 4) >> 16) & 0xffff;
      int scale = (((typmod - 4) & 0x7ff) ^ 1024) - 1024;
      if (scale < 0 || scale > 4 || precision - scale > 14) return ftFloat;
      size = scale;
      return ftBCD;
    }
    case kPgBool: return ftBoolean;
    case kPgDate: return ftDate;
    case kPgTime: return ftTime;
    case kPgTimestamp:
    case kPgTimestamptz: return ftDateTime;
    case kPgBytea: return ftMemo;
    case kPgVarchar:
    case kPgBpchar:
      size = typmod >= 4 ? typmod - 4 : 0;
      return ftString;
    case kPgName:
      size = 63;
      return ftString;
    default: return ftString;
  }
}

std::string PgQuoteIdent(std::string_view name) { return QuoteSQLIdent(name); }

TFieldValue PgReadValue(std::string_view text, TFieldType type, unsigned oid) {
  switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint: {
      int64_t i;
      return ParseNumber(text, i) ? TFieldValue(i) : TFieldValue{};
    }
    case ftBoolean:
      if (text == "t") return int64_t(1);
      if (text == "f") return int64_t(0);
      return TFieldValue{};
    case ftFloat: {
      double d;
      return ParseNumber(text, d) && std::isfinite(d) ? TFieldValue(d) : TFieldValue{};
    }
    case ftCurrency:
    case ftBCD: {
      Currency c;
      if (oid == kPgMoney) {
        // The session's monetary locale is C: "-$1,234.56" (or "($1,234.56)").
        std::string plain;
        for (char ch : text) {
          if (ch == '(') plain += '-';
          else if (ch != '$' && ch != ',' && ch != ')' && ch != ' ') plain += ch;
        }
        return ParseDecimalCurrency(plain, c) ? TFieldValue(c) : TFieldValue{};
      }
      return ParseDecimalCurrency(text, c) ? TFieldValue(c) : TFieldValue{};
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
      TDateTime v;
      if (oid == kPgTimestamptz) text = WithoutOffset(text);
      if (!ISOToDateTime(text, v) || v < -693593.0 || v >= 2958466.0) return TFieldValue{};
      if (type == ftDate) return std::trunc(v);
      if (type == ftTime) return std::fabs(v - std::trunc(v));
      return v;
    }
    case ftMemo:
      if (oid == kPgBytea) {
        std::string bytes;
        return DecodeHexBytes(text, bytes) ? TFieldValue(std::move(bytes)) : TFieldValue{};
      }
      return Utf8ToWin1252(text);
    case ftString:
    case ftWideString:
      return Utf8ToWin1252(text);
    case ftUnknown: break;
  }
  return TFieldValue{};
}

TPgParam PgWriteParam(const TFieldValue& v, TFieldType type, unsigned oid) {
  TPgParam p;
  if (IsNullValue(v)) {
    p.Null = true;
  } else if (const int64_t* i = std::get_if<int64_t>(&v)) {
    if (type == ftBoolean) p.Value = *i ? "true" : "false";
    else p.Value = std::to_string(*i);
  } else if (const double* d = std::get_if<double>(&v)) {
    if (type == ftDate || type == ftTime || type == ftDateTime) {
      p.Value = DateTimeToISO(*d, type);
    } else {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, *d);  // shortest text that reads back exactly
      p.Value.assign(buf, r.ptr);
    }
  } else if (const Currency* c = std::get_if<Currency>(&v)) {
    p.Value = CurrencyToDecimalText(*c);
    // money reads its input by the server's monetary locale; numeric text is locale-free.
    if (oid == kPgMoney) p.Type = kPgNumeric;
  } else if (const std::string* s = std::get_if<std::string>(&v)) {
    if (oid == kPgBytea) {
      p.Value = *s;
      p.Binary = true;
      p.Type = kPgBytea;
    } else {
      p.Value = Win1252ToUtf8(*s);
    }
  }
  return p;
}
