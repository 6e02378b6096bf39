// TCustomPanel / TPanel: a container with bevels and a centred caption.
//
// Key API: GetBevelOuter/SetBevelOuter (bvRaised), GetBevelInner/SetBevelInner (bvNone),
//   GetBevelWidth/SetBevelWidth (1), GetBorderWidth/SetBorderWidth (0), GetBorderStyle /
//   SetBorderStyle (bsNone; bsSingle adds a sunken frame), GetAlignment/SetAlignment
//   (taCenter), GetFullRepaint/SetFullRepaint (true), Caption, Color (clBtnFace). A panel
//   parents other controls; it takes the focus only through SetFocus (TabStop false), and its
//   DoEnter / Resize / Loaded are the dynamic operations composites override.
#pragma once
#include "platform/controls/WinControl.h"

class TCustomPanel : public TCustomControl {
  VRQ_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* AOwner);

  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool GetFullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool Value) { FFullRepaint = Value; }
  // The client area inside the bevels and the border (where aligned children go).
  TRect InnerRect() const;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void Paint(TCanvas& Canvas) override;

  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
  TAlignment FAlignment = taCenter;
  bool FFullRepaint = true;
};

class TPanel : public TCustomPanel {
  VRQ_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};
