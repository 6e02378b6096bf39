// Feeds arbitrary bytes to the settings store as a store file: reading never raises or crashes;
// a file read as sound is written to another key through the store and reads back the same.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/classes/Strings.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Exceptions.h"

namespace {

const std::string& Home() {
  static const std::string home = [] {
    char tmpl[] = "/tmp/vrq-fuzz-registry-XXXXXX";
    if (!mkdtemp(tmpl)) __builtin_trap();
    setenv("XDG_CONFIG_HOME", tmpl, 1);
    SetRegistryProblemHandler([](const std::string&) {});
    return std::string(tmpl);
  }();
  return home;
}

using TValues = std::vector<std::pair<std::string, std::string>>;

TValues ReadAll(TRegistryIniFile& ini) {
  TValues all;
  TStringList sections, names;
  ini.ReadSections(&sections);
  for (int i = 0; i < sections.Count(); ++i) {
    ini.ReadSection(sections[i], &names);
    for (int j = 0; j < names.Count(); ++j)
      all.emplace_back(sections[i] + "/" + names[j], ini.ReadString(sections[i], names[j], "?"));
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = Home() + "/vrqnkt/registry";
  static bool made = (system(("mkdir -p '" + dir + "'").c_str()), true);
  (void)made;
  std::ofstream(dir + "/In.ini", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  unlink((dir + "/Out.ini").c_str());
  TRegistryIniFile in("In");
  const TValues values = ReadAll(in);
  TRegistryIniFile out("Out");
  for (const auto& [path, value] : values) {
    const size_t slash = path.find('/');
    try {
      out.WriteString(path.substr(0, slash), path.substr(slash + 1), value);
    } catch (const ERegistryException&) {
      return 0;  // a name read from the file that the store refuses to write
    }
  }
  TValues back = ReadAll(out);
  if (back != values) __builtin_trap();
  return 0;
}
