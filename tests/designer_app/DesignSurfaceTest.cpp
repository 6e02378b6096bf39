#include "apps/designer/DesignSurface.h"

#include "HostRig.h"
#include "apps/designer/ComponentTree.h"
#include "apps/designer/Inspector.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/FileNameDialog.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Files.h"
#include "platform/testing/FormTester.h"

namespace {

constexpr int M = TDesignSurface::kMargin;

// The designer's window, headless, driven through its input entry points as a user would.
class DesignSurface : public HostRig {
 protected:
  void SetUp() override {
    HostRig::SetUp();
    window = new TDesignerWindow(nullptr, host);
    tester = std::make_unique<TFormTester>(window);
    surface = window->Surface();
  }
  void TearDown() override {
    tester.reset();
    delete window;
    HostRig::TearDown();
  }
  TControl* Placed(const std::string& Name) { return dynamic_cast<TControl*>(host.Model().FindComponent(Name)); }
  // Chooses a palette class and clicks (or drags) on the form; form coordinates.
  TControl* Place(const char* Class, TPoint At, TPoint To = {-1, -1}) {
    tester->Click(window->PaletteButton(Class));
    tester->MouseDown(surface, M + At.X, M + At.Y);
    if (To.X >= 0) tester->MouseMove(surface, M + To.X, M + To.Y, {ssLeft});
    const TPoint up = To.X >= 0 ? To : At;
    tester->MouseUp(surface, M + up.X, M + up.Y);
    return dynamic_cast<TControl*>(host.Model().SelectedComponents().at(0));
  }
  void Drag(TPoint From, TPoint To, TShiftState Shift = {}) {
    tester->MouseDown(surface, M + From.X, M + From.Y, mbLeft, Shift);
    tester->MouseMove(surface, M + (From.X + To.X) / 2, M + (From.Y + To.Y) / 2, {ssLeft});
    tester->MouseMove(surface, M + To.X, M + To.Y, {ssLeft});
    tester->MouseUp(surface, M + To.X, M + To.Y, mbLeft, Shift);
  }
  std::vector<std::string> Selected() {
    std::vector<std::string> names;
    for (TComponent* c : host.Model().SelectedComponents()) names.push_back(c->Name());
    return names;
  }

  TDesignerWindow* window = nullptr;
  std::unique_ptr<TFormTester> tester;
  TDesignSurface* surface = nullptr;
};

TEST_F(DesignSurface, PlacesByClickAndByDragOnTheGrid) {
  TControl* clicked = Place("TVRQNKTDbEdit", {21, 30});
  EXPECT_EQ(clicked->BoundsRect().TopLeft(), (TPoint{24, 32}));
  EXPECT_EQ(surface->Tool(), nullptr);  // one placement per choice
  EXPECT_FALSE(window->PaletteButton("TVRQNKTDbEdit")->GetDown());
  TControl* dragged = Place("TVRQNKTDbEdit", {15, 70}, {101, 93});
  EXPECT_EQ(dragged->BoundsRect(), (TRect{16, 72, 104, 96}));
  // Into the container under the point, in its coordinates.
  TControl* panel = Place("TPanel", {150, 16}, {300, 150});
  TControl* inner = Place("TVRQNKTDbEdit", {166, 40});
  EXPECT_EQ(inner->GetParent(), panel);
  EXPECT_EQ(inner->BoundsRect().TopLeft(), (TPoint{16, 24}));
  // A non-visual component goes to the tray below the form.
  Place("TDataSource", {10, 10});
  EXPECT_EQ(surface->ComponentAt(surface->IconRect(0).TopLeft()), host.Model().FindComponent("DataSource1"));
  EXPECT_EQ(host.Model().Components().size(), 5u);
}

TEST_F(DesignSurface, SelectsByClickShiftClickAndRubberBand) {
  Place("TVRQNKTDbEdit", {16, 16});
  Place("TVRQNKTDbEdit", {16, 48});
  Place("TVRQNKTDbEdit", {16, 80});
  tester->Click(surface, M + 20, M + 20);
  EXPECT_EQ(Selected(), std::vector<std::string>{"VRQNKTDbEdit1"});
  tester->Click(surface, M + 20, M + 52, {ssShift});
  EXPECT_EQ(Selected(), (std::vector<std::string>{"VRQNKTDbEdit1", "VRQNKTDbEdit2"}));
  tester->Click(surface, M + 20, M + 20, {ssShift});
  EXPECT_EQ(Selected(), std::vector<std::string>{"VRQNKTDbEdit2"});
  // The background selects the form; a band from there picks what it touches.
  tester->Click(surface, M + 250, M + 200);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(host.Model().Selection(), std::vector<TPersistent*>{host.Model().Form()});
  Drag({250, 50}, {40, 90});
  EXPECT_EQ(Selected(), (std::vector<std::string>{"VRQNKTDbEdit2", "VRQNKTDbEdit3"}));
  // Ctrl+A: what lies on the form itself, a container's controls coming with it.
  Place("TPanel", {150, 16}, {300, 150});
  Place("TVRQNKTDbEdit", {166, 40});
  Place("TDataSource", {10, 10});
  tester->Focus(surface);
  tester->Press('A', {ssCtrl});
  EXPECT_EQ(Selected(), (std::vector<std::string>{"VRQNKTDbEdit1", "VRQNKTDbEdit2", "VRQNKTDbEdit3", "Panel1",
                                                   "DataSource1"}));
}

TEST_F(DesignSurface, MovesAndResizesByMouseAndKeysEachAsOneUndoStep) {
  TControl* e = Place("TVRQNKTDbEdit", {16, 16}, {120, 40});
  const TRect placed = e->BoundsRect();
  ASSERT_EQ(placed, (TRect{16, 16, 120, 40}));
  Drag({30, 20}, {53, 38});  // moved by (23, 18): onto the grid
  EXPECT_EQ(e->BoundsRect(), (TRect{40, 32, 144, 56}));
  ASSERT_TRUE(host.Model().Undo());
  e = Placed("VRQNKTDbEdit1");
  EXPECT_EQ(e->BoundsRect(), placed);
  // The bottom-right handle.
  Drag({placed.Right - 1, placed.Bottom - 1}, {170, 66});
  EXPECT_EQ(e->BoundsRect(), (TRect{16, 16, 168, 64}));

  struct Case {
    Word Key;
    TShiftState Shift;
    TRect After;
  } keys[] = {
      {VK_RIGHT, {}, {17, 16, 169, 64}},
      {VK_DOWN, {ssShift}, {17, 24, 169, 72}},
      {VK_LEFT, {ssCtrl}, {17, 24, 168, 72}},
      {VK_DOWN, {ssCtrl, ssShift}, {17, 24, 168, 80}},
  };
  tester->Focus(surface);
  for (const Case& c : keys) {
    tester->Press(c.Key, c.Shift);
    EXPECT_EQ(e->BoundsRect(), c.After) << c.Key;
  }
  for (size_t i = 0; i < std::size(keys); ++i) tester->Press('Z', {ssCtrl});
  e = Placed("VRQNKTDbEdit1");
  EXPECT_EQ(e->BoundsRect(), (TRect{16, 16, 168, 64}));
  // Esc goes up to the parent: here the form.
  tester->Press(VK_ESCAPE);
  EXPECT_TRUE(Selected().empty());
  tester->Click(surface, M + 20, M + 20);
  tester->Press(VK_DELETE);
  EXPECT_EQ(Placed("VRQNKTDbEdit1"), nullptr);
  tester->Press('Y', {ssCtrl});
  EXPECT_EQ(Placed("VRQNKTDbEdit1"), nullptr);  // nothing undone to redo
  tester->Press('Z', {ssCtrl});
  ASSERT_NE(Placed("VRQNKTDbEdit1"), nullptr);
}

TEST_F(DesignSurface, ClipboardKeysAndTheContextMenu) {
  Place("TVRQIntEdit", {16, 16});
  tester->Focus(surface);
  tester->Press('C', {ssCtrl});
  EXPECT_NE(tester->ClipboardText().find("object VRQIntEdit1: TVRQIntEdit"), std::string::npos);
  tester->Press('V', {ssCtrl});
  EXPECT_EQ(Selected(), std::vector<std::string>{"VRQIntEdit2"});
  for (int i = 0; i < 4; ++i) tester->Press(VK_DOWN, {ssShift});  // off the original
  EXPECT_EQ(Placed("VRQIntEdit2")->GetTop(), 48);
  // A double-click runs the editor's own action: for the plug-in's editor, the handler of the
  // main event.
  tester->DblClick(surface, M + 20, M + 52);
  EXPECT_EQ(host.Model().LastEventComponent(), Placed("VRQIntEdit2"));
  EXPECT_EQ(host.Model().LastEventName(), "OnChange");
  // The inspector shows where that handler is named: the event's row on its Events page.
  TObjectInspector* inspector = window->Inspector();
  EXPECT_EQ(inspector->GetPage(), ipEvents);
  ASSERT_GE(inspector->GetRowIndex(), 0);
  EXPECT_EQ(inspector->Rows().Row(inspector->GetRowIndex()).Path, "OnChange");
}

// The context menu is the platform's pop-up menu: the right button (or the menu key) opens it
// on the selection with the editor's verbs and the clipboard commands, and it answers keys as
// every menu does: accelerators, Esc, disabled items doing nothing.
TEST_F(DesignSurface, TheContextMenuOffersVerbsAndClipboardCommands) {
  Place("TVRQIntEdit", {16, 16});
  Place("TVRQIntEdit", {16, 48});
  tester->SetClipboardText("");
  ASSERT_EQ(host.Verbs().size(), 1u);
  // Each row: how the menu opens, what it shows, the keys pressed in it, what the form holds
  // after, the dialogs the chosen command opened.
  const struct {
    TPoint At;  // a right click there; {-1, -1}: the menu key on the surface
    const char* Shown;
    const char* Keys;
    const char* Left;
    int Dialogs;
  } cases[] = {
      {{20, 20}, "About/Config VRQNKT, -, Cut, Copy, [Paste], Delete", "\x1b", "VRQIntEdit1 VRQIntEdit2", 0},
      {{20, 20}, nullptr, "p\x1b", "VRQIntEdit1 VRQIntEdit2", 0},  // Paste is disabled
      {{20, 52}, nullptr, "d", "VRQIntEdit1", 0},
      {{-1, -1}, nullptr, "c", "VRQIntEdit1", 0},
      {{200, 200}, "[Cut], [Copy], Paste, [Delete]", "p", "VRQIntEdit1 VRQIntEdit2", 0},
      {{20, 20}, nullptr, "u", "VRQIntEdit1 VRQIntEdit2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Keys) + " at " + std::to_string(c.At.X) + "," + std::to_string(c.At.Y));
    int menus = 0, dialogs = 0;
    std::string shown;
    tester->OnModal([&](TFormTester& m, TCustomForm& f) {
      auto* menu = dynamic_cast<TMenuWindow*>(&f);
      if (!menu) {
        ++dialogs;  // the verb's own dialog, given up
        return f.SetModalResult(mrCancel);
      }
      ++menus;
      shown = TFormTester::MenuText(*menu);
      if (c.At.X < 0) {
        // From the keyboard it opens below the selected control.
        const TPoint below = surface->ClientToScreen(TPoint{M + 16, M + 16 + Placed("VRQIntEdit1")->GetHeight()});
        EXPECT_EQ(menu->BoundsRect().TopLeft(), below);
      }
      for (const char* k = c.Keys; *k; ++k) m.Press(*k == '\x1b' ? VK_ESCAPE : static_cast<Word>(std::toupper(*k)));
    });
    if (c.At.X < 0) {
      tester->Click(surface, M + 20, M + 20);
      tester->Press(VK_APPS);
    } else {
      tester->RightClick(surface, M + c.At.X, M + c.At.Y);
    }
    tester->OnModal(nullptr);
    EXPECT_EQ(menus, 1);
    if (c.Shown) {
      EXPECT_EQ(shown, c.Shown);
    }
    std::string left;
    for (TComponent* comp : host.Model().Components()) left += (left.empty() ? "" : " ") + comp->Name();
    EXPECT_EQ(left, c.Left);
    EXPECT_EQ(dialogs, c.Dialogs);
  }
  // "c" copied the edit the menu key opened on, "p" pasted it back as a new one.
  EXPECT_NE(tester->ClipboardText().find("object VRQIntEdit1: TVRQIntEdit"), std::string::npos);
}

TEST_F(DesignSurface, DrawsTheGridAndHandlesAndRunsTheForm) {
  TControl* e = Place("TVRQNKTDbEdit", {16, 16}, {120, 40});
  TBitmap& shot = tester->RenderAll();
  const TPoint s = surface->FormClientOrigin();
  auto pixel = [&](int x, int y) { return PixelToColor(shot.ScanLine(s.Y + y)[s.X + x]); };
  EXPECT_EQ(pixel(M + 200, M + 200), clBlack);                // a grid point of the background
  EXPECT_NE(pixel(M + 204, M + 200), clBlack);                // between grid points
  EXPECT_EQ(pixel(M + e->GetLeft(), M + e->GetTop()), clBlack);  // the top-left handle
  // Run: the form as the program reads it, in its own window, not designed.
  TCustomForm* running = window->RunForm();
  ASSERT_NE(running, nullptr);
  EXPECT_TRUE(running->GetVisible());
  EXPECT_FALSE(running->ComponentState().Contains(csDesigning));
  ASSERT_NE(running->FindComponent("VRQNKTDbEdit1"), nullptr);
  delete running;
  EXPECT_EQ(window->RunningForm(), nullptr);
}

// With the form itself selected, its bottom-right handle sizes it on the grid, as one step.
TEST_F(DesignSurface, TheFormIsSizedByItsHandle) {
  TCustomForm* form = host.Model().Form();
  const int w = form->GetClientWidth(), h = form->GetClientHeight();
  Drag({w - 1, h - 1}, {w + 60, h + 33});
  EXPECT_EQ(host.Model().Form()->GetClientWidth(), w + 64);
  EXPECT_EQ(host.Model().Form()->GetClientHeight(), h + 32);
  ASSERT_TRUE(host.Model().Undo());
  EXPECT_EQ(host.Model().Form()->GetClientWidth(), w);
}

// A form larger than the surface scrolls under the wheel; clicks land where the form shows.
TEST_F(DesignSurface, TheWheelScrollsALargeForm) {
  host.Model().Form()->SetClientHeight(2000);
  host.Model().Modified();
  tester->Focus(surface);
  tester->Wheel(-1);
  EXPECT_EQ(surface->Scroll(), (TPoint{0, 48}));
  EXPECT_EQ(Place("TVRQNKTDbEdit", {16, 16})->BoundsRect().TopLeft(), (TPoint{16, 64}));
  tester->Focus(surface);
  tester->Wheel(100);  // never above the top
  EXPECT_EQ(surface->Scroll(), (TPoint{0, 0}));
}

// The inspector and the tree show the document's selection, and what they change is the
// document's (one undo step each).
TEST_F(DesignSurface, InspectorAndTreeFollowTheSelection) {
  TObjectInspector* inspector = window->Inspector();
  TComponentTree* tree = window->Tree();
  ASSERT_TRUE(inspector && tree);
  Place("TDataSource", {10, 10});
  TControl* e = Place("TVRQNKTDbEdit", {40, 40});
  EXPECT_EQ(inspector->Selection(), std::vector<TPersistent*>{e});
  EXPECT_EQ(tree->Selection(), std::vector<TComponent*>{e});
  ASSERT_TRUE(inspector->SelectProperty("DataField"));
  const TRect row = inspector->RowRect(inspector->GetRowIndex());
  tester->Click(inspector, inspector->GetSplit() + 20, row.Top + row.Height() / 2);
  tester->Type("Name\n");
  EXPECT_NE(host.Model().SaveToText().find("DataField = 'Name'"), std::string::npos);
  ASSERT_TRUE(host.Model().Undo());
  EXPECT_EQ(host.Model().SaveToText().find("DataField"), std::string::npos);
  // After the undo the views show the new components of the same names.
  e = Placed("VRQNKTDbEdit1");
  EXPECT_EQ(inspector->Selection(), std::vector<TPersistent*>{e});
  tree->ClickNode(tree->IndexOf(host.Model().FindComponent("DataSource1")));
  EXPECT_EQ(Selected(), std::vector<std::string>{"DataSource1"});
  EXPECT_EQ(inspector->Selection(), std::vector<TPersistent*>{host.Model().FindComponent("DataSource1")});
}

// Undo pressed while a value is still being typed into the inspector takes back that typing and
// only it: a value typed (applied per keystroke or not yet) becomes a step of its own, which Redo
// gives again; text that is no value is given up, and that is the whole undo. Either way the
// inspector then shows the value the component holds.
TEST_F(DesignSurface, UndoWhileTypingInTheInspectorTakesBackJustTheTyping) {
  const struct {
    const char* Path;
    const char* Typed;
    const char* After;  // the row's value after the undo
    bool Redo;          // whether Redo gives the typing back
    const char* Redone;
  } cases[] = {
      {"AsCurrency", "12", "$5.00", true, "$12.00"},   // applied at every keystroke
      {"AsCurrency", "12x", "$5.00", false, ""},       // 12 applied, then no amount
      {"Tag", "7", "3", true, "7"},                    // applied on Enter only: not yet
      {"Tag", "seven", "3", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Path) + " " + c.Typed);
    host.Model().New();
    Place("TVRQCurrencyEdit", {16, 16});
    host.SetProperty("AsCurrency", "5");
    host.SetProperty("Tag", "3");
    TObjectInspector* inspector = window->Inspector();
    ASSERT_TRUE(inspector->SelectProperty(c.Path));
    const TRect row = inspector->RowRect(inspector->GetRowIndex());
    tester->Click(inspector, inspector->GetSplit() + 20, row.Top + row.Height() / 2);
    tester->KeyPress(1);  // Ctrl+A: the typing replaces the value
    tester->Type(c.Typed);
    tester->Click(window->CommandButton("Undo"));
    EXPECT_TRUE(tester->MessageBoxes().empty());
    const int shown = inspector->Rows().Find(c.Path);
    ASSERT_GE(shown, 0);
    EXPECT_EQ(inspector->Rows().Row(shown).Value, c.After);
    EXPECT_EQ(inspector->ValueEditor()->GetText(), c.After);
    // The steps before the typing are all there: the other property keeps its value.
    EXPECT_EQ(host.GetProperty("AsCurrency"), "$5.00");
    EXPECT_EQ(host.GetProperty("Tag"), "3");
    EXPECT_EQ(host.Model().CanRedo(), c.Redo);
    if (c.Redo) {
      tester->Click(window->CommandButton("Redo"));
      EXPECT_EQ(host.GetProperty(c.Path), c.Redone);
      EXPECT_EQ(inspector->ValueEditor()->GetText(), c.Redone);
    }
  }
}

// Ctrl+S keeps what is still being typed into the inspector; closing asks about unsaved changes.
TEST_F(DesignSurface, SavingAndClosingKeepWhatWasTyped) {
  host.Model().SetFileName(Path("typed.form"));
  Place("TVRQNKTDbEdit", {40, 40});
  TObjectInspector* inspector = window->Inspector();
  ASSERT_TRUE(inspector->SelectProperty("DataField"));
  const TRect row = inspector->RowRect(inspector->GetRowIndex());
  tester->Click(inspector, inspector->GetSplit() + 20, row.Top + row.Height() / 2);
  tester->Type("Name");
  tester->Press('S', {ssCtrl});
  EXPECT_NE(ReadFileLimited(Path("typed.form"), 1 << 20).find("DataField = 'Name'"), std::string::npos);
  EXPECT_FALSE(host.Model().IsModified());

  const struct {
    int Answer;
    bool Closes;
    bool Saves;
  } answers[] = {{IDCANCEL, false, false}, {IDNO, true, false}, {IDYES, true, true}};
  for (const auto& a : answers) {
    window->Show();
    tester->Click(surface, M + 45, M + 45);
    tester->Press(VK_RIGHT);
    const std::string before = ReadFileLimited(Path("typed.form"), 1 << 20);
    int asked = 0;
    tester->SetMessageBoxAnswer([&](const THeadlessMessageBox&) {
      ++asked;
      return a.Answer;
    });
    window->Close();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(!window->GetVisible(), a.Closes) << a.Answer;
    EXPECT_EQ(ReadFileLimited(Path("typed.form"), 1 << 20) != before, a.Saves) << a.Answer;
    if (!a.Saves) host.Model().Undo();
  }
  tester->SetMessageBoxAnswer(nullptr);
}

// Save asks for a name when the form has none; Open and New ask about unsaved changes first.
TEST_F(DesignSurface, SaveAsOpenAndNewThroughTheCommandBar) {
  std::string answer;
  int dialogs = 0;
  tester->OnModal([&](TFormTester&, TCustomForm& Form) {
    ++dialogs;
    auto& dialog = dynamic_cast<TFileNameDialog&>(Form);
    if (answer.empty()) return Form.SetModalResult(mrCancel);
    dialog.FileNameEdit()->SetText(answer);
    Form.SetModalResult(mrOk);
  });
  Place("TVRQNKTDbEdit", {16, 16});
  tester->Click(window->CommandButton("Save"));  // cancelled: nothing written, still modified
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(host.Model().IsModified());
  answer = Path("asked.form");
  tester->Click(window->CommandButton("Save"));
  EXPECT_EQ(host.Model().FileName(), answer);
  EXPECT_NE(ReadFileLimited(answer, 1 << 20).find("VRQNKTDbEdit1"), std::string::npos);

  Place("TVRQNKTDbEdit", {16, 48});
  int asked = 0;
  tester->SetMessageBoxAnswer([&](const THeadlessMessageBox&) {
    ++asked;
    return IDNO;
  });
  tester->Click(window->CommandButton("New"));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(host.Model().Components().empty());
  tester->Click(window->CommandButton("Open"));  // nothing to save: no question
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(host.Model().Components().size(), 1u);
  EXPECT_EQ(host.Model().FileName(), answer);
  tester->SetMessageBoxAnswer(nullptr);
  tester->OnModal(nullptr);
}

}  // namespace
