#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>

#include "core/VRQConvertors.h"
#include "platform/classes/FormFile.h"
#include "platform/rtl/Locale.h"

namespace {

::testing::AssertionResult Near(Extended actual, Extended expected) {
  const Extended tolerance = 1e-15L * std::max<Extended>(1, std::fabs(expected));
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(20) << double(actual) << " expected "
                                       << double(expected);
}

TEST(Convertors, ConversionsFollowTheExactDefinitions) {
  struct Case {
    Extended got, expected;
    const char* what;
  } cases[] = {
      {TVRQTempConvertor::Convert(100, tuCelsius, tuFahrenheit), 212, "boiling water"},
      {TVRQTempConvertor::Convert(-40, tuCelsius, tuFahrenheit), -40, "-40 both ways"},
      {TVRQTempConvertor::Convert(0, tuKelvin, tuCelsius), -273.15L, "absolute zero"},
      {TVRQTempConvertor::Convert(32, tuFahrenheit, tuKelvin), 273.15L, "freezing in kelvin"},
      {TVRQTempConvertor::Convert(491.67L, tuRankine, tuCelsius), 0, "Rankine"},
      {TVRQTempConvertor::Convert(80, tuReaumur, tuCelsius), 100, "Reaumur"},
      {TVRQDistConvertor::Convert(1, duMile, duKilometre), 1.609344L, "mile"},
      {TVRQDistConvertor::Convert(1, duFoot, duInch), 12, "foot"},
      {TVRQDistConvertor::Convert(3, duFoot, duYard), 1, "yard"},
      {TVRQDistConvertor::Convert(1, duNauticalMile, duMetre), 1852, "nautical mile"},
      {TVRQDistConvertor::Convert(254, duMillimetre, duInch), 10, "inch"},
      {TVRQMassConvertor::Convert(1, muPound, muOunce), 16, "ounce"},
      {TVRQMassConvertor::Convert(1, muStone, muPound), 14, "stone"},
      {TVRQMassConvertor::Convert(1, muTroyOunce, muGram), 31.1034768L, "troy ounce"},
      {TVRQMassConvertor::Convert(1, muLongTon, muKilogram), 1016.0469088L, "long ton"},
      {TVRQMassConvertor::Convert(7000, muGrain, muPound), 1, "grain"},
      {TVRQMassConvertor::Convert(2.5, muTonne, muMilligram), 2.5e9L, "tonne"},
      {TVRQVolConvertor::Convert(1, vuUSGallon, vuLitre), 3.785411784L, "US gallon"},
      {TVRQVolConvertor::Convert(1, vuImpGallon, vuLitre), 4.54609L, "imperial gallon"},
      {TVRQVolConvertor::Convert(1, vuBarrel, vuUSGallon), 42, "barrel"},
      {TVRQVolConvertor::Convert(1, vuCubicFoot, vuLitre), 28.316846592L, "cubic foot"},
      {TVRQVolConvertor::Convert(128, vuUSFluidOunce, vuUSGallon), 1, "US fluid ounce"},
      {TVRQVolConvertor::Convert(20, vuImpFluidOunce, vuImpPint), 1, "imperial pint"},
      {TVRQAreaConvertor::Convert(1, auAcre, auSquareFoot), 43560, "acre"},
      {TVRQAreaConvertor::Convert(1, auSquareMile, auAcre), 640, "square mile"},
      {TVRQAreaConvertor::Convert(1, auHectare, auSquareMetre), 10000, "hectare"},
      {TVRQPressureConvertor::Convert(1, puAtmosphere, puPascal), 101325, "atmosphere"},
      {TVRQPressureConvertor::Convert(760, puTorr, puAtmosphere), 1, "torr"},
      {TVRQPressureConvertor::Convert(1, puPSI, puPascal), 6894.757293168361336L, "psi"},
      {TVRQPressureConvertor::Convert(1, puBar, puKilopascal), 100, "bar"},
      {TVRQVelocityConvertor::Convert(1, veKnot, veKilometrePerHour), 1.852L, "knot"},
      {TVRQVelocityConvertor::Convert(60, veMilePerHour, veKilometrePerHour), 96.56064L, "mph"},
      {TVRQVelocityConvertor::Convert(36, veKilometrePerHour, veMetrePerSecond), 10, "km/h"},
      {TVRQAccelConvertor::Convert(1, acStandardGravity, acFootPerSecond2),
       9.80665L / 0.3048L, "g in ft/s2"},
      {TVRQAccelConvertor::Convert(1, acGal, acMetrePerSecond2), 0.01L, "gal"},
      {TVRQForceConvertor::Convert(1, foKilogramForce, foNewton), 9.80665L, "kilogram-force"},
      {TVRQForceConvertor::Convert(1, foPoundForce, foNewton), 4.4482216152605L, "pound-force"},
      {TVRQForceConvertor::Convert(16, foOunceForce, foPoundForce), 1, "ounce-force"},
      {TVRQEnergyConvertor::Convert(1, enKilowattHour, enMegajoule), 3.6L, "kWh"},
      {TVRQEnergyConvertor::Convert(1, enKilocalorie, enKilojoule), 4.184L, "kcal"},
      {TVRQEnergyConvertor::Convert(1, enBTU, enJoule), 1055.05585262L, "BTU"},
      {TVRQEnergyConvertor::Convert(1, enElectronvolt, enJoule), 1.602176634e-19L, "eV"},
      {TVRQPowerConvertor::Convert(1, poHorsepower, poWatt), 745.69987158227022L, "hp"},
      {TVRQPowerConvertor::Convert(1, poMetricHorsepower, poWatt), 735.49875L, "PS"},
      {TVRQPowerConvertor::Convert(3600, poBTUPerHour, poWatt), 1055.05585262L, "BTU/h"},
      {TVRQFuelConvertor::Convert(5, fuLitrePer100km, fuKilometrePerLitre), 20, "l/100 km"},
      {TVRQFuelConvertor::Convert(10, fuLitrePer100km, fuMilePerUSGallon),
       100 * 3.785411784L / 1.609344L / 10, "mpg"},
      {TVRQFuelConvertor::Convert(4, fuUSGallonPer100Mile, fuMilePerUSGallon), 25, "gal/100 mi"},
      {TVRQFuelConvertor::Convert(1, fuMilePerUSGallon, fuMilePerImpGallon),
       4.54609L / 3.785411784L, "US to imperial mpg"},
      {TVRQFlowConvertor::Convert(1, flUSGallonPerMinute, flLitrePerMinute), 3.785411784L, "gpm"},
      {TVRQFlowConvertor::Convert(3.6L, flCubicMetrePerHour, flLitrePerSecond), 1, "m3/h"},
      {TVRQTorqueConvertor::Convert(1, tqPoundFoot, tqNewtonMetre), 1.3558179483314004L, "lbf ft"},
      {TVRQTorqueConvertor::Convert(12, tqPoundInch, tqPoundFoot), 1, "lbf in"},
      {TVRQTorqueConvertor::Convert(0.1L, tqDyneCentimetre, tqDyneCentimetre), 0.1L, "same unit"},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(c.got, c.expected)) << c.what;
}

TEST(Convertors, ValuesWithoutACounterpartRaise) {
  SetUSLocale();
  struct Case {
    std::function<Extended()> convert;
    const char* message;
  } cases[] = {
      {[] { return TVRQTempConvertor::Convert(-300, tuCelsius, tuFahrenheit); },
       "-300 \xB0" "C is below absolute zero"},
      {[] { return TVRQTempConvertor::Convert(-1, tuKelvin, tuKelvin); },
       "-1 K is below absolute zero"},
      {[] { return TVRQFuelConvertor::Convert(0, fuLitrePer100km, fuKilometrePerLitre); },
       "0 l/100 km has no equivalent in km/l"},
      {[] { return TVRQFuelConvertor::Convert(0, fuKilometrePerLitre, fuLitrePer100km); },
       "0 km/l has no equivalent in l/100 km"},
  };
  for (const Case& c : cases) {
    try {
      c.convert();
      ADD_FAILURE() << c.message;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(TVRQDistConvertor::Convert(1, TVRQDistUnit(99), duMetre), ERangeError);
  TVRQDistConvertor d(nullptr);
  EXPECT_THROW(d.SetToIndex(int(d.Units().size())), ERangeError);
  EXPECT_EQ(d.GetToUnit(), duFoot);  // unchanged
  // Negative distances and fuel figures are values like any other.
  EXPECT_TRUE(Near(TVRQDistConvertor::Convert(-1, duFoot, duInch), -12));
}

// Every convertor: creatable by name, its enumeration names its table's units, the defaults,
// the published properties and a form file round trip.
TEST(Convertors, EveryConvertorIsAComponentWithItsOwnUnits) {
  const char* names[] = {"TVRQTempConvertor",     "TVRQDistConvertor",   "TVRQMassConvertor",
                         "TVRQVolConvertor",      "TVRQAreaConvertor",   "TVRQPressureConvertor",
                         "TVRQVelocityConvertor", "TVRQAccelConvertor",  "TVRQForceConvertor",
                         "TVRQEnergyConvertor",   "TVRQPowerConvertor",  "TVRQFuelConvertor",
                         "TVRQFlowConvertor",     "TVRQTorqueConvertor"};
  EXPECT_FALSE(TVRQBaseConvertor::StaticClass().CanCreate());
  for (const char* name : names) {
    std::unique_ptr<TComponent> c(CreateComponent(name, nullptr));
    ASSERT_NE(c, nullptr) << name;
    auto* conv = dynamic_cast<TVRQBaseConvertor*>(c.get());
    ASSERT_NE(conv, nullptr) << name;
    const TTypeInfo* units = conv->ClassType().FindProperty("FromUnit")->Type();
    ASSERT_EQ(units->EnumNames.size(), conv->Units().size()) << name;
    for (const TVRQUnit& u : conv->Units()) {
      EXPECT_GT(u.Factor, 0) << name << " " << u.Name;
      EXPECT_TRUE(*u.Symbol) << name;
    }
    // Default: from the first unit to the second; the value 0 gives the second unit's zero.
    EXPECT_EQ(GetPropValue(conv, "FromUnit"), units->EnumNames[0]) << name;
    EXPECT_EQ(GetPropValue(conv, "ToUnit"), units->EnumNames[1]) << name;
    // Every unit converts to every other and back.
    for (int from = 0; from < int(conv->Units().size()); ++from)
      for (int to = 0; to < int(conv->Units().size()); ++to) {
        const Extended there = TVRQBaseConvertor::ConvertBetween(conv->Units(), 7.25L, from, to,
                                                                 false);
        EXPECT_TRUE(Near(TVRQBaseConvertor::ConvertBetween(conv->Units(), there, to, from, false),
                         7.25L))
            << name << " " << from << " " << to;
      }
    conv->SetName("Conv");
    SetPropValue(conv, "Value", "2.5");
    SetPropValue(conv, "ToUnit", units->EnumNames.back());
    const std::string text = WriteComponentToText(conv);
    EXPECT_EQ(text.find("Result"), std::string::npos) << text;
    std::unique_ptr<TComponent> back(ReadComponentFromText(text));
    auto* conv2 = dynamic_cast<TVRQBaseConvertor*>(back.get());
    ASSERT_NE(conv2, nullptr);
    EXPECT_EQ(conv2->GetValue(), 2.5L);
    EXPECT_EQ(conv2->GetToIndex(), int(conv->Units().size()) - 1);
    EXPECT_EQ(GetPropValue(conv2, "Result"), GetPropValue(conv, "Result")) << name;
  }
}

TEST(Convertors, ResultFollowsValueAndUnitsWithAChangeEvent) {
  TVRQTempConvertor t(nullptr);
  int changes = 0;
  t.SetOnChange([&](TObject*) { ++changes; });
  t.SetValue(37);
  EXPECT_TRUE(Near(t.GetResult(), 98.6L));
  t.SetToUnit(tuKelvin);
  EXPECT_TRUE(Near(t.GetResult(), 310.15L));
  t.SetFromUnit(tuKelvin);
  EXPECT_EQ(t.GetResult(), 37);
  t.SetFromUnit(tuKelvin);  // unchanged: no event
  EXPECT_EQ(changes, 3);
  t.SetValue(-5);
  EXPECT_THROW(t.GetResult(), EConvertError);
}

}  // namespace
