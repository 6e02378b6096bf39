// Feeds arbitrary bytes to the PNG reader; a decoded image is written back and read again.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/ImageFiles.h"
#include "platform/rtl/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    TImageData img = DecodePng(data, size);
    if (img.Pixels.size() != size_t(img.Width) * size_t(img.Height)) __builtin_trap();
    if (img.Pixels.size() <= 4096) {
      std::vector<uint8_t> again = EncodePng(img);
      TImageData back = DecodePng(again.data(), again.size());
      if (back.Width != img.Width || back.Height != img.Height || back.Pixels != img.Pixels)
        __builtin_trap();
    }
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
