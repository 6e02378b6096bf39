// Speed of the run-time library's conversions that controls run on every keystroke and redraw.
#include <benchmark/benchmark.h>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

const TDateTime kWhen = EncodeDateTime(2026, 12, 24, 14, 7, 9, 45);

void BM_FormatDateTimeC(benchmark::State& st) {
  SetUSLocale();
  for (auto _ : st) benchmark::DoNotOptimize(FormatDateTime("c", kWhen));
}
BENCHMARK(BM_FormatDateTimeC);

void BM_FormatDateTimeLong(benchmark::State& st) {
  SetUSLocale();
  for (auto _ : st) benchmark::DoNotOptimize(FormatDateTime("dddd, mmmm d, yyyy hh:nn:ss.zzz", kWhen));
}
BENCHMARK(BM_FormatDateTimeLong);

void BM_StrToDateTime(benchmark::State& st) {
  SetUSLocale();
  const std::string text = DateTimeToStr(kWhen);
  for (auto _ : st) benchmark::DoNotOptimize(StrToDateTime(text));
}
BENCHMARK(BM_StrToDateTime);

void BM_DecodeDateTime(benchmark::State& st) {
  Word y, m, d, h, n, s, z;
  TDateTime v = kWhen;
  for (auto _ : st) {
    DecodeDateTime(v, y, m, d, h, n, s, z);
    benchmark::DoNotOptimize(y + m + d + h + n + s + z);
    v += 1.0001;
    if (v > 2900000) v = 0;
  }
}
BENCHMARK(BM_DecodeDateTime);

void BM_FloatToStr(benchmark::State& st) {
  SetUSLocale();
  long double v = 1234.5678;
  for (auto _ : st) benchmark::DoNotOptimize(FloatToStr(v));
}
BENCHMARK(BM_FloatToStr);

void BM_FloatToStrF(benchmark::State& st) {
  SetUSLocale();
  long double v = 1234.5678;
  for (auto _ : st) benchmark::DoNotOptimize(FloatToStrF(v, 2));
}
BENCHMARK(BM_FloatToStrF);

void BM_StrToFloat(benchmark::State& st) {
  SetUSLocale();
  const std::string text = "-1234.5678";
  for (auto _ : st) benchmark::DoNotOptimize(StrToFloat(text));
}
BENCHMARK(BM_StrToFloat);

void BM_CurrencyText(benchmark::State& st) {
  SetUSLocale();
  const Currency c = Currency::FromRaw(-12345678901);
  for (auto _ : st) benchmark::DoNotOptimize(StrToCurr(CurrToStr(c)));
}
BENCHMARK(BM_CurrencyText);

void BM_CurrencyMulDiv(benchmark::State& st) {
  Currency a = Currency::FromRaw(123456789), b = Currency::FromRaw(31415);
  for (auto _ : st) {
    benchmark::DoNotOptimize(a * b / b);
  }
}
BENCHMARK(BM_CurrencyMulDiv);

std::string SampleText() {
  std::string s;
  while (s.size() < 1024) s += Utf8ToWin1252("Grüße aus Köln – 12,50 € für Crème brûlée; ");
  return s;
}

void BM_Win1252ToUtf8_1KiB(benchmark::State& st) {
  const std::string text = SampleText();
  for (auto _ : st) benchmark::DoNotOptimize(Win1252ToUtf8(text));
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Win1252ToUtf8_1KiB);

void BM_Utf8ToWin1252_1KiB(benchmark::State& st) {
  const std::string text = Win1252ToUtf8(SampleText());
  for (auto _ : st) benchmark::DoNotOptimize(Utf8ToWin1252(text));
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Utf8ToWin1252_1KiB);

void BM_AnsiUpperCase_1KiB(benchmark::State& st) {
  const std::string text = SampleText();
  for (auto _ : st) benchmark::DoNotOptimize(AnsiUpperCase(text));
  st.SetBytesProcessed(int64_t(st.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_AnsiUpperCase_1KiB);

}  // namespace

BENCHMARK_MAIN();
