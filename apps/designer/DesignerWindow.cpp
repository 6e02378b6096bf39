#include "apps/designer/DesignerWindow.h"

#include <algorithm>
#include <cstring>

#include "apps/designer/DesignSurface.h"
#include "apps/designer/DesignerHost.h"
#include "apps/designer/FileNameDialog.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/controls/Application.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/Menus.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"
#include "platform/designer/Palette.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"

#if __has_include("apps/designer/Inspector.h") && __has_include("apps/designer/ComponentTree.h")
#include "apps/designer/ComponentTree.h"
#include "apps/designer/Inspector.h"
#define VRQ_DESIGNER_VIEWS 1
#endif

namespace {

constexpr int kCommandBarHeight = 28;
constexpr int kPaletteHeight = 58;
constexpr int kSideWidth = 280;
constexpr int kStatusHeight = 22;
constexpr int kPaletteButton = 30;
constexpr int kPaletteTabHeight = 20;
constexpr Word kKeyF9 = 0x78;

// A flat button with a caption on a bar.
TSpeedButton* BarButton(TWinControl* Parent, TComponent* Owner, int Left, int Width, const std::string& Caption) {
  auto* b = new TSpeedButton(Owner);
  b->SetParent(Parent);
  b->SetBounds(Left, 2, Width, kCommandBarHeight - 4);
  b->SetFlat(true);
  b->SetCaption(Caption);
  return b;
}

// A class without a palette bitmap shows a short tag of its name: TVRQDbPosEdit -> "PosE".
std::string ShortTag(std::string Name) {
  for (const char* prefix : {"T", "VRQ", "NKT", "Db", "DB"})
    if (Name.size() > std::strlen(prefix) + 1 && Name.compare(0, std::strlen(prefix), prefix) == 0)
      Name.erase(0, std::strlen(prefix));
  return Name.substr(0, 4);
}

}  // namespace

template <class F>
void TDesignerWindow::Guard(F Command) {
  try {
    Command();
  } catch (const Exception& e) {
    Status(e.Message());
  } catch (const std::exception& e) {
    Status(e.what());
  }
}

TDesignerWindow::TDesignerWindow(TComponent* AOwner, TDesignerHost& Host)
    : TForm(AOwner), FHost(Host) {
  SetCaption("Form designer");
  SetBounds(0, 0, 1100, 720);
  SetKeyPreview(true);

  FCommandBar = new TPanel(this);
  FCommandBar->SetParent(this);
  FCommandBar->SetBevelOuter(bvNone);
  BuildCommands();

  FPalette = new TPageControl(this);
  FPalette->SetParent(this);
  FPalette->SetTabHeight(kPaletteTabHeight);
  BuildPalette();

  FSide = new TPanel(this);
  FSide->SetParent(this);
  FSide->SetBevelOuter(bvNone);
#ifdef VRQ_DESIGNER_VIEWS
  FTree = new TComponentTree(this);
  FTree->SetParent(FSide);
  FTree->OnSelect = [this](const std::vector<TComponent*>& Selection) {
    if (!FSyncing) FHost.Model().Select(Selection);
  };
  FInspector = new TObjectInspector(this);
  FInspector->SetParent(FSide);
  // An edit of several keystrokes (an auto-update row) is one undo step.
  FInspector->OnBeginChange = [this] { FHost.Model().BeginChange(); };
  FInspector->OnEndChange = [this] { FHost.Model().EndChange(); };
#endif

  FSurface = new TDesignSurface(this, FHost);
  FSurface->SetParent(this);
  FSurface->OnToolDone = [this] { ChooseTool(nullptr); };
  // The platform's pop-up menu, so that it looks and answers keys as every menu does.
  FMenu = new TPopupMenu(this);
  FMenu->SetOnPopup([this](TObject*) { FillContextMenu(); });
  FSurface->SetPopupMenu(FMenu);
  // From the keyboard it opens below the selection rather than below the whole surface.
  FSurface->SetOnContextPopup([this](TObject*, TPoint At, bool& Handled) {
    if (At.X != -1 || At.Y != -1) return;
    const TPoint p = FSurface->ClientToScreen(FSurface->MenuPoint());
    FMenu->SetPopupComponent(FSurface);
    FMenu->Popup(p.X, p.Y);
    Handled = true;
  });

  FStatus = new TPanel(this);
  FStatus->SetParent(this);
  FStatus->SetBevelOuter(bvLowered);
  FStatus->SetAlignment(taLeftJustify);

#ifdef VRQ_DESIGNER_VIEWS
  FHost.Model().OnEditEvent = [this](TComponent* Component, const std::string& EventName) {
    ShowEvent(Component, EventName);
  };
#endif
  FSubscription = FHost.Model().Subscribe([this](TDesignerChange Change) { DocumentChanged(Change); });
  DocumentChanged(dcDocument);
  Relayout();
  // A plug-in that could not be loaded is told where the user looks.
  const std::vector<std::string>& problems = FHost.Problems();
  if (!problems.empty())
    Status("Cannot load the design plug-in " + problems.front() +
           (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
  SetOnResize([this](TObject*) { Relayout(); });
  SetOnCloseQuery([this](TObject*, bool& CanClose) { CanClose = SaveOrDiscard(); });
}

bool TDesignerWindow::SaveOrDiscard() {
  CommitTyping();
  TDesignerModel& model = FHost.Model();
  if (!model.IsModified()) return true;
  const std::string what = model.FileName().empty() ? std::string("the new form") : model.FileName();
  switch (Application->MessageBox("Save the changes to " + what +
                                      "?\n\nYes saves them, No discards them, Cancel goes back to the designer.",
                                  "Form designer", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: {
      bool saved = false;
      Guard([&] { saved = SaveDocument(); });
      return saved;  // a refused or cancelled save keeps the changes
    }
    case IDNO:
      return true;
    default:
      return false;
  }
}

void TDesignerWindow::CommitTyping() {
#ifdef VRQ_DESIGNER_VIEWS
  // What is typed into the inspector and not yet applied belongs to the form being saved or run.
  if (FInspector) FInspector->Commit();
#endif
}

bool TDesignerWindow::FinishTyping() {
#ifdef VRQ_DESIGNER_VIEWS
  if (FInspector) return FInspector->FinishTyping();
#endif
  return false;
}

void TDesignerWindow::Notification(TComponent* AComponent, TOperation Operation) {
  TForm::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FRunning) FRunning = nullptr;
}

TDesignerWindow::~TDesignerWindow() {
  FHost.Model().OnEditEvent = nullptr;
  FHost.Model().Unsubscribe(FSubscription);
}

void TDesignerWindow::ShowEvent(TComponent* Component, const std::string& EventName) {
#ifdef VRQ_DESIGNER_VIEWS
  TDesignerModel& model = FHost.Model();
  // Asked from the inspector's own events row (its editor running): it shows it already.
  if (FInspector->Applying()) return;
  if (Component != model.Form()) model.Select({Component});
  FInspector->SetPage(ipEvents);
  if (!FInspector->SelectProperty(EventName)) return;
  if (TWinControl* editor = FInspector->ValueEditor(); editor && editor->CanFocus()) editor->SetFocus();
  Status(Component->Name() + "." + EventName + ": the name of the program's method that handles it");
#else
  (void)Component;
  (void)EventName;
#endif
}

void TDesignerWindow::BuildCommands() {
  struct TCommand {
    const char* Caption;
    std::function<void()> Run;
  };
  TDesignerModel& model = FHost.Model();
  const TCommand commands[] = {
      {"New", [this, &model] {
         if (SaveOrDiscard()) model.New();
       }},
      {"Open", [this] { OpenDocument(); }},
      {"Save", [this] { SaveDocument(); }},
      {"Save as", [this] { SaveDocumentAs(); }},
      {"Undo", [this, &model] {
         if (!FinishTyping()) model.Undo();
       }},
      {"Redo", [this, &model] {
         FinishTyping();
         model.Redo();
       }},
      {"Cut", [this] { FHost.CutToClipboard(); }},
      {"Copy", [this] { FHost.CopyToClipboard(); }},
      {"Paste", [this] { FHost.PasteFromClipboard(); }},
      {"Delete", [&model] { model.DeleteSelection(); }},
      {"Run", [this] { RunForm(); }},
  };
  int left = 4;
  for (const TCommand& c : commands) {
    TSpeedButton* b = BarButton(FCommandBar, this, left, 58, c.Caption);
    b->SetHint(c.Caption);
    std::function<void()> run = c.Run;
    b->SetOnClick([this, run](TObject*) { Guard(run); });
    FCommands.push_back({c.Caption, b});
    left += 60;
  }
}

void TDesignerWindow::BuildPalette() {
  for (const TPalettePage& page : TDesignerHost::Palette()) {
    auto* sheet = new TTabSheet(this);
    sheet->SetPageControl(FPalette);
    sheet->SetCaption(page.Name);
    // The arrow: back to selecting.
    auto* arrow = new TSpeedButton(this);
    arrow->SetParent(sheet);
    arrow->SetBounds(2, 2, kPaletteButton, kPaletteButton - 2);
    arrow->SetGroupIndex(1);
    arrow->SetDown(true);
    arrow->SetCaption("->");
    arrow->SetHint("Select");
    arrow->SetOnClick([this](TObject*) { ChooseTool(nullptr); });
    FArrows.push_back(arrow);
    int left = 4 + kPaletteButton;
    for (const TClassInfo* cls : page.Classes) {
      auto* b = new TSpeedButton(this);
      b->SetParent(sheet);
      b->SetBounds(left, 2, kPaletteButton, kPaletteButton - 2);
      b->SetGroupIndex(1);
      b->SetHint(cls->Name());
      b->SetShowHint(true);
      if (std::unique_ptr<TBitmap> glyph = PaletteBitmap(*cls)) b->SetGlyph(glyph.get());
      else b->SetCaption(ShortTag(cls->Name()));
      b->SetOnClick([this, cls](TObject*) { ChooseTool(cls); });
      FPaletteButtons.push_back({cls->Name(), b});
      left += kPaletteButton;
    }
  }
}

TSpeedButton* TDesignerWindow::PaletteButton(const std::string& ClassName) const {
  for (const auto& [name, b] : FPaletteButtons) {
    if (name != ClassName) continue;
    FPalette->SetActivePage(static_cast<TTabSheet*>(b->GetParent()));
    return b;
  }
  return nullptr;
}

TSpeedButton* TDesignerWindow::CommandButton(const std::string& Caption) const {
  for (const auto& [name, b] : FCommands)
    if (name == Caption) return b;
  return nullptr;
}

void TDesignerWindow::ChooseTool(const TClassInfo* Class) {
  FSurface->SetTool(Class);
  if (!Class) {
    for (const auto& entry : FPaletteButtons) entry.second->SetDown(false);
    for (TSpeedButton* a : FArrows) a->SetDown(true);
    Status("");
  } else {
    Status("Click or drag on the form to place a " + Class->Name());
  }
}

void TDesignerWindow::Status(const std::string& Text) {
  FStatusText = Text;
  FStatus->SetCaption(" " + Text);
}

void TDesignerWindow::Relayout() {
  // On every resize, so in screen pixels: the design lengths at the window's scale.
  const int w = GetClientWidth(), h = GetClientHeight();
  const int bar = ScalePx(kCommandBarHeight), palette = ScalePx(kPaletteHeight);
  const int side = ScalePx(kSideWidth), status = ScalePx(kStatusHeight);
  FCommandBar->SetBounds(0, 0, w, bar);
  FPalette->SetBounds(0, bar, w, palette);
  const int top = bar + palette;
  const int body = std::max(0, h - top - status);
  FSide->SetBounds(0, top, side, body);
#ifdef VRQ_DESIGNER_VIEWS
  FTree->SetBounds(0, 0, side, body / 3);
  FInspector->SetBounds(0, body / 3, side, body - body / 3);
#endif
  FSurface->SetBounds(side, top, std::max(0, w - side), body);
  FStatus->SetBounds(0, h - status, w, status);
}

void TDesignerWindow::DocumentChanged(int Change) {
  TDesignerModel& model = FHost.Model();
  std::string title = "Form designer - " + (model.FileName().empty() ? std::string("(new form)") : model.FileName());
  if (model.IsModified()) title += " *";
  SetCaption(title);
#ifdef VRQ_DESIGNER_VIEWS
  FSyncing = true;
  if (Change == dcDocument) {
    FTree->SetRoot(model.Form());
    FInspector->SetDesigner(&model);
  } else if (Change == dcComponents) {
    FTree->Rebuild();
  }
  FTree->SetSelection(model.SelectedComponents());
  if (Change == dcValues) FInspector->Refresh();
  else FInspector->SetSelection(model.Selection());
  FSyncing = false;
#else
  (void)Change;
#endif
}

bool TDesignerWindow::SaveDocument() {
  CommitTyping();
  TDesignerModel& model = FHost.Model();
  if (model.FileName().empty()) return SaveDocumentAs();
  model.SaveToFile(model.FileName());
  DocumentChanged(dcValues);
  Status("Saved " + model.FileName());
  return true;
}

bool TDesignerWindow::SaveDocumentAs() {
  CommitTyping();
  std::string name = FHost.Model().FileName();
  if (!AskFileName("Save the form as", name)) return false;
  FHost.Model().SetFileName(name);
  return SaveDocument();
}

bool TDesignerWindow::OpenDocument() {
  if (!SaveOrDiscard()) return false;
  std::string name = FHost.Model().FileName();
  if (!AskFileName("Open a form", name)) return false;
  FHost.Model().LoadFromFile(name);
  Status("Opened " + name);
  return true;
}

TCustomForm* TDesignerWindow::RunForm() {
  CommitTyping();
  // Read as the program would read it: a form of its own, not designed, its datasets opened.
  auto* form = new TForm(Application);
  try {
    form->LoadForm(FHost.Model().SaveToText());
  } catch (...) {
    delete form;
    throw;
  }
  form->SetOnClose([](TObject*, TCloseAction& Action) { Action = caFree; });
  form->Show();
  FRunning = form;
  form->FreeNotification(this);
  return form;
}

void TDesignerWindow::FillContextMenu() {
  FMenu->GetItems()->Clear();
  auto add = [this](const std::string& Caption, TShortCut Key, bool Enabled, std::function<void()> Run) {
    TMenuItem* item = FMenu->AddItem(Caption, Key, [this, Run](TObject*) { Guard(Run); });
    item->SetEnabled(Enabled);
  };
  const std::vector<std::string> verbs = FHost.Verbs();
  for (size_t i = 0; i < verbs.size(); ++i)
    add(verbs[i], scNone, true, [this, i] { FHost.ExecuteVerb(static_cast<int>(i)); });
  if (!verbs.empty()) FMenu->AddItem("-");
  const bool any = !FHost.Model().SelectedComponents().empty();
  add("Cu&t", scCtrl + 'X', any, [this] { FHost.CutToClipboard(); });
  add("&Copy", scCtrl + 'C', any, [this] { FHost.CopyToClipboard(); });
  add("&Paste", scCtrl + 'V', !Clipboard()->GetAsText().empty(), [this] { FHost.PasteFromClipboard(); });
  add("&Delete", ShortCut(VK_DELETE, {}), any, [this] { FHost.Model().DeleteSelection(); });
}

void TDesignerWindow::KeyDown(Word& Key, TShiftState Shift) {
  TForm::KeyDown(Key, Shift);
  if (Key == 'S' && Shift.Contains(ssCtrl)) {
    Guard([this] { SaveDocument(); });
    Key = 0;
  } else if (Key == kKeyF9) {
    Guard([this] { RunForm(); });
    Key = 0;
  }
}

int RunDesignerWindow(TDesignerHost& Host) {
  auto* window = new TDesignerWindow(Application, Host);
  window->Show();
  Application->SetMainForm(window);
  Application->Run();
  // Before the host it shows goes.
  Application->SetMainForm(nullptr);
  delete window;
  CloseWindowBackend();
  return 0;
}
