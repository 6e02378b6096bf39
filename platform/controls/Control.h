// TControl: the base of everything that sits on a form.
//
// Key API (all public):
//   Parent:      GetParent() / SetParent(TWinControl*)      (virtual SetParent)
//   Bounds:      GetLeft/SetLeft, GetTop, GetWidth, GetHeight, SetBounds(l, t, w, h) (virtual),
//                GetClientWidth/GetClientHeight (+ setters), GetClientRect(), BoundsRect()
//   State:       GetEnabled/SetEnabled (virtual; sends CM_ENABLEDCHANGED), GetVisible/SetVisible,
//                GetColor/SetColor, GetParentColor, GetFont() (TFont*), GetParentFont,
//                GetCaption/SetCaption == GetText/SetText (CM_TEXTCHANGED), Hint, ShowHint,
//                Align, Anchors, Constraints, Ctl3D, BiDiMode, PopupMenu, Cursor, drag/dock
//   Messages:    Perform(Msg, WParam, LParam) -> Result; WndProc -> Dispatch -> DefaultHandler
//   Painting:    Invalidate(), InvalidateClientArea(r), ScrollClientArea(r, dy), Repaint(),
//                Update()
//   Geometry:    ClientToScreen(TPoint), ScreenToClient(TPoint), ClientOrigin()
//   Dynamic ops: Click, DblClick, MouseDown/MouseUp/MouseMove, Resize, Changed (all virtual)
//   Events:      GetOnClick/SetOnClick, OnDblClick, OnMouseDown/Up/Move, OnResize,
//                OnCanResize, OnConstrainedResize, OnDragDrop/Over, OnEndDock/Drag,
//                OnStartDock/Drag, OnContextPopup (accessor pairs Get<E>/Set<E>)
//   Free functions: GetParentForm(control), GetWindowDC(control) (canvas over the whole window
//                rectangle, frame included; see Form.h for painting)
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/controls/ControlTypes.h"
#include "platform/graphics/Graphics.h"

class TWinControl;
class TCustomForm;
class TControl;

// Lines of a scrolled area that repeat with a period (a grid's rows): in every period only the
// lines First..Last-1 (counted from a period's start at Origin) differ from one period to the
// next, the others are alike in all of them, so a move by whole periods need not copy them.
struct TRepeatingLines {
  int Period = 0;
  int First = 0, Last = 0;
  int Origin = 0;
};

using TCanResizeEvent = TEvent<TObject*, int&, int&, bool&>;
using TConstrainedResizeEvent = TEvent<TObject*, int&, int&, int&, int&>;
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, bool&>;
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>;
using TStartDragEvent = TEvent<TObject*, TObject*&>;
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;

// Minimum and maximum size of a control (0: no limit).
class TSizeConstraints : public TPersistent {
  VRQ_CLASS(TSizeConstraints, TPersistent)
 public:
  explicit TSizeConstraints(TControl* Control = nullptr) : FControl(Control) {}
  int GetMaxHeight() const { return FMaxHeight; }
  int GetMaxWidth() const { return FMaxWidth; }
  int GetMinHeight() const { return FMinHeight; }
  int GetMinWidth() const { return FMinWidth; }
  void SetMaxHeight(int Value);
  void SetMaxWidth(int Value);
  void SetMinHeight(int Value);
  void SetMinWidth(int Value);
  void Assign(TPersistent* Source) override;
  TPersistent* GetOwner() override;
  // Clamps a proposed size.
  void Apply(int& Width, int& Height) const;
  // Multiplies the limits by M / D (the control's scaling applies them).
  void ScaleBy(int M, int D);

 private:
  void Changed();
  TControl* FControl = nullptr;
  int FMaxHeight = 0, FMaxWidth = 0, FMinHeight = 0, FMinWidth = 0;
};

class TControl : public TComponent {
  VRQ_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // --- messages
  intptr_t Perform(Cardinal Msg, uintptr_t WParam = 0, intptr_t LParam = 0);
  virtual void WndProc(TMessage& Message);
  void Dispatch(TMessage& Message) override;

  // --- parent and form
  TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  // --- bounds
  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect BoundsRect() const { return TRect{FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  // The client area in the control's own client coordinates (origin 0, 0).
  virtual TRect GetClientRect() const;
  int GetClientWidth() const;
  int GetClientHeight() const;
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);
  // Screen position of the client area's top-left corner.
  TPoint ClientOrigin() const;
  TPoint ClientToScreen(const TPoint& P) const;
  TPoint ScreenToClient(const TPoint& P) const;
  // Position of the client origin inside the form's client area.
  TPoint FormClientOrigin() const;

  // --- state
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent up to the form too.
  bool IsShowing() const;
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TFont* GetFont() const { return FFont.get(); }
  void SetFont(TFont* Value);
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  std::string GetText() const { return GetTextBuf(); }
  void SetText(const std::string& Value);
  std::string GetCaption() const { return GetTextBuf(); }
  void SetCaption(const std::string& Value) { SetText(Value); }
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value) { FShowHint = Value; FParentShowHint = false; }
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);
  TAlign GetAlign() const { return FAlign; }
  void SetAlign(TAlign Value);
  TAnchors GetAnchors() const { return FAnchors; }
  void SetAnchors(TAnchors Value) { FAnchors = Value; }
  TSizeConstraints* GetConstraints() const { return FConstraints.get(); }
  void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }
  bool GetCtl3D() const { return FCtl3D; }
  virtual void SetCtl3D(bool Value);
  bool GetParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool Value);
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode Value);
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool Value);
  virtual bool UseRightToLeftAlignment();
  virtual bool UseRightToLeftReading();
  TComponent* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TComponent* Value);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  TCursor GetDragCursor() const { return FDragCursor; }
  void SetDragCursor(TCursor Value) { FDragCursor = Value; }
  TDragKind GetDragKind() const { return FDragKind; }
  void SetDragKind(TDragKind Value) { FDragKind = Value; }
  TDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  bool GetAutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool Value) { FAutoSize = Value; }
  TControlStyle& ControlStyle() { return FControlStyle; }
  const TControlStyle& ControlStyle() const { return FControlStyle; }
  TControlState& ControlState() { return FControlState; }
  // True while the pointer is over this control.
  bool MouseInControl() const { return FMouseInControl; }

  // --- scaling for the display
  // Multiplies the control's pixel lengths by M / D: its bounds and size constraints, its own
  // font (one taken from the parent follows the parent's), and in descendants the lengths they
  // keep of their own (a grid's row height). A windowed control scales its children first, with
  // no anchoring or alignment in between. Forms are scaled through TCustomForm::ScaleTo.
  virtual void ChangeScale(int M, int D);
  // A length in design pixels as this control shows it, its form's scale applied: for the
  // parts drawn at fixed sizes (a spin button, a drop-down arrow, a check mark, a margin).
  int ScalePx(int V) const;
  // That scale in percent (100 off a form).
  int ScalePercent() const;

  // --- painting
  virtual void Invalidate();
  // Invalidates part of the client area (client coordinates) instead of the whole control.
  void InvalidateClientArea(const TRect& Area);
  // Moves the pixels already painted in part of the client area by DY (a scroll), as far as
  // the area is visible, and invalidates the strip it uncovers. False, with nothing moved, when
  // the pixels there cannot be trusted (not painted yet, or something there is waiting for a
  // repaint): the caller then invalidates the area instead. Lines, when given (Origin in client
  // coordinates), spares the copy of the lines that are alike in every period.
  bool ScrollClientArea(const TRect& Area, int DY, const TRepeatingLines* Lines = nullptr);
  // Paints pending invalid areas of the form now.
  void Update();
  void Repaint() { Invalidate(); Update(); }
  // True for controls with a window of their own (frame, client area, children).
  virtual bool IsWindowed() const { return false; }
  // True for controls that paint every pixel of their bounds whenever they paint, so that a
  // parent's background fill leaves them out: windowed controls, and graphic controls that
  // fill their background (a label that is not transparent, a button face).
  virtual bool IsOpaque() const { return false; }
  // True for forms, where the parent chain ends for painting and coordinates. A virtual call
  // instead of a type cast: invalidation asks it of every parent, many times a frame.
  virtual bool IsForm() const { return false; }
  // Offset of the client area inside the window rectangle (the frame's thickness).
  virtual TPoint GetClientOffset() const { return TPoint{0, 0}; }

  // --- what the form asks its controls (virtual queries: the form knows no control classes)
  // Alt+Key: a control whose caption marks Key ("&Name") acts on it and returns true (a label
  // focuses its FocusControl, a button is clicked, a check box toggled). A windowed control
  // passes the question on to its visible, enabled children in z-order.
  virtual bool DialogChar(char) { return false; }
  // A dialog key (Tab, Enter, Esc with any shift state) offered first to the control that has
  // the focus and then to each of its parents, innermost first; true when used (a page control
  // turns its pages on Ctrl+Tab).
  virtual bool FocusDialogKey(Word, TShiftState) { return false; }
  // A dialog key that neither the focused control nor the form used, offered to each shown,
  // enabled windowed control in tab order; true when used (Enter clicks the default button,
  // Esc the cancel button).
  virtual bool FormDialogKey(Word, TShiftState) { return false; }
  // While the control is its form's overlay (SetOverlay), the area it covers above every other
  // control, in client coordinates (empty: none), which takes the mouse there...
  virtual TRect OverlayRect() const { return TRect{}; }
  // ...and its painting, on a canvas over that area whose origin is the client origin.
  virtual void PaintOverlay(TCanvas&) {}
  // The pointer's shape over a point of the client area: the control's Cursor; crDefault lets
  // a control without a window show its parent's, and a windowed one its kind's own (an edit
  // an I-beam, else the arrow). A control may answer by place (a grid's column borders).
  virtual TCursor CursorAt(int X, int Y) const;

  // --- dynamic operations
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void Resize();
  virtual void Changed();
  void Loaded() override;

  // --- events
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnClick)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnDblClick)
  VRQ_EVENT_ACCESSORS(TMouseEvent, OnMouseDown)
  VRQ_EVENT_ACCESSORS(TMouseEvent, OnMouseUp)
  VRQ_EVENT_ACCESSORS(TMouseMoveEvent, OnMouseMove)
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnResize)
  VRQ_EVENT_ACCESSORS(TCanResizeEvent, OnCanResize)
  VRQ_EVENT_ACCESSORS(TConstrainedResizeEvent, OnConstrainedResize)
  VRQ_EVENT_ACCESSORS(TDragDropEvent, OnDragDrop)
  VRQ_EVENT_ACCESSORS(TDragOverEvent, OnDragOver)
  VRQ_EVENT_ACCESSORS(TEndDragEvent, OnEndDock)
  VRQ_EVENT_ACCESSORS(TEndDragEvent, OnEndDrag)
  VRQ_EVENT_ACCESSORS(TStartDragEvent, OnStartDock)
  VRQ_EVENT_ACCESSORS(TStartDragEvent, OnStartDrag)
  VRQ_EVENT_ACCESSORS(TContextPopupEvent, OnContextPopup)

  // Stored predicates of the parent-dependent properties.
  bool IsColorStored() const { return !FParentColor; }
  bool IsFontStored() const { return !FParentFont; }
  bool IsShowHintStored() const { return !FParentShowHint; }
  bool IsCtl3DStored() const { return !FParentCtl3D; }
  bool IsBiDiModeStored() const { return !FParentBiDiMode; }

 protected:
  // The window text; descendants with a text of their own (the edit) override these.
  virtual std::string GetTextBuf() const { return FText; }
  // Whether the text is Value (what SetText tests first); a control holding its text elsewhere
  // compares it there without a copy.
  virtual bool TextIs(const std::string& Value) const { return GetTextBuf() == Value; }
  virtual void SetTextBuf(const std::string& Value);
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // The default handling of WM_NCPAINT (the frame, on a canvas whose origin is the window's
  // top-left) and of WM_PAINT (the client area, origin at the client's top-left). The message's
  // WParam carries the TCanvas*.
  virtual void PaintNonClient(TCanvas& Canvas);
  virtual void Paint(TCanvas& Canvas);
  // WM_CONTEXTMENU: OnContextPopup, then the PopupMenu (when it is a TPopupMenu with
  // AutoPopup), then the control's own menu (DefaultHandler), then the parent's.
  void ContextMenu(TMessage& Message);
  // Called after the bounds changed (before Resize).
  virtual void BoundsChanged() {}
  void FontChanged(TObject* Sender);
  // Parent-dependent state follows the parent.
  virtual void ParentColorChanged();
  virtual void ParentFontChanged();

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FEnabled = true;
  bool FVisible = true;
  TColor FColor = clWindow;
  bool FParentColor = false;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  std::string FText;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TAlign FAlign = alNone;
  TAnchors FAnchors = TAnchors{akLeft, akTop};
  std::unique_ptr<TSizeConstraints> FConstraints;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  bool FParentBiDiMode = true;
  TComponent* FPopupMenu = nullptr;
  TCursor FCursor = crDefault;
  TCursor FDragCursor = crDrag;
  TDragKind FDragKind = dkDrag;
  TDragMode FDragMode = dmManual;
  bool FAutoSize = false;
  TControlStyle FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption,
                                              csDoubleClicks};
  TControlState FControlState;
  bool FMouseInControl = false;
  bool FInFontChange = false;
  // Coalescing of invalidations: the epoch in which this control last invalidated its area.
  // While no change that could uncover a pending area happened since (a paint taking the
  // pending areas, a move, a new parent, a new frame, a form going away), that area is still
  // pending and invalidating it again is a no-op.
  uint64_t FInvalidatedIn = 0;
  // Starts a new epoch: every control's next Invalidate records its area again.
  static void NewInvalidationEpoch();

  TNotifyEvent FOnClick, FOnDblClick, FOnResize;
  TMouseEvent FOnMouseDown, FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
  TCanResizeEvent FOnCanResize;
  TConstrainedResizeEvent FOnConstrainedResize;
  TDragDropEvent FOnDragDrop;
  TDragOverEvent FOnDragOver;
  TEndDragEvent FOnEndDock, FOnEndDrag;
  TStartDragEvent FOnStartDock, FOnStartDrag;
  TContextPopupEvent FOnContextPopup;

  friend class TWinControl;
  friend class TCustomForm;
};

// The form a control sits on (walking up the parents), or null.
TCustomForm* GetParentForm(const TControl* Control);

// A canvas over a control's whole window rectangle, frame included, with the origin at the
// window's top-left corner. It draws into the form's back buffer when the form has one;
// otherwise into a scratch bitmap (nothing shows). Release by destroying it.
std::unique_ptr<TCanvas> GetWindowDC(TControl* Control);
