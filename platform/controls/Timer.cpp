#include "platform/controls/Timer.h"

#include "platform/controls/Application.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
  if (Application) Application->RemoveTimer(this);
}

void TTimer::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(Cardinal Value) {
  if (FInterval == Value) return;
  FInterval = Value;
  UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& Value) {
  FOnTimer = Value;
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (!Application) return;
  bool run = FEnabled && FInterval > 0 && FOnTimer.Assigned() &&
             !ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading);
  // Any change restarts the interval, as setting a window timer again does.
  Application->RemoveTimer(this);
  FRunning = run;
  if (run) {
    FNextDue = Application->NowMs() + FInterval;
    Application->AddTimer(this);
  }
}

void TTimer::Fire(uint64_t Now) {
  // The next tick is counted from this one's due time, not from when it ran.
  uint64_t next = FNextDue + FInterval;
  if (next <= Now) next = Now + FInterval;
  FNextDue = next;
  try {
    Timer();
  } catch (...) {
    Application->HandleException(this);
  }
}

void TTimer::Timer() { FOnTimer(this); }

VRQ_PUBLISH(TTimer) {
  p.Prop("Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled).Default(true);
  p.Prop("Interval", &TTimer::GetInterval, &TTimer::SetInterval).Default(1000);
  p.Event("OnTimer", &TTimer::FOnTimer);
}
