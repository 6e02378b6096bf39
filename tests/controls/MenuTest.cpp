// Pop-up menus: opening one on a control, the keyboard and the mouse in the open menu, and
// the edit's own context menu.
#include <gtest/gtest.h>

#include "platform/controls/Clipboard.h"
#include "platform/testing/FormTester.h"

namespace {

using TMenuFn = std::function<void(TFormTester&, TMenuWindow&)>;

// Runs Act on the menu that opens while Open runs (nothing when none opens); true when one did.
bool WithMenu(TFormTester& t, const std::function<void()>& Open, const TMenuFn& Act) {
  bool opened = false;
  t.OnModal([&](TFormTester& m, TCustomForm& f) {
    auto* menu = dynamic_cast<TMenuWindow*>(&f);
    ASSERT_NE(menu, nullptr);
    opened = true;
    Act(m, *menu);
  });
  Open();
  t.OnModal(nullptr);
  return opened;
}

// A panel with a menu of Open, a separator, a disabled Print, Close (Ctrl+W), Copy and Cut
// (both with the accelerator C); Log records the items clicked and whether the menu's window
// was closed by then.
struct MenuRig {
  TFormTester t;
  TPanel* Panel = t.Create<TPanel>(20, 20, 200, 100);
  TPopupMenu* Menu = new TPopupMenu(t.Form());
  std::string Log;

  MenuRig() {
    auto add = [&](const char* caption, TShortCut key = scNone) {
      return Menu->AddItem(caption, key, [this, caption](TObject*) {
        Log += std::string(caption) + (Application->ActiveForm() == t.Form() ? ";" : "(open);");
      });
    };
    add("&Open");
    Menu->AddItem("-");
    add("&Print")->SetEnabled(false);
    add("C&lose", TShortCut(scCtrl | 'W'));
    add("&Copy");
    add("&Cut");
    Panel->SetPopupMenu(Menu);
  }
};

TEST(PopupMenu, KeysMoveOverWhatCanBeChosenAndEnterOrTheAcceleratorChooses) {
  struct Case {
    const char* name;
    std::vector<std::pair<Word, TShiftState>> keys;
    const char* log;
  } cases[] = {
      {"Down, Enter: the first item", {{VK_DOWN, {}}, {VK_RETURN, {}}}, "&Open;"},
      // The separator and the disabled item are passed over.
      {"Down twice", {{VK_DOWN, {}}, {VK_DOWN, {}}, {VK_RETURN, {}}}, "C&lose;"},
      {"Up wraps to the last", {{VK_UP, {}}, {VK_SPACE, {}}}, "&Cut;"},
      {"End, Up", {{VK_END, {}}, {VK_UP, {}}, {VK_RETURN, {}}}, "&Copy;"},
      {"an accelerator chooses at once", {{'L', {}}}, "C&lose;"},
      {"a shared accelerator only moves", {{'C', {}}, {'C', {}}, {VK_RETURN, {}}}, "&Cut;"},
      {"a disabled item's accelerator", {{'P', {}}, {VK_ESCAPE, {}}}, ""},
      {"Enter with nothing highlighted", {{VK_RETURN, {}}, {VK_ESCAPE, {}}}, ""},
      {"Esc", {{VK_DOWN, {}}, {VK_ESCAPE, {}}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRig r;
    bool closedByKeys = false;
    EXPECT_TRUE(WithMenu(r.t, [&] { r.t.RightClick(r.Panel, 30, 40); }, [&](TFormTester& m, TMenuWindow& w) {
      // Opened where the button was released, in screen coordinates.
      TPoint at = r.Panel->ClientToScreen(TPoint{30, 40});
      EXPECT_EQ(w.GetLeft(), at.X);
      EXPECT_EQ(w.GetTop(), at.Y);
      EXPECT_EQ(TFormTester::MenuText(w), "Open, -, [Print], Close, Copy, Cut");
      for (auto [key, shift] : c.keys) m.Press(key, shift);
      closedByKeys = w.GetModalResult() != mrNone;
    }));
    EXPECT_TRUE(closedByKeys);
    EXPECT_EQ(r.Log, c.log);
    EXPECT_EQ(r.t.Form()->Active(), true);
    EXPECT_EQ(r.t.BeepCount(), 0);
  }
}

TEST(PopupMenu, ThePointerHighlightsAndAReleaseOverAnItemChoosesIt) {
  MenuRig r;
  WithMenu(r.t, [&] { r.t.RightClick(r.Panel); }, [&](TFormTester& m, TMenuWindow& w) {
    auto centre = [&](int i) {
      TRect ir = w.ItemRect(i);
      return TPoint{(ir.Left + ir.Right) / 2, (ir.Top + ir.Bottom) / 2};
    };
    TPoint p = centre(2);  // the disabled Print
    m.MouseMove(&w, p.X, p.Y);
    EXPECT_EQ(w.Highlighted(), nullptr);
    m.Click(&w, p.X, p.Y);
    EXPECT_EQ(w.GetModalResult(), mrNone);  // still open
    p = centre(4);
    m.MouseMove(&w, p.X, p.Y);
    EXPECT_EQ(w.HighlightIndex(), 4);
    m.Click(&w, p.X, p.Y);
  });
  EXPECT_EQ(r.Log, "&Copy;");

  // A press outside the menu (the pointer is the menu's while it is open) closes it.
  WithMenu(r.t, [&] { r.t.RightClick(r.Panel); }, [&](TFormTester& m, TMenuWindow& w) {
    m.MouseDown(&w, w.GetWidth() + 5, 5);
    EXPECT_EQ(w.GetModalResult(), mrCancel);
  });
  EXPECT_EQ(r.Log, "&Copy;");
}

TEST(PopupMenu, MenuKeyShortcutsAutoPopupAndOnContextPopup) {
  MenuRig r;
  auto* edit = r.t.Create<TEdit>(10, 10, 80, 21, r.Panel);
  r.t.Focus(edit);
  // The edit has no menu of its own assigned: the parent's is not asked, the edit's own opens.
  std::string shown;
  WithMenu(r.t, [&] { r.t.Press(VK_APPS); }, [&](TFormTester&, TMenuWindow& w) {
    shown = TFormTester::MenuText(w);
    TPoint under = edit->ClientToScreen(TPoint{0, edit->GetClientHeight()});
    EXPECT_EQ(w.GetTop(), under.Y);
  });
  EXPECT_EQ(shown, "[Undo], -, [Cut], [Copy], [Paste], [Delete], -, [Select All]");
  // Shift+F10 on the panel opens the panel's menu under it.
  r.Panel->SetPopupMenu(nullptr);
  edit->SetPopupMenu(r.Menu);
  EXPECT_TRUE(WithMenu(r.t, [&] { r.t.Press(VK_F10, {ssShift}); }, [&](TFormTester& m, TMenuWindow&) {
    m.Press('O');
  }));
  EXPECT_EQ(r.Log, "&Open;");
  EXPECT_EQ(r.Menu->GetPopupComponent(), edit);
  // A shortcut runs its item without opening the menu, and types nothing.
  EXPECT_FALSE(WithMenu(r.t, [&] { r.t.Press('W', {ssCtrl}); }, [](TFormTester&, TMenuWindow&) {}));
  EXPECT_EQ(r.Log, "&Open;C&lose;");
  EXPECT_EQ(edit->GetText(), "");
  // OnContextPopup may take the request; without AutoPopup the menu stays shut.
  bool asked = false;
  edit->SetOnContextPopup([&](TObject*, TPoint at, bool& handled) {
    asked = true;
    EXPECT_EQ(at.X, 7);
    handled = true;
  });
  EXPECT_FALSE(WithMenu(r.t, [&] { r.t.RightClick(edit, 7, 5); }, [](TFormTester&, TMenuWindow&) {}));
  EXPECT_TRUE(asked);
  edit->SetOnContextPopup(TContextPopupEvent());
  r.Menu->SetAutoPopup(false);
  EXPECT_TRUE(WithMenu(r.t, [&] { r.t.RightClick(edit); }, [&](TFormTester&, TMenuWindow& w) {
    EXPECT_EQ(TFormTester::MenuText(w).substr(0, 6), "[Undo]");  // the edit's own
  }));
}

TEST(PopupMenu, OpensOnTheScreenNearItsEdges) {
  MenuRig r;
  r.t.SetScreenSize(300, 200);
  WithMenu(r.t, [&] { r.Menu->Popup(290, 190); }, [&](TFormTester&, TMenuWindow& w) {
    EXPECT_LE(w.GetLeft() + w.GetWidth(), 290);
    EXPECT_LE(w.GetTop() + w.GetHeight(), 190);
    EXPECT_GE(w.GetLeft(), 0);
  });
}

// The edit's menu offers what its keys would do, and each command acts as its key does.
TEST(EditContextMenu, OffersWhatTheKeysWouldDo) {
  struct Case {
    const char* name;
    bool readOnly;
    char password;
    const char* clipboard;
    int selStart, selLength;
    bool typed;  // something to undo
    const char* menu;
  } cases[] = {
      {"a selection", false, 0, "x", 1, 2, false,
       "[Undo], -, Cut, Copy, Paste, Delete, -, Select All"},
      {"no selection, empty clipboard", false, 0, "", 2, 0, true,
       "Undo, -, [Cut], [Copy], [Paste], [Delete], -, Select All"},
      {"all selected", false, 0, "", 0, 4, false,
       "[Undo], -, Cut, Copy, [Paste], Delete, -, [Select All]"},
      {"read-only", true, 0, "x", 1, 2, false,
       "[Undo], -, [Cut], Copy, [Paste], [Delete], -, Select All"},
      {"a password", false, '*', "x", 1, 2, false,
       "[Undo], -, [Cut], [Copy], Paste, Delete, -, Select All"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFormTester t;
    auto* e = t.Create<TEdit>(10, 10, 150, 21);
    t.Focus(e);
    if (c.typed) t.Type("x");
    e->SetText(c.typed ? e->GetText() + "bcd" : "abcd");
    if (c.typed) t.Type("y");
    e->SetReadOnly(c.readOnly);
    e->SetPasswordChar(c.password);
    if (*c.clipboard) t.SetClipboardText(c.clipboard);
    else t.Backend()->ClearClipboard();
    e->SetSelStart(c.selStart);
    e->SetSelLength(c.selLength);
    std::string shown;
    WithMenu(t, [&] { t.Press(VK_APPS); },
             [&](TFormTester&, TMenuWindow& w) { shown = TFormTester::MenuText(w); });
    EXPECT_EQ(shown, c.menu);
  }
}

TEST(EditContextMenu, EachCommandActsAsItsKey) {
  struct Case {
    char accel;
    const char* text;      // after
    const char* clipboard;  // after
  } cases[] = {
      {'T', "ad", "bc"},      // Cut
      {'C', "abcd", "bc"},    // Copy
      {'P', "aXd", "X"},      // Paste over the selection
      {'D', "ad", "X"},       // Delete
      {'A', "abcd", "X"},     // Select All
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accel);
    TFormTester t;
    auto* e = t.Create<TEdit>(10, 10, 150, 21);
    e->SetText("abcd");
    t.SetClipboardText("X");
    t.Focus(e);
    e->SetSelStart(1);
    e->SetSelLength(2);
    int changes = 0;
    e->SetOnChange([&](TObject*) { ++changes; });
    WithMenu(t, [&] { t.RightClick(e); }, [&](TFormTester& m, TMenuWindow&) { m.Press(Word(c.accel)); });
    EXPECT_EQ(e->GetText(), c.text);
    EXPECT_EQ(t.ClipboardText(), c.clipboard);
    EXPECT_EQ(changes, std::string(c.text) == "abcd" ? 0 : 1);
    if (c.accel == 'A') {
      EXPECT_EQ(e->GetSelLength(), 4);
    }
    // Undo through the menu puts the change back.
    if (changes) {
      WithMenu(t, [&] { t.RightClick(e); }, [&](TFormTester& m, TMenuWindow&) { m.Press('U'); });
      EXPECT_EQ(e->GetText(), "abcd");
    }
    EXPECT_EQ(t.Focused(), e);
  }
}

// A menu read from a form file keeps its items in order, nested under the menu.
TEST(PopupMenu, FormFilesKeepItsItems) {
  TFormTester t;
  t.Form()->LoadForm(
      "object TestForm: TForm\n"
      "  object Menu1: TPopupMenu\n"
      "    object Item1: TMenuItem\n      Caption = '&Save'\n      ShortCut = 16467\n    end\n"
      "    object Item2: TMenuItem\n      Caption = '-'\n    end\n"
      "    object Item3: TMenuItem\n      Caption = 'Quit'\n      Enabled = False\n    end\n"
      "  end\n"
      "end\n");
  auto* menu = dynamic_cast<TPopupMenu*>(t.Form()->FindComponent("Menu1"));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetItems()->Count(), 3);
  EXPECT_EQ(menu->GetItems()->Items(0)->GetCaption(), "&Save");
  EXPECT_EQ(ShortCutToText(menu->GetItems()->Items(0)->GetShortCut()), "Ctrl+S");
  EXPECT_FALSE(menu->GetItems()->Items(2)->GetEnabled());
  std::vector<std::string> nested;
  menu->GetChildren([&](TComponent* c) { nested.push_back(c->GetName()); }, t.Form());
  EXPECT_EQ(nested, (std::vector<std::string>{"Item1", "Item2", "Item3"}));
  // Freeing an item takes it out of its menu.
  delete menu->GetItems()->Items(1);
  EXPECT_EQ(menu->GetItems()->Count(), 2);
}

}  // namespace
