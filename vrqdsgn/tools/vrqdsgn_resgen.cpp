// Builds the plug-in's resources: one 24 x 24 16-colour palette bitmap per palette class, drawn
// here, and the About form's text, written out as a C++ source that registers them when the
// plug-in is loaded.
//
//   vrqdsgn_resgen OUT.cpp FORMFILE [BMPDIR]
//
// With BMPDIR the bitmaps are also written there as <CLASSNAME>.bmp, to look at them.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/ImageFiles.h"
#include "platform/rtl/Strings.h"
#include "vrqdsgn/VRQNKTReg.h"

namespace {

constexpr int kSize = 24;

// The standard 16 colours by index.
enum Ink { Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver, Gray, Red, Lime, Yellow, Blue,
           Fuchsia, Aqua, White };

// What the picture shows: the control's shape, and a short tag in a 3 x 5 pixel font.
enum Shape { Edit, Spin, Combo, Calc, NonVisual, Vector, Matrix, Label, HLine, VLine, DLine,
             Button, Convertor };

struct Picture {
  Shape shape;
  const char* tag;
  Ink ink;
};

const std::map<std::string, Picture>& Pictures() {
  static const std::map<std::string, Picture> p = {
      {"TVRQNKTEdit", {Edit, "ABC", Black}},
      {"TVRQPosEdit", {Edit, "+9", Navy}},
      {"TVRQIntEdit", {Edit, "-9", Navy}},
      {"TVRQPosFloatEdit", {Edit, "+.9", Green}},
      {"TVRQFloatEdit", {Edit, "9.9", Green}},
      {"TVRQSciFloatEdit", {Edit, "E9", Green}},
      {"TVRQPercentEdit", {Edit, "%", Purple}},
      {"TVRQYearEdit", {Edit, "YR", Maroon}},
      {"TVRQDateEdit", {Edit, "DT", Maroon}},
      {"TVRQTimeEdit", {Edit, "TM", Maroon}},
      {"TVRQDOWEdit", {Edit, "DW", Maroon}},
      {"TVRQMonthEdit", {Edit, "MO", Maroon}},
      {"TVRQDateTimeEdit", {Edit, "D+T", Maroon}},
      {"TVRQCurrEdit", {Edit, "$", Olive}},
      {"TVRQLongCurrEdit", {Edit, "L$", Olive}},
      {"TVRQCurrencyEdit", {Edit, "C$", Olive}},
      {"TVRQComplexEdit", {Edit, "A+I", Teal}},
      {"TVRQFractionEdit", {Edit, "1/2", Teal}},
      {"TVRQPosSpinEdit", {Spin, "+9", Navy}},
      {"TVRQIntSpinEdit", {Spin, "-9", Navy}},
      {"TVRQFloatSpinEdit", {Spin, "9.9", Green}},
      {"TVRQYearSpinEdit", {Spin, "YR", Maroon}},
      {"TVRQMonthSpinEdit", {Spin, "MO", Maroon}},
      {"TVRQDOWSpinEdit", {Spin, "DW", Maroon}},
      {"TVRQComboBox", {Combo, "AB", Black}},
      {"TVRQMonthComboBox", {Combo, "MO", Maroon}},
      {"TVRQDOWComboBox", {Combo, "DW", Maroon}},
      {"TVRQTZComboBox", {Combo, "TZ", Teal}},
      {"TVRQEMUComboBox", {Combo, "EU", Olive}},
      {"TVRQCalcEdit", {Calc, "9.9", Green}},
      {"TVRQCurrCalcEdit", {Calc, "$", Olive}},
      {"TVRQLongCurrCalcEdit", {Calc, "L$", Olive}},
      {"TVRQCurrencyCalcEdit", {Calc, "C$", Olive}},
      {"TVRQGlobalSettings", {NonVisual, "GS", Navy}},
      {"TVRQDescStats", {NonVisual, "ST", Purple}},
      {"TVRQCalculator", {NonVisual, "+-", Green}},
      {"TVRQVectorEdit", {Vector, "", Navy}},
      {"TVRQLabelledVectorEdit", {Vector, "AB", Navy}},
      {"TVRQMatrixEdit", {Matrix, "", Navy}},
      {"TVRQNKTLabel", {Label, "", Navy}},
      {"TVRQDateTimeLabel", {Label, "DT", Maroon}},
      {"TVRQTimeStatusLabel", {Label, "TZ", Teal}},
      {"TVRQMathLabel", {Label, "X2", Purple}},
      {"TVRQUrlLabel", {Label, "WWW", Blue}},
      {"TVRQHLine", {HLine, "", Black}},
      {"TVRQVLine", {VLine, "", Black}},
      {"TVRQDLine", {DLine, "", Black}},
      {"TVRQSpeedBtn", {Button, "", Black}},
      {"TVRQTempConvertor", {Convertor, "TMP", Red}},
      {"TVRQDistConvertor", {Convertor, "DST", Red}},
      {"TVRQMassConvertor", {Convertor, "KG", Red}},
      {"TVRQVolConvertor", {Convertor, "VOL", Red}},
      {"TVRQAreaConvertor", {Convertor, "M2", Red}},
      {"TVRQPressureConvertor", {Convertor, "PA", Red}},
      {"TVRQVelocityConvertor", {Convertor, "M/S", Red}},
      {"TVRQAccelConvertor", {Convertor, "ACC", Red}},
      {"TVRQForceConvertor", {Convertor, "N", Red}},
      {"TVRQEnergyConvertor", {Convertor, "J", Red}},
      {"TVRQPowerConvertor", {Convertor, "W", Red}},
      {"TVRQFuelConvertor", {Convertor, "MPG", Red}},
      {"TVRQFlowConvertor", {Convertor, "FLO", Red}},
      {"TVRQTorqueConvertor", {Convertor, "NM", Red}},
  };
  return p;
}

// 3 x 5 glyphs, rows top to bottom, three bits each (4 = left column).
const std::map<char, std::vector<int>>& Glyphs() {
  static const std::map<char, std::vector<int>> g = {
      {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
      {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
      {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
      {'F', {7, 4, 6, 4, 4}}, {'G', {7, 4, 5, 5, 7}}, {'I', {7, 2, 2, 2, 7}},
      {'J', {1, 1, 1, 5, 7}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
      {'M', {5, 7, 7, 5, 5}}, {'N', {5, 7, 7, 7, 5}}, {'O', {7, 5, 5, 5, 7}},
      {'P', {7, 5, 7, 4, 4}}, {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}},
      {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
      {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}},
      {'Z', {7, 1, 2, 4, 7}}, {'$', {2, 7, 6, 3, 7}}, {'%', {5, 1, 2, 4, 5}},
      {'+', {0, 2, 7, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}},
      {'/', {1, 1, 2, 4, 4}},
  };
  return g;
}

class Canvas {
 public:
  Canvas() : px_(kSize * kSize, Silver) {}  // the palette's own face colour
  void Set(int x, int y, Ink c) {
    if (x >= 0 && y >= 0 && x < kSize && y < kSize) px_[y * kSize + x] = c;
  }
  void Fill(int x0, int y0, int x1, int y1, Ink c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void HLineAt(int x0, int x1, int y, Ink c) { Fill(x0, y, x1, y, c); }
  void VLineAt(int x, int y0, int y1, Ink c) { Fill(x, y0, x, y1, c); }
  // A sunken box (an edit's frame) with a white inside.
  void Sunken(int x0, int y0, int x1, int y1, Ink inside = White) {
    Fill(x0, y0, x1, y1, inside);
    HLineAt(x0, x1, y0, Gray);
    VLineAt(x0, y0, y1, Gray);
    HLineAt(x0 + 1, x1 - 1, y0 + 1, Black);
    VLineAt(x0 + 1, y0 + 1, y1 - 1, Black);
    HLineAt(x0, x1, y1, White);
    VLineAt(x1, y0, y1, White);
    HLineAt(x0 + 1, x1 - 1, y1 - 1, Silver);
    VLineAt(x1 - 1, y0 + 1, y1 - 1, Silver);
  }
  // A raised button face.
  void Raised(int x0, int y0, int x1, int y1) {
    Fill(x0, y0, x1, y1, Silver);
    HLineAt(x0, x1, y0, White);
    VLineAt(x0, y0, y1, White);
    HLineAt(x0, x1, y1, Black);
    VLineAt(x1, y0, y1, Black);
    HLineAt(x0 + 1, x1 - 1, y1 - 1, Gray);
    VLineAt(x1 - 1, y0 + 1, y1 - 1, Gray);
  }
  void Text(int x, int y, const std::string& s, Ink c) {
    for (char ch : s) {
      auto it = Glyphs().find(ch);
      if (it == Glyphs().end()) {
        std::fprintf(stderr, "no glyph for '%c'\n", ch);
        std::exit(1);
      }
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (it->second[row] & (4 >> col)) Set(x + col, y + row, c);
      x += 4;
    }
  }
  static int TextWidth(const std::string& s) { return s.empty() ? 0 : 4 * int(s.size()) - 1; }
  TImageData Image() const {
    TImageData img;
    img.Width = kSize;
    img.Height = kSize;
    img.Palette = StandardPalette16();
    img.BitsPerPixel = 4;
    for (int i : px_) img.Pixels.push_back(StandardPalette16()[i]);
    return img;
  }

 private:
  std::vector<int> px_;
};

void Arrow(Canvas& c, int cx, int y, bool up, Ink ink) {
  for (int i = 0; i < 3; ++i) c.HLineAt(cx - i, cx + i, up ? y + i : y + 2 - i, ink);
}

TImageData Draw(const Picture& p) {
  Canvas c;
  const int tagW = Canvas::TextWidth(p.tag);
  switch (p.shape) {
    case Edit:
      c.Sunken(0, 6, 23, 17);
      c.Text(3, 9, p.tag, p.ink);
      break;
    case Spin:
    case Combo:
    case Calc:
      c.Sunken(0, 6, 23, 17);
      c.Text(3, 9, p.tag, p.ink);
      c.Raised(15, 7, 22, 16);
      if (p.shape == Spin) {
        Arrow(c, 18, 8, true, Black);
        Arrow(c, 18, 12, false, Black);
      } else if (p.shape == Combo) {
        Arrow(c, 18, 10, false, Black);
      } else {
        c.Fill(16, 8, 20, 10, Teal);  // the calculator's display
        for (int k = 0; k < 2; ++k)
          for (int x = 16; x <= 20; x += 2) c.Set(x, 12 + k * 2, Black);
      }
      break;
    case NonVisual:
      c.Raised(2, 2, 21, 21);
      c.Sunken(4, 4, 19, 9, Teal);
      c.Text(12 - tagW / 2, 13, p.tag, p.ink);
      break;
    case Vector:
      if (p.tag[0]) c.Text(0, 4, p.tag, p.ink);
      for (int k = 0; k < 3; ++k) c.Sunken(k * 8, 11, k * 8 + 7, 18);
      break;
    case Matrix:
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) c.Sunken(k * 8, r * 8, k * 8 + 7, r * 8 + 7);
      break;
    case Label:
      // A large A, then the tag.
      for (int y = 0; y < 12; ++y) {
        const int half = y / 2;
        c.Set(6 - half, 2 + y, p.ink);
        c.Set(6 + half, 2 + y, p.ink);
        c.Set(7 - half, 2 + y, p.ink);
        c.Set(5 + half, 2 + y, p.ink);
      }
      c.HLineAt(3, 9, 9, p.ink);
      if (p.tag[0]) c.Text(23 - tagW, 17, p.tag, p.ink);
      if (std::strcmp(p.tag, "WWW") == 0) c.HLineAt(23 - tagW, 23, 23, Blue);
      break;
    case HLine:
      c.HLineAt(1, 22, 11, Gray);
      c.HLineAt(1, 22, 12, White);
      break;
    case VLine:
      c.VLineAt(11, 1, 22, Gray);
      c.VLineAt(12, 1, 22, White);
      break;
    case DLine:
      for (int i = 1; i < 23; ++i) {
        c.Set(i, i, Gray);
        c.Set(i + 1, i, White);
      }
      break;
    case Button:
      c.Raised(2, 4, 21, 19);
      Arrow(c, 11, 9, false, Navy);
      c.Fill(10, 6, 12, 8, Navy);
      break;
    case Convertor:
      // Two arrows, one each way, over the unit's tag.
      c.HLineAt(3, 20, 4, p.ink);
      for (int i = 1; i < 3; ++i) c.VLineAt(20 - i, 4 - i, 4 + i, p.ink);
      c.HLineAt(3, 20, 9, p.ink);
      for (int i = 1; i < 3; ++i) c.VLineAt(3 + i, 9 - i, 9 + i, p.ink);
      c.Sunken(0, 13, 23, 23);
      c.Text(12 - tagW / 2, 16, p.tag, Black);
      break;
  }
  return c.Image();
}

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void Bytes(std::ostream& out, const std::string& name, const uint8_t* data, size_t size) {
  out << "const uint8_t " << name << "[] = {";
  for (size_t i = 0; i < size; ++i) out << (i % 16 ? " " : "\n    ") << int(data[i]) << ",";
  out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.cpp FORMFILE [BMPDIR]\n", argv[0]);
    return 2;
  }
  std::ostringstream out;
  out << "// Generated by vrqdsgn_resgen from the palette table and res/DesAboutForm.form.\n"
         "#include <cstdint>\n\n#include \"platform/designer/DesignPackage.h\"\n\nnamespace {\n\n";
  std::vector<std::string> entries;
  int n = 0;
  for (const TVRQPaletteEntry& e : VRQPaletteTable()) {
    auto it = Pictures().find(e.ClassName);
    if (it == Pictures().end()) {
      std::fprintf(stderr, "no picture for %s\n", e.ClassName);
      return 1;
    }
    const std::vector<uint8_t> bmp = EncodeBmp(Draw(it->second), 4);
    const std::string upper = AnsiUpperCase(e.ClassName);
    if (argc > 3) {
      std::ofstream f(std::string(argv[3]) + "/" + upper + ".bmp", std::ios::binary);
      f.write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    }
    const std::string var = "kBitmap" + std::to_string(n++);
    Bytes(out, var, bmp.data(), bmp.size());
    entries.push_back("{\"BITMAP\", \"" + upper + "\", " + var + ", sizeof " + var + "}");
  }
  const std::string form = ReadAll(argv[2]);
  Bytes(out, "kAboutForm", reinterpret_cast<const uint8_t*>(form.data()), form.size());
  entries.push_back("{\"FORM\", \"TDESABOUTFORM\", kAboutForm, sizeof kAboutForm}");
  out << "\nconst TDesignResource kResources[] = {\n";
  for (const std::string& e : entries) out << "    " << e << ",\n";
  out << "};\n\n// Registered with the plug-in's initialisation.\nconst bool kRegistered = [] {\n"
         "  RegisterDesignResources(kResources, sizeof kResources / sizeof kResources[0]);\n"
         "  return true;\n}();\n\n}  // namespace\n";
  // Write only when changed, so that the plug-in is not rebuilt for nothing.
  const std::string text = out.str();
  std::ifstream old(argv[1], std::ios::binary);
  std::stringstream oldText;
  oldText << old.rdbuf();
  if (oldText.str() != text) {
    std::ofstream f(argv[1], std::ios::binary);
    f << text;
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  }
  return 0;
}
