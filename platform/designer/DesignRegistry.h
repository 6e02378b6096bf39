// Internal to the designer layer: which design package is registering (0: the host itself), so
// that the registrations of a package whose Register failed can be taken back.
#pragma once

namespace vrq_design_detail {

int CurrentPackage();
void SetCurrentPackage(int Package);
void DropPropertyEditors(int Package);
void DropComponentEditors(int Package);
void DropPalette(int Package);
void DropResources(int Package);

}  // namespace vrq_design_detail
