#include "platform/graphics/Bitmap.h"

#include <algorithm>

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Exceptions.h"

VRQ_PUBLISH(TBitmap) {}

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

int BitsOf(TPixelFormat f) {
  switch (f) {
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf32bit: return 32;
    default: return 24;
  }
}

TPixelFormat FormatOf(int bits) {
  switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 32: return pf32bit;
    default: return pf24bit;
  }
}

bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::Assign(TPersistent* source) {
  if (!source) {
    FPixels.clear();
    FWidth = FHeight = 0;
    FPalette.clear();
    Changed();
    return;
  }
  if (auto* b = dynamic_cast<TBitmap*>(source)) {
    if (b == this) return;
    FWidth = b->FWidth;
    FHeight = b->FHeight;
    FPixels = b->FPixels;
    FTransparent = b->FTransparent;
    FTransparentColor = b->FTransparentColor;
    FTransparentMode = b->FTransparentMode;
    FPixelFormat = b->FPixelFormat;
    FAlphaFormat = b->FAlphaFormat;
    FPalette = b->FPalette;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == FWidth && height == FHeight) return;
  if (int64_t(width) * height > kMaxImagePixels)
    throw EOutOfResources("Bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels is too large");
  std::vector<uint32_t> pixels(size_t(width) * size_t(height), kWhite);
  const int w = std::min(width, FWidth), h = std::min(height, FHeight);
  for (int y = 0; y < h; ++y)
    std::copy_n(FPixels.data() + size_t(y) * size_t(FWidth), w, pixels.data() + size_t(y) * size_t(width));
  FPixels.swap(pixels);
  FWidth = width;
  FHeight = height;
  Changed();
}

TCanvas* TBitmap::GetCanvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(this);
    FCanvas->SetOwnerBitmap(this);
  }
  return FCanvas.get();
}

uint32_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
  return FPixels.data() + size_t(y) * size_t(FWidth);
}

const uint32_t* TBitmap::ScanLine(int y) const {
  return const_cast<TBitmap*>(this)->ScanLine(y);
}

TColor TBitmap::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clNone;
  return PixelToColor(FPixels[size_t(y) * size_t(FWidth) + size_t(x)]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  FPixels[size_t(y) * size_t(FWidth) + size_t(x)] = ColorToPixel(color);
  Changed();
}

void TBitmap::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed();
}

TColor TBitmap::GetTransparentColor() const {
  if (FTransparentMode == tmFixed && FTransparentColor != clDefault)
    return static_cast<TColor>(ColorToRGB(FTransparentColor));
  if (Empty()) return clDefault;
  return GetPixel(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor value) {
  if (value == FTransparentColor) return;
  FTransparentColor = value;
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  FTransparentMode = value;
  if (value == tmAuto) FTransparentColor = clDefault;
  Changed();
}

void TBitmap::SetAlphaFormat(TAlphaFormat value) {
  if (value == FAlphaFormat) return;
  FAlphaFormat = value;
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == FPixelFormat) return;
  FPixelFormat = value;
  Changed();
}

void TBitmap::LoadFromImage(TImageData image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != size_t(image.Width) * size_t(image.Height))
    throw EInvalidGraphic("Invalid image data");
  FWidth = image.Width;
  FHeight = image.Height;
  FPixels = std::move(image.Pixels);
  FPalette = std::move(image.Palette);
  FPixelFormat = FormatOf(image.BitsPerPixel);
  FAlphaFormat = afIgnored;
  for (uint32_t px : FPixels)
    if ((px >> 24) != 0xFF) {
      FAlphaFormat = afDefined;
      break;
    }
  Changed();
}

TImageData TBitmap::ToImage() const {
  TImageData img;
  img.Width = FWidth;
  img.Height = FHeight;
  img.Pixels = FPixels;
  img.Palette = FPalette;
  img.BitsPerPixel = BitsOf(FPixelFormat);
  return img;
}

void TBitmap::LoadFromBytes(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 8 && std::equal(kPng, kPng + 8, data)) {
    TImageData img = DecodePng(data, size);
    img.BitsPerPixel = 32;
    LoadFromImage(std::move(img));
    return;
  }
  LoadFromImage(DecodeBmp(data, size));
}

void TBitmap::LoadFromFile(const std::string& path) {
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  LoadFromBytes(bytes.data(), bytes.size());
}

std::vector<uint8_t> TBitmap::SaveToBmpBytes() const {
  return EncodeBmp(ToImage(), BitsOf(FPixelFormat));
}

std::vector<uint8_t> TBitmap::SaveToPngBytes() const { return EncodePng(ToImage()); }

void TBitmap::SaveToFile(const std::string& path) const {
  WriteFileBytes(path, EndsWithPng(path) ? SaveToPngBytes() : SaveToBmpBytes());
}
