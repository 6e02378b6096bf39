// Fonts and colours as they travel through form files on a component.
#include <gtest/gtest.h>

#include "platform/graphics/Graphics.h"

namespace {

class TFontHolder : public TComponent {
  VRQ_CLASS(TFontHolder, TComponent)
 public:
  explicit TFontHolder(TComponent* AOwner) : TComponent(AOwner) {}
  TFont* GetFont() const { return font_.get(); }
  void SetFont(TFont* f) { font_->Assign(f); }
  TColor GetColor() const { return color_; }
  void SetColor(TColor c) { color_ = c; }

 private:
  std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
  TColor color_ = clBtnFace;
};

}  // namespace

VRQ_PUBLISH(TFontHolder) {
  p.Prop("Color", &TFontHolder::GetColor, &TFontHolder::SetColor).Default(clBtnFace);
  p.Prop("Font", &TFontHolder::GetFont, &TFontHolder::SetFont);
}

TEST(FormFile, FontAndColourRoundTrip) {
  TFontHolder holder(nullptr);
  holder.SetName("Holder");
  holder.SetColor(clInfoBk);
  holder.GetFont()->SetName("Arial");
  holder.GetFont()->SetHeight(-16);
  holder.GetFont()->SetStyle(TFontStyles{fsBold});
  holder.GetFont()->SetColor(clInfoText);
  const std::string text = WriteComponentToText(&holder);
  EXPECT_NE(text.find("Color = clInfoBk"), std::string::npos) << text;
  EXPECT_NE(text.find("Font.Charset = DEFAULT_CHARSET"), std::string::npos) << text;
  EXPECT_NE(text.find("Font.Color = clInfoText"), std::string::npos) << text;
  EXPECT_NE(text.find("Font.Height = -16"), std::string::npos) << text;
  EXPECT_NE(text.find("Font.Name = 'Arial'"), std::string::npos) << text;
  EXPECT_NE(text.find("Font.Style = [fsBold]"), std::string::npos) << text;
  EXPECT_EQ(text.find("Font.Size"), std::string::npos) << text;
  EXPECT_EQ(text.find("Font.Pitch"), std::string::npos) << text;

  TFontHolder back(nullptr);
  ReadComponentFromText(text, &back, nullptr);
  EXPECT_EQ(back.GetColor(), clInfoBk);
  EXPECT_EQ(back.GetFont()->GetName(), "Arial");
  EXPECT_EQ(back.GetFont()->GetHeight(), -16);
  EXPECT_TRUE(back.GetFont()->GetStyle().Contains(fsBold));
  EXPECT_EQ(back.GetFont()->GetColor(), clInfoText);
}
