#include "vrqdsgn/VRQNKTDesignAbout.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "core/VRQLabels.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Application.h"
#include "platform/designer/DesignPackage.h"
#include "platform/designer/Designer.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Exceptions.h"

bool DesignThousandSeparators = false;
bool DesignCurrencySymbol = true;
bool DesignCalcInFloats = true;

namespace {

constexpr const char* kThousSep = "ThousSep";
constexpr const char* kCurrSymbol = "CurrSymbol";
constexpr const char* kCalcInFloats = "CalcInFloats";

// The settings are the plug-in's from the moment it is loaded.
const bool gSettingsLoaded = [] {
  LoadDesignSettings();
  return true;
}();

template <class T>
void Bind(TDesAboutForm& form, T*& field, const char* name) {
  field = dynamic_cast<T*>(form.FindComponent(name));
  if (!field)
    throw EReadError(std::string("The About form has no ") + name + " of class " +
                     T::StaticClass().Name());
}

}  // namespace

void LoadDesignSettings() {
  try {
    TRegistryIniFile ini(kDesignSettingsKey);
    DesignThousandSeparators = ini.ReadBool(kDesignSettingsSection, kThousSep, DesignThousandSeparators);
    DesignCurrencySymbol = ini.ReadBool(kDesignSettingsSection, kCurrSymbol, DesignCurrencySymbol);
    DesignCalcInFloats = ini.ReadBool(kDesignSettingsSection, kCalcInFloats, DesignCalcInFloats);
  } catch (const std::exception& e) {
    // Loading runs inside the designer's loading of the plug-in, where an exception would end
    // the designer: the settings keep what they had.
    std::fprintf(stderr, "The design settings cannot be read: %s\n", e.what());
  }
}

void SaveDesignSettings() {
  TRegistryIniFile ini(kDesignSettingsKey);
  ini.WriteBool(kDesignSettingsSection, kThousSep, DesignThousandSeparators);
  ini.WriteBool(kDesignSettingsSection, kCurrSymbol, DesignCurrencySymbol);
  ini.WriteBool(kDesignSettingsSection, kCalcInFloats, DesignCalcInFloats);
}

// ---- TVRQAboutEditor -------------------------------------------------------------------------

void TVRQAboutEditor::ExecuteVerb(int) {
  {
    std::unique_ptr<TDesAboutForm> form(new TDesAboutForm(Application));
    if (form->ShowModal() == mrOk) SaveDesignSettings();
  }
  if (Designer()) Designer()->Modified();
}

std::string TVRQAboutEditor::GetVerb(int) { return "Abo&ut/Config VRQNKT"; }

int TVRQAboutEditor::GetVerbCount() { return 1; }

// ---- TDesAboutForm -----------------------------------------------------------------------------

std::string DesAboutFormText() {
  const TDesignResource* r = FindDesignResource("FORM", "TDESABOUTFORM");
  if (!r) throw EResNotFound("Resource TDESABOUTFORM not found");
  return std::string(reinterpret_cast<const char*>(r->Data), r->Size);
}

TDesAboutForm::TDesAboutForm(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentFromText(DesAboutFormText(), this, Owner());
  Bind(*this, Panel1, "Panel1");
  Bind(*this, PC, "PC");
  Bind(*this, AboutTS, "AboutTS");
  Bind(*this, TabSheet2, "TabSheet2");
  Bind(*this, ThousandsCB, "ThousandsCB");
  Bind(*this, CurrSymbolCB, "CurrSymbolCB");
  Bind(*this, VRQNKTLabel1, "VRQNKTLabel1");
  Bind(*this, Panel2, "Panel2");
  Bind(*this, BitBtn1, "BitBtn1");
  Bind(*this, BitBtn2, "BitBtn2");
  Bind(*this, VRQNKTLabel2, "VRQNKTLabel2");
  Bind(*this, Label1, "Label1");
  Bind(*this, VRQNKTLabel3, "VRQNKTLabel3");
  Bind(*this, VRQHLine1, "VRQHLine1");
  Bind(*this, AllowCalcCB, "AllowCalcCB");
  Bind(*this, Label2, "Label2");
  DoCreate();
}

void TDesAboutForm::ThousandsCBClick(TObject*) { DesignThousandSeparators = ThousandsCB->GetChecked(); }

void TDesAboutForm::FormCreate(TObject*) {
  ThousandsCB->SetChecked(DesignThousandSeparators);
  CurrSymbolCB->SetChecked(DesignCurrencySymbol);
  AllowCalcCB->SetChecked(DesignCalcInFloats);
  PC->SetActivePage(AboutTS);
}

void TDesAboutForm::CurrSymbolCBClick(TObject*) { DesignCurrencySymbol = CurrSymbolCB->GetChecked(); }

void TDesAboutForm::AllowCalcCBClick(TObject*) { DesignCalcInFloats = AllowCalcCB->GetChecked(); }

VRQ_PUBLISH(TDesAboutForm) {
  p.Method("ThousandsCBClick", &TDesAboutForm::ThousandsCBClick);
  p.Method("FormCreate", &TDesAboutForm::FormCreate);
  p.Method("CurrSymbolCBClick", &TDesAboutForm::CurrSymbolCBClick);
  p.Method("AllowCalcCBClick", &TDesAboutForm::AllowCalcCBClick);
}
