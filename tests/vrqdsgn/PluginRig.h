// Loads the plug-in the way a designer does, with the per-user store in a private folder, and
// reaches its settings through the symbols it exports.
#pragma once
#include <string>
#include <functional>

#include "core/VRQTypes.h"
#include "platform/classes/Classes.h"
#include "platform/controls/Controls.h"

// Loads the plug-in once per process (the store folder is empty at first); false on failure.
bool LoadPlugin();
// The folder that holds the per-user store of this process.
const std::string& ConfigHome();
// The plug-in's store file.
std::string StoreFile();
// A setting of the plug-in ("DesignThousandSeparators", ...).
bool& Setting(const char* Name);
// Puts the three settings back to their initial values.
void ResetSettings();

// True when this process has loaded the plug-in already.
bool PluginLoaded();

// Runs `Check` in a child process that loads the plug-in afresh over a store holding
// `StoreText` (nullptr: no store at all). `Check` returns "" or what went wrong; so does this.
std::string InFreshDesigner(const char* StoreText, const std::function<std::string()>& Check);

// A component with one property of each amount and float type.
class TAmounts : public TComponent {
  VRQ_CLASS(TAmounts, TComponent)
 public:
  explicit TAmounts(TComponent* AOwner) : TComponent(AOwner) {}
  TVRQCurrency GetCents() const {
    ++centsReads;
    return FCents;
  }
  void SetCents(TVRQCurrency v) { FCents = v; }
  TVRQCurrency FCents = TVRQCurrency{0};
  mutable int centsReads = 0;
  Currency FPrice;
  double FRatio = 0;
  float FSmall = 0;
  Extended FPrecise = 0;
  std::string FKeyName;
};
