// Design packages: shared objects that bring components, editors and resources to a designer.
//
// A package is loaded with dlopen: the static initialisation of its modules is its module
// initialisation (it may register resources and read its settings there; it must not let an
// exception escape, which would end the process), then the designer calls its exported
//
//   extern "C" void Register();
//
// once. A package that cannot be loaded, has no Register, or whose Register raises is reported
// through the problem handler with its path and the error (standard error unless the host sets
// one); what it registered is taken back, and the host keeps running. A package stays loaded
// for the life of the process (its classes stay in the class registry); loading the same path
// again does nothing.
//
// Resources: a package registers named data at its initialisation (RegisterDesignResources);
// the host finds them by type and name (case-insensitive), the palette bitmaps among them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Exceptions.h"

// A resource a package looks for is not there.
VRQ_DECLARE_EXCEPTION(EResNotFound, Exception);

struct TDesignResource {
  const char* Type;   // "BITMAP" (a BMP file), "FORM" (form-file text), ...
  const char* Name;
  const uint8_t* Data;
  size_t Size;
};

struct TDesignPackageInfo {
  std::string Path;
  bool Loaded = false;
  std::string Error;  // why it failed, "" when loaded
};

// True when the package is loaded and registered (now or before).
bool LoadDesignPackage(const std::string& Path);
const std::vector<TDesignPackageInfo>& DesignPackages();
void SetDesignProblemHandler(
    std::function<void(const std::string& Path, const std::string& Error)> Handler);

// The table must live as long as the process (a package's static data does).
void RegisterDesignResources(const TDesignResource* Table, size_t Count);
const TDesignResource* FindDesignResource(std::string_view Type, std::string_view Name);
