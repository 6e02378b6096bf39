// The validating base: the text-value cache, the exit-start protocol, the redisplaying
// MaxLength and the field-type predicates.
#include <gtest/gtest.h>

#include "tests/vrqdbrt/EditRig.h"

namespace {

// A typed edit in miniature: the value is the number the text spells; any other text fails to
// convert. Counts the protocol's steps.
class TNumberEdit : public TVRQDbBaseEdit {
 public:
  using TVRQDbBaseEdit::TVRQDbBaseEdit;
  long Value = 0;
  int Converts = 0, Displays = 0, BoundsChecks = 0;
  bool SawExitValidating = false;
  void Convert2Value() override {
    ++Converts;
    if (FNull) return;
    const std::string& s = GetStrValue();
    SawExitValidating = SawExitValidating || GetExitValidating();
    if (s.empty()) {
      Value = 0;
    } else {
      size_t used = 0;
      try {
        Value = std::stol(s, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != s.size()) throw EConvertError("'" + s + "' is not a number");
    }
    FDataLink->Modified();
  }
  void DisplayText() override {
    ++Displays;
    TVRQDbBaseEdit::DisplayText();
  }
  void DoBoundsValidation() override {
    ++BoundsChecks;
    TVRQDbBaseEdit::DoBoundsValidation();
  }
};

using BaseEdit = EditRig;

TEST_F(BaseEdit, ConstructorValues) {
  auto& fresh = *new TVRQDbBaseEdit(Form);
  EXPECT_EQ(fresh.GetWidth(), 81);
  EXPECT_EQ(fresh.GetAlignment(), taLeftJustify);
  EXPECT_FALSE(fresh.GetBoundsEnabled());
  EXPECT_EQ(fresh.GetBoundsError(), ebeNone);
  EXPECT_EQ(fresh.GetColorFontNeg(), clWindowText);
  EXPECT_EQ(fresh.GetColorFontPos(), clWindowText);
  EXPECT_FALSE(fresh.GetIgnoreConvertError());
  EXPECT_FALSE(fresh.GetBoundsYearEnable());
}

TEST_F(BaseEdit, StrValueWritesConvertAndRedisplayOnlyOnChange) {
  auto* e = AddEdit<TNumberEdit>("E1", "");
  e->SetStrValue("42");
  EXPECT_EQ(e->GetText(), "42");
  EXPECT_EQ(e->Value, 42);
  EXPECT_EQ(e->Converts, 2);  // the text change, then the write itself
  EXPECT_EQ(e->Displays, 1);
  e->SetStrValue("42");
  EXPECT_EQ(e->Converts, 2);
  EXPECT_EQ(e->Displays, 1);
}

TEST_F(BaseEdit, TypingConvertsKeystrokeByKeystroke) {
  auto* e = AddEdit<TNumberEdit>("E1", "Qty");
  Focus(e);
  Type("12");
  EXPECT_EQ(e->Value, 12);
  Type("3");
  EXPECT_EQ(e->Value, 123);
}

TEST_F(BaseEdit, MaxLengthRedisplaysOnlyWhenItChanges) {
  auto* e = AddEdit<TNumberEdit>("E1", "");
  e->SetMaxLength(6);
  EXPECT_EQ(e->Displays, 1);
  EXPECT_EQ(e->GetMaxLength(), 6);
  e->SetMaxLength(6);
  EXPECT_EQ(e->Displays, 1);
  // A reset underneath (the string-field rule of the base) does not block the next value.
  e->TCustomEdit::SetMaxLength(0);
  e->SetMaxLength(6);
  EXPECT_EQ(e->TCustomEdit::GetMaxLength(), 6);
}

// The exit-start handler sees the typed text and may change it; the change is shown and
// written. Clearing its Boolean skips the bounds check but not the conversion.
TEST_F(BaseEdit, ExitStartHandlerChangesTheValueAndCanSkipValidation) {
  auto* e = AddEdit<TNumberEdit>("E1", "Qty");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  e->SetBoundsValidation(true);
  std::string seen;
  bool validate = true;
  e->SetOnExitStart([&](TObject*, std::string& text, bool& v) {
    seen = text;
    text += "0";
    v = validate;
  });
  int reports = 0;
  e->SetOnBoundsError([&](TObject*, std::string, TVRQBoundsError) { ++reports; });
  for (bool v : {true, false}) {
    SCOPED_TRACE(v);
    validate = v;
    e->Converts = e->BoundsChecks = 0;
    e->SawExitValidating = false;
    Focus(e);
    Type("7");
    Focus(other);
    EXPECT_EQ(seen, "7");
    EXPECT_EQ(e->GetText(), "70");
    EXPECT_EQ(F("Qty")->AsInteger(), 70);
    EXPECT_GT(e->Converts, 0);
    EXPECT_EQ(e->SawExitValidating, v);
    EXPECT_EQ(e->BoundsChecks, v ? 1 : 0);
    EXPECT_FALSE(e->GetExitValidating());
    Data->Cancel();
  }
  EXPECT_EQ(reports, 1);
}

// Without a conversion of its own the cache is not refreshed while typing; the handler must
// still get what was typed, not the text the field showed before.
TEST_F(BaseEdit, ExitStartHandlerSeesTheTypedText) {
  auto* e = AddEdit<TVRQDbBaseEdit>("E1", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  std::string seen;
  e->SetOnExitStart([&](TObject*, std::string& text, bool&) {
    seen = text;
    text += "!";
  });
  Focus(e);
  Type("Bob");
  Focus(other);
  EXPECT_EQ(seen, "Bob");
  EXPECT_EQ(e->GetText(), "Bob!");
  EXPECT_EQ(F("Name")->AsString(), "Bob!");
}

// A handler that fills a text as the user leaves a field of a browsing dataset without typing:
// entering edit mode re-reads the field, but the handler's text is what is written. A handler
// that leaves the text alone puts nothing into edit mode.
TEST_F(BaseEdit, ExitStartTextOnABrowsingDatasetIsWritten) {
  auto* e = AddEdit<TNumberEdit>("E1", "Qty");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  for (const char* filled : {"9", ""}) {
    SCOPED_TRACE(filled);
    e->SetOnExitStart([&](TObject*, std::string& text, bool&) {
      if (*filled) text = filled;
    });
    Focus(e);
    ASSERT_EQ(Data->GetState(), dsBrowse);
    Focus(other);
    EXPECT_EQ(Data->GetState(), *filled ? dsEdit : dsBrowse);
    EXPECT_EQ(F("Qty")->AsString(), *filled ? filled : "5");
    EXPECT_EQ(e->GetText(), *filled ? filled : "5");
    Data->Cancel();
  }
}

TEST_F(BaseEdit, BoundsCheckRunsOnlyWhenAFlagAsksForIt) {
  struct Case {
    bool bounds, year;
    int checks;
    size_t messages;
  };
  const Case cases[] = {{false, false, 0, 0}, {true, false, 1, 1}, {false, true, 1, 0}};
  auto* e = AddEdit<TNumberEdit>("E1", "Qty");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bounds << c.year);
    e->SetBoundsValidation(c.bounds);
    e->SetBoundsYearEnable(c.year);
    e->BoundsChecks = 0;
    size_t before = Messages().size();
    Focus(e);
    Type("9");
    Focus(other);
    EXPECT_EQ(e->BoundsChecks, c.checks);
    ASSERT_EQ(Messages().size() - before, c.messages);
    if (c.messages) {
      EXPECT_EQ(Messages().back(), "Your entered Value is not acceptable!");
    }
    // A bounds report changes nothing: the value is written.
    EXPECT_EQ(F("Qty")->AsInteger(), 9);
    Data->Cancel();
  }
}

// A failed conversion goes to OnConvertError (focus back, value held written) or, without a
// handler, leaves the exit handling: the focus stays and the field keeps its value.
TEST_F(BaseEdit, ConversionErrorsOnExit) {
  Data->Edit();
  F("Name")->SetAsString("12");
  Data->Post();
  auto* e = AddEdit<TNumberEdit>("E1", "Name");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  for (bool handler : {true, false}) {
    SCOPED_TRACE(handler);
    std::string reported;
    if (handler)
      e->SetOnConvertError([&](TObject*, std::string text) { reported = text; });
    else
      e->SetOnConvertError(nullptr);
    size_t handled = HandledMessages().size();
    Focus(other);
    Focus(e);
    Type("12");
    Type("x");  // fails to convert while typing: nothing interrupts the user, the text stays
    ASSERT_EQ(e->GetText(), "12x");
    Focus(other);
    EXPECT_EQ(Focused(), e);
    if (handler) {
      EXPECT_EQ(reported, "12x");
      EXPECT_EQ(F("Name")->AsString(), "12x");
    } else {
      EXPECT_EQ(HandledMessages().size() - handled, 1u);  // on leaving only
      EXPECT_EQ(F("Name")->AsString(), "12");
    }
    Data->Cancel();
  }
}

TEST_F(BaseEdit, IgnoreConvertErrorSkipsTheExitProtocol) {
  auto* e = AddEdit<TNumberEdit>("E1", "Qty");
  auto* other = AddEdit<TVRQNKTDbEdit>("E2", "Code");
  e->SetIgnoreConvertError(true);
  e->SetBoundsValidation(true);
  Focus(e);
  Type("8");
  int converts = e->Converts;
  Focus(other);
  EXPECT_EQ(Focused(), other);
  EXPECT_EQ(e->Converts, converts);
  EXPECT_EQ(e->BoundsChecks, 0);
  EXPECT_EQ(F("Qty")->AsInteger(), 8);
}

TEST_F(BaseEdit, NullFieldShowsTheNullTextInTheCache) {
  Data->Next();
  auto* e = AddEdit<TNumberEdit>("E1", "Name");
  EXPECT_EQ(e->GetText(), VRQNullStr);
  e->SetBlankWhenNull(true);
  EXPECT_EQ(e->GetText(), "");
  EXPECT_EQ(e->GetStrValue(), "");
}

// Input that changes nothing leaves a null control null: otherwise leaving it would convert
// the null text as if it were a value and the user could not get out.
TEST_F(BaseEdit, RefusedInputKeepsTheNullState) {
  struct Case {
    const char* name;
    bool autoEdit;
    std::function<void(TNumberEdit*)> enter;
  };
  const Case cases[] = {
      {"typing while the dataset cannot edit", false, [&](TNumberEdit*) { Type("5"); }},
      {"Ctrl+V while the dataset cannot edit", false,
       [&](TNumberEdit*) {
         Clipboard()->SetAsText("5");
         Char(22);
       }},
      {"Ctrl+V of an empty clipboard", true,
       [&](TNumberEdit*) {
         Tester.Backend()->ClearClipboard();
         Char(22);
       }},
      {"a key dropped by the user's handler", true,
       [&](TNumberEdit* e) {
         e->SetOnKeyPress([](TObject*, char& k) { k = 0; });
         Type("5");
       }},
  };
  auto* other = AddEdit<TVRQNKTDbEdit>("Other", "Code");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data->Last();  // Name is null
    auto* e = AddEdit<TNumberEdit>("E" + std::to_string(n++), "Name");
    Source->SetAutoEdit(c.autoEdit);
    Focus(e);
    c.enter(e);
    EXPECT_TRUE(e->GetNull());
    EXPECT_EQ(e->GetText(), VRQNullStr);
    Focus(other);
    EXPECT_EQ(Focused(), other);
    EXPECT_TRUE(HandledMessages().empty());
    EXPECT_TRUE(F("Name")->IsNull());
    if (Data->GetState() != dsBrowse) Data->Cancel();
  }
}

TEST_F(BaseEdit, FieldTypePredicates) {
  auto* e = AddEdit<TVRQDbBaseEdit>("E1", "Name");
  struct Case {
    const char* field;
    bool i, f, c, v, d, t, dt;
  };
  // Qty integer, Price float, Born date, Name string.
  const Case cases[] = {
      {"Qty", true, false, false, true, false, false, false},
      {"Price", false, true, true, false, false, false, false},
      {"Born", false, false, false, false, true, false, false},
      {"Name", false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(e->IsIntegerField(c.field), c.i);
    EXPECT_EQ(e->IsFloatField(c.field), c.f);
    EXPECT_EQ(e->IsCurrencyField(c.field), c.c);
    EXPECT_EQ(e->IsVRQCurrencyField(c.field), c.v);
    EXPECT_EQ(e->IsDateField(c.field), c.d);
    EXPECT_EQ(e->IsTimeField(c.field), c.t);
    EXPECT_EQ(e->IsDateTimeField(c.field), c.dt);
  }
  EXPECT_FALSE(e->IsIntegerField(""));
  EXPECT_THROW(e->IsIntegerField("Missing"), EDatabaseError);
  Data->Close();
  EXPECT_FALSE(e->IsIntegerField("Qty"));
  EXPECT_FALSE(e->IsIntegerField("Missing"));
  auto* unbound = AddEdit<TVRQDbBaseEdit>("E2", "");
  Data->Open();
  EXPECT_FALSE(unbound->IsIntegerField("Qty"));
}

// More field types than the rig's dataset has.
TEST(BaseEditPredicates, EveryFamilyByType) {
  TVRQSwitchScope switches;
  TFormTester tester;
  auto* data = new TMemDataSet(tester.Form());
  const TFieldType types[] = {ftSmallint, ftInteger, ftWord,    ftLargeint, ftFloat, ftBCD,
                              ftCurrency, ftDate,    ftTime,    ftDateTime, ftString};
  for (TFieldType t : types)
    data->FieldDefs().Add("F" + std::to_string(int(t)), t, t == ftString ? 10 : 0);
  auto* source = new TDataSource(tester.Form());
  source->SetDataSet(data);
  data->Open();
  auto& e = *new TVRQDbBaseEdit(tester.Form());
  e.SetDataSource(source);
  auto name = [](TFieldType t) { return "F" + std::to_string(int(t)); };
  auto set = [&](bool (TVRQDbBaseEdit::*pred)(const std::string&) const) {
    std::vector<TFieldType> yes;
    for (TFieldType t : types)
      if ((e.*pred)(name(t))) yes.push_back(t);
    return yes;
  };
  using V = std::vector<TFieldType>;
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsIntegerField), (V{ftSmallint, ftInteger, ftWord, ftLargeint}));
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsFloatField), (V{ftFloat, ftBCD}));
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsCurrencyField), (V{ftFloat, ftCurrency}));
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsVRQCurrencyField), (V{ftInteger}));
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsDateField), (V{ftDate, ftDateTime}));
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsTimeField), (V{ftTime, ftDateTime}));
  EXPECT_EQ(set(&TVRQDbBaseEdit::IsDateTimeField), (V{ftDateTime}));
}

}  // namespace
