// The palette's drop-down lists: choosing, read-only, the month and day lists, time zones and
// the euro currencies.
#include <gtest/gtest.h>

#include "core/VRQNKTComboBox.h"
#include "core/VRQTimeZones.h"
#include "platform/classes/FormFile.h"
#include "tests/core/NKTEditRig.h"

namespace {

using ComboBox = NKTEditRig;

TEST_F(ComboBox, ChoosingReadOnlyAndEsc) {
  auto* c = Tester.Create<TVRQComboBox>(8, 8, 120, 21);
  for (const char* item : {"red", "green", "blue"}) c->GetItems()->Add(item);
  int changes = 0;
  c->SetOnChange([&](TObject*) { ++changes; });
  Tester.Focus(c);
  Tester.Press(VK_DOWN);
  Tester.Press(VK_DOWN);
  EXPECT_EQ(c->GetText(), "green");
  Tester.Press(VK_ESCAPE);  // the item of entering again
  EXPECT_EQ(c->GetItemIndex(), -1);
  c->SetText("blue");
  EXPECT_EQ(c->GetItemIndex(), 2);
  c->SetText("purple");  // no such item: ignored
  EXPECT_EQ(c->GetText(), "blue");
  c->SetReadOnly(true);
  changes = 0;
  Tester.Press(VK_UP);
  EXPECT_EQ(c->GetItemIndex(), 2);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(c->GetColor(), c->GetColorRO());
  EXPECT_FALSE(c->GetTabStop());
}

TEST_F(ComboBox, MonthAndDayListsHoldNumbers) {
  auto* m = Tester.Create<TVRQMonthComboBox>(8, 8);
  EXPECT_EQ(m->GetItems()->Count(), 12);
  EXPECT_EQ(m->GetItems()->Get(0), "January");
  m->SetMonth(3);
  EXPECT_EQ(m->GetText(), "March");
  m->SetMonthFormat(emfShort);
  EXPECT_EQ(m->GetText(), "Mar");
  EXPECT_EQ(m->GetMonth(), 3);
  m->SetMonthLong("September");
  EXPECT_EQ(m->GetMonth(), 9);
  m->SetMonth(13);  // ignored
  EXPECT_EQ(m->GetMonth(), 9);
  m->SetMonthFormat(emfNumber);
  EXPECT_EQ(m->GetText(), "9");

  auto* d = Tester.Create<TVRQDOWComboBox>(8, 40);
  d->SetDOW(1);
  EXPECT_EQ(d->GetText(), "Sunday");
  d->SetISO8601(true);  // Monday first; Sunday stays chosen
  EXPECT_EQ(d->GetItems()->Get(0), "Monday");
  EXPECT_EQ(d->GetDOW(), 7);
  EXPECT_EQ(d->GetText(), "Sunday");
  d->SetDOWShort("Tue");
  EXPECT_EQ(d->GetDOW(), 2);
  EXPECT_EQ(d->GetDOWLong(), "Tuesday");
}

TEST_F(ComboBox, TimeZonesByAnyOfTheirNames) {
  auto* z = Tester.Create<TVRQTZComboBox>(8, 8);
  const TVRQTimeZoneArray zones = GetTimeZoneArray();
  ASSERT_FALSE(zones.empty());
  EXPECT_EQ(z->GetItems()->Count(), int(zones.size()));
  z->SetKeyName("Europe/Paris");
  ASSERT_GE(z->GetItemIndex(), 0);
  const TVRQTimeZoneInfo& paris = zones[size_t(z->GetItemIndex())];
  EXPECT_EQ(paris.KeyName, "Europe/Paris");
  EXPECT_EQ(z->GetDisplayName(), "(UTC+01:00) Europe/Paris");
  EXPECT_EQ(z->GetStandardName(), "CET");
  EXPECT_EQ(z->GetDaylightName(), "CEST");
  z->SetDisplayName(zones.front().DisplayName);
  EXPECT_EQ(z->GetKeyName(), zones.front().KeyName);
  // A name of no zone is kept as typed, nothing chosen, and stored as typed.
  z->SetName("Zone");
  z->SetDaylightName("XYZT");
  EXPECT_EQ(z->GetItemIndex(), -1);
  EXPECT_EQ(z->GetDaylightName(), "XYZT");
  EXPECT_EQ(z->GetKeyName(), "");
  const std::string text = WriteComponentToText(z);
  EXPECT_NE(text.find("DaylightName = 'XYZT'"), std::string::npos) << text;
  EXPECT_EQ(text.find("KeyName"), std::string::npos) << text;
  z->SetKeyName("Asia/Tokyo");
  std::unique_ptr<TComponent> back(ReadComponentFromText(WriteComponentToText(z)));
  EXPECT_EQ(dynamic_cast<TVRQTZComboBox*>(back.get())->GetStandardName(), "JST");
}

TEST_F(ComboBox, EuroCurrenciesConvertAtTheirFixedRates) {
  auto* e = Tester.Create<TVRQEMUComboBox>(8, 8);
  EXPECT_EQ(e->GetCurrencyCode(), "EUR");
  struct Case {
    const char* code;
    Extended amount, euros;
  } cases[] = {{"DEM", 1.95583L, 1}, {"frf", 655.957L, 100}, {"ITL", 1936.27L, 1}, {"EUR", 5, 5}};
  for (const Case& c : cases) {
    e->SetCurrencyCode(c.code);
    EXPECT_NEAR(double(e->ToEuro(c.amount)), double(c.euros), 1e-12) << c.code;
    EXPECT_NEAR(double(e->FromEuro(c.euros)), double(c.amount), 1e-9) << c.code;
  }
  EXPECT_EQ(e->GetCurrencyName(), "Euro");
  EXPECT_THROW(e->SetCurrencyCode("USD"), EConvertError);
  EXPECT_EQ(e->GetCurrencyCode(), "EUR");
  e->SetCurrencyCode("NLG");
  e->SetName("Money");
  std::unique_ptr<TComponent> back(ReadComponentFromText(WriteComponentToText(e)));
  EXPECT_EQ(dynamic_cast<TVRQEMUComboBox*>(back.get())->GetCurrencyCode(), "NLG");
  for (const char* name : {"TVRQComboBox", "TVRQMonthComboBox", "TVRQDOWComboBox",
                           "TVRQTZComboBox", "TVRQEMUComboBox"}) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    EXPECT_NE(c, nullptr) << name;
  }
}

}  // namespace
