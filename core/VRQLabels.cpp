#include "core/VRQLabels.h"

#include <date/tz.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "core/VRQMessages.h"
#include "core/VRQTimeZones.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"
#include "platform/controls/Timer.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/Win1252.h"

namespace {

constexpr double kUnixEpochDay = 25569.0;  // 1 January 1970 as a TDateTime

TDateTime UTCNow() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochDay + double(ms) / 86400000.0;
}

}  // namespace

// --- TVRQCustomLabel ----------------------------------------------------------------------

TVRQCustomLabel::TVRQCustomLabel(TComponent* AOwner) : TLabel(AOwner) {}

void TVRQCustomLabel::SetStyle(TVRQLabelStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Invalidate();
}

void TVRQCustomLabel::Paint(TCanvas& Canvas) {
  const TRect r{0, 0, FWidth, FHeight};
  if (!FTransparent) FillRectColor(Canvas, r, FColor);
  SetCanvasFont(Canvas, FFont.get());
  if (FStyle != elsNormal && GetEnabled()) {
    // A raised caption casts a shadow below-right; a sunken one has the light edge there.
    SetCanvasFontColor(Canvas, FStyle == elsRaised ? clBtnShadow : clBtnHighlight);
    TRect shifted = r;
    shifted.Offset(1, 1);
    DrawCaption(Canvas, shifted);
    SetCanvasFontColor(Canvas, FFont->GetColor());
  }
  if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
  DrawCaption(Canvas, r);
}

// --- TVRQDateTimeLabel --------------------------------------------------------------------

TVRQDateTimeLabel::TVRQDateTimeLabel(TComponent* AOwner) : TVRQCustomLabel(AOwner) {
  FTimer = new TTimer(this);
  FTimer->SetInterval(FUpdateInterval);
  FTimer->SetOnTimer(TNotifyEvent(this, &TVRQDateTimeLabel::Tick));
  Refresh();
}

void TVRQDateTimeLabel::SetDisplayFormat(const std::string& Value) {
  if (FDisplayFormat == Value) return;
  FDisplayFormat = Value;
  Refresh();
}

void TVRQDateTimeLabel::SetActive(bool Value) {
  if (FActive == Value) return;
  FActive = Value;
  FTimer->SetEnabled(Value);
  if (Value) Refresh();
}

void TVRQDateTimeLabel::SetUpdateInterval(Cardinal Value) {
  FUpdateInterval = Value < 10 ? 10 : Value;
  FTimer->SetInterval(FUpdateInterval);
}

void TVRQDateTimeLabel::ShowDateTime(TDateTime Value) {
  SetCaption(FormatDateTime(FDisplayFormat, Value));
}

void TVRQDateTimeLabel::Refresh() { ShowDateTime(Now()); }

void TVRQDateTimeLabel::Tick(TObject*) { Refresh(); }

void TVRQDateTimeLabel::Loaded() {
  TVRQCustomLabel::Loaded();
  Refresh();
}

// --- TVRQTimeStatusLabel ------------------------------------------------------------------

TVRQTimeStatusLabel::TVRQTimeStatusLabel(TComponent* AOwner) : TVRQDateTimeLabel(AOwner) {
  FDisplayFormat = "tt";
  Refresh();
}

static const date::time_zone* FindZone(const std::string& KeyName) {
  try {
    return date::locate_zone(KeyName);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void TVRQTimeStatusLabel::SetKeyName(const std::string& Value) {
  if (FKeyName == Value && (!Value.empty() || FDisplayName.empty())) return;
  FKeyName = Value;
  FDisplayName.clear();
  if (!Value.empty()) {
    for (const TVRQTimeZoneInfo& z : GetTimeZoneArray()) {
      if (z.KeyName == Value) {
        FDisplayName = z.DisplayName;
        break;
      }
    }
  }
  Refresh();
}

void TVRQTimeStatusLabel::SetDisplayName(const std::string& Value) {
  if (FDisplayName == Value) return;
  for (const TVRQTimeZoneInfo& z : GetTimeZoneArray()) {
    if (z.DisplayName == Value) {
      FKeyName = z.KeyName;
      FDisplayName = Value;
      Refresh();
      return;
    }
  }
  // A display name of no zone is kept as typed; the label has no zone until one is chosen.
  FKeyName.clear();
  FDisplayName = Value;
  Refresh();
}

void TVRQTimeStatusLabel::SetShowZoneName(bool Value) {
  if (FShowZoneName == Value) return;
  FShowZoneName = Value;
  Refresh();
}

bool TVRQTimeStatusLabel::ZoneKnown() const {
  if (FKeyName.empty()) return FDisplayName.empty();
  return FindZone(FKeyName) != nullptr;
}

bool TVRQTimeStatusLabel::ZoneTime(TDateTime UTC, TDateTime& Local,
                                   std::string& Abbreviation) const {
  const double secs = std::floor((UTC - kUnixEpochDay) * 86400.0 + 0.0005);
  if (FKeyName.empty()) {
    if (!FDisplayName.empty()) return false;
    // The system's own zone, as the C library sees it (TZ or /etc/localtime), like Now().
    const time_t t = time_t(secs);
    tm local{};
    if (!localtime_r(&t, &local)) return false;
    Local = UTC + double(local.tm_gmtoff) / 86400.0;
    Abbreviation = local.tm_zone ? local.tm_zone : "";
    return true;
  }
  const date::time_zone* zone = FindZone(FKeyName);
  if (!zone) return false;
  const date::sys_seconds at{std::chrono::seconds(int64_t(secs))};
  const date::sys_info info = zone->get_info(at);
  Local = UTC + double(info.offset.count()) / 86400.0;
  Abbreviation = info.abbrev;
  return true;
}

void TVRQTimeStatusLabel::ShowUTC(TDateTime UTC) {
  TDateTime local = 0;
  std::string abbreviation;
  if (!ZoneTime(UTC, local, abbreviation)) {
    SetCaption("Unknown time zone '" + (FKeyName.empty() ? FDisplayName : FKeyName) + "'");
    return;
  }
  std::string text = FormatDateTime(FDisplayFormat, local);
  if (FShowZoneName && !abbreviation.empty()) text += " " + abbreviation;
  SetCaption(text);
}

void TVRQTimeStatusLabel::Refresh() { ShowUTC(UTCNow()); }

// --- TVRQMathLabel ------------------------------------------------------------------------

TVRQMathLabel::TVRQMathLabel(TComponent* AOwner) : TVRQCustomLabel(AOwner) {}

namespace {

struct TMathSymbol {
  const char* Name;
  char Code;
};
// Windows-1252 has these; longer names first where one is a prefix of another.
constexpr TMathSymbol kMathSymbols[] = {
    {"quarter", '\xBC'}, {"times", '\xD7'}, {"permil", '\x89'}, {"cdot", '\xB7'},
    {"half", '\xBD'},    {"cube", '\xB3'},  {"deg", '\xB0'},    {"div", '\xF7'},
    {"pm", '\xB1'},      {"mu", '\xB5'},    {"sq", '\xB2'},
};

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// After a backslash: a symbol name, or the next character taken literally.
std::string ReadEscape(const std::string& s, size_t& i) {
  if (i >= s.size()) return "\\";
  for (const TMathSymbol& sym : kMathSymbols) {
    const size_t n = std::strlen(sym.Name);
    if (s.compare(i, n, sym.Name) == 0) {
      i += n;
      return std::string(1, sym.Code);
    }
  }
  if (IsAsciiLetter(s[i])) return "\\";  // no known name: the backslash stays text
  return std::string(1, s[i++]);
}

void Append(std::vector<TVRQMathLabel::TRun>& out, int level, const std::string& text) {
  if (text.empty()) return;
  if (!out.empty() && out.back().Level == level) out.back().Text += text;
  else out.push_back({text, level});
}

constexpr int kMaxMathLevel = 2;

void ParseRuns(const std::string& s, size_t& i, int level, bool inGroup,
               std::vector<TVRQMathLabel::TRun>& out) {
  while (i < s.size()) {
    const char c = s[i];
    if (inGroup && c == '}') {
      ++i;
      return;
    }
    if (c == '\\') {
      ++i;
      Append(out, level, ReadEscape(s, i));
      continue;
    }
    if ((c == '^' || c == '_') && i + 1 < s.size()) {
      int inner = level + (c == '^' ? 1 : -1);
      if (inner > kMaxMathLevel) inner = kMaxMathLevel;
      if (inner < -kMaxMathLevel) inner = -kMaxMathLevel;
      ++i;
      if (s[i] == '{') {
        ++i;
        ParseRuns(s, i, inner, true, out);
      } else if (s[i] == '\\') {
        ++i;
        Append(out, inner, ReadEscape(s, i));
      } else {
        Append(out, inner, std::string(1, s[i++]));
      }
      continue;
    }
    Append(out, level, std::string(1, c));
    ++i;
  }
}

struct TPlacedRun {
  std::string Text;
  int Height;  // font height for this run
  int X, Y;    // relative to the layout's top-left
};

// Lays the runs out on one line; returns the size of the whole.
TSize LayoutRuns(const std::vector<TVRQMathLabel::TRun>& runs, TFont* base,
                 std::vector<TPlacedRun>& placed) {
  const int h = TextHeightOf(base);
  TFont small;
  small.Assign(base);
  small.SetHeight(base->GetHeight() * 2 / 3 == 0 ? base->GetHeight() : base->GetHeight() * 2 / 3);
  const int hs = TextHeightOf(&small);
  int x = 0, top = 0, bottom = h;
  for (const auto& run : runs) {
    TFont* f = run.Level == 0 ? base : &small;
    const int y = run.Level == 0 ? 0 : (h - hs) / 2 - run.Level * h / 3;
    const int w = TextWidthOf(f, run.Text);
    placed.push_back({run.Text, f->GetHeight(), x, y});
    x += w;
    top = std::min(top, y);
    bottom = std::max(bottom, y + (run.Level == 0 ? h : hs));
  }
  for (auto& p : placed) p.Y -= top;
  return TSize{x, bottom - top};
}

}  // namespace

std::vector<TVRQMathLabel::TRun> TVRQMathLabel::Parse(const std::string& Text) {
  std::vector<TRun> runs;
  size_t i = 0;
  ParseRuns(Text, i, 0, false, runs);
  return runs;
}

std::string TVRQMathLabel::PlainText() const {
  std::string out;
  for (const TRun& r : Parse(GetCaption())) out += r.Text;
  return out;
}

void TVRQMathLabel::AdjustBounds() {
  if (!FAutoSize || ComponentState().Contains(csLoading)) return;
  std::vector<TPlacedRun> placed;
  auto runs = Parse(GetCaption());
  if (runs.empty()) runs.push_back({" ", 0});
  const TSize size = LayoutRuns(runs, FFont.get(), placed);
  int left = FLeft;
  if (FAlignment == taRightJustify) left = FLeft + FWidth - size.cx;
  else if (FAlignment == taCenter) left = FLeft + (FWidth - size.cx) / 2;
  SetBounds(left, FTop, size.cx, size.cy);
}

void TVRQMathLabel::Paint(TCanvas& Canvas) {
  const TRect r{0, 0, FWidth, FHeight};
  if (!FTransparent) FillRectColor(Canvas, r, FColor);
  std::vector<TPlacedRun> placed;
  const TSize size = LayoutRuns(Parse(GetCaption()), FFont.get(), placed);
  const int x0 = FAlignment == taRightJustify ? FWidth - size.cx
                 : FAlignment == taCenter     ? (FWidth - size.cx) / 2
                                              : 0;
  const int y0 = FLayout == tlBottom   ? FHeight - size.cy
                 : FLayout == tlCenter ? (FHeight - size.cy) / 2
                                       : 0;
  TFont f;
  f.Assign(FFont.get());
  auto pass = [&](int dx, int dy, TColor color) {
    for (const TPlacedRun& p : placed) {
      f.SetHeight(p.Height);
      f.SetColor(color);
      SetCanvasFont(Canvas, &f);
      const int x = x0 + p.X + dx, y = y0 + p.Y + dy;
      DrawTextWithFont(Canvas, TRect{x, y, x + TextWidthOf(&f, p.Text), y + TextHeightOf(&f)},
                       p.Text, taLeftJustify, tlTop);
    }
  };
  if (FStyle != elsNormal && GetEnabled()) {
    pass(1, 1, FStyle == elsRaised ? clBtnShadow : clBtnHighlight);
  }
  pass(0, 0, GetEnabled() ? FFont->GetColor() : clGrayText);
}

// --- TVRQUrlLabel -------------------------------------------------------------------------

std::string TVRQUrlLabel::Opener = "xdg-open";

TVRQUrlLabel::TVRQUrlLabel(TComponent* AOwner) : TVRQCustomLabel(AOwner) {
  FFont->SetColor(clBlue);
  FFont->SetStyle(TFontStyles{fsUnderline});
  FParentFont = false;
  FCursor = crHandPoint;
}

void TVRQUrlLabel::SetURL(const std::string& Value) { FURL = Value; }

bool TVRQUrlLabel::IsOpenableUrl(const std::string& Url) {
  static const char* const kSchemes[] = {"http://", "https://", "mailto:", "file:"};
  for (unsigned char c : Url) {
    if (c <= 32 || c == 127) return false;
  }
  for (const char* scheme : kSchemes) {
    const size_t n = std::strlen(scheme);
    if (Url.size() > n && SameText(Url.substr(0, n), scheme)) return true;
  }
  return false;
}

namespace {

// Starts Program with Argument as its one argument, detached (a grandchild, so that no zombie
// is left behind and the caller does not wait for it). Returns 0, or the errno of the failure.
int SpawnDetached(const std::string& Program, const std::string& Argument) {
  std::vector<char> prog(Program.begin(), Program.end());
  prog.push_back('\0');
  std::vector<char> arg(Argument.begin(), Argument.end());
  arg.push_back('\0');
  char* argv[] = {prog.data(), arg.data(), nullptr};
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  const pid_t child = fork();
  if (child < 0) {
    const int e = errno;
    close(report[0]);
    close(report[1]);
    return e;
  }
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      execvp(argv[0], argv);
      const int e = errno;
      [[maybe_unused]] ssize_t n = write(report[1], &e, sizeof e);
      _exit(127);
    }
    if (grandchild < 0) {
      const int e = errno;
      [[maybe_unused]] ssize_t n = write(report[1], &e, sizeof e);
    }
    _exit(0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The write end closes on a successful exec: reading then gives nothing.
  int e = 0;
  ssize_t n;
  do {
    n = read(report[0], &e, sizeof e);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  return n == ssize_t(sizeof e) ? e : 0;
}

}  // namespace

bool TVRQUrlLabel::Open() {
  if (!IsOpenableUrl(FURL)) {
    ErrorMsg("'" + FURL + "' is not an address that can be opened.");
    return false;
  }
  const int e = SpawnDetached(Opener, Win1252ToUtf8(FURL));
  if (e != 0) {
    ErrorMsg("Cannot start " + Opener + ": " + std::strerror(e));
    return false;
  }
  return true;
}

void TVRQUrlLabel::Click() {
  TVRQCustomLabel::Click();
  if (!ComponentState().Contains(csDesigning)) Open();
}

// --- the rules ----------------------------------------------------------------------------

TVRQCustomLine::TVRQCustomLine(TComponent* AOwner) : TGraphicControl(AOwner) {
  FColor = clWindowText;
}

void TVRQCustomLine::SetLineStyle(TVRQLineStyle Value) {
  if (FLineStyle == Value) return;
  FLineStyle = Value;
  Invalidate();
}

void TVRQCustomLine::LineColors(TColor& First, TColor& Second) const {
  switch (FLineStyle) {
    case lsLowered: First = clBtnShadow; Second = clBtnHighlight; break;
    case lsRaised: First = clBtnHighlight; Second = clBtnShadow; break;
    default: First = Second = FColor; break;
  }
}

void TVRQCustomLine::PaintStraight(TCanvas& Canvas, bool Horizontal) {
  TColor a, b;
  LineColors(a, b);
  if (Horizontal) {
    const int y = (FHeight - 2) / 2;
    FillRectColor(Canvas, TRect{0, y, FWidth, y + 1}, a);
    FillRectColor(Canvas, TRect{0, y + 1, FWidth, y + 2}, b);
  } else {
    const int x = (FWidth - 2) / 2;
    FillRectColor(Canvas, TRect{x, 0, x + 1, FHeight}, a);
    FillRectColor(Canvas, TRect{x + 1, 0, x + 2, FHeight}, b);
  }
}

TVRQHLine::TVRQHLine(TComponent* AOwner) : TVRQCustomLine(AOwner) {
  FWidth = 150;
  FHeight = 2;
}

void TVRQHLine::Paint(TCanvas& Canvas) { PaintStraight(Canvas, true); }

TVRQVLine::TVRQVLine(TComponent* AOwner) : TVRQCustomLine(AOwner) {
  FWidth = 2;
  FHeight = 150;
}

void TVRQVLine::Paint(TCanvas& Canvas) { PaintStraight(Canvas, false); }

TVRQDLine::TVRQDLine(TComponent* AOwner) : TVRQCustomLine(AOwner) {
  FWidth = 100;
  FHeight = 100;
}

void TVRQDLine::SetDirection(TVRQLineDirection Value) {
  if (FDirection == Value) return;
  FDirection = Value;
  Invalidate();
}

void TVRQDLine::Paint(TCanvas& Canvas) {
  TColor a, b;
  LineColors(a, b);
  TPen* pen = Canvas.GetPen();
  pen->SetWidth(1);
  // The first line runs one pixel above the second.
  const int w = FWidth - 1, h = FHeight - 1;
  auto line = [&](TColor c, int dy) {
    pen->SetColor(c);
    if (FDirection == ldDown) {
      Canvas.MoveTo(0, dy);
      Canvas.LineTo(w, h + dy);
    } else {
      Canvas.MoveTo(0, h + dy);
      Canvas.LineTo(w, dy);
    }
    Canvas.SetPixel(Canvas.GetPenPos().X, Canvas.GetPenPos().Y, c);  // lines leave out their end
  };
  line(a, -1 + (FDirection == ldDown ? 1 : 0));
  line(b, FDirection == ldDown ? 1 : 0);
}

// --- published properties -----------------------------------------------------------------

VRQ_PUBLISH(TVRQCustomLabel) {
  p.Prop("Style", &TVRQCustomLabel::GetStyle, &TVRQCustomLabel::SetStyle).Default(elsNormal);
}

VRQ_PUBLISH(TVRQNKTLabel) {}

VRQ_PUBLISH(TVRQDateTimeLabel) {
  // The caption is the clock's: never written to a form file.
  p.Prop("Caption", &TVRQDateTimeLabel::GetCaption, &TVRQDateTimeLabel::SetCaption).Stored(false);
  p.Prop("DisplayFormat", &TVRQDateTimeLabel::GetDisplayFormat,
         &TVRQDateTimeLabel::SetDisplayFormat);
  p.Prop("Active", &TVRQDateTimeLabel::GetActive, &TVRQDateTimeLabel::SetActive).Default(true);
  p.Prop("UpdateInterval", &TVRQDateTimeLabel::GetUpdateInterval,
         &TVRQDateTimeLabel::SetUpdateInterval)
      .Default(Cardinal(1000));
}

VRQ_PUBLISH(TVRQTimeStatusLabel) {
  p.Prop("DisplayFormat", &TVRQTimeStatusLabel::GetDisplayFormat,
         &TVRQTimeStatusLabel::SetDisplayFormat)
      .Default(std::string("tt"));
  p.Prop("KeyName", &TVRQTimeStatusLabel::GetKeyName, &TVRQTimeStatusLabel::SetKeyName);
  p.Prop("DisplayName", &TVRQTimeStatusLabel::GetDisplayName,
         &TVRQTimeStatusLabel::SetDisplayName)
      .Stored(&TVRQTimeStatusLabel::IsDisplayNameStored);
  p.Prop("ShowZoneName", &TVRQTimeStatusLabel::GetShowZoneName,
         &TVRQTimeStatusLabel::SetShowZoneName)
      .Default(true);
}

VRQ_PUBLISH(TVRQMathLabel) {}

VRQ_PUBLISH(TVRQUrlLabel) {
  p.Prop("URL", &TVRQUrlLabel::GetURL, &TVRQUrlLabel::SetURL);
  p.Prop("Cursor", &TVRQUrlLabel::GetCursor, &TVRQUrlLabel::SetCursor).Default(crHandPoint);
  // A link has a font of its own (blue, underlined): following the form's font is what is
  // written, else a link set to follow it would read back blue again.
  p.Prop("ParentFont", &TVRQUrlLabel::GetParentFont, &TVRQUrlLabel::SetParentFont).Default(false);
}

VRQ_PUBLISH(TVRQCustomLine) {
  PublishStd<TVRQCustomLine>(p, {"Align", "Anchors", "Constraints", "Cursor", "Enabled", "Hint",
                                 "ParentShowHint", "ShowHint", "Visible", "OnClick",
                                 "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  p.Prop("Color", &TVRQCustomLine::GetColor, &TVRQCustomLine::SetColor).Default(clWindowText);
  p.Prop("LineStyle", &TVRQCustomLine::GetLineStyle, &TVRQCustomLine::SetLineStyle)
      .Default(lsLowered);
}

VRQ_PUBLISH(TVRQHLine) {}
VRQ_PUBLISH(TVRQVLine) {}
VRQ_PUBLISH(TVRQDLine) {
  p.Prop("Direction", &TVRQDLine::GetDirection, &TVRQDLine::SetDirection).Default(ldDown);
}
