// TPersistent: an object that can copy itself from another (Assign) and be saved in form files.
#pragma once
#include "platform/classes/Object.h"

class TPersistent : public TObject {
  VRQ_CLASS(TPersistent, TObject)
 public:
  TPersistent() = default;
  // Copies `source` into this object. Raises EConvertError "Cannot assign a TX to a TY" when
  // neither side knows how (source nullptr is "nil").
  virtual void Assign(TPersistent* source);
  // The object that owns this one for naming in the designer (a font's control, ...).
  virtual TPersistent* GetOwner() { return nullptr; }
  // "Owner.Name" style path used in messages and by the designer.
  virtual std::string GetNamePath();

 protected:
  // Called by Assign when this class does not know the source: copies this into `dest`.
  virtual void AssignTo(TPersistent* dest);

 private:
  [[noreturn]] void AssignError(TPersistent* source);
};
