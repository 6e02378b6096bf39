// TButton and TBitBtn: push buttons with a window (they take the focus).
//
// Key API (TButton): Caption, GetModalResult/SetModalResult (a click sets the parent form's
//   ModalResult, which ends a modal form), GetDefault/SetDefault (Enter on the form clicks it),
//   GetCancel/SetCancel (Esc clicks it), virtual Click() (OnClick). Space or Enter on a focused
//   button clicks it.
// TBitBtn adds Kind (bkOK: "OK", mrOk, Default; bkCancel: "Cancel", mrCancel, Cancel; bkYes,
//   bkNo, bkAbort, bkRetry, bkIgnore, bkAll, bkHelp; bkClose closes the form), Glyph, NumGlyphs,
//   Layout, Margin, Spacing. A standard kind draws its own mark when no glyph is set.
#pragma once
#include <memory>

#include "platform/controls/WinControl.h"

class TButton : public TWinControl {
  VRQ_CLASS(TButton, TWinControl)
 public:
  explicit TButton(TComponent* AOwner);
  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  void Click() override;
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool Value);
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word Key, TShiftState Shift) const override;
  // Its accelerator focuses and clicks it; Enter clicks the default button, Esc the cancel one.
  bool DialogChar(char Key) override;
  bool FormDialogKey(Word Key, TShiftState Shift) override;
  // Pressed: the left button is held down over it (or Space is held).
  bool IsPressed() const { return FPressed; }

 protected:
  void Paint(TCanvas& Canvas) override;
  void PaintNonClient(TCanvas&) override {}
  virtual void PaintContent(TCanvas& Canvas, const TRect& R, bool Pressed);
  TModalResult FModalResult = mrNone;
  bool FDefault = false;
  bool FCancel = false;
  bool FPressed = false;
};

class TBitBtn : public TButton {
  VRQ_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;
  void Click() override;
  TBitBtnKind GetKind() const { return FKind; }
  void SetKind(TBitBtnKind Value);
  TBitmap* GetGlyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* Value);
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Value) { FNumGlyphs = Value < 1 ? 1 : (Value > 4 ? 4 : Value); Invalidate(); }
  TButtonLayout GetLayout() const { return FLayout; }
  void SetLayout(TButtonLayout Value) { FLayout = Value; Invalidate(); }
  int GetMargin() const { return FMargin; }
  void SetMargin(int Value) { FMargin = Value; Invalidate(); }
  int GetSpacing() const { return FSpacing; }
  void SetSpacing(int Value) { FSpacing = Value; Invalidate(); }
  // Stored predicates: values a standard kind gives are not written.
  bool IsCaptionStored() const;
  bool IsModalResultStored() const;
  bool IsDefaultStored() const;
  bool IsCancelStored() const;
  // The caption and modal result a kind gives.
  static const char* KindCaption(TBitBtnKind Kind);
  static TModalResult KindModalResult(TBitBtnKind Kind);

 protected:
  void PaintContent(TCanvas& Canvas, const TRect& R, bool Pressed) override;
  TBitBtnKind FKind = bkCustom;
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
};
