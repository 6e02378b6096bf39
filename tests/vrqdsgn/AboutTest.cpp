// The About/Config verb and its dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "PluginRig.h"
#include "core/VRQLabels.h"
#include "platform/designer/DesignIntf.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Locale.h"
#include "platform/testing/FormTester.h"

namespace {

std::string Slurp(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Shows the Properties page as the user does, by clicking its tab.
void ShowPropertiesPage(TFormTester& m, TCustomForm& f) {
  auto* pc = dynamic_cast<TPageControl*>(f.FindComponent("PC"));
  const TRect r = pc->TabRect(1);
  m.Click(pc, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  ASSERT_EQ(pc->GetActivePage(), f.FindComponent("TabSheet2"));
}

template <class T>
T* Find(TCustomForm& f, const char* name) {
  auto* c = dynamic_cast<T*>(f.FindComponent(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

struct AboutDialog : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(LoadPlugin());
    ResetSettings();
    std::filesystem::remove_all(ConfigHome() + "/vrqnkt");
    label = dynamic_cast<TControl*>(CreateComponent("TVRQNKTLabel", &root));
    designer.SetRoot(&root);
    editor = GetComponentEditor(label, &designer);
  }
  void TearDown() override { ResetSettings(); }
  TComponent root{nullptr};
  TControl* label = nullptr;
  TDesigner designer;
  std::unique_ptr<TComponentEditor> editor;
  TFormTester tester;
};

TEST_F(AboutDialog, OpensOnTheAboutPageWithTheSettings) {
  Setting("DesignThousandSeparators") = true;
  Setting("DesignCalcInFloats") = false;
  bool seen = false;
  tester.OnModal([&](TFormTester&, TCustomForm& f) {
    seen = true;
    EXPECT_STREQ(f.ClassName().c_str(), "TDesAboutForm");
    EXPECT_EQ(f.GetCaption(), "About VRQNKT");
    auto* pc = Find<TPageControl>(f, "PC");
    EXPECT_EQ(pc->GetActivePage(), Find<TTabSheet>(f, "AboutTS"));
    EXPECT_TRUE(Find<TCheckBox>(f, "ThousandsCB")->GetChecked());
    EXPECT_TRUE(Find<TCheckBox>(f, "CurrSymbolCB")->GetChecked());
    EXPECT_FALSE(Find<TCheckBox>(f, "AllowCalcCB")->GetChecked());
    EXPECT_EQ(f.GetClientWidth(), 426);
    EXPECT_EQ(f.GetClientHeight(), 249);
    // Texts and hints of the Properties page, exactly.
    struct Box {
      const char* Name;
      const char* Caption;
      const char* Hint;
    } boxes[] = {
        {"ThousandsCB", "Show Thousands Separators?",
         "Display Thousands Separators in Object Inspector for Currency Types"},
        {"CurrSymbolCB", "Show Currency Symbol?",
         "Show local Currency Symbol  in Object Inspector for Currency Types"},
        {"AllowCalcCB", "Allow Calculator in Float Properties?",
         "Float types will have an optional Calculator Dialog"},
    };
    for (const Box& b : boxes) {
      auto* cb = Find<TCheckBox>(f, b.Name);
      EXPECT_EQ(cb->GetCaption(), b.Caption);
      EXPECT_EQ(cb->GetHint(), b.Hint);
    }
    f.SetModalResult(mrCancel);
  });
  editor->ExecuteVerb(0);
  EXPECT_TRUE(seen);
}

TEST_F(AboutDialog, OkSavesCancelKeepsTheChangesUnsaved) {
  struct Case {
    const char* Name;
    TModalResult Result;
    bool Saved;
  } cases[] = {{"OK", mrOk, true}, {"Cancel", mrCancel, false}};
  int modified = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetSettings();
    std::filesystem::remove_all(ConfigHome() + "/vrqnkt");
    tester.OnModal([&](TFormTester& m, TCustomForm& f) {
      ShowPropertiesPage(m, f);
      m.Click(Find<TCheckBox>(f, "ThousandsCB"));
      m.Click(Find<TCheckBox>(f, "AllowCalcCB"));
      // Each box takes effect at once.
      EXPECT_TRUE(Setting("DesignThousandSeparators"));
      EXPECT_FALSE(Setting("DesignCalcInFloats"));
      m.Click(Find<TBitBtn>(f, c.Result == mrOk ? "BitBtn1" : "BitBtn2"));
    });
    editor->ExecuteVerb(3);  // any index runs the dialog
    EXPECT_TRUE(Setting("DesignThousandSeparators"));  // in effect either way
    EXPECT_FALSE(Setting("DesignCalcInFloats"));
    EXPECT_TRUE(Setting("DesignCurrencySymbol"));
    EXPECT_EQ(designer.ModifiedCount(), ++modified);
    if (c.Saved) {
      EXPECT_EQ(Slurp(StoreFile()), "[VRQNKT]\nThousSep=1\nCurrSymbol=1\nCalcInFloats=0\n");
    } else {
      EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    }
  }
}

TEST_F(AboutDialog, FailedSaveReachesTheCallerWithoutModified) {
  std::filesystem::create_directories(StoreFile());  // a folder where the file goes
  tester.OnModal([&](TFormTester& m, TCustomForm& f) {
    ShowPropertiesPage(m, f);
    m.Click(Find<TCheckBox>(f, "ThousandsCB"));
    f.SetModalResult(mrOk);
  });
  EXPECT_THROW(editor->ExecuteVerb(0), EInOutError);
  EXPECT_EQ(designer.ModifiedCount(), 0);
  EXPECT_TRUE(Setting("DesignThousandSeparators"));
  std::filesystem::remove_all(StoreFile());
}

}  // namespace
