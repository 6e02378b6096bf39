// TVRQSpeedBtn: a speed button that can repeat its click while it is held down (the spin
// buttons of the suite's spin edits).
//
// With AutoRepeat, pressing the left mouse button on it clicks at once; held down, it clicks
// again after a first delay of FirstRepeatDelay (400 ms) and then every RepeatInterval
// milliseconds of the application's clock, as long as the pointer stays over it (moving off
// pauses the repetition, moving back resumes it) and it is enabled. Releasing the button stops
// the repetition and does not click again. Holding it for T ms thus gives
// 1 + (T >= 400 ? 1 + (T - 400) / RepeatInterval : 0) clicks.
// A click handler that raises ends the repetition (the exception goes on as usual).
// Without AutoRepeat it behaves as a platform speed button (a click on release).
#pragma once
#include "platform/controls/SpeedButton.h"

class TTimer;

class TVRQSpeedBtn : public TSpeedButton {
  VRQ_CLASS(TVRQSpeedBtn, TSpeedButton)
 public:
  static constexpr Cardinal FirstRepeatDelay = 400;

  explicit TVRQSpeedBtn(TComponent* AOwner);
  ~TVRQSpeedBtn() override;

  bool GetAutoRepeat() const { return FAutoRepeat; }
  void SetAutoRepeat(bool Value);
  Cardinal GetRepeatInterval() const { return FRepeatInterval; }
  // At least 1 ms.
  void SetRepeatInterval(Cardinal Value);

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void RepeatTimer(TObject* Sender);
  void RepeatClick();
  void StopRepeat();
  bool FAutoRepeat = false;
  Cardinal FRepeatInterval = 100;
  TTimer* FTimer = nullptr;  // owned (as a component), created at the first repeating press
  bool FRepeating = false;
  bool FClickedOnPress = false;  // this press clicked already: its release does not
};
