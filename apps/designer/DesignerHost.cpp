#include "apps/designer/DesignerHost.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "apps/designer/InspectorRows.h"
#include "platform/classes/Object.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/postgres/PgDataSet.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/designer/ComponentEditor.h"
#include "platform/designer/DesignPackage.h"
#include "platform/designer/PropertyEditor.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"
#include "vrqdbrt/VRQNKTDbEdit.h"

namespace {

// The data-aware classes of the run-time library, by name: a class the library lacks is left
// out, so the page follows the library.
const char* const kDataControls[] = {
    "TVRQNKTDbEdit",       "TVRQDbPosEdit",         "TVRQDbIntEdit",        "TVRQDbPosFloatEdit",
    "TVRQDbFloatEdit",     "TVRQDbSciFloatEdit",    "TVRQDbPercentEdit",    "TVRQDbYearEdit",
    "TVRQDbDateEdit",      "TVRQDbTimeEdit",        "TVRQDbDOWEdit",        "TVRQDbMonthEdit",
    "TVRQDbCurrEdit",      "TVRQDbCurrencyEdit",    "TVRQDBComboBox",       "TVRQDBMonthComboBox",
    "TVRQDBDOWComboBox",   "TVRQDBIntSpinEdit",     "TVRQDBFloatSpinEdit",  "TVRQDBYearSpinEdit",
    "TVRQDBMonthSpinEdit", "TVRQDBDOWSpinEdit",     "TVRQDBCalcEdit",       "TVRQDbCurrCalcEdit",
    "TVRQDbCurrencyCalcEdit",
};

std::string ExecutableDir() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  return std::filesystem::path(std::string(buf, static_cast<size_t>(n))).parent_path().string();
}

}  // namespace

// The host that hears of plug-ins failing: the latest one alive.
TDesignerHost* TDesignerHost::sCurrent = nullptr;

TDesignerHost::TDesignerHost() : FPrevious(sCurrent) {
  sCurrent = this;
  SetDesignProblemHandler([](const std::string& Path, const std::string& Error) {
    if (sCurrent) sCurrent->Problem(Path, Error);
  });
}

TDesignerHost::~TDesignerHost() {
  sCurrent = FPrevious;
  if (!sCurrent) SetDesignProblemHandler(nullptr);
}

void TDesignerHost::Problem(const std::string& Path, const std::string& Error) {
  FProblems.push_back(Path + ": " + Error);
  std::fprintf(stderr, "designer: cannot load the design plug-in %s: %s\n", Path.c_str(), Error.c_str());
}

std::string TDesignerHost::DefaultPluginPath() {
  // bin/designer and <libdir>/libvrqdsgn.so in an installation; lib/ in the build tree.
  const std::filesystem::path up = std::filesystem::path(ExecutableDir()) / "..";
  const std::filesystem::path installed = (up / VRQ_INSTALL_LIBDIR / "libvrqdsgn.so").lexically_normal();
  if (std::filesystem::exists(installed)) return installed.string();
  return (up / "lib" / "libvrqdsgn.so").lexically_normal().string();
}

bool TDesignerHost::LoadPlugin(const std::string& Path) {
  if (!std::filesystem::exists(Path)) {
    // dlopen would search the library path for a bare name; a plug-in is a file the user names.
    Problem(Path, "No such file");
    return false;
  }
  return LoadDesignPackage(std::filesystem::absolute(Path).string());
}

void TDesignerHost::RegisterDataControls() {
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<const TClassInfo*> classes;
  // Naming the library's classes keeps it linked, so its classes are registered.
  classes.push_back(&TVRQNKTDbEdit::StaticClass());
  for (const char* name : kDataControls)
    if (const TClassInfo* c = GetClass(name); c && c != classes.front()) classes.push_back(c);
  classes.push_back(&TDataSource::StaticClass());
  classes.push_back(&TSQLiteDataSet::StaticClass());
  classes.push_back(&TPgDataSet::StaticClass());
  // The framework's own plain controls, so that forms get captions, buttons and containers.
  RegisterComponents(kStandardPage, {&TLabel::StaticClass(), &TEdit::StaticClass(), &TButton::StaticClass(),
                                     &TCheckBox::StaticClass(), &TComboBox::StaticClass(),
                                     &TPanel::StaticClass()});
  RegisterComponents(kDataControlsPage, classes);
}

const std::vector<TPalettePage>& TDesignerHost::Palette() { return PalettePages(); }

const TClassInfo* TDesignerHost::PaletteClass(const std::string& Name) {
  for (const TPalettePage& page : Palette())
    for (const TClassInfo* c : page.Classes)
      if (SameText(c->Name(), Name)) return c;
  return nullptr;
}

TWinControl* TDesignerHost::ContainerAt(TPoint FormPos, TPoint* Local) const {
  TCustomForm* form = FModel.Form();
  TControl* c = form->ControlAtFormPos(FormPos.X, FormPos.Y, true);
  TWinControl* container = form;
  for (; c; c = c->GetParent()) {
    if (TWinControl* w = AsWindowed(c); w && w->ControlStyle().Contains(csAcceptsControls)) {
      container = w;
      break;
    }
  }
  if (Local) {
    const TPoint o = FormPosOf(container);
    *Local = TPoint{FormPos.X - o.X, FormPos.Y - o.Y};
  }
  return container;
}

TPoint TDesignerHost::FormPosOf(const TControl* Control, TPoint Local) {
  if (Control->IsForm()) return Local;
  const TPoint o = Control->FormClientOrigin();
  return TPoint{o.X + Local.X, o.Y + Local.Y};
}

TComponent* TDesignerHost::PlaceAt(const TClassInfo& Class, const TRect& FormBounds) {
  TPoint local;
  TWinControl* parent = ContainerAt(FormBounds.TopLeft(), &local);
  return FModel.Place(Class, parent,
                      Bounds(local.X, local.Y, FormBounds.Width(), FormBounds.Height()));
}

std::unique_ptr<TPropertyEditor> TDesignerHost::PropertyEditor(const std::string& Name) {
  const size_t dot = Name.find('.');
  const std::string head = Name.substr(0, dot);
  std::unique_ptr<TPropertyEditor> editor = GetPropertyEditor(&FModel, FModel.Selection(), head);
  std::string rest = dot == std::string::npos ? "" : Name.substr(dot + 1);
  while (editor && !rest.empty()) {
    const size_t next = rest.find('.');
    const std::string part = rest.substr(0, next);
    std::unique_ptr<TPropertyEditor> sub;
    editor->GetProperties([&](std::unique_ptr<TPropertyEditor> e) {
      if (!sub && SameText(e->GetName(), part)) sub = std::move(e);
    });
    editor = std::move(sub);
    rest = next == std::string::npos ? "" : rest.substr(next + 1);
  }
  if (!editor) {
    const bool several = FModel.SelectedComponents().size() > 1;
    throw EPropertyError("Property " + Name + (several ? " is not shared by the selected components" : " not found"));
  }
  return editor;
}

void TDesignerHost::SetProperty(const std::string& Name, const std::string& Value) {
  std::unique_ptr<TPropertyEditor> editor = PropertyEditor(Name);
  if (editor->GetAttributes().Contains(paReadOnly)) throw EPropertyError("Property " + Name + " is read-only");
  // The value goes in as it does when typed into the inspector, through its rows: a value that
  // one selected component refuses after others took it leaves every one of them as it was.
  TInspectorRows rows;
  rows.SetDesigner(&FModel);
  const TPropInfo* info = editor->GetPropInfo();
  rows.SetPage(info && info->Kind() == tkMethod ? ipEvents : ipProperties);
  rows.SetSelection(FModel.Selection());
  const int row = rows.Reveal(Name);
  if (row < 0) throw EPropertyError("Property " + Name + " not found");
  // One undo step for the whole selection, none when the value was refused.
  FModel.BeginChange();
  try {
    rows.SetValue(row, Value);
  } catch (...) {
    FModel.EndChange();
    throw;
  }
  FModel.EndChange();
}

std::string TDesignerHost::GetProperty(const std::string& Name) {
  std::unique_ptr<TPropertyEditor> editor = PropertyEditor(Name);
  return editor->AllEqual() ? editor->GetValue() : "";
}

std::vector<std::string> TDesignerHost::Verbs() {
  std::vector<std::string> verbs;
  const std::vector<TPersistent*> sel = FModel.Selection();
  auto* c = sel.size() == 1 ? dynamic_cast<TComponent*>(sel[0]) : nullptr;
  if (!c) return verbs;
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(c, &FModel);
  for (int i = 0; i < editor->GetVerbCount(); ++i) verbs.push_back(editor->GetVerb(i));
  return verbs;
}

void TDesignerHost::ExecuteVerb(int Index) {
  const std::vector<TPersistent*> sel = FModel.Selection();
  auto* c = sel.size() == 1 ? dynamic_cast<TComponent*>(sel[0]) : nullptr;
  if (!c) throw EComponentError("A verb needs one selected component");
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(c, &FModel);
  if (Index < 0 || Index >= editor->GetVerbCount())
    throw EComponentError(c->Name() + " has no verb " + std::to_string(Index) + " (it has " +
                          std::to_string(editor->GetVerbCount()) + ")");
  editor->ExecuteVerb(Index);
}

void TDesignerHost::CopyToClipboard() {
  const std::string text = FModel.CopySelection();
  if (!text.empty()) Clipboard()->SetAsText(text);
}

void TDesignerHost::CutToClipboard() {
  CopyToClipboard();
  FModel.DeleteSelection();
}

bool TDesignerHost::PasteFromClipboard() {
  if (!Clipboard()->HasFormat(CF_TEXT)) return false;
  FModel.Paste(Clipboard()->GetAsText());
  return true;
}

void TDesignerHost::Render(const std::string& Path) {
  TCustomForm* form = FModel.Form();
  form->RenderAll();
  form->Buffer()->SaveToFile(Path);
}
