#include "platform/controls/Button.h"

#include "platform/controls/Draw.h"
#include "platform/controls/Form.h"
#include "platform/controls/Publish.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FColor = clBtnFace;
  FTabStop = true;
  FWidth = 75;
  FHeight = 25;
}

void TButton::SetDefault(bool Value) {
  if (FDefault == Value) return;
  FDefault = Value;
  Invalidate();
}

bool TButton::WantsKey(Word Key, TShiftState) const { return Key == VK_RETURN; }

bool TButton::DialogChar(char Key) {
  if (!IsAccel(Key, GetCaption())) return TWinControl::DialogChar(Key);
  if (CanFocus()) SetFocus();
  Click();
  return true;
}

bool TButton::FormDialogKey(Word Key, TShiftState Shift) {
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return false;
  if (!(Key == VK_RETURN && FDefault) && !(Key == VK_ESCAPE && FCancel)) return false;
  Click();
  return true;
}

void TButton::Click() {
  if (FModalResult != mrNone)
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
  TWinControl::Click();
}

void TButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
      FPressed = true;
      Invalidate();
      break;
    case WM_LBUTTONUP:
      FPressed = false;
      Invalidate();
      break;
    default:
      break;
  }
  TWinControl::Dispatch(Message);
}

void TButton::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
      if (Message.WParam == VK_RETURN) Click();
      else if (Message.WParam == VK_SPACE) {
        FPressed = true;
        Invalidate();
      }
      return;
    case WM_KEYUP:
      if (Message.WParam == VK_SPACE && FPressed) {
        FPressed = false;
        Invalidate();
        Click();
      }
      return;
    default:
      TWinControl::DefaultHandler(Message);
  }
}

void TButton::Paint(TCanvas& Canvas) {
  TRect r{0, 0, FWidth, FHeight};
  FillRectColor(Canvas, r, FColor);
  bool focused = Focused();
  TRect face = r;
  if (FDefault || focused) {
    FrameRectColor(Canvas, face, clWindowFrame);
    face.Inflate(-1, -1);
  }
  DrawButtonFace(Canvas, face, FPressed, false);
  PaintContent(Canvas, face, FPressed);
  if (focused) {
    TRect fr = face;
    fr.Inflate(-4, -4);
    DrawFocusRectOn(Canvas, fr);
  }
}

void TButton::PaintContent(TCanvas& Canvas, const TRect& R, bool Pressed) {
  TRect tr = R;
  if (Pressed) tr.Offset(1, 1);
  SetCanvasFont(Canvas, FFont.get());
  if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
  DrawTextWithFont(Canvas, tr, StripAccel(FText), taCenter, tlCenter);
}

// --- TBitBtn

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {}
TBitBtn::~TBitBtn() = default;

const char* TBitBtn::KindCaption(TBitBtnKind Kind) {
  switch (Kind) {
    case bkOK: return "OK";
    case bkCancel: return "Cancel";
    case bkHelp: return "&Help";
    case bkYes: return "&Yes";
    case bkNo: return "&No";
    case bkClose: return "&Close";
    case bkAbort: return "Abort";
    case bkRetry: return "&Retry";
    case bkIgnore: return "&Ignore";
    case bkAll: return "&All";
    default: return "";
  }
}

TModalResult TBitBtn::KindModalResult(TBitBtnKind Kind) {
  switch (Kind) {
    case bkOK: return mrOk;
    case bkCancel: return mrCancel;
    case bkYes: return mrYes;
    case bkNo: return mrNo;
    case bkAbort: return mrAbort;
    case bkRetry: return mrRetry;
    case bkIgnore: return mrIgnore;
    case bkAll: return mrAll;
    default: return mrNone;
  }
}

void TBitBtn::SetKind(TBitBtnKind Value) {
  if (FKind == Value) return;
  FKind = Value;
  if (Value != bkCustom) {
    SetCaption(KindCaption(Value));
    FModalResult = KindModalResult(Value);
    FDefault = Value == bkOK || Value == bkYes;
    FCancel = Value == bkCancel || Value == bkNo;
  }
  Invalidate();
}

void TBitBtn::SetGlyph(TBitmap* Value) {
  FGlyph->Assign(Value);
  Invalidate();
}

bool TBitBtn::IsCaptionStored() const { return FKind == bkCustom || FText != KindCaption(FKind); }
bool TBitBtn::IsModalResultStored() const {
  return FKind == bkCustom || FModalResult != KindModalResult(FKind);
}
bool TBitBtn::IsDefaultStored() const {
  return FKind == bkCustom || FDefault != (FKind == bkOK || FKind == bkYes);
}
bool TBitBtn::IsCancelStored() const {
  return FKind == bkCustom || FCancel != (FKind == bkCancel || FKind == bkNo);
}

void TBitBtn::Click() {
  if (FKind == bkClose) {
    if (TCustomForm* form = GetParentForm(this)) form->Close();
    TWinControl::Click();
    return;
  }
  TButton::Click();
}

void TBitBtn::PaintContent(TCanvas& Canvas, const TRect& R, bool Pressed) {
  TRect tr = R;
  if (Pressed) tr.Offset(1, 1);
  SetCanvasFont(Canvas, FFont.get());
  if (GlyphIsEmpty(FGlyph.get()) && FKind != bkCustom) {
    DrawKindGlyph(Canvas, tr, FKind, StripAccel(FText), GetEnabled(), GlyphUnit(ScalePercent()));
    return;
  }
  DrawGlyphAndCaption(Canvas, tr, FGlyph.get(), FNumGlyphs, GetEnabled() ? 0 : 1, FText, FLayout,
                      FMargin < 0 ? FMargin : ScalePx(FMargin), ScalePx(FSpacing), GetEnabled(),
                      GlyphUnit(ScalePercent()));
}

VRQ_PUBLISH(TButton) {
  TStdDefaults d{.Color = clBtnFace, .TabStop = true};
  PublishStd<TButton>(p, {"Anchors", "BiDiMode"}, d);
  p.Prop("Cancel", &TButton::GetCancel, &TButton::SetCancel).Default(false);
  PublishStd<TButton>(p, {"Caption", "Constraints"}, d);
  p.Prop("Default", &TButton::GetDefault, &TButton::SetDefault).Default(false);
  PublishStd<TButton>(p, {"DragCursor", "DragKind", "DragMode", "Enabled", "Font"}, d);
  p.Prop("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult).Default(0);
  PublishStd<TButton>(p, {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu",
                          "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick", "OnEnter",
                          "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
                          "OnMouseMove", "OnMouseUp"},
                      d);
}

VRQ_PUBLISH(TBitBtn) {
  // Redeclared so that values given by the kind are not written.
  p.Prop("Cancel", &TBitBtn::GetCancel, &TBitBtn::SetCancel)
      .Default(false)
      .Stored(&TBitBtn::IsCancelStored);
  p.Prop("Caption", &TBitBtn::GetCaption, &TBitBtn::SetCaption)
      .Stored(&TBitBtn::IsCaptionStored);
  p.Prop("Default", &TBitBtn::GetDefault, &TBitBtn::SetDefault)
      .Default(false)
      .Stored(&TBitBtn::IsDefaultStored);
  p.Prop("ModalResult", &TBitBtn::GetModalResult, &TBitBtn::SetModalResult)
      .Default(0)
      .Stored(&TBitBtn::IsModalResultStored);
  p.Prop("Glyph", &TBitBtn::GetGlyph, &TBitBtn::SetGlyph);
  p.Prop("Kind", &TBitBtn::GetKind, &TBitBtn::SetKind).Default(bkCustom);
  p.Prop("Layout", &TBitBtn::GetLayout, &TBitBtn::SetLayout).Default(blGlyphLeft);
  p.Prop("Margin", &TBitBtn::GetMargin, &TBitBtn::SetMargin).Default(-1);
  p.Prop("NumGlyphs", &TBitBtn::GetNumGlyphs, &TBitBtn::SetNumGlyphs).Default(1);
  p.Prop("Spacing", &TBitBtn::GetSpacing, &TBitBtn::SetSpacing).Default(4);
}
