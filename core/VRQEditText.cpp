#include "core/VRQEditText.h"

#include <algorithm>

#include "core/VRQNumbers.h"
#include "platform/controls/Form.h"
#include "platform/controls/Grid.h"
#include "platform/rtl/Locale.h"

std::string VRQZeroPad(std::string Text, int MaxLength) {
  if (MaxLength <= 0 || Text.empty()) return Text;
  const char Sign = Text[0] == '-' || Text[0] == '+' ? Text[0] : 0;
  if (Sign) Text.erase(0, 1);
  if (!Text.empty() && Text[0] >= '0' && Text[0] <= '9')
    Text = PadChLeftStr(Text, '0', static_cast<Byte>(Sign ? MaxLength - 1 : MaxLength));
  if (Sign) Text.insert(Text.begin(), Sign);
  return Text;
}

TCharSet VRQNumberChars(std::initializer_list<unsigned char> Extra, bool WithDecimalSeparator) {
  TCharSet S = TCharSet::Range('0', '9') + TCharSet(Extra);
  S.Include(static_cast<unsigned char>(ThousandSeparator));
  if (WithDecimalSeparator) S.Include(static_cast<unsigned char>(DecimalSeparator));
  return S;
}

TColor VRQEditBackground(const TVRQEditColors& Colors, bool Enabled, bool ReadOnly,
                         bool Focused) {
  if (!Enabled) return Colors.Disabled;
  if (ReadOnly) return Colors.RO;
  return Focused ? Colors.Focus : Colors.RW;
}

void VRQPaintFlatRings(TControl* Control, TColor Border, TColor Fill) {
  const TBrush BorderBrush(static_cast<TColor>(ColorToRGB(Border)));
  const TBrush FillBrush(static_cast<TColor>(ColorToRGB(Fill)));
  std::unique_ptr<TCanvas> DC = GetWindowDC(Control);
  TRect R{0, 0, Control->GetWidth(), Control->GetHeight()};
  DC->FrameRect(R, BorderBrush);
  R.Inflate(-1, -1);
  DC->FrameRect(R, FillBrush);
  R.Inflate(-1, -1);
  DC->FrameRect(R, FillBrush);
}

void VRQApplyEditColors(TWinControl& Edit, const TVRQEditColors& Colors, bool ReadOnly,
                        bool Focused, bool Flat, const std::function<void()>& Flatten) {
  if (Edit.GetParent() && Edit.GetParent()->InheritsFrom(TCustomGrid::StaticClass())) {
    const bool Editing = Edit.Focused();
    Edit.SetColor(Editing ? clWindow : clHighlight);
    Edit.GetFont()->SetColor(Editing ? clWindowText : clHighlightText);
  } else if (Flat) {
    Flatten();
  } else {
    Edit.SetColor(VRQEditBackground(Colors, Edit.GetEnabled(), ReadOnly, Focused));
  }
  Edit.Invalidate();
}

void VRQFlattenEdit(TWinControl& Edit, const TVRQEditColors& Colors, bool ReadOnly, bool Focused,
                    bool MouseOver, TColor BorderFocus, TColor BorderUnfocus) {
  const bool Active = !Edit.ComponentState().Contains(csDesigning) && (Focused || MouseOver);
  const TColor Fill = VRQEditBackground(Colors, Edit.GetEnabled(), ReadOnly, Active);
  Edit.SetColor(Fill);
  VRQPaintFlatRings(&Edit, Active ? BorderFocus : BorderUnfocus, Fill);
}

uint32_t VRQAlignmentStyle(TAlignment Alignment) {
  switch (Alignment) {
    case taRightJustify: return ES_RIGHT;
    case taCenter: return ES_CENTER;
    case taLeftJustify: break;
  }
  return ES_LEFT;
}

bool VRQMoveFocus(TControl* Control, bool Previous) {
  TCustomForm* Form = GetParentForm(Control);
  if (!Form) return false;
  Form->Perform(WM_NEXTDLGCTL, Previous ? 1 : 0, 0);
  return true;
}

void VRQArrowsAsTabKey(TControl* Control, Word& Key, TShiftState Shift) {
  if (VRQArrowsAsTab && Shift.Empty() && (Key == VK_UP || Key == VK_DOWN) &&
      VRQMoveFocus(Control, Key == VK_UP))
    Key = 0;
}

bool VRQInputOverNullText(TCustomEdit& Edit, TMessage& Message,
                          const std::function<void(TMessage&)>& PassOn) {
  if (Message.Msg == WM_CHAR && Message.WParam == 8) return false;
  const std::string Before = Edit.GetText();
  Edit.SelectAll();
  PassOn(Message);
  return Edit.GetText() != Before;
}

bool VRQDeleteKey(Word Key, TShiftState Shift) { return Key == VK_DELETE && !Shift.Contains(ssShift); }

void VRQRedisplayKeepingCaret(TCustomEdit& Edit, const std::function<void()>& Redisplay) {
  const int FromEnd = std::max(0, static_cast<int>(Edit.GetText().size()) - Edit.GetSelStart());
  Redisplay();
  Edit.SetSelStart(std::max(0, static_cast<int>(Edit.GetText().size()) - FromEnd));
}
