// Speed of the core's number and date text against the standard library on the same values:
// Int2EStr against std::to_chars, Float2EStr/Float2CEStr with two decimals against
// std::to_chars(fixed, 2), Str2Float against std::from_chars, Date2Str/Str2Date against
// strftime/strptime with the equivalent format. Each pair works over the same inputs; the
// "String" variants of the standard calls also build the std::string the core returns.
#include <benchmark/benchmark.h>

#include <charconv>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "core/VRQDates.h"
#include "core/VRQNumbers.h"
#include "platform/rtl/Locale.h"

static constexpr size_t kCount = 4096;

// Integers of every length (1 to 20 characters), or of field-sized lengths (up to 10 digits).
static std::vector<int64_t> MakeInts(int minShift) {
  std::mt19937_64 rng(1);
  std::vector<int64_t> out;
  for (size_t i = 0; i < kCount; ++i)
    out.push_back(int64_t(rng()) >> (minShift + int(rng() % unsigned(64 - minShift))));
  return out;
}

static const std::vector<int64_t>& Ints(int set) {
  static const std::vector<int64_t> all = MakeInts(0), short10 = MakeInts(30);
  return set == 0 ? all : short10;
}

static const std::vector<double>& Doubles() {
  static const std::vector<double> v = [] {
    std::mt19937_64 rng(2);
    std::uniform_real_distribution<double> d(-1e6, 1e6);
    std::vector<double> out;
    for (size_t i = 0; i < kCount; ++i) out.push_back(d(rng));
    return out;
  }();
  return v;
}

static const std::vector<std::string>& FloatTexts() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> out;
    for (double d : Doubles()) {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 2);
      out.emplace_back(buf, r.ptr);
    }
    return out;
  }();
  return v;
}

// Days between 1950 and 2049, as TDateTime and as time_t.
static const std::vector<int>& Days() {
  static const std::vector<int> v = [] {
    std::mt19937_64 rng(3);
    std::vector<int> out;
    for (size_t i = 0; i < kCount; ++i) out.push_back(18264 + int(rng() % 36524));
    return out;
  }();
  return v;
}

static const std::vector<std::string>& DateTexts() {
  static const std::vector<std::string> v = [] {
    SetUSLocale();
    std::vector<std::string> out;
    for (int d : Days()) out.push_back(Date2Str(d));
    return out;
  }();
  return v;
}

static void BM_Int2EStr(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    std::string s = Int2EStr(Ints(int(state.range(0)))[i++ % kCount]);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Int2EStr)->Arg(0)->Arg(1);

static void BM_ToCharsInt(benchmark::State& state) {
  size_t i = 0;
  char buf[32];
  for (auto _ : state) {
    auto r = std::to_chars(buf, buf + sizeof buf, Ints(int(state.range(0)))[i++ % kCount]);
    benchmark::DoNotOptimize(r.ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ToCharsInt)->Arg(0)->Arg(1);

static void BM_ToCharsIntString(benchmark::State& state) {
  size_t i = 0;
  char buf[32];
  for (auto _ : state) {
    auto r = std::to_chars(buf, buf + sizeof buf, Ints(int(state.range(0)))[i++ % kCount]);
    std::string s(buf, r.ptr);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ToCharsIntString)->Arg(0)->Arg(1);

static void BM_Float2EStr2(benchmark::State& state) {
  SetUSLocale();
  size_t i = 0;
  for (auto _ : state) {
    std::string s = Float2EStr(Doubles()[i++ % kCount], 2);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Float2EStr2);

static void BM_Float2CEStr2(benchmark::State& state) {
  SetUSLocale();
  size_t i = 0;
  for (auto _ : state) {
    std::string s = Float2CEStr(Doubles()[i++ % kCount], 2);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Float2CEStr2);

static void BM_ToCharsFixed2(benchmark::State& state) {
  size_t i = 0;
  char buf[64];
  for (auto _ : state) {
    auto r = std::to_chars(buf, buf + sizeof buf, Doubles()[i++ % kCount],
                           std::chars_format::fixed, 2);
    benchmark::DoNotOptimize(r.ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ToCharsFixed2);

static void BM_ToCharsFixed2String(benchmark::State& state) {
  size_t i = 0;
  char buf[64];
  for (auto _ : state) {
    auto r = std::to_chars(buf, buf + sizeof buf, Doubles()[i++ % kCount],
                           std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ToCharsFixed2String);

static void BM_Str2Float(benchmark::State& state) {
  SetUSLocale();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Str2Float(FloatTexts()[i++ % kCount]));
}
BENCHMARK(BM_Str2Float);

static void BM_FromCharsDouble(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    const std::string& t = FloatTexts()[i++ % kCount];
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_FromCharsDouble);

static void BM_FromCharsLongDouble(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    const std::string& t = FloatTexts()[i++ % kCount];
    long double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_FromCharsLongDouble);

static void BM_Date2Str(benchmark::State& state) {
  SetUSLocale();  // M/d/yyyy
  size_t i = 0;
  for (auto _ : state) {
    std::string s = Date2Str(Days()[i++ % kCount]);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Date2Str);

static void BM_Strftime(benchmark::State& state) {
  size_t i = 0;
  char buf[32];
  for (auto _ : state) {
    const time_t t = time_t(Days()[i++ % kCount] - 25569) * 86400;
    struct tm tm;
    gmtime_r(&t, &tm);
    const size_t n = strftime(buf, sizeof buf, "%-m/%-d/%Y", &tm);
    std::string s(buf, n);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Strftime);

static void BM_Str2Date(benchmark::State& state) {
  SetUSLocale();
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Str2Date(DateTexts()[i++ % kCount]));
}
BENCHMARK(BM_Str2Date);

static void BM_Strptime(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    struct tm tm {};
    strptime(DateTexts()[i++ % kCount].c_str(), "%m/%d/%Y", &tm);
    benchmark::DoNotOptimize(timegm(&tm));
  }
}
BENCHMARK(BM_Strptime);

BENCHMARK_MAIN();
