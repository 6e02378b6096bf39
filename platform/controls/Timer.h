// TTimer: raises OnTimer every Interval milliseconds of the application clock while Enabled
// (the headless clock moves only when a test advances it). Exceptions from OnTimer go to
// Application->HandleException.
#pragma once
#include <cstdint>

#include "platform/classes/Classes.h"

class TTimer : public TComponent {
  VRQ_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  Cardinal GetInterval() const { return FInterval; }
  void SetInterval(Cardinal Value);
  const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& Value);
  void Loaded() override;

  // Used by the application's timer list.
  uint64_t NextDue() const { return FNextDue; }
  void Fire(uint64_t Now);

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();
  bool FEnabled = true;
  Cardinal FInterval = 1000;
  TNotifyEvent FOnTimer;
  uint64_t FNextDue = 0;
  bool FRunning = false;
};
