// The measurement convertors: non-visual components that convert Value from FromUnit to ToUnit
// and give the outcome as Result (read-only, never stored).
//
// Every family has a table of units, each defined exactly in the family's SI unit (inch
// 0.0254 m, pound 0.45359237 kg, US gallon 231 cubic inches, standard gravity 9.80665 m/s2,
// the international-table BTU and calorie ...); a value passes through the SI unit. Temperature
// units add an offset as well (kelvin = value x factor + offset), and a temperature below
// absolute zero has no result. Fuel consumption per distance (litres per 100 km) is the
// inverse of distance per fuel, so zero has no counterpart there. A value without a result
// raises EConvertError from GetResult; converting between equal units gives the value itself.
//
// Each convertor's FromUnit and ToUnit are its own enumeration (the designer lists them); the
// base works with their positions in the table (Units(), GetFromIndex, GetToIndex).
#pragma once
#include <span>
#include <string>

#include "platform/classes/Classes.h"
#include "platform/controls/ControlTypes.h"
#include "platform/rtl/Types.h"

struct TVRQUnit {
  const char* Name;    // "US gallon"
  const char* Symbol;  // "gal (US)"
  Extended Factor;     // SI units per unit (per inverse unit when Inverse)
  Extended Offset;     // added after the factor (temperatures)
  bool Inverse;        // SI value = Factor / value
};
using TVRQUnitTable = std::span<const TVRQUnit>;

class TVRQBaseConvertor : public TComponent {
  VRQ_CLASS(TVRQBaseConvertor, TComponent)
 public:
  explicit TVRQBaseConvertor(TComponent* AOwner) : TComponent(AOwner) {}
  virtual TVRQUnitTable Units() const = 0;

  Extended GetValue() const { return FValue; }
  void SetValue(Extended Value);
  int GetFromIndex() const { return FFromUnit; }
  // A position in Units(); ERangeError for any other.
  void SetFromIndex(int Index);
  int GetToIndex() const { return FToUnit; }
  void SetToIndex(int Index);
  // Value in ToUnit.
  Extended GetResult() const;

  // After Value, FromUnit or ToUnit changed.
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)

  // Value from the unit at position From to the one at To of Units; Absolute: the SI unit
  // cannot go below zero.
  static Extended ConvertBetween(TVRQUnitTable Units, Extended Value, int From, int To,
                                 bool Absolute);

 protected:
  void Changed();
  virtual bool Absolute() const { return false; }
  void CheckIndex(int Index) const;
  Extended FValue = 0;
  int FFromUnit = 0;
  int FToUnit = 1;
  TNotifyEvent FOnChange;
};

#define VRQ_CONVERTOR_CLASS(Name, Unit)                                      \
  class Name : public TVRQBaseConvertor {                                    \
    VRQ_CLASS(Name, TVRQBaseConvertor)                                       \
   public:                                                                   \
    explicit Name(TComponent* AOwner) : TVRQBaseConvertor(AOwner) {}         \
    TVRQUnitTable Units() const override;                                    \
    Unit GetFromUnit() const { return Unit(FFromUnit); }                     \
    void SetFromUnit(Unit Value) { SetFromIndex(int(Value)); }               \
    Unit GetToUnit() const { return Unit(FToUnit); }                         \
    void SetToUnit(Unit Value) { SetToIndex(int(Value)); }                   \
    static Extended Convert(Extended Value, Unit From, Unit To);             \
                                                                             \
   protected:                                                                \
    bool Absolute() const override;                                          \
  }

// Units of temperature (temp convertor).
enum TVRQTempUnit : uint8_t {
  tuCelsius,
  tuFahrenheit,
  tuKelvin,
  tuRankine,
  tuReaumur
};
VRQ_ENUM(TVRQTempUnit, "tuCelsius", "tuFahrenheit", "tuKelvin", "tuRankine", "tuReaumur");
VRQ_CONVERTOR_CLASS(TVRQTempConvertor, TVRQTempUnit);

// Units of distance (dist convertor).
enum TVRQDistUnit : uint8_t {
  duMetre,
  duFoot,
  duMillimetre,
  duCentimetre,
  duKilometre,
  duInch,
  duYard,
  duMile,
  duNauticalMile
};
VRQ_ENUM(TVRQDistUnit, "duMetre", "duFoot", "duMillimetre", "duCentimetre", "duKilometre", "duInch", "duYard", "duMile", "duNauticalMile");
VRQ_CONVERTOR_CLASS(TVRQDistConvertor, TVRQDistUnit);

// Units of mass (mass convertor).
enum TVRQMassUnit : uint8_t {
  muKilogram,
  muPound,
  muMilligram,
  muGram,
  muTonne,
  muGrain,
  muOunce,
  muTroyOunce,
  muStone,
  muShortTon,
  muLongTon
};
VRQ_ENUM(TVRQMassUnit, "muKilogram", "muPound", "muMilligram", "muGram", "muTonne", "muGrain", "muOunce", "muTroyOunce", "muStone", "muShortTon", "muLongTon");
VRQ_CONVERTOR_CLASS(TVRQMassConvertor, TVRQMassUnit);

// Units of volume (vol convertor).
enum TVRQVolUnit : uint8_t {
  vuLitre,
  vuUSGallon,
  vuMillilitre,
  vuCentilitre,
  vuCubicMetre,
  vuCubicInch,
  vuCubicFoot,
  vuUSFluidOunce,
  vuUSPint,
  vuUSQuart,
  vuImpFluidOunce,
  vuImpPint,
  vuImpGallon,
  vuBarrel
};
VRQ_ENUM(TVRQVolUnit, "vuLitre", "vuUSGallon", "vuMillilitre", "vuCentilitre", "vuCubicMetre", "vuCubicInch", "vuCubicFoot", "vuUSFluidOunce", "vuUSPint", "vuUSQuart", "vuImpFluidOunce", "vuImpPint", "vuImpGallon", "vuBarrel");
VRQ_CONVERTOR_CLASS(TVRQVolConvertor, TVRQVolUnit);

// Units of area (area convertor).
enum TVRQAreaUnit : uint8_t {
  auSquareMetre,
  auSquareFoot,
  auSquareMillimetre,
  auSquareCentimetre,
  auHectare,
  auSquareKilometre,
  auSquareInch,
  auSquareYard,
  auAcre,
  auSquareMile
};
VRQ_ENUM(TVRQAreaUnit, "auSquareMetre", "auSquareFoot", "auSquareMillimetre", "auSquareCentimetre", "auHectare", "auSquareKilometre", "auSquareInch", "auSquareYard", "auAcre", "auSquareMile");
VRQ_CONVERTOR_CLASS(TVRQAreaConvertor, TVRQAreaUnit);

// Units of pressure (pressure convertor).
enum TVRQPressureUnit : uint8_t {
  puKilopascal,
  puPSI,
  puPascal,
  puHectopascal,
  puMegapascal,
  puBar,
  puMillibar,
  puAtmosphere,
  puTorr,
  puMillimetreHg,
  puInchHg
};
VRQ_ENUM(TVRQPressureUnit, "puKilopascal", "puPSI", "puPascal", "puHectopascal", "puMegapascal", "puBar", "puMillibar", "puAtmosphere", "puTorr", "puMillimetreHg", "puInchHg");
VRQ_CONVERTOR_CLASS(TVRQPressureConvertor, TVRQPressureUnit);

// Units of velocity (velocity convertor).
enum TVRQVelocityUnit : uint8_t {
  veKilometrePerHour,
  veMilePerHour,
  veMetrePerSecond,
  veFootPerSecond,
  veKnot
};
VRQ_ENUM(TVRQVelocityUnit, "veKilometrePerHour", "veMilePerHour", "veMetrePerSecond", "veFootPerSecond", "veKnot");
VRQ_CONVERTOR_CLASS(TVRQVelocityConvertor, TVRQVelocityUnit);

// Units of acceleration (accel convertor).
enum TVRQAccelUnit : uint8_t {
  acMetrePerSecond2,
  acStandardGravity,
  acGal,
  acFootPerSecond2,
  acInchPerSecond2
};
VRQ_ENUM(TVRQAccelUnit, "acMetrePerSecond2", "acStandardGravity", "acGal", "acFootPerSecond2", "acInchPerSecond2");
VRQ_CONVERTOR_CLASS(TVRQAccelConvertor, TVRQAccelUnit);

// Units of force (force convertor).
enum TVRQForceUnit : uint8_t {
  foNewton,
  foPoundForce,
  foKilonewton,
  foDyne,
  foKilogramForce,
  foOunceForce,
  foPoundal
};
VRQ_ENUM(TVRQForceUnit, "foNewton", "foPoundForce", "foKilonewton", "foDyne", "foKilogramForce", "foOunceForce", "foPoundal");
VRQ_CONVERTOR_CLASS(TVRQForceConvertor, TVRQForceUnit);

// Units of energy (energy convertor).
enum TVRQEnergyUnit : uint8_t {
  enKilojoule,
  enKilocalorie,
  enJoule,
  enMegajoule,
  enWattHour,
  enKilowattHour,
  enCalorie,
  enCalorieIT,
  enBTU,
  enFootPound,
  enErg,
  enElectronvolt
};
VRQ_ENUM(TVRQEnergyUnit, "enKilojoule", "enKilocalorie", "enJoule", "enMegajoule", "enWattHour", "enKilowattHour", "enCalorie", "enCalorieIT", "enBTU", "enFootPound", "enErg", "enElectronvolt");
VRQ_CONVERTOR_CLASS(TVRQEnergyConvertor, TVRQEnergyUnit);

// Units of power (power convertor).
enum TVRQPowerUnit : uint8_t {
  poKilowatt,
  poHorsepower,
  poWatt,
  poMilliwatt,
  poMegawatt,
  poMetricHorsepower,
  poBTUPerHour,
  poFootPoundPerSecond,
  poKilocaloriePerHour
};
VRQ_ENUM(TVRQPowerUnit, "poKilowatt", "poHorsepower", "poWatt", "poMilliwatt", "poMegawatt", "poMetricHorsepower", "poBTUPerHour", "poFootPoundPerSecond", "poKilocaloriePerHour");
VRQ_CONVERTOR_CLASS(TVRQPowerConvertor, TVRQPowerUnit);

// Units of fuel consumption (fuel convertor).
enum TVRQFuelUnit : uint8_t {
  fuLitrePer100km,
  fuMilePerUSGallon,
  fuMilePerImpGallon,
  fuKilometrePerLitre,
  fuUSGallonPer100Mile
};
VRQ_ENUM(TVRQFuelUnit, "fuLitrePer100km", "fuMilePerUSGallon", "fuMilePerImpGallon", "fuKilometrePerLitre", "fuUSGallonPer100Mile");
VRQ_CONVERTOR_CLASS(TVRQFuelConvertor, TVRQFuelUnit);

// Units of flow rate (flow convertor).
enum TVRQFlowUnit : uint8_t {
  flLitrePerMinute,
  flUSGallonPerMinute,
  flCubicMetrePerSecond,
  flCubicMetrePerHour,
  flLitrePerSecond,
  flLitrePerHour,
  flCubicFootPerSecond,
  flCubicFootPerMinute,
  flImpGallonPerMinute
};
VRQ_ENUM(TVRQFlowUnit, "flLitrePerMinute", "flUSGallonPerMinute", "flCubicMetrePerSecond", "flCubicMetrePerHour", "flLitrePerSecond", "flLitrePerHour", "flCubicFootPerSecond", "flCubicFootPerMinute", "flImpGallonPerMinute");
VRQ_CONVERTOR_CLASS(TVRQFlowConvertor, TVRQFlowUnit);

// Units of torque (torque convertor).
enum TVRQTorqueUnit : uint8_t {
  tqNewtonMetre,
  tqPoundFoot,
  tqKilonewtonMetre,
  tqKilogramForceMetre,
  tqPoundInch,
  tqOunceInch,
  tqDyneCentimetre
};
VRQ_ENUM(TVRQTorqueUnit, "tqNewtonMetre", "tqPoundFoot", "tqKilonewtonMetre", "tqKilogramForceMetre", "tqPoundInch", "tqOunceInch", "tqDyneCentimetre");
VRQ_CONVERTOR_CLASS(TVRQTorqueConvertor, TVRQTorqueUnit);

