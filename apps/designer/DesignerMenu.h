// TDesignerMenu: the designer's context menu, a small list of commands that opens at a point of
// its parent above everything else. A click (or Enter on the highlighted item) runs an item and
// closes the menu; Esc, or a click anywhere else the host passes on (CloseUp), closes it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/WinControl.h"

class TDesignerMenu : public TCustomControl {
 public:
  struct TItem {
    std::string Caption;  // '&' marks nothing here: verbs' captions are shown without it
    std::function<void()> Action;
    bool Enabled = true;
  };
  static constexpr int kItemHeight = 20;

  explicit TDesignerMenu(TComponent* AOwner);

  void Popup(TPoint At, std::vector<TItem> Items);
  void CloseUp();
  bool IsOpen() const { return GetVisible(); }
  const std::vector<TItem>& Items() const { return FItems; }
  // The item under a client point, -1 for none.
  int ItemAt(TPoint P) const;
  // Runs an enabled item after closing the menu.
  void Choose(int Index);
  int Highlighted() const { return FHot; }

  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;

 protected:
  void Paint(TCanvas& Canvas) override;

 private:
  std::vector<TItem> FItems;
  int FHot = -1;
};
