#include "vrqdbrt/VRQNKTDBCalcEdit.h"

#include "core/VRQCalcParts.h"

VRQ_CALC_DEFS(TVRQDBCalcEdit)

VRQ_PUBLISH(TVRQDBCalcEdit) {
  using C = TVRQDBCalcEdit;
  auto None = [](auto&) {};
  TVRQCalcParts<C>::Publish(p, None, None, None, None,
                            [](auto& q) { q.Forward("ZeroPad", &C::FInner); });
}
