// The form the inspector and tree tests design: a few real controls of the suite and the
// platform, two data sources, and handlers for their events.
#pragma once
#include <string>

#include "platform/controls/Controls.h"

class TVRQNKTDbEdit;
class TDataSource;

class TDesignedForm : public TForm {
  VRQ_CLASS(TDesignedForm, TForm)
 public:
  explicit TDesignedForm(TComponent* AOwner) : TForm(AOwner) {}
  void Edit1Change(TObject*) {}
  void OtherChange(TObject*) {}
  void Edit1KeyPress(TObject*, char&) {}
};

// A component whose setter refuses values above its own limit (a setter raising half way
// through a multi-selection); the limit is published without a setter.
class TPicky : public TComponent {
  VRQ_CLASS(TPicky, TComponent)
 public:
  explicit TPicky(TComponent* AOwner) : TComponent(AOwner) {}
  int GetLevel() const { return FLevel; }
  void SetLevel(int Value);
  int GetLimit() const { return FLimit; }
  int FLevel = 0;
  int FLimit = 1000;
};

// Loads the design plug-in once per process, with the per-user store in a private folder.
bool LoadPluginOnce();

// Makes a component of a registered class, owned by Owner, named, placed on Parent when it is
// a control.
TComponent* Make(const char* ClassName, TComponent* Owner, const std::string& Name,
                 TWinControl* Parent = nullptr);
