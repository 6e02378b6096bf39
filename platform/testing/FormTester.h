// TFormTester: drives a form headlessly, as a user would, for tests (the framework's own and
// applications'). It installs the headless backend and runs on it: a virtual clock, counted
// beeps, recorded message boxes, modal forms answered by a handler.
//
//   TFormTester t;                                   // a shown 400 x 300 TForm, fresh backend
//   auto* e = t.Create<TEdit>(10, 10, 120, 21);      // owner and parent: the form
//   t.Focus(e); t.Type("abc"); t.Press(VK_LEFT, {ssShift}); t.Tab();
//   t.Click(button); t.RightClick(e); t.MouseEnter(e); t.MouseLeave();
//   t.AdvanceClock(1000);                            // timers fire at their due times
//   t.OnModal([](TFormTester& m, TCustomForm& f) { m.Type("x"); f.SetModalResult(mrOk); });
//   t.BeepCount(); t.MessageBoxes(); t.HandledExceptions();
//   TBitmap& b = t.Render(); t.SavePng("form.png");
//
// Input goes through the form's input entry points, so an exception raised by a handler
// reaches Application->HandleException (recorded; shown as a message box unless OnException
// is set), exactly as in a running application. Focus() moves the focus the same way.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/controls/Controls.h"

class TFormTester {
 public:
  using TModalFn = std::function<void(TFormTester& Modal, TCustomForm& Form)>;

  // A new shown form of the given client size; the backend and the application's records
  // start empty.
  explicit TFormTester(int ClientWidth = 400, int ClientHeight = 300);
  // Drives an existing form (not owned, not shown by this constructor unless Show is asked) on
  // the headless backend, keeping its records.
  explicit TFormTester(TCustomForm* Form, bool Show = true);
  ~TFormTester();
  TFormTester(const TFormTester&) = delete;
  TFormTester& operator=(const TFormTester&) = delete;

  TCustomForm* Form() const { return FForm; }
  THeadlessBackend* Backend() const { return HeadlessBackend(); }

  // A control owned by the form, parented to Parent (default: the form), at the given bounds
  // (a negative width or height keeps the class's default).
  template <class T>
  T* Create(int Left, int Top, int Width = -1, int Height = -1, TWinControl* Parent = nullptr) {
    auto* c = new T(FForm);
    c->SetParent(Parent ? Parent : FForm);
    c->SetBounds(Left, Top, Width < 0 ? c->GetWidth() : Width,
                 Height < 0 ? c->GetHeight() : Height);
    return c;
  }

  // --- keyboard
  void Focus(TWinControl* Control);
  TWinControl* Focused() const;
  // Each character as key-down (its virtual key and shift state), key-press, key-up; "\n" is
  // typed as Enter (character 13).
  void Type(const std::string& Text);
  // A key with a shift state: key-down, the character the key makes (if any), key-up.
  void Press(Word Key, TShiftState Shift = {});
  void Tab(bool Backward = false) { Press(VK_TAB, Backward ? TShiftState{ssShift} : TShiftState{}); }
  bool KeyDown(Word Key, TShiftState Shift = {});
  void KeyPress(char Key);
  void KeyUp(Word Key, TShiftState Shift = {});
  // The virtual key and shift state that type a character (VK_PACKET for one above 127).
  static Word KeyOfChar(char C, TShiftState& Shift);
  // The character a key makes with a shift state (0: none).
  static char CharOfKey(Word Key, TShiftState Shift);

  // --- mouse (coordinates in the control's client area; -1: its centre; the input goes to
  // the control's own form)
  void Click(TControl* Control, int X = -1, int Y = -1, TShiftState Shift = {});
  void DblClick(TControl* Control, int X = -1, int Y = -1);
  void MouseDown(TControl* Control, int X = -1, int Y = -1, TMouseButton Button = mbLeft,
                 TShiftState Shift = {});
  void MouseUp(TControl* Control, int X = -1, int Y = -1, TMouseButton Button = mbLeft,
               TShiftState Shift = {});
  void MouseMove(TControl* Control, int X = -1, int Y = -1, TShiftState Shift = {});
  // Press and release of the right button (a context menu opens on the release).
  void RightClick(TControl* Control, int X = -1, int Y = -1);
  void MouseEnter(TControl* Control) { MouseMove(Control); }
  void MouseLeave();
  // Turns the wheel by Notches (positive: away from the user) for the focused control.
  void Wheel(int Notches, TShiftState Shift = {});

  // --- time, modal forms, records
  void AdvanceClock(uint64_t Ms);
  uint64_t Now() const;
  void OnModal(TModalFn Handler);
  void SetMessageBoxAnswer(THeadlessBackend::TMessageBoxAnswer Answer);
  int BeepCount() const;
  const std::vector<THeadlessMessageBox>& MessageBoxes() const;
  const std::vector<THandledException>& HandledExceptions() const;
  std::string ClipboardText() const;
  void SetClipboardText(const std::string& Text);
  void SetScreenSize(int Width, int Height);
  // Pending repaints and timers, as an idle application loop would run them.
  void ProcessMessages();

  // The items an open menu shows as the user reads them: captions without accelerator marks,
  // a disabled one in brackets, a separator as "-", all joined by ", "
  // ("[Undo], -, Cut, Copy").
  static std::string MenuText(const TMenuWindow& Menu);

  // --- rendering
  // Repaints what was invalidated and returns the form's back buffer.
  TBitmap& Render();
  // The whole form painted afresh.
  TBitmap& RenderAll();
  void SavePng(const std::string& Path);
  // The colour of a pixel of a control's window (frame included) in the rendered buffer.
  TColor PixelOf(TControl* Control, int X, int Y);

 private:
  TPoint FormPoint(TControl* Control, int X, int Y) const;
  // The form a control's mouse input goes to (its own form, else this tester's).
  TCustomForm* FormOf(TControl* Control) const;
  TCustomForm* FForm = nullptr;
  bool FOwned = false;
  bool FRoot = false;  // this tester set up the backend and restores it
};
