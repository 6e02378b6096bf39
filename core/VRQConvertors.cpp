#include "core/VRQConvertors.h"

#include <iterator>

#include "platform/rtl/Numbers.h"

void TVRQBaseConvertor::Changed() {
  if (FOnChange.Assigned()) FOnChange(this);
}

void TVRQBaseConvertor::SetValue(Extended Value) {
  if (FValue == Value) return;
  FValue = Value;
  Changed();
}

void TVRQBaseConvertor::CheckIndex(int Index) const {
  if (Index < 0 || size_t(Index) >= Units().size())
    throw ERangeError("Unit " + std::to_string(Index) + " is not a unit of " +
                      ClassType().Name());
}

void TVRQBaseConvertor::SetFromIndex(int Index) {
  CheckIndex(Index);
  if (FFromUnit == Index) return;
  FFromUnit = Index;
  Changed();
}

void TVRQBaseConvertor::SetToIndex(int Index) {
  CheckIndex(Index);
  if (FToUnit == Index) return;
  FToUnit = Index;
  Changed();
}

Extended TVRQBaseConvertor::GetResult() const {
  return ConvertBetween(Units(), FValue, FFromUnit, FToUnit, Absolute());
}

Extended TVRQBaseConvertor::ConvertBetween(TVRQUnitTable Units, Extended Value, int From, int To,
                                           bool Absolute) {
  if (From < 0 || To < 0 || size_t(From) >= Units.size() || size_t(To) >= Units.size())
    throw ERangeError("No such unit");
  const TVRQUnit& from = Units[size_t(From)];
  const TVRQUnit& to = Units[size_t(To)];
  auto noResult = [&](const std::string& why) {
    return EConvertError(FloatToStr(Value) + " " + from.Symbol + " " + why);
  };
  if (From == To) {
    if (Absolute && Value * from.Factor + from.Offset < 0) throw noResult("is below absolute zero");
    return Value;
  }
  if (from.Inverse && Value == 0) throw noResult(std::string("has no equivalent in ") + to.Symbol);
  const Extended si = from.Inverse ? from.Factor / Value : Value * from.Factor + from.Offset;
  if (Absolute && si < 0) throw noResult("is below absolute zero");
  if (to.Inverse) {
    if (si == 0) throw noResult(std::string("has no equivalent in ") + to.Symbol);
    return to.Factor / si;
  }
  return (si - to.Offset) / to.Factor;
}

#define VRQ_CONVERTOR_IMPL(Name, Unit, Table, IsAbsolute)                               \
  TVRQUnitTable Name::Units() const { return TVRQUnitTable(Table); }                    \
  bool Name::Absolute() const { return IsAbsolute; }                                    \
  Extended Name::Convert(Extended Value, Unit From, Unit To) {                          \
    return ConvertBetween(TVRQUnitTable(Table), Value, int(From), int(To), IsAbsolute); \
  }                                                                                     \
  VRQ_PUBLISH(Name) {                                                                   \
    p.Prop("FromUnit", &Name::GetFromUnit, &Name::SetFromUnit).Default(Unit(0));        \
    p.Prop("ToUnit", &Name::GetToUnit, &Name::SetToUnit).Default(Unit(1));              \
  }

VRQ_PUBLISH(TVRQBaseConvertor) {
  p.Prop("Value", &TVRQBaseConvertor::GetValue, &TVRQBaseConvertor::SetValue);
  p.Prop("Result", &TVRQBaseConvertor::GetResult, nullptr).Stored(false);
  p.Event("OnChange", &TVRQBaseConvertor::GetOnChange, &TVRQBaseConvertor::SetOnChange);
}

namespace {

const TVRQUnit kTempUnits[] = {
    {"degree Celsius", "\xB0" "C", 1, 273.15L, false},
    {"degree Fahrenheit", "\xB0" "F", (5.0L / 9), (459.67L * 5 / 9), false},
    {"kelvin", "K", 1, 0, false},
    {"degree Rankine", "\xB0R", (5.0L / 9), 0, false},
    {"degree R\xE9" "aumur", "\xB0R\xE9", (5.0L / 4), 273.15L, false},
};
static_assert(std::size(kTempUnits) == 5);

const TVRQUnit kDistUnits[] = {
    {"metre", "m", 1, 0, false},
    {"foot", "ft", 0.3048L, 0, false},
    {"millimetre", "mm", 0.001L, 0, false},
    {"centimetre", "cm", 0.01L, 0, false},
    {"kilometre", "km", 1000, 0, false},
    {"inch", "in", 0.0254L, 0, false},
    {"yard", "yd", 0.9144L, 0, false},
    {"mile", "mi", 1609.344L, 0, false},
    {"nautical mile", "nmi", 1852, 0, false},
};
static_assert(std::size(kDistUnits) == 9);

const TVRQUnit kMassUnits[] = {
    {"kilogram", "kg", 1, 0, false},
    {"pound", "lb", 0.45359237L, 0, false},
    {"milligram", "mg", 1e-6L, 0, false},
    {"gram", "g", 0.001L, 0, false},
    {"tonne", "t", 1000, 0, false},
    {"grain", "gr", (0.45359237L / 7000), 0, false},
    {"ounce", "oz", (0.45359237L / 16), 0, false},
    {"troy ounce", "oz t", (0.45359237L / 7000 * 480), 0, false},
    {"stone", "st", (0.45359237L * 14), 0, false},
    {"short ton", "sh tn", (0.45359237L * 2000), 0, false},
    {"long ton", "long tn", (0.45359237L * 2240), 0, false},
};
static_assert(std::size(kMassUnits) == 11);

const TVRQUnit kVolUnits[] = {
    {"litre", "l", 0.001L, 0, false},
    {"US gallon", "gal (US)", (231 * 0.0254L * 0.0254L * 0.0254L), 0, false},
    {"millilitre", "ml", 1e-6L, 0, false},
    {"centilitre", "cl", 1e-5L, 0, false},
    {"cubic metre", "m\xB3", 1, 0, false},
    {"cubic inch", "in\xB3", (0.0254L * 0.0254L * 0.0254L), 0, false},
    {"cubic foot", "ft\xB3", (0.3048L * 0.3048L * 0.3048L), 0, false},
    {"US fluid ounce", "fl oz (US)", (231 * 0.0254L * 0.0254L * 0.0254L / 128), 0, false},
    {"US pint", "pt (US)", (231 * 0.0254L * 0.0254L * 0.0254L / 8), 0, false},
    {"US quart", "qt (US)", (231 * 0.0254L * 0.0254L * 0.0254L / 4), 0, false},
    {"imperial fluid ounce", "fl oz (imp)", (0.00454609L / 160), 0, false},
    {"imperial pint", "pt (imp)", (0.00454609L / 8), 0, false},
    {"imperial gallon", "gal (imp)", 0.00454609L, 0, false},
    {"oil barrel", "bbl", (42 * 231 * 0.0254L * 0.0254L * 0.0254L), 0, false},
};
static_assert(std::size(kVolUnits) == 14);

const TVRQUnit kAreaUnits[] = {
    {"square metre", "m\xB2", 1, 0, false},
    {"square foot", "ft\xB2", (0.3048L * 0.3048L), 0, false},
    {"square millimetre", "mm\xB2", 1e-6L, 0, false},
    {"square centimetre", "cm\xB2", 1e-4L, 0, false},
    {"hectare", "ha", 10000, 0, false},
    {"square kilometre", "km\xB2", 1e6L, 0, false},
    {"square inch", "in\xB2", (0.0254L * 0.0254L), 0, false},
    {"square yard", "yd\xB2", (0.9144L * 0.9144L), 0, false},
    {"acre", "ac", (4840 * 0.9144L * 0.9144L), 0, false},
    {"square mile", "mi\xB2", (1609.344L * 1609.344L), 0, false},
};
static_assert(std::size(kAreaUnits) == 10);

const TVRQUnit kPressureUnits[] = {
    {"kilopascal", "kPa", 1000, 0, false},
    {"pound per square inch", "psi", (4.4482216152605L / (0.0254L * 0.0254L)), 0, false},
    {"pascal", "Pa", 1, 0, false},
    {"hectopascal", "hPa", 100, 0, false},
    {"megapascal", "MPa", 1e6L, 0, false},
    {"bar", "bar", 1e5L, 0, false},
    {"millibar", "mbar", 100, 0, false},
    {"standard atmosphere", "atm", 101325, 0, false},
    {"torr", "Torr", (101325.0L / 760), 0, false},
    {"millimetre of mercury", "mmHg", 133.322387415L, 0, false},
    {"inch of mercury", "inHg", (133.322387415L * 25.4L), 0, false},
};
static_assert(std::size(kPressureUnits) == 11);

const TVRQUnit kVelocityUnits[] = {
    {"kilometre per hour", "km/h", (1000.0L / 3600), 0, false},
    {"mile per hour", "mph", (1609.344L / 3600), 0, false},
    {"metre per second", "m/s", 1, 0, false},
    {"foot per second", "ft/s", 0.3048L, 0, false},
    {"knot", "kn", (1852.0L / 3600), 0, false},
};
static_assert(std::size(kVelocityUnits) == 5);

const TVRQUnit kAccelUnits[] = {
    {"metre per second squared", "m/s\xB2", 1, 0, false},
    {"standard gravity", "g", 9.80665L, 0, false},
    {"gal", "Gal", 0.01L, 0, false},
    {"foot per second squared", "ft/s\xB2", 0.3048L, 0, false},
    {"inch per second squared", "in/s\xB2", 0.0254L, 0, false},
};
static_assert(std::size(kAccelUnits) == 5);

const TVRQUnit kForceUnits[] = {
    {"newton", "N", 1, 0, false},
    {"pound-force", "lbf", 4.4482216152605L, 0, false},
    {"kilonewton", "kN", 1000, 0, false},
    {"dyne", "dyn", 1e-5L, 0, false},
    {"kilogram-force", "kgf", 9.80665L, 0, false},
    {"ounce-force", "ozf", (4.4482216152605L / 16), 0, false},
    {"poundal", "pdl", (0.45359237L * 0.3048L), 0, false},
};
static_assert(std::size(kForceUnits) == 7);

const TVRQUnit kEnergyUnits[] = {
    {"kilojoule", "kJ", 1000, 0, false},
    {"kilocalorie", "kcal", 4184, 0, false},
    {"joule", "J", 1, 0, false},
    {"megajoule", "MJ", 1e6L, 0, false},
    {"watt-hour", "Wh", 3600, 0, false},
    {"kilowatt-hour", "kWh", 3.6e6L, 0, false},
    {"calorie", "cal", 4.184L, 0, false},
    {"calorie (international)", "cal (IT)", 4.1868L, 0, false},
    {"British thermal unit", "BTU", 1055.05585262L, 0, false},
    {"foot-pound", "ft\xB7lbf", (0.3048L * 4.4482216152605L), 0, false},
    {"erg", "erg", 1e-7L, 0, false},
    {"electronvolt", "eV", 1.602176634e-19L, 0, false},
};
static_assert(std::size(kEnergyUnits) == 12);

const TVRQUnit kPowerUnits[] = {
    {"kilowatt", "kW", 1000, 0, false},
    {"horsepower", "hp", (550 * (0.3048L * 4.4482216152605L)), 0, false},
    {"watt", "W", 1, 0, false},
    {"milliwatt", "mW", 0.001L, 0, false},
    {"megawatt", "MW", 1e6L, 0, false},
    {"metric horsepower", "PS", (75 * 9.80665L), 0, false},
    {"BTU per hour", "BTU/h", (1055.05585262L / 3600), 0, false},
    {"foot-pound per second", "ft\xB7lbf/s", (0.3048L * 4.4482216152605L), 0, false},
    {"kilocalorie per hour", "kcal/h", (4184.0L / 3600), 0, false},
};
static_assert(std::size(kPowerUnits) == 9);

const TVRQUnit kFuelUnits[] = {
    {"litre per 100 kilometres", "l/100 km", 100, 0, true},
    {"mile per US gallon", "mpg (US)", (1.609344L / 3.785411784L), 0, false},
    {"mile per imperial gallon", "mpg (imp)", (1.609344L / 4.54609L), 0, false},
    {"kilometre per litre", "km/l", 1, 0, false},
    {"US gallon per 100 miles", "gal (US)/100 mi", (100 * 1.609344L / 3.785411784L), 0, true},
};
static_assert(std::size(kFuelUnits) == 5);

const TVRQUnit kFlowUnits[] = {
    {"litre per minute", "l/min", (0.001L / 60), 0, false},
    {"US gallon per minute", "gal (US)/min", (0.003785411784L / 60), 0, false},
    {"cubic metre per second", "m\xB3/s", 1, 0, false},
    {"cubic metre per hour", "m\xB3/h", (1.0L / 3600), 0, false},
    {"litre per second", "l/s", 0.001L, 0, false},
    {"litre per hour", "l/h", (0.001L / 3600), 0, false},
    {"cubic foot per second", "ft\xB3/s", (0.3048L * 0.3048L * 0.3048L), 0, false},
    {"cubic foot per minute", "ft\xB3/min", (0.3048L * 0.3048L * 0.3048L / 60), 0, false},
    {"imperial gallon per minute", "gal (imp)/min", (0.00454609L / 60), 0, false},
};
static_assert(std::size(kFlowUnits) == 9);

const TVRQUnit kTorqueUnits[] = {
    {"newton metre", "N\xB7m", 1, 0, false},
    {"pound-foot", "lbf\xB7" "ft", (0.3048L * 4.4482216152605L), 0, false},
    {"kilonewton metre", "kN\xB7m", 1000, 0, false},
    {"kilogram-force metre", "kgf\xB7m", 9.80665L, 0, false},
    {"pound-inch", "lbf\xB7in", (4.4482216152605L * 0.0254L), 0, false},
    {"ounce-inch", "ozf\xB7in", (4.4482216152605L / 16 * 0.0254L), 0, false},
    {"dyne centimetre", "dyn\xB7" "cm", 1e-7L, 0, false},
};
static_assert(std::size(kTorqueUnits) == 7);

}  // namespace

VRQ_CONVERTOR_IMPL(TVRQTempConvertor, TVRQTempUnit, kTempUnits, true)
VRQ_CONVERTOR_IMPL(TVRQDistConvertor, TVRQDistUnit, kDistUnits, false)
VRQ_CONVERTOR_IMPL(TVRQMassConvertor, TVRQMassUnit, kMassUnits, false)
VRQ_CONVERTOR_IMPL(TVRQVolConvertor, TVRQVolUnit, kVolUnits, false)
VRQ_CONVERTOR_IMPL(TVRQAreaConvertor, TVRQAreaUnit, kAreaUnits, false)
VRQ_CONVERTOR_IMPL(TVRQPressureConvertor, TVRQPressureUnit, kPressureUnits, false)
VRQ_CONVERTOR_IMPL(TVRQVelocityConvertor, TVRQVelocityUnit, kVelocityUnits, false)
VRQ_CONVERTOR_IMPL(TVRQAccelConvertor, TVRQAccelUnit, kAccelUnits, false)
VRQ_CONVERTOR_IMPL(TVRQForceConvertor, TVRQForceUnit, kForceUnits, false)
VRQ_CONVERTOR_IMPL(TVRQEnergyConvertor, TVRQEnergyUnit, kEnergyUnits, false)
VRQ_CONVERTOR_IMPL(TVRQPowerConvertor, TVRQPowerUnit, kPowerUnits, false)
VRQ_CONVERTOR_IMPL(TVRQFuelConvertor, TVRQFuelUnit, kFuelUnits, false)
VRQ_CONVERTOR_IMPL(TVRQFlowConvertor, TVRQFlowUnit, kFlowUnits, false)
VRQ_CONVERTOR_IMPL(TVRQTorqueConvertor, TVRQTorqueUnit, kTorqueUnits, false)

