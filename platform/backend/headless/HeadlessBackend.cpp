#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/controls/Application.h"
#include "platform/controls/MessageForm.h"
#include "platform/rtl/Win1252.h"

void THeadlessBackend::WaitUntil(uint64_t untilMs) {
  // Nothing can arrive from outside: waiting is moving the clock.
  if (untilMs > now_) now_ = untilMs;
}

int THeadlessBackend::DefaultAnswer(uint32_t flags) {
  switch (flags & 0x0F) {
    case 0x2: return 3;  // abort / retry / ignore: IDABORT
    case 0x3:
    case 0x4: return 6;  // yes / no (/ cancel): IDYES
    case 0x5: return 4;  // retry / cancel: IDRETRY
    default: return 1;   // ok (/ cancel): IDOK
  }
}

int THeadlessBackend::MessageBox(const std::string& text, const std::string& caption,
                                 uint32_t flags) {
  THeadlessMessageBox box{text, caption, flags, 0};
  box.Answer = boxForms_ ? ShowMessageForm(text, caption, flags)
               : answer_ ? answer_(box)
                         : DefaultAnswer(flags);
  boxes_.push_back(box);
  return box.Answer;
}

void THeadlessBackend::RunModal(TModalLoop& loop) {
  ++depth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};
  loop.Idle();
  if (modal_) {
    // The handler may itself open a nested modal form; it sees the same handler.
    TModalHandler h = modal_;
    h(loop.Form());
    loop.Idle();
  }
  if (!loop.Done()) loop.Cancel();
}

void THeadlessBackend::Reset() {
  width_ = 1024;
  height_ = 768;
  scale_ = 100;
  ClearClipboard();
  beeps_.clear();
  boxes_.clear();
  presents_ = 0;
  pointer_ = 0;
  pointerForm_ = nullptr;
  modal_ = nullptr;
  answer_ = nullptr;
  boxForms_ = false;
}

THeadlessBackend* HeadlessBackend() {
  static THeadlessBackend backend;
  return &backend;
}

THeadlessBackend* UseHeadlessBackend() {
  Application->SetBackend(HeadlessBackend());
  return HeadlessBackend();
}

void THeadlessBackend::SetClipboardUtf8(const std::string& utf8) {
  bool lossless = true;
  clipboard_ = Utf8ToWin1252(utf8, &lossless);
  hasClip_ = true;
  clipFits_ = lossless;
}
