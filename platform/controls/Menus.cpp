#include "platform/controls/Menus.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Screen.h"
#include "platform/rtl/SysUtils.h"

// --- shortcuts

TShortCut ShortCut(Word Key, TShiftState Shift) {
  TShortCut s = static_cast<TShortCut>(Key & 0xFF);
  if (Shift.Contains(ssShift)) s |= scShift;
  if (Shift.Contains(ssCtrl)) s |= scCtrl;
  if (Shift.Contains(ssAlt)) s |= scAlt;
  return s;
}

void ShortCutToKey(TShortCut Value, Word& Key, TShiftState& Shift) {
  Key = Value & 0xFF;
  Shift = TShiftState{};
  if (Value & scShift) Shift.Include(ssShift);
  if (Value & scCtrl) Shift.Include(ssCtrl);
  if (Value & scAlt) Shift.Include(ssAlt);
}

namespace {
std::string KeyName(Word Key) {
  if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) return std::string(1, char(Key));
  if (Key >= VK_F1 && Key <= VK_F1 + 11) return "F" + std::to_string(Key - VK_F1 + 1);
  switch (Key) {
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    default: return std::string();
  }
}
}  // namespace

std::string ShortCutToText(TShortCut Value) {
  std::string name = KeyName(Value & 0xFF);
  if (name.empty()) return name;
  std::string s;
  if (Value & scShift) s += "Shift+";
  if (Value & scCtrl) s += "Ctrl+";
  if (Value & scAlt) s += "Alt+";
  return s + name;
}

// --- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  Clear();
  if (FParent) FParent->Remove(this);
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FItems[size_t(Index)];
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  if (Item->FParent) throw EInvalidOperation("Menu inserted twice");
  for (const TMenuItem* p = this; p; p = p->FParent)
    if (p == Item) throw EInvalidOperation("A menu item cannot hold itself");
  Index = std::clamp(Index, 0, Count());
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  Item->FParent = nullptr;
}

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();  // each removes itself
}

TPopupMenu* TMenuItem::GetMenu() const {
  const TMenuItem* i = this;
  while (i->FParent) i = i->FParent;
  return i->FMenu;
}

void TMenuItem::Click() {
  if (FEnabled) FOnClick(this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut Value) {
  if (Value == scNone) return nullptr;
  for (TMenuItem* i : FItems) {
    if (!i->FVisible || !i->FEnabled) continue;
    if (i->FShortCut == Value) return i;
    if (TMenuItem* sub = i->FindShortCut(Value)) return sub;
  }
  return nullptr;
}

TComponent* TMenuItem::GetParentComponent() const {
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  if (FParent) FParent->Remove(this);
  if (auto* item = dynamic_cast<TMenuItem*>(Value)) item->Add(this);
  else if (auto* menu = dynamic_cast<TPopupMenu*>(Value)) menu->GetItems()->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  for (TMenuItem* i : std::vector<TMenuItem*>(FItems))
    if (i->Owner() == Root) Proc(i);
}

// --- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() {
  if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
  FItems.reset();
}

TMenuItem* TPopupMenu::AddItem(const std::string& Caption, TShortCut Shortcut,
                               TNotifyEvent OnClick) {
  auto* item = new TMenuItem(this);
  item->SetCaption(Caption);
  item->SetShortCut(Shortcut);
  item->SetOnClick(std::move(OnClick));
  FItems->Add(item);
  return item;
}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
  if (FPopupComponent == Value) return;
  if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
  FPopupComponent = Value;
  if (Value) Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  FItems->GetChildren(Proc, Root);
}

void TPopupMenu::Popup(int X, int Y) {
  FOnPopup(this);
  TMenuItem* chosen = nullptr;
  {
    TMenuWindow window(this, X, Y);
    if (window.Shown().empty()) return;
    window.ShowModal();
    chosen = window.Chosen();
  }
  // The window is gone and the form below active again, so the command acts there, as the
  // key of the same command would.
  if (chosen) chosen->Click();
}

// --- TMenuWindow

namespace {
constexpr int kFrame = 3;       // the raised frame and one pixel of space
constexpr int kGutter = 20;     // the check mark's column
constexpr int kShortCutGap = 24;
constexpr int kRightMargin = 12;
constexpr int kSeparatorHeight = 9;
}  // namespace

TMenuWindow::TMenuWindow(TPopupMenu* Menu, int X, int Y) : TCustomForm(nullptr) {
  FBorderStyle = bsNone;
  FColor = clMenu;
  TakeDisplayScale();
  TMenuItem* root = Menu->GetItems();
  for (int i = 0; i < root->Count(); ++i)
    if (root->Items(i)->GetVisible()) FShown.push_back(root->Items(i));
  // Separators at either end or next to each other show nothing.
  auto line = [](const TMenuItem* i) { return i->IsLine(); };
  while (!FShown.empty() && line(FShown.front())) FShown.erase(FShown.begin());
  while (!FShown.empty() && line(FShown.back())) FShown.pop_back();
  for (size_t i = 1; i < FShown.size();)
    if (line(FShown[i]) && line(FShown[i - 1])) FShown.erase(FShown.begin() + long(i));
    else ++i;

  const int itemHeight = std::max(TextHeightOf(FFont.get()) + ScalePx(6), ScalePx(20));
  int captionW = 0, shortcutW = 0, y = kFrame;
  for (TMenuItem* i : FShown) {
    FTops.push_back(y);
    y += i->IsLine() ? ScalePx(kSeparatorHeight) : itemHeight;
    if (i->IsLine()) continue;
    captionW = std::max(captionW, TextWidthOf(FFont.get(), StripAccel(i->GetCaption())));
    shortcutW = std::max(shortcutW, TextWidthOf(FFont.get(), ShortCutToText(i->GetShortCut())));
  }
  FTops.push_back(y);
  FTextWidth = captionW;
  int w = kFrame + ScalePx(kGutter) + captionW + (shortcutW ? ScalePx(kShortCutGap) + shortcutW : 0) +
          ScalePx(kRightMargin) + kFrame;
  int h = y + kFrame;
  const int sw = Screen->GetWidth(), sh = Screen->GetHeight();
  if (X + w > sw) X = std::max(0, X - w);
  if (Y + h > sh) Y = std::max(0, Y - h);
  SetBounds(X, Y, w, h);
}

bool TMenuWindow::Choosable(const TMenuItem* Item) {
  return Item && !Item->IsLine() && Item->GetEnabled();
}

TRect TMenuWindow::ItemRect(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(FShown.size())) return TRect{};
  return TRect{kFrame, FTops[size_t(Index)], FWidth - kFrame, FTops[size_t(Index) + 1]};
}

TMenuItem* TMenuWindow::Highlighted() const {
  return FHighlight < 0 ? nullptr : FShown[size_t(FHighlight)];
}

int TMenuWindow::ItemAt(int X, int Y) const {
  for (int i = 0; i < static_cast<int>(FShown.size()); ++i)
    if (ItemRect(i).Contains(TPoint{X, Y})) return i;
  return -1;
}

void TMenuWindow::SetHighlight(int Index) {
  if (Index == FHighlight) return;
  FHighlight = Index;
  Invalidate();
}

void TMenuWindow::MoveHighlight(int Step, bool FromEnd) {
  const int n = static_cast<int>(FShown.size());
  int i = FromEnd ? (Step > 0 ? -1 : n) : FHighlight;
  if (i < 0 && Step < 0 && !FromEnd) i = n;
  for (int k = 0; k < n; ++k) {
    i += Step;
    if (FromEnd && (i < 0 || i >= n)) return;
    i = (i % n + n) % n;
    if (Choosable(FShown[size_t(i)])) {
      SetHighlight(i);
      return;
    }
  }
}

void TMenuWindow::Choose(int Index) {
  if (FModalResult != mrNone) return;
  if (Index < 0 || !Choosable(FShown[size_t(Index)])) return;
  FChosen = FShown[size_t(Index)];
  FModalResult = mrOk;
}

bool TMenuWindow::MenuKey(Word Key, TShiftState Shift) {
  switch (Key) {
    case VK_UP: MoveHighlight(-1); return true;
    case VK_DOWN: MoveHighlight(1); return true;
    case VK_HOME: MoveHighlight(1, true); return true;
    case VK_END: MoveHighlight(-1, true); return true;
    case VK_RETURN:
    case VK_SPACE: Choose(FHighlight); return true;
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10: FModalResult = mrCancel; return true;
    default: break;
  }
  if (Shift.Contains(ssCtrl)) return true;
  if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9')) {
    // The accelerator: the one item that has it is chosen; several take turns in the
    // highlight, as a standard menu does.
    std::vector<int> marked;
    for (int i = 0; i < static_cast<int>(FShown.size()); ++i)
      if (Choosable(FShown[size_t(i)]) && IsAccel(char(Key), FShown[size_t(i)]->GetCaption()))
        marked.push_back(i);
    if (marked.size() == 1) {
      Choose(marked.front());
    } else if (!marked.empty()) {
      auto next = std::upper_bound(marked.begin(), marked.end(), FHighlight);
      SetHighlight(next == marked.end() ? marked.front() : *next);
    }
  }
  return true;
}

void TMenuWindow::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      TShiftState shift;
      if (Message.LParam) shift = *reinterpret_cast<const TShiftState*>(Message.LParam);
      // Every key is the menu's while it is open; none types a character afterwards.
      MenuKey(static_cast<Word>(Message.WParam), shift);
      Message.Result = 1;
      return;
    }
    case WM_CHAR:
    case WM_KEYUP:
      return;
    case WM_MOUSEMOVE: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      int i = ItemAt(d->X, d->Y);
      if (i < 0 || Choosable(FShown[size_t(i)])) SetHighlight(i);
      return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      // A press outside the window (the pointer is captured) closes the menu.
      if (!TRect{0, 0, FWidth, FHeight}.Contains(TPoint{d->X, d->Y})) FModalResult = mrCancel;
      return;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      Choose(ItemAt(d->X, d->Y));
      return;
    }
    default:
      TCustomForm::Dispatch(Message);
  }
}

void TMenuWindow::Paint(TCanvas& Canvas) {
  TRect all{0, 0, FWidth, FHeight};
  FillRectColor(Canvas, all, clMenu);
  DrawRing(Canvas, all, cl3DLight, cl3DDkShadow);
  DrawRing(Canvas, InflateRect(all, -1, -1), clBtnHighlight, clBtnShadow);
  SetCanvasFont(Canvas, FFont.get());
  Canvas.GetBrush()->SetStyle(bsClear);
  for (int i = 0; i < static_cast<int>(FShown.size()); ++i) {
    const TMenuItem* item = FShown[size_t(i)];
    TRect r = ItemRect(i);
    if (item->IsLine()) {
      int y = (r.Top + r.Bottom) / 2 - 1;
      FillRectColor(Canvas, TRect{r.Left + 1, y, r.Right - 1, y + 1}, clBtnShadow);
      FillRectColor(Canvas, TRect{r.Left + 1, y + 1, r.Right - 1, y + 2}, clBtnHighlight);
      continue;
    }
    const bool lit = i == FHighlight;
    if (lit) FillRectColor(Canvas, r, clHighlight);
    TColor text = !item->GetEnabled() ? clGrayText : lit ? clHighlightText : clMenuText;
    Canvas.GetBrush()->SetStyle(bsClear);
    SetCanvasFontColor(Canvas, text);
    const int gutter = ScalePx(kGutter);
    if (item->GetChecked())
      DrawCheckMark(Canvas, TRect{r.Left + ScalePx(4), r.Top, r.Left + gutter - ScalePx(2), r.Bottom},
                    text, GlyphUnit(FScale));
    TRect tr{r.Left + gutter, r.Top, r.Left + gutter + FTextWidth + 1, r.Bottom};
    Canvas.TextRect(tr, item->GetCaption(), TTextFormat{tfLeft, tfVerticalCenter, tfSingleLine});
    if (std::string sc = ShortCutToText(item->GetShortCut()); !sc.empty()) {
      TRect sr{r.Left + gutter + FTextWidth, r.Top, r.Right - ScalePx(kRightMargin), r.Bottom};
      Canvas.TextRect(sr, sc, TTextFormat{tfRight, tfVerticalCenter, tfSingleLine, tfNoPrefix});
    }
  }
}

VRQ_PUBLISH(TMenuItem) {
  p.Prop("Caption", &TMenuItem::GetCaption, &TMenuItem::SetCaption);
  p.Prop("Checked", &TMenuItem::GetChecked, &TMenuItem::SetChecked).Default(false);
  p.Prop("Enabled", &TMenuItem::GetEnabled, &TMenuItem::SetEnabled).Default(true);
  p.Prop("Hint", &TMenuItem::GetHint, &TMenuItem::SetHint);
  p.Prop("ShortCut", &TMenuItem::GetShortCut, &TMenuItem::SetShortCut).Default(0);
  p.Prop("Visible", &TMenuItem::GetVisible, &TMenuItem::SetVisible).Default(true);
  p.Event("OnClick", &TMenuItem::FOnClick);
}

VRQ_PUBLISH(TPopupMenu) {
  p.Prop("AutoPopup", &TPopupMenu::GetAutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  p.Event("OnPopup", &TPopupMenu::FOnPopup);
}
