// The numeric edits: display options with zero padding, the sign keys, the decimal separator,
// percent scaling, the scientific form, bounds messages, field-type checks, what reaches the
// field, and the core switches put back after every display.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/VRQGlobals.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/controls/Clipboard.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"
#include "tests/vrqdbrt/EditRig.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

// Fields: Qty integer, Big largeint, Price float, Rate float, Name string, Amount currency.
// Records: 42, 5, 2.6, 0.125, "x", 1 and then one with every field null.
class NumEdit : public EditRig {
 protected:
  NumEdit()
      : EditRig({.Fields = {{"Qty", ftInteger},
                            {"Big", ftLargeint},
                            {"Price", ftFloat},
                            {"Rate", ftFloat},
                            {"Name", ftString, 20},
                            {"Amount", ftCurrency}},
                 .Records = {{"42", "5", "2.6", "0.125", "x", "1"}, {"", "", "", "", "", ""}}},
                true) {}
};

// Every display formats under the control's options and leaves the process-wide switches as it
// found them, whatever they were.
TEST_F(NumEdit, IntegerDisplayWithPaddingSignsAndSeparators) {
  struct Case {
    Int64 value;
    int maxLength;
    bool zeroPad, posSign, thousands, blankZero;
    const char* text;
  } cases[] = {
      {42, 6, true, false, false, false, "000042"},
      {-42, 6, true, false, false, false, "-00042"},
      {42, 6, true, true, false, false, "+00042"},
      {1234, 6, true, false, true, false, "01,234"},
      {0, 6, true, true, false, false, "000000"},  // zero never gets a sign
      {0, 0, false, false, false, true, ""},
      {0, 6, true, false, false, true, ""},  // a blanked zero is not padded
      {1234567, 4, true, false, false, false, "1234567"},
      {7, 258, true, false, false, false, "07"},  // the pad length is held in one byte
      {-5000000000, 0, false, false, true, false, "-5,000,000,000"},
      {42, 0, false, true, false, false, "+42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (bool globals : {false, true}) {
      VRQBlankWhenZero = VRQNumPosSign = globals;
      auto* e = Add<TVRQDbIntEdit>();
      e->SetMaxLength(c.maxLength);
      e->SetZeroPad(c.zeroPad);
      e->SetShowPosSign(c.posSign);
      e->SetShowThousandSeparators(c.thousands);
      e->SetBlankWhenZero(c.blankZero);
      e->SetInt64Value(c.value);
      EXPECT_EQ(e->GetText(), c.text);
      EXPECT_EQ(e->GetInt64Value(), c.value);  // the shown text reads back to the value,
      EXPECT_EQ(Str2Int64(e->GetText()), c.value);  // which a display need not parse again
      EXPECT_EQ(VRQBlankWhenZero, globals);
      EXPECT_EQ(VRQNumPosSign, globals);
    }
  }
}

TEST_F(NumEdit, FloatAndPercentDisplay) {
  struct Case {
    bool percent;
    Extended value;
    int decimals, maxLength;
    bool zeroPad, posSign, thousands, showPercent;
    const char* text;
    Extended held;  // the value after the display was read back
    bool negative;
  } cases[] = {
      {false, 1234.5, 4, 0, false, false, true, false, "1,234.5000", 1234.5, false},
      {false, -1.25, 2, 7, true, false, false, false, "-001.25", -1.25, true},
      {false, 1.25, 2, 7, true, true, false, false, "+001.25", 1.25, false},
      {false, -0.001, 2, 6, true, false, false, false, "000.00", 0, false},
      {false, 2.6, 0, 0, false, false, false, false, "3", 3, false},
      {false, double(1234.56), 2, 0, false, false, false, false, "1234.56", 1234.56, false},
      {true, 12.5, 2, 0, false, false, false, false, "12.50", 12.5, false},
      {true, 12.5, 2, 0, false, false, false, true, "12.50%", 12.5, false},
      {true, 12.5, 2, 7, true, false, false, true, "012.50%", 12.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    VRQBlankWhenZero = VRQNumPosSign = true;
    TVRQDbFloatEdit* e = c.percent ? Add<TVRQDbPercentEdit>() : Add<TVRQDbFloatEdit>();
    e->SetColorFontNeg(clRed);
    e->SetColorFontPos(clBlue);
    e->SetDecimalPlaces(Byte(c.decimals));
    e->SetMaxLength(c.maxLength);
    e->SetZeroPad(c.zeroPad);
    e->SetShowPosSign(c.posSign);
    e->SetShowThousandSeparators(c.thousands);
    if (c.percent) static_cast<TVRQDbPercentEdit*>(e)->SetShowPercent(c.showPercent);
    if (c.percent)
      static_cast<TVRQDbPercentEdit*>(e)->SetPercentValue(c.value);
    else
      e->SetFloatValue(c.value);
    EXPECT_EQ(e->GetText(), c.text);
    EXPECT_DOUBLE_EQ(double(e->TVRQDbBaseNumericEdit::GetFloatValue()), double(c.held));
    // Exactly what the shown text reads as (not the double it came from), padded or not.
    EXPECT_EQ(e->TVRQDbBaseNumericEdit::GetFloatValue(), Str2Float(e->GetText()));
    EXPECT_EQ(e->GetFont()->GetColor(), c.negative ? clRed : clBlue);
    EXPECT_TRUE(VRQBlankWhenZero);
    EXPECT_TRUE(VRQNumPosSign);
  }
}

// A display that raises (here: the application's change handler) still puts the switches back.
TEST_F(NumEdit, SwitchesAreRestoredWhenTheDisplayRaises) {
  auto* i = Add<TVRQDbIntEdit>();
  auto* f = Add<TVRQDbFloatEdit>();
  auto* s = Add<TVRQDbSciFloatEdit>();
  i->SetBlankWhenZero(true);
  i->SetShowPosSign(true);
  f->SetBlankWhenZero(true);
  s->SetBlankWhenZero(true);
  for (TCustomEdit* e : std::initializer_list<TCustomEdit*>{i, f, s})
    e->SetOnChange([](TObject*) { throw EConvertError("refused"); });
  VRQBlankWhenZero = VRQNumPosSign = false;
  EXPECT_THROW(i->SetInt64Value(5), EConvertError);
  EXPECT_THROW(f->SetFloatValue(5), EConvertError);
  EXPECT_THROW(s->SetFloatValue(5), EConvertError);
  EXPECT_FALSE(VRQBlankWhenZero);
  EXPECT_FALSE(VRQNumPosSign);
}

// '+' and '-' change the sign of the value instead of being typed; the change reaches the field.
TEST_F(NumEdit, SignKeys) {
  struct Case {
    bool signedEdit, toggling, posSign;
    const char* typed;  // typed over the selected text; '\b' empties it
    char key;
    const char* text;
    bool beep;
  } cases[] = {
      {false, true, false, "42", '-', "42", true},  // no '-' in the positive edit
      {true, true, false, "42", '-', "-42", false},
      {true, true, false, "42-", '-', "42", false},
      {true, false, false, "42", '-', "-42", false},
      {true, false, false, "42-", '-', "-42", false},
      {true, false, false, "42-", '+', "42", false},
      {true, true, false, "42-", '+', "+42", false},  // positive, and the plus sign shown
      {true, true, true, "42", '+', "42", false},     // the toggle hides it again
      {true, true, false, "\b", '+', "+", false},     // the toggle shows plus signs: typed
      {true, false, false, "\b", '+', "", false},     // swallowed
      {true, true, false, "\b", '-', "-", false},     // an empty text takes the '-'
      {false, true, false, "0", '+', "0", false},     // zero never shows a sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + c.key);
    Data->First();
    TVRQDbPosEdit* e = c.signedEdit ? Add<TVRQDbIntEdit>("Qty") : Add<TVRQDbPosEdit>("Qty");
    e->SetUseSignToggling(c.toggling);
    e->SetShowPosSign(c.posSign);
    Tester.Focus(e);
    Tester.Type(c.typed);
    const int beeps = Tester.BeepCount();
    Tester.KeyPress(c.key);
    EXPECT_EQ(e->GetText(), c.text);
    EXPECT_EQ(Tester.BeepCount() - beeps, c.beep ? 1 : 0);
    Tester.Focus(Other);
    EXPECT_EQ(F("Qty")->AsLargeInt(), e->GetInt64Value());
    Data->Cancel();
  }
}

// A sign key on a browsing dataset puts it into edit mode first, so the new sign is written
// instead of being thrown away when the record is re-read.
TEST_F(NumEdit, SignKeyOnABrowsingDatasetIsKept) {
  auto* e = Add<TVRQDbIntEdit>("Qty");
  Tester.Focus(e);
  ASSERT_EQ(Data->GetState(), dsBrowse);
  Tester.Press(VK_END);  // a '-' typed over the selection would start a new number
  Tester.KeyPress('-');
  EXPECT_EQ(Data->GetState(), dsEdit);
  EXPECT_EQ(e->GetText(), "-42");
  Tester.Focus(Other);
  Data->Post();
  EXPECT_EQ(F("Qty")->AsInteger(), -42);

  // A read-only dataset takes no edit: the key is refused like any typing.
  Data->SetReadOnly(true);
  Tester.Focus(e);
  Tester.Press(VK_END);
  const int beeps = Tester.BeepCount();
  Tester.KeyPress('-');
  EXPECT_EQ(e->GetText(), "-42");
  EXPECT_EQ(Tester.BeepCount() - beeps, 1);
}

// A sign key redisplays the number; the caret stays where the user was typing, counted from
// the end, so the next digit is not put in front of the sign ("1+4,875").
TEST_F(NumEdit, SignKeyKeepsTheCaretWhereTheUserTypes) {
  struct Case {
    bool toggling;
    std::vector<Word> moves;  // after focusing (all selected)
    char sign;
    const char* then;
    const char* text;  // on leaving
    Int64 stored;
  } cases[] = {
      {true, {VK_END}, '+', "1", "+48,751", 48751},
      {false, {VK_END}, '-', "1", "-48,751", -48751},
      {false, {VK_HOME, VK_RIGHT, VK_RIGHT}, '-', "0", "-40,875", -40875},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.sign) + c.then);
    Store("Qty", "4875");
    auto* e = Add<TVRQDbIntEdit>("Qty");
    e->SetShowThousandSeparators(true);
    e->SetUseSignToggling(c.toggling);
    Tester.Focus(e);
    ASSERT_EQ(e->GetText(), "4,875");
    for (Word k : c.moves) Tester.Press(k);
    Tester.Type(std::string(1, c.sign) + c.then);
    Tester.Focus(Other);
    EXPECT_EQ(e->GetText(), c.text);
    EXPECT_EQ(F("Qty")->AsLargeInt(), c.stored);
    EXPECT_TRUE(HandledMessages().empty());
    Data->Cancel();
  }
}

// A text that does not convert yet (half an exponent, a pasted word, one digit too many)
// interrupts no one while typing: no dialog per key, the keys after it still arrive. Leaving
// reports it once, keeps the focus and the text, and writes nothing.
TEST_F(NumEdit, TypingATextThatIsNoNumberYetInterruptsNobody) {
  struct Case {
    const char* name;
    TVRQDbBaseEdit* edit;
    const char* field;
    std::function<void()> input;
    const char* text;
  } cases[] = {
      {"exponent", Add<TVRQDbSciFloatEdit>("Price"), "Price", [&] { Type("1e5e2"); }, "1e5e2"},
      {"pasted", Add<TVRQDbIntEdit>("Qty"), "Qty",
       [&] { Clipboard()->SetAsText("12abc"); Key('V', {ssCtrl}); Type("4"); }, "12abc4"},
      {"19 digits", Add<TVRQDbIntEdit>("Big"), "Big", [&] { Type("99999999999999999999"); },
       "99999999999999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = F(c.field)->AsString();
    const size_t handled = HandledMessages().size();
    Tester.Focus(c.edit);
    c.input();
    EXPECT_EQ(HandledMessages().size(), handled);
    EXPECT_EQ(c.edit->GetText(), c.text);
    Tester.Focus(Other);
    EXPECT_EQ(Tester.Focused(), c.edit);
    EXPECT_EQ(HandledMessages().size(), handled + 1);
    EXPECT_EQ(c.edit->GetText(), c.text);
    EXPECT_EQ(F(c.field)->AsString(), before);
    c.edit->SetOnConvertError([](TObject*, std::string) {});  // lets the focus go
    Tester.Focus(Other);
    Data->Cancel();
  }
}

TEST_F(NumEdit, SecondDecimalSeparatorIsRefused) {
  auto* e = Add<TVRQDbFloatEdit>("Price");
  Tester.Focus(e);
  Tester.Type("1.5");
  Tester.Type(".");
  EXPECT_EQ(e->GetText(), "1.5");
  EXPECT_EQ(Tester.BeepCount(), 1);
  // A selected separator can be overtyped.
  e->SetSelStart(1);
  e->SetSelLength(1);
  Tester.Type(".");
  EXPECT_EQ(e->GetText(), "1.5");
  EXPECT_EQ(Tester.BeepCount(), 1);

  // The separators are the locale's at construction.
  SetLocaleSettings("de_DE");
  auto* de = Add<TVRQDbFloatEdit>("Rate");
  Tester.Focus(de);
  Tester.Type("1,5,");
  EXPECT_EQ(de->GetText(), "1,5");
  EXPECT_EQ(Tester.BeepCount(), 2);
  Tester.Focus(Other);
  EXPECT_DOUBLE_EQ(F("Rate")->AsFloat(), 1.5);
}

TEST_F(NumEdit, PercentRoundTripAndScaling) {
  auto* e = Add<TVRQDbPercentEdit>("Rate");
  EXPECT_EQ(e->GetText(), "12.50");
  e->SetShowPercent(true);
  EXPECT_EQ(e->GetText(), "12.50%");
  EXPECT_DOUBLE_EQ(double(e->GetFloatValue()), 0.125);
  EXPECT_DOUBLE_EQ(double(e->GetPercentValue()), 12.5);

  Enter(e, "50");
  EXPECT_EQ(e->GetText(), "50.00%");
  EXPECT_DOUBLE_EQ(F("Rate")->AsFloat(), 0.5);
  Enter(e, "7.5%");
  EXPECT_DOUBLE_EQ(F("Rate")->AsFloat(), 0.075);

  // Unscaled, the field's fraction is shown with two decimals and the held value is what is
  // shown; changing the display is no edit, so the field keeps its value.
  e->SetShowPercent(false);
  Data->Edit();
  e->SetScaled(false);
  EXPECT_EQ(e->GetText(), "0.08");
  EXPECT_DOUBLE_EQ(double(e->GetFloatValue()), 0.08);
  EXPECT_FALSE(e->DataLink()->GetModified());
  Data->Post();
  EXPECT_DOUBLE_EQ(F("Rate")->AsFloat(), 0.075);

  e->SetScaled(true);
  e->SetFloatValue(0.25);
  EXPECT_EQ(e->GetText(), "25.00");
  EXPECT_DOUBLE_EQ(double(e->GetPercentValue()), 25);
}

// The display rounds the held value to the shown decimals at once; visiting the control without
// typing does not write that rounded value back.
TEST_F(NumEdit, DecimalPlacesZeroHoldsTheWholeNumberButVisitingWritesNothing) {
  auto* e = Add<TVRQDbFloatEdit>("Price");
  e->SetDecimalPlaces(0);
  EXPECT_EQ(e->GetText(), "3");
  EXPECT_EQ(e->GetFloatValue(), 3);
  Tester.Focus(e);
  EXPECT_EQ(e->GetFloatValue(), 3);  // also when the focused text is the same as before
  Tester.Focus(Other);
  EXPECT_EQ(Data->GetState(), dsBrowse);
  EXPECT_DOUBLE_EQ(F("Price")->AsFloat(), 2.6);
  Enter(e, "4");
  EXPECT_DOUBLE_EQ(F("Price")->AsFloat(), 4);
}

TEST_F(NumEdit, ScientificValueAndDisplay) {
  auto* e = Add<TVRQDbSciFloatEdit>("Price");
  EXPECT_EQ(e->GetText(), "2.6000E+00");
  Tester.Focus(e);
  Tester.Type("-1.5e-3");  // every sign is typed, none toggles
  EXPECT_EQ(e->GetText(), "-1.5e-3");
  EXPECT_DOUBLE_EQ(double(e->GetFloatValue()), -0.0015);
  Tester.Focus(Other);
  EXPECT_EQ(e->GetText(), "-1.5000E-03");
  EXPECT_DOUBLE_EQ(F("Price")->AsFloat(), -0.0015);

  VRQBlankWhenZero = true;
  VRQNumPosSign = true;
  e->SetColorFontNeg(clRed);
  e->SetDecimalPlaces(1);
  EXPECT_EQ(e->GetText(), "-1.5E-03");
  EXPECT_EQ(e->GetFont()->GetColor(), clRed);
  e->SetDecimalPlaces(2);
  e->SetFloatValue(1234.5678L);
  EXPECT_EQ(e->GetText(), "+1.23E+03");  // VRQNumPosSign is not the edit's to set
  EXPECT_DOUBLE_EQ(double(e->GetFloatValue()), 1230);
  e->SetDecimalPlaces(1);
  EXPECT_DOUBLE_EQ(double(e->GetFloatValue()), 1200);
  e->SetFloatValue(0);
  EXPECT_EQ(e->GetText(), "0.0E+00");
  e->SetBlankWhenZero(true);
  EXPECT_EQ(e->GetText(), "");
  EXPECT_TRUE(VRQBlankWhenZero);
  EXPECT_TRUE(VRQNumPosSign);
}

// Out-of-bounds values are reported with the bound as the edit formats it, the focus stays,
// and the value is still written.
TEST_F(NumEdit, BoundsMessages) {
  struct Case {
    int kind;  // 0 integer, 1 float, 2 percent, 3 scientific
    const char* field;
    Extended lower, upper;
    const char* typed;  // "" leaves without typing
    const char* message;
  } cases[] = {
      {0, "Qty", 0, 0, "5", "Your entered Value is above the acceptable limit of 0"},
      {0, "Qty", -3, 10, "4-", "Your entered Value is below the acceptable limit of -3"},
      {1, "Price", 1, 2, "", "Your entered Value is above the acceptable limit of 2.0000"},
      {2, "Rate", 0, 100, "150", "Your entered Value is above the acceptable limit of 100.00"},
      {3, "Price", 0, 10, "1e3", "Your entered Value is above the acceptable limit of 10.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Data->First();
    TVRQDbBaseEdit* e = nullptr;
    switch (c.kind) {
      case 0: {
        auto* i = Add<TVRQDbIntEdit>(c.field);
        i->SetBoundLower(Integer(c.lower));
        i->SetBoundUpper(Integer(c.upper));
        e = i;
        break;
      }
      case 3: {
        auto* s = Add<TVRQDbSciFloatEdit>(c.field);
        s->SetBoundLower(c.lower);
        s->SetBoundUpper(c.upper);
        e = s;
        break;
      }
      default: {
        TVRQDbFloatEdit* f =
            c.kind == 2 ? Add<TVRQDbPercentEdit>(c.field) : Add<TVRQDbFloatEdit>(c.field);
        f->SetBoundLower(c.lower);
        f->SetBoundUpper(c.upper);
        e = f;
      }
    }
    e->SetBoundsValidation(true);
    VRQBlankWhenZero = true;  // the message still shows a zero bound
    Tester.Focus(e);
    Tester.Type(c.typed);
    const size_t before = Messages().size();
    Tester.Focus(Other);
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(), c.message);
    EXPECT_EQ(Tester.Focused(), e);
    EXPECT_NE(e->GetBoundsError(), ebeNone);
    // The value stands; without the check the focus can move on.
    e->SetBoundsValidation(false);
    Tester.Focus(Other);
    if (Data->GetState() != dsBrowse) Data->Post();
    VRQBlankWhenZero = false;
  }
  EXPECT_DOUBLE_EQ(F("Rate")->AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(F("Price")->AsFloat(), 1000);
  EXPECT_EQ(F("Qty")->AsInteger(), -4);
}

// A null field is held as 0; a handler takes the report instead of the message.
TEST_F(NumEdit, BoundsOfANullFieldAndTheBoundsHandler) {
  Data->Last();
  auto* e = Add<TVRQDbIntEdit>("Qty");
  e->SetBoundLower(1);
  e->SetBoundUpper(10);
  e->SetBoundsValidation(true);
  Tester.Focus(e);
  Tester.Focus(Other);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Your entered Value is below the acceptable limit of 1");

  std::vector<std::pair<std::string, TVRQBoundsError>> reports;
  e->SetOnBoundsError(
      [&](TObject*, std::string text, TVRQBoundsError kind) { reports.emplace_back(text, kind); });
  Tester.Type("11");
  Tester.Focus(Other);
  EXPECT_EQ(Messages().size(), 1u);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, "11");
  EXPECT_EQ(reports[0].second, ebeAbove);
  EXPECT_EQ(Tester.Focused(), Other);
  EXPECT_EQ(F("Qty")->AsInteger(), 11);
}

// Without bounds of its own an edit takes the range the database allows its field; the message
// names the field as the user knows it; the application's own bounds are never overridden.
TEST_F(NumEdit, TheFieldsDatabaseRangeBoundsAnEditWithoutBoundsOfItsOwn) {
  const TValueRange AtLeast0{true, false, 0, 0, false, false};
  const TValueRange Above0To10{true, true, 0, 10, true, false};
  const TValueRange Fraction{true, true, 0, 1, false, false};
  struct Case {
    int kind;  // 0 integer, 1 float, 2 percent, 3 scientific, 4 integer with bounds of its own
    const char* field;
    TValueRange range;
    int record;         // 0 the first, 1 the one with every field null
    const char* typed;  // "" leaves without typing
    const char* message;  // "" for none
  } const cases[] = {
      {0, "Qty", AtLeast0, 0, "4-", "Quantity: Your entered Value is below the acceptable limit of 0"},
      {0, "Qty", Above0To10, 0, "0", "Quantity: Your entered Value is below the acceptable limit of 1"},
      {0, "Qty", Above0To10, 0, "11", "Quantity: Your entered Value is above the acceptable limit of 10"},
      {0, "Qty", Above0To10, 0, "10", ""},
      {0, "Qty", Above0To10, 1, "", ""},  // a null passes: no CHECK refuses it
      {1, "Price", Above0To10, 0, "0", "Price: Your entered Value is below the acceptable limit of 0.0000"},
      {1, "Price", Above0To10, 0, "0.001", ""},
      {2, "Rate", Fraction, 0, "150", "Rate: Your entered Value is above the acceptable limit of 100.00"},
      {2, "Rate", Fraction, 0, "100", ""},
      {3, "Price", Above0To10, 0, "1e3", "Price: Your entered Value is above the acceptable limit of 10.0000"},
      {4, "Qty", AtLeast0, 0, "4-", ""},  // its own bounds -10..10 allow -4
  };
  F("Qty")->SetDisplayLabel("Quantity");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " typed " + c.typed);
    c.record == 0 ? Data->First() : Data->Last();
    TField* f = F(c.field);
    f->SetSchemaRange(c.range);
    TVRQDbBaseEdit* e = nullptr;
    switch (c.kind) {
      case 0: e = Add<TVRQDbIntEdit>(c.field); break;
      case 1: e = Add<TVRQDbFloatEdit>(c.field); break;
      case 2: e = Add<TVRQDbPercentEdit>(c.field); break;
      case 3: e = Add<TVRQDbSciFloatEdit>(c.field); break;
      default: {
        auto* own = Add<TVRQDbIntEdit>(c.field);
        own->SetBoundLower(-10);
        own->SetBoundUpper(10);
        own->SetBoundsValidation(true);
        e = own;
      }
    }
    Tester.Focus(e);
    Tester.Type(c.typed);
    const std::string typed = e->GetText();
    const size_t before = Messages().size();
    Tester.Focus(Other);
    if (*c.message) {
      ASSERT_EQ(Messages().size(), before + 1);
      EXPECT_EQ(Messages().back(), c.message);
      EXPECT_EQ(Tester.Focused(), e);  // the user goes on where the value is wrong,
      EXPECT_EQ(Str2Float(e->GetText()), Str2Float(typed));  // with the number typed
      EXPECT_NE(e->GetBoundsError(), ebeNone);
    } else {
      EXPECT_EQ(Messages().size(), before);
      EXPECT_EQ(Tester.Focused(), Other);
    }
    f->SetSchemaRange({});
    Tester.Focus(Other);
    if (Data->GetState() != dsBrowse) Data->Cancel();
    e->Hide();
  }
}

TEST_F(NumEdit, WrongFieldTypes) {
  struct Case {
    int kind;  // 0 positive, 1 integer, 2 float, 3 percent, 4 scientific
    const char* field;
    const char* message;
  } cases[] = {
      {0, "Name", "Only Integer type Fields permitted."},
      {1, "Price", "Only Integer type Fields permitted."},
      {2, "Amount", "Only Float type Fields permitted."},  // currency is no float here
      {3, "Qty", "Only Float type Fields permitted."},
      {4, "Name", "Only Float type Fields permitted."},
  };
  auto make = [&](int kind) -> TVRQDbBaseEdit* {
    switch (kind) {
      case 0:
        return Add<TVRQDbPosEdit>();
      case 1:
        return Add<TVRQDbIntEdit>();
      case 2:
        return Add<TVRQDbFloatEdit>();
      case 3:
        return Add<TVRQDbPercentEdit>();
      default:
        return Add<TVRQDbSciFloatEdit>();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Data->Open();
    TVRQDbBaseEdit* e = make(c.kind);
    e->SetDataSource(Source);
    try {
      e->SetDataField(c.field);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidFieldType& x) {
      EXPECT_STREQ(x.what(), c.message);
    }
    EXPECT_EQ(e->GetDataField(), "");
    EXPECT_THROW(e->SetDataField("Missing"), EDatabaseError);

    // A closed dataset takes the name; opening it refuses the field.
    Data->Close();
    e->SetDataField(c.field);
    EXPECT_EQ(e->GetDataField(), c.field);
    try {
      Data->Open();
      ADD_FAILURE() << "opened";
    } catch (const EInvalidFieldType& x) {
      EXPECT_STREQ(x.what(), c.message);
    }
    e->SetDataSource(nullptr);
  }
}

// Integers are read and written whole: a large integer field keeps every bit, a value an
// integer field cannot hold is refused instead of being cut to its low 32 bits.
TEST_F(NumEdit, LargeValuesAreNeverTruncated) {
  auto* big = Add<TVRQDbIntEdit>("Big");
  Enter(big, "5000000000");
  EXPECT_EQ(F("Big")->AsLargeInt(), 5000000000);
  EXPECT_EQ(big->GetInt64Value(), 5000000000);
  EXPECT_EQ(big->GetIntValue(), 705032704);  // the low 32 bits
  EXPECT_EQ(big->GetLWordValue(), 705032704u);
  Data->Post();
  Data->Next();
  Data->First();
  EXPECT_EQ(big->GetText(), "5000000000");

  auto* qty = Add<TVRQDbIntEdit>("Qty");
  Enter(qty, "5000000000");
  EXPECT_EQ(Tester.Focused(), qty);
  EXPECT_EQ(Tester.HandledExceptions().size(), 1u);
  EXPECT_EQ(F("Qty")->AsInteger(), 42);

  auto* price = Add<TVRQDbFloatEdit>("Price");
  Data->Cancel();
  Data->Edit();
  price->SetFloatValue(1e300L);
  Data->Post();
  EXPECT_EQ(F("Price")->AsFloat(), 1e300);
}

// Each value setter acts on a null control even for the held value: it leaves the null state,
// shows the value and writes it.
TEST_F(NumEdit, ValueSettersOnANullControl) {
  Data->Last();
  auto* i = Add<TVRQDbIntEdit>("Qty");
  auto* f = Add<TVRQDbFloatEdit>("Price");
  auto* p = Add<TVRQDbPercentEdit>("Rate");
  Data->Edit();
  ASSERT_TRUE(i->GetNull());
  i->SetIntValue(0);
  f->SetFloatValue(0);
  p->SetPercentValue(0);
  EXPECT_FALSE(i->GetNull());
  EXPECT_EQ(i->GetText(), "0");
  EXPECT_EQ(f->GetText(), "0.0000");
  EXPECT_EQ(p->GetText(), "0.00");
  Data->Post();
  EXPECT_FALSE(F("Qty")->IsNull());
  EXPECT_FALSE(F("Price")->IsNull());
  EXPECT_FALSE(F("Rate")->IsNull());
}

// While designing, an edit without a field shows its name; that text is never parsed.
TEST_F(NumEdit, DesigningWithoutAFieldShowsTheName) {
  std::vector<TVRQDbBaseEdit*> edits{Add<TVRQDbIntEdit>(), Add<TVRQDbPercentEdit>(),
                                     Add<TVRQDbSciFloatEdit>()};
  for (TVRQDbBaseEdit* e : edits) {
    e->SetName("Edit" + std::to_string(Count++));
    e->SetDesigning(true);
    EXPECT_NO_THROW(e->DataChange(e));
    EXPECT_EQ(e->GetText(), e->GetName());
  }
}

TEST_F(NumEdit, NewEditsShowZeroAndWriteOnlyWhatDiffersFromTheDefaults) {
  EXPECT_EQ(Add<TVRQDbPosEdit>()->GetText(), "0");
  EXPECT_EQ(Add<TVRQDbFloatEdit>()->GetText(), "0.0000");
  EXPECT_EQ(Add<TVRQDbPercentEdit>()->GetText(), "0.00");
  EXPECT_EQ(Add<TVRQDbSciFloatEdit>()->GetText(), "0.0000E+00");

  auto* root = Tester.Create<TVRQDbPercentEdit>(0, 200);
  root->SetName("Pct");
  root->SetPercentValue(12);
  const std::string text = WriteComponentToText(root);
  EXPECT_EQ(text.find("DecimalPlaces"), std::string::npos);  // 2 is the percent default
  EXPECT_EQ(text.find("AsFloat"), std::string::npos);
  EXPECT_EQ(text.find("AsPercentage"), std::string::npos);
  EXPECT_NE(text.find("BoundLower = 0"), std::string::npos);  // always written
  EXPECT_NE(text.find("MaxLength = 0"), std::string::npos);

  auto* f = Tester.Create<TVRQDbFloatEdit>(0, 130);
  f->SetName("Flt");
  f->SetDecimalPlaces(2);
  EXPECT_NE(WriteComponentToText(f).find("DecimalPlaces = 2"), std::string::npos);
  auto* i = Tester.Create<TVRQDbIntEdit>(0, 160);
  i->SetName("Int");
  i->SetIntValue(3);
  const std::string it = WriteComponentToText(i);
  EXPECT_EQ(it.find("AsInteger"), std::string::npos);
  EXPECT_EQ(it.find("BoundLower"), std::string::npos);  // 0 is the integer default
  EXPECT_EQ(it.find("UseSignToggling"), std::string::npos);
}

// A redisplay is no edit: changing a display option that rounds or reformats the shown value,
// moving the record or visiting the control writes nothing, in browse state and while the
// record is being edited for another field (where a marked link would write the rounded value
// at Post).
TEST_F(NumEdit, SQLiteRedisplayWritesNothing) {
  struct Case {
    const char* name;
    int kind;  // 0 integer, 1 float, 2 percent, 3 scientific
    const char* field;
    void (*option)(TVRQDbBaseEdit*);
  };
  const Case cases[] = {
      {"DecimalPlaces 2", 1, "Price",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbFloatEdit*>(e)->SetDecimalPlaces(2); }},
      {"DecimalPlaces 0", 1, "Price",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbFloatEdit*>(e)->SetDecimalPlaces(0); }},
      {"ShowPosSign", 1, "Price",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbFloatEdit*>(e)->SetShowPosSign(true); }},
      {"ZeroPad", 1, "Price",
       [](TVRQDbBaseEdit* e) {
         e->SetMaxLength(9);
         static_cast<TVRQDbFloatEdit*>(e)->SetZeroPad(true);
       }},
      {"MaxLength", 1, "Price",
       [](TVRQDbBaseEdit* e) {
         static_cast<TVRQDbFloatEdit*>(e)->SetZeroPad(true);
         e->SetMaxLength(9);
       }},
      {"percent DecimalPlaces 1", 2, "Rate",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbPercentEdit*>(e)->SetDecimalPlaces(1); }},
      {"percent Scaled off", 2, "Rate",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbPercentEdit*>(e)->SetScaled(false); }},
      {"percent ShowPercent", 2, "Rate",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbPercentEdit*>(e)->SetShowPercent(true); }},
      {"scientific DecimalPlaces 1", 3, "Price",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbSciFloatEdit*>(e)->SetDecimalPlaces(1); }},
      {"integer ShowThousandSeparators", 0, "Qty",
       [](TVRQDbBaseEdit* e) { static_cast<TVRQDbIntEdit*>(e)->SetShowThousandSeparators(true); }},
      {"integer ZeroPad", 0, "Qty",
       [](TVRQDbBaseEdit* e) {
         e->SetMaxLength(8);
         static_cast<TVRQDbIntEdit*>(e)->SetZeroPad(true);
       }},
      {"null NullStr", 1, "Empty", [](TVRQDbBaseEdit* e) { e->SetNullStr("none"); }},
      {"null BlankWhenNull", 1, "Empty", [](TVRQDbBaseEdit* e) { e->SetBlankWhenNull(true); }},
  };
  enum TState { sBrowse, sEditPost, sEditScroll };
  for (const Case& c : cases) {
    for (TState state : {sBrowse, sEditPost, sEditScroll}) {
      SCOPED_TRACE(std::string(c.name) + " state " + std::to_string(int(state)));
      auto* db = new TSQLiteDataSet(Form);
      db->SetDatabaseName(":memory:");
      db->ExecSQL(
          "CREATE TABLE T (Id INTEGER PRIMARY KEY, Price REAL, Rate REAL, Qty INTEGER, "
          "Empty REAL, Note TEXT)");
      db->ExecSQL("INSERT INTO T (Price, Rate, Qty, Note) VALUES (2.5678, 0.025678, 1234, 'a')");
      db->ExecSQL("INSERT INTO T (Price, Rate, Qty, Note) VALUES (1, 1, 1, 'b')");
      db->SetTableName("T");
      db->Open();
      auto* src = new TDataSource(Form);
      src->SetDataSet(db);
      TVRQDbBaseEdit* e = nullptr;
      switch (c.kind) {
        case 0: e = Add<TVRQDbIntEdit>(); break;
        case 1: e = Add<TVRQDbFloatEdit>(); break;
        case 2: e = Add<TVRQDbPercentEdit>(); break;
        default: e = Add<TVRQDbSciFloatEdit>();
      }
      e->SetDataSource(src);
      e->SetDataField(c.field);
      if (state != sBrowse) {
        db->Edit();
        db->FieldByName("Note")->SetAsString("changed");
      }
      Tester.Focus(e);  // a visit: the focus comes and goes
      Tester.Focus(Other);
      const std::string before = e->GetText();
      c.option(e);
      EXPECT_NE(e->GetText(), before);  // the option did redisplay
      EXPECT_FALSE(e->DataLink()->GetModified());
      switch (state) {
        case sBrowse: EXPECT_EQ(db->GetState(), dsBrowse); break;
        case sEditPost: db->Post(); break;
        case sEditScroll: db->Next(); break;
      }
      db->Close();
      db->Open();
      EXPECT_EQ(db->FieldByName("Price")->AsFloat(), 2.5678);
      EXPECT_EQ(db->FieldByName("Rate")->AsFloat(), 0.025678);
      EXPECT_EQ(db->FieldByName("Qty")->AsInteger(), 1234);
      EXPECT_TRUE(db->FieldByName("Empty")->IsNull());
      EXPECT_EQ(db->FieldByName("Note")->AsString(), state == sBrowse ? "a" : "changed");
      e->SetDataSource(nullptr);
    }
  }
}

// End to end on SQLite: an integer and a float column edited through the keyboard and posted,
// then read back from the database.
TEST_F(NumEdit, SQLiteIntegerAndFloatColumnsEditedAndPosted) {
  auto* db = new TSQLiteDataSet(Form);
  db->SetDatabaseName(":memory:");
  db->ExecSQL("CREATE TABLE Stock (Id INTEGER PRIMARY KEY, Qty INTEGER, Price REAL)");
  db->ExecSQL("INSERT INTO Stock (Qty, Price) VALUES (3, 1.25)");
  db->SetTableName("Stock");
  db->Open();
  auto* src = new TDataSource(Form);
  src->SetDataSet(db);
  auto* qty = Add<TVRQDbIntEdit>();
  qty->SetDataSource(src);
  qty->SetDataField("Qty");
  auto* price = Add<TVRQDbFloatEdit>();
  price->SetDataSource(src);
  price->SetDataField("Price");
  EXPECT_EQ(qty->GetText(), "3");
  EXPECT_EQ(price->GetText(), "1.2500");
  Tester.Focus(qty);
  Tester.Type("17");
  Tester.KeyPress('-');
  Tester.Focus(price);
  Tester.Type("9.75");
  Tester.Focus(Other);
  db->Post();
  db->Close();
  db->Open();
  EXPECT_EQ(db->FieldByName("Qty")->AsInteger(), -17);
  EXPECT_DOUBLE_EQ(db->FieldByName("Price")->AsFloat(), 9.75);
  EXPECT_EQ(qty->GetText(), "-17");
  EXPECT_EQ(price->GetText(), "9.7500");
}

}  // namespace
