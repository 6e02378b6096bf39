#include "platform/controls/Label.h"

#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = TControlStyle{csSetCaption, csOpaque, csClickEvents, csDoubleClicks};
  FColor = clBtnFace;
  FParentColor = true;
  FAutoSize = true;
  FWidth = 65;
  FHeight = 17;
}

void TLabel::Dispatch(TMessage& Message) {
  TGraphicControl::Dispatch(Message);
  if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED) AdjustBounds();
}

std::string TLabel::ShownText() const { return FShowAccelChar ? StripAccel(FText) : FText; }

bool TLabel::DialogChar(char Key) {
  if (!FShowAccelChar || !IsAccel(Key, GetCaption())) return false;
  if (!FFocusControl || !FFocusControl->CanFocus()) return false;
  // A container that is no tab stop of its own (a panel around an edit and its buttons) hands
  // the accelerator on to its first tab stop: focused itself, it would take the keys typed next
  // and drop them.
  TWinControl* target = FFocusControl;
  if (!target->GetTabStop())
    if (TWinControl* inner = target->FindNextControl(nullptr, true, true, false)) target = inner;
  target->SetFocus();
  return true;
}

void TLabel::AdjustBounds() {
  if (!FAutoSize || ComponentState().Contains(csLoading)) return;
  std::string shown = ShownText();
  const std::string& t = shown.empty() ? std::string(1, ' ') : shown;
  int h = TextHeightOf(FFont.get());
  if (FWordWrap) {
    int lines = static_cast<int>(WrapText(FFont.get(), t, FWidth).size());
    SetBounds(FLeft, FTop, FWidth, h * (lines < 1 ? 1 : lines));
    return;
  }
  int w = TextWidthOf(FFont.get(), t);
  int left = FLeft;
  if (FAlignment == taRightJustify) left = FLeft + FWidth - w;
  else if (FAlignment == taCenter) left = FLeft + (FWidth - w) / 2;
  SetBounds(left, FTop, w, h);
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}
void TLabel::SetLayout(TTextLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}
void TLabel::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  AdjustBounds();
}
void TLabel::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  AdjustBounds();
  Invalidate();
}
void TLabel::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  Invalidate();
}
void TLabel::SetShowAccelChar(bool Value) {
  if (FShowAccelChar == Value) return;
  FShowAccelChar = Value;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetFocusControl(TWinControl* Value) {
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = Value;
  if (Value) Value->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TLabel::Paint(TCanvas& Canvas) {
  TRect r{0, 0, FWidth, FHeight};
  if (!FTransparent) FillRectColor(Canvas, r, FColor);
  SetCanvasFont(Canvas, FFont.get());
  if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
  DrawCaption(Canvas, r);
}

void TLabel::DrawCaption(TCanvas& Canvas, const TRect& R) const {
  std::string t = ShownText();
  if (FWordWrap) {
    auto lines = WrapText(FFont.get(), t, R.Width());
    int h = TextHeightOf(FFont.get());
    int total = h * static_cast<int>(lines.size());
    int y = R.Top + (FLayout == tlCenter   ? (R.Height() - total) / 2
                     : FLayout == tlBottom ? R.Height() - total
                                           : 0);
    for (const auto& line : lines) {
      DrawTextWithFont(Canvas, TRect{R.Left, y, R.Right, y + h}, line, FAlignment, tlTop);
      y += h;
    }
    return;
  }
  DrawTextWithFont(Canvas, R, t, FAlignment, FLayout);
}

VRQ_PUBLISH(TLabel) {
  TStdDefaults d{.Color = clBtnFace, .ParentColor = true, .AutoSize = true};
  PublishStd<TLabel>(p, {"Align"}, d);
  p.Prop("Alignment", &TLabel::GetAlignment, &TLabel::SetAlignment).Default(taLeftJustify);
  PublishStd<TLabel>(p, {"Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints",
                         "DragCursor", "DragKind", "DragMode", "Enabled"},
                     d);
  p.Prop("FocusControl", &TLabel::GetFocusControl, &TLabel::SetFocusControl);
  PublishStd<TLabel>(p, {"Font", "ParentBiDiMode", "ParentColor", "ParentFont",
                         "ParentShowHint", "PopupMenu"},
                     d);
  p.Prop("ShowAccelChar", &TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
  PublishStd<TLabel>(p, {"ShowHint"}, d);
  p.Prop("Transparent", &TLabel::GetTransparent, &TLabel::SetTransparent).Default(false);
  p.Prop("Layout", &TLabel::GetLayout, &TLabel::SetLayout).Default(tlTop);
  PublishStd<TLabel>(p, {"Visible"}, d);
  p.Prop("WordWrap", &TLabel::GetWordWrap, &TLabel::SetWordWrap).Default(false);
  PublishStd<TLabel>(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock",
                         "OnStartDrag"},
                     d);
}
