// TCustomForm / TForm: a top-level window. The form owns the keyboard focus, routes input to
// its controls, renders them into one back buffer and runs as a modal dialog.
//
// Key API:
//   Showing:   Show(), Hide(), Close(), ShowModal() -> TModalResult, GetModalResult /
//              SetModalResult (a non-zero result ends a modal form), Active()
//   Focus:     GetActiveControl / SetActiveControl, FocusedWindow() (the control that has the
//              keyboard focus, null: the form itself), SetFocusedControl(c), SelectFirst(),
//              SelectNext(...) (TWinControl), WM_NEXTDLGCTL (WParam 0 next, 1 previous)
//   Focus move: CM_EXIT goes to the control losing the focus (and to each of its parents that
//              does not contain the new one), then CM_ENTER to each control from below the
//              common parent down to the new one, exactly once each. While CM_EXIT runs, the
//              losing control no longer reports Focused(); while CM_ENTER runs, the gaining
//              one does. If an exit handler raises, or moves the focus (back to itself or
//              elsewhere), the move is abandoned: the focus stays where the handler left it.
//   Input (used by backends and FormTester; exceptions go to Application->HandleException):
//              KeyDownInput(key, shift) -> false when the form used the key (Tab ...),
//              KeyPressInput(ch), KeyUpInput(key, shift), MouseDownInput(button, shift, x, y),
//              MouseUpInput(...), MouseMoveInput(shift, x, y), MouseLeaveInput(),
//              DblClickInput(...) (coordinates: the form's client area),
//              MouseWheelInput(shift, delta): the wheel turns for the focused control
//   Painting:  InvalidateRect(r) (form client coordinates), ScrollRect(r, dy), PaintPending()
//              (repaints what was invalidated into the back buffer), RenderAll(), Buffer()
//              (TBitmap)
//   Loading:   LoadForm(text) reads a form file into this form and raises OnCreate;
//              DoCreate() raises OnCreate for forms built in code.
//   Properties: ActiveControl, BorderStyle, Position, FormStyle, KeyPreview, WindowState,
//              ModalResult, events OnCreate, OnDestroy, OnShow, OnHide, OnClose, OnCloseQuery,
//              OnActivate, OnDeactivate
#pragma once
#include <memory>
#include <vector>

#include "platform/controls/WinControl.h"

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

class TCustomForm : public TWinControl {
  VRQ_CLASS(TCustomForm, TWinControl)
 public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  void Dispatch(TMessage& Message) override;
  bool IsForm() const override { return true; }
  // A pop-up window (an open menu): while it runs modally it takes the application's keyboard
  // input whichever window the window system gives it to, and a press elsewhere closes it.
  virtual bool IsPopup() const { return false; }
  // A hint window: shown above the others without ever becoming the active form.
  virtual bool IsHintWindow() const { return false; }

  // --- showing
  void Show();
  void Hide();
  void Close();
  TModalResult ShowModal();
  bool IsModal() const { return FModal; }
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // The form is the application's active form (the top modal form, else the last shown).
  bool Active() const;

  // --- focus
  TWinControl* GetActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* Control);
  // The control holding the keyboard focus (null when the form itself has it).
  TWinControl* FocusedWindow() const { return FFocusWindow == this ? nullptr : FFocusWindow; }
  // Moves the focus (see the header comment); false when the move was abandoned.
  bool SetFocusedControl(TWinControl* Control);
  // Focuses the control when the form is active, else makes it the active control.
  void FocusControl(TWinControl* Control);
  void SelectFirst();
  void SetFocus() override;
  bool CanFocus() const override;
  // A key the focused control did not want: Alt+letter or digit is an accelerator; Tab, Enter
  // and Esc are offered to the focused control and its parents (FocusDialogKey), then Tab and
  // Shift+Tab move the focus, then Enter and Esc go to the controls in tab order
  // (FormDialogKey). True when used.
  virtual bool DialogKey(Word Key, TShiftState Shift);
  // Alt+letter: the first visible, enabled control whose caption marks the letter ("&Name")
  // and takes it (DialogChar); true when one took it.
  bool AcceleratorKey(char Key);
  // Called by a control being removed or freed: drops every reference the form holds.
  void ControlRemoved(TControl* Control);

  // --- input entry points
  bool KeyDownInput(Word Key, TShiftState Shift);
  void KeyPressInput(char Key);
  void KeyUpInput(Word Key, TShiftState Shift);
  void MouseDownInput(TMouseButton Button, TShiftState Shift, int X, int Y);
  void MouseUpInput(TMouseButton Button, TShiftState Shift, int X, int Y);
  void DblClickInput(TMouseButton Button, TShiftState Shift, int X, int Y);
  void MouseMoveInput(TShiftState Shift, int X, int Y);
  void MouseLeaveInput();
  // Delta: 120 a notch, positive away from the user.
  void MouseWheelInput(TShiftState Shift, int WheelDelta);
  // The deepest visible control at a point of the form's client area (the form when none).
  TControl* ControlAtFormPos(int X, int Y, bool AllowDisabled) const;
  TControl* MouseControl() const { return FMouseControl; }
  TControl* CaptureControl() const { return FCaptureControl; }
  // The pointer's shape as the form last set it (crDefault before the pointer came over it).
  TCursor PointerShape() const { return FPointer; }
  void SetCaptureControl(TControl* Control) { FCaptureControl = Control; }

  // --- painting
  void InvalidateRect(const TRect& R);
  void Invalidate() override;
  // Moves the back buffer's pixels inside R (form client coordinates) by DY and invalidates the
  // strip left uncovered; false, with nothing moved, when a pending repaint, the overlay or a
  // resize touches R. Lines (Origin in form client coordinates): only the lines that differ
  // from period to period are copied, when DY is a whole number of periods.
  bool ScrollRect(const TRect& R, int DY, const TRepeatingLines* Lines = nullptr);
  bool HasPendingPaint() const { return !FInvalid.empty(); }
  // Repaints the invalidated areas into the back buffer; returns the number of rectangles.
  int PaintPending();
  // Repaints the whole form.
  void RenderAll();
  TBitmap* Buffer() const { return FBuffer.get(); }
  // Creates or resizes the back buffer to the client size (a new one is all invalid).
  void EnsureBuffer();
  bool Painting() const { return FPainting; }
  // The control whose overlay (OverlayRect, PaintOverlay: an open drop-down list) is painted
  // after every control and hit-tested before them; null: none.
  void SetOverlay(TControl* Control) { FOverlay = Control; }
  TControl* Overlay() const { return FOverlay; }

  // --- loading
  void LoadForm(const std::string& FormText);
  virtual void DoCreate();

  // --- properties
  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value) { FBorderStyle = Value; }
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TFormStyle GetFormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle Value) { FFormStyle = Value; }
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  TWindowState GetWindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Value) { FWindowState = Value; }
  int GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  bool GetScaled() const { return FScaled; }
  void SetScaled(bool Value) { FScaled = Value; }
  bool GetOldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
  int GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(int Value) { FTextHeight = Value; }

  // --- scaling for the display
  // The scale the form is shown at, in percent of its design: 100 until a form whose Scaled
  // holds is shown on a scaled display (Screen->GetScale()), which scales it, and everything on
  // it, before it shows. A form being designed is never scaled. Lengths set in code after that
  // are screen pixels (ScalePx turns design pixels into them). Form files are written with the
  // design's values (GetPixelScale).
  int GetScale() const { return FScale; }
  // Scales the form from its current scale to Percent of its design.
  void ScaleTo(int Percent);
  // The size and everything on the form; its place on the screen stays.
  void ChangeScale(int M, int D) override;
  void GetPixelScale(int& Num, int& Den) const override {
    Num = FScale;
    Den = 100;
  }

  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnCreate)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnDestroy)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnShow)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnHide)
  VRQ_EVENT_ACCESSORS(TCloseEvent, OnClose)
  VRQ_EVENT_ACCESSORS(TCloseQueryEvent, OnCloseQuery)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnActivate)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnDeactivate)

  // Called by the application when the form becomes / stops being the active form.
  void Activated();
  void Deactivated();

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint(TCanvas& Canvas) override;
  void PaintNonClient(TCanvas&) override {}
  TPoint GetClientOffset() const override { return TPoint{0, 0}; }

 protected:
  // For forms that lay themselves out in screen pixels when made (a hint, a menu): takes the
  // display's scale as the form's own, with the font to match, and leaves Scaled off, so that
  // showing the form scales nothing again.
  void TakeDisplayScale();
  void PlaceOnScreen();
  void PaintArea(const TRect& Area);
  void SetMouseControl(TControl* Control);
  void RouteMouse(Cardinal Msg, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DeliverMouse(Cardinal Msg, TMouseButton Button, TShiftState Shift, int X, int Y);
  void UpdatePointer(int X, int Y);
  TWinControl* KeyTarget();

  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusWindow = nullptr;      // what has the keyboard focus (this: the form)
  TWinControl* FFocusedControl = nullptr;   // how far the enter/exit sequence has got
  TControl* FMouseControl = nullptr;
  TControl* FCaptureControl = nullptr;
  TCursor FPointer = crDefault;
  TControl* FOverlay = nullptr;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TPosition FPosition = poDesigned;
  TFormStyle FFormStyle = fsNormal;
  bool FKeyPreview = false;
  TWindowState FWindowState = wsNormal;
  int FPixelsPerInch = 96;
  bool FScaled = true;
  bool FOldCreateOrder = false;
  int FTextHeight = 13;
  int FScale = 100;
  bool FCreated = false;
  bool FFreeing = false;  // in the destructor: no more events

  std::unique_ptr<TBitmap> FBuffer;
  std::vector<TRect> FInvalid;
  bool FPainting = false;

  TNotifyEvent FOnCreate, FOnDestroy, FOnShow, FOnHide, FOnActivate, FOnDeactivate;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;

  friend class TWinControl;
};

class TForm : public TCustomForm {
  VRQ_CLASS(TForm, TCustomForm)
 public:
  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};
