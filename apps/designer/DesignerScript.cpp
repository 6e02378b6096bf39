#include "apps/designer/DesignerScript.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "apps/designer/DesignerHost.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Object.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Strings.h"

namespace {

// The largest script read (a script is typed by people or written by small programs).
constexpr size_t kMaxScriptSize = size_t(16) << 20;

// The first word of `Rest` (blanks end it), taken off `Rest`.
std::string NextWord(std::string& Rest) {
  Rest = TrimLeft(Rest);
  size_t end = Rest.find_first_of(" \t");
  std::string w = Rest.substr(0, end);
  Rest = end == std::string::npos ? "" : Rest.substr(end);
  return w;
}

// The rest of the line as one argument: blanks at its ends dropped, unless it is "quoted".
std::string Argument(const std::string& Rest) {
  std::string v = Trim(Rest);
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

int Number(const std::string& Text, const char* What) {
  int v = 0;
  auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), v);
  if (Text.empty() || ec != std::errc() || end != Text.data() + Text.size())
    throw EConvertError(std::string(What) + " '" + Text + "' is not a whole number");
  return v;
}

std::string Required(const std::string& Value, const char* Usage) {
  if (Value.empty()) throw EConvertError(std::string("usage: ") + Usage);
  return Value;
}

}  // namespace

void TDesignerScript::RunFile(const std::string& Path) {
  std::string text;
  try {
    text = ReadFileLimited(Path, kMaxScriptSize);
  } catch (const Exception& e) {
    throw EScriptError(e.Message());
  }
  RunText(text, Path);
}

void TDesignerScript::RunText(const std::string& Text, const std::string& Name) {
  int number = 0;
  size_t start = 0;
  while (start < Text.size()) {
    size_t end = Text.find('\n', start);
    if (end == std::string::npos) end = Text.size();
    std::string line = Text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      RunLine(line);
    } catch (const Exception& e) {
      throw EScriptError(Name + ":" + std::to_string(number) + ": " + e.Message());
    } catch (const std::exception& e) {
      throw EScriptError(Name + ":" + std::to_string(number) + ": " + e.what());
    }
  }
}

void TDesignerScript::RunLine(const std::string& Line) {
  std::string rest = Line;
  const std::string command = AnsiLowerCase(NextWord(rest));
  if (command.empty() || command[0] == '#') return;
  TDesignerModel& model = FHost.Model();
  if (command == "new") {
    model.New();
  } else if (command == "open") {
    model.LoadFromFile(Required(Argument(rest), "open FILE"));
  } else if (command == "save") {
    model.SaveToFile(Required(Argument(rest), "save FILE"));
  } else if (command == "render") {
    FHost.Render(Required(Argument(rest), "render FILE"));
  } else if (command == "place") {
    const char* usage = "place CLASS X Y [W H]";
    const std::string cls = Required(NextWord(rest), usage);
    std::vector<int> n;
    for (std::string w = NextWord(rest); !w.empty(); w = NextWord(rest)) n.push_back(Number(w, "The position"));
    if (n.size() != 2 && n.size() != 4) throw EConvertError(std::string("usage: ") + usage);
    const TClassInfo* info = TDesignerHost::PaletteClass(cls);
    if (!info) throw EClassNotFound("Class " + cls + " is not on the palette");
    FHost.PlaceAt(*info, Bounds(n[0], n[1], n.size() == 4 ? n[2] : 0, n.size() == 4 ? n[3] : 0));
  } else if (command == "select") {
    std::vector<TComponent*> list;
    for (std::string w = NextWord(rest); !w.empty(); w = NextWord(rest)) {
      TComponent* c = model.FindComponent(w);
      if (!c) throw EComponentError("Component " + w + " not found");
      list.push_back(c);
    }
    if (list.empty()) throw EConvertError("usage: select NAME [NAME...]");
    model.Select(list);
  } else if (command == "set") {
    const std::string prop = Required(NextWord(rest), "set PROP VALUE");
    FHost.SetProperty(prop, Argument(rest));
  } else if (command == "print") {
    const std::string prop = Required(NextWord(rest), "print PROP");
    std::fprintf(FOut, "%s = %s\n", prop.c_str(), FHost.GetProperty(prop).c_str());
  } else if (command == "verbs") {
    const std::vector<std::string> verbs = FHost.Verbs();
    for (size_t i = 0; i < verbs.size(); ++i) std::fprintf(FOut, "%zu %s\n", i, verbs[i].c_str());
  } else if (command == "verb") {
    FHost.ExecuteVerb(Number(Required(NextWord(rest), "verb N"), "The verb"));
  } else if (command == "delete") {
    model.DeleteSelection();
  } else if (command == "copy") {
    FHost.CopyToClipboard();
  } else if (command == "cut") {
    FHost.CutToClipboard();
  } else if (command == "paste") {
    if (!FHost.PasteFromClipboard()) throw EComponentError("The clipboard holds no components");
  } else if (command == "undo") {
    if (!model.Undo()) throw EComponentError("Nothing to undo");
  } else if (command == "redo") {
    if (!model.Redo()) throw EComponentError("Nothing to redo");
  } else {
    throw EConvertError("Unknown command '" + command + "'");
  }
}
