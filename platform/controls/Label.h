// TLabel: a caption painted on its parent (no window, no focus).
//
// Key API: Caption, GetAlignment/SetAlignment (taLeftJustify), GetLayout/SetLayout (tlTop),
//   GetAutoSize/SetAutoSize (true: the size follows the text), GetWordWrap/SetWordWrap,
//   GetTransparent/SetTransparent, GetShowAccelChar/SetShowAccelChar (true: '&' marks an
//   accelerator and is not shown; "&&" shows one '&'), GetFocusControl/SetFocusControl,
//   Color (clBtnFace, ParentColor true).
#pragma once
#include "platform/controls/WinControl.h"

class TLabel : public TGraphicControl {
  VRQ_CLASS(TLabel, TGraphicControl)
 public:
  explicit TLabel(TComponent* AOwner);
  void Dispatch(TMessage& Message) override;
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout Value);
  void SetAutoSize(bool Value) override;
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  bool IsOpaque() const override { return !FTransparent; }
  bool GetShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool Value);
  TWinControl* GetFocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* Value);
  // The caption as shown (accelerator marks removed when ShowAccelChar).
  std::string ShownText() const;
  // Sizes the label to its text (AutoSize); labels that lay out their text differently
  // override it.
  virtual void AdjustBounds();
  // Its accelerator (when ShowAccelChar) focuses FocusControl, if that can take the focus.
  bool DialogChar(char Key) override;
  void Loaded() override;

 protected:
  void Paint(TCanvas& Canvas) override;
  // The caption laid out in R (alignment, layout, word wrap) in the canvas's current font.
  void DrawCaption(TCanvas& Canvas, const TRect& R) const;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FTransparent = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
};
