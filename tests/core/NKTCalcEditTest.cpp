// The palette's calculator edits, which hold their own value: the calculator action through the
// core's real calculator form for every class (accepted, cancelled, the amount kept as the
// inner edit's type holds it), the button and edit disabled while it is up and enabled again
// in every case, Alt+Down, ReadOnly, and form files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/VRQCalculator.h"
#include "core/VRQNKTCalcEdit.h"
#include "platform/classes/FormFile.h"
#include "platform/rtl/Locale.h"
#include "tests/core/NKTEditRig.h"

namespace {

class Calc : public NKTEditRig {
 protected:
  void SetUp() override {
    NKTEditRig::SetUp();
    SetUSLocale();
    Tester.OnModal([this](TFormTester& m, TCustomForm& f) {
      auto& calc = dynamic_cast<TVRQCalcForm&>(f);
      Shown.push_back({calc.Display()->GetCaption(), Button && Button->GetEnabled(),
                       Inner && Inner->GetEnabled()});
      Answer(m, calc);
    });
  }
  struct TShown {
    std::string Display;
    bool ButtonEnabled, InnerEnabled;
  };
  std::vector<TShown> Shown;
  std::function<void(TFormTester&, TVRQCalcForm&)> Answer = [](TFormTester&, TVRQCalcForm&) {};
  TControl* Button = nullptr;
  TWinControl* Inner = nullptr;
};

// A calculator edit of any class seen through what the table needs.
struct TCalcEdit {
  TWinControl* Control;
  TSpeedButton* Button;
  TWinControl* Inner;
  std::function<std::string()> Text;
  std::function<std::string()> Amount;  // the value as the class holds it
};
template <class C, class R>
TCalcEdit Of(C* c, R amount) {
  return {c, c->CalcButton(), c->InnerEdit(), [c] { return c->InnerEdit()->GetText(); },
          [c, amount] { return amount(c); }};
}

TEST_F(Calc, EveryClassTakesTheAcceptedResultAsItsTypeHoldsIt) {
  struct Case {
    const char* name;
    std::function<TCalcEdit()> make;
    const char* typed;
    bool accept;
    const char* display;  // what the calculator opened with
    const char* text;     // the edit's text afterwards
    std::string amount;
  } cases[] = {
      {"float: a third shown rounded, kept as computed",
       [&] {
         auto* c = Add<TVRQCalcEdit>();
         c->SetAsFloat(2.5L);
         return Of(c, [](auto* c) { return std::to_string(double(c->GetAsFloat())); });
       },
       "1/3", true, "2.5000 ", "0.3333", std::to_string(1.0 / 3)},
      {"float: cancelled",
       [&] {
         auto* c = Add<TVRQCalcEdit>();
         c->SetAsFloat(2.5L);
         return Of(c, [](auto* c) { return std::to_string(double(c->GetAsFloat())); });
       },
       "99", false, "2.5000 ", "2.5000", "2.500000"},
      {"32-bit amount: rounded to hundredths",
       [&] {
         auto* c = Add<TVRQCurrCalcEdit>();
         c->SetAsVRQCurrency(TVRQCurrency{1250});
         return Of(c, [](auto* c) { return std::to_string(static_cast<int32_t>(c->GetAsVRQCurrency())); });
       },
       "*3.3333", true, "12.50 ", "41.67", "4167"},
      {"64-bit amount: beyond the 32-bit amount's range",
       [&] {
         auto* c = Add<TVRQLongCurrCalcEdit>();
         c->SetAsCurrency(Currency::FromDouble(1));
         return Of(c, [](auto* c) { return std::to_string(c->InnerEdit()->GetAsCents()); });
       },
       "*100000000", true, "1.00 ", "100000000.00", "10000000000"},
      {"platform Currency: four decimals kept, two shown",
       [&] {
         auto* c = Add<TVRQCurrencyCalcEdit>();
         return Of(c, [](auto* c) { return std::to_string(c->GetAsCurrency().Raw()); });
       },
       "1234.56789", true, "0.00 ", "1234.57", "12345679"},
  };
  for (const Case& k : cases) {
    Shown.clear();
    const TCalcEdit c = k.make();
    Button = c.Button;
    Inner = c.Inner;
    Answer = [&k](TFormTester& m, TVRQCalcForm& f) {
      m.Type(k.typed);
      if (k.accept)
        m.Press(VK_RETURN);
      else
        m.Click(f.CancelButton());
    };
    Tester.Click(c.Button);
    ASSERT_EQ(Shown.size(), 1u) << k.name;
    EXPECT_EQ(Shown[0].Display, k.display) << k.name;
    EXPECT_FALSE(Shown[0].ButtonEnabled) << k.name;
    EXPECT_FALSE(Shown[0].InnerEnabled) << k.name;
    EXPECT_TRUE(c.Button->GetEnabled()) << k.name;
    EXPECT_TRUE(c.Inner->GetEnabled()) << k.name;
    EXPECT_EQ(Tester.Focused(), c.Inner) << k.name;
    EXPECT_EQ(c.Text(), k.text) << k.name;
    EXPECT_EQ(c.Amount(), k.amount) << k.name;
    Tester.Focus(Other);  // leaving keeps what the calculator gave
    EXPECT_EQ(c.Amount(), k.amount) << k.name << " after leaving";
    delete c.Control;
    Button = nullptr;
    Inner = nullptr;
  }
}

// Typing is finished before the calculator opens at it; OnPopupCalc replaces the calculator,
// and an exception there leaves the button and the edit enabled and the value as it was;
// Alt+Down opens it from the edit; ReadOnly disables the button and the keys.
TEST_F(Calc, TypingPopupHandlerExceptionsAndReadOnly) {
  auto* c = Add<TVRQCalcEdit>();
  Button = c->CalcButton();
  Inner = c->InnerEdit();
  Tester.Focus(c->InnerEdit());
  c->InnerEdit()->SelectAll();
  Tester.Type("7");
  Answer = [](TFormTester& m, TVRQCalcForm&) { m.Press(VK_ESCAPE); };
  Tester.Press(VK_DOWN, {ssAlt});
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Display, "7.0000 ");
  EXPECT_EQ(c->GetAsFloat(), 7);

  int changes = 0;
  c->SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, c);
    ++changes;
  });
  for (bool raise : {false, true}) {
    c->SetOnPopupCalc([&](TObject*, Extended& v) {
      EXPECT_FALSE(c->CalcButton()->GetEnabled());
      EXPECT_FALSE(c->GetEnabled());
      if (raise) throw std::runtime_error("no");
      v = v * 2;
    });
    if (raise)
      EXPECT_THROW(c->CalcClick(c->CalcButton()), std::runtime_error);
    else
      c->CalcClick(c->CalcButton());
    EXPECT_TRUE(c->CalcButton()->GetEnabled()) << raise;
    EXPECT_TRUE(c->InnerEdit()->GetEnabled()) << raise;
    EXPECT_EQ(c->GetAsFloat(), 14) << raise;
    EXPECT_EQ(changes, 1) << raise;
  }
  EXPECT_EQ(Shown.size(), 1u);  // the handler, not the calculator

  c->SetReadOnly(true);
  EXPECT_FALSE(c->CalcButton()->GetEnabled());
  EXPECT_TRUE(c->InnerEdit()->GetReadOnly());
  c->CalcClick(c->CalcButton());
  Tester.Press(VK_DOWN, {ssAlt});
  EXPECT_EQ(c->GetAsFloat(), 14);
  c->SetReadOnly(false);
  EXPECT_TRUE(c->CalcButton()->GetEnabled());
}

// Each class streams as one component with its amount (the calculator edit is the only place
// it lives) and is created by name.
TEST_F(Calc, FormFilesAndCreationByName) {
  auto* f = Add<TVRQCalcEdit>();
  f->SetName("F");
  f->SetAsFloat(1.0L / 3);
  f->SetDecimalPlaces(2);
  f->SetCalcTitle("Sum");
  auto* c = Add<TVRQCurrCalcEdit>();
  c->SetName("C");
  c->SetAsVRQCurrency(TVRQCurrency{-1999});
  auto* l = Add<TVRQLongCurrCalcEdit>();
  l->SetName("L");
  l->InnerEdit()->SetAsCents(12345678901234);
  auto* y = Add<TVRQCurrencyCalcEdit>();
  y->SetName("Y");
  y->SetAsCurrency(Currency::FromDouble(1.2345));
  y->SetReadOnly(true);
  const std::string text = WriteComponentToText(Tester.Form());
  for (const char* never : {"TVRQFloatEdit", "TVRQCurrEdit", "TVRQLongCurrEdit",
                            "TVRQCurrencyEdit", "TSpeedButton"})
    EXPECT_EQ(text.find(never), std::string::npos) << never << "\n" << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* f2 = dynamic_cast<TVRQCalcEdit*>(back->FindComponent("F"));
  auto* c2 = dynamic_cast<TVRQCurrCalcEdit*>(back->FindComponent("C"));
  auto* l2 = dynamic_cast<TVRQLongCurrCalcEdit*>(back->FindComponent("L"));
  auto* y2 = dynamic_cast<TVRQCurrencyCalcEdit*>(back->FindComponent("Y"));
  ASSERT_TRUE(f2 && c2 && l2 && y2) << text;
  EXPECT_NEAR(double(f2->GetAsFloat()), 1.0 / 3, 1e-12);
  EXPECT_EQ(f2->InnerEdit()->GetText(), "0.33");
  EXPECT_EQ(f2->GetCalcTitle(), "Sum");
  EXPECT_EQ(static_cast<int32_t>(c2->GetAsVRQCurrency()), -1999);
  EXPECT_EQ(l2->InnerEdit()->GetAsCents(), 12345678901234);
  EXPECT_EQ(y2->GetAsCurrency().Raw(), 12345);
  EXPECT_TRUE(y2->GetReadOnly());
  EXPECT_FALSE(y2->CalcButton()->GetEnabled());
  for (const char* name :
       {"TVRQCalcEdit", "TVRQCurrCalcEdit", "TVRQLongCurrCalcEdit", "TVRQCurrencyCalcEdit"}) {
    std::unique_ptr<TComponent> k(CreateComponent(name, nullptr));
    ASSERT_NE(k, nullptr) << name;
    EXPECT_EQ(dynamic_cast<TWinControl*>(k.get())->ControlCount(), 2) << name;
  }
}

}  // namespace
