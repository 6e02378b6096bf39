#include <gtest/gtest.h>

#include "core/VRQCustomPanel.h"
#include "core/VRQSpeedBtn.h"
#include "platform/testing/FormTester.h"

struct SpeedBtnTest : ::testing::Test {
  TFormTester t;
  TVRQSpeedBtn* button = t.Create<TVRQSpeedBtn>(10, 10, 16, 11);
  int clicks = 0;
  void SetUp() override {
    button->SetOnClick([this](TObject*) { ++clicks; });
  }
  // Holds the left button down for `ms` milliseconds of the virtual clock.
  int Hold(uint64_t ms) {
    clicks = 0;
    t.MouseDown(button);
    t.AdvanceClock(ms);
    t.MouseUp(button);
    return clicks;
  }
};

TEST_F(SpeedBtnTest, HeldDownItRepeatsAfterTheFirstDelay) {
  button->SetAutoRepeat(true);
  button->SetRepeatInterval(100);
  struct Case {
    uint64_t ms;
    int clicks;
  } cases[] = {{0, 1}, {399, 1}, {400, 2}, {499, 2}, {500, 3}, {1000, 8}, {2000, 18}};
  for (const Case& c : cases) EXPECT_EQ(Hold(c.ms), c.clicks) << c.ms;
  button->SetRepeatInterval(400);
  EXPECT_EQ(Hold(1200), 4);
  t.AdvanceClock(5000);  // released: no more clicks
  EXPECT_EQ(clicks, 4);
}

TEST_F(SpeedBtnTest, RepetitionPausesOffTheButtonAndStopsWhenDisabled) {
  button->SetAutoRepeat(true);
  button->SetRepeatInterval(100);
  clicks = 0;
  t.MouseDown(button);
  t.AdvanceClock(450);                      // 1 + 1
  t.MouseMove(button, 40, 40);              // off the button
  t.AdvanceClock(300);
  EXPECT_EQ(clicks, 2);
  t.MouseMove(button, 5, 5);                // back on it
  t.AdvanceClock(200);
  EXPECT_EQ(clicks, 4);
  button->SetEnabled(false);
  t.AdvanceClock(500);
  EXPECT_EQ(clicks, 4);
  t.MouseUp(button);
}

TEST_F(SpeedBtnTest, AFailingClickEndsTheRepetition) {
  button->SetAutoRepeat(true);
  button->SetOnClick([this](TObject*) {
    if (++clicks == 2) throw EConvertError("no more");
  });
  t.MouseDown(button);
  t.AdvanceClock(2000);
  t.MouseUp(button);
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(t.HandledExceptions().size(), 1u);
  EXPECT_EQ(t.HandledExceptions()[0].Message, "no more");
}

TEST_F(SpeedBtnTest, WithoutAutoRepeatItClicksOnRelease) {
  EXPECT_EQ(Hold(1000), 1);
  clicks = 0;
  t.MouseDown(button);
  EXPECT_EQ(clicks, 0);
  t.MouseUp(button);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedBtnTest, PublishedAndRegistered) {
  EXPECT_TRUE(IsPublishedProp(button, "AutoRepeat"));
  EXPECT_EQ(GetPropValue(button, "RepeatInterval"), "100");
  SetPropValue(button, "RepeatInterval", "0");
  EXPECT_EQ(button->GetRepeatInterval(), 1u);
  EXPECT_NE(GetClass("TVRQSpeedBtn"), nullptr);
  EXPECT_NE(GetClass("TVRQCustomPanel"), nullptr);
  EXPECT_TRUE(TVRQCustomPanel::StaticClass().InheritsFrom(TCustomPanel::StaticClass()));
}
