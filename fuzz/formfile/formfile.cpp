// Feeds arbitrary text to the form reader. Only EReadError may come out; anything else (another
// exception, a crash, a leak under the sanitizers) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/classes/Classes.h"
// The same small component classes the unit tests use: parented boxes, sub-objects, string
// lists, references and events.
#include "tests/classes/Fixtures.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TComponent owner(nullptr);
  try {
    ReadComponentFromText(text, nullptr, &owner);
  } catch (const EReadError&) {
  }
  return 0;
}
