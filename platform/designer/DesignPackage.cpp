#include "platform/designer/DesignPackage.h"

#include <dlfcn.h>

#include <cstdio>
#include <exception>

#include "platform/classes/Object.h"
#include "platform/designer/DesignRegistry.h"
#include "platform/designer/Palette.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageFiles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace {

int gCurrentPackage = 0;

std::function<void(const std::string&, const std::string&)>& ProblemHandler() {
  static std::function<void(const std::string&, const std::string&)> h;
  return h;
}

std::vector<TDesignPackageInfo>& Packages() {
  static std::vector<TDesignPackageInfo> p;
  return p;
}

struct TResourceTable {
  const TDesignResource* Table;
  size_t Count;
  int Package;
};

std::vector<TResourceTable>& Resources() {
  static std::vector<TResourceTable> r;
  return r;
}

std::vector<TPalettePage>& Pages() {
  static std::vector<TPalettePage> p;
  return p;
}

struct TPaletteEntry {
  std::string Page;
  const TClassInfo* Class;
  int Package;
};

std::vector<TPaletteEntry>& PaletteEntries() {
  static std::vector<TPaletteEntry> e;
  return e;
}

void RebuildPages() {
  std::vector<TPalettePage>& pages = Pages();
  pages.clear();
  for (const TPaletteEntry& e : PaletteEntries()) {
    TPalettePage* page = nullptr;
    for (TPalettePage& p : pages)
      if (SameText(p.Name, e.Page)) page = &p;
    if (!page) {
      pages.push_back({e.Page, {}});
      page = &pages.back();
    }
    bool present = false;
    for (const TClassInfo* c : page->Classes) present = present || c == e.Class;
    if (!present) page->Classes.push_back(e.Class);
  }
}

void Report(TDesignPackageInfo& info, const std::string& error) {
  info.Loaded = false;
  info.Error = error;
  if (ProblemHandler()) ProblemHandler()(info.Path, error);
  else std::fprintf(stderr, "Cannot load design package \"%s\": %s\n", info.Path.c_str(), error.c_str());
}

void Rollback(int package) {
  vrq_design_detail::DropPropertyEditors(package);
  vrq_design_detail::DropComponentEditors(package);
  vrq_design_detail::DropPalette(package);
  vrq_design_detail::DropResources(package);
}

}  // namespace

namespace vrq_design_detail {

int CurrentPackage() { return gCurrentPackage; }
void SetCurrentPackage(int Package) { gCurrentPackage = Package; }

void DropPalette(int Package) {
  std::erase_if(PaletteEntries(), [&](const TPaletteEntry& e) { return e.Package == Package; });
  RebuildPages();
}

void DropResources(int Package) {
  std::erase_if(Resources(), [&](const TResourceTable& r) { return r.Package == Package; });
}

}  // namespace vrq_design_detail

void RegisterComponents(const std::string& Page, const std::vector<const TClassInfo*>& Classes) {
  if (Page.empty()) throw EComponentError("A palette page needs a name");
  for (const TClassInfo* c : Classes) {
    if (!c) throw EComponentError("RegisterComponents: no class given for page \"" + Page + "\"");
    if (!GetClass(c->Name())) RegisterClass(*c);
    PaletteEntries().push_back({Page, c, gCurrentPackage});
  }
  RebuildPages();
}

const std::vector<TPalettePage>& PalettePages() { return Pages(); }

std::unique_ptr<TBitmap> PaletteBitmap(const TClassInfo& Class) {
  const TDesignResource* r = FindDesignResource("BITMAP", AnsiUpperCase(Class.Name()));
  if (!r) return nullptr;
  auto bmp = std::make_unique<TBitmap>();
  bmp->LoadFromImage(DecodeBmp(r->Data, r->Size));
  return bmp;
}

void RegisterDesignResources(const TDesignResource* Table, size_t Count) {
  Resources().push_back({Table, Count, gCurrentPackage});
}

const TDesignResource* FindDesignResource(std::string_view Type, std::string_view Name) {
  // The latest registration of a name wins, as for editors.
  for (auto it = Resources().rbegin(); it != Resources().rend(); ++it)
    for (size_t i = 0; i < it->Count; ++i)
      if (SameText(it->Table[i].Type, Type) && SameText(it->Table[i].Name, Name))
        return &it->Table[i];
  return nullptr;
}

const std::vector<TDesignPackageInfo>& DesignPackages() { return Packages(); }

void SetDesignProblemHandler(
    std::function<void(const std::string& Path, const std::string& Error)> Handler) {
  ProblemHandler() = std::move(Handler);
}

bool LoadDesignPackage(const std::string& Path) {
  for (const TDesignPackageInfo& p : Packages())
    if (p.Path == Path && p.Loaded) return true;
  Packages().push_back({Path, false, ""});
  const int package = static_cast<int>(Packages().size());
  TDesignPackageInfo& info = Packages().back();
  const int previous = gCurrentPackage;
  gCurrentPackage = package;
  // Module initialisation runs inside dlopen.
  void* handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    gCurrentPackage = previous;
    Rollback(package);
    const char* err = dlerror();
    Report(info, err ? err : "cannot be loaded");
    return false;
  }
  using TRegisterProc = void (*)();
  dlerror();
  auto reg = reinterpret_cast<TRegisterProc>(dlsym(handle, "Register"));
  std::string error;
  if (!reg) {
    error = "it has no Register entry point";
  } else {
    try {
      reg();
    } catch (const Exception& e) {
      error = std::string(e.ClassName()) + ": " + e.what();
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "Register raised an unknown exception";
    }
  }
  gCurrentPackage = previous;
  if (!error.empty()) {
    // What the package registered refers to its code: take it back, but keep the code loaded,
    // because the classes its initialisation registered stay known to the class registry.
    Rollback(package);
    Report(Packages()[package - 1], error);
    return false;
  }
  Packages()[package - 1].Loaded = true;
  return true;
}
