// Hints: shown after the pointer rests on a control, gone on leaving, a press or a key.
#include <gtest/gtest.h>

#include "platform/controls/HintWindow.h"
#include "platform/testing/FormTester.h"

namespace {

std::string Shown() {
  THintWindow* h = Application->ShownHint();
  return h ? h->HintText() : "-";
}

TEST(Hints, ShowAfterAPauseAndGoOnLeavingAPressOrAKey) {
  TFormTester t;
  auto* panel = t.Create<TPanel>(10, 10, 200, 60);
  panel->SetHint("Part details|Everything about the part");
  auto* save = t.Create<TButton>(10, 100, 75, 25);
  save->SetHint("Save the record");
  auto* quiet = t.Create<TButton>(100, 100, 75, 25);
  quiet->SetHint("never shown");
  quiet->SetShowHint(false);
  auto* label = t.Create<TLabel>(5, 5, -1, -1, panel);  // takes its parent's hint
  t.Form()->SetShowHint(true);
  panel->SetShowHint(true);
  save->SetShowHint(true);
  label->SetParentShowHint(true);

  struct Case {
    const char* name;
    std::function<void()> act;
    const char* shown;
  } cases[] = {
      {"before the pause", [&] { t.MouseMove(save); t.AdvanceClock(400); }, "-"},
      {"after it", [&] { t.MouseMove(save); t.AdvanceClock(500); }, "Save the record"},
      {"moving on the control keeps it", [&] { t.MouseMove(save, 3, 3); t.AdvanceClock(600); t.MouseMove(save, 20, 10); }, "Save the record"},
      {"gone after the hide pause", [&] { t.MouseMove(save); t.AdvanceClock(500 + 2500); }, "-"},
      {"a press hides it", [&] { t.MouseMove(save); t.AdvanceClock(600); t.MouseDown(save); t.MouseUp(save); t.AdvanceClock(1000); }, "-"},
      {"a key hides it", [&] { t.MouseMove(save); t.AdvanceClock(600); t.Press(VK_SHIFT); t.AdvanceClock(1000); }, "-"},
      {"leaving hides it", [&] { t.MouseMove(save); t.AdvanceClock(600); t.MouseLeave(); }, "-"},
      {"ShowHint off (the form's)", [&] { t.MouseMove(quiet); t.AdvanceClock(1000); }, "-"},
      {"a parent's hint, short part", [&] { t.MouseMove(label); t.AdvanceClock(500); }, "Part details"},
      {"the next control's comes at once", [&] { t.MouseMove(save); t.AdvanceClock(500); t.MouseMove(panel, 150, 40); t.AdvanceClock(50); }, "Part details"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.MouseLeave();
    t.AdvanceClock(5000);
    c.act();
    EXPECT_EQ(Shown(), c.shown);
    // The hint moves no focus and is never the active form.
    EXPECT_TRUE(t.Form()->Active());
  }
  // Shown under the pointer, on the screen.
  t.SetScreenSize(300, 200);
  t.MouseLeave();
  t.AdvanceClock(5000);
  t.MouseMove(save, 70, 20);
  t.AdvanceClock(500);
  THintWindow* h = Application->ShownHint();
  ASSERT_NE(h, nullptr);
  TPoint p = save->ClientToScreen(TPoint{70, 20});
  EXPECT_GT(h->GetTop(), p.Y);
  EXPECT_LE(h->GetLeft() + h->GetWidth(), 300);
  EXPECT_GE(h->GetWidth(), TextWidthOf(h->GetFont(), "Save the record"));
  // A control freed under a pending hint is forgotten.
  t.MouseLeave();
  t.AdvanceClock(5000);
  t.MouseMove(save);
  delete save;
  t.AdvanceClock(1000);
  EXPECT_EQ(Shown(), "-");
}

}  // namespace
