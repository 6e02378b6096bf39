#include <gtest/gtest.h>

#include <memory>

#include "tests/classes/Fixtures.h"

namespace {

std::vector<std::string> Names(const TClassInfo& c) {
  std::vector<std::string> v;
  for (auto& p : c.Properties()) v.push_back(p->Name());
  return v;
}

TEST(Published, RedeclaredPropertyKeepsItsPlaceAndTakesTheNewDefault) {
  auto base = Names(TBaseThing::StaticClass());
  auto derived = Names(TDerivedThing::StaticClass());
  ASSERT_EQ(derived.size(), base.size() + 1);
  EXPECT_TRUE(std::equal(base.begin(), base.end(), derived.begin()));
  EXPECT_EQ(derived.back(), "Extra");
  EXPECT_EQ(base[0], "Name");
  EXPECT_EQ(TBaseThing::StaticClass().FindProperty("align")->DefaultText(), "taLeft");
  EXPECT_EQ(TDerivedThing::StaticClass().FindProperty("Align")->DefaultText(), "taRight");
}

TEST(Published, SameSizedTypesHaveDistinctTypeInformation) {
  struct Case {
    const char* prop;
    const char* type;
    TTypeKind kind;
  } cases[] = {
      {"Width", "Integer", tkInteger},   {"Count", "Cardinal", tkInteger},
      {"Ratio", "Double", tkFloat},      {"Precise", "Extended", tkFloat},
      {"Small", "Single", tkFloat},      {"When", "TDate", tkFloat},
      {"Price", "Currency", tkFloat},    {"Align", "TTestAlign", tkEnumeration},
      {"Aligns", "set of TTestAlign", tkSet}, {"Color", "TTestColor", tkInteger},
      {"Big", "Int64", tkInt64},         {"Caption", "string", tkString},
      {"Buddy", "TBaseThing", tkClass},  {"OnClick", "TNotifyEvent", tkMethod},
  };
  for (const auto& c : cases) {
    const TPropInfo* p = TBaseThing::StaticClass().FindProperty(c.prop);
    ASSERT_NE(p, nullptr) << c.prop;
    EXPECT_EQ(p->Type()->Name, c.type) << c.prop;
    EXPECT_EQ(p->Kind(), c.kind) << c.prop;
  }
  EXPECT_NE(TypeInfoOf<Integer>(), TypeInfoOf<Cardinal>());
  EXPECT_NE(TypeInfo_TDate(), TypeInfo_TTime());
  EXPECT_NE(TypeInfo_TDate(), TypeInfoOf<Double>());
}

TEST(Published, WriterRuleFollowsDefaultsAndStoredPredicates) {
  TComponent owner(nullptr);
  auto* t = new TDerivedThing(&owner);
  struct Case {
    const char* prop;
    const char* value;  // nullptr: leave as constructed
    bool written;
  } cases[] = {
      {"Width", nullptr, false},   {"Align", nullptr, false},   // constructor value is the default
      {"Count", nullptr, true},                                  // no default: always written
      {"Ratio", nullptr, false},   {"Caption", nullptr, false},  // float 0 and empty string
      {"OnClick", nullptr, false}, {"Buddy", nullptr, false},
      {"Width", "11", true},       {"Align", "taLeft", true},    {"Caption", "x", true},
      {"Caption", "secret", false},                              // not stored
      {"Ratio", "0.5", true},      {"Aligns", "[taLeft]", true}, {"Aligns", "[]", false},
  };
  for (const auto& c : cases) {
    if (c.value) SetPropValue(t, c.prop, c.value);
    EXPECT_EQ(GetPropInfo(t, c.prop)->ShouldWrite(t), c.written) << c.prop << " = " << (c.value ? c.value : "-");
  }
  EXPECT_FALSE(GetPropInfo(t, "Name")->ShouldWrite(t));
}

TEST(Published, TextFormRoundTrips) {
  TComponent owner(nullptr);
  auto* t = new TBaseThing(&owner);
  struct Case {
    const char* prop;
    const char* in;
    const char* out;
  } cases[] = {
      {"Width", "42", "42"},
      {"Width", "-7", "-7"},
      {"Width", "$10", "16"},
      {"Align", "TAMIDDLE", "taMiddle"},
      {"Aligns", "[taLeft, taMiddle]", "[taLeft,taMiddle]"},
      {"Aligns", "[]", "[]"},
      {"Color", "tcRed", "tcRed"},
      {"Color", "$80000005", "-2147483643"},
      {"Price", "12.3456", "12.3456"},
      {"Price", "-922337203685477.5808", "-922337203685477.5808"},
      {"Ratio", "0.1", "0.1"},
      {"Small", "0.1", "0.1"},
      {"Precise", "0.1", "0.1"},
      {"When", "45000.5", "45000.5"},
      {"Big", "-9223372036854775808", "-9223372036854775808"},
      {"Count", "4294967295", "4294967295"},
      {"Caption", "caf\xE9 'x'", "caf\xE9 'x'"},
  };
  for (const auto& c : cases) {
    SetPropValue(t, c.prop, c.in);
    EXPECT_EQ(GetPropValue(t, c.prop), c.out) << c.prop << " <- " << c.in;
  }
  EXPECT_EQ(t->FPrice.Raw(), -922337203685477580 * 10 - 8);
  EXPECT_EQ(t->widthSets, 3);  // every write goes through the setter
}

TEST(Published, BadTextIsRefusedAndLeavesTheValue) {
  TComponent owner(nullptr);
  auto* t = new TBaseThing(&owner);
  struct Case {
    const char* prop;
    const char* text;
  } cases[] = {
      {"Width", "abc"},       {"Width", "4294967296"}, {"Width", ""},
      {"Align", "taNowhere"}, {"Aligns", "[taLeft,"},  {"Aligns", "[taLeft,,taRight]"},
      {"Count", "-1"},        {"Ratio", "1,5"},        {"Price", "1.2.3"},
      {"Buddy", "Nobody"},    {"OnClick", "NoSuchMethod"}, {"Nope", "1"},
  };
  for (const auto& c : cases) {
    std::string before = IsPublishedProp(t, c.prop) ? GetPropValue(t, c.prop) : "";
    EXPECT_THROW(SetPropValue(t, c.prop, c.text), EPropertyError) << c.prop << " <- " << c.text;
    if (IsPublishedProp(t, c.prop)) {
      EXPECT_EQ(GetPropValue(t, c.prop), before) << c.prop;
    }
  }
}

TEST(Published, TypedAccessAndRangeChecks) {
  TComponent owner(nullptr);
  auto* t = new TBaseThing(&owner);
  SetOrdProp(t, "Align", taMiddle);
  EXPECT_EQ(t->GetAlign(), taMiddle);
  EXPECT_THROW(SetOrdProp(t, "Align", 3), ERangeError);
  SetFloatProp(t, "Price", 1.23456L);
  EXPECT_EQ(t->FPrice.Raw(), 12346);  // four decimals, rounded
  EXPECT_EQ(GetPropInfo(t, "Price")->GetCurrencyRaw(t), 12346);
  SetStrProp(t, "Caption", "abc");
  EXPECT_EQ(GetStrProp(t, "Caption"), "abc");
  EXPECT_THROW(GetStrProp(t, "Width"), EPropertyError);
  EXPECT_THROW(GetOrdProp(t, "Caption"), EPropertyError);
  EXPECT_EQ(GetEnumProp(t, "Align"), "taMiddle");
}

TEST(Published, EventsBoundByNameKeepTheName) {
  TThingForm form(nullptr);
  auto* t = new TBaseThing(&form);
  t->SetName("Thing1");
  SetPropValue(t, "OnClick", "ThingClick");
  ASSERT_TRUE(t->FOnClick.Assigned());
  t->FOnClick(t);
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(GetMethodName(t, "OnClick"), "ThingClick");
  EXPECT_EQ(GetPropValue(t, "OnClick"), "ThingClick");
  EXPECT_THROW(SetPropValue(t, "OnClick", "KeyHandler"), EPropertyError);  // wrong signature
  EXPECT_EQ(GetMethodName(t, "OnClick"), "ThingClick");
  SetPropValue(t, "OnClick", "");
  EXPECT_FALSE(t->FOnClick.Assigned());
  t->FOnClick(t);  // calling an empty event does nothing
  t->FOnClick = [&](TObject*) { form.clicks += 10; };
  t->FOnClick(nullptr);
  EXPECT_EQ(form.clicks, 11);
  EXPECT_TRUE(IsEventAssigned(t, "OnClick"));
  EXPECT_EQ(GetMethodName(t, "OnClick"), "");  // a lambda has no method name
}

TEST(Published, ComponentReferencesResolveByNameAmongTheOwnersComponents) {
  TThingForm form(nullptr);
  auto* a = new TBaseThing(&form);
  auto* b = new TDerivedThing(&form);
  a->SetName("A");
  b->SetName("B");
  SetPropValue(a, "Buddy", "b");
  EXPECT_EQ(a->FBuddy, b);
  EXPECT_EQ(GetPropValue(a, "Buddy"), "B");
  SetPropValue(a, "Buddy", "");
  EXPECT_EQ(a->FBuddy, nullptr);
  EXPECT_THROW(SetPropValue(a, "Buddy", "Form"), EPropertyError);
}

TEST(Published, ClassRegistryCreatesByName) {
  EXPECT_EQ(&FindClass("tderivedthing"), &TDerivedThing::StaticClass());
  EXPECT_EQ(GetClass("TNoSuchThing"), nullptr);
  EXPECT_THROW(FindClass("TNoSuchThing"), EClassNotFound);
  EXPECT_THROW(CreateComponent("TStrings", nullptr), EComponentError);  // abstract
  TComponent owner(nullptr);
  TComponent* c = CreateComponent("TDerivedThing", &owner);
  EXPECT_EQ(c->Owner(), &owner);
  EXPECT_EQ(c->ClassName(), "TDerivedThing");
  EXPECT_TRUE(c->InheritsFrom(TBaseThing::StaticClass()));
  EXPECT_FALSE(c->InheritsFrom(TThingForm::StaticClass()));
  EXPECT_EQ(static_cast<TBaseThing*>(c)->GetAlign(), taRight);
}

}  // namespace
