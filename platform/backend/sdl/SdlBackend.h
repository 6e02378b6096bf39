// The window backend: one SDL2 window per shown form, showing the form's back buffer, with the
// window system's keyboard, text input, mouse and clipboard fed back into the forms.
//
//   if (UseWindowBackendIfAvailable()) ...   // at start-up: SDL when a display is there,
//                                            // else the headless backend
//
// Keys arrive as key-down/key-up with the platform's virtual-key codes and shift state; text
// input (UTF-8) arrives as key presses of Windows-1252 characters (a character the code page
// does not have is refused with a beep). Enter, Esc, Backspace, Tab and Ctrl+letter produce the
// control characters a standard edit expects, unless the form used the key (Tab moving the
// focus). Timers run on real time; modal forms and message boxes run a nested loop.
#pragma once
#include <SDL.h>

#include <map>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/rtl/Types.h"

class TCustomForm;

class TSdlBackend : public TBackend {
 public:
  TSdlBackend();
  ~TSdlBackend() override;

  // True when SDL could open the video subsystem (a display is there).
  bool Ready() const { return ready_; }

  uint64_t NowMs() override;
  void WaitUntil(uint64_t untilMs) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  // VRQ_SCALE, else the X server's Xft.dpi, read once at start-up (DisplayScale.h).
  int DisplayScale() override { return scale_; }
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  bool ClipboardTextFits() override;
  bool ClipboardHasText() override;
  std::string PrimarySelectionText(bool* Fits = nullptr) override;
  void SetPrimarySelectionText(const std::string& text) override;
  void Beep(uint32_t type) override;
  int MessageBox(const std::string& text, const std::string& caption, uint32_t flags) override;
  void FormShown(TCustomForm* form) override;
  void FormHidden(TCustomForm* form) override;
  void Present(TCustomForm* form, const TBitmap& buffer) override;
  void SetPointerShape(TCustomForm* form, int cursor) override;
  void RunModal(TModalLoop& loop) override;
  bool PumpEvents() override;

  // The window system's stock pointer for a TCursor (the arrow for shapes it has none of).
  static SDL_SystemCursor SystemCursor(int cursor);
  // Maps an SDL key to the platform's virtual-key code (0 for keys it does not know).
  static Word VirtualKey(SDL_Keycode key);
  // The keyboard part of the event mapping, for the form the event goes to: key-down and
  // key-up with the platform's virtual keys, text input as key presses of Windows-1252
  // characters. The window system sends the text a key makes after its key-down; when the form
  // used that key-down (an accelerator, Tab, a dialog key) the key has acted and its text is
  // dropped, so Alt+S moves the focus without also typing an 's'.
  void KeyboardInput(TCustomForm* form, const SDL_Event& e);

 private:
  struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0;
    int texH = 0;
    bool modal = false;  // a modal form's (a message box, a dialog): it takes the keyboard
  };
  // Raises the window and gives it the keyboard: without a window manager nobody else does.
  static void FocusWindow(SDL_Window* window);

  TCustomForm* FormOf(uint32_t windowId);
  void Dispatch(const SDL_Event& e);
  void DestroyWindow(Window& w);
  void ShowBuffer(Window& w, const TBitmap& buffer);

  bool ready_ = false;
  bool quit_ = false;
  bool refocus_ = false;  // a modal window went: the keyboard goes back to the active form
  int scale_ = 100;
  uint64_t start_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  bool audioTried_ = false;
  bool keyUsed_ = false;  // the last key-down was used by the form: its text is dropped
  std::map<TCustomForm*, Window> windows_;
  std::map<SDL_SystemCursor, SDL_Cursor*> cursors_;  // made on first use
  bool pointerHidden_ = false;
};

// The one start-up call of a windowed application: installs the SDL backend when a display is
// available and returns true; otherwise installs the headless backend and returns false.
bool UseWindowBackendIfAvailable();
// The last call of a windowed application, after its message loop: closes the windows, gives the
// application the headless backend and shuts SDL down.
void CloseWindowBackend();
