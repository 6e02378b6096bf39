// THintWindow: the small window that shows a control's hint (a tooltip) under the pointer.
// The application shows it (Application->ActivateHint); it never becomes the active form, so
// showing it moves no focus and runs no enter or exit handling.
#pragma once
#include <string>
#include <vector>

#include "platform/controls/Form.h"

class THintWindow : public TCustomForm {
 public:
  explicit THintWindow(TComponent* AOwner);

  bool IsHintWindow() const override { return true; }
  // The size the text needs (lines broken at '\n', each no wider than MaxWidth).
  TRect CalcHintRect(int MaxWidth, const std::string& Text) const;
  // Shows Text with its top-left at a screen point, pulled onto the screen.
  void ActivateHint(TPoint At, const std::string& Text);
  const std::string& HintText() const { return FHintText; }

 protected:
  void Paint(TCanvas& Canvas) override;
  void Dispatch(TMessage& Message) override;

 private:
  std::vector<std::string> Lines(int MaxWidth, const std::string& Text) const;
  std::string FHintText;
};

// The short part of a hint: the text before a '|' (the rest is the long hint a status line may
// show).
std::string GetShortHint(const std::string& Hint);
std::string GetLongHint(const std::string& Hint);
