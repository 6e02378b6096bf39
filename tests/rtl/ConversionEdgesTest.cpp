// Number and date texts in the cases where a careless conversion goes wrong: rounding twice,
// more digits than the display rule, digits a subnormal value does not have, milliseconds that
// do not read back, a repeated date, the end of the calendar, an hour typed alone. Each case
// with its neighbours (other precisions and formats, both signs) so a mend does not move them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Numbers.h"

namespace {

// A time read back from text, or "refused".
std::string ReadTime(bool (*reader)(const std::string&, TDateTime&), const std::string& text) {
  TDateTime v;
  if (!reader(text, v)) return "refused";
  return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", v);
}

TDateTime At(Word h, Word n, Word s, Word z) { return EncodeTime(h, n, s, z); }

const TDateTime kChristmas = EncodeDateTime(2000, 12, 24, 10, 30, 0, 0);
const TDateTime kLastHalfMs = 2958465.999999999;  // 9999-12-31, half a millisecond to midnight
const long double kMinSubnormal = std::numeric_limits<double>::denorm_min();  // 4.94e-324
const long double kMaxSubnormal = 2.2250738585072009e-308;
const long double kMinNormal = std::numeric_limits<double>::min();  // 2.2250738585072014e-308
const long double kExtendedSubnormal = std::numeric_limits<long double>::denorm_min();

struct Case {
  const char* Call;
  std::function<std::string()> Text;
  const char* Expected;
};
#define CASE(call, expected) {#call, [] { return std::string(call); }, expected}

const Case kCases[] = {
    // Fixed, number and currency formats round once, to whichever of the precision and the
    // decimals keeps fewer digits.
    CASE(FloatToStrF(123.456, ffFixed, 4, 0), "123"),
    CASE(FloatToStrF(-123.456, ffFixed, 4, 0), "-123"),
    CASE(FloatToStrF(123.456, ffFixed, 4, 2), "123.50"),
    CASE(FloatToStrF(123.456, ffFixed, 5, 2), "123.46"),
    CASE(FloatToStrF(123.456, ffFixed, 3, 0), "123"),
    CASE(FloatToStrF(2.67499999, ffFixed, 8, 2), "2.67"),
    CASE(FloatToStrF(-2.67499999, ffFixed, 8, 2), "-2.67"),
    CASE(FloatToStrF(2.67499999, ffFixed, 15, 2), "2.67"),
    CASE(FloatToStrF(2.67499999, ffFixed, 8, 7), "2.6750000"),
    CASE(FloatToStrF(2.675, ffFixed, 15, 2), "2.68"),
    CASE(FloatToStrF(0.005, ffFixed, 15, 2), "0.01"),
    CASE(FloatToStrF(-0.005, ffFixed, 1, 2), "-0.01"),
    CASE(FloatToStrF(99999.5, ffFixed, 5, 0), "1.0000E+5"),
    CASE(FloatToStrF(1234.456, ffNumber, 5, 0), "1,234"),
    CASE(FloatToStrF(-1234.456, ffNumber, 5, 0), "-1,234"),
    CASE(FloatToStrF(1234.456, ffNumber, 5, 1), "1,234.5"),
    CASE(FloatToStrF(2.67499999, ffCurrency, 8, 2), "$2.67"),
    CASE(FloatToStrF(-2.67499999, ffCurrency, 8, 2), "($2.67)"),
    CASE(FloatToStrF(123.456, ffCurrency, 4, 0), "$123"),
    // FloatToStr shows 15 significant digits; stored text keeps the shortest that reads back.
    CASE(FloatToStr(0.1 + 0.2), "0.3"),
    CASE(FloatToStr(-(0.1 + 0.2)), "-0.3"),
    CASE(FloatToStr(1.0 / 3), "0.333333333333333"),
    CASE(FloatToStr(1.0L / 3), "0.333333333333333"),
    CASE(FloatToStr(0.1), "0.1"),
    CASE(FloatToStr(123456789012345678.0), "1.23456789012346E17"),
    CASE(FloatToStr(1e15), "1E15"),
    CASE(FloatToRoundTripStr(0.1 + 0.2), "0.30000000000000004"),
    CASE(FloatToRoundTripStr(-(0.1 + 0.2)), "-0.30000000000000004"),
    // Subnormal values show their own digits, not zeros after their few shortest ones.
    CASE(FloatToStrF(kMinSubnormal, ffExponent, 15, 0), "4.94065645841247E-324"),
    CASE(FloatToStrF(-kMinSubnormal, ffExponent, 15, 0), "-4.94065645841247E-324"),
    CASE(FloatToStrF(kMinSubnormal, ffExponent, 3, 0), "4.94E-324"),
    CASE(FloatToStrF(kMinSubnormal, ffGeneral, 15, 0), "4.94065645841247E-324"),
    CASE(FloatToStr(kMinSubnormal), "4.94065645841247E-324"),
    CASE(FloatToStrF(kMaxSubnormal, ffExponent, 17, 0), "2.2250738585072009E-308"),
    CASE(FloatToStrF(kMinNormal, ffExponent, 17, 0), "2.2250738585072014E-308"),
    CASE(FloatToStrF(kExtendedSubnormal, ffExponent, 15, 0), "3.64519953188247E-4951"),
    CASE(FloatToRoundTripStr(kMinSubnormal), "5E-324"),
    // zz is the three-digit millisecond, like zzz, and reads back as the same time.
    CASE(FormatDateTime("hh:nn:ss.zz", At(9, 5, 7, 89)), "09:05:07.089"),
    CASE(FormatDateTime("hh:nn:ss.zzz", At(9, 5, 7, 89)), "09:05:07.089"),
    CASE(FormatDateTime("hh:nn:ss.z", At(9, 5, 7, 89)), "09:05:07.89"),
    CASE(FormatDateTime("s.zz", At(9, 5, 7, 0)), "7.000"),
    CASE(ReadTime(TryStrToTime, FormatDateTime("hh:nn:ss.zz", At(9, 5, 7, 89))),
         "1899-12-30 09:05:07.089"),
    // c, cc, ccc: one date and time.
    CASE(FormatDateTime("c", kChristmas), "12/24/2000 10:30:00 AM"),
    CASE(FormatDateTime("cc", kChristmas), "12/24/2000 10:30:00 AM"),
    CASE(FormatDateTime("ccc", EncodeDate(2000, 12, 24)), "12/24/2000"),
    CASE(FormatDateTime("\"at\" cc", kChristmas), "at 12/24/2000 10:30:00 AM"),
    // The last half millisecond of the calendar stays on its last day.
    CASE(DateToStr(kLastHalfMs), "12/31/9999"),
    CASE(TimeToStr(kLastHalfMs), "11:59:59 PM"),
    CASE(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", kLastHalfMs), "9999-12-31 23:59:59.999"),
    CASE(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", 2958464.999999999), "9999-12-31 00:00:00.000"),
    CASE(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", -1.9999999999), "1899-12-30 00:00:00.000"),
    CASE(DateToStr(2958466.0), "0/0/0000"),
    // An hour alone is that hour, in a time as in a date and time.
    CASE(ReadTime(TryStrToTime, "9"), "1899-12-30 09:00:00.000"),
    CASE(ReadTime(TryStrToTime, " 9 pm "), "1899-12-30 21:00:00.000"),
    CASE(ReadTime(TryStrToTime, "23"), "1899-12-30 23:00:00.000"),
    CASE(ReadTime(TryStrToTime, "24"), "refused"),
    CASE(ReadTime(TryStrToTime, "9:"), "refused"),
    CASE(ReadTime(TryStrToDateTime, "12/24/2000 10"), "2000-12-24 10:00:00.000"),
    CASE(ReadTime(TryStrToDateTime, "12/24/2000 10 PM"), "2000-12-24 22:00:00.000"),
    CASE(ReadTime(TryStrToDateTime, "12/24/2000 25"), "refused"),
    CASE(ReadTime(TryStrToDateTime, "9"), "1899-12-30 09:00:00.000"),
    CASE(ReadTime(TryStrToDate, "9"), "refused"),
};
#undef CASE

TEST(ConversionEdges, RoundOnceShowOnlyTheDigitsAValueHasAndReadBackWhatWasWritten) {
  SetUSLocale();
  for (const Case& c : kCases) EXPECT_EQ(c.Text(), c.Expected) << c.Call;
}

}  // namespace
