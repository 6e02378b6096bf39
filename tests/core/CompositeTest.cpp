// The composite machinery on its own: a panel with an inner edit and one or two buttons laid
// out, Enabled held by the children, the focus handed on, and the arrows-as-Tab hold.
#include <gtest/gtest.h>

#include "core/VRQComposite.h"
#include "core/VRQGlobals.h"
#include "core/VRQSpeedBtn.h"
#include "platform/testing/FormTester.h"

namespace {

// A composite with a plain edit and `Buttons` buttons in a column `Width` pixels wide.
class TTestComposite : public TVRQCustomPanel {
 public:
  TTestComposite(TComponent* AOwner, int Buttons, int Width) : TVRQCustomPanel(AOwner), FWidth(Width) {
    FInner = new TEdit(this);
    FInner->SetParent(this);
    FParts.SetInner(FInner);
    for (int i = 0; i < Buttons; ++i) {
      auto* b = new TVRQSpeedBtn(this);
      b->SetParent(this);
      b->SetWidth(Width);
      FParts.AddButton(b);
    }
    FParts.InitPanel(21, 60 + Width);
  }
  ~TTestComposite() override { FParts.Destroy(); }
  void Resize() override {
    FParts.Layout(FWidth);
    TVRQCustomPanel::Resize();
  }
  void SetEnabled(bool Value) override { FParts.SetEnabled(Value); }
  void DoEnter() override {
    FParts.FocusInner();
    TVRQCustomPanel::DoEnter();
  }
  TVRQComposite FParts{*this};
  TEdit* FInner = nullptr;
  int FWidth;
};

struct TBox {
  int Left, Top, Width, Height;
  bool operator==(const TBox&) const = default;
};
TBox BoxOf(const TControl* c) { return {c->GetLeft(), c->GetTop(), c->GetWidth(), c->GetHeight()}; }

TEST(Composite, LayoutSharesTheButtonColumn) {
  TFormTester t;
  struct Case {
    int buttons, width, w, h;
    TBox inner, first, second;
  } cases[] = {
      {1, 21, 92, 21, {0, 0, 71, 21}, {71, 0, 21, 21}, {}},
      {1, 21, 150, 30, {0, 0, 129, 30}, {129, 0, 21, 30}, {}},
      {2, 16, 87, 21, {0, 0, 71, 21}, {71, 0, 16, 11}, {71, 11, 16, 10}},
      {2, 16, 87, 20, {0, 0, 71, 20}, {71, 0, 16, 10}, {71, 10, 16, 10}},
  };
  for (const Case& c : cases) {
    auto* p = new TTestComposite(t.Form(), c.buttons, c.width);
    p->SetParent(t.Form());
    EXPECT_EQ(p->GetCaption(), " ");
    EXPECT_EQ(p->GetBevelOuter(), bvNone);
    EXPECT_FALSE(p->GetTabStop());
    p->SetBounds(0, 0, c.w, c.h);
    EXPECT_EQ(BoxOf(p->FInner), c.inner) << c.buttons << " " << c.w << "x" << c.h;
    EXPECT_EQ(BoxOf(p->FParts.Button(0)), c.first) << c.buttons << " " << c.w << "x" << c.h;
    if (c.buttons > 1) {
      EXPECT_EQ(BoxOf(p->FParts.Button(1)), c.second) << c.w << "x" << c.h;
    }
    delete p;
  }
}

TEST(Composite, ChildrenHoldEnabledAndTheFocusPassesOn) {
  TFormTester t;
  auto* other = t.Create<TEdit>(200, 10, 80, 21);
  auto* p = new TTestComposite(t.Form(), 2, 16);
  p->SetParent(t.Form());
  p->SetEnabled(false);
  EXPECT_FALSE(p->FInner->GetEnabled());
  EXPECT_FALSE(p->FParts.Button(0)->GetEnabled());
  EXPECT_FALSE(p->FParts.Button(1)->GetEnabled());
  EXPECT_TRUE(p->TControl::GetEnabled());
  p->SetEnabled(true);

  t.Focus(p);
  EXPECT_EQ(t.Focused(), p->FInner);
  int exits = 0, enters = 0;
  p->FInner->SetOnExit([&](TObject*) { ++exits; });
  p->FInner->SetOnEnter([&](TObject*) { ++enters; });
  p->FParts.FocusRoundTrip();  // the inner edit is left and entered again
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(t.Focused(), p->FInner);
  t.Focus(other);
  delete p;  // frees the inner edit and the buttons with it
  EXPECT_EQ(t.Form()->ControlCount(), 1);
}

TEST(Composite, ArrowsHoldRestoresOnlyWhatItHeld) {
  const bool saved = VRQArrowsAsTab;
  VRQArrowsAsTab = true;
  {
    TVRQArrowsHold hold;
    hold.Release();  // nothing held: the switch is left alone
    EXPECT_TRUE(VRQArrowsAsTab);
    hold.Hold();
    hold.Hold();  // a second hold does not save the held-off value
    EXPECT_FALSE(VRQArrowsAsTab);
    hold.Release();
    EXPECT_TRUE(VRQArrowsAsTab);
    hold.Release();
    EXPECT_TRUE(VRQArrowsAsTab);
    VRQArrowsAsTab = false;
    hold.Hold();
    VRQArrowsAsTab = true;  // someone else sets it meanwhile
    hold.Release();
    EXPECT_FALSE(VRQArrowsAsTab);  // back to what it was when held
    VRQArrowsAsTab = true;
    hold.Hold();
  }  // going away releases
  EXPECT_TRUE(VRQArrowsAsTab);
  VRQArrowsAsTab = saved;
}

}  // namespace
