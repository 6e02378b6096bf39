// The design-time settings, the About/Config component editor and its dialog.
//
// Three settings change how the designer edits the suite's properties; they are loaded from the
// per-user store ("\Software\Quenbrook", section "VRQNKT") when the plug-in is loaded and saved
// when the dialog ends with OK:
//   DesignThousandSeparators  "ThousSep"      currency properties shown with thousands separators
//   DesignCurrencySymbol      "CurrSymbol"    currency properties shown with the currency symbol
//   DesignCalcInFloats        "CalcInFloats"  float properties get the calculator (next load)
//
// TVRQAboutEditor adds the verb "Abo&ut/Config VRQNKT", which shows TDesAboutForm (an About
// page and a Properties page with one check box per setting). A check box changes its setting at
// once; OK saves the three, Cancel leaves the changes in effect unsaved; the designer is told of
// a modification either way.
#pragma once
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/designer/ComponentEditor.h"

class TVRQNKTLabel;
class TVRQHLine;

extern bool DesignThousandSeparators;  // initial false
extern bool DesignCurrencySymbol;      // initial true
extern bool DesignCalcInFloats;        // initial true

// The store's key path, section and value names.
inline constexpr const char* kDesignSettingsKey = "\\Software\\Quenbrook";
inline constexpr const char* kDesignSettingsSection = "VRQNKT";

// Reads the three settings, each with its current value as the default (a missing value keeps
// it). Never raises: a store that cannot be read has already been reported by the store.
void LoadDesignSettings();
// Writes the three settings; EInOutError when the store cannot be written.
void SaveDesignSettings();

class TVRQAboutEditor : public TDefaultEditor {
  VRQ_EDITOR(TVRQAboutEditor, TDefaultEditor)
 public:
  void ExecuteVerb(int Index) override;
  std::string GetVerb(int Index) override;
  int GetVerbCount() override;
};

class TDesAboutForm : public TForm {
  VRQ_CLASS(TDesAboutForm, TForm)
 public:
  // Reads its layout from the plug-in's form resource.
  explicit TDesAboutForm(TComponent* AOwner);

  TPanel* Panel1 = nullptr;
  TPageControl* PC = nullptr;
  TTabSheet* AboutTS = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TCheckBox* ThousandsCB = nullptr;
  TCheckBox* CurrSymbolCB = nullptr;
  TVRQNKTLabel* VRQNKTLabel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TVRQNKTLabel* VRQNKTLabel2 = nullptr;
  TVRQNKTLabel* Label1 = nullptr;
  TVRQNKTLabel* VRQNKTLabel3 = nullptr;
  TVRQHLine* VRQHLine1 = nullptr;
  TCheckBox* AllowCalcCB = nullptr;
  TLabel* Label2 = nullptr;

  void ThousandsCBClick(TObject* Sender);
  void FormCreate(TObject* Sender);
  void CurrSymbolCBClick(TObject* Sender);
  void AllowCalcCBClick(TObject* Sender);
};

// The form file the dialog is read from (embedded in the plug-in).
std::string DesAboutFormText();
