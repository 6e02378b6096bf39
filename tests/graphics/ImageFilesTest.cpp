#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "platform/graphics/ImageFiles.h"
#include "platform/rtl/Exceptions.h"

namespace {

TImageData Pattern(int w, int h, const std::vector<uint32_t>& colors) {
  TImageData img;
  img.Width = w;
  img.Height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.Pixels.push_back(colors[size_t(x * 7 + y * 3) % colors.size()]);
  return img;
}

}  // namespace

TEST(BmpFile, FourBitRoundTripKeepsPixelsAndPalette) {
  // 24 x 24 at 16 colours, the palette bitmaps' format; odd widths exercise nibble padding.
  const auto& pal = StandardPalette16();
  for (int w : {24, 5, 1}) {
    TImageData img = Pattern(w, 24, pal);
    std::vector<uint8_t> bytes = EncodeBmp(img, 4);
    const size_t stride = ((size_t(w) * 4 + 31) / 32) * 4;
    ASSERT_EQ(bytes.size(), 14 + 40 + 16 * 4 + stride * 24);
    EXPECT_EQ(bytes[28], 4);  // bits per pixel in the header
    TImageData back = DecodeBmp(bytes.data(), bytes.size());
    EXPECT_EQ(back.Width, w);
    EXPECT_EQ(back.Height, 24);
    EXPECT_EQ(back.BitsPerPixel, 4);
    EXPECT_EQ(back.Pixels, img.Pixels);
    EXPECT_EQ(back.Palette.size(), 16u);
    // Written again with the palette it came with, the file is the same byte for byte.
    EXPECT_EQ(EncodeBmp(back, 4), bytes);
  }
}

TEST(BmpFile, PaletteIsBuiltFromTheImageOrApproximated) {
  // Three odd colours fit a 16-colour palette exactly.
  TImageData few = Pattern(8, 8, {0xFF123456, 0xFFABCDEF, 0xFF010203});
  std::vector<uint8_t> bytes = EncodeBmp(few, 4);
  EXPECT_EQ(DecodeBmp(bytes.data(), bytes.size()).Pixels, few.Pixels);
  // Too many colours: each maps to the nearest standard colour.
  TImageData many;
  many.Width = 32;
  many.Height = 1;
  for (uint32_t i = 0; i < 32; ++i) many.Pixels.push_back(0xFF000000u | (i * 8) << 16);
  many.Pixels[31] = 0xFFFE0101;
  bytes = EncodeBmp(many, 4);
  TImageData back = DecodeBmp(bytes.data(), bytes.size());
  EXPECT_EQ(back.Pixels[0], 0xFF000000u);
  EXPECT_EQ(back.Pixels[31], 0xFFFF0000u);
}

TEST(BmpFile, DeepFormatsRoundTrip) {
  TImageData img = Pattern(7, 3, {0xFF102030, 0xFFFFFFFF, 0xFF000000, 0xFF7F8081});
  for (int bpp : {8, 24, 32}) {
    std::vector<uint8_t> bytes = EncodeBmp(img, bpp);
    TImageData back = DecodeBmp(bytes.data(), bytes.size());
    EXPECT_EQ(back.Pixels, img.Pixels) << bpp;
  }
  EXPECT_THROW(EncodeBmp(img, 5), EInvalidGraphicOperation);
}

TEST(BmpFile, DamagedFilesAreRefused) {
  std::vector<uint8_t> good = EncodeBmp(Pattern(24, 24, StandardPalette16()), 4);
  auto refused = [](std::vector<uint8_t> b) {
    try {
      DecodeBmp(b.data(), b.size());
    } catch (const EInvalidGraphic&) {
      return true;
    }
    return false;
  };
  EXPECT_TRUE(refused({}));
  EXPECT_TRUE(refused({'B', 'M'}));
  EXPECT_TRUE(refused(std::vector<uint8_t>(good.begin(), good.end() - 1)));  // truncated
  auto patched = [&](size_t off, uint32_t v) {
    std::vector<uint8_t> b = good;
    std::memcpy(&b[off], &v, 4);
    return b;
  };
  EXPECT_TRUE(refused(patched(18, 0)));             // width 0
  EXPECT_TRUE(refused(patched(18, 0x7FFFFFFF)));    // absurd width: no huge allocation
  EXPECT_TRUE(refused(patched(14, 77)));            // unknown header
  EXPECT_TRUE(refused(patched(30, 9)));             // unknown compression
  EXPECT_TRUE(refused(patched(10, 0xFFFFFFF0u)));   // pixel data past the end
}

TEST(BmpFile, ReadsRle8) {
  // 4 x 2, bottom-up: row 0 = run of 4 x index 1; row 1 = literal 0,1,0,1.
  std::vector<uint8_t> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const uint8_t info[40] = {40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1};
  f.insert(f.end(), info, info + 40);
  const uint8_t pal[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};
  f.insert(f.end(), pal, pal + 8);
  f[10] = static_cast<uint8_t>(f.size());
  f[46] = 2;  // two palette entries
  for (uint8_t b : {4, 1, 0, 0, 0, 4, 0, 1, 0, 1, 0, 1}) f.push_back(b);
  TImageData img = DecodeBmp(f.data(), f.size());
  const std::vector<uint32_t> want = {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF,
                                      0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(img.Pixels, want);
}

TEST(PngFile, WrittenFileIsReadBackByLibpng) {
  TImageData img = Pattern(13, 9, {0xFF102030, 0xFFFFFFFF, 0xFF00FF00});
  std::vector<uint8_t> bytes = EncodePng(img);
  // Read with libpng directly, as RGBA, independent of our own decoder.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  EXPECT_EQ(image.width, 13u);
  EXPECT_EQ(image.height, 9u);
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
  for (size_t i = 0; i < img.Pixels.size(); ++i) {
    const uint32_t px = img.Pixels[i];
    ASSERT_EQ(rgba[4 * i], (px >> 16) & 0xFF);
    ASSERT_EQ(rgba[4 * i + 1], (px >> 8) & 0xFF);
    ASSERT_EQ(rgba[4 * i + 2], px & 0xFF);
    ASSERT_EQ(rgba[4 * i + 3], 0xFF);
  }
  EXPECT_EQ(DecodePng(bytes.data(), bytes.size()).Pixels, img.Pixels);
  // With transparency the alpha channel survives.
  img.Pixels[0] = 0x80102030;
  bytes = EncodePng(img);
  EXPECT_EQ(DecodePng(bytes.data(), bytes.size()).Pixels[0], 0x80102030u);
  bytes.resize(bytes.size() / 2);
  EXPECT_THROW(DecodePng(bytes.data(), bytes.size()), EInvalidGraphic);
}
