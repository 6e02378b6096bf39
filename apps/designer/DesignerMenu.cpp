#include "apps/designer/DesignerMenu.h"

#include <algorithm>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

std::string Shown(const std::string& Caption) {
  std::string s;
  for (size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == '&' && i + 1 < Caption.size() && Caption[i + 1] != '&') continue;
    s += Caption[i];
  }
  return s;
}

}  // namespace

TDesignerMenu::TDesignerMenu(TComponent* AOwner) : TCustomControl(AOwner) {
  FColor = clMenu;
  FVisible = false;
  FTabStop = false;
}

void TDesignerMenu::Popup(TPoint At, std::vector<TItem> Items) {
  FItems = std::move(Items);
  FHot = -1;
  // Measured on a scratch canvas in the menu's font.
  int width = 120;
  TBitmap scratch;
  scratch.SetSize(1, 1);
  TCanvas measure(&scratch);
  measure.SetFont(GetFont());
  for (const TItem& item : FItems) width = std::max(width, measure.TextWidth(Shown(item.Caption)) + 32);
  const int height = static_cast<int>(FItems.size()) * kItemHeight + 4;
  // Kept inside the parent.
  int x = At.X, y = At.Y;
  if (TWinControl* p = GetParent()) {
    x = std::max(0, std::min(x, p->GetClientWidth() - width));
    y = std::max(0, std::min(y, p->GetClientHeight() - height));
  }
  SetBounds(x, y, width, height);
  Show();
  if (CanFocus()) SetFocus();
  Invalidate();
}

void TDesignerMenu::CloseUp() {
  if (!GetVisible()) return;
  Hide();
  FHot = -1;
}

int TDesignerMenu::ItemAt(TPoint P) const {
  if (P.X < 0 || P.X >= GetWidth() || P.Y < 2) return -1;
  const int i = (P.Y - 2) / kItemHeight;
  return i < static_cast<int>(FItems.size()) ? i : -1;
}

void TDesignerMenu::Choose(int Index) {
  if (Index < 0 || Index >= static_cast<int>(FItems.size()) || !FItems[Index].Enabled) return;
  std::function<void()> action = FItems[Index].Action;
  CloseUp();
  if (action) action();
}

void TDesignerMenu::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  const int hot = ItemAt(TPoint{X, Y});
  if (hot != FHot) {
    FHot = hot;
    Invalidate();
  }
}

void TDesignerMenu::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  if (Button == mbLeft) Choose(ItemAt(TPoint{X, Y}));
}

void TDesignerMenu::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int n = static_cast<int>(FItems.size());
  if (Key == VK_ESCAPE) CloseUp();
  else if (Key == VK_DOWN && n) FHot = (FHot + 1) % n;
  else if (Key == VK_UP && n) FHot = (FHot + n - 1) % n;
  else if (Key == VK_RETURN) Choose(FHot);
  else return;
  Key = 0;
  Invalidate();
}

void TDesignerMenu::Paint(TCanvas& Canvas) {
  const TRect all = GetClientRect();
  Canvas.GetBrush()->SetColor(clMenu);
  Canvas.FillRect(all);
  Canvas.GetBrush()->SetColor(clBtnShadow);
  Canvas.FrameRect(all);
  for (size_t i = 0; i < FItems.size(); ++i) {
    const TRect r{2, 2 + static_cast<int>(i) * kItemHeight, all.Right - 2, 2 + static_cast<int>(i + 1) * kItemHeight};
    const bool hot = static_cast<int>(i) == FHot && FItems[i].Enabled;
    Canvas.GetBrush()->SetColor(hot ? clHighlight : clMenu);
    Canvas.FillRect(r);
    Canvas.GetFont()->Assign(GetFont());
    Canvas.GetFont()->SetColor(!FItems[i].Enabled ? clGrayText : hot ? clHighlightText : clMenuText);
    Canvas.GetBrush()->SetStyle(bsClear);
    Canvas.TextOut(r.Left + 14, r.Top + (kItemHeight - Canvas.TextHeight("Ag")) / 2, Shown(FItems[i].Caption));
    Canvas.GetBrush()->SetStyle(bsSolid);
  }
}
