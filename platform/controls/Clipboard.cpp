#include "platform/controls/Clipboard.h"

#include "platform/controls/Application.h"

std::string TClipboard::GetAsText() const { return Application->GetBackend()->ClipboardText(); }
void TClipboard::SetAsText(const std::string& Value) {
  Application->GetBackend()->SetClipboardText(Value);
}
bool TClipboard::HasFormat(unsigned Format) const {
  return Format == CF_TEXT && Application->GetBackend()->ClipboardHasText();
}
bool TClipboard::TextFitsCodePage() const { return Application->GetBackend()->ClipboardTextFits(); }
void TClipboard::Clear() { Application->GetBackend()->SetClipboardText(std::string()); }

std::string PrimarySelection(bool* Fits) { return Application->GetBackend()->PrimarySelectionText(Fits); }
void SetPrimarySelection(const std::string& Text) { Application->GetBackend()->SetPrimarySelectionText(Text); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
