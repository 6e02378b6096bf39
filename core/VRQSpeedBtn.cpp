#include "core/VRQSpeedBtn.h"

#include "platform/controls/Timer.h"

TVRQSpeedBtn::TVRQSpeedBtn(TComponent* AOwner) : TSpeedButton(AOwner) {}

TVRQSpeedBtn::~TVRQSpeedBtn() { StopRepeat(); }

void TVRQSpeedBtn::SetAutoRepeat(bool Value) {
  FAutoRepeat = Value;
  if (!Value) StopRepeat();
}

void TVRQSpeedBtn::SetRepeatInterval(Cardinal Value) { FRepeatInterval = Value < 1 ? 1 : Value; }

void TVRQSpeedBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TSpeedButton::MouseDown(Button, Shift, X, Y);
  if (!FAutoRepeat || Button != mbLeft || !IsPressed()) return;
  if (!FTimer) {
    FTimer = new TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer(TNotifyEvent(this, &TVRQSpeedBtn::RepeatTimer));
  }
  FRepeating = true;
  FClickedOnPress = true;
  FTimer->SetInterval(FirstRepeatDelay);
  FTimer->SetEnabled(true);
  RepeatClick();
}

// A click that raises ends the repetition: the error is reported once, not every interval.
void TVRQSpeedBtn::RepeatClick() {
  try {
    Click();
  } catch (...) {
    StopRepeat();
    throw;
  }
}

void TVRQSpeedBtn::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FClickedOnPress && Button == mbLeft) {
    FClickedOnPress = false;
    StopRepeat();
    // The press clicked already: release the button without the platform's release click.
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    FDragging = false;
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
    return;
  }
  TSpeedButton::MouseUp(Button, Shift, X, Y);
}

void TVRQSpeedBtn::RepeatTimer(TObject*) {
  if (!FRepeating || !IsPressed() || !GetEnabled()) {
    StopRepeat();
    return;
  }
  if (FTimer->GetInterval() != FRepeatInterval) FTimer->SetInterval(FRepeatInterval);
  if (FState == bsDown) RepeatClick();  // off the button the repetition pauses
}

void TVRQSpeedBtn::StopRepeat() {
  FRepeating = false;
  if (FTimer) FTimer->SetEnabled(false);
}

VRQ_PUBLISH(TVRQSpeedBtn) {
  p.Prop("AutoRepeat", &TVRQSpeedBtn::GetAutoRepeat, &TVRQSpeedBtn::SetAutoRepeat).Default(false);
  p.Prop("RepeatInterval", &TVRQSpeedBtn::GetRepeatInterval, &TVRQSpeedBtn::SetRepeatInterval)
      .Default(Cardinal(100));
}
