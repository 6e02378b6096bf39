#include "platform/controls/Screen.h"

#include "platform/controls/Application.h"

namespace {
TScreen gScreen(nullptr);
}
TScreen* Screen = &gScreen;

int TScreen::GetWidth() const { return Application->GetBackend()->ScreenWidth(); }
int TScreen::GetHeight() const { return Application->GetBackend()->ScreenHeight(); }
int TScreen::GetScale() const { return Application->GetBackend()->DisplayScale(); }
int TScreen::GetPixelsPerInch() const {
  return TFont::DesignPixelsPerInch * GetScale() / 100;
}
TCustomForm* TScreen::GetActiveForm() const { return Application->ActiveForm(); }

TWinControl* TScreen::GetActiveControl() const {
  TCustomForm* f = GetActiveForm();
  return f ? f->FocusedWindow() : nullptr;
}

int TScreen::FormCount() const { return static_cast<int>(Application->VisibleForms().size()); }

TCustomForm* TScreen::Forms(int Index) const {
  const auto& v = Application->VisibleForms();
  // Front-most first, as a user of the screen object expects.
  return v.at(v.size() - 1 - static_cast<size_t>(Index));
}

VRQ_PUBLISH(TScreen) {}
