// PNG files through libpng's simplified interface. Pixels are handed over as B, G, R, A bytes,
// which is the in-memory layout of our 0xAARRGGBB pixels on a little-endian machine.
#include <png.h>

#include <cstring>

#include "platform/graphics/ImageFiles.h"
#include "platform/rtl/Exceptions.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel layout assumes little-endian");

TImageData DecodePng(const uint8_t* data, size_t size) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size))
    throw EInvalidGraphic(std::string("Invalid PNG file: ") + image.message);
  if (image.width == 0 || image.height == 0 ||
      int64_t(image.width) * int64_t(image.height) > kMaxImagePixels) {
    png_image_free(&image);
    throw EInvalidGraphic("Invalid PNG file: image too large");
  }
  image.format = PNG_FORMAT_BGRA;
  TImageData img;
  img.Width = static_cast<int>(image.width);
  img.Height = static_cast<int>(image.height);
  img.Pixels.resize(size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, img.Pixels.data(), 0, nullptr)) {
    std::string msg = image.message;
    png_image_free(&image);
    throw EInvalidGraphic("Invalid PNG file: " + msg);
  }
  return img;
}

std::vector<uint8_t> EncodePng(const TImageData& img) {
  if (img.Width <= 0 || img.Height <= 0)
    throw EInvalidGraphicOperation("Cannot write an empty bitmap");
  bool opaque = true;
  for (uint32_t px : img.Pixels)
    if ((px >> 24) != 0xFF) {
      opaque = false;
      break;
    }
  std::vector<uint8_t> rgb;  // opaque images are written without an alpha channel
  const void* buffer = img.Pixels.data();
  if (opaque) {
    rgb.resize(img.Pixels.size() * 3);
    for (size_t i = 0; i < img.Pixels.size(); ++i) std::memcpy(&rgb[3 * i], &img.Pixels[i], 3);
    buffer = rgb.data();
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.Width);
  image.height = static_cast<png_uint_32>(img.Height);
  image.format = opaque ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA;
  png_alloc_size_t bytes = 0;
  if (!png_image_write_get_memory_size(image, bytes, 0, buffer, 0, nullptr))
    throw EInvalidGraphicOperation(std::string("Cannot write PNG: ") + image.message);
  std::vector<uint8_t> out(bytes);
  if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, buffer, 0, nullptr))
    throw EInvalidGraphicOperation(std::string("Cannot write PNG: ") + image.message);
  out.resize(bytes);
  return out;
}
