#include "platform/backend/sdl/XResources.h"

#include <X11/Xlib.h>

std::string XServerResources() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::string();
  // Xlib reads the property when the display is opened.
  const char* text = XResourceManagerString(display);
  std::string resources = text ? text : "";
  XCloseDisplay(display);
  return resources;
}
