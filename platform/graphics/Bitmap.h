// Bitmaps: 32-bit pixel buffers with a canvas of their own.
//
//   TBitmap : TPersistent
//     TBitmap(), TBitmap(width, height)   new pixels are white
//     GetWidth / SetWidth, GetHeight / SetHeight, SetSize(w, h)   resizing keeps the pixels
//                          of the common top-left part; new pixels are white
//     Empty()              no pixels
//     GetCanvas()          the bitmap's own canvas (created on first use, lives as long as the
//                          bitmap); drawing on it changes the pixels directly
//     ScanLine(y)          pointer to row y (top row 0), Width pixels of 0xAARRGGBB
//     View()               the pixels as a TPixelView for the raster functions
//     GetPixel(x, y) / SetPixel(x, y, color)   TColor access (clNone outside the bitmap)
//     Transparent, TransparentColor, TransparentMode   when Transparent, TCanvas::Draw leaves
//                          out the pixels of the transparent colour: with tmAuto (the default)
//                          the colour of the bottom-left pixel, with tmFixed TransparentColor
//                          (setting TransparentColor switches to tmFixed, clDefault to tmAuto)
//     AlphaFormat          afIgnored (the default: pixels are opaque, alpha is not looked at)
//                          or afDefined (TCanvas::Draw blends by each pixel's alpha); loading
//                          a PNG with transparent pixels sets afDefined
//     PixelFormat          the depth BMP files are written with: pf4bit (16-colour palette),
//                          pf8bit, pf24bit, pf32bit; the others write 24 bits. Loading a file
//                          sets it to the file's depth, so a 16-colour file stays one.
//     LoadFromFile(path)   BMP or PNG, by content; EInvalidGraphic for a bad file, EInOutError
//                          when it cannot be read. The bitmap is unchanged on failure.
//     SaveToFile(path)     PNG when the name ends in ".png" (any case), else BMP
//     LoadFromBytes(data, size), SaveToBmpBytes(), SaveToPngBytes(), LoadFromImage(image),
//     ToImage()            the same in memory (form files keep glyphs this way)
//     Assign(TBitmap*)     copies pixels and settings; Assign(nullptr) empties
//     GetOnChange / SetOnChange   fired on resize, load, assign, settings and by drawing on
//                          the bitmap's own canvas
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/ImageFiles.h"
#include "platform/graphics/Raster.h"

class TCanvas;

enum TTransparentMode { tmAuto, tmFixed };
VRQ_ENUM(TTransparentMode, "tmAuto", "tmFixed");

enum TAlphaFormat { afIgnored, afDefined };
VRQ_ENUM(TAlphaFormat, "afIgnored", "afDefined");

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
VRQ_ENUM(TPixelFormat, "pfDevice", "pf1bit", "pf4bit", "pf8bit", "pf15bit", "pf16bit", "pf24bit",
         "pf32bit", "pfCustom");

class TBitmap : public TPersistent {
  VRQ_CLASS(TBitmap, TPersistent)
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;
  void Assign(TPersistent* source) override;

  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetWidth(int value) { SetSize(value, FHeight); }
  void SetHeight(int value) { SetSize(FWidth, value); }
  void SetSize(int width, int height);
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  TCanvas* GetCanvas();
  uint32_t* ScanLine(int y);
  const uint32_t* ScanLine(int y) const;
  TPixelView View() {
    return TPixelView{FPixels.data(), FWidth, FWidth, FHeight};
  }
  TColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  TColor GetTransparentColor() const;
  void SetTransparentColor(TColor value);
  TTransparentMode GetTransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);
  TAlphaFormat GetAlphaFormat() const { return FAlphaFormat; }
  void SetAlphaFormat(TAlphaFormat value);
  TPixelFormat GetPixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat value);
  // The 16- or 256-colour palette of the file last loaded (kept for writing it back).
  const std::vector<uint32_t>& GetPalette() const { return FPalette; }

  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  void LoadFromBytes(const uint8_t* data, size_t size);
  std::vector<uint8_t> SaveToBmpBytes() const;
  std::vector<uint8_t> SaveToPngBytes() const;
  void LoadFromImage(TImageData image);
  TImageData ToImage() const;

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }
  // Called by the bitmap's own canvas after it drew; fires OnChange.
  void Changed() { FOnChange(this); }

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<uint32_t> FPixels;
  std::unique_ptr<TCanvas> FCanvas;
  bool FTransparent = false;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  TAlphaFormat FAlphaFormat = afIgnored;
  TPixelFormat FPixelFormat = pfDevice;
  std::vector<uint32_t> FPalette;
  TNotifyEvent FOnChange;
};
