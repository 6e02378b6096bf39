// Reading and writing image files: BMP (own reader and writer) and PNG (through libpng).
// TBitmap uses these; they are public for tools that convert images without a bitmap.
//
//   TImageData { Width, Height, Pixels (0xAARRGGBB, top row first), Palette, BitsPerPixel }
//     Palette and BitsPerPixel tell what the file held (1, 4, 8, 16, 24, 32) so that a bitmap
//     read from a 16-colour file is written back as one.
//   DecodeBmp(data, size)          EInvalidGraphic for a damaged, truncated or oversized file
//   EncodeBmp(image, bitsPerPixel) 4 or 8 (palette: image.Palette when every pixel is in it,
//                                  else the colours of the image when they fit, else the
//                                  nearest of the standard 16 / a 6x6x6 cube), 24 or 32
//   DecodePng(data, size), EncodePng(image)   EInvalidGraphic on failure
//   ReadFileBytes(path)            EInOutError naming the file (missing, a folder, larger than
//                                  kMaxImageFileBytes: refused before reading)
//   WriteFileBytes(path, bytes)    replaces the file atomically; EInOutError naming the file
//                                  and the reason, the old file left as it was
//   kMaxImagePixels                largest image a file may declare (no allocation beyond it)
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TImageData {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
  std::vector<uint32_t> Palette;
  int BitsPerPixel = 32;
};

inline constexpr int64_t kMaxImagePixels = int64_t(1) << 24;  // 4096 x 4096
// The largest image file read: the largest image at 8 bytes a pixel (16-bit RGBA), with room for
// row filters, stored deflate blocks, palettes and headers.
inline constexpr size_t kMaxImageFileBytes = static_cast<size_t>(kMaxImagePixels) * 9;

TImageData DecodeBmp(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeBmp(const TImageData& image, int bitsPerPixel);
TImageData DecodePng(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodePng(const TImageData& image);

// The standard 16-colour palette (black, maroon, green, olive, navy, purple, teal, silver,
// gray, red, lime, yellow, blue, fuchsia, aqua, white) as pixel values.
const std::vector<uint32_t>& StandardPalette16();

std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
