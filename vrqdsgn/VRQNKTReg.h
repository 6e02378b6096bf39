// The plug-in's registration: the suite's palette pages, its property editors and the
// About/Config component editor. The designer calls Register once, after loading the plug-in.
//
// The tables name the classes; Register finds them in the class registry, where the core put
// them when it was loaded. A class the core does not have is left out and listed by
// MissingClasses (and reported once on standard error), so that a core built without some family
// still gives a usable palette.
#pragma once
#include <string>
#include <vector>

struct TVRQPaletteEntry {
  const char* Page;
  const char* ClassName;
};

// Every palette entry in registration order: pages in order, classes in order within a page.
const std::vector<TVRQPaletteEntry>& VRQPaletteTable();
// The classes the component editor serves (with their descendants), in registration order.
const std::vector<const char*>& VRQAboutEditorClasses();
// Names of the tables that the class registry did not know at the last Register.
const std::vector<std::string>& MissingClasses();

extern "C" void Register();
