#include "platform/controls/MessageForm.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Application.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Screen.h"

namespace {

struct TBoxButton {
  int Id;
  const char* Caption;
};

std::vector<TBoxButton> ButtonsOf(uint32_t Flags) {
  switch (Flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;

}  // namespace

int MessageBoxEscapeAnswer(uint32_t Flags) {
  std::vector<TBoxButton> b = ButtonsOf(Flags);
  for (const TBoxButton& x : b)
    if (x.Id == IDCANCEL) return IDCANCEL;
  return b.back().Id;
}

TMessageForm::TMessageForm(const std::string& Text, const std::string& Caption, uint32_t Flags)
    : TCustomForm(nullptr), FIcon(Flags & 0xF0), FEscapeAnswer(MessageBoxEscapeAnswer(Flags)) {
  FBorderStyle = bsDialog;
  FPosition = poMainFormCenter;
  SetCaption(Caption);
  // The box speaks in the font of the form it is asked from. It is laid out as designed, at
  // 96 dpi, and scaled for the display as it shows, like any form: so that font is taken as
  // designed too.
  if (TCustomForm* from = Application->ActiveForm()) {
    FFont->Assign(from->GetFont());
    FFont->ScaleBy(TFont::DesignPixelsPerInch, FFont->GetPixelsPerInch());
  }

  const std::vector<TBoxButton> kinds = ButtonsOf(Flags);
  const int buttonsW = static_cast<int>(kinds.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  const int textLeft = kMargin + (FIcon ? kIconSize + kMargin : 0);
  // The text is wrapped to what the screen leaves, and the box is as wide as the text needs.
  const int screenW = Screen->GetWidth() * 100 / std::max(100, Screen->GetScale());
  const int maxText = std::max(120, screenW - 2 * kMargin - textLeft - 40);
  FText = new TLabel(this);
  FText->SetParent(this);
  FText->SetShowAccelChar(false);
  FText->SetWordWrap(true);
  int longest = 0;
  for (const std::string& l : WrapText(FFont.get(), Text, maxText))
    longest = std::max(longest, TextWidthOf(FFont.get(), l));
  FText->SetBounds(textLeft, kMargin, std::max(longest, 1), 13);
  FText->SetCaption(Text);
  const int textBottom = std::max(FText->GetTop() + FText->GetHeight(),
                                  FIcon ? kMargin + kIconSize : 0);
  const int clientW = std::max(textLeft + FText->GetWidth() + kMargin, buttonsW + 2 * kMargin);
  const int buttonsTop = textBottom + kMargin + 4;
  SetClientWidth(clientW);
  SetClientHeight(buttonsTop + kButtonHeight + kMargin);

  const int def = static_cast<int>((Flags >> 8) & 0x3);
  int x = (clientW - buttonsW) / 2;
  for (size_t i = 0; i < kinds.size(); ++i) {
    auto* b = new TButton(this);
    b->SetParent(this);
    b->SetBounds(x, buttonsTop, kButtonWidth, kButtonHeight);
    b->SetCaption(kinds[i].Caption);
    b->SetModalResult(static_cast<TModalResult>(kinds[i].Id));
    b->SetDefault(static_cast<int>(i) == std::min<int>(def, int(kinds.size()) - 1));
    b->SetCancel(kinds[i].Id == FEscapeAnswer);
    if (b->GetDefault()) SetActiveControl(b);
    FButtons.push_back(b);
    x += kButtonWidth + kButtonGap;
  }
  FKeyPreview = true;
}

int TMessageForm::Answer() const {
  for (const TButton* b : FButtons)
    if (b->GetModalResult() == FModalResult) return static_cast<int>(FModalResult);
  return FEscapeAnswer;  // closed, cancelled or never shown
}

void TMessageForm::KeyDown(Word& Key, TShiftState Shift) {
  TCustomForm::KeyDown(Key, Shift);
  // A button's letter chooses it, as in any message box; Alt+letter reaches DialogChar.
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt) || !((Key >= 'A' && Key <= 'Z'))) return;
  for (TButton* b : FButtons)
    if (IsAccel(static_cast<char>(Key), b->GetCaption())) {
      Key = 0;
      b->Click();
      return;
    }
}

void TMessageForm::Paint(TCanvas& Canvas) {
  TCustomForm::Paint(Canvas);
  if (!FIcon) return;
  const int margin = ScalePx(kMargin), size = ScalePx(kIconSize);
  const TRect r{margin, margin, margin + size, margin + size};
  Canvas.GetPen()->SetColor(clBlack);
  TColor fill = FIcon == MB_ICONERROR ? TColor(0x0000C0) : FIcon == MB_ICONWARNING ? TColor(0x00D0FF)
                                                                                  : TColor(0xC06000);
  Canvas.GetBrush()->SetStyle(bsSolid);
  Canvas.GetBrush()->SetColor(fill);
  if (FIcon == MB_ICONWARNING) {
    Canvas.Polygon({TPoint{r.Left + size / 2, r.Top}, TPoint{r.Right - 1, r.Bottom - 2},
                    TPoint{r.Left, r.Bottom - 2}});
  } else {
    std::vector<TPoint> circle;
    for (int i = 0; i < 32; ++i) {
      const double a = 2 * M_PI * i / 32;
      const double radius = (size - 1) / 2.0;
      circle.push_back(TPoint{r.Left + size / 2 + int(std::lround(radius * std::cos(a))),
                              r.Top + size / 2 + int(std::lround(radius * std::sin(a)))});
    }
    Canvas.Polygon(circle);
  }
  const char* mark = FIcon == MB_ICONERROR ? "X" : FIcon == MB_ICONWARNING ? "!" : FIcon == MB_ICONQUESTION ? "?" : "i";
  TFont* f = Canvas.GetFont();
  f->Assign(FFont.get());
  f->SetHeight(-ScalePx(18));
  f->SetStyle(TFontStyles{fsBold});
  f->SetColor(FIcon == MB_ICONWARNING ? clBlack : clWhite);
  Canvas.GetBrush()->SetStyle(bsClear);
  TRect tr = r;
  if (FIcon == MB_ICONWARNING) tr.Top += ScalePx(6);
  Canvas.TextRect(tr, mark, TTextFormat{tfCenter, tfVerticalCenter, tfSingleLine, tfNoPrefix});
}

int ShowMessageForm(const std::string& Text, const std::string& Caption, uint32_t Flags) {
  TMessageForm form(Text, Caption, Flags);
  form.ShowModal();
  return form.Answer();
}
