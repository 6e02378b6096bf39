// TScreen (global `Screen`): the screen size, the forms and the active form and control.
#pragma once
#include "platform/controls/Form.h"

class TScreen : public TComponent {
  VRQ_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}
  int GetWidth() const;
  int GetHeight() const;
  // The display's scale in percent (see DisplayScale.h) and the pixels per inch it gives.
  int GetScale() const;
  int GetPixelsPerInch() const;
  TCustomForm* GetActiveForm() const;
  TWinControl* GetActiveControl() const;
  int FormCount() const;
  TCustomForm* Forms(int Index) const;
};

extern TScreen* Screen;
