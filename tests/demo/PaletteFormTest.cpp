// The demo's palette form: every control is there and the non-visual ones do their job.
#include <gtest/gtest.h>

#include "apps/demo/PaletteForm.h"
#include "core/VRQCalculator.h"
#include "core/VRQGlobals.h"
#include "core/VRQNKTCalcEdit.h"
#include "core/VRQNKTNumEdit.h"
#include "core/VRQNKTSpinEdit.h"
#include "core/VRQVectorEdit.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"

namespace {

TEST(PaletteForm, ShowsOneOfEachAndDrivesTheNonVisualComponents) {
  SetUSLocale();
  UseHeadlessBackend();  // the clock labels start their timers when they are made
  auto* form = new TPaletteForm(nullptr);
  TFormTester t(form);
  for (const char* row : {"Text", "Integer", "Date", "Amount", "Complex", "Fraction", "Link",
                          "Diagonal rule", "Labelled vector", "Matrix", "Convertor", "Month list",
                          "Time zone", "Euro currency"})
    EXPECT_NE(form->ControlFor(row), nullptr) << row;
  t.Render();

  // Statistics of the vector (1, 2, 2).
  auto* vector = dynamic_cast<TVRQLabelledVectorEdit*>(form->ControlFor("Labelled vector"));
  ASSERT_NE(vector, nullptr);
  t.Click(form->ControlFor("Of the vector"));
  EXPECT_EQ(form->StatsResult()->GetCaption(), "Mean 1.667, deviation 0.471");

  // The convertor: 100 Celsius in Fahrenheit, then a distance.
  EXPECT_EQ(form->ConvertorResult()->GetCaption(), "212 \xB0" "F");
  form->ConvertorKind()->SetItemIndex(1);
  form->ConvertorKind()->GetOnChange()(form->ConvertorKind());
  EXPECT_EQ(form->ConvertorResult()->GetCaption(), "328.083989501312 ft");

  // The calculator: typed into and accepted.
  t.OnModal([](TFormTester& m, TCustomForm&) {
    m.Type("6*7");
    m.Press(VK_RETURN);
  });
  t.Click(form->ControlFor("Calculator"));
  EXPECT_EQ(form->CalculatorResult()->GetCaption(), "Value: 42.00");

  // The spin edits: the integer one steps by 5 and wraps from its Max to its Min.
  auto* spin = dynamic_cast<TVRQIntSpinEdit*>(form->ControlFor("Integer spin"));
  ASSERT_NE(spin, nullptr);
  t.Click(spin->UpButton());
  EXPECT_EQ(spin->GetValue(), 5);
  spin->SetValue(100);
  t.Click(spin->UpButton());
  EXPECT_EQ(spin->GetValue(), -100);
  for (const char* row : {"Positive spin", "Float spin", "Year spin", "Month spin", "Day spin",
                          "Amount calc", "Long amount calc", "Currency calc"})
    EXPECT_NE(form->ControlFor(row), nullptr) << row;

  // A calculator edit: its button opens the calculator at its value, the result comes back.
  auto* calc = dynamic_cast<TVRQCalcEdit*>(form->ControlFor("Calc edit"));
  ASSERT_NE(calc, nullptr);
  t.OnModal([](TFormTester& m, TCustomForm&) {
    m.Type("*4");
    m.Press(VK_RETURN);
  });
  t.Click(calc->CalcButton());
  EXPECT_EQ(calc->GetAsFloat(), 10);
  EXPECT_EQ(calc->InnerEdit()->GetText(), "10.00");

  // The settings switch.
  t.Click(form->EnterAsTabBox());
  EXPECT_TRUE(VRQEnterAsTab);
  t.Click(form->EnterAsTabBox());
  EXPECT_FALSE(VRQEnterAsTab);
}

}  // namespace
