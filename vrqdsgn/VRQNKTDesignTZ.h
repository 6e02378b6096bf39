// Property editors that offer the system's time-zone names as value lists: key names, display
// names, standard-time and daylight-time names. The list is a suggestion: the text typed is
// stored as it is, in the list or not. Key, standard and daylight names come sorted; display
// names in the order of the zones.
#pragma once
#include "platform/designer/StdPropertyEditors.h"

class TStrings;

class TTZNameProperty : public TStringProperty {
  VRQ_EDITOR(TTZNameProperty, TStringProperty)
 public:
  TPropertyAttributes GetAttributes() override;
  void GetValues(const TGetStrProc& Proc) override;

 protected:
  // Fills the list with this editor's names; true when the list is to be sorted.
  virtual bool FillNames(TStrings* List) = 0;
};

class TTZKeyNameProperty : public TTZNameProperty {
  VRQ_EDITOR(TTZKeyNameProperty, TTZNameProperty)
 protected:
  bool FillNames(TStrings* List) override;
};

class TTZDisplayNameProperty : public TTZNameProperty {
  VRQ_EDITOR(TTZDisplayNameProperty, TTZNameProperty)
 protected:
  bool FillNames(TStrings* List) override;
};

class TTZStandardNameProperty : public TTZNameProperty {
  VRQ_EDITOR(TTZStandardNameProperty, TTZNameProperty)
 protected:
  bool FillNames(TStrings* List) override;
};

class TTZDaylightNameProperty : public TTZNameProperty {
  VRQ_EDITOR(TTZDaylightNameProperty, TTZNameProperty)
 protected:
  bool FillNames(TStrings* List) override;
};
