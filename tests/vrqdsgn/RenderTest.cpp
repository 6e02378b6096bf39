// The About form as it is drawn: every caption fits its control at its size, and the picture is
// the reference one kept beside this test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PluginRig.h"
#include "core/VRQLabels.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FontFace.h"
#include "platform/graphics/ImageFiles.h"
#include "platform/testing/FormTester.h"

namespace {

// Beside this source file.
const std::string kReference =
    std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/') + 1) + "about_form.png";

std::unique_ptr<TCustomForm> NewAboutForm() {
  return std::unique_ptr<TCustomForm>(
      dynamic_cast<TCustomForm*>(CreateComponent("TDesAboutForm", Application)));
}

TEST(AboutForm, MatchesTheReferencePicture) {
  ASSERT_TRUE(LoadPlugin());
  ResetSettings();
  auto form = NewAboutForm();
  ASSERT_NE(form, nullptr);
  TFormTester t(form.get());
  const TImageData got = t.RenderAll().ToImage();
  if (std::getenv("VRQ_UPDATE_REFERENCE")) {
    WriteFileBytes(kReference, EncodePng(got));
    GTEST_SKIP() << "reference written";
  }
  const std::vector<uint8_t> bytes = ReadFileBytes(kReference);
  const TImageData want = DecodePng(bytes.data(), bytes.size());
  ASSERT_EQ(got.Width, want.Width);
  ASSERT_EQ(got.Height, want.Height);
  int differ = 0;
  for (size_t i = 0; i < got.Pixels.size(); ++i) differ += got.Pixels[i] != want.Pixels[i];
  if (differ) WriteFileBytes("/tmp/about_form.actual.png", EncodePng(got));
  EXPECT_EQ(differ, 0) << "pixels differ; the rendering is in /tmp/about_form.actual.png";
}

// The width a caption needs in a control's font.
int CaptionWidth(TControl* c, const std::string& text) {
  TBitmap b(1, 1);
  b.GetCanvas()->GetFont()->Assign(c->GetFont());
  return b.GetCanvas()->TextWidth(text);
}

// Lines of a word-wrapped caption at a width.
int WrappedLines(TControl* c, const std::string& text, int width) {
  int lines = 1;
  std::string line;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(pos, end - pos);
    const std::string tried = line.empty() ? word : line + " " + word;
    if (!line.empty() && CaptionWidth(c, tried) > width) {
      ++lines;
      line = word;
    } else {
      line = tried;
    }
    pos = end + 1;
  }
  return lines;
}

TEST(AboutForm, NoCaptionIsClipped) {
  ASSERT_TRUE(LoadPlugin());
  auto form = NewAboutForm();
  auto* f = form.get();
  auto ctl = [&](const char* n) { return dynamic_cast<TControl*>(f->FindComponent(n)); };
  auto textHeight = [&](TControl* c) {
    TBitmap b(1, 1);
    b.GetCanvas()->GetFont()->Assign(c->GetFont());
    return b.GetCanvas()->TextHeight("Xg");
  };
  // Labels on one line: the text within the label (the centred banner within its panel).
  for (const char* n : {"VRQNKTLabel1", "VRQNKTLabel2", "VRQNKTLabel3", "Label2"}) {
    TControl* c = ctl(n);
    ASSERT_NE(c, nullptr) << n;
    auto* l = dynamic_cast<TLabel*>(c);
    EXPECT_LE(CaptionWidth(c, l->ShownText()), c->GetWidth()) << n << " '" << l->ShownText() << "'";
    EXPECT_LE(textHeight(c), c->GetHeight()) << n;
  }
  // The word-wrapped notice: its lines within its height.
  auto* about = dynamic_cast<TLabel*>(ctl("Label1"));
  const int lines = WrappedLines(about, about->ShownText(), about->GetWidth());
  EXPECT_LE(lines * textHeight(about), about->GetHeight()) << lines << " lines";
  EXPECT_EQ(about->ShownText().find("Routines & Components"), 26u);  // ampersands shown
  // Check boxes: the caption right of the 13-pixel box and its gap.
  for (const char* n : {"ThousandsCB", "CurrSymbolCB", "AllowCalcCB"}) {
    TControl* c = ctl(n);
    EXPECT_LE(13 + 4 + CaptionWidth(c, c->GetCaption()), c->GetWidth()) << n;
  }
  // The buttons: their mark, a gap and the caption inside the bevels.
  for (const char* n : {"BitBtn1", "BitBtn2"}) {
    TControl* c = ctl(n);
    EXPECT_LE(4 + 16 + 4 + CaptionWidth(c, dynamic_cast<TBitBtn*>(c)->GetCaption()),
              c->GetWidth())
        << n;
  }
  // The tabs: each caption inside its tab.
  auto* pc = dynamic_cast<TPageControl*>(ctl("PC"));
  for (int i = 0; i < pc->PageCount(); ++i) {
    const TRect r = pc->TabRect(i);
    EXPECT_LT(CaptionWidth(pc, pc->Pages(i)->GetCaption()), r.Width()) << i;
  }
}

// The faces the form names are served by faces with their metrics where one is installed.
TEST(AboutForm, ClassicFacesResolveToMetricCompatibleOnes) {
  const std::string arial = ResolveFontFamily("Arial", true, false);
  if (arial.find("Liberation") == std::string::npos && arial.find("Arimo") == std::string::npos)
    GTEST_SKIP() << "no face with Arial's metrics is installed (" << arial << ")";
  for (const char* name : {"MS Sans Serif", "Arial"})
    for (bool bold : {false, true}) EXPECT_EQ(ResolveFontFamily(name, bold, false), arial) << name;
}

}  // namespace
