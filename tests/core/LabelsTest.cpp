#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/VRQLabels.h"
#include "core/VRQTimeZones.h"
#include "platform/classes/FormFile.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"

namespace {

int32_t Px(TFormTester& t, TControl* c, int x, int y) { return ColorToRGB(t.PixelOf(c, x, y)); }

TEST(Labels, EveryClassIsRegisteredCreatableAndRoundTripsThroughAFormFile) {
  SetUSLocale();
  TFormTester t;
  auto* sunken = t.Create<TVRQNKTLabel>(1, 1, 100, 20);
  sunken->SetName("Banner");
  sunken->SetCaption("VRQ & friends");
  sunken->SetStyle(elsSunken);
  auto* clock = t.Create<TVRQDateTimeLabel>(1, 30);
  clock->SetName("Clock");
  clock->SetDisplayFormat("yyyy-mm-dd");
  clock->SetUpdateInterval(500);
  auto* zone = t.Create<TVRQTimeStatusLabel>(1, 60);
  zone->SetName("Zone");
  zone->SetKeyName("Asia/Tokyo");
  zone->SetShowZoneName(false);
  auto* math = t.Create<TVRQMathLabel>(1, 90);
  math->SetName("Math");
  math->SetCaption("E = mc^2");
  auto* url = t.Create<TVRQUrlLabel>(1, 120);
  url->SetName("Url");
  url->SetURL("https://example.org/");
  auto* hline = t.Create<TVRQHLine>(1, 150, 200);
  hline->SetName("HLine");
  hline->SetLineStyle(lsRaised);
  auto* vline = t.Create<TVRQVLine>(250, 1);
  vline->SetName("VLine");
  auto* dline = t.Create<TVRQDLine>(260, 1, 40, 40);
  dline->SetName("DLine");
  dline->SetDirection(ldUp);

  const std::string text = WriteComponentToText(t.Form());
  // The clocks' captions are theirs, and a zone's display name follows from its key.
  for (const char* unwritten : {"Clock.Caption", "DisplayName", "Caption = '20"}) {
    EXPECT_EQ(text.find(unwritten), std::string::npos) << unwritten << "\n" << text;
  }
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto find = [&](const char* name) { return back->FindComponent(name); };
  auto* sunken2 = dynamic_cast<TVRQNKTLabel*>(find("Banner"));
  ASSERT_NE(sunken2, nullptr);
  EXPECT_EQ(sunken2->GetStyle(), elsSunken);
  EXPECT_EQ(sunken2->GetCaption(), "VRQ & friends");
  auto* clock2 = dynamic_cast<TVRQDateTimeLabel*>(find("Clock"));
  ASSERT_NE(clock2, nullptr);
  EXPECT_EQ(clock2->GetUpdateInterval(), 500u);
  EXPECT_EQ(clock2->GetCaption(), FormatDateTime("yyyy-mm-dd", Now()));
  auto* zone2 = dynamic_cast<TVRQTimeStatusLabel*>(find("Zone"));
  ASSERT_NE(zone2, nullptr);
  EXPECT_EQ(zone2->GetKeyName(), "Asia/Tokyo");
  EXPECT_EQ(zone2->GetDisplayName(), "(UTC+09:00) Asia/Tokyo");
  EXPECT_FALSE(zone2->GetShowZoneName());
  EXPECT_EQ(dynamic_cast<TVRQUrlLabel*>(find("Url"))->GetURL(), "https://example.org/");
  EXPECT_EQ(dynamic_cast<TVRQHLine*>(find("HLine"))->GetLineStyle(), lsRaised);
  EXPECT_EQ(dynamic_cast<TVRQDLine*>(find("DLine"))->GetDirection(), ldUp);
  EXPECT_NE(dynamic_cast<TVRQVLine*>(find("VLine")), nullptr);
  EXPECT_EQ(dynamic_cast<TVRQMathLabel*>(find("Math"))->PlainText(), "E = mc2");

  for (const char* name : {"TVRQCustomLabel", "TVRQNKTLabel", "TVRQDateTimeLabel",
                           "TVRQTimeStatusLabel", "TVRQMathLabel", "TVRQUrlLabel", "TVRQHLine",
                           "TVRQVLine", "TVRQDLine"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->InheritsFrom(TGraphicControl::StaticClass())) << name;
  }
}

TEST(Labels, RaisedAndSunkenCaptionsHaveTheirEdgeBelowRight) {
  TFormTester t;
  t.Form()->SetColor(clBtnFace);
  struct Case {
    TVRQLabelStyle style;
    int shadows, lights;  // whether pixels of the shadow and of the highlight colour show
  } cases[] = {{elsNormal, 0, 0}, {elsRaised, 1, 0}, {elsSunken, 0, 1}};
  for (const Case& c : cases) {
    auto* label = t.Create<TVRQNKTLabel>(10, 10);
    label->GetFont()->SetHeight(-20);
    label->SetCaption("I");
    label->SetStyle(c.style);
    t.Render();
    int shadows = 0, lights = 0;
    for (int y = 0; y < label->GetHeight(); ++y)
      for (int x = 0; x < label->GetWidth(); ++x) {
        shadows += Px(t, label, x, y) == ColorToRGB(clBtnShadow);
        lights += Px(t, label, x, y) == ColorToRGB(clBtnHighlight);
      }
    EXPECT_EQ(shadows > 0, c.shadows > 0) << int(c.style);
    EXPECT_EQ(lights > 0, c.lights > 0) << int(c.style);
    delete label;
  }
}

TEST(Labels, RulesPaintTheirTwoLines) {
  TFormTester t;
  t.Form()->SetColor(clBtnFace);
  auto* h = t.Create<TVRQHLine>(10, 10, 50, 2);
  auto* v = t.Create<TVRQVLine>(100, 10, 2, 50);
  auto* d = t.Create<TVRQDLine>(150, 10, 20, 20);
  auto* flat = t.Create<TVRQHLine>(10, 40, 50, 4);
  flat->SetLineStyle(lsFlat);
  flat->SetColor(clRed);
  t.Render();
  const int32_t shadow = ColorToRGB(clBtnShadow), light = ColorToRGB(clBtnHighlight);
  struct Case {
    TControl* line;
    int x, y;
    int32_t colour;
  } cases[] = {
      {h, 0, 0, shadow},   {h, 49, 1, light},   {v, 0, 0, shadow},  {v, 1, 49, light},
      {d, 0, 0, shadow},   {d, 10, 10, shadow}, {d, 19, 19, shadow}, {d, 10, 11, light},
      {d, 19, 0, ColorToRGB(clBtnFace)},         {flat, 0, 1, ColorToRGB(clRed)},
      {flat, 0, 2, ColorToRGB(clRed)},           {flat, 0, 0, ColorToRGB(clBtnFace)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Px(t, c.line, c.x, c.y), c.colour)
        << c.line->ClassType().Name() << " " << c.x << "," << c.y;
  }
  d->SetDirection(ldUp);
  t.Render();
  EXPECT_EQ(Px(t, d, 0, 19), light);
  EXPECT_EQ(Px(t, d, 19, 0), light);
  EXPECT_EQ(Px(t, d, 10, 8), shadow);
}

TEST(Labels, MathCaptionsSplitIntoScriptRuns) {
  using R = TVRQMathLabel::TRun;
  struct Case {
    const char* text;
    std::vector<R> runs;
  } cases[] = {
      {"E = mc^2", {{"E = mc", 0}, {"2", 1}}},
      {"H_2O", {{"H", 0}, {"2", -1}, {"O", 0}}},
      {"x^{n+1} - 1", {{"x", 0}, {"n+1", 1}, {" - 1", 0}}},
      {"e^{x^2}", {{"e", 0}, {"x", 1}, {"2", 2}}},
      {"a^{b^{c^{d}}}", {{"a", 0}, {"b", 1}, {"cd", 2}}},  // two levels at most
      {"20\\degC \\pm 1", {{"20\xB0" "C \xB1 1", 0}}},
      {"2 \\times 3 \\div 4", {{"2 \xD7 3 \xF7 4", 0}}},
      {"\\^ \\_ \\\\ \\{", {{"^ _ \\ {", 0}}},
      {"a^", {{"a^", 0}}},                  // a mark at the end is text
      {"x^\\sq", {{"x", 0}, {"\xB2", 1}}},  // a symbol as the script
      {"\\unknown", {{"\\unknown", 0}}},    // no such name: kept as typed
      {"x^{open", {{"x", 0}, {"open", 1}}}, // an unclosed group runs to the end
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TVRQMathLabel::Parse(c.text), c.runs) << c.text;
}

TEST(Labels, MathLabelSizesToItsScripts) {
  TFormTester t;
  auto* plain = t.Create<TVRQMathLabel>(10, 10);
  plain->SetCaption("mc2");
  auto* math = t.Create<TVRQMathLabel>(10, 40);
  math->SetCaption("mc^2");
  EXPECT_GT(math->GetHeight(), plain->GetHeight());  // room above for the exponent
  EXPECT_LT(math->GetWidth(), plain->GetWidth());    // the small 2 is narrower
  t.Render();
  // The exponent is drawn above the base line's top: ink darker than half way to the text colour
  // (an anti-aliased face may cover no pixel of those rows fully).
  bool inkAbove = false;
  const int top = math->GetHeight() - plain->GetHeight();
  for (int y = 0; y < top; ++y)
    for (int x = 0; x < math->GetWidth(); ++x) {
      const int32_t p = Px(t, math, x, y);
      inkAbove |= GetRValue(p) < 0x80 && GetGValue(p) < 0x80 && GetBValue(p) < 0x80;
    }
  EXPECT_TRUE(inkAbove);
}

TEST(Labels, TimeStatusLabelShowsTheZonesTime) {
  SetUSLocale();
  TFormTester t;
  auto* label = t.Create<TVRQTimeStatusLabel>(10, 10);
  label->SetDisplayFormat("yyyy-mm-dd hh:nn");
  const TDateTime winter = EncodeDateTime(2026, 1, 15, 12, 0, 0, 0);
  const TDateTime summer = EncodeDateTime(2026, 7, 15, 12, 0, 0, 0);
  struct Case {
    const char* key;
    TDateTime utc;
    const char* caption;
  } cases[] = {
      {"Europe/Berlin", winter, "2026-01-15 13:00 CET"},
      {"Europe/Berlin", summer, "2026-07-15 14:00 CEST"},
      {"America/New_York", winter, "2026-01-15 07:00 EST"},
      {"Asia/Kolkata", summer, "2026-07-15 17:30 IST"},
      {"UTC", summer, "2026-07-15 12:00 UTC"},
      {"Mars/Olympus_Mons", summer, "Unknown time zone 'Mars/Olympus_Mons'"},
  };
  for (const Case& c : cases) {
    label->SetKeyName(c.key);
    label->ShowUTC(c.utc);
    EXPECT_EQ(label->GetCaption(), c.caption) << c.key;
  }
  EXPECT_FALSE(label->ZoneKnown());
  EXPECT_EQ(label->GetDisplayName(), "");  // an unknown key has no display name
  label->SetShowZoneName(false);
  label->SetKeyName("Europe/Berlin");
  label->ShowUTC(summer);
  EXPECT_EQ(label->GetCaption(), "2026-07-15 14:00");
}

TEST(Labels, TimeStatusLabelKeyAndDisplayNamesFollowEachOther) {
  TFormTester t;
  auto* label = t.Create<TVRQTimeStatusLabel>(10, 10);
  const TVRQTimeZoneArray zones = GetTimeZoneArray();
  ASSERT_FALSE(zones.empty());
  const TVRQTimeZoneInfo& z = zones[zones.size() / 2];
  label->SetDisplayName(z.DisplayName);
  EXPECT_EQ(label->GetKeyName(), z.KeyName);
  label->SetKeyName(zones.front().KeyName);
  EXPECT_EQ(label->GetDisplayName(), zones.front().DisplayName);
  EXPECT_FALSE(label->IsDisplayNameStored());
  // A display name of no zone is kept as typed, the key is cleared and the label says so.
  label->SetDisplayName("(UTC+99:00) Nowhere");
  EXPECT_EQ(label->GetDisplayName(), "(UTC+99:00) Nowhere");
  EXPECT_EQ(label->GetKeyName(), "");
  EXPECT_TRUE(label->IsDisplayNameStored());
  EXPECT_EQ(label->GetCaption(), "Unknown time zone '(UTC+99:00) Nowhere'");
  // An empty key is the system's own zone.
  label->SetKeyName("");
  EXPECT_TRUE(label->ZoneKnown());
  EXPECT_EQ(label->GetDisplayName(), "");
}

TEST(Labels, DateTimeLabelFollowsTheClockWhileActive) {
  SetUSLocale();
  TFormTester t;
  auto* label = t.Create<TVRQDateTimeLabel>(10, 10);
  label->SetDisplayFormat("yyyy");
  EXPECT_EQ(label->GetCaption(), FormatDateTime("yyyy", Now()));
  label->ShowDateTime(EncodeDateTime(1999, 12, 31, 23, 59, 59, 0));
  EXPECT_EQ(label->GetCaption(), "1999");
  label->SetDisplayFormat("");  // empty: the short date and the long time
  label->ShowDateTime(EncodeDateTime(1999, 12, 31, 23, 59, 59, 0));
  EXPECT_EQ(label->GetCaption(), "12/31/1999 11:59:59 PM");
  label->SetDisplayFormat("yyyy");
  label->ShowDateTime(EncodeDateTime(1999, 12, 31, 0, 0, 0, 0));
  t.AdvanceClock(1000);  // the clock ticks: the current year again
  EXPECT_EQ(label->GetCaption(), FormatDateTime("yyyy", Now()));
  label->SetActive(false);
  label->ShowDateTime(EncodeDateTime(1999, 12, 31, 0, 0, 0, 0));
  t.AdvanceClock(5000);
  EXPECT_EQ(label->GetCaption(), "1999");
  label->SetUpdateInterval(0);
  EXPECT_EQ(label->GetUpdateInterval(), 10u);
}

// An opener that records the arguments it was given, one per line.
struct UrlLabelTest : ::testing::Test {
  std::string dir, script, record;
  std::string savedOpener = TVRQUrlLabel::Opener;
  void SetUp() override {
    char tmpl[] = "/tmp/vrq-url-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    script = dir + "/opener";
    record = dir + "/args";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                          << record << ".part && mv " << record << ".part " << record << "\n";
    chmod(script.c_str(), 0755);
    TVRQUrlLabel::Opener = script;
  }
  void TearDown() override {
    TVRQUrlLabel::Opener = savedOpener;
    std::remove(record.c_str());
    std::remove(script.c_str());
    rmdir(dir.c_str());
  }
  // What the opener received; waits for the detached process to write it.
  std::string Received() {
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(record);
      if (in) {
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
      usleep(10000);
    }
    return "(opener did not run)";
  }
};

TEST_F(UrlLabelTest, OnlyWebMailAndFileAddressesAreOpenable) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://example.org/a?b=1", true}, {"HTTP://example.org", true},
      {"mailto:someone@example.org", true}, {"file:///tmp/x.txt", true},
      {"ftp://example.org", false},       {"javascript:alert(1)", false},
      {"-h", false},                      {"https://", false},
      {"", false},                        {"https://a b", false},
      {"https://a\nb", false},            {"example.org", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TVRQUrlLabel::IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST_F(UrlLabelTest, ClickingPassesTheAddressAsOneArgumentWithoutAShell) {
  TFormTester t;
  auto* link = t.Create<TVRQUrlLabel>(10, 10);
  link->SetCaption("Home page");
  const std::string url = "https://example.org/q?a=$(id)&b=`id`;c='x'|d";
  link->SetURL(url);
  int clicks = 0;
  link->SetOnClick([&](TObject*) { ++clicks; });
  t.Click(link);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Received(), url + "\n");
  EXPECT_TRUE(t.MessageBoxes().empty());
}

TEST_F(UrlLabelTest, RefusedAddressesAndAMissingOpenerAreReported) {
  TFormTester t;
  auto* link = t.Create<TVRQUrlLabel>(10, 10);
  link->SetURL("javascript:alert(1)");
  EXPECT_FALSE(link->Open());
  ASSERT_EQ(t.MessageBoxes().size(), 1u);
  EXPECT_EQ(t.MessageBoxes()[0].Caption, "Error");
  EXPECT_EQ(t.MessageBoxes()[0].Text, "'javascript:alert(1)' is not an address that can be opened.");
  usleep(50000);
  EXPECT_NE(access(record.c_str(), F_OK), 0);  // the opener never ran

  TVRQUrlLabel::Opener = dir + "/no-such-opener";
  link->SetURL("https://example.org/");
  EXPECT_FALSE(link->Open());
  ASSERT_EQ(t.MessageBoxes().size(), 2u);
  EXPECT_EQ(t.MessageBoxes()[1].Text,
            "Cannot start " + TVRQUrlLabel::Opener + ": No such file or directory");
}

TEST_F(UrlLabelTest, InTheDesignerAClickDoesNotOpen) {
  TFormTester t;
  auto* link = t.Create<TVRQUrlLabel>(10, 10);
  link->SetURL("https://example.org/");
  link->SetDesigning(true);
  t.Click(link);
  usleep(50000);
  EXPECT_NE(access(record.c_str(), F_OK), 0);
  EXPECT_EQ(link->GetCursor(), crHandPoint);
  EXPECT_TRUE(link->GetFont()->GetStyle().Contains(fsUnderline));
}

}  // namespace
