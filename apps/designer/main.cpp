// The form designer: loads design plug-ins, shows their palette and the host's "Data Controls"
// page, and edits form files visually in a window, or headless through a script.
//
//   designer [FORM] [--plugin FILE]... [--no-default-plugin] [--script FILE] [--render FILE]
//            [--headless]
//
// FORM is opened at start (a new form, saved there, when the file does not exist yet). --plugin loads a design plug-in besides the
// default one of this build (libvrqdsgn.so beside the program's libraries), which
// --no-default-plugin leaves out. --script runs the commands of a file (DesignerScript.h) and
// --render writes the form as a PNG picture afterwards; with either, or with --headless, no
// window is opened. A plug-in that cannot be loaded is reported and the designer goes on.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/designer/DesignerHost.h"
#include "apps/designer/DesignerScript.h"
#include "apps/designer/DesignerWindow.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/controls/Application.h"
#include "platform/rtl/Exceptions.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: designer [FORM] [--plugin FILE]... [--no-default-plugin] [--script FILE]\n"
               "                [--render FILE] [--headless]\n");
}

int Run(int argc, char** argv) {
  std::vector<std::string> plugins;
  std::string form, script, render;
  bool defaultPlugin = true, headless = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--plugin" || a == "--script" || a == "--render") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--plugin") plugins.push_back(v);
      else (a == "--script" ? script : render) = v;
    } else if (a == "--no-default-plugin") {
      defaultPlugin = false;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else if (!a.empty() && a[0] != '-' && form.empty()) {
      form = a;
    } else {
      Usage();
      return 2;
    }
  }
  headless = headless || !script.empty() || !render.empty();
  const bool window = !headless && UseWindowBackendIfAvailable();
  if (!window) UseHeadlessBackend();

  TDesignerHost host;
  if (defaultPlugin) plugins.insert(plugins.begin(), TDesignerHost::DefaultPluginPath());
  for (const std::string& p : plugins) host.LoadPlugin(p);
  TDesignerHost::RegisterDataControls();
  try {
    // A form file that does not exist yet is where the new form is saved.
    if (!form.empty() && std::filesystem::exists(form)) host.Model().LoadFromFile(form);
    else if (!form.empty()) host.Model().SetFileName(form);
    if (!script.empty()) TDesignerScript(host).RunFile(script);
    if (!render.empty()) host.Render(render);
  } catch (const Exception& e) {
    std::fprintf(stderr, "designer: %s\n", e.Message().c_str());
    return 1;
  }
  if (headless) return 0;
  if (!window) {
    std::fprintf(stderr, "designer: no display for the window (use --script or --render headless)\n");
    return 2;
  }
  return RunDesignerWindow(host);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "designer: %s\n", e.what());
    return 1;
  }
}
