#include "platform/controls/Application.h"

#include <algorithm>

#include "platform/controls/Form.h"
#include "platform/controls/HintWindow.h"
#include "platform/controls/Timer.h"

namespace {
TApplication gApplication(nullptr);
}
TApplication* Application = &gApplication;

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
  // The forms the application owns go while it is whole (they unregister themselves).
  DestroyComponents();
  FVisible.clear();
  FModalStack.clear();
  FTimers.clear();
  if (Application == this) Application = nullptr;
}

TBackend* TApplication::GetBackend() {
  // The controls link no backend: a program that forgot to install one learns it here, on
  // its first use of the window system, instead of crashing.
  if (!FBackend)
    throw EInvalidOperation(
        "No window-system backend is installed: call UseHeadlessBackend() or "
        "UseWindowBackendIfAvailable() at start-up");
  return FBackend;
}

void TApplication::HandleException(TObject* Sender) {
  std::exception_ptr ep = std::current_exception();
  if (!ep) return;
  try {
    std::rethrow_exception(ep);
  } catch (EAbort& e) {
    FHandled.push_back({e.ClassName(), e.Message(), Sender});
  } catch (Exception& e) {
    FHandled.push_back({e.ClassName(), e.Message(), Sender});
    if (FOnException.Assigned()) FOnException(Sender, e);
    else ShowException(e);
  } catch (std::exception& e) {
    FHandled.push_back({"Exception", e.what(), Sender});
    Exception wrapped(e.what());
    if (FOnException.Assigned()) FOnException(Sender, wrapped);
    else ShowException(wrapped);
  } catch (...) {
    FHandled.push_back({"Exception", "Unknown exception", Sender});
    Exception wrapped("Unknown exception");
    if (FOnException.Assigned()) FOnException(Sender, wrapped);
    else ShowException(wrapped);
  }
}

void TApplication::ShowException(const Exception& E) {
  // A message that ends in a letter, digit or the like gets its full stop; one that ends in
  // punctuation below '.' ('!', ')') or in '.' itself is shown as it is.
  std::string msg = E.Message();
  if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
  MessageBox(msg, FTitle, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption,
                             uint32_t Flags) {
  ++FMessageBoxCount;
  FLastMessageBoxText = Text;
  return GetBackend()->MessageBox(Text, Caption.empty() ? FTitle : Caption, Flags);
}

uint64_t TApplication::NowMs() { return GetBackend()->NowMs(); }

bool TApplication::CaretShown() {
  TBackend* b = GetBackend();
  if (!b->IsInteractive()) return true;
  return ((b->NowMs() - FCaretEpoch) / kCaretBlinkMs) % 2 == 0;
}

void TApplication::ResetCaretBlink() {
  FCaretEpoch = GetBackend()->NowMs();
  if (!FCaretPhase) {
    FCaretPhase = true;
    if (TCustomForm* f = ActiveForm())
      if (TWinControl* c = f->FocusedWindow()) c->Invalidate();
  }
}

void TApplication::ProcessMessages() {
  TBackend* b = GetBackend();
  if (!b->PumpEvents()) FTerminated = true;
  FireDueTimers();
  // The focused control repaints when the caret's blink phase turns.
  if (bool phase = CaretShown(); phase != FCaretPhase) {
    FCaretPhase = phase;
    if (TCustomForm* f = ActiveForm())
      if (TWinControl* c = f->FocusedWindow()) c->Invalidate();
  }
  for (TCustomForm* f : std::vector<TCustomForm*>(FVisible)) {
    if (std::find(FVisible.begin(), FVisible.end(), f) == FVisible.end()) continue;
    if (f->HasPendingPaint()) {
      try {
        f->PaintPending();
      } catch (...) {
        HandleException(f);
      }
      if (f->Buffer()) b->Present(f, *f->Buffer());
    }
  }
}

void TApplication::Run() {
  TBackend* b = GetBackend();
  if (FMainForm && !FMainForm->GetVisible()) FMainForm->Show();
  while (!FTerminated) {
    ProcessMessages();
    if (FTerminated || (FMainForm && !FMainForm->GetVisible())) break;
    uint64_t due = 0;
    bool timers = NextTimerDue(due);
    if (!b->IsInteractive()) {
      // Nothing but timers can happen without a window system.
      if (!timers) break;
      b->WaitUntil(due);
      continue;
    }
    b->WaitUntil(timers ? due : b->NowMs() + 50);
  }
}

// --- forms

TCustomForm* TApplication::ActiveForm() const {
  if (!FModalStack.empty()) {
    TCustomForm* m = FModalStack.back();
    if (m->GetVisible()) return m;
  }
  // A hint window is shown above the others but never becomes the active form.
  for (auto it = FVisible.rbegin(); it != FVisible.rend(); ++it)
    if (!(*it)->IsHintWindow()) return *it;
  return nullptr;
}

// --- hints

namespace {
// The hint to show over a control: its own, else its nearest parent's (short part).
std::string HintOf(const TControl* c) {
  for (; c; c = c->GetParent())
    if (!c->GetHint().empty()) return GetShortHint(c->GetHint());
  return std::string();
}

// ShowHint as the control has it, from the nearest control that does not take its parent's.
bool ShowsHints(const TControl* c) {
  while (c->GetParentShowHint() && c->GetParent()) c = c->GetParent();
  return c->GetShowHint();
}
}  // namespace

void TApplication::SetShowHint(bool Value) {
  FShowHint = Value;
  if (!Value) CancelHint();
}

THintWindow* TApplication::ShownHint() const {
  return FHintWindow && FHintWindow->GetVisible() ? FHintWindow : nullptr;
}

void TApplication::HintMouseMove(TControl* Control, TPoint ScreenPos) {
  FHintPos = ScreenPos;
  if (Control == FHintControl) return;
  const bool wasShown = ShownHint() != nullptr;
  CancelHint();
  FHintControl = Control;
  FHintDone = false;
  if (!Control || !FShowHint || !ShowsHints(Control) || HintOf(Control).empty()) return;
  if (!FHintTimer) {
    FHintTimer = new TTimer(this);
    FHintTimer->SetOnTimer([this](TObject*) { HintTimerFired(); });
  }
  // Moving on from a hint just shown shows the next one almost at once.
  const bool recent = wasShown || (FHintHiddenAt && NowMs() - FHintHiddenAt < FHintPause);
  FHintTimer->SetEnabled(false);
  FHintTimer->SetInterval(std::max<Cardinal>(1, recent ? FHintShortPause : FHintPause));
  FHintTimer->SetEnabled(true);
}

void TApplication::HintTimerFired() {
  FHintTimer->SetEnabled(false);
  if (!FHintControl || FHintDone) return;
  if (ShownHint()) {  // the hide pause is over
    CancelHint();
    return;
  }
  if (!FHintWindow) FHintWindow = new THintWindow(this);
  FHintWindow->ActivateHint(TPoint{FHintPos.X, FHintPos.Y + 20}, HintOf(FHintControl));
  FHintTimer->SetInterval(std::max<Cardinal>(1, FHintHidePause));
  FHintTimer->SetEnabled(true);
}

void TApplication::CancelHint() {
  if (FHintTimer) FHintTimer->SetEnabled(false);
  FHintDone = true;
  if (ShownHint()) {
    FHintWindow->Hide();
    FHintHiddenAt = NowMs();
  }
}

void TApplication::HintControlGone(TControl* Control) {
  for (const TControl* c = FHintControl; c; c = c->GetParent())
    if (c == Control) {
      CancelHint();
      FHintControl = nullptr;
      return;
    }
}

void TApplication::UpdateActive() {
  TCustomForm* now = ActiveForm();
  if (now == FActive) return;
  TCustomForm* before = FActive;
  FActive = now;
  try {
    if (before && std::find(FVisible.begin(), FVisible.end(), before) != FVisible.end())
      before->Deactivated();
    // Activation focuses the form's active control; its enter handling may raise.
    if (now) now->Activated();
  } catch (...) {
    HandleException(now ? now : before);
  }
}

void TApplication::FormShown(TCustomForm* Form) {
  auto it = std::find(FVisible.begin(), FVisible.end(), Form);
  if (it != FVisible.end()) FVisible.erase(it);
  FVisible.push_back(Form);
  UpdateActive();
}

void TApplication::FormHidden(TCustomForm* Form) {
  if (Form != FHintWindow) HintControlGone(Form);
  if (FActive == Form) {
    FActive = nullptr;
    Form->Deactivated();
  }
  auto it = std::find(FVisible.begin(), FVisible.end(), Form);
  if (it != FVisible.end()) FVisible.erase(it);
  UpdateActive();
}

void TApplication::PushModal(TCustomForm* Form) { FModalStack.push_back(Form); }

void TApplication::PopModal(TCustomForm* Form) {
  auto it = std::find(FModalStack.begin(), FModalStack.end(), Form);
  if (it != FModalStack.end()) FModalStack.erase(it);
  UpdateActive();
}

// --- timers

void TApplication::AddTimer(TTimer* Timer) {
  if (std::find(FTimers.begin(), FTimers.end(), Timer) == FTimers.end()) FTimers.push_back(Timer);
}

void TApplication::RemoveTimer(TTimer* Timer) {
  auto it = std::find(FTimers.begin(), FTimers.end(), Timer);
  if (it != FTimers.end()) FTimers.erase(it);
}

bool TApplication::NextTimerDue(uint64_t& When) const {
  bool any = false;
  for (TTimer* t : FTimers) {
    if (!any || t->NextDue() < When) When = t->NextDue();
    any = true;
  }
  return any;
}

int TApplication::FireDueTimers() {
  uint64_t now = NowMs();
  // Fire in due order; a handler may start or stop timers, so re-check membership.
  std::vector<TTimer*> due;
  for (TTimer* t : FTimers)
    if (t->NextDue() <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(),
                   [](TTimer* a, TTimer* b) { return a->NextDue() < b->NextDue(); });
  int fired = 0;
  for (TTimer* t : due) {
    if (std::find(FTimers.begin(), FTimers.end(), t) == FTimers.end()) continue;
    if (t->NextDue() > now) continue;
    ++fired;
    t->Fire(now);
  }
  return fired;
}

void MessageBeep(uint32_t Type) { Application->GetBackend()->Beep(Type); }

void ShowMessage(const std::string& Text) {
  Application->MessageBox(Text, Application->GetTitle(), MB_OK);
}

VRQ_PUBLISH(TApplication) {}
