#include "core/VRQComposite.h"

#include "core/VRQGlobals.h"
#include "platform/controls/Screen.h"

// ---- TVRQArrowsHold -------------------------------------------------------------------------

void TVRQArrowsHold::Hold() {
  if (FHolding) return;
  FSaved = VRQArrowsAsTab;
  VRQArrowsAsTab = false;
  FHolding = true;
}

void TVRQArrowsHold::Release() {
  if (!FHolding) return;
  FHolding = false;
  VRQArrowsAsTab = FSaved;
}

// ---- TVRQComposite --------------------------------------------------------------------------

void TVRQComposite::Destroy() {
  TWinControl* Inner = FInner;
  FInner = nullptr;
  delete Inner;
  std::vector<TControl*> Buttons;
  Buttons.swap(FButtons);
  for (TControl* B : Buttons) delete B;
}

void TVRQComposite::InitPanel(int Height, int Width) {
  // One move instead of Height and then Width: the children are laid out once.
  FPanel.SetBounds(FPanel.GetLeft(), FPanel.GetTop(), Width, Height);
  FPanel.SetCaption(" ");
  FPanel.SetBevelOuter(bvNone);
  FPanel.SetTabStop(false);
}

void TVRQComposite::Layout(int ButtonWidth) const {
  if (!FInner) return;
  const TRect Client = FPanel.GetClientRect();
  const int W = Client.Width() - (FButtons.empty() ? 0 : ButtonWidth);
  const int H = Client.Height();
  FInner->SetBounds(FInner->GetLeft(), FInner->GetTop(), W, H);
  if (FButtons.empty()) return;
  const int Count = static_cast<int>(FButtons.size());
  const int Share = H / Count;
  int Top = 0;
  for (int I = 0; I < Count; ++I) {
    TControl* B = FButtons[size_t(I)];
    const int Height = I == 0 ? H - Share * (Count - 1) : Share;
    B->SetBounds(W, Top, B->GetWidth(), Height);
    Top += Height;
  }
}

void TVRQComposite::SetEnabled(bool Value) const {
  for (TControl* B : FButtons) B->SetEnabled(Value);
  if (FInner) FInner->SetEnabled(Value);
}

// Without a form there is no focus to move: the panel or edit is not on a window yet.
void TVRQComposite::FocusInner() const {
  if (FInner && GetParentForm(FInner) && FInner->CanFocus()) FInner->SetFocus();
}

void TVRQComposite::FocusRoundTrip() const {
  if (!GetParentForm(&FPanel) || !FPanel.CanFocus()) return;
  FPanel.SetFocus();
  if (FInner && FInner->CanFocus()) FInner->SetFocus();
}

void TVRQComposite::SetOnMouseMove(const TMouseMoveEvent& Value) const {
  if (FInner) FInner->SetOnMouseMove(Value);
  for (TControl* B : FButtons) B->SetOnMouseMove(Value);
}

// ---- the pop-up's place ---------------------------------------------------------------------

TPoint VRQPopupOrigin(const TControl& Control, int Width, int Height) {
  TPoint P{Control.GetLeft(), Control.GetTop() + Control.GetHeight()};
  if (const TWinControl* Parent = Control.GetParent()) {
    P = Parent->ClientToScreen(P);
  } else if (auto* Owner = dynamic_cast<const TControl*>(Control.Owner())) {
    P = Owner->ClientToScreen(P);
  }
  if (Screen->GetHeight() < P.Y + Height) P.Y -= Control.GetHeight() + Height;
  if (Screen->GetWidth() < P.X + Width) P.X = Screen->GetWidth() - Width;
  return P;
}
