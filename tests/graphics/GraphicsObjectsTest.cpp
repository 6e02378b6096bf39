#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/graphics/Graphics.h"
#include "tests/support/WriteFaults.h"

TEST(Font, HeightAndSize) {
  TFont f;
  EXPECT_EQ(f.GetName(), "MS Sans Serif");
  EXPECT_EQ(f.GetHeight(), -11);
  EXPECT_EQ(f.GetSize(), 8);
  EXPECT_EQ(f.GetColor(), clWindowText);
  struct Case {
    int Size, Height;
  };
  for (Case c : {Case{8, -11}, Case{10, -13}, Case{12, -16}, Case{9, -12}}) {
    f.SetSize(c.Size);
    EXPECT_EQ(f.GetHeight(), c.Height) << c.Size;
    EXPECT_EQ(f.GetSize(), c.Size);
  }
  // A cell height gives a face whose cell is that tall.
  f.SetHeight(16);
  EXPECT_EQ(f.Face()->Metrics().Height, 16);
  f.SetHeight(-16);
  EXPECT_GT(f.Face()->Metrics().Height, 16);
}

TEST(Font, ChangeNotificationAndAssign) {
  TFont f;
  int changes = 0;
  f.SetOnChange(TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, &f);
    ++changes;
  }));
  f.SetName("Arial");
  f.SetHeight(-16);
  TFontStyles bold;
  bold.Include(fsBold);
  f.SetStyle(bold);
  f.SetColor(clInfoText);
  EXPECT_EQ(changes, 4);
  f.SetColor(clInfoText);  // unchanged: no notification
  f.SetSize(12);           // -16 already
  EXPECT_EQ(changes, 4);

  TFont g;
  g.Assign(&f);
  EXPECT_EQ(g.GetName(), "Arial");
  EXPECT_EQ(g.GetHeight(), -16);
  EXPECT_TRUE(g.GetStyle().Contains(fsBold));
  EXPECT_EQ(g.GetColor(), clInfoText);
  EXPECT_EQ(g.Face(), f.Face());
  f.Assign(&g);  // equal: nothing changes
  EXPECT_EQ(changes, 4);

  TBrush brush;
  EXPECT_THROW(f.Assign(&brush), EConvertError);
}

TEST(Font, UnknownNameRendersAsTheFallbackFace) {
  auto render = [](const std::string& name) {
    TBitmap b(80, 20);
    b.GetCanvas()->GetFont()->SetName(name);
    b.GetCanvas()->TextOut(1, 1, "Fallback");
    return b.ToImage().Pixels;
  };
  EXPECT_EQ(render("Quite Certainly Not Installed"), render("DejaVu Sans"));
  TFont f;
  f.SetName("Quite Certainly Not Installed");
  EXPECT_EQ(f.Face()->Metrics().Family, "DejaVu Sans");
}

TEST(BrushAndPen, DefaultsAssignAndNotify) {
  TBrush b;
  EXPECT_EQ(b.GetColor(), clWhite);
  EXPECT_EQ(b.GetStyle(), bsSolid);
  int changes = 0;
  b.SetOnChange(TNotifyEvent([&](TObject*) { ++changes; }));
  TBrush red(clRed, bsClear);
  b.Assign(&red);
  EXPECT_EQ(b.GetColor(), clRed);
  EXPECT_EQ(b.GetStyle(), bsClear);
  EXPECT_EQ(changes, 1);
  TPen p;
  EXPECT_EQ(p.GetColor(), clBlack);
  EXPECT_EQ(p.GetWidth(), 1);
  p.SetWidth(0);
  EXPECT_EQ(p.GetWidth(), 1);
  EXPECT_THROW(p.Assign(&b), EConvertError);
}

TEST(Bitmap, FileRoundTrips) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vrq_graphics_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  TBitmap b(24, 24);
  b.GetCanvas()->GetBrush()->SetColor(clTeal);
  b.GetCanvas()->FillRect(Rect(0, 0, 24, 24));
  b.GetCanvas()->GetBrush()->SetColor(clYellow);
  b.GetCanvas()->FillRect(Rect(4, 4, 20, 12));
  b.SetPixelFormat(pf4bit);
  const std::string bmp = (dir / "glyph.bmp").string(), png = (dir / "glyph.PNG").string();
  b.SaveToFile(bmp);
  b.SaveToFile(png);
  TBitmap fromBmp, fromPng;
  fromBmp.LoadFromFile(bmp);
  fromPng.LoadFromFile(png);
  EXPECT_EQ(fromBmp.GetPixelFormat(), pf4bit);
  EXPECT_EQ(fromBmp.ToImage().Pixels, b.ToImage().Pixels);
  EXPECT_EQ(fromPng.ToImage().Pixels, b.ToImage().Pixels);
  EXPECT_EQ(ReadFileBytes(png)[1], 'P');
  // A damaged file leaves the bitmap as it was.
  WriteFileBytes(bmp, {'B', 'M', 1, 2, 3});
  EXPECT_THROW(fromBmp.LoadFromFile(bmp), EInvalidGraphic);
  EXPECT_EQ(fromBmp.GetWidth(), 24);
  EXPECT_THROW(fromBmp.LoadFromFile((dir / "missing.bmp").string()), EInOutError);
  std::filesystem::remove_all(dir);
}

// Saving a PNG or a BMP that fails part way reports it and leaves the old file as it was.
class BitmapWriteFailure : public ::testing::TestWithParam<std::tuple<TWriteFault, const char*>> {};

TEST_P(BitmapWriteFailure, RaisesInOutErrorAndKeepsTheOldFile) {
  const auto [fault, ext] = GetParam();
  TFailingFolder dir;
  PREPARE_WRITE_FAULT(dir, fault, 16 * 1024);
  const std::string file = dir.File(std::string("image") + ext);
  TBitmap small(4, 4);
  small.SaveToFile(file);
  const std::string old = TFailingFolder::Contents(file);
  ASSERT_FALSE(old.empty());

  TBitmap noise(200, 200);  // does not compress below the capacity
  uint32_t seed = 12345;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      seed = seed * 1103515245u + 12345u;
      noise.SetPixel(x, y, static_cast<TColor>(seed >> 8 & 0xFFFFFF));
    }
  dir.Engage();
  std::string msg;
  try {
    noise.SaveToFile(file);
  } catch (const EInOutError& e) {
    msg = e.Message();
  }
  dir.Release();
  EXPECT_EQ(msg.rfind("Cannot write file \"" + file + "\": ", 0), 0u) << msg;
  EXPECT_EQ(TFailingFolder::Contents(file), old);
  EXPECT_EQ(dir.Names(), std::set<std::string>{std::string("image") + ext});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BitmapWriteFailure,
    ::testing::Combine(::testing::Values(TWriteFault::kFullDisk, TWriteFault::kFileSizeLimit),
                       ::testing::Values(".png", ".bmp")),
    [](const auto& info) {
      return std::string(WriteFaultName(std::get<0>(info.param))) + (std::get<1>(info.param)[1] == 'p' ? "Png" : "Bmp");
    });

TEST(Bitmap, LoadingAFolderOrAnOversizedFileRaisesInOutError) {
  TFailingFolder dir;
  TBitmap b(3, 3);
  EXPECT_THROW(b.LoadFromFile(dir.Path()), EInOutError);
  const std::string huge = dir.File("huge.bmp");
  { std::ofstream(huge) << "BM"; }
  ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxImageFileBytes) + 1), 0);  // sparse
  EXPECT_THROW(b.LoadFromFile(huge), EInOutError);
  EXPECT_EQ(b.GetWidth(), 3);
}

TEST(Bitmap, ResizeKeepsTheCommonPart) {
  TBitmap b(4, 4);
  b.SetPixel(1, 1, clRed);
  b.SetPixel(3, 3, clBlue);
  b.SetSize(2, 6);
  EXPECT_EQ(b.GetPixel(1, 1), clRed);
  EXPECT_EQ(b.GetPixel(1, 5), clWhite);
  EXPECT_EQ(b.GetPixel(3, 3), clNone);
  EXPECT_EQ(b.ScanLine(1)[1], 0xFFFF0000u);
  EXPECT_THROW(b.ScanLine(6), EInvalidGraphicOperation);
  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  b.GetCanvas()->FillRect(Rect(0, 0, 5, 5));  // drawing on nothing is harmless
}

TEST(Font, PublishedPropertiesUseColourNames) {
  TFont f;
  EXPECT_EQ(GetPropValue(&f, "Color"), "clWindowText");
  SetPropValue(&f, "Color", "clInfoText");
  EXPECT_EQ(f.GetColor(), clInfoText);
  SetPropValue(&f, "Color", "13417909");
  EXPECT_EQ(f.GetColor(), TColor(13417909));
  EXPECT_EQ(GetPropValue(&f, "Color"), "13417909");
  SetPropValue(&f, "Style", "[fsBold,fsItalic]");
  EXPECT_TRUE(f.GetStyle().Contains(fsItalic));
  SetPropValue(&f, "Size", "12");
  EXPECT_EQ(GetPropValue(&f, "Height"), "-16");
  EXPECT_FALSE(GetPropInfo(&f, "Size")->IsStored(&f));
  EXPECT_EQ(TypeInfoOf<TColor>()->Name, "TColor");
  TBrush b;
  SetPropValue(&b, "Color", "clBtnFace");
  EXPECT_EQ(b.GetColor(), clBtnFace);
  EXPECT_ANY_THROW(SetPropValue(&b, "Color", "clNoSuchColour"));
}

TEST(Font, CharsetIsKeptByName) {
  TFont f;
  EXPECT_EQ(GetPropValue(&f, "Charset"), "DEFAULT_CHARSET");
  SetPropValue(&f, "Charset", "ANSI_CHARSET");
  EXPECT_EQ(f.GetCharset(), ANSI_CHARSET);
  SetPropValue(&f, "Charset", "3");
  EXPECT_EQ(GetPropValue(&f, "Charset"), "3");
  EXPECT_ANY_THROW(SetPropValue(&f, "Charset", "256"));
}
