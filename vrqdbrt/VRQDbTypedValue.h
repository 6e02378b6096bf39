// The typed-value core every typed edit stands on: how one value moves between the field, the
// window text and the bounds, written once for every kind of value.
//
//   TVRQValueTraits<T>   what a kind of value is to the data layer: the text it parses from by
//                        default, how a field holds it, and whether a field already holds it
//                        (Int64, Extended, Currency, TVRQCurrency, TDateTime).
//   TVRQValueKind<T>     what a typed edit supplies for its kind of value: its display text
//                        (TextOf), the value a text reads as (ValueOf), the field accessor in the
//                        held form (FieldValue, SetFieldValue, FieldHolds), its bounds and how a
//                        bound is shown in a message, and what follows a display (the font
//                        colour by sign). The field accessor and ValueOf default to the traits.
//   TVRQTypedValue<T>    the core: bind-check (a field of the wrong type raises
//                        EInvalidFieldType), read from the field (null held as zero), display
//                        (show the text and hold what it reads back as, without marking the
//                        link), convert typed text (the link is marked only when the value
//                        changes), bounds (reported through OnBoundsError or a message with the
//                        focus kept), and write back only when the field does not hold the value.
//
// Bounds: with BoundsEnabled the edit's own bounds hold and nothing else. Without it, a number
// or amount edit bound to a field whose database range is known (TField::GetSchemaRange, from
// the table's CHECK constraints) checks that range on leaving, unless the edit is null (no CHECK
// refuses a null): the same BoundsError, OnBoundsError and message, the message headed by the
// field's DisplayLabel ("On hand: Your entered Value is below the acceptable limit of 0"). Whole
// number edits take the nearest whole number inside an exclusive end (`> 0` is 1); the others
// keep an exclusive end exclusive (the end itself is refused, the message shows the end). The
// published bounds are never changed, so a form file keeps what its designer set.
//
// A typed edit derives from TVRQValueKind<T> as well as from its edit base, owns one
// TVRQTypedValue<T> over its held value and sets FTyped to it in its constructor, before its
// first display; TVRQDbBaseEdit's SetDataField, ActiveChange, DataChange, UpdateData,
// DisplayText, Convert2Value and DoBoundsValidation then run the core's steps.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/VRQCurrency.h"
#include "core/VRQDates.h"
#include "core/VRQNumbers.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

template <class T>
struct TVRQValueTraits;

// One end of a range the database gives (a number, inclusive or exclusive) as an end in whole
// numbers within Lo..Hi: the nearest whole number inside the range, so `> 0` is 1 and
// `<= 9.5` is 9. The result is always inclusive.
inline int64_t VRQWholeRangeEnd(long double V, bool Upper, bool Exclusive, int64_t Lo, int64_t Hi) {
  const long double W = Upper ? (Exclusive ? std::ceil(V) - 1 : std::floor(V))
                              : (Exclusive ? std::floor(V) + 1 : std::ceil(V));
  if (W <= static_cast<long double>(Lo)) return Lo;
  if (W >= static_cast<long double>(Hi)) return Hi;
  return static_cast<int64_t>(W);
}

// Integers are read and written whole: a large integer field keeps all 64 bits, and a value a
// smaller field cannot hold is refused by the field's range check, never cut short.
template <>
struct TVRQValueTraits<Int64> {
  static Int64 Parse(const std::string& Text) { return Str2Int64(Text); }
  static Int64 Read(const TField& F) { return F.GetAsLargeInt(); }
  static void Write(TField& F, Int64 V) { F.SetAsLargeInt(V); }
  static bool Holds(const TField& F, Int64 V) { return F.GetAsLargeInt() == V; }
  // An end of a database range in this kind of value (see TVRQTypedValue::FieldRangeMiss);
  // Strict: the end itself is outside. False: the end is beyond what the kind holds.
  static bool RangeEnd(Extended V, bool Upper, bool Exclusive, Int64& Out, bool& Strict) {
    Out = VRQWholeRangeEnd(V, Upper, Exclusive, std::numeric_limits<Int64>::min(),
                           std::numeric_limits<Int64>::max());
    Strict = false;
    return true;
  }
};

// Floats are written rounded to double precision, which is also what a field is compared with.
template <>
struct TVRQValueTraits<Extended> {
  static Extended Parse(const std::string& Text) { return Str2Float(Text); }
  static Extended Read(const TField& F) { return F.GetAsFloat(); }
  static void Write(TField& F, Extended V) { F.SetAsFloat(double(V)); }
  static bool Holds(const TField& F, Extended V) { return double(V) == F.GetAsFloat(); }
  static bool RangeEnd(Extended V, bool, bool Exclusive, Extended& Out, bool& Strict) {
    Out = V;
    Strict = Exclusive;
    return true;
  }
};

template <>
struct TVRQValueTraits<Currency> {
  static Currency Parse(const std::string& Text) { return Str2Currency(Text); }
  static Currency Read(const TField& F) { return F.GetAsCurrency(); }
  static void Write(TField& F, Currency V) { F.SetAsCurrency(V); }
  static bool Holds(const TField& F, Currency V) { return F.GetAsCurrency() == V; }
  static bool RangeEnd(Extended V, bool, bool Exclusive, Currency& Out, bool& Strict) {
    if (!(std::fabs(V) < 9e14L)) return false;  // beyond Currency's range: no end there
    Out = Currency::FromDouble(V);
    Strict = Exclusive;
    return true;
  }
};

// The suite's 32-bit amount lives in an integer field.
template <>
struct TVRQValueTraits<TVRQCurrency> {
  static TVRQCurrency Parse(const std::string& Text) { return Str2VRQCurrency(Text); }
  static TVRQCurrency Read(const TField& F) { return TVRQCurrency{F.GetAsInteger()}; }
  static void Write(TField& F, TVRQCurrency V) { F.SetAsInteger(static_cast<int32_t>(V)); }
  static bool Holds(const TField& F, TVRQCurrency V) { return Read(F) == V; }
  // The field holds whole units of the amount.
  static bool RangeEnd(Extended V, bool Upper, bool Exclusive, TVRQCurrency& Out, bool& Strict) {
    Out = TVRQCurrency{static_cast<int32_t>(VRQWholeRangeEnd(
        V, Upper, Exclusive, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))};
    Strict = false;
    return true;
  }
};

// Dates and times; the default text is the date form (a time edit supplies its own ValueOf).
template <>
struct TVRQValueTraits<TDateTime> {
  static TDateTime Parse(const std::string& Text) { return Str2Date(Text); }
  static TDateTime Read(const TField& F) { return F.GetAsDateTime(); }
  static void Write(TField& F, TDateTime V) { F.SetAsDateTime(V); }
  static bool Holds(const TField& F, TDateTime V) { return F.GetAsDateTime() == V; }
  static bool RangeEnd(Extended, bool, bool, TDateTime&, bool&) { return false; }
};

// "Your entered Value is below (above) the acceptable limit of " and the bound.
std::string VRQLimitMessage(TVRQBoundsError Kind, const std::string& Bound);

template <class T>
class TVRQValueKind {
 public:
  using TTraits = TVRQValueTraits<T>;
  virtual ~TVRQValueKind() = default;

  // The display text of a value, under the edit's own options.
  virtual std::string TextOf(T Value) const = 0;
  // The value a text reads as (raises EConvertError for a text that is no value).
  virtual T ValueOf(const std::string& Text) const { return TTraits::Parse(Text); }
  // True when the display text of this value reads back as the value itself, so a display
  // need not parse what it has just formatted (false: it does, and holds what it reads).
  virtual bool ShowsExactly(T) const { return false; }
  // The display text of a value, replacing the value by what that text reads back as. By
  // default the text is read back unless the kind shows the value exactly; a kind whose
  // formatter knows the shown value gives it without reading.
  virtual std::string TextShowing(T& Value) const {
    std::string Text = TextOf(Value);
    if (!ShowsExactly(Value)) Value = ValueOf(Text);
    return Text;
  }
  // The field's value in the held form, storing a held value, and whether the field holds it.
  virtual T FieldValue(const TField& F) const { return TTraits::Read(F); }
  virtual void SetFieldValue(TField& F, T Value) const { TTraits::Write(F, Value); }
  virtual bool FieldHolds(const TField& F, T Value) const { return TTraits::Holds(F, Value); }
  // The lower and upper bound, a bound as a bounds message shows it, and the message for a
  // missed bound (by default the numeric edits' below- and above-limit texts and the bound).
  virtual std::pair<T, T> ValueBounds() const = 0;
  virtual std::string BoundText(T Bound) const = 0;
  virtual std::string BoundsMessage(TVRQBoundsError Kind, const std::string& Bound) const {
    return VRQLimitMessage(Kind, Bound);
  }
  // The value the bounds are compared with (the time edit compares the time of day).
  virtual T BoundedValue(T Value) const { return Value; }
  // Bounds of the kind's own in force instead of the value bounds (the date edit's year
  // bounds): true when they are, with the miss found and its message.
  virtual bool OwnBounds(T, TVRQBoundsError&, std::string&) const { return false; }
  // After each display of a value (the numeric edits colour the font by sign).
  virtual void ValueShown(T) {}
  // Whether an edit of this kind without bounds of its own takes the range the database
  // allows its field (the number and amount edits; dates, years and names do not), and the
  // held form of a number the field stores (the percent edit shows a fraction times 100).
  virtual bool TakesFieldRange() const { return false; }
  virtual Extended HeldOfStored(Extended Stored) const { return Stored; }
};

// The steps TVRQDbBaseEdit runs for a typed edit; TVRQTypedValue<T> is the only implementation.
class TVRQTypedValueBase {
 public:
  virtual ~TVRQTypedValueBase() = default;
  // Raises EInvalidFieldType when the link is active and the name names a field of a type the
  // edit does not take.
  virtual void CheckField(const std::string& FieldName) const = 0;
  virtual void ReadField() = 0;
  virtual void Display() = 0;
  virtual void Convert() = 0;
  virtual void WriteField() = 0;
  virtual void ValidateBounds() = 0;

 protected:
  using TFieldPredicate = bool (TVRQDbBaseEdit::*)(const std::string&) const;
  static void CheckFieldType(const TVRQDbBaseEdit& Edit, const std::string& FieldName,
                             TFieldPredicate IsFamily, const char* Message);
  // While designing without a field the window shows the component's name, which is no value.
  static bool ShowsDesignName(const TVRQDbBaseEdit& Edit) {
    return Edit.ComponentState().Contains(csDesigning) && !Edit.GetField();
  }
  // Shows a text through the edit's text-value cache, as a redisplay.
  static void ShowCached(TVRQDbBaseEdit& Edit, const std::string& Text);
  // A missed bound: the handler hears of it, or the user gets the message and the control
  // keeps the focus.
  static void ReportBoundsError(TVRQDbBaseEdit& Edit, TVRQBoundsError Kind,
                                const std::string& Message);
  static void SetBoundsError(TVRQDbBaseEdit& Edit, TVRQBoundsError Kind);
};

template <class T>
class TVRQTypedValue final : public TVRQTypedValueBase {
 public:
  TVRQTypedValue(TVRQDbBaseEdit& Edit, TVRQValueKind<T>& Kind, T& Held, TFieldPredicate IsFamily,
                 const char* WrongFieldMessage)
      : FEdit(Edit), FKind(Kind), FHeld(Held), FIsFamily(IsFamily), FMessage(WrongFieldMessage) {}

  void CheckField(const std::string& FieldName) const override {
    CheckFieldType(FEdit, FieldName, FIsFamily, FMessage);
  }

  // Takes the field's value (zero for null) and shows it. Without a field the window shows the
  // component's name while designing, else the empty text.
  void ReadField() override {
    if (TField* F = FEdit.GetField()) {
      const bool Null = F->IsNull();
      FHeld = Null ? T() : FKind.FieldValue(*F);
      FEdit.SetNull(Null);
      FEdit.DisplayText();
    } else if (ShowsDesignName(FEdit)) {
      ShowCached(FEdit, FEdit.GetName());
    } else {
      FEdit.SetStrValue(std::string());
    }
  }

  // Shows the value and holds what the shown text reads back as (the value rounded to what is
  // shown). Showing is no edit: nothing is marked, so a display option, a record move or the
  // focus never writes a rounded value. The value is taken first, so change handlers see it.
  void Display() override {
    const std::string Text = FKind.TextShowing(FHeld);
    ShowCached(FEdit, Text);
    FKind.ValueShown(FHeld);
  }

  // Reads the window text into the held value. Only a changed value marks the link: reading
  // back the text that shows the held value is no edit.
  void Convert() override {
    if (FEdit.GetNull() || ShowsDesignName(FEdit)) return;
    const T Value = FKind.ValueOf(FEdit.GetStrValue());
    if (!(Value == FHeld)) FEdit.DataLink()->Modified();
    FHeld = Value;
  }

  // Writes the held value when the field does not hold it. The null state is the field's null,
  // which SetNull has already written; a typed value also replaces a null, even when it is 0.
  void WriteField() override {
    TField* F = FEdit.GetField();
    if (!F || FEdit.GetNull()) return;
    if (F->IsNull() || !FKind.FieldHolds(*F, FHeld)) FKind.SetFieldValue(*F, FHeld);
  }

  void ValidateBounds() override {
    TVRQBoundsError Kind = ebeNone;
    std::string Message;
    if (!FKind.OwnBounds(FHeld, Kind, Message)) {
      if (!FEdit.GetBoundsEnabled()) {
        // No bounds of the application's: the database's range for the field, if any.
        if (!FieldRangeApplies()) return;
        Kind = FieldRangeMiss(Message);
        SetBoundsError(FEdit, Kind);
        if (Kind != ebeNone) ReportBoundsError(FEdit, Kind, Message);
        return;
      }
      const auto [Lower, Upper] = FKind.ValueBounds();
      const T Value = FKind.BoundedValue(FHeld);
      Kind = Value < Lower ? ebeBelow : Upper < Value ? ebeAbove : ebeNone;
      if (Kind != ebeNone)
        Message = FKind.BoundsMessage(Kind, FKind.BoundText(Kind == ebeBelow ? Lower : Upper));
    }
    SetBoundsError(FEdit, Kind);
    if (Kind != ebeNone) ReportBoundsError(FEdit, Kind, Message);
  }

 private:
  // The edit checks its field's database range: the kind takes one, the field has one and
  // holds a value (no CHECK refuses a null).
  bool FieldRangeApplies() const {
    const TField* F = FEdit.GetField();
    return F && FKind.TakesFieldRange() && !FEdit.GetNull() && !F->GetSchemaRange().Unbounded();
  }

  // The held value against the field's database range, each end in the held form; the message
  // names the field by its label, as the user knows it from the form.
  TVRQBoundsError FieldRangeMiss(std::string& Message) const {
    const TField& F = *FEdit.GetField();
    const TValueRange& R = F.GetSchemaRange();
    const T Value = FKind.BoundedValue(FHeld);
    T End{};
    bool Strict = false;
    TVRQBoundsError Kind = ebeNone;
    if (R.HasMin && TTraits::RangeEnd(FKind.HeldOfStored(R.Min), false, R.MinExclusive, End, Strict) &&
        (Value < End || (Strict && Value == End)))
      Kind = ebeBelow;
    else if (R.HasMax && TTraits::RangeEnd(FKind.HeldOfStored(R.Max), true, R.MaxExclusive, End, Strict) &&
             (End < Value || (Strict && Value == End)))
      Kind = ebeAbove;
    if (Kind != ebeNone)
      Message = F.GetDisplayLabel() + ": " + FKind.BoundsMessage(Kind, FKind.BoundText(End));
    return Kind;
  }

  using TTraits = TVRQValueTraits<T>;
  TVRQDbBaseEdit& FEdit;
  TVRQValueKind<T>& FKind;
  T& FHeld;
  TFieldPredicate FIsFamily;
  const char* FMessage;
};
