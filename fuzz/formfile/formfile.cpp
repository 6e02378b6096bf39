// Feeds arbitrary text to the form reader, with every real control class registered beside the
// small component classes of the unit tests (parented boxes, sub-objects, string lists,
// references, events). Only EReadError may come out of reading. A form that reads is then
// used as a user would: shown and painted, every control focused and typed into, and painted
// again. Anything else (another exception, a crash, a leak under the sanitizers) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/VRQLabels.h"
#include "core/VRQNKTCurrEdit.h"
#include "core/VRQNKTEdit.h"
#include "core/VRQNonVisual.h"
#include "platform/classes/Classes.h"
#include "platform/db/MemDataSet.h"
#include "platform/testing/FormTester.h"
#include "tests/classes/Fixtures.cpp"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"
#include "vrqdbrt/VRQNKTDbDateTimeSpinEdit.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

// One class from each library, so that every library's classes are linked and registered.
[[maybe_unused]] const TClassInfo* const kLinked[] = {
    &TForm::StaticClass(),          &TMemDataSet::StaticClass(),   &TVRQNKTLabel::StaticClass(),
    &TVRQCurrEdit::StaticClass(),   &TVRQNKTEdit::StaticClass(),   &TVRQCalculator::StaticClass(),
    &TVRQNKTDbEdit::StaticClass(),  &TVRQDbIntEdit::StaticClass(), &TVRQDBIntSpinEdit::StaticClass(),
    &TVRQDBYearSpinEdit::StaticClass(),
};

// Forms larger than a screen are read but not shown (the back buffer is the form's size).
constexpr int kMaxShownSide = 2048;

void UseForm(TCustomForm* form) {
  if (form->GetWidth() > kMaxShownSide || form->GetHeight() > kMaxShownSide) return;
  TFormTester t(form);
  t.RenderAll();
  std::vector<TWinControl*> controls;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(form->Components(i))) controls.push_back(w);
  for (TWinControl* w : controls) {
    if (!w->CanFocus()) continue;
    t.Focus(w);
    t.Type("7a,-\xE9");
    t.Press(VK_BACK);
    t.Press(VK_LEFT, TShiftState{ssShift});
    t.Press(VK_UP);
    t.Press(VK_DOWN);
    t.Tab();
  }
  t.AdvanceClock(1000);
  t.Render();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TComponent owner(nullptr);
  TComponent* root = nullptr;
  try {
    root = ReadComponentFromText(text, nullptr, &owner);
  } catch (const EReadError&) {
    return 0;
  }
  if (auto* form = dynamic_cast<TCustomForm*>(root)) UseForm(form);
  return 0;  // the owner frees what was read
}
