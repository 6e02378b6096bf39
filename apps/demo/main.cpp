// The sample database application: a parts catalogue on SQLite, or on a PostgreSQL server
// shared by many users, edited through the suite's data-aware controls.
//
//   demo [--database FILE|postgresql://...] [--screenshot FILE] [--headless] [--timing]
//   demo --palette [--screenshot FILE] [--headless]
//
// --palette shows the second form instead: one of each of the core's palette controls, with no
// database (headless, it renders that form to palette.png beside the default database).
// A postgresql:// setting gets the table "Parts" created on the server when it is missing; put
// the password in ~/.pgpass (or PGPASSFILE) rather than on the command line.
// With a display it opens a window (and, with --screenshot, also saves the first painted frame).
// Without one, or with --headless, it renders the form of the first record to a PNG file,
// prints where it is and exits. --timing prints the time from the start of the program to the
// first painted frame and exits.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "apps/demo/DemoDatabase.h"
#include "apps/demo/PaletteForm.h"
#include "apps/demo/PartsForm.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: demo [--database FILE|postgresql://...] [--screenshot FILE] [--headless] [--timing]\n"
               "       demo --palette [--screenshot FILE] [--headless]\n");
}

std::string DefaultScreenshotPath(const std::string& database, const char* name = "demo.png") {
  size_t slash = database.rfind('/');
  std::string dir = slash == std::string::npos ? std::string(".") : database.substr(0, slash);
  return dir + "/" + name;
}

void SaveForm(TCustomForm* form, const std::string& path) {
  form->RenderAll();
  form->Buffer()->SaveToFile(path);
  std::printf("Rendered the form to %s\n", path.c_str());
}

// Runs a shown form in its window until it is closed, saving its first frame first when asked.
int RunInWindow(TCustomForm* form, const std::string& screenshot) {
  if (!screenshot.empty()) {
    Application->ProcessMessages();
    SaveForm(form, screenshot);
  }
  Application->SetMainForm(form);
  Application->Run();
  CloseWindowBackend();
  return 0;
}

// The palette form: in a window until it is closed, or rendered to a PNG file.
int RunPalette(bool headless, const std::string& screenshot) {
  const bool window = !headless && UseWindowBackendIfAvailable();
  if (!window) UseHeadlessBackend();
  auto* form = new TPaletteForm(Application);
  form->Show();
  if (window) return RunInWindow(form, screenshot);
  std::string path = screenshot;
  if (path.empty()) {
    path = DefaultScreenshotPath(DefaultDemoDatabasePath(), "palette.png");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  }
  SaveForm(form, path);
  return 0;
}

int Run(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  std::string database, screenshot;
  bool headless = false, timing = false, palette = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      headless = true;
    } else if (a == "--palette") {
      palette = true;
    } else if (a == "--timing") {
      timing = true;
    } else if ((a == "--database" || a == "--screenshot") && i + 1 < argc) {
      (a == "--database" ? database : screenshot) = argv[++i];
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      Usage();
      return 2;
    }
  }
  UseDemoKeyboardConventions();
  if (palette) return RunPalette(headless, screenshot);
  if (database.empty()) database = DefaultDemoDatabasePath();
  bool server = IsServerDatabase(database);
  // What is shown of the setting: a server setting without its password.
  std::string shown = database;
  try {
    if (server) {
      shown = PgScrubConnectionText(database);
      if (EnsureServerDemoTable(database))
        std::printf("Created the sample table Parts on %s (%d parts)\n", shown.c_str(), kDemoRowCount);
    } else if (EnsureDemoDatabase(database)) {
      std::printf("Created the sample database %s (%d parts)\n", database.c_str(), kDemoRowCount);
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "demo: %s\n", e.Message().c_str());
    return 1;
  }

  // --headless keeps the program off the window system even when a display is there.
  bool window = !headless && UseWindowBackendIfAvailable();
  if (!window) UseHeadlessBackend();
  auto* form = new TPartsForm(Application);
  try {
    form->OpenDatabase(database);
  } catch (const Exception& e) {
    std::fprintf(stderr, "demo: cannot open %s: %s\n", shown.c_str(), e.Message().c_str());
    return 1;
  }
  form->Show();
  form->SelectFirst();

  auto elapsedMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  };
  if (timing) {
    if (window) Application->ProcessMessages();  // paints and presents the first frame
    else form->RenderAll();
    std::printf("First frame painted %.1f ms after start (%s)\n", elapsedMs(), window ? "window" : "headless");
    return 0;
  }
  if (!window) {
    SaveForm(form, screenshot.empty() ? DefaultScreenshotPath(server ? DefaultDemoDatabasePath() : database)
                                      : screenshot);
    return 0;
  }
  return RunInWindow(form, screenshot);
}

}  // namespace

// Every error that reaches the top is reported and ends the program with a failure status;
// nothing escapes to terminate().
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const Exception& e) {
    std::fprintf(stderr, "demo: %s\n", e.Message().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "demo: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "demo: unexpected error\n");
  }
  return 1;
}
