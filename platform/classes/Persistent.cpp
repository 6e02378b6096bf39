#include "platform/classes/Persistent.h"

#include "platform/classes/Published.h"
#include "platform/rtl/Exceptions.h"

VRQ_PUBLISH(TPersistent) {}

void TPersistent::Assign(TPersistent* source) {
  if (source) source->AssignTo(this);
  else AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* source) {
  std::string from = source ? source->ClassName() : std::string("nil");
  throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() {
  std::string owner;
  if (TPersistent* o = GetOwner()) owner = o->GetNamePath();
  return owner.empty() ? ClassName() : owner;
}
