// How much larger than designed forms are shown: the display's scale, as a percentage of the
// design resolution of 96 pixels per inch, in quarter steps from 100 to 400.
//
// It comes from VRQ_SCALE ("1.5", "2") when set, else from the X server's Xft.dpi resource
// (divided by 96), else 100. A scale is rounded to the nearest quarter so that lengths of
// whole design pixels map onto whole screen pixels in a few fixed patterns, and clamped to
// 1..4: a form designed at 96 dpi is never shown smaller than designed (its text would stop
// being legible, and a form saved from such a session could no longer give back its design's
// values exactly).
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

inline constexpr int kMinScalePercent = 100;
inline constexpr int kMaxScalePercent = 400;

// The text of VRQ_SCALE: a factor such as "1.5". Empty optional, with Problem set to one line
// saying why, when it is no number or outside 1..4.
std::optional<int> ParseScaleSetting(std::string_view Text, std::string& Problem);

// The X resource database's text (the root window's RESOURCE_MANAGER property): the value of
// its Xft.dpi line divided by 96, clamped to 1..4. Empty optional when there is no such line,
// or (with Problem set) when its value is no positive number.
std::optional<int> ScaleFromXResources(std::string_view Resources, std::string& Problem);

// The display's scale: Setting (VRQ_SCALE; null when unset) wins; else Resources (null when the
// display has none); else 100. A value that is ignored is told in one line on Err.
int ChooseDisplayScale(const char* Setting, const char* Resources, std::ostream& Err);

// V multiplied by M / D, to the nearest pixel (half away from zero, so that negative font
// heights round as positive ones). The form writer divides back the same way, which for a
// factor of at least 1 gives exactly the value that was multiplied.
int MulDivPixels(int V, int M, int D);
// V multiplied by Percent / 100.
inline int ScalePixels(int V, int Percent) { return MulDivPixels(V, Percent, 100); }
