// The clipboard, through the application's backend (text only).
#pragma once
#include <string>

constexpr unsigned CF_TEXT = 1;

class TClipboard {
 public:
  std::string GetAsText() const;
  void SetAsText(const std::string& Value);
  bool HasFormat(unsigned Format) const;
  // False when the text holds characters the code page lacks (GetAsText has '?' for them).
  bool TextFitsCodePage() const;
  void Clear();
};

TClipboard* Clipboard();

// The X11 PRIMARY selection through the application's backend: what the user last selected,
// pasted with the middle button. `Fits`: false when it holds characters the code page lacks.
std::string PrimarySelection(bool* Fits = nullptr);
void SetPrimarySelection(const std::string& Text);
