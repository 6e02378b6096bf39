// TSpeedButton: a button without a window of its own (no focus), with a glyph, a flat look and
// a latched Down state for grouped buttons.
//
// Key API: GetGlyph/SetGlyph (TBitmap*, owned copy; NumGlyphs images side by side: up,
//   disabled, down, exclusive), GetNumGlyphs/SetNumGlyphs, GetFlat/SetFlat, GetDown/SetDown,
//   GroupIndex, AllowAllUp, Caption, Layout, Margin, Spacing, Transparent, State() (bsUp,
//   bsDisabled, bsDown, bsExclusive), virtual Click() (OnClick).
// Mouse: the left button pressed over the button shows it down (State bsDown) and MouseDown
//   runs (OnMouseDown); moving off and back follows; releasing over it raises Click. Descendants
//   (auto-repeating buttons) override MouseDown / MouseUp and read IsPressed().
// Look: raised 3D face; flat: no frame until the pointer is over it (raised) or it is pressed
//   (sunken); the glyph is centred with the caption beside it.
#pragma once
#include <memory>

#include "platform/controls/WinControl.h"

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
VRQ_ENUM(TButtonState, "bsUp", "bsDisabled", "bsDown", "bsExclusive");

class TSpeedButton : public TGraphicControl {
  VRQ_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  void Dispatch(TMessage& Message) override;

  TBitmap* GetGlyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* Value);
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool Value);
  bool GetDown() const { return FDown; }
  void SetDown(bool Value);
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value) { FGroupIndex = Value; }
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  int GetMargin() const { return FMargin; }
  void SetMargin(int Value);
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int Value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  bool IsOpaque() const override { return !FFlat || !FTransparent; }
  TButtonState State() const { return FState; }
  // The left button went down on the button and has not been released yet.
  bool IsPressed() const { return FDragging; }

  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 protected:
  void Paint(TCanvas& Canvas) override;
  void GlyphChanged(TObject* Sender);
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  bool FFlat = false;
  bool FDown = false;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
  bool FTransparent = true;
  TButtonState FState = bsUp;
  bool FDragging = false;

 private:
  void UpdateExclusive();
};
