// The deterministic backend: no display, a virtual clock that only moves when told to, a fixed
// (settable) screen size, an in-process clipboard, counted beeps, recorded message boxes and
// modal forms answered by a handler the test installs.
//
//   THeadlessBackend* hb = UseHeadlessBackend();   // installs it for the application
//   hb->SetScreenSize(800, 600);
//   hb->SetDisplayScale(150);                       // forms shown from now on at 1.5 (default 100)
//   hb->Advance(500);                               // move the clock (FormTester fires timers)
//   hb->BeepCount(); hb->MessageBoxes()[0].Text;
//   hb->SetModalHandler([](TCustomForm* form) { ... }); // without one: mrCancel
//   hb->SetMessageBoxAnswer([](const THeadlessMessageBox&) { return IDYES; });
//   hb->SetMessageBoxForms(true);                   // or: boxes as forms, keys from the handler
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"

struct THeadlessMessageBox {
  std::string Text;
  std::string Caption;
  uint32_t Flags = 0;
  int Answer = 0;
};

class THeadlessBackend : public TBackend {
 public:
  using TModalHandler = std::function<void(TCustomForm* form)>;
  using TMessageBoxAnswer = std::function<int(const THeadlessMessageBox&)>;

  uint64_t NowMs() override { return now_; }
  void WaitUntil(uint64_t untilMs) override;
  int ScreenWidth() override { return width_; }
  int ScreenHeight() override { return height_; }
  int DisplayScale() override { return scale_; }
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& text) override {
    clipboard_ = text;
    hasClip_ = true;
    clipFits_ = true;
  }
  bool ClipboardHasText() override { return hasClip_; }
  bool ClipboardTextFits() override { return clipFits_; }
  void Beep(uint32_t type) override { beeps_.push_back(type); }
  int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  void FormShown(TCustomForm*) override {}
  void FormHidden(TCustomForm* form) override {
    if (form == pointerForm_) pointerForm_ = nullptr;
  }
  void Present(TCustomForm*, const TBitmap&) override { ++presents_; }
  void SetPointerShape(TCustomForm* form, int cursor) override {
    pointerForm_ = form;
    pointer_ = cursor;
  }
  void RunModal(TModalLoop& loop) override;
  bool PumpEvents() override { return true; }
  bool IsInteractive() override { return false; }

  // Test controls.
  void Advance(uint64_t ms) { now_ += ms; }
  void SetScreenSize(int w, int h) { width_ = w; height_ = h; }
  void SetDisplayScale(int Percent) { scale_ = Percent; }
  void ClearClipboard() { clipboard_.clear(); hasClip_ = false; clipFits_ = true; }
  // What another program copied, in UTF-8, converted as a window system's clipboard would be.
  void SetClipboardUtf8(const std::string& utf8);
  int BeepCount() const { return static_cast<int>(beeps_.size()); }
  const std::vector<uint32_t>& Beeps() const { return beeps_; }
  const std::vector<THeadlessMessageBox>& MessageBoxes() const { return boxes_; }
  int PresentCount() const { return presents_; }
  // The pointer's shape as last set, and the form that set it.
  int PointerShape() const { return pointer_; }
  TCustomForm* PointerForm() const { return pointerForm_; }
  void SetModalHandler(TModalHandler h) { modal_ = std::move(h); }
  void SetMessageBoxAnswer(TMessageBoxAnswer a) { answer_ = std::move(a); }
  // Message boxes run as the window backends show them (TMessageForm, answered by the modal
  // handler with real keys) instead of through the answer function; they are still recorded.
  void SetMessageBoxForms(bool On) { boxForms_ = On; }
  int ModalDepth() const { return depth_; }
  // Back to the state of a fresh backend (clock kept: it never goes backwards).
  void Reset();

  // The answer a message box gets when no answer function is set: its first button.
  static int DefaultAnswer(uint32_t flags);

 private:
  uint64_t now_ = 0;
  int width_ = 1024;
  int height_ = 768;
  int scale_ = 100;
  std::string clipboard_;
  bool hasClip_ = false;
  bool clipFits_ = true;
  std::vector<uint32_t> beeps_;
  std::vector<THeadlessMessageBox> boxes_;
  int presents_ = 0;
  int pointer_ = 0;
  TCustomForm* pointerForm_ = nullptr;
  int depth_ = 0;
  TModalHandler modal_;
  TMessageBoxAnswer answer_;
  bool boxForms_ = false;
};

// The process's headless backend (created on first use).
THeadlessBackend* HeadlessBackend();
// Installs the headless backend for the application and returns it: the one start-up call of a
// program without a window system (tests, renderers, benchmarks).
THeadlessBackend* UseHeadlessBackend();
