// TVRQCustomPanel: the panel the suite's composite controls (spin and calculator edits) are
// built on. It is the platform panel with the suite's class name, so that the designer's
// component editor can be registered for every composite at once.
#pragma once
#include "platform/controls/Panel.h"

class TVRQCustomPanel : public TCustomPanel {
  VRQ_CLASS(TVRQCustomPanel, TCustomPanel)
 public:
  explicit TVRQCustomPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};
