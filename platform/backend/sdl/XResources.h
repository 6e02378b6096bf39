// The X server's resource database: the root window's RESOURCE_MANAGER property, where the
// desktop puts settings such as Xft.dpi. Kept apart so that no Xlib header (and its macros)
// reaches the rest of the backend.
#pragma once
#include <string>

// The database's text, one "name:\tvalue" a line; empty without an X display or the property.
std::string XServerResources();
