// The component palette: pages of component classes, in the order the design packages register
// them.
//
//   RegisterComponents(Page, {&TMyEdit::StaticClass(), ...})
//       adds the classes to the page (a new page goes after the others; a page registered again
//       gets the new classes at its end; a class already on the page stays where it is) and to
//       the class registry, so that form files can name them.
//   PalettePages()        the pages with their classes, in registration order
//   PaletteBitmap(Class)  the picture of a class: the bitmap resource named by its upper-case
//                         class name ("TMYEDIT"), null when no package brings one
#pragma once
#include <memory>
#include <string>
#include <vector>

class TClassInfo;
class TBitmap;

struct TPalettePage {
  std::string Name;
  std::vector<const TClassInfo*> Classes;
};

void RegisterComponents(const std::string& Page, const std::vector<const TClassInfo*>& Classes);
const std::vector<TPalettePage>& PalettePages();
std::unique_ptr<TBitmap> PaletteBitmap(const TClassInfo& Class);
