// The window-system interface the application framework runs on. The controls layer never
// talks to a window system directly: it asks the installed backend for the clock, the screen
// size, the clipboard, beeps and message boxes, hands it a form's back buffer to show, and lets
// it run the nested loop of a modal form. The controls link no backend: an application installs
// one at start-up (Application->SetBackend, or a backend's own Use... call). The headless backend
// does all of this deterministically for tests and rendering; a windowing backend maps the same
// calls onto real windows and feeds input back through the forms' input entry points (Form.h).
#pragma once
#include <cstdint>
#include <string>

class TBitmap;
class TCustomForm;

// One running modal form, as the backend sees it.
class TModalLoop {
 public:
  virtual ~TModalLoop() = default;
  virtual TCustomForm* Form() = 0;  // the form being shown modally
  virtual bool Done() = 0;      // the form has a modal result (or was closed)
  virtual void Cancel() = 0;    // end it with mrCancel
  // One turn of the application's own work (timers, pending repaints).
  virtual void Idle() = 0;
};

class TBackend {
 public:
  virtual ~TBackend() = default;

  // Milliseconds on the application clock; timers follow it. Never goes backwards.
  virtual uint64_t NowMs() = 0;
  // Blocks (or, headless, advances) until the clock reaches `untilMs` or input arrives.
  virtual void WaitUntil(uint64_t untilMs) = 0;

  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // How much larger than designed forms are shown, in percent (100..400, quarter steps; see
  // platform/controls/DisplayScale.h).
  virtual int DisplayScale() { return 100; }

  // Clipboard text in the system code page (Windows-1252).
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual bool ClipboardHasText() = 0;
  // False when the clipboard's text holds characters the code page lacks (ClipboardText has
  // them as '?'), so that a paste can be refused instead of changing what the user copied.
  virtual bool ClipboardTextFits() { return true; }
  // The X11 PRIMARY selection: the text last selected in any program, pasted with the middle
  // button. Without a window system it is the process's own. `Fits` as for the clipboard.
  virtual std::string PrimarySelectionText(bool* Fits = nullptr) {
    if (Fits) *Fits = true;
    return primary_;
  }
  virtual void SetPrimarySelectionText(const std::string& text) { primary_ = text; }

  virtual void Beep(uint32_t type) = 0;

  // Shows a message box and returns the button chosen (IDOK, IDYES, ...).
  virtual int MessageBox(const std::string& text, const std::string& caption,
                         uint32_t flags) = 0;

  // A form became visible or hidden.
  virtual void FormShown(TCustomForm* form) = 0;
  virtual void FormHidden(TCustomForm* form) = 0;
  // The form's back buffer has new pixels to show.
  virtual void Present(TCustomForm* form, const TBitmap& buffer) = 0;
  // The pointer over the form takes this shape (a TCursor of the controls: crArrow, crIBeam,
  // crSizeWE, crHandPoint, crHourGlass, ...; crNone hides it).
  virtual void SetPointerShape(TCustomForm* form, int cursor) {
    (void)form;
    (void)cursor;
  }

  // Runs the modal loop of a form until loop.Done(); must end the loop (Cancel) rather than
  // return with it still running.
  virtual void RunModal(TModalLoop& loop) = 0;

  // False when no user can interact (headless): the application loop then only runs timers.
  virtual bool IsInteractive() { return true; }

  // Processes pending window-system input (none headless). Returns false once the
  // window system asks the application to quit.
  virtual bool PumpEvents() = 0;

 private:
  std::string primary_;
};
