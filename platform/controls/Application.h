// TApplication: the process's application object (global `Application`): exception handling,
// message boxes, the message loop, timers, modal forms and the window-system backend.
//
// Key API:
//   Application->HandleException(Sender)   call inside a catch block: OnException if assigned,
//                                          else ShowException (a message box); EAbort is silent.
//   Application->ShowException(E), OnException (TExceptionEvent)
//   Application->MessageBox(Text, Caption, Flags) -> IDOK, IDYES, ...
//   Application->ProcessMessages()         input, due timers, pending repaints
//   Application->Run(), Terminate(), Terminated()
//   Application->GetBackend() / SetBackend(b)  (the program installs one at start-up; without
//                                          one GetBackend raises EInvalidOperation)
//   Application->HandledExceptions()       every exception HandleException saw (for tests)
//   MessageBeep(Type)                      the system beep, through the backend
#pragma once
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/controls/ControlTypes.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/Exceptions.h"

class TCustomForm;
class TControl;
class THintWindow;
class TTimer;

using TExceptionEvent = TEvent<TObject*, Exception&>;

struct THandledException {
  std::string ClassName;
  std::string Message;
  TObject* Sender = nullptr;
};

class TApplication : public TComponent {
  VRQ_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  TBackend* GetBackend();
  // Installs a backend (not owned); null removes it.
  void SetBackend(TBackend* Value) { FBackend = Value; }

  void HandleException(TObject* Sender);
  void ShowException(const Exception& E);
  VRQ_EVENT_ACCESSORS(TExceptionEvent, OnException)
  const std::vector<THandledException>& HandledExceptions() const { return FHandled; }
  void ClearHandledExceptions() { FHandled.clear(); }

  int MessageBox(const std::string& Text, const std::string& Caption, uint32_t Flags = MB_OK);

  void ProcessMessages();
  void Run();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // Lets Run be used again after Terminate (test harnesses run many applications in one).
  void ClearTerminated() { FTerminated = false; }

  const std::string& GetTitle() const { return FTitle; }
  // How many message boxes were shown so far, and the text of the last: a caller can tell that
  // what it ran told the user of a problem (a setter refusing a value with ErrorMsg).
  int MessageBoxCount() const { return FMessageBoxCount; }
  const std::string& LastMessageBoxText() const { return FLastMessageBoxText; }
  void SetTitle(const std::string& Value) { FTitle = Value; }
  TCustomForm* GetMainForm() const { return FMainForm; }
  // A form owned by the application; the first one created becomes the main form.
  template <class T>
  T* CreateForm() {
    T* f = new T(this);
    if (!FMainForm) FMainForm = f;
    return f;
  }
  void SetMainForm(TCustomForm* Value) { FMainForm = Value; }

  // --- forms (used by TCustomForm)
  TCustomForm* ActiveForm() const;
  void FormShown(TCustomForm* Form);
  void FormHidden(TCustomForm* Form);
  void PushModal(TCustomForm* Form);
  void PopModal(TCustomForm* Form);
  const std::vector<TCustomForm*>& VisibleForms() const { return FVisible; }

  // --- the text caret
  // Whether a focused edit draws its caret now. In a window it blinks (kCaretBlinkMs on, as long
  // off) on the application clock; headless it is always drawn, so renders are deterministic.
  static constexpr uint64_t kCaretBlinkMs = 530;
  bool CaretShown();
  // Input shows the caret at once and starts the blink cycle again.
  void ResetCaretBlink();

  // --- hints
  // A control's hint (its Hint, or its nearest parent's, the part before a '|') shows in a
  // hint window under the pointer once the pointer has rested on the control for HintPause
  // ms (HintShortPause when another hint was just showing), where the control's ShowHint, or
  // the one it takes from its parents, is on. It goes after HintHidePause, when the pointer
  // leaves the control, at a press or at a key, and comes back only once the pointer has left.
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  Cardinal GetHintPause() const { return FHintPause; }
  void SetHintPause(Cardinal Value) { FHintPause = Value; }
  Cardinal GetHintShortPause() const { return FHintShortPause; }
  void SetHintShortPause(Cardinal Value) { FHintShortPause = Value; }
  Cardinal GetHintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(Cardinal Value) { FHintHidePause = Value; }
  // The hint window while a hint is shown, else null.
  THintWindow* ShownHint() const;
  // Used by forms: the pointer is over Control (null: over none of the application's) at a
  // screen point; a press or a key hides the hint; a control removed or freed is forgotten.
  void HintMouseMove(TControl* Control, TPoint ScreenPos);
  void CancelHint();
  void HintControlGone(TControl* Control);

  // --- timers (used by TTimer)
  void AddTimer(TTimer* Timer);
  void RemoveTimer(TTimer* Timer);
  // Fires every timer that is due on the clock; returns how many fired.
  int FireDueTimers();
  // The earliest time a timer is due, or false when none runs.
  bool NextTimerDue(uint64_t& When) const;
  uint64_t NowMs();

 private:
  // Activates the form that should be active now (deactivating the one before) if it changed.
  void UpdateActive();
  TCustomForm* FActive = nullptr;
  TBackend* FBackend = nullptr;
  std::vector<THandledException> FHandled;
  TExceptionEvent FOnException;
  std::string FTitle;
  int FMessageBoxCount = 0;
  std::string FLastMessageBoxText;
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  std::vector<TCustomForm*> FVisible;   // in activation order, last is the active one
  std::vector<TCustomForm*> FModalStack;
  std::vector<TTimer*> FTimers;
  void HintTimerFired();
  bool FShowHint = true;
  Cardinal FHintPause = 500, FHintShortPause = 50, FHintHidePause = 2500;
  TControl* FHintControl = nullptr;  // under the pointer, a hint pending or shown
  bool FHintDone = false;            // its hint went (a press, a key, the hide pause)
  TPoint FHintPos;
  TTimer* FHintTimer = nullptr;
  THintWindow* FHintWindow = nullptr;
  uint64_t FHintHiddenAt = 0;  // when the last shown hint went
  uint64_t FCaretEpoch = 0;
  bool FCaretPhase = true;  // the phase the focused control was last painted with
};

extern TApplication* Application;

// The system beep (0: the default sound, or an MB_ICON... value).
void MessageBeep(uint32_t Type = 0);

// A message box with the application title as caption.
void ShowMessage(const std::string& Text);
