#include "platform/controls/DisplayScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A whole decimal number ("1.5", "144", "96.0"); nothing else on the line.
std::optional<double> Number(std::string_view s) {
  s = Trim(s);
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

int Quarters(double factor) {
  int percent = static_cast<int>(std::lround(factor * 4)) * 25;
  return std::clamp(percent, kMinScalePercent, kMaxScalePercent);
}

}  // namespace

std::optional<int> ParseScaleSetting(std::string_view Text, std::string& Problem) {
  std::optional<double> v = Number(Text);
  if (!v || *v < kMinScalePercent / 100.0 || *v > kMaxScalePercent / 100.0) {
    Problem = "VRQ_SCALE='" + std::string(Text) +
              "' ignored: it must be a factor from 1 to 4, such as 1.5";
    return std::nullopt;
  }
  return Quarters(*v);
}

std::optional<int> ScaleFromXResources(std::string_view Resources, std::string& Problem) {
  std::optional<std::string_view> value;
  // One resource a line, "name:\tvalue"; a later line overrides an earlier one.
  while (!Resources.empty()) {
    size_t nl = Resources.find('\n');
    std::string_view line = Resources.substr(0, nl);
    Resources = nl == std::string_view::npos ? std::string_view() : Resources.substr(nl + 1);
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == "Xft.dpi")
      value = Trim(line.substr(colon + 1));
  }
  if (!value) return std::nullopt;
  std::optional<double> dpi = Number(*value);
  if (!dpi || *dpi <= 0) {
    Problem = "Xft.dpi '" + std::string(*value) + "' ignored: it is no number of dots per inch";
    return std::nullopt;
  }
  return Quarters(*dpi / 96);
}

int ChooseDisplayScale(const char* Setting, const char* Resources, std::ostream& Err) {
  std::string problem;
  if (Setting) {
    if (std::optional<int> s = ParseScaleSetting(Setting, problem)) return *s;
    Err << problem << '\n';
    problem.clear();
  }
  if (Resources) {
    if (std::optional<int> s = ScaleFromXResources(Resources, problem)) return *s;
    if (!problem.empty()) Err << problem << '\n';
  }
  return kMinScalePercent;
}

int MulDivPixels(int V, int M, int D) {
  if (M == D || D == 0) return V;
  return static_cast<int>(std::lround(static_cast<double>(V) * M / D));
}
