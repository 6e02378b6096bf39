// Feeds arbitrary bytes to the PNG reader, and what it decodes through our own image code:
// the bitmap's loader (which tells PNG from BMP by content), the PNG writer (opaque and alpha
// paths) read back exactly, the BMP writer at every depth (palette choice, nibble and row
// padding) read back with the same size (exactly at 24 and 32 bits for opaque images), and
// drawing the bitmap plain, transparent, alpha-blended and stretched. libpng itself is not
// instrumented; these are the branches that are ours.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/Graphics.h"
#include "platform/rtl/Exceptions.h"

namespace {

bool Opaque(const TImageData& img) {
  for (uint32_t px : img.Pixels)
    if ((px >> 24) != 0xFF) return false;
  return true;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TImageData img;
  try {
    img = DecodePng(data, size);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  Check(img.Pixels.size() == size_t(img.Width) * size_t(img.Height));
  if (img.Pixels.size() > 4096) return 0;  // keep each run short; the decoder has run already

  std::vector<uint8_t> png = EncodePng(img);
  TImageData back = DecodePng(png.data(), png.size());
  Check(back.Width == img.Width && back.Height == img.Height && back.Pixels == img.Pixels);

  for (int bits : {4, 8, 24, 32}) {
    std::vector<uint8_t> bmp = EncodeBmp(img, bits);
    TImageData again = DecodeBmp(bmp.data(), bmp.size());
    Check(again.Width == img.Width && again.Height == img.Height);
    if (bits >= 24 && Opaque(img)) Check(again.Pixels == img.Pixels);
  }

  TBitmap bitmap;
  bitmap.LoadFromBytes(data, size);
  Check(bitmap.GetWidth() == img.Width && bitmap.GetHeight() == img.Height);
  TBitmap target(64, 64);
  TCanvas* canvas = target.GetCanvas();
  canvas->Draw(-3, 5, &bitmap);
  bitmap.SetTransparent(true);
  canvas->Draw(10, -2, &bitmap);
  bitmap.SetTransparent(false);
  bitmap.SetAlphaFormat(afDefined);
  canvas->Draw(1, 1, &bitmap);
  canvas->StretchDraw(Rect(0, 0, 63, 17), &bitmap);
  for (TPixelFormat pf : {pf4bit, pf8bit, pf24bit, pf32bit}) {
    bitmap.SetPixelFormat(pf);
    std::vector<uint8_t> bytes = bitmap.SaveToBmpBytes();
    TBitmap reread;
    reread.LoadFromBytes(bytes.data(), bytes.size());
    Check(reread.GetWidth() == img.Width && reread.GetHeight() == img.Height);
  }
  return 0;
}
