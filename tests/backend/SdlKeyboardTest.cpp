// The window backend without a window system: its keyboard mapping, fed SDL's own events (in the
// order the window system sends them: key-down, the text the key makes, key-up) for a form driven
// headlessly, and its beep on a machine that may have no sound card.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/testing/FormTester.h"

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event TextEvent(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

// A key the form used has acted: the text the window system sends after it is dropped, while
// the text of every other key (AltGr characters included) is typed.
TEST(SdlKeyboard, TheTextOfAKeyTheFormUsedIsDropped) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // no window system needed
  TFormTester t;
  auto* label = t.Create<TLabel>(10, 10);
  label->SetCaption("&Supplier");
  auto* first = t.Create<TEdit>(10, 40, 120, 21);
  auto* supplier = t.Create<TEdit>(10, 70, 120, 21);
  label->SetFocusControl(supplier);
  t.Focus(first);
  TSdlBackend sdl;
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    const char* text;
    TWinControl* focused;
    const char* firstText;
    const char* supplierText;
  } cases[] = {
      {SDLK_a, KMOD_NONE, "a", first, "a", ""},
      {SDLK_s, KMOD_LALT, "s", supplier, "a", ""},    // the accelerator: focus, no 's'
      {SDLK_q, KMOD_RALT, "@", supplier, "a", "@"},   // a key no accelerator takes types
      {SDLK_TAB, KMOD_NONE, "", first, "a", "@"},     // Tab moves on
      {SDLK_b, KMOD_NONE, "b", first, "b", "@"},      // typed over the selection Tab made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SDL_GetKeyName(c.sym)) + " " + std::to_string(c.mod));
    sdl.KeyboardInput(t.Form(), KeyEvent(SDL_KEYDOWN, c.sym, c.mod));
    if (*c.text) sdl.KeyboardInput(t.Form(), TextEvent(c.text));
    sdl.KeyboardInput(t.Form(), KeyEvent(SDL_KEYUP, c.sym, c.mod));
    EXPECT_EQ(t.Focused(), c.focused);
    EXPECT_EQ(first->GetText(), c.firstText);
    EXPECT_EQ(supplier->GetText(), c.supplierText);
  }
}

// The first beep opens the sound device; without a sound card the sound libraries' complaints
// must not reach the program's standard error (the beep is simply silent).
TEST(SdlBackend, ABeepWritesNothingToStandardError) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  char path[] = "/tmp/vrq-stderr-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  std::fflush(stderr);
  const int saved = dup(2);
  dup2(file, 2);
  {
    TSdlBackend sdl;
    sdl.Beep(0);
    sdl.Beep(0);
  }
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  const off_t size = lseek(file, 0, SEEK_END);
  std::string text(static_cast<size_t>(size), '\0');
  ASSERT_EQ(pread(file, text.data(), text.size(), 0), size);
  close(file);
  unlink(path);
  EXPECT_EQ(text, "");
}

}  // namespace
