#include "platform/controls/CheckBox.h"

#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csDoubleClicks};
  FColor = clBtnFace;
  FTabStop = true;
  FWidth = 97;
  FHeight = 17;
}

void TCheckBox::SetState(TCheckBoxState Value) {
  if (FState == Value) return;
  FState = Value;
  Invalidate();
  if (!ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

bool TCheckBox::DialogChar(char Key) {
  if (!IsAccel(Key, GetCaption())) return TWinControl::DialogChar(Key);
  if (CanFocus()) SetFocus();
  Toggle();
  return true;
}

void TCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbGrayed: SetState(cbChecked); break;
    default: SetState(cbUnchecked); break;
  }
}

void TCheckBox::DefaultHandler(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONUP: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      if (d->X >= 0 && d->Y >= 0 && d->X < FWidth && d->Y < FHeight) Toggle();
      return;
    }
    case WM_KEYUP:
      if (Message.WParam == VK_SPACE) Toggle();
      return;
    default:
      TWinControl::DefaultHandler(Message);
  }
}

void TCheckBox::Paint(TCanvas& Canvas) {
  TRect r{0, 0, FWidth, FHeight};
  FillRectColor(Canvas, r, FColor);
  const int box = ScalePx(13), gap = ScalePx(4);
  int by = (FHeight - box) / 2;
  int bx = FAlignment == taRightJustify ? 0 : FWidth - box;
  TRect br{bx, by, bx + box, by + box};
  DrawSunkenEdge(Canvas, br);
  TRect inner = br;
  inner.Inflate(-2, -2);
  FillRectColor(Canvas, inner, GetEnabled() && FState != cbGrayed ? clWindow : clBtnFace);
  if (FState != cbUnchecked)
    DrawCheckMark(Canvas, inner, GetEnabled() ? clWindowText : clGrayText, GlyphUnit(ScalePercent()));
  TRect tr = FAlignment == taRightJustify ? TRect{box + gap, 0, FWidth, FHeight}
                                           : TRect{0, 0, FWidth - box - gap, FHeight};
  SetCanvasFont(Canvas, FFont.get());
  if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
  DrawTextWithFont(Canvas, tr, StripAccel(FText), taLeftJustify, tlCenter);
  if (Focused()) {
    int w = TextWidthOf(FFont.get(), StripAccel(FText));
    DrawFocusRectOn(Canvas, TRect{tr.Left - 1, 0, tr.Left + w + 2, FHeight});
  }
}

VRQ_PUBLISH(TCheckBox) {
  TStdDefaults d{.Color = clBtnFace, .TabStop = true};
  p.Prop("Alignment", &TCheckBox::GetAlignment, &TCheckBox::SetAlignment)
      .Default(taRightJustify);
  p.Prop("AllowGrayed", &TCheckBox::GetAllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
  PublishStd<TCheckBox>(p, {"Anchors", "BiDiMode", "Caption"}, d);
  p.Prop("Checked", &TCheckBox::GetChecked, &TCheckBox::SetChecked).Default(false);
  PublishStd<TCheckBox>(p, {"Color", "Constraints", "Ctl3D", "DragCursor", "DragKind",
                            "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor",
                            "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                            "ShowHint"},
                        d);
  p.Prop("State", &TCheckBox::GetState, &TCheckBox::SetState).Default(cbUnchecked);
  PublishStd<TCheckBox>(p, {"TabOrder", "TabStop", "Visible", "OnClick", "OnDragDrop",
                            "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
                            "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                            "OnMouseUp", "OnStartDock", "OnStartDrag"},
                        d);
}
