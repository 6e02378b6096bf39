// TWinControl: a control with a window of its own: children, tab order, keyboard focus, the
// window model (style bits from CreateParams, RecreateWnd) and keyboard routing.
//
// Key API:
//   Children:   ControlCount(), Controls(i), ContainsControl(c), ControlAtPos(p, ...)
//   Tab order:  GetTabStop/SetTabStop, GetTabOrder/SetTabOrder, GetTabOrderList(list)
//   Focus:      Focused(), CanFocus(), SetFocus() (raises EInvalidOperation when it cannot)
//   Window:     HandleAllocated(), GetHandle() (allocates), HandleNeeded(), RecreateWnd(),
//               virtual CreateParams(TCreateParams&), virtual CreateWnd()/DestroyWnd(),
//               WindowStyle() / WindowExStyle() (the bits the window was created with)
//   Keys:       virtual KeyDown(Word& Key, TShiftState), KeyPress(char& Key),
//               KeyUp(Word& Key, TShiftState): they raise OnKeyDown/OnKeyPress/OnKeyUp and may
//               clear the key (0); a key left non-zero reaches DefaultHandler (the window's own
//               behaviour) after the form's dialog keys (Tab, Shift+Tab).
//   Enter/exit: CM_ENTER -> virtual DoEnter() (OnEnter); CM_EXIT -> virtual DoExit() (OnExit)
//   Events:     OnEnter, OnExit, OnKeyDown, OnKeyPress, OnKeyUp (Get<E>/Set<E>)
//
// Keyboard messages: WM_KEYDOWN / WM_KEYUP carry the virtual key in WParam and a
// `const TShiftState*` in LParam; WM_CHAR carries the character (0..255) in WParam.
// Mouse messages (WM_LBUTTONDOWN, ...) carry a `const TMouseData*` in LParam.
#pragma once
#include <vector>

#include "platform/controls/Control.h"

struct TCreateParams {
  std::string Caption;
  uint32_t Style = 0;
  uint32_t ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  TWinControl* WndParent = nullptr;
  std::string WinClassName;
};

// What a mouse message carries (client coordinates of the receiving control).
struct TMouseData {
  TMouseButton Button = mbLeft;
  TShiftState Shift;
  int X = 0, Y = 0;
};

class TWinControl : public TControl {
  VRQ_CLASS(TWinControl, TControl)
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  void Dispatch(TMessage& Message) override;
  bool IsWindowed() const override { return true; }
  bool IsOpaque() const override { return true; }

  // --- children (z-order: later is on top)
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  bool ContainsControl(const TControl* Control) const;
  // The topmost visible child at a point of the client area (disabled ones only when asked).
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = true) const;
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  // --- tab order
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool Value);
  int GetTabOrder() const;
  void SetTabOrder(int Value);
  // Every windowed descendant in tab order (depth first).
  void GetTabOrderList(std::vector<TWinControl*>& List) const;
  // The next or previous tab stop after CurControl among this control's descendants.
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                               bool CheckParent) const;
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);

  // --- focus
  bool Focused() const;
  virtual bool CanFocus() const;
  virtual void SetFocus();
  // True for controls that take the focus when clicked (edits, buttons, ...).
  virtual bool FocusOnClick() const { return false; }
  // Keys this control handles itself instead of the form's dialog handling (Tab, Enter...).
  virtual bool WantsKey(Word Key, TShiftState Shift) const;
  // Asks the visible, enabled children, in z-order, until one takes the accelerator.
  bool DialogChar(char Key) override;

  // --- window model
  bool HandleAllocated() const { return FHandle != 0; }
  uintptr_t GetHandle();
  void HandleNeeded();
  void RecreateWnd();
  uint32_t WindowStyle() const { return FStyle; }
  uint32_t WindowExStyle() const { return FExStyle; }
  // The style the window has, or would have if it were created now.
  uint32_t CurrentStyle() const;
  uint32_t CurrentExStyle() const;
  TPoint GetClientOffset() const override;
  TRect GetClientRect() const override;
  // Thickness of the frame the window style gives (0, 1 or 2 pixels).
  int FrameWidth() const;

  // --- alignment of children
  void Realign();
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void ChangeScale(int M, int D) override;

  // --- keyboard
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void DoEnter();
  virtual void DoExit();

  TImeMode GetImeMode() const { return FImeMode; }
  void SetImeMode(TImeMode Value) { FImeMode = Value; }
  const std::string& GetImeName() const { return FImeName; }
  void SetImeName(const std::string& Value) { FImeName = Value; }

  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnEnter)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnExit)
  VRQ_EVENT_ACCESSORS(TKeyEvent, OnKeyDown)
  VRQ_EVENT_ACCESSORS(TKeyPressEvent, OnKeyPress)
  VRQ_EVENT_ACCESSORS(TKeyEvent, OnKeyUp)

  void SetParent(TWinControl* AParent) override;
  void Loaded() override;
  void SetCtl3D(bool Value) override;

 protected:
  virtual void CreateParams(TCreateParams& Params);
  // Creates the window from CreateParams; descendants apply their state after the base.
  virtual void CreateWnd();
  virtual void DestroyWnd();
  void CreateHandle();
  void DestroyHandle();
  // Lays out aligned children inside Rect (client coordinates).
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  void PaintNonClient(TCanvas& Canvas) override;
  void Paint(TCanvas& Canvas) override;
  // Fills R (client coordinates) with Color, leaving out the visible opaque children
  // (IsOpaque: windowed controls, labels that are not transparent, ...): they paint every pixel
  // of their bounds themselves, so each pixel of a frame is painted once.
  void FillBackground(TCanvas& Canvas, const TRect& R, TColor Color) const;
  void ParentColorChanged() override;
  void ParentFontChanged() override;
  void BoundsChanged() override;

  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
  int FTabOrder = -1;
  uintptr_t FHandle = 0;
  uint32_t FStyle = 0;
  uint32_t FExStyle = 0;
  TImeMode FImeMode = imDontCare;
  std::string FImeName;
  int FAlignLevel = 0;
  bool FScaling = false;  // in ChangeScale: children keep their own scaled bounds
  // The frame's thickness as CreateParams gives it while there is no window (-1: not known);
  // RecreateWnd and a new parent forget it, so invalidating and painting an unshown form
  // need not build the window's parameters again each time.
  mutable int FFrameWidth = -1;

  TNotifyEvent FOnEnter, FOnExit;
  TKeyEvent FOnKeyDown, FOnKeyUp;
  TKeyPressEvent FOnKeyPress;

 private:
  void WMKeyDown(TMessage& Message);
  void WMKeyUp(TMessage& Message);
  void WMChar(TMessage& Message);
  void UpdateTabOrder(int Value);
  void RemoveFocus();
};

// The control as a windowed control, or null: the virtual IsWindowed instead of a type cast,
// since creating, parenting and freeing controls asks it of every child.
inline TWinControl* AsWindowed(TControl* Control) {
  return Control->IsWindowed() ? static_cast<TWinControl*>(Control) : nullptr;
}

// A windowed control that paints itself on a canvas (panels, grids, buttons).
class TCustomControl : public TWinControl {
  VRQ_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
  // The canvas of the paint in progress (null outside painting).
  TCanvas* GetCanvas() const { return FCanvas; }
  void Dispatch(TMessage& Message) override;

 protected:
  TCanvas* FCanvas = nullptr;
};

// A control without a window of its own, painted by its parent (labels, speed buttons).
class TGraphicControl : public TControl {
  VRQ_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
  TCanvas* GetCanvas() const { return FCanvas; }
  void Dispatch(TMessage& Message) override;

 protected:
  TCanvas* FCanvas = nullptr;
};
