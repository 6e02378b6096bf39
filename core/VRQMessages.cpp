#include "core/VRQMessages.h"

#include "platform/controls/Application.h"

void ErrorMsg(const std::string& Msg) {
  if (Application) Application->MessageBox(Msg, "Error", MB_OK | MB_ICONERROR);
}

void WarningMsg(const std::string& Msg) {
  if (Application) Application->MessageBox(Msg, "Warning", MB_OK | MB_ICONWARNING);
}
