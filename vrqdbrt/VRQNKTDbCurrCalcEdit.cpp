#include "vrqdbrt/VRQNKTDbCurrCalcEdit.h"

#include "core/VRQCalcParts.h"

VRQ_CALC_DEFS(TVRQDbCurrCalcEdit)
VRQ_CALC_DEFS(TVRQDbCurrencyCalcEdit)

VRQ_PUBLISH(TVRQDbCurrCalcEdit) {
  using C = TVRQDbCurrCalcEdit;
  auto None = [](auto&) {};
  TVRQCalcParts<C>::Publish(
      p,
      [](auto& q) {
        q.Prop("AsVRQCurrency", &C::GetAsVRQCurrency, &C::SetAsVRQCurrency).Stored(false);
        q.Forward("FormatType", &C::FInner);
      },
      None,
      [](auto& q) {
        q.Forward("CurrencyFormat", &C::FInner);
        q.Forward("CurrencyStr", &C::FInner);
      },
      [](auto& q) { q.Forward("NegativeFormat", &C::FInner); }, None);
}

VRQ_PUBLISH(TVRQDbCurrencyCalcEdit) {
  using C = TVRQDbCurrencyCalcEdit;
  auto None = [](auto&) {};
  TVRQCalcParts<C>::Publish(
      p, [](auto& q) { q.Forward("FormatType", &C::FInner); },
      [](auto& q) { q.Prop("AsCurrency", &C::GetAsCurrency, &C::SetAsCurrency).Stored(false); },
      [](auto& q) {
        q.Forward("CurrencyFormat", &C::FInner);
        q.Forward("CurrencyStr", &C::FInner);
      },
      [](auto& q) { q.Forward("NegativeFormat", &C::FInner); }, None);
}
