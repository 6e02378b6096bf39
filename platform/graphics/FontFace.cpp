#include "platform/graphics/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr int kDefaultCharHeight = 11;

// Names of the classic desktop fonts. Each is asked of fontconfig as the face whose metrics it
// has, so that fontconfig's metric aliases pick an installed face of the same widths where there
// is one (Liberation Sans for Arial and the dialog faces, ...) and captions laid out for these
// fonts fit; otherwise the machine's generic family answers.
struct GenericName {
  const char* Name;
  const char* Generic;
  const char* Metrics;  // the face whose widths it has (nullptr: the name itself)
};
constexpr GenericName kGenericNames[] = {
    {"", "sans-serif", nullptr},
    {"MS Sans Serif", "sans-serif", "Arial"},
    {"Microsoft Sans Serif", "sans-serif", "Arial"},
    {"MS Shell Dlg", "sans-serif", "Arial"},
    {"MS Shell Dlg 2", "sans-serif", "Arial"},
    {"Arial", "sans-serif", nullptr},
    {"Helvetica", "sans-serif", "Arial"},
    {"Tahoma", "sans-serif", nullptr},
    {"Verdana", "sans-serif", nullptr},
    {"Segoe UI", "sans-serif", nullptr},
    {"System", "sans-serif", nullptr},
    {"Default", "sans-serif", nullptr},
    {"sans-serif", "sans-serif", nullptr},
    {"sans", "sans-serif", nullptr},
    {"Times New Roman", "serif", nullptr},
    {"MS Serif", "serif", "Times New Roman"},
    {"Times", "serif", "Times New Roman"},
    {"serif", "serif", nullptr},
    {"Courier New", "monospace", nullptr},
    {"Courier", "monospace", "Courier New"},
    {"Fixedsys", "monospace", nullptr},
    {"Lucida Console", "monospace", nullptr},
    {"monospace", "monospace", nullptr},
};

const GenericName* GenericFor(const std::string& name) {
  for (const GenericName& g : kGenericNames)
    if (SameText(name, g.Name)) return &g;
  return nullptr;
}

struct Resolved {
  std::string File;
  int Index = 0;
  std::string Family;
  bool SynthBold = false;
  bool SynthItalic = false;
};

// Asks fontconfig for `family` (then `generic`, when given); with `exact`, only a face whose
// family names include `family` is taken.
bool Match(const std::string& family, const char* generic, bool exact, bool bold, bool italic,
           Resolved& out) {
  FcPattern* pat = FcPatternCreate();
  if (!family.empty())
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (generic) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!m) return false;
  bool ok = false;
  FcChar8* file = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) {
    FcChar8* fam = nullptr;
    std::string first;
    bool familyFound = !exact;
    for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
      const std::string f = reinterpret_cast<const char*>(fam);
      if (i == 0) first = f;
      if (SameText(f, family)) familyFound = true;
    }
    if (familyFound) {
      int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcPatternGetInteger(m, FC_INDEX, 0, &index);
      FcPatternGetInteger(m, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(m, FC_SLANT, 0, &slant);
      out.File = reinterpret_cast<const char*>(file);
      out.Index = index;
      out.Family = first;
      out.SynthBold = bold && weight < FC_WEIGHT_DEMIBOLD;
      out.SynthItalic = italic && slant == FC_SLANT_ROMAN;
      ok = true;
    }
  }
  FcPatternDestroy(m);
  return ok;
}

struct Glyph {
  bool Loaded = false;
  int Left = 0, Top = 0, Width = 0, Rows = 0, Advance = 0;
  std::vector<uint8_t> Mask;
};

class Engine {
 public:
  std::mutex Lock;

  Engine() {
    if (FT_Init_FreeType(&lib_)) throw EOutOfResources("Cannot initialise FreeType");
    FcInit();
  }

  const Resolved& Resolve(const std::string& name, bool bold, bool italic) {
    auto key = std::make_tuple(AnsiLowerCase(name), bold, italic);
    auto it = resolved_.find(key);
    if (it != resolved_.end()) return it->second;
    Resolved r;
    // fontconfig speaks UTF-8; our names are Windows-1252.
    const std::string utf8 = Win1252ToUtf8(name);
    if (const GenericName* g = GenericFor(name)) {
      const char* generic = g->Generic;
      if (!Match(g->Metrics ? std::string(g->Metrics) : utf8, generic, false, bold, italic, r))
        Match(kFallbackFamily, nullptr, false, bold, italic, r);
    } else if (!Match(utf8, nullptr, true, bold, italic, r) &&
               !Match(kFallbackFamily, nullptr, true, bold, italic, r)) {
      Match(utf8, "sans-serif", false, bold, italic, r);  // any face rather than none
    }
    if (r.File.empty())
      throw EInvalidGraphicOperation("No font is installed (looked for \"" + name + "\")");
    return resolved_.emplace(key, r).first->second;
  }

  FT_Face Open(const Resolved& r) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib_, r.File.c_str(), r.Index, &face))
      throw EInvalidGraphicOperation("Cannot open font file \"" + r.File + "\"");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return face;
  }

  std::map<std::tuple<std::string, bool, bool, int>, std::unique_ptr<TFontFace>> Faces;
  size_t RunBytes = 0;  // held by the faces' run caches

 private:
  FT_Library lib_ = nullptr;
  std::map<std::tuple<std::string, bool, bool>, Resolved> resolved_;
};

Engine& TheEngine() {
  static Engine* engine = new Engine;  // lives for the process, like the faces it hands out
  return *engine;
}

int Scale(long fontUnits, double ppem, int upem) {
  return static_cast<int>(std::lround(fontUnits * ppem / upem));
}

}  // namespace

// A run of text as it came out blended over a background of one colour: drawing the same text
// in the same colours again (every repaint of a form's captions and field texts) is a copy of
// its pixels instead of a blend per glyph. Blending a pixel depends only on the pixel and the
// coverage over it, so the copy gives exactly what blending would.
struct RunImage {
  std::string Text;
  uint32_t Ink = 0;
  uint32_t Background = 0;
  unsigned Lines = 0;  // 1 underline, 2 strike-out
  TRect Box;           // the ink's bounds, relative to the run's origin (x, top of the cell)
  std::vector<uint32_t> Pixels;  // Box.Width() per row
};

// What the run caches of all faces may hold together; when a new image would not fit, they
// start afresh (a grid scrolling through many texts must not grow them without bound).
constexpr size_t kRunCacheBytes = size_t(8) << 20;

struct TFontFace::Impl {
  FT_Face Face = nullptr;
  bool SynthBold = false;
  bool SynthItalic = false;
  // Windows-1252 text is all the toolkit draws: one slot per byte, filled on first use.
  std::array<Glyph, 256> Glyphs;
  // Keyed by a hash of text, colours and lines; the image holds the key to check it.
  std::unordered_map<uint64_t, RunImage> Runs;

  const Glyph& Get(unsigned char c) {
    const Glyph& g = Glyphs[c];
    return g.Loaded ? g : Load(c);
  }

  [[gnu::noinline]] const Glyph& Load(unsigned char c) {
    Glyph& g = Glyphs[c];
    g.Loaded = true;
    const FT_UInt index = FT_Get_Char_Index(Face, Win1252ToCodePoint(c));
    if (FT_Load_Glyph(Face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL)) return g;
    FT_GlyphSlot slot = Face->glyph;
    if (SynthBold) FT_GlyphSlot_Embolden(slot);
    if (SynthItalic) FT_GlyphSlot_Oblique(slot);
    g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    g.Width = static_cast<int>(bm.width);
    g.Rows = static_cast<int>(bm.rows);
    g.Mask.resize(size_t(g.Width) * size_t(g.Rows));
    const int pitch = std::abs(bm.pitch);
    for (int y = 0; y < g.Rows; ++y)
      std::copy_n(bm.buffer + std::ptrdiff_t(y) * pitch, g.Width,
                  g.Mask.data() + std::ptrdiff_t(y) * g.Width);
    return g;
  }
};

TFontFace::TFontFace(std::unique_ptr<Impl> impl, TFontFaceMetrics metrics)
    : impl_(std::move(impl)), metrics_(std::move(metrics)) {}

TFontFace::~TFontFace() {
  if (impl_ && impl_->Face) FT_Done_Face(impl_->Face);
}

TFontFace* TFontFace::Get(const std::string& name, int height, bool bold, bool italic) {
  Engine& e = TheEngine();
  std::lock_guard<std::mutex> guard(e.Lock);
  if (height == 0) height = -kDefaultCharHeight;
  const Resolved& r = e.Resolve(name, bold, italic);
  auto key = std::make_tuple(r.File + "#" + std::to_string(r.Index), r.SynthBold, r.SynthItalic,
                             height);
  auto it = e.Faces.find(key);
  if (it != e.Faces.end()) return it->second.get();

  auto impl = std::make_unique<Impl>();
  impl->Face = e.Open(r);
  impl->SynthBold = r.SynthBold;
  impl->SynthItalic = r.SynthItalic;
  FT_Face f = impl->Face;
  const int upem = f->units_per_EM ? f->units_per_EM : 2048;
  long winAscent = f->ascender, winDescent = -f->descender;
  long strikeout = f->ascender / 3;
  long aveWidth = 0;
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2))) {
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      winAscent = os2->usWinAscent;
      winDescent = os2->usWinDescent;
    }
    strikeout = os2->yStrikeoutPosition;
    aveWidth = os2->xAvgCharWidth;
  }
  if (winAscent + winDescent <= 0) winAscent = upem, winDescent = 0;

  TFontFaceMetrics m;
  double ppem;
  if (height < 0) {
    ppem = -height;
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(-height));
    m.Ascent = Scale(winAscent, ppem, upem);
    m.Descent = Scale(winDescent, ppem, upem);
  } else {
    // A cell height: the em size is the part of the cell the font's design gives it.
    ppem = double(height) * upem / double(winAscent + winDescent);
    FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72);
    m.Ascent = std::min(height, Scale(winAscent, ppem, upem));
    m.Descent = height - m.Ascent;
  }
  m.Height = m.Ascent + m.Descent;
  m.InternalLeading = std::max(0, m.Height - static_cast<int>(std::lround(ppem)));
  m.UnderlinePos = std::max(1, Scale(-f->underline_position, ppem, upem));
  m.UnderlineThickness = std::max(1, Scale(f->underline_thickness, ppem, upem));
  m.StrikeoutPos = std::max(1, Scale(strikeout, ppem, upem));
  m.Family = r.Family;
  m.File = r.File;
  auto face = std::make_unique<TFontFace>(std::move(impl), std::move(m));
  face->metrics_.AveCharWidth =
      aveWidth > 0 ? std::max(1, Scale(aveWidth, ppem, upem)) : face->impl_->Get('x').Advance;
  return e.Faces.emplace(key, std::move(face)).first->second.get();
}

int TFontFace::CharWidth(unsigned char c) {
  std::lock_guard<std::mutex> guard(TheEngine().Lock);
  return impl_->Get(c).Advance;
}

int TFontFace::TextWidth(std::string_view text) {
  std::lock_guard<std::mutex> guard(TheEngine().Lock);
  int w = 0;
  for (char c : text) w += impl_->Get(static_cast<unsigned char>(c)).Advance;
  return w;
}

namespace {

uint64_t RunKey(std::string_view text, uint32_t ink, uint32_t background, unsigned lines) {
  uint64_t h = std::hash<std::string_view>{}(text);
  h ^= ((uint64_t(ink) << 32) | background) * 0x9E3779B97F4A7C15ull;
  h ^= (h >> 29) + lines;
  return h * 0xBF58476D1CE4E5B9ull;
}

}  // namespace

void TFontFace::Draw(const TPixelView& view, const TRect& clip, int x, int y,
                     std::string_view text, uint32_t px, bool underline, bool strikeout) {
  const TRect c = clip.Intersect(view.Bounds());
  if (c.IsEmpty() || y >= c.Bottom || y + metrics_.Height <= c.Top) return;
  std::lock_guard<std::mutex> guard(TheEngine().Lock);
  const int baseline = y + metrics_.Ascent;
  const int underTop = baseline + metrics_.UnderlinePos;
  const int strikeTop = baseline - metrics_.StrikeoutPos;

  // Where the whole run puts ink.
  TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  int end = x;
  for (char ch : text) {
    const Glyph& g = impl_->Get(static_cast<unsigned char>(ch));
    if (g.Width > 0 && g.Rows > 0) {
      box.Left = std::min(box.Left, end + g.Left);
      box.Right = std::max(box.Right, end + g.Left + g.Width);
      box.Top = std::min(box.Top, baseline - g.Top);
      box.Bottom = std::max(box.Bottom, baseline - g.Top + g.Rows);
    }
    end += g.Advance;
  }
  if (box.IsEmpty()) box = TRect{};
  if (underline) box = UnionRect(box, TRect{x, underTop, end, underTop + metrics_.UnderlineThickness});
  if (strikeout) box = UnionRect(box, TRect{x, strikeTop, end, strikeTop + metrics_.UnderlineThickness});
  const TRect visible = box.Intersect(c);
  if (visible.IsEmpty()) return;

  const unsigned lines = (underline ? 1u : 0u) | (strikeout ? 2u : 0u);
  // The glyphs and lines blended onto the pixels inside `area`.
  auto blend = [&](const TRect& area) {
    int pen = x;
    for (char ch : text) {
      if (pen >= area.Right) break;
      const Glyph& g = impl_->Get(static_cast<unsigned char>(ch));
      if (g.Width > 0 && pen + g.Left + g.Width > area.Left)
        RasterBlendMask(view, area, pen + g.Left, baseline - g.Top, g.Mask.data(), g.Width, g.Rows,
                        g.Width, px);
      pen += g.Advance;
    }
    if (underline)
      RasterFillRect(view, area, TRect{x, underTop, pen, underTop + metrics_.UnderlineThickness}, px);
    if (strikeout)
      RasterFillRect(view, area, TRect{x, strikeTop, pen, strikeTop + metrics_.UnderlineThickness}, px);
  };

  // The colour the run is taken to be drawn over: that of its first visible pixel.
  const uint32_t background = view.Row(visible.Top)[visible.Left];
  const uint64_t key = RunKey(text, px, background, lines);
  auto it = impl_->Runs.find(key);
  if (it != impl_->Runs.end()) {
    const RunImage& r = it->second;
    if (r.Text == text && r.Ink == px && r.Background == background && r.Lines == lines) {
      // Row by row, while the row is at hand: one all in the background colour is copied,
      // any other blended.
      const int w = visible.Width(), left = visible.Left - (x + r.Box.Left);
      for (int yy = visible.Top; yy < visible.Bottom; ++yy) {
        const TRect row{visible.Left, yy, visible.Right, yy + 1};
        uint32_t found = 0;
        if (RasterIsUniform(view, row, found) && found == background)
          std::copy_n(r.Pixels.data() + size_t(yy - (y + r.Box.Top)) * size_t(r.Box.Width()) + left, w,
                      view.Row(yy) + visible.Left);
        else
          blend(row);
      }
      return;
    }
  }

  uint32_t uniform = 0;
  const bool plain = RasterIsUniform(view, visible, uniform);
  blend(c);
  // Only a run drawn whole over one colour can be kept.
  if (!plain || visible != box) return;
  const size_t bytes = size_t(box.Width()) * size_t(box.Height()) * sizeof(uint32_t);
  if (bytes > kRunCacheBytes / 8) return;
  Engine& e = TheEngine();
  if (e.RunBytes + bytes > kRunCacheBytes) {
    for (auto& face : e.Faces) face.second->impl_->Runs.clear();
    e.RunBytes = 0;
  }
  RunImage& r = impl_->Runs[key];
  e.RunBytes -= r.Pixels.size() * sizeof(uint32_t);
  r.Text.assign(text);
  r.Ink = px;
  r.Background = background;
  r.Lines = lines;
  r.Box = OffsetRect(box, -x, -y);
  r.Pixels.resize(size_t(box.Width()) * size_t(box.Height()));
  for (int row = 0; row < box.Height(); ++row)
    std::copy_n(view.Row(box.Top + row) + box.Left, box.Width(),
                r.Pixels.data() + size_t(row) * size_t(box.Width()));
  e.RunBytes += bytes;
}

std::string ResolveFontFamily(const std::string& name, bool bold, bool italic) {
  Engine& e = TheEngine();
  std::lock_guard<std::mutex> guard(e.Lock);
  return e.Resolve(name, bold, italic).Family;
}

void TFontFace::InkRows(std::string_view text, bool underline, bool strikeout, int& top,
                        int& bottom) {
  top = bottom = 0;
  bool any = false;
  auto add = [&](int t, int b) {
    if (t >= b) return;
    top = any ? std::min(top, t) : t;
    bottom = any ? std::max(bottom, b) : b;
    any = true;
  };
  {
    std::lock_guard<std::mutex> guard(TheEngine().Lock);
    for (char ch : text) {
      const Glyph& g = impl_->Get(static_cast<unsigned char>(ch));
      if (g.Width > 0) add(metrics_.Ascent - g.Top, metrics_.Ascent - g.Top + g.Rows);
    }
  }
  if (text.empty()) return;
  if (underline)
    add(metrics_.Ascent + metrics_.UnderlinePos,
        metrics_.Ascent + metrics_.UnderlinePos + metrics_.UnderlineThickness);
  if (strikeout)
    add(metrics_.Ascent - metrics_.StrikeoutPos,
        metrics_.Ascent - metrics_.StrikeoutPos + metrics_.UnderlineThickness);
}
