#include "core/VRQNKTMathEdit.h"

#include <cmath>
#include <numeric>

#include "core/VRQNumbers.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/Strings.h"

namespace {

std::string WithoutBlanks(const std::string& Text) {
  std::string S;
  for (char C : Text)
    if (C != ' ') S += C;
  return S;
}

bool IsImaginaryUnit(char C) { return C == 'i' || C == 'I' || C == 'j' || C == 'J'; }

[[noreturn]] void NotA(const char* What, const std::string& Text) {
  throw EConvertError("'" + Text + "' is not a valid " + What);
}

}  // namespace

// ---- TVRQComplexEdit ------------------------------------------------------------------------

TVRQComplexEdit::TVRQComplexEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  SetWidth(120);
  FValidChars = TCharSet::Range('0', '9') + TCharSet{'+', '-', ' ', 'i', 'j', 'I', 'J', 'e', 'E'};
  FValidChars.Include(static_cast<unsigned char>(DecimalSeparator));
  FValidChars.Include(static_cast<unsigned char>(ThousandSeparator));
  DisplayText();
}

void TVRQComplexEdit::SetValue(Extended Real, Extended Imaginary) {
  if (Real == FReal && Imaginary == FImaginary && !FNull) return;
  FReal = Real;
  FImaginary = Imaginary;
  LeaveNull();
  DisplayText();
}

void TVRQComplexEdit::SetDecimalPlaces(Byte Value) {
  if (FDecimalPlaces == Value) return;
  FDecimalPlaces = Value;
  DisplayText();
}

Extended TVRQComplexEdit::Modulus() const { return std::hypot(FReal, FImaginary); }
Extended TVRQComplexEdit::Argument() const { return std::atan2(FImaginary, FReal); }

void TVRQComplexEdit::Parse(const std::string& Text, Extended& Real, Extended& Imaginary) {
  const std::string S = WithoutBlanks(Text);
  Real = Imaginary = 0;
  bool HaveReal = false, HaveImaginary = false;
  size_t Start = 0;
  while (Start < S.size()) {
    // A term runs to the next sign that is not an exponent's.
    size_t End = Start + 1;
    while (End < S.size() &&
           !((S[End] == '+' || S[End] == '-') && S[End - 1] != 'e' && S[End - 1] != 'E'))
      ++End;
    std::string Term = S.substr(Start, End - Start);
    Start = End;
    if (!Term.empty() && IsImaginaryUnit(Term.back())) {
      Term.pop_back();
      if (HaveImaginary || (!Term.empty() && IsImaginaryUnit(Term.back())))
        NotA("complex number", Text);
      HaveImaginary = true;
      Imaginary = Term.empty() || Term == "+" ? 1 : Term == "-" ? -1 : Str2Float(Term);
    } else {
      if (HaveReal) NotA("complex number", Text);
      HaveReal = true;
      try {
        Real = Str2Float(Term);
      } catch (const EConvertError&) {
        NotA("complex number", Text);
      }
    }
  }
}

void TVRQComplexEdit::DisplayText() {
  const TVRQNumberOptions O{false, false};
  const std::string Zero = Float2EStr(0, FDecimalPlaces, O);
  const std::string Re = Float2EStr(FReal, FDecimalPlaces, O);
  const std::string Im = Float2EStr(std::fabs(FImaginary), FDecimalPlaces, O);
  std::string Text;
  if (Im == Zero) Text = Re;
  else if (Re == Zero) Text = (FImaginary < 0 ? "-" : "") + Im + "i";
  else Text = Re + (FImaginary < 0 ? " - " : " + ") + Im + "i";
  ShowValueText(Text, false);
}

void TVRQComplexEdit::Convert2Value() {
  if (FNull) return;
  Parse(GetStrValue(), FReal, FImaginary);
}

// ---- TVRQFractionEdit -----------------------------------------------------------------------

TVRQFractionEdit::TVRQFractionEdit(TComponent* AOwner) : TVRQBaseEdit(AOwner) {
  SetWidth(81);
  FValidChars = TCharSet::Range('0', '9') + TCharSet{'+', '-', ' ', '/'};
  FValidChars.Include(static_cast<unsigned char>(DecimalSeparator));
  DisplayText();
}

namespace {

// n/d reduced, the sign with the numerator; false when it does not fit in 64 bits.
bool Reduce(__int128 N, __int128 D, Int64& Numerator, Int64& Denominator) {
  if (D < 0) N = -N, D = -D;
  __int128 A = N < 0 ? -N : N, B = D;
  while (B != 0) {
    const __int128 R = A % B;
    A = B;
    B = R;
  }
  if (A > 1) N /= A, D /= A;
  if (N > INT64_MAX || N < -INT64_MAX || D > INT64_MAX) return false;
  Numerator = Int64(N);
  Denominator = Int64(D);
  return true;
}

}  // namespace

void TVRQFractionEdit::SetFraction(Int64 Numerator, Int64 Denominator) {
  if (Denominator == 0) throw EConvertError("A fraction cannot have the denominator 0");
  Int64 N, D;
  if (!Reduce(Numerator, Denominator, N, D)) throw EConvertError("The fraction is out of range");
  if (N == FNumerator && D == FDenominator && !FNull) return;
  FNumerator = N;
  FDenominator = D;
  LeaveNull();
  DisplayText();
}

void TVRQFractionEdit::SetShowMixed(bool Value) {
  if (FShowMixed == Value) return;
  FShowMixed = Value;
  DisplayText();
}

void TVRQFractionEdit::Parse(const std::string& Text, Int64& Numerator, Int64& Denominator) {
  const std::string S = Trim(Text);
  Numerator = 0;
  Denominator = 1;
  if (S.empty()) return;
  size_t I = 0;
  bool Negative = false;
  if (S[I] == '+' || S[I] == '-') Negative = S[I++] == '-';
  auto digits = [&](std::string& Out) {
    while (I < S.size() && S[I] >= '0' && S[I] <= '9') Out += S[I++];
  };
  auto number = [&](const std::string& D) -> __int128 {
    if (D.size() > 19) NotA("fraction", Text);
    return D.empty() ? 0 : __int128(std::stoull(D));
  };
  std::string First, Second, Third;
  __int128 N = 0, D = 1;
  digits(First);
  if (I < S.size() && S[I] == DecimalSeparator) {
    // A decimal is the fraction of its digits over a power of ten.
    ++I;
    digits(Second);
    if (I != S.size() || Second.size() > 18) NotA("fraction", Text);
    D = 1;
    for (size_t K = 0; K < Second.size(); ++K) D *= 10;
    N = number(First) * D + number(Second);
  } else {
    size_t Blank = I;
    while (I < S.size() && S[I] == ' ') ++I;
    if (I < S.size() && I > Blank && S[I] >= '0' && S[I] <= '9') {
      // A mixed number: the whole part, then the fraction.
      digits(Second);
      while (I < S.size() && S[I] == ' ') ++I;
      if (I >= S.size() || S[I] != '/') NotA("fraction", Text);
      ++I;
      while (I < S.size() && S[I] == ' ') ++I;
      digits(Third);
      if (I != S.size()) NotA("fraction", Text);
      D = Third.empty() ? 1 : number(Third);
      N = number(First) * D + number(Second);
    } else if (I < S.size() && S[I] == '/') {
      ++I;
      while (I < S.size() && S[I] == ' ') ++I;
      digits(Second);
      if (I != S.size()) NotA("fraction", Text);
      N = number(First);
      D = Second.empty() ? 1 : number(Second);  // "3/" while typing is 3 so far
    } else {
      if (I != S.size()) NotA("fraction", Text);
      N = number(First);
    }
  }
  if (D == 0) throw EConvertError("'" + Text + "' has the denominator 0");
  if (Negative) N = -N;
  if (!Reduce(N, D, Numerator, Denominator)) NotA("fraction", Text);
}

void TVRQFractionEdit::DisplayText() {
  const TVRQNumberOptions O{false, false};
  std::string Text;
  if (FDenominator == 1) {
    Text = Int2EStr(FNumerator, O);
  } else if (FShowMixed && (FNumerator >= FDenominator || -FNumerator >= FDenominator)) {
    const Int64 Whole = FNumerator / FDenominator;
    const Int64 Rest = std::abs(FNumerator % FDenominator);
    Text = Int2EStr(Whole, O) + " " + Int2EStr(Rest, O) + "/" + Int2EStr(FDenominator, O);
  } else {
    Text = Int2EStr(FNumerator, O) + "/" + Int2EStr(FDenominator, O);
  }
  ShowValueText(Text, FNumerator < 0);
}

void TVRQFractionEdit::Convert2Value() {
  if (FNull) return;
  Parse(GetStrValue(), FNumerator, FDenominator);
}

void TVRQFractionEdit::DoBoundsValidation() {
  if (!FBoundsEnabled) return;
  const Extended V = GetAsFloat();
  const TVRQBoundsError Kind = V < FBoundLower ? ebeBelow : FBoundUpper < V ? ebeAbove : ebeNone;
  ReportBoundsError(Kind, VRQBoundsMessage(Kind, FloatToStr(Kind == ebeBelow ? FBoundLower
                                                                             : FBoundUpper)));
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQComplexEdit) {
  using C = TVRQComplexEdit;
  PublishNKTEdit<C>(p);
  p.Prop("MaxLength", &C::GetMaxLength, &C::SetMaxLength).Default(0);
  p.Event("OnExitStart", &C::GetOnExitStart, &C::SetOnExitStart);
  p.Prop("Real", &C::GetReal, &C::SetReal);
  p.Prop("Imaginary", &C::GetImaginary, &C::SetImaginary);
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(2));
  p.Event("OnConvertError", &C::GetOnConvertError, &C::SetOnConvertError);
}

VRQ_PUBLISH(TVRQFractionEdit) {
  using C = TVRQFractionEdit;
  PublishTypedEdit<C>(p);
  p.Prop("Numerator", &C::GetNumerator, &C::SetNumerator).Default(Int64(0));
  p.Prop("Denominator", &C::GetDenominator, &C::SetDenominator).Default(Int64(1));
  p.Prop("ShowMixed", &C::GetShowMixed, &C::SetShowMixed).Default(false);
  p.Prop("BoundLower", &C::GetBoundLower, &C::SetBoundLower).NoDefault();
  p.Prop("BoundUpper", &C::GetBoundUpper, &C::SetBoundUpper).NoDefault();
  p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
  p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
  p.Event("OnConvertError", &C::GetOnConvertError, &C::SetOnConvertError);
}
