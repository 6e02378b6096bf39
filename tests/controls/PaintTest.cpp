// Rendered pixels: frames, highlight colours, the flat speed button, partial repaints, PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/testing/FormTester.h"

namespace {

::testing::AssertionResult SameColor(TColor actual, TColor expected) {
  if (ColorToRGB(actual) == ColorToRGB(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << "pixel 0x" << ColorToRGB(actual)
                                       << " expected 0x" << ColorToRGB(expected);
}

TEST(Paint, EditHasASunkenBorderAroundItsBackground) {
  TFormTester t;
  auto* e = t.Create<TEdit>(20, 20, 100, 21);
  e->SetColor(clYellow);
  t.RenderAll();
  int w = e->GetWidth(), h = e->GetHeight();
  EXPECT_TRUE(SameColor(t.PixelOf(e, 0, 0), clBtnShadow));          // outer ring, top-left
  EXPECT_TRUE(SameColor(t.PixelOf(e, 1, 1), cl3DDkShadow));         // inner ring, top-left
  EXPECT_TRUE(SameColor(t.PixelOf(e, w - 1, h - 1), clBtnHighlight));  // outer, bottom-right
  EXPECT_TRUE(SameColor(t.PixelOf(e, w - 2, h - 2), cl3DLight));    // inner, bottom-right
  EXPECT_TRUE(SameColor(t.PixelOf(e, w / 2, h / 2), clYellow));     // the client area
  EXPECT_TRUE(SameColor(t.PixelOf(e, -1, -1), clBtnFace));          // the form around it
  // Without Ctl3D the frame is one line in the window-frame colour.
  e->SetCtl3D(false);
  t.Render();
  EXPECT_TRUE(SameColor(t.PixelOf(e, 0, 0), clWindowFrame));
  EXPECT_TRUE(SameColor(t.PixelOf(e, 1, 1), clYellow));
}

TEST(Paint, SelectedComboItemUsesTheHighlightColours) {
  TFormTester t;
  auto* c = t.Create<TComboBox>(20, 20, 120, 21);
  c->SetStyle(csOwnerDrawFixed);
  c->SetItemHeight(16);
  c->GetItems()->Add("WWWW");
  c->GetItems()->Add("MMMM");
  c->SetItemIndex(1);
  c->SetDroppedDown(true);
  t.RenderAll();
  TRect lr = c->ListRect();
  TPoint o = c->FormClientOrigin();
  TBitmap& b = t.Render();
  auto countIn = [&](int item, TColor color) {
    int n = 0;
    for (int y = lr.Top + 1 + 16 * item; y < lr.Top + 17 + 16 * item; ++y)
      for (int x = lr.Left + 1; x < lr.Right - 1; ++x)
        if (ColorToRGB(b.GetPixel(o.X + x, o.Y + y)) == ColorToRGB(color)) ++n;
    return n;
  };
  int area = 16 * (lr.Width() - 2);
  // The selected item: highlight background with text in the highlight text colour (the
  // pixels that are neither are the text's anti-aliased edges).
  EXPECT_GT(countIn(1, clHighlight), area / 2);
  EXPECT_LT(countIn(1, clHighlight), area - 20);
  EXPECT_GT(countIn(1, clHighlightText), 0);
  // The other item: window colours, no highlight.
  EXPECT_EQ(countIn(0, clHighlight), 0);
  EXPECT_LT(countIn(0, clWindow), area - 20);
  EXPECT_GT(countIn(0, clWindowText), 0);
}

TEST(Paint, FlatSpeedButtonShowsItsFrameOnlyWhenHoveredOrPressed) {
  TFormTester t;
  auto* b = t.Create<TSpeedButton>(20, 20, 23, 22);
  b->SetFlat(true);
  t.RenderAll();
  EXPECT_TRUE(SameColor(t.PixelOf(b, 0, 0), clBtnFace));
  EXPECT_TRUE(SameColor(t.PixelOf(b, 22, 21), clBtnFace));
  t.MouseEnter(b);
  t.Render();
  EXPECT_TRUE(SameColor(t.PixelOf(b, 0, 0), clBtnHighlight));
  EXPECT_TRUE(SameColor(t.PixelOf(b, 22, 21), clBtnShadow));
  t.MouseDown(b);
  t.Render();
  EXPECT_EQ(b->State(), bsDown);
  EXPECT_TRUE(SameColor(t.PixelOf(b, 0, 0), clBtnShadow));
  EXPECT_TRUE(SameColor(t.PixelOf(b, 22, 21), clBtnHighlight));
  int clicks = 0;
  b->SetOnClick([&](TObject*) { ++clicks; });
  t.MouseUp(b);
  EXPECT_EQ(clicks, 1);
  t.MouseLeave();
  t.Render();
  EXPECT_TRUE(SameColor(t.PixelOf(b, 0, 0), clBtnFace));
  // A raised (not flat) button always has its frame.
  b->SetFlat(false);
  t.Render();
  EXPECT_TRUE(SameColor(t.PixelOf(b, 22, 21), cl3DDkShadow));
}

// The form's background fill leaves out the controls that paint all of their rectangle; one
// that turns transparent must get the form's colour under it again.
TEST(Paint, ParentBackgroundShowsThroughTransparentGraphicControls) {
  TFormTester t;
  t.Form()->SetColor(clYellow);
  auto* label = t.Create<TLabel>(20, 20, -1, -1);
  label->SetCaption("Name");
  label->SetColor(clAqua);
  auto* button = t.Create<TSpeedButton>(80, 20, 23, 22);
  const std::function<void(bool)> makeTransparent[] = {
      [&](bool on) { label->SetTransparent(on); },
      [&](bool on) { button->SetFlat(on); button->SetTransparent(on); }};
  const TColor opaque[] = {clAqua, clBtnFace};
  TControl* controls[] = {label, button};
  const TPoint inkless[] = {{label->GetWidth() - 1, label->GetHeight() - 1}, {11, 11}};
  for (int i = 0; i < 2; ++i) {
    const TPoint p = inkless[i];
    t.RenderAll();
    EXPECT_TRUE(SameColor(t.PixelOf(controls[i], p.X, p.Y), opaque[i])) << i;
    makeTransparent[i](true);
    t.Render();
    EXPECT_TRUE(SameColor(t.PixelOf(controls[i], p.X, p.Y), clYellow)) << i;
  }
}

TEST(Paint, OnlyTheInvalidatedAreaIsRepainted) {
  TFormTester t;
  auto* a = t.Create<TEdit>(10, 10, 100, 21);
  auto* b = t.Create<TEdit>(10, 50, 100, 21);
  TBitmap& buf = t.RenderAll();
  EXPECT_EQ(t.Form()->PaintPending(), 0);
  // Mark both edits' pixels; repainting one must leave the other's mark.
  TPoint pa = a->FormClientOrigin(), pb = b->FormClientOrigin();
  buf.SetPixel(pa.X + 50, pa.Y + 8, clRed);
  buf.SetPixel(pb.X + 50, pb.Y + 8, clRed);
  a->Invalidate();
  EXPECT_EQ(t.Form()->PaintPending(), 1);
  EXPECT_TRUE(SameColor(buf.GetPixel(pa.X + 50, pa.Y + 8), clWindow));
  EXPECT_TRUE(SameColor(buf.GetPixel(pb.X + 50, pb.Y + 8), clRed));
}

// A new text invalidates the edit more than once; the area is painted once per pass, and a paint
// makes the next change count again.
TEST(Paint, RepeatedInvalidationsOfAPendingAreaPaintItOnceAndAPaintStartsAfresh) {
  TFormTester t;
  auto* a = t.Create<TEdit>(10, 10, 100, 21);
  t.Create<TEdit>(10, 50, 100, 21);
  TBitmap& buf = t.RenderAll();
  TPoint pa = a->FormClientOrigin();
  for (const char* text : {"one", "two", "three"}) {
    SCOPED_TRACE(text);
    buf.SetPixel(pa.X + 90, pa.Y + 2, clRed);  // right of the text, inside the client area
    a->SetText(text);
    a->Invalidate();
    EXPECT_EQ(t.Form()->PaintPending(), 1);
    EXPECT_TRUE(SameColor(buf.GetPixel(pa.X + 90, pa.Y + 2), clWindow));
    EXPECT_FALSE(t.Form()->HasPendingPaint());
  }
}

// Moves and new parents made after an invalidation still repaint the control where it ends up.
TEST(Paint, ControlMovedOrReparentedAfterInvalidatingIsPaintedAtItsNewPlace) {
  TFormTester t;
  auto* panel = t.Create<TPanel>(200, 10, 150, 100);
  auto* a = t.Create<TEdit>(10, 10, 100, 21);
  TBitmap& buf = t.RenderAll();
  struct Step {
    const char* Name;
    std::function<void()> Change;
  };
  const Step steps[] = {
      {"moved", [&] { a->SetTop(60); }},
      {"onto the panel", [&] { a->SetParent(panel); }},
      {"panel moved", [&] { panel->SetLeft(180); }},
      {"back onto the form", [&] { a->SetParent(t.Form()); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Name);
    a->SetText(std::string("before ") + s.Name);
    s.Change();
    TPoint p = a->FormClientOrigin();
    buf.SetPixel(p.X + 90, p.Y + 2, clRed);
    a->SetText(std::string("after ") + s.Name);
    t.Form()->PaintPending();
    EXPECT_TRUE(SameColor(buf.GetPixel(p.X + 90, p.Y + 2), clWindow));
  }
}

// A control that paints three rings over its frame through the whole-window canvas, as the
// suite's flat border does; the third lies in the client area, which its own paint covers.
class TRingEdit : public TEdit {
 public:
  using TEdit::TEdit;
  void Dispatch(TMessage& m) override {
    TEdit::Dispatch(m);
    if (m.Msg != WM_NCPAINT) return;
    auto dc = GetWindowDC(this);
    TRect r{0, 0, GetWidth(), GetHeight()};
    TBrush outer(clRed), fill(clLime);
    dc->FrameRect(r, outer);
    r.Inflate(-1, -1);
    dc->FrameRect(r, fill);
    r.Inflate(-1, -1);
    dc->FrameRect(r, fill);
  }
};

TEST(Paint, GetWindowDCCoversTheWholeWindowFrameIncluded) {
  TFormTester t;
  auto* panel = t.Create<TPanel>(5, 5, 200, 100);
  auto* e = new TRingEdit(t.Form());
  e->SetParent(panel);
  e->SetBounds(10, 10, 80, 21);
  t.RenderAll();
  EXPECT_TRUE(SameColor(t.PixelOf(e, 0, 0), clRed));
  EXPECT_TRUE(SameColor(t.PixelOf(e, 79, 20), clRed));
  EXPECT_TRUE(SameColor(t.PixelOf(e, 1, 1), clLime));
  EXPECT_TRUE(SameColor(t.PixelOf(e, 1, 10), clLime));
  EXPECT_TRUE(SameColor(t.PixelOf(e, 2, 10), clWindow));
  EXPECT_FALSE(SameColor(t.PixelOf(e, -1, 0), clRed));  // nothing outside the window
}

TEST(Paint, PngWrittenAndReadBack) {
  TFormTester t;
  t.Create<TEdit>(10, 10)->SetText("Hello");
  auto* cb = t.Create<TCheckBox>(10, 40);
  cb->SetCaption("Check");
  cb->SetChecked(true);
  t.Create<TPanel>(10, 70, 150, 40)->SetCaption("Panel");
  std::string path = ::testing::TempDir() + "controls_form.png";
  t.RenderAll();
  t.SavePng(path);
  TBitmap back;
  back.LoadFromFile(path);
  TBitmap& buf = t.Render();
  ASSERT_EQ(back.GetWidth(), buf.GetWidth());
  ASSERT_EQ(back.GetHeight(), buf.GetHeight());
  int diff = 0;
  for (int y = 0; y < buf.GetHeight(); ++y)
    for (int x = 0; x < buf.GetWidth(); ++x)
      if (ColorToRGB(back.GetPixel(x, y)) != ColorToRGB(buf.GetPixel(x, y))) ++diff;
  EXPECT_EQ(diff, 0);
  std::remove(path.c_str());
}

}  // namespace

namespace {

// A control that recolours itself while painting its frame, as a flat-border edit does.
class TRecolouringEdit : public TEdit {
 public:
  using TEdit::TEdit;
  TColor Want = clAqua;
  int FramePaints = 0;
  void Dispatch(TMessage& m) override {
    TEdit::Dispatch(m);
    if (m.Msg == WM_NCPAINT) {
      ++FramePaints;
      SetColor(Want);
    }
  }
};

TEST(Paint, ChangesMadeWhilePaintingWaitForTheNextPassAndSettle) {
  TFormTester t;
  auto* e = new TRecolouringEdit(t.Form());
  e->SetParent(t.Form());
  e->SetBounds(10, 10, 80, 21);
  t.RenderAll();
  EXPECT_EQ(e->FramePaints, 1);
  EXPECT_TRUE(t.Form()->HasPendingPaint());  // the new colour is painted next time
  t.Render();
  EXPECT_EQ(e->FramePaints, 2);
  EXPECT_FALSE(t.Form()->HasPendingPaint());  // the same colour again changes nothing
  EXPECT_TRUE(SameColor(t.PixelOf(e, 40, 10), clAqua));
}

}  // namespace

namespace {

// The headless backend as a window system would look to the application: interactive, so the
// caret blinks, and still on the virtual clock.
class TInteractiveHeadless : public THeadlessBackend {
 public:
  bool IsInteractive() override { return true; }
};

// How many pixels of a control's client area have the edit's text colour.
int TextPixels(TFormTester& t, TControl* c) {
  t.Render();
  int n = 0;
  for (int y = 2; y < c->GetHeight() - 2; ++y)
    for (int x = 2; x < c->GetWidth() - 2; ++x)
      if (t.PixelOf(c, x, y) == clBlack) ++n;
  return n;
}

}  // namespace

TEST(Paint, CaretBlinksInAWindowOnlyAndInputShowsItAtOnce) {
  TFormTester t;
  auto* e = t.Create<TEdit>(10, 10, 120, 21);
  t.Focus(e);
  const int withCaret = TextPixels(t, e);  // empty edit: the caret is the only dark pixel run
  ASSERT_GT(withCaret, 0);
  t.AdvanceClock(TApplication::kCaretBlinkMs + 10);
  EXPECT_EQ(TextPixels(t, e), withCaret);  // headless: always drawn, renders are repeatable

  TInteractiveHeadless window;
  window.Advance(t.Now());
  Application->SetBackend(&window);
  Application->ResetCaretBlink();
  Application->ProcessMessages();
  EXPECT_EQ(TextPixels(t, e), withCaret);
  window.Advance(TApplication::kCaretBlinkMs + 10);
  Application->ProcessMessages();  // the phase turned: the edit repaints without its caret
  EXPECT_EQ(TextPixels(t, e), 0);
  window.Advance(TApplication::kCaretBlinkMs);
  Application->ProcessMessages();
  EXPECT_EQ(TextPixels(t, e), withCaret);
  window.Advance(TApplication::kCaretBlinkMs);
  Application->ProcessMessages();
  EXPECT_EQ(TextPixels(t, e), 0);
  t.Form()->KeyDownInput(VK_RIGHT, {});  // input shows it again at once
  EXPECT_EQ(TextPixels(t, e), withCaret);
  UseHeadlessBackend();
}
