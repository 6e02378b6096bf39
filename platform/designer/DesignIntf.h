// The design-time interface in one include: the designer reference, property and component
// editors with their registrations, the palette and design packages.
#pragma once
#include "platform/designer/ComponentEditor.h"
#include "platform/designer/DesignPackage.h"
#include "platform/designer/Designer.h"
#include "platform/designer/Palette.h"
#include "platform/designer/PropertyEditor.h"
#include "platform/designer/StdPropertyEditors.h"
