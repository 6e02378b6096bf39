// The shared machinery of the suite's composite controls: a core panel that owns one inner edit
// and, at the edit's right, a column of buttons (the spin edits' up and down buttons, the
// calculator edits' calculator button). Each composite class keeps a TVRQComposite beside its
// own state and writes only what differs between composites; this piece holds what they share:
//
//   - the panel's own look (caption " ", no bevel, no tab stop of its own: Tab reaches the
//     inner edit) and the layout for a client size (inner edit at the left, full height; the
//     buttons in one column of a fixed width, sharing the height, the first taking the odd
//     pixel);
//   - Enabled held by the children (the buttons, then the inner edit), so that the inner edit
//     shows its disabled colours while the panel itself stays enabled;
//   - the focus handed to the inner edit, and the round trip (panel, then inner edit) with
//     which a button click first finishes the typing in the inner edit;
//   - the arrows-as-Tab hold (TVRQArrowsHold);
//   - the forwarded mouse and key events (VRQ_COMPOSITE_EVENTS);
//   - property copies and forwarders declared one line each (VRQ_COMPOSITE_COPY,
//     VRQ_COMPOSITE_INNER; in the published list, TPublisher::Forward).
//
// A composite class names its inner edit member FInner and its TVRQComposite FParts.
#pragma once
#include <vector>

#include "core/VRQCustomPanel.h"
#include "core/VRQGlobals.h"
#include "platform/controls/Publish.h"

// Holds the core switch VRQArrowsAsTab off while a composite's inner edit has the focus, so that
// Up and Down reach the composite instead of moving the focus. Hold saves the switch and clears
// it; Release puts the saved value back. The hold is its own record: a Release without a Hold
// (the Arrows option changed while focused, a second exit) leaves the switch alone, and a hold
// still in place when the composite goes is released then.
class TVRQArrowsHold {
 public:
  TVRQArrowsHold() = default;
  TVRQArrowsHold(const TVRQArrowsHold&) = delete;
  TVRQArrowsHold& operator=(const TVRQArrowsHold&) = delete;
  ~TVRQArrowsHold() { Release(); }

  void Hold();
  void Release();
  bool Holding() const { return FHolding; }

 private:
  bool FHolding = false;
  bool FSaved = false;
};

class TVRQComposite {
 public:
  explicit TVRQComposite(TVRQCustomPanel& Panel) : FPanel(Panel) {}
  TVRQComposite(const TVRQComposite&) = delete;
  TVRQComposite& operator=(const TVRQComposite&) = delete;

  // --- the children, registered in creation order (the composite creates them, owned and
  // parented by the panel, and frees them in the same order through Destroy)
  void SetInner(TWinControl* Inner) { FInner = Inner; }
  void AddButton(TControl* Button) { FButtons.push_back(Button); }
  TWinControl* Inner() const { return FInner; }
  TControl* Button(size_t Index) const { return FButtons.at(Index); }
  size_t ButtonCount() const { return FButtons.size(); }
  // Frees the inner edit and then the buttons, while the composite is still whole.
  void Destroy();

  // --- look and layout
  // The panel's size and look after its children exist: the size (which lays the children
  // out), caption " ", no outer bevel, no tab stop of its own.
  void InitPanel(int Height, int Width);
  // The inner edit takes the client width less the button column and the client height; the
  // buttons share the column's height, the last ones Height / count each, the first the rest.
  void Layout(int ButtonWidth) const;

  // --- state held by the children
  // The buttons (in order) and then the inner edit take the value; the panel stays enabled.
  void SetEnabled(bool Value) const;

  // --- focus
  // The inner edit takes the focus when it can (a composite being entered hands it on).
  void FocusInner() const;
  // The panel takes the focus, then the inner edit: an inner edit that had it runs its exit
  // sequence (the typed text is converted and written to the record) and its enter sequence.
  void FocusRoundTrip() const;

  // --- forwarded events
  // The mouse-move handler goes to the inner edit and every button.
  void SetOnMouseMove(const TMouseMoveEvent& Value) const;

 private:
  TVRQCustomPanel& FPanel;
  TWinControl* FInner = nullptr;
  std::vector<TControl*> FButtons;
};

// The screen point at which a pop-up of Width x Height (a composite's calculator) opens for
// Control: its top-left corner under the control's bottom-left corner; above the control when
// the pop-up would pass the screen's bottom edge, and moved left onto the screen's right edge
// when it would pass that. The control's position is converted to the screen through its
// parent (the window its Left and Top are measured in), or through its owner when it has no
// parent and the owner is a control.
TPoint VRQPopupOrigin(const TControl& Control, int Width, int Height);

// A property the composite keeps a copy of: the getter returns the copy (a change made on the
// inner edit directly, or by its data link, is not seen through the composite); the setter
// stores a different value and passes it to the inner edit's InnerSetter.
#define VRQ_COMPOSITE_COPY(Type, Name, InnerSetter, Initial) \
 public:                                                     \
  Type Get##Name() const { return F##Name; }                 \
  void Set##Name(Type Value) {                        \
    if (F##Name == Value) return;                            \
    F##Name = Value;                                         \
    FInner->InnerSetter(Value);                              \
  }                                                          \
                                                             \
 private:                                                    \
  Type F##Name = Initial;

// A property the composite keeps nothing of: read and written on the inner edit (C++ access;
// the published list uses TPublisher::Forward with the inner edit's own declaration).
#define VRQ_COMPOSITE_INNER(Type, Name)                               \
 public:                                                              \
  Type Get##Name() const { return FInner->Get##Name(); }              \
  void Set##Name(Type Value) { FInner->Set##Name(Value); }

// The events a composite forwards: the click, double-click and mouse handlers are stored on the
// inner edit and on the composite (each raises them with itself as sender), the mouse-move
// handler also on the buttons, the key-up handler on the inner edit only. Reading one gives the
// inner edit's handler.
#define VRQ_COMPOSITE_EVENTS                                                     \
 public:                                                                        \
  const TNotifyEvent& GetOnClick() const { return FInner->GetOnClick(); }       \
  void SetOnClick(const TNotifyEvent& Value) {                                  \
    FInner->SetOnClick(Value);                                                  \
    FOnClick = Value;                                                           \
  }                                                                             \
  const TNotifyEvent& GetOnDblClick() const { return FInner->GetOnDblClick(); } \
  void SetOnDblClick(const TNotifyEvent& Value) {                               \
    FInner->SetOnDblClick(Value);                                               \
    FOnDblClick = Value;                                                        \
  }                                                                             \
  const TMouseEvent& GetOnMouseDown() const { return FInner->GetOnMouseDown(); } \
  void SetOnMouseDown(const TMouseEvent& Value) {                               \
    FInner->SetOnMouseDown(Value);                                              \
    FOnMouseDown = Value;                                                       \
  }                                                                             \
  const TMouseEvent& GetOnMouseUp() const { return FInner->GetOnMouseUp(); }    \
  void SetOnMouseUp(const TMouseEvent& Value) {                                 \
    FInner->SetOnMouseUp(Value);                                                \
    FOnMouseUp = Value;                                                         \
  }                                                                             \
  const TMouseMoveEvent& GetOnMouseMove() const { return FInner->GetOnMouseMove(); } \
  void SetOnMouseMove(const TMouseMoveEvent& Value) {                           \
    FParts.SetOnMouseMove(Value);                                               \
    FOnMouseMove = Value;                                                       \
  }                                                                             \
  const TKeyEvent& GetOnKeyUp() const { return FInner->GetOnKeyUp(); }          \
  void SetOnKeyUp(const TKeyEvent& Value) { FInner->SetOnKeyUp(Value); }        \
                                                                                \
 private:

// The platform overrides every composite makes the same way: actions and bidirectional layout
// follow the inner edit, Enabled is set on the children, a new size lays them out (ButtonWidth
// being the width of the button column).
#define VRQ_COMPOSITE_OVERRIDES(ButtonWidth)                                             \
 public:                                                                                 \
  bool ExecuteAction(TBasicAction* Action) override { return FInner->ExecuteAction(Action); } \
  bool UpdateAction(TBasicAction* Action) override { return FInner->UpdateAction(Action); }   \
  bool UseRightToLeftAlignment() override { return FInner->UseRightToLeftAlignment(); }      \
  void SetEnabled(bool Value) override { FParts.SetEnabled(Value); }                         \
  void Resize() override {                                                                   \
    FParts.Layout(ScalePx(ButtonWidth));                                                     \
    inherited::Resize();                                                                     \
  }                                                                                          \
                                                                                             \
 private:

// The platform properties a composite re-publishes from its panel, kept on the composite
// itself, with the size its constructor gives as the streaming default of Height and Width.
template <class C, class P>
void PublishCompositePanel(P& p, int Height, int Width) {
  p.Prop("Height", &C::GetHeight, &C::SetHeight).Default(Height);
  p.Prop("Width", &C::GetWidth, &C::SetWidth).Default(Width);
  PublishStd<C>(p,
                {"Anchors", "AutoSize", "BiDiMode", "Color", "Constraints", "DragCursor",
                 "DragKind", "DragMode", "Enabled", "FullRepaint", "Font", "ParentBiDiMode",
                 "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                 "ShowHint", "TabOrder", "Visible", "OnCanResize", "OnConstrainedResize",
                 "OnDragDrop", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnResize",
                 "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnKeyUp"},
                TStdDefaults{.Color = clBtnFace});
}

// The copies every composite around one of the suite's edits keeps of its inner edit's
// properties (see VRQ_COMPOSITE_COPY). The colours and the null text start as the edit's own
// do, from the core globals at construction; Alignment starts right-justified, as the
// composite sets its edit.
#define VRQ_COMPOSITE_EDIT_COPIES                                                      \
  VRQ_COMPOSITE_COPY(TAlignment, Alignment, SetAlignment, taRightJustify)              \
  VRQ_COMPOSITE_COPY(bool, AllowKbdNull, SetAllowKbdNull, true)                        \
  VRQ_COMPOSITE_COPY(bool, BlankWhenZero, SetBlankWhenZero, false)                     \
  VRQ_COMPOSITE_COPY(bool, BlankWhenNull, SetBlankWhenNull, false)                     \
  VRQ_COMPOSITE_COPY(TColor, ColorBorderFocus, SetColorBorderFocus, clWindowText)      \
  VRQ_COMPOSITE_COPY(TColor, ColorBorderUnfocus, SetColorBorderUnfocus, clWindow)      \
  VRQ_COMPOSITE_COPY(TColor, ColorDisabled, SetColorDisabled, clBtnFace)               \
  VRQ_COMPOSITE_COPY(TColor, ColorFocus, SetColorFocus, clWindow)                      \
  VRQ_COMPOSITE_COPY(TColor, ColorRO, SetColorRO, VRQROColor)                          \
  VRQ_COMPOSITE_COPY(TColor, ColorRW, SetColorRW, clWindow)                            \
  VRQ_COMPOSITE_COPY(bool, Null, SetNull, false)                                       \
  VRQ_COMPOSITE_COPY(std::string, NullStr, SetNullStr, VRQNullStr)                     \
  VRQ_COMPOSITE_COPY(bool, TabStop, SetTabStop, true)                                  \
 public:                                                                               \
  /* NullStr is written only while it is not the suite-wide null text and is shown. */ \
  bool IsNullStrStored() const { return FNullStr != VRQNullStr && !FBlankWhenNull; }   \
                                                                                       \
 private:

// The published colour copies, in the order every composite around an edit declares them.
template <class C, class P>
void PublishCompositeColors(P& p) {
  p.Prop("ColorBorderFocus", &C::GetColorBorderFocus, &C::SetColorBorderFocus)
      .Default(clWindowText);
  p.Prop("ColorBorderUnfocus", &C::GetColorBorderUnfocus, &C::SetColorBorderUnfocus)
      .Default(clWindow);
  p.Prop("ColorDisabled", &C::GetColorDisabled, &C::SetColorDisabled).Default(clBtnFace);
  p.Prop("ColorFocus", &C::GetColorFocus, &C::SetColorFocus).Default(clWindow);
  p.Prop("ColorRO", &C::GetColorRO, &C::SetColorRO).Default(static_cast<TColor>(13417909));
  p.Prop("ColorRW", &C::GetColorRW, &C::SetColorRW).Default(clWindow);
}
