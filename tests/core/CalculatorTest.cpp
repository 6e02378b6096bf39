#include <gtest/gtest.h>

#include "core/VRQCalculator.h"
#include "core/VRQMessages.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"

// The calculator form the modal handler is given.
static TVRQCalcForm& Calc(TCustomForm& f) { return dynamic_cast<TVRQCalcForm&>(f); }

TEST(CalculatorTest, TypingAndOkReturnsTheResult) {
  SetUSLocale();
  TFormTester t;
  t.OnModal([](TFormTester& m, TCustomForm& f) {
    EXPECT_EQ(Calc(f).Display()->GetCaption(), "3.00 ");  // the start value with 2 decimals
    m.Type("12.5*2=");
    EXPECT_EQ(Calc(f).Display()->GetCaption(), "25 ");
    m.Click(Calc(f).OkButton());
  });
  Extended value = 3;
  EXPECT_TRUE(DisplayCalc("Calculator", value, 2));
  EXPECT_EQ(value, 25);
}

TEST(CalculatorTest, KeysByMouseAndEnterComputeThePendingOperation) {
  SetUSLocale();
  TFormTester t;
  t.OnModal([](TFormTester& m, TCustomForm& f) {
    for (char k : {'7', '+', '5', '%'}) m.Click(Calc(f).KeyButton(k));  // 7 + 5% of 7
    m.Press(VK_RETURN);
  });
  Extended value = 0;
  EXPECT_TRUE(DisplayCalc("VRQ Calc", value, 4));
  EXPECT_NEAR(double(value), 7.35, 1e-15);
}

TEST(CalculatorTest, CancelLeavesTheValue) {
  TFormTester t;
  for (int way = 0; way < 3; ++way) {
    t.OnModal([way](TFormTester& m, TCustomForm& f) {
      m.Type("99");
      if (way == 0) m.Click(Calc(f).CancelButton());
      if (way == 1) m.Press(VK_ESCAPE);
      // way 2: the handler returns without an answer
    });
    Extended value = 1.5;
    EXPECT_FALSE(DisplayCalc("Calculator", value, 2)) << way;
    EXPECT_EQ(value, 1.5L) << way;
  }
}

TEST(CalculatorTest, DivisionByZeroIsNotAccepted) {
  TFormTester t;
  t.OnModal([](TFormTester& m, TCustomForm& f) {
    m.Type("8/0");
    m.Press(VK_RETURN);
    EXPECT_EQ(f.GetModalResult(), mrNone);  // still open
    m.Press(VK_ESCAPE);
  });
  Extended value = 2;
  EXPECT_FALSE(DisplayCalc("Calculator", value, 2));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(t.BeepCount(), 1);
}

TEST(CalculatorTest, PositionAndSize) {
  TFormTester t;
  int left = -1, top = -1, width = 0, height = 0;
  std::string caption;
  t.OnModal([&](TFormTester&, TCustomForm& f) {
    left = f.GetLeft();
    top = f.GetTop();
    width = f.GetWidth();
    height = f.GetHeight();
    caption = f.GetCaption();
  });
  Extended value = 0;
  DisplayCalcPos("At a point", value, 100, 200, 2);
  EXPECT_EQ(left, 100);
  EXPECT_EQ(top, 200);
  EXPECT_EQ(width, 159);
  EXPECT_EQ(height, 270);
  EXPECT_EQ(caption, "At a point");
  t.SetScreenSize(1024, 768);
  DisplayCalc("Centred", value, 2);
  EXPECT_EQ(left, (1024 - 159) / 2);
  EXPECT_EQ(top, (768 - 270) / 2);
}

TEST(CalculatorTest, EveryKeyFitsOnTheForm) {
  TVRQCalcForm form(nullptr);
  for (char k : std::string("0123456789.+-*/=%_CE\b")) {
    TSpeedButton* b = form.KeyButton(k);
    ASSERT_NE(b, nullptr) << k;
    EXPECT_LE(b->GetLeft() + b->GetWidth(), TVRQCalcForm::FormWidth) << k;
    EXPECT_LE(b->GetTop() + b->GetHeight(), form.OkButton()->GetTop()) << k;
  }
  EXPECT_LE(form.OkButton()->GetTop() + form.OkButton()->GetHeight(), TVRQCalcForm::FormHeight);
  EXPECT_LE(form.OkButton()->GetLeft() + form.OkButton()->GetWidth(),
            form.CancelButton()->GetLeft());
}

TEST(MessagesTest, ErrorAndWarningGoThroughTheMessageBox) {
  TFormTester t;
  ErrorMsg("Your entered Value is not acceptable!");
  WarningMsg("Format can only be changed for FormatType = edfCustom");
  ASSERT_EQ(t.MessageBoxes().size(), 2u);
  EXPECT_EQ(t.MessageBoxes()[0].Text, "Your entered Value is not acceptable!");
  EXPECT_EQ(t.MessageBoxes()[0].Caption, "Error");
  EXPECT_EQ(t.MessageBoxes()[0].Flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(t.MessageBoxes()[1].Caption, "Warning");
  EXPECT_EQ(t.MessageBoxes()[1].Flags, MB_OK | MB_ICONWARNING);
}
