#include "platform/backend/sdl/SdlBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/XResources.h"
#include "platform/controls/Application.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/DisplayScale.h"
#include "platform/controls/Form.h"
#include "platform/controls/MessageForm.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Win1252.h"

namespace {

TShiftState ShiftOf(uint16_t mod) {
  TShiftState s;
  if (mod & KMOD_SHIFT) s.Include(ssShift);
  if (mod & KMOD_CTRL) s.Include(ssCtrl);
  if (mod & KMOD_ALT) s.Include(ssAlt);
  return s;
}

TShiftState MouseShift(uint32_t buttons) {
  TShiftState s = ShiftOf(static_cast<uint16_t>(SDL_GetModState()));
  if (buttons & SDL_BUTTON_LMASK) s.Include(ssLeft);
  if (buttons & SDL_BUTTON_RMASK) s.Include(ssRight);
  if (buttons & SDL_BUTTON_MMASK) s.Include(ssMiddle);
  return s;
}

bool ButtonOf(uint8_t b, TMouseButton& out) {
  switch (b) {
    case SDL_BUTTON_LEFT: out = mbLeft; return true;
    case SDL_BUTTON_RIGHT: out = mbRight; return true;
    case SDL_BUTTON_MIDDLE: out = mbMiddle; return true;
    default: return false;
  }
}

// Runs fn with the process's standard error sent to /dev/null, and puts it back.
template <class F>
void WithoutStandardError(F fn) {
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && null >= 0) ::dup2(null, 2);
  fn();
  std::fflush(stderr);
  if (saved >= 0) {
    ::dup2(saved, 2);
    ::close(saved);
  }
  if (null >= 0) ::close(null);
}

// The control character a key gives in a standard edit (0: none).
char ControlChar(SDL_Keycode key, uint16_t mod) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return '\r';
    case SDLK_ESCAPE:
      return '\x1b';
    case SDLK_BACKSPACE:
      return '\b';
    case SDLK_TAB:
      return '\t';
    default:
      break;
  }
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z)
    return static_cast<char>(key - SDLK_a + 1);
  return 0;
}

}  // namespace

TSdlBackend::TSdlBackend() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return;
  ready_ = true;
  start_ = SDL_GetTicks64();
  SDL_StartTextInput();
  const char* setting = std::getenv("VRQ_SCALE");
  const std::string resources = setting ? std::string() : XServerResources();
  scale_ = ChooseDisplayScale(setting, resources.empty() ? nullptr : resources.c_str(), std::cerr);
}

TSdlBackend::~TSdlBackend() {
  for (auto& [form, w] : windows_) DestroyWindow(w);
  windows_.clear();
  for (auto& [id, c] : cursors_)
    if (c) SDL_FreeCursor(c);
  cursors_.clear();
  if (audio_) SDL_CloseAudioDevice(audio_);
  if (ready_) SDL_Quit();
}

SDL_SystemCursor TSdlBackend::SystemCursor(int cursor) {
  switch (cursor) {
    case crIBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case crCross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crSizeWE:
    case crHSplit: return SDL_SYSTEM_CURSOR_SIZEWE;
    case crSizeNS:
    case crVSplit: return SDL_SYSTEM_CURSOR_SIZENS;
    case crSizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case crSizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case crSizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case crHourGlass:
    case crSQLWait: return SDL_SYSTEM_CURSOR_WAIT;
    case crAppStart: return SDL_SYSTEM_CURSOR_WAITARROW;
    case crNo:
    case crNoDrop: return SDL_SYSTEM_CURSOR_NO;
    case crHandPoint: return SDL_SYSTEM_CURSOR_HAND;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

void TSdlBackend::SetPointerShape(TCustomForm*, int cursor) {
  if (!ready_) return;
  if (cursor == crNone) {
    SDL_ShowCursor(SDL_DISABLE);
    pointerHidden_ = true;
    return;
  }
  if (pointerHidden_) {
    SDL_ShowCursor(SDL_ENABLE);
    pointerHidden_ = false;
  }
  SDL_SystemCursor id = SystemCursor(cursor);
  auto it = cursors_.find(id);
  if (it == cursors_.end()) it = cursors_.emplace(id, SDL_CreateSystemCursor(id)).first;
  if (it->second) SDL_SetCursor(it->second);  // a driver without pointers keeps its own
}

uint64_t TSdlBackend::NowMs() { return SDL_GetTicks64() - start_; }

void TSdlBackend::WaitUntil(uint64_t untilMs) {
  uint64_t now = NowMs();
  if (untilMs <= now) return;
  uint64_t wait = untilMs - now;
  // Wakes early when input arrives (the event stays queued for PumpEvents).
  SDL_WaitEventTimeout(nullptr, static_cast<int>(wait > 1000 ? 1000 : wait));
}

int TSdlBackend::ScreenWidth() {
  SDL_DisplayMode m;
  return SDL_GetDesktopDisplayMode(0, &m) == 0 ? m.w : 1024;
}

int TSdlBackend::ScreenHeight() {
  SDL_DisplayMode m;
  return SDL_GetDesktopDisplayMode(0, &m) == 0 ? m.h : 768;
}

std::string TSdlBackend::ClipboardText() {
  char* t = SDL_GetClipboardText();
  std::string s = t ? Utf8ToWin1252(t) : std::string();
  SDL_free(t);
  return s;
}

void TSdlBackend::SetClipboardText(const std::string& text) {
  SDL_SetClipboardText(Win1252ToUtf8(text).c_str());
}

std::string TSdlBackend::PrimarySelectionText(bool* Fits) {
  char* t = SDL_GetPrimarySelectionText();
  bool lossless = true;
  std::string s = t ? Utf8ToWin1252(t, &lossless) : std::string();
  SDL_free(t);
  if (Fits) *Fits = lossless;
  return s;
}

void TSdlBackend::SetPrimarySelectionText(const std::string& text) {
  SDL_SetPrimarySelectionText(Win1252ToUtf8(text).c_str());
}

bool TSdlBackend::ClipboardHasText() { return SDL_HasClipboardText() == SDL_TRUE; }

bool TSdlBackend::ClipboardTextFits() {
  char* t = SDL_GetClipboardText();
  bool lossless = true;
  if (t) Utf8ToWin1252(t, &lossless);
  SDL_free(t);
  return lossless;
}

void TSdlBackend::Beep(uint32_t) {
  // A short tone; machines without sound stay silent.
  if (!audioTried_) {
    audioTried_ = true;
    // The sound libraries report a machine without a sound card on standard error; that is
    // no error of the program (it just stays silent), so they are not let speak there.
    WithoutStandardError([&] {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
      SDL_AudioSpec want{}, have{};
      want.freq = 22050;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (audio_) SDL_PauseAudioDevice(audio_, 0);
    });
  }
  if (!audio_) return;
  std::vector<int16_t> tone(22050 / 10);
  for (size_t i = 0; i < tone.size(); ++i) {
    double fade = 1.0 - static_cast<double>(i) / static_cast<double>(tone.size());
    tone[i] = static_cast<int16_t>(6000 * fade * std::sin(2 * M_PI * 880.0 * static_cast<double>(i) / 22050.0));
  }
  SDL_ClearQueuedAudio(audio_);
  SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
}

int TSdlBackend::MessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  // Drawn with the toolkit's own controls in a modal window of its own; a box that cannot be
  // shown gives the answer that does nothing (never Yes).
  try {
    return ShowMessageForm(text, caption, flags);
  } catch (...) {
    return MessageBoxEscapeAnswer(flags);
  }
}

void TSdlBackend::FormShown(TCustomForm* form) {
  if (!form || !ready_ || windows_.count(form)) return;
  Window w;
  std::string title = Win1252ToUtf8(form->GetCaption());
  int x = form->GetLeft(), y = form->GetTop();
  // A pop-up (an open menu) is a borderless window above the others that the window manager
  // leaves alone; every other form is an ordinary resizable window.
  constexpr uint32_t kAbove = SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
  const uint32_t kind = form->IsHintWindow() ? kAbove | SDL_WINDOW_TOOLTIP
                        : form->IsPopup()    ? kAbove | SDL_WINDOW_POPUP_MENU
                        : form->GetBorderStyle() == bsDialog ? uint32_t{0}
                                                             : uint32_t{SDL_WINDOW_RESIZABLE};
  w.window = SDL_CreateWindow(title.c_str(), x, y, form->GetWidth(), form->GetHeight(),
                              SDL_WINDOW_SHOWN | kind);
  if (!w.window) return;
  // The window system keeps the window within the form's size constraints.
  if (TSizeConstraints* c = form->GetConstraints(); c->GetMinWidth() > 0 || c->GetMinHeight() > 0)
    SDL_SetWindowMinimumSize(w.window, c->GetMinWidth(), c->GetMinHeight());
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  // A modal form's window (a message box, a dialog) gets the keyboard itself: the user answers
  // it at once, also where no window manager hands the focus to new windows. A pop-up takes the
  // keyboard its own way (see Dispatch); a hint takes no focus.
  w.modal = form->IsModal() && !form->IsPopup() && !form->IsHintWindow();
  windows_[form] = w;
  if (w.modal) FocusWindow(w.window);
  else if (!form->IsHintWindow()) SDL_RaiseWindow(w.window);
  form->Invalidate();
}

void TSdlBackend::FocusWindow(SDL_Window* window) {
  SDL_RaiseWindow(window);
  // Refused (harmlessly) while the window is not mapped.
  SDL_SetWindowInputFocus(window);
}

void TSdlBackend::FormHidden(TCustomForm* form) {
  auto it = windows_.find(form);
  if (it == windows_.end()) return;
  // The keyboard goes back to the form that is active once the modal one is gone (known only
  // after the application has taken the form off its list: see PumpEvents); without a window
  // manager it would otherwise go nowhere.
  if (it->second.modal) refocus_ = true;
  DestroyWindow(it->second);
  windows_.erase(it);
}

void TSdlBackend::DestroyWindow(Window& w) {
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w = Window{};
}

void TSdlBackend::ShowBuffer(Window& w, const TBitmap& buffer) {
  if (!w.renderer || buffer.Empty()) return;
  int bw = buffer.GetWidth(), bh = buffer.GetHeight();
  if (!w.texture || w.texW != bw || w.texH != bh) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, bw, bh);
    w.texW = bw;
    w.texH = bh;
  }
  if (!w.texture) return;
  SDL_UpdateTexture(w.texture, nullptr, buffer.ScanLine(0), bw * 4);
  SDL_RenderClear(w.renderer);
  SDL_Rect dst{0, 0, bw, bh};
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &dst);
  SDL_RenderPresent(w.renderer);
}

void TSdlBackend::Present(TCustomForm* form, const TBitmap& buffer) {
  auto it = windows_.find(form);
  if (it == windows_.end()) return;
  // The caption follows the form (an application shows its record and a modified mark there).
  const std::string title = Win1252ToUtf8(form->GetCaption());
  if (title != SDL_GetWindowTitle(it->second.window)) SDL_SetWindowTitle(it->second.window, title.c_str());
  ShowBuffer(it->second, buffer);
}

void TSdlBackend::RunModal(TModalLoop& loop) {
  while (!loop.Done()) {
    if (quit_ || !PumpEvents()) {
      loop.Cancel();
      return;
    }
    loop.Idle();
    if (loop.Done()) break;
    WaitUntil(NowMs() + 20);
  }
}

TCustomForm* TSdlBackend::FormOf(uint32_t windowId) {
  SDL_Window* sw = SDL_GetWindowFromID(windowId);
  for (auto& [form, w] : windows_)
    if (w.window == sw) return form;
  return nullptr;
}

bool TSdlBackend::PumpEvents() {
  if (!ready_) return true;
  if (refocus_) {
    refocus_ = false;
    if (TCustomForm* active = Application->ActiveForm())
      if (auto it = windows_.find(active); it != windows_.end()) FocusWindow(it->second.window);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    else Dispatch(e);
  }
  return !quit_;
}

void TSdlBackend::Dispatch(const SDL_Event& e) {
  // While a modal form runs, input to other windows is refused. An open pop-up takes the
  // keyboard whichever window has it (the window manager gives a pop-up no focus), and the
  // pointer in its own coordinates: a press outside it closes it.
  TCustomForm* modal = nullptr;
  if (TCustomForm* active = Application->ActiveForm(); active && active->IsModal()) modal = active;
  const bool popup = modal && modal->IsPopup();
  auto target = [&](uint32_t windowId) -> TCustomForm* {
    TCustomForm* f = FormOf(windowId);
    if (popup && f) return modal;
    if (modal && f != modal) return nullptr;
    return f;
  };
  // A pointer position in a window, in the coordinates of the form the event goes to.
  auto pointer = [&](uint32_t windowId, TCustomForm* to, int x, int y) {
    TCustomForm* from = FormOf(windowId);
    if (!from || from == to) return TPoint{x, y};
    return TPoint{x + from->GetLeft() - to->GetLeft(), y + from->GetTop() - to->GetTop()};
  };
  switch (e.type) {
    case SDL_WINDOWEVENT: {
      TCustomForm* f = FormOf(e.window.windowID);
      if (!f) return;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (!modal || f == modal) f->Close();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          f->SetBounds(f->GetLeft(), f->GetTop(), e.window.data1, e.window.data2);
          f->Invalidate();
          break;
        case SDL_WINDOWEVENT_MOVED:
          f->SetBounds(e.window.data1, e.window.data2, f->GetWidth(), f->GetHeight());
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          if (f->Buffer()) Present(f, *f->Buffer());
          break;
        case SDL_WINDOWEVENT_LEAVE:
          f->MouseLeaveInput();
          break;
        default:
          break;
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (TCustomForm* f = target(e.key.windowID)) KeyboardInput(f, e);
      return;
    case SDL_TEXTINPUT:
      if (TCustomForm* f = target(e.text.windowID)) KeyboardInput(f, e);
      return;
    case SDL_MOUSEMOTION: {
      TCustomForm* f = target(e.motion.windowID);
      TPoint p = f ? pointer(e.motion.windowID, f, e.motion.x, e.motion.y) : TPoint{};
      if (f) f->MouseMoveInput(MouseShift(e.motion.state), p.X, p.Y);
      return;
    }
    case SDL_MOUSEWHEEL: {
      TCustomForm* f = target(e.wheel.windowID);
      int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (f && notches) f->MouseWheelInput(MouseShift(SDL_GetMouseState(nullptr, nullptr)), notches * 120);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      TCustomForm* f = target(e.button.windowID);
      TMouseButton b;
      if (!f || !ButtonOf(e.button.button, b)) return;
      TShiftState s = MouseShift(SDL_GetMouseState(nullptr, nullptr));
      const TPoint p = pointer(e.button.windowID, f, e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONUP) {
        f->MouseUpInput(b, s, p.X, p.Y);
      } else if (e.button.clicks == 2 && !popup) {
        s.Include(ssDouble);
        f->DblClickInput(b, s, p.X, p.Y);
      } else {
        f->MouseDownInput(b, s, p.X, p.Y);
      }
      return;
    }
    default:
      return;
  }
}

void TSdlBackend::KeyboardInput(TCustomForm* f, const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: {
      keyUsed_ = false;
      Word vk = VirtualKey(e.key.keysym.sym);
      if (!vk) return;
      uint16_t mod = e.key.keysym.mod;
      bool unused = f->KeyDownInput(vk, ShiftOf(mod));
      keyUsed_ = !unused;
      if (char c = ControlChar(e.key.keysym.sym, mod); c && unused) f->KeyPressInput(c);
      return;
    }
    case SDL_KEYUP:
      keyUsed_ = false;
      if (Word vk = VirtualKey(e.key.keysym.sym)) f->KeyUpInput(vk, ShiftOf(e.key.keysym.mod));
      return;
    case SDL_TEXTINPUT: {
      if (keyUsed_) {
        keyUsed_ = false;
        return;
      }
      std::string_view text = e.text.text;
      for (size_t pos = 0; pos < text.size();) {
        char32_t cp = DecodeUtf8(text, pos);
        int ch = CodePointToWin1252(cp);
        if (ch < 0) Beep(0);
        else f->KeyPressInput(static_cast<char>(ch));
      }
      return;
    }
    default:
      return;
  }
}

Word TSdlBackend::VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Word>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Word>('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Word>(VK_F1 + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Word>(VK_NUMPAD0 + 1 + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
  }
}

namespace {
TSdlBackend*& TheWindowBackend() {
  static TSdlBackend* backend = nullptr;
  return backend;
}

// The SDL backend, started once when a display is there; null without one.
TSdlBackend* WindowBackend() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wl || !*wl)) return nullptr;
  TSdlBackend*& backend = TheWindowBackend();
  if (!backend) {
    backend = new TSdlBackend();
    if (!backend->Ready()) {
      delete backend;
      backend = nullptr;
    }
  }
  return backend;
}
}  // namespace

bool UseWindowBackendIfAvailable() {
  if (TSdlBackend* backend = WindowBackend()) {
    Application->SetBackend(backend);
    return true;
  }
  UseHeadlessBackend();
  return false;
}

void CloseWindowBackend() {
  TSdlBackend*& backend = TheWindowBackend();
  if (!backend) return;
  UseHeadlessBackend();
  delete backend;
  backend = nullptr;
}
