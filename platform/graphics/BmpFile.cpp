// BMP files: every header size in use (core 12, info 40, 52, 56, v4 108, v5 124), 1/4/8 bits
// with a palette, RLE4 and RLE8, 16 and 32 bits with bit fields, 24 and 32 bits plain. The
// reader trusts nothing in the file: every offset and size is checked against the data before
// it is used, and the declared size is bounded before any allocation.
#include <algorithm>
#include <cstring>

#include "platform/graphics/ImageFiles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"

namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

[[noreturn]] void Bad(const std::string& why) { throw EInvalidGraphic("Invalid BMP file: " + why); }

class Reader {
 public:
  Reader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  bool Has(size_t off, size_t len) const { return off <= n_ && len <= n_ - off; }
  uint8_t U8(size_t off) const {
    if (!Has(off, 1)) Bad("truncated");
    return d_[off];
  }
  uint16_t U16(size_t off) const {
    if (!Has(off, 2)) Bad("truncated");
    return static_cast<uint16_t>(d_[off] | (d_[off + 1] << 8));
  }
  uint32_t U32(size_t off) const {
    if (!Has(off, 4)) Bad("truncated");
    return uint32_t(d_[off]) | (uint32_t(d_[off + 1]) << 8) | (uint32_t(d_[off + 2]) << 16) |
           (uint32_t(d_[off + 3]) << 24);
  }
  const uint8_t* At(size_t off) const { return d_ + off; }
  size_t Size() const { return n_; }

 private:
  const uint8_t* d_;
  size_t n_;
};

// Extracts a channel given by a bit mask and scales it to 8 bits.
struct Field {
  uint32_t Mask = 0;
  int Shift = 0;
  int Bits = 0;
  explicit Field(uint32_t m = 0) : Mask(m) {
    if (!m) return;
    while (!((m >> Shift) & 1)) ++Shift;
    while (Shift + Bits < 32 && ((m >> (Shift + Bits)) & 1)) ++Bits;
  }
  uint32_t Get(uint32_t v) const {
    if (!Mask) return 0;
    uint32_t x = (v & Mask) >> Shift;
    if (Bits >= 8) return (x >> (Bits - 8)) & 0xFF;
    const uint32_t full = (1u << Bits) - 1;  // full scale maps to 255
    return (x * 255 + full / 2) / full;
  }
};

void PutLE16(std::vector<uint8_t>& o, uint32_t v) {
  o.push_back(static_cast<uint8_t>(v));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void PutLE32(std::vector<uint8_t>& o, uint32_t v) {
  PutLE16(o, v & 0xFFFF);
  PutLE16(o, v >> 16);
}

int ColorDistance(uint32_t a, uint32_t b) {
  const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
  const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
  const int db = int(a & 0xFF) - int(b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

// The palette a 4- or 8-bit file is written with: the image's own when it covers every pixel,
// else the distinct colours of the image when they fit, else a fixed one.
std::vector<uint32_t> ChoosePalette(const TImageData& img, size_t maxColors) {
  auto covers = [&](const std::vector<uint32_t>& pal) {
    std::vector<uint32_t> sorted;
    for (uint32_t c : pal) sorted.push_back(c & 0xFFFFFFu);
    std::sort(sorted.begin(), sorted.end());
    for (uint32_t px : img.Pixels)
      if (!std::binary_search(sorted.begin(), sorted.end(), px & 0xFFFFFFu)) return false;
    return true;
  };
  if (!img.Palette.empty() && img.Palette.size() <= maxColors && covers(img.Palette))
    return img.Palette;
  std::vector<uint32_t> distinct;
  for (uint32_t px : img.Pixels) {
    const uint32_t c = 0xFF000000u | (px & 0xFFFFFFu);
    if (std::find(distinct.begin(), distinct.end(), c) == distinct.end()) {
      distinct.push_back(c);
      if (distinct.size() > maxColors) break;
    }
  }
  if (distinct.size() <= maxColors) {
    std::sort(distinct.begin(), distinct.end());
    return distinct;
  }
  if (maxColors == 16) return StandardPalette16();
  std::vector<uint32_t> cube;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        cube.push_back(0xFF000000u | uint32_t(r * 51) << 16 | uint32_t(g * 51) << 8 |
                       uint32_t(b * 51));
  return cube;
}

}  // namespace

const std::vector<uint32_t>& StandardPalette16() {
  static const std::vector<uint32_t> pal = {
      0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
      0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
      0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
  return pal;
}

TImageData DecodeBmp(const uint8_t* data, size_t size) {
  Reader r(data, size);
  if (size < 26 || data[0] != 'B' || data[1] != 'M') Bad("no BMP signature");
  const uint32_t pixelOffset = r.U32(10);
  const uint32_t hdr = r.U32(14);
  int64_t width = 0, height = 0;
  uint32_t bpp = 0, compression = kBiRgb, clrUsed = 0;
  uint32_t masks[4] = {0, 0, 0, 0};
  size_t paletteEntry = 4;
  if (hdr == 12) {
    width = r.U16(18);
    height = static_cast<int16_t>(r.U16(20));
    bpp = r.U16(24);
    paletteEntry = 3;
  } else if (hdr == 40 || hdr == 52 || hdr == 56 || hdr == 108 || hdr == 124) {
    width = static_cast<int32_t>(r.U32(18));
    height = static_cast<int32_t>(r.U32(22));
    bpp = r.U16(28);
    compression = r.U32(30);
    clrUsed = r.U32(46);
    if (compression == kBiBitfields || compression == 6 /* alpha bit fields */) {
      // Masks follow a 40-byte header, or are part of the longer headers.
      for (int i = 0; i < (compression == 6 || hdr >= 56 ? 4 : 3); ++i)
        masks[i] = r.U32(14 + 40 + 4 * size_t(i));
      compression = kBiBitfields;
    } else if (hdr >= 56) {
      masks[3] = r.U32(14 + 52);
    }
  } else {
    Bad("unsupported header size " + std::to_string(hdr));
  }
  if (r.U16(hdr == 12 ? 22 : 26) != 1) Bad("plane count is not 1");
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) Bad("empty image");
  if (width * height > kMaxImagePixels) Bad("image too large");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    Bad("unsupported bit depth " + std::to_string(bpp));
  if ((compression == kBiRle8 && bpp != 8) || (compression == kBiRle4 && bpp != 4) ||
      (compression == kBiBitfields && bpp != 16 && bpp != 32) || compression > kBiBitfields)
    Bad("unsupported compression " + std::to_string(compression));

  TImageData img;
  img.Width = static_cast<int>(width);
  img.Height = static_cast<int>(height);
  img.BitsPerPixel = static_cast<int>(bpp);

  if (bpp <= 8) {
    const uint32_t maxColors = 1u << bpp;
    uint32_t count = clrUsed == 0 || clrUsed > maxColors ? maxColors : clrUsed;
    const size_t palOff = 14 + size_t(hdr) + (hdr == 40 && compression == kBiBitfields ? 12 : 0);
    // A palette cut short by the pixel data (or the end of the file) keeps what is there.
    const size_t palEnd = std::min<size_t>(size, pixelOffset >= palOff ? pixelOffset : size);
    count = static_cast<uint32_t>(
        std::min<size_t>(count, palEnd > palOff ? (palEnd - palOff) / paletteEntry : 0));
    if (count == 0) Bad("missing palette");
    for (uint32_t i = 0; i < count; ++i) {
      const size_t o = palOff + i * paletteEntry;
      img.Palette.push_back(0xFF000000u | uint32_t(r.U8(o + 2)) << 16 |
                            uint32_t(r.U8(o + 1)) << 8 | r.U8(o));
    }
  }
  auto paletteColor = [&](uint32_t index) {
    return index < img.Palette.size() ? img.Palette[index] : 0xFF000000u;
  };

  const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  img.Pixels.assign(w * h, 0xFF000000u);
  auto row = [&](size_t fileRow) { return img.Pixels.data() + (topDown ? fileRow : h - 1 - fileRow) * w; };

  if (compression == kBiRle8 || compression == kBiRle4) {
    if (topDown) Bad("top-down RLE image");
    size_t p = pixelOffset;
    size_t x = 0, y = 0;
    auto put = [&](uint32_t index) {
      if (x < w && y < h) row(y)[x] = paletteColor(index);
      ++x;
    };
    while (y < h) {
      const uint8_t n = r.U8(p), v = r.U8(p + 1);
      p += 2;
      if (n > 0) {
        for (int i = 0; i < n; ++i)
          put(bpp == 8 ? v : (i & 1 ? v & 0x0F : v >> 4));
      } else if (v == 0) {
        x = 0;
        ++y;
      } else if (v == 1) {
        break;
      } else if (v == 2) {
        x += r.U8(p);
        y += r.U8(p + 1);
        p += 2;
      } else {
        const size_t bytes = bpp == 8 ? v : (v + 1u) / 2;
        if (!r.Has(p, bytes)) Bad("truncated");
        for (int i = 0; i < v; ++i)
          put(bpp == 8 ? r.U8(p + size_t(i)) : (i & 1 ? r.U8(p + size_t(i) / 2) & 0x0F
                                                      : r.U8(p + size_t(i) / 2) >> 4));
        p += (bytes + 1) & ~size_t(1);
      }
    }
    return img;
  }

  const size_t stride = ((w * bpp + 31) / 32) * 4;
  if (!r.Has(pixelOffset, stride * (h - 1) + (w * bpp + 7) / 8)) Bad("truncated pixel data");
  Field fr, fg, fb, fa;
  if (bpp == 16 || bpp == 32) {
    if (compression == kBiBitfields) {
      fr = Field(masks[0]), fg = Field(masks[1]), fb = Field(masks[2]), fa = Field(masks[3]);
    } else if (bpp == 16) {
      fr = Field(0x7C00), fg = Field(0x03E0), fb = Field(0x001F);
    } else {
      fr = Field(0x00FF0000), fg = Field(0x0000FF00), fb = Field(0x000000FF);
      fa = Field(0xFF000000);
    }
  }
  bool anyAlpha = false;
  for (size_t fy = 0; fy < h; ++fy) {
    const uint8_t* s = r.At(pixelOffset + fy * stride);
    uint32_t* d = row(fy);
    for (size_t x = 0; x < w; ++x) {
      switch (bpp) {
        case 1: d[x] = paletteColor((s[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: d[x] = paletteColor(x & 1 ? s[x / 2] & 0x0F : s[x / 2] >> 4); break;
        case 8: d[x] = paletteColor(s[x]); break;
        case 24:
          d[x] = 0xFF000000u | uint32_t(s[3 * x + 2]) << 16 | uint32_t(s[3 * x + 1]) << 8 |
                 s[3 * x];
          break;
        default: {
          const uint32_t v = bpp == 16 ? uint32_t(s[2 * x] | s[2 * x + 1] << 8)
                                       : uint32_t(s[4 * x]) | uint32_t(s[4 * x + 1]) << 8 |
                                             uint32_t(s[4 * x + 2]) << 16 |
                                             uint32_t(s[4 * x + 3]) << 24;
          const uint32_t a = fa.Mask ? fa.Get(v) : 0xFF;
          anyAlpha = anyAlpha || (fa.Mask && a != 0);
          d[x] = a << 24 | fr.Get(v) << 16 | fg.Get(v) << 8 | fb.Get(v);
        }
      }
    }
  }
  // A 32-bit file whose fourth byte is zero everywhere has no alpha channel: opaque.
  if (fa.Mask && !anyAlpha)
    for (uint32_t& px : img.Pixels) px |= 0xFF000000u;
  return img;
}

std::vector<uint8_t> EncodeBmp(const TImageData& img, int bpp) {
  if (bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
    throw EInvalidGraphicOperation("Cannot write a BMP file with " + std::to_string(bpp) +
                                   " bits per pixel");
  if (img.Width <= 0 || img.Height <= 0)
    throw EInvalidGraphicOperation("Cannot write an empty bitmap");
  const size_t w = size_t(img.Width), h = size_t(img.Height);
  std::vector<uint32_t> pal;
  if (bpp <= 8) pal = ChoosePalette(img, size_t(1) << bpp);
  const size_t stride = ((w * size_t(bpp) + 31) / 32) * 4;
  const size_t offset = 14 + 40 + pal.size() * 4;
  const size_t total = offset + stride * h;
  std::vector<uint8_t> o;
  o.reserve(total);
  o.push_back('B');
  o.push_back('M');
  PutLE32(o, static_cast<uint32_t>(total));
  PutLE32(o, 0);
  PutLE32(o, static_cast<uint32_t>(offset));
  PutLE32(o, 40);
  PutLE32(o, static_cast<uint32_t>(w));
  PutLE32(o, static_cast<uint32_t>(h));
  PutLE16(o, 1);
  PutLE16(o, static_cast<uint32_t>(bpp));
  PutLE32(o, kBiRgb);
  PutLE32(o, static_cast<uint32_t>(stride * h));
  PutLE32(o, 3780);  // 96 dots per inch
  PutLE32(o, 3780);
  PutLE32(o, static_cast<uint32_t>(pal.size()));
  PutLE32(o, 0);
  for (uint32_t c : pal) PutLE32(o, c & 0x00FFFFFFu);

  // Nearest palette index per colour, remembered since images repeat few colours.
  uint32_t lastColor = 0xFFFFFFFFu;
  uint8_t lastIndex = 0;
  auto index = [&](uint32_t px) -> uint8_t {
    px |= 0xFF000000u;
    if (px == lastColor) return lastIndex;
    int best = 0, bestDist = ColorDistance(px, pal[0]);
    for (size_t i = 1; i < pal.size() && bestDist; ++i) {
      const int d = ColorDistance(px, pal[i]);
      if (d < bestDist) best = int(i), bestDist = d;
    }
    lastColor = px;
    lastIndex = static_cast<uint8_t>(best);
    return lastIndex;
  };
  std::vector<uint8_t> line(stride);
  for (size_t fy = 0; fy < h; ++fy) {
    std::fill(line.begin(), line.end(), 0);
    const uint32_t* s = img.Pixels.data() + (h - 1 - fy) * w;
    for (size_t x = 0; x < w; ++x) {
      const uint32_t px = s[x];
      switch (bpp) {
        case 4: line[x / 2] |= static_cast<uint8_t>(x & 1 ? index(px) : index(px) << 4); break;
        case 8: line[x] = index(px); break;
        case 24:
          line[3 * x] = static_cast<uint8_t>(px);
          line[3 * x + 1] = static_cast<uint8_t>(px >> 8);
          line[3 * x + 2] = static_cast<uint8_t>(px >> 16);
          break;
        default:
          std::memcpy(&line[4 * x], &px, 4);  // B, G, R, A on a little-endian machine
      }
    }
    o.insert(o.end(), line.begin(), line.end());
  }
  return o;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::string bytes = ReadFileLimited(path, kMaxImageFileBytes);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
