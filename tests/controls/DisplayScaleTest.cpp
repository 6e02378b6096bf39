// Forms shown larger than designed on a display with more pixels per inch: where the scale
// comes from, what a scaled form looks like, and what its form file keeps.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/classes/FormFile.h"
#include "platform/controls/DisplayScale.h"
#include "platform/testing/FormTester.h"

namespace {

TEST(DisplayScale, FromTheSettingElseTheXResources) {
  struct Case {
    const char* Setting;    // VRQ_SCALE, null: unset
    const char* Resources;  // the X resource database, null: no X display
    int Percent;
    const char* Complaint;  // the start of the line on stderr, "" for none
  };
  const Case cases[] = {
      {nullptr, nullptr, 100, ""},
      {"1.5", nullptr, 150, ""},
      {"2", nullptr, 200, ""},
      {" 1.3 ", nullptr, 125, ""},  // to the nearest quarter
      {"4", nullptr, 400, ""},
      {"0.5", nullptr, 100, "VRQ_SCALE='0.5' ignored"},
      {"5", nullptr, 100, "VRQ_SCALE='5' ignored"},
      {"1,5", nullptr, 100, "VRQ_SCALE='1,5' ignored"},
      {"2x", nullptr, 100, "VRQ_SCALE='2x' ignored"},
      {"", nullptr, 100, "VRQ_SCALE='' ignored"},
      {"nan", nullptr, 100, "VRQ_SCALE='nan' ignored"},
      // The setting wins over the display; a bad one leaves the display's.
      {"1.5", "Xft.dpi:\t192\n", 150, ""},
      {"big", "Xft.dpi:\t192\n", 200, "VRQ_SCALE='big' ignored"},
      {nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 150, ""},
      {nullptr, "Xft.dpi: 120", 125, ""},
      {nullptr, "Xft.dpi:\t96.0\r\n", 100, ""},
      {nullptr, "Xft.dpi:\t96\nXft.dpi:\t192\n", 200, ""},  // the later line holds
      {nullptr, "Xft.dpi:\t72\n", 100, ""},                  // never smaller than designed
      {nullptr, "Xft.dpi:\t1000\n", 400, ""},
      {nullptr, "*dpi:\t192\nXft.dpiX:\t192\n", 100, ""},   // not the resource
      {nullptr, "Xft.dpi:\tlots\n", 100, "Xft.dpi 'lots' ignored"},
      {nullptr, "Xft.dpi:\t0\n", 100, "Xft.dpi '0' ignored"},
      {nullptr, "Xft.dpi:\n", 100, "Xft.dpi '' ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Setting ? c.Setting : "(unset)") + " / " +
                 (c.Resources ? c.Resources : "(no display)"));
    std::ostringstream err;
    EXPECT_EQ(ChooseDisplayScale(c.Setting, c.Resources, err), c.Percent);
    const std::string said = err.str();
    if (*c.Complaint == 0) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(said.rfind(c.Complaint, 0), 0u) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line
    }
  }
}

// A form as designed at 96 dpi: an edit that stretches with the form, a label with a font of
// its own, a bottom-aligned panel with a button kept at its right edge, a grid, a combo box and
// a minimum size.
const char* const kDesign =
    "object Scaled1: TForm\n"
    "  Left = 40\n"
    "  Top = 30\n"
    "  ClientHeight = 200\n"
    "  ClientWidth = 300\n"
    "  Font.Height = -11\n"
    "  Constraints.MinWidth = 250\n"
    "  object Name1: TLabel\n"
    "    Left = 10\n"
    "    Top = 23\n"
    "    Width = 40\n"
    "    Height = 13\n"
    "    AutoSize = False\n"
    "    Caption = 'Name'\n"
    "    Font.Height = -13\n"
    "    ParentFont = False\n"
    "  end\n"
    "  object Edit1: TEdit\n"
    "    Left = 55\n"
    "    Top = 20\n"
    "    Width = 231\n"
    "    Height = 21\n"
    "    Anchors = [akLeft, akTop, akRight]\n"
    "  end\n"
    "  object Combo1: TComboBox\n"
    "    Left = 55\n"
    "    Top = 48\n"
    "    Width = 121\n"
    "    Height = 21\n"
    "    ItemHeight = 15\n"
    "  end\n"
    "  object Grid1: TCustomGrid\n"
    "    Left = 10\n"
    "    Top = 76\n"
    "    Width = 277\n"
    "    Height = 75\n"
    "    DefaultColWidth = 50\n"
    "    DefaultRowHeight = 17\n"
    "  end\n"
    "  object Bottom1: TPanel\n"
    "    Left = 0\n"
    "    Top = 159\n"
    "    Width = 300\n"
    "    Height = 41\n"
    "    Align = alBottom\n"
    "    object Close1: TButton\n"
    "      Left = 217\n"
    "      Top = 8\n"
    "      Width = 75\n"
    "      Height = 25\n"
    "      Anchors = [akTop, akRight]\n"
    "      Caption = 'Close'\n"
    "    end\n"
    "  end\n"
    "end\n";

std::unique_ptr<TForm> ReadDesign() {
  auto f = std::make_unique<TForm>(nullptr);
  ReadComponentFromText(kDesign, f.get());
  return f;
}

template <class T>
T* Find(TComponent* Root, const char* Name) {
  return dynamic_cast<T*>(Root->FindComponent(Name));
}

TEST(DisplayScale, AFormIsLaidOutLargerAndItsFileKeepsTheDesign) {
  TFormTester t;
  // The file as written from the form shown unscaled.
  std::string designText;
  {
    std::unique_ptr<TForm> f = ReadDesign();
    TFormTester shown(f.get());
    EXPECT_EQ(f->GetScale(), 100);
    designText = WriteComponentToText(f.get());
    f->Hide();
  }
  for (int percent : {150, 200}) {
    SCOPED_TRACE(percent);
    t.Backend()->SetDisplayScale(percent);
    std::unique_ptr<TForm> f = ReadDesign();
    EXPECT_EQ(f->GetClientWidth(), 300);  // nothing moves before it shows
    TFormTester shown(f.get());
    ASSERT_EQ(f->GetScale(), percent);
    auto px = [&](int v) { return MulDivPixels(v, percent, 100); };
    auto* edit = Find<TEdit>(f.get(), "Edit1");
    auto* label = Find<TLabel>(f.get(), "Name1");
    auto* combo = Find<TComboBox>(f.get(), "Combo1");
    auto* grid = Find<TCustomGrid>(f.get(), "Grid1");
    auto* panel = Find<TPanel>(f.get(), "Bottom1");
    auto* close = Find<TButton>(f.get(), "Close1");
    EXPECT_EQ(f->GetClientWidth(), px(300));
    EXPECT_EQ(f->GetClientHeight(), px(200));
    EXPECT_EQ(f->GetLeft(), 40);  // a place on the screen
    EXPECT_EQ(f->GetConstraints()->GetMinWidth(), px(250));
    EXPECT_EQ(edit->BoundsRect(), (TRect{px(55), px(20), px(55) + px(231), px(20) + px(21)}));
    // The panel stays at the bottom, the button at its right edge.
    EXPECT_EQ(panel->GetHeight(), px(41));
    EXPECT_EQ(panel->GetTop(), f->GetClientHeight() - px(41));
    EXPECT_EQ(panel->GetWidth(), f->GetClientWidth());
    EXPECT_EQ(close->BoundsRect(), (TRect{px(217), px(8), px(217) + px(75), px(8) + px(25)}));
    EXPECT_EQ(grid->GetDefaultRowHeight(), px(17));
    EXPECT_EQ(grid->GetDefaultColWidth(), px(50));
    EXPECT_EQ(combo->GetItemHeight(), px(15));
    // Fonts: pixels follow, points stay.
    EXPECT_EQ(f->GetFont()->GetHeight(), px(-11));
    EXPECT_EQ(edit->GetFont()->GetHeight(), px(-11));
    EXPECT_EQ(label->GetFont()->GetHeight(), px(-13));
    EXPECT_EQ(label->GetFont()->GetSize(), 10);
    TFont designed;
    EXPECT_NEAR(TextHeightOf(edit->GetFont()), px(TextHeightOf(&designed)), 1);

    // Saved from the scaled session, the file is the design's, unchanged.
    EXPECT_EQ(WriteComponentToText(f.get()), designText);

    // Anchors keep working in screen pixels: the edit stretches with the form.
    const int editW = edit->GetWidth(), closeL = close->GetLeft();
    f->SetClientWidth(f->GetClientWidth() + 40);
    EXPECT_EQ(edit->GetWidth(), editW + 40);
    EXPECT_EQ(close->GetLeft(), closeL + 40);
    f->Hide();
  }
}

// The box is made at the design's size from the asking form's font and scaled once, as it
// shows: not from a font that is already scaled and then again.
TEST(DisplayScale, AMessageBoxIsScaledOnce) {
  TFormTester t;
  auto widthAt = [&](int percent) {
    t.Backend()->SetDisplayScale(percent);
    TForm asking(nullptr);
    TFormTester shown(&asking);
    TMessageForm box("Delete part 'A-100'?", "Parts", MB_YESNO | MB_ICONQUESTION);
    box.Show();
    const int w = box.GetClientWidth();
    box.Hide();
    asking.Hide();
    return w;
  };
  const int one = widthAt(100), two = widthAt(200);
  EXPECT_NEAR(two, 2 * one, 8) << one << " " << two;
}

// Text in a typical edit at twice the size: every row of its ink inside the edit, as on a
// canvas of its own.
TEST(DisplayScale, TextInAnEditIsNotClippedAtTwice) {
  TFormTester t;
  t.Backend()->SetDisplayScale(200);
  const std::string text = "Jumpy quay [Q|g]";
  TForm f(nullptr);
  f.SetClientWidth(300);
  f.SetClientHeight(80);
  auto* edit = new TEdit(&f);
  edit->SetParent(&f);
  edit->SetBounds(10, 10, 140, 21);
  edit->SetText(text);
  auto* other = new TButton(&f);  // takes the focus, so that the text is not shown selected
  other->SetParent(&f);
  other->SetBounds(160, 10, 75, 25);
  TFormTester shown(&f);
  shown.Focus(other);
  ASSERT_EQ(edit->GetHeight(), 42);
  ASSERT_EQ(edit->GetFont()->GetHeight(), -22);

  auto inkRows = [](const TBitmap& b, TRect area) {
    int first = -1, last = -1;
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) {
        const TColor c = b.GetPixel(x, y);
        if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 128) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    return std::pair{first, last};
  };
  // The same text on a canvas with room around it.
  TBitmap free(400, 100);
  free.GetCanvas()->GetBrush()->SetColor(clWhite);
  free.GetCanvas()->FillRect(TRect{0, 0, 400, 100});
  free.GetCanvas()->GetFont()->Assign(edit->GetFont());
  free.GetCanvas()->TextOut(10, 30, text);
  const auto [freeTop, freeBottom] = inkRows(free, TRect{0, 0, 400, 100});
  ASSERT_GT(freeTop, 30 - 1);

  const TBitmap& b = shown.RenderAll();
  const TPoint o = edit->FormClientOrigin();
  const TRect client{o.X, o.Y, o.X + edit->GetClientWidth(), o.Y + edit->GetClientHeight()};
  const auto [top, bottom] = inkRows(b, client);
  ASSERT_GE(top, 0);
  EXPECT_EQ(bottom - top, freeBottom - freeTop) << "ink rows " << top << ".." << bottom;
  EXPECT_GT(top, client.Top);
  EXPECT_LT(bottom, client.Bottom - 1);
  f.Hide();
}

}  // namespace
