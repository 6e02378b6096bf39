#include "core/VRQNKTCalcEdit.h"

#include "core/VRQCalcParts.h"

VRQ_CALC_DEFS(TVRQCalcEdit)
VRQ_CALC_DEFS(TVRQCurrCalcEdit)
VRQ_CALC_DEFS(TVRQLongCurrCalcEdit)
VRQ_CALC_DEFS(TVRQCurrencyCalcEdit)

VRQ_PUBLISH(TVRQCalcEdit) {
  using C = TVRQCalcEdit;
  auto None = [](auto&) {};
  TVRQCalcParts<C>::Publish(
      p, None, [](auto& q) { q.Forward("Value", &C::FInner); }, None, None,
      [](auto& q) { q.Forward("ZeroPad", &C::FInner); });
}

// The amount calculator edits: the amount after Flat (Lead) or after AllowKbdNull (Value), and
// the inner edit's format. The amount is stored as its inner edit stores it: the calculator
// edit is the only place it lives.
template <class C, class P, class FLead, class FValue>
void PublishAmountCalc(P& p, FLead Lead, FValue Value) {
  TVRQCalcParts<C>::Publish(
      p,
      [&](auto& q) {
        Lead(q);
        q.Forward("FormatType", &C::InnerEdit);
      },
      Value,
      [](auto& q) {
        q.Forward("CurrencyFormat", &C::InnerEdit);
        q.Forward("CurrencyStr", &C::InnerEdit);
      },
      [](auto& q) { q.Forward("NegativeFormat", &C::InnerEdit); }, [](auto&) {});
}

VRQ_PUBLISH(TVRQCurrCalcEdit) {
  using C = TVRQCurrCalcEdit;
  PublishAmountCalc<C>(
      p,
      [](auto& q) {
        q.Forward("AsVRQCurrency", &C::FInner);
      },
      [](auto&) {});
}

VRQ_PUBLISH(TVRQLongCurrCalcEdit) {
  using C = TVRQLongCurrCalcEdit;
  PublishAmountCalc<C>(p, [](auto&) {}, [](auto& q) {
    q.Forward("AsCents", &C::FInner);
    q.Prop("AsCurrency", &C::GetAsCurrency, &C::SetAsCurrency).Stored(false);
  });
}

VRQ_PUBLISH(TVRQCurrencyCalcEdit) {
  using C = TVRQCurrencyCalcEdit;
  PublishAmountCalc<C>(p, [](auto&) {}, [](auto& q) { q.Forward("AsCurrency", &C::FInner); });
}
