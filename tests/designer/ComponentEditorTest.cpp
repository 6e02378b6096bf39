#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/designer/DesignIntf.h"
#include "platform/graphics/Bitmap.h"

namespace {

class TWidgetEditor : public TDefaultEditor {
  VRQ_EDITOR(TWidgetEditor, TDefaultEditor)
 public:
  int GetVerbCount() override { return 2; }
  std::string GetVerb(int Index) override { return Index == 0 ? "&First" : "&Second"; }
  void ExecuteVerb(int Index) override {
    executed.push_back(Index);
    Designer()->Modified();
  }
  static inline std::vector<int> executed;
};
class TSubWidgetEditor : public TComponentEditor {
  VRQ_EDITOR(TSubWidgetEditor, TComponentEditor)
};
class TSubWidgetEditorLater : public TComponentEditor {
  VRQ_EDITOR(TSubWidgetEditorLater, TComponentEditor)
};

TEST(ComponentEditors, NearestRegisteredClassWins) {
  RegisterComponentEditor(TWidget::StaticClass(), EditorClass<TWidgetEditor>());
  RegisterComponentEditor(TSubWidget::StaticClass(), EditorClass<TSubWidgetEditor>());
  RegisterComponentEditor(TSubWidget::StaticClass(), EditorClass<TSubWidgetEditorLater>());
  struct Case {
    const TClassInfo* Class;
    const char* Editor;
  } cases[] = {{&TComponent::StaticClass(), "TDefaultEditor"},
               {&TWidget::StaticClass(), "TWidgetEditor"},
               {&TSubWidget::StaticClass(), "TSubWidgetEditorLater"},
               {&TSubSubWidget::StaticClass(), "TSubWidgetEditorLater"}};
  for (const Case& c : cases)
    EXPECT_STREQ(GetComponentEditorClass(*c.Class)->Name, c.Editor) << c.Class->Name();
}

TEST(ComponentEditors, VerbsAndDoubleClick) {
  RegisterComponentEditor(TWidget::StaticClass(), EditorClass<TWidgetEditor>());
  TWidgetForm form(nullptr);
  auto* w = new TWidget(&form);
  TDesigner designer(&form);
  auto ed = GetComponentEditor(w, &designer);
  ASSERT_STREQ(ed->ClassName(), "TWidgetEditor");
  EXPECT_EQ(ed->Component(), w);
  EXPECT_EQ(ed->GetVerbCount(), 2);
  EXPECT_EQ(ed->GetVerb(1), "&Second");
  TWidgetEditor::executed.clear();
  ed->ExecuteVerb(1);
  EXPECT_EQ(TWidgetEditor::executed, std::vector<int>{1});
  EXPECT_EQ(designer.ModifiedCount(), 1);

  // The default editor's double-click opens the main event's handler: OnChange before OnClick.
  TDefaultEditor plain;
  plain.Initialize(w, &designer);
  plain.Edit();
  EXPECT_EQ(designer.LastEventComponent(), w);
  EXPECT_EQ(designer.LastEventName(), "OnChange");
  // A component without events asks for nothing.
  TDesigner other(&form);
  TDefaultEditor none;
  none.Initialize(&form, &other);
  none.Edit();
  EXPECT_EQ(other.LastEventComponent(), nullptr);
}

TEST(Palette, PagesAndClassesInCallOrder) {
  const size_t before = PalettePages().size();
  RegisterComponents("First", {&TWidget::StaticClass(), &TSubWidget::StaticClass()});
  RegisterComponents("Second", {&TSubSubWidget::StaticClass()});
  RegisterComponents("first", {&TWidgetForm::StaticClass(), &TWidget::StaticClass()});
  const auto& pages = PalettePages();
  ASSERT_EQ(pages.size(), before + 2);
  EXPECT_EQ(pages[before].Name, "First");
  std::vector<std::string> names;
  for (const TClassInfo* c : pages[before].Classes) names.push_back(c->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"TWidget", "TSubWidget", "TWidgetForm"}));
  EXPECT_EQ(pages[before + 1].Classes.size(), 1u);
  EXPECT_EQ(GetClass("TSubSubWidget"), &TSubSubWidget::StaticClass());
  EXPECT_THROW(RegisterComponents("", {&TWidget::StaticClass()}), EComponentError);
  EXPECT_THROW(RegisterComponents("Third", {nullptr}), EComponentError);
}

// ---- design packages ------------------------------------------------------------------------

struct Problems {
  Problems() {
    SetDesignProblemHandler([this](const std::string& path, const std::string& error) {
      seen.push_back({path, error});
    });
  }
  ~Problems() { SetDesignProblemHandler(nullptr); }
  std::vector<std::pair<std::string, std::string>> seen;
};

bool HasPage(const std::string& name) {
  for (const TPalettePage& p : PalettePages())
    if (p.Name == name) return true;
  return false;
}

TEST(DesignPackages, InitialisationThenRegisterOnce) {
  Problems problems;
  ASSERT_TRUE(LoadDesignPackage(PACKAGE_good));
  ASSERT_TRUE(LoadDesignPackage(PACKAGE_good));  // already loaded: nothing again
  EXPECT_TRUE(problems.seen.empty()) << problems.seen[0].second;
  EXPECT_TRUE(HasPage("Good"));
  EXPECT_NE(FindDesignResource("rcdata", "gooddata"), nullptr);
  void* h = dlopen(PACKAGE_good, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(h, nullptr);
  auto calls = reinterpret_cast<int (*)()>(dlsym(h, "PackageRegisterCalls"));
  ASSERT_NE(calls, nullptr);
  EXPECT_EQ(calls(), 1);
  dlclose(h);
}

TEST(DesignPackages, FailuresAreReportedAndTakenBack) {
  struct Case {
    std::string Path;
    const char* ErrorPart;
  } cases[] = {
      {PACKAGE_raising, "the package is broken"},
      {PACKAGE_noregister, "no Register"},
      {"/nonexistent/libnothing.so", "libnothing.so"},
      {__FILE__, "invalid ELF header"},
  };
  for (const Case& c : cases) {
    Problems problems;
    EXPECT_FALSE(LoadDesignPackage(c.Path)) << c.Path;
    ASSERT_EQ(problems.seen.size(), 1u) << c.Path;
    EXPECT_EQ(problems.seen[0].first, c.Path);
    EXPECT_NE(problems.seen[0].second.find(c.ErrorPart), std::string::npos)
        << problems.seen[0].second;
    EXPECT_FALSE(DesignPackages().back().Loaded);
    EXPECT_EQ(DesignPackages().back().Error, problems.seen[0].second);
  }
  // What the broken Register had registered is gone; the host goes on.
  EXPECT_FALSE(HasPage("Raising"));
  EXPECT_STREQ(GetComponentEditorClass(TComponent::StaticClass())->Name, "TDefaultEditor");
}

TEST(DesignPackages, PaletteBitmapByUpperCaseName) {
  // A 2 x 1 16-colour bitmap registered under the class's upper-case name.
  TImageData img;
  img.Width = 2;
  img.Height = 1;
  img.Pixels = {0xFFFF0000u, 0xFF0000FFu};
  static std::vector<uint8_t> bmp = EncodeBmp(img, 4);
  static const TDesignResource table[] = {{"BITMAP", "TSUBSUBWIDGET", bmp.data(), bmp.size()}};
  RegisterDesignResources(table, 1);
  auto b = PaletteBitmap(TSubSubWidget::StaticClass());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetWidth(), 2);
  EXPECT_EQ(PaletteBitmap(TWidgetForm::StaticClass()), nullptr);
}

}  // namespace
