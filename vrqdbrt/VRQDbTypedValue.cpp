#include "vrqdbrt/VRQDbTypedValue.h"

#include "core/VRQMessages.h"

std::string VRQLimitMessage(TVRQBoundsError Kind, const std::string& Bound) {
  return std::string(Kind == ebeBelow ? "Your entered Value is below the acceptable limit of "
                                      : "Your entered Value is above the acceptable limit of ") +
         Bound;
}

void TVRQTypedValueBase::CheckFieldType(const TVRQDbBaseEdit& Edit, const std::string& FieldName,
                                        TFieldPredicate IsFamily, const char* Message) {
  TFieldDataLink* Link = Edit.DataLink();
  if (Link && Link->GetActive() && !FieldName.empty() && !(Edit.*IsFamily)(FieldName))
    throw EInvalidFieldType(Message);
}

void TVRQTypedValueBase::ShowCached(TVRQDbBaseEdit& Edit, const std::string& Text) {
  Edit.FStrValue = Text;
  Edit.ShowText(Text);
}

void TVRQTypedValueBase::ReportBoundsError(TVRQDbBaseEdit& Edit, TVRQBoundsError Kind,
                                           const std::string& Message) {
  if (Edit.GetOnBoundsError().Assigned()) {
    Edit.GetOnBoundsError()(&Edit, Edit.GetStrValue(), Kind);
    return;
  }
  ErrorMsg(Message);
  if (Edit.CanFocus()) Edit.SetFocus();
}

void TVRQTypedValueBase::SetBoundsError(TVRQDbBaseEdit& Edit, TVRQBoundsError Kind) {
  Edit.FBoundsError = Kind;
}
