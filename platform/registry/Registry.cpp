#include "platform/registry/Registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/classes/Strings.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/Win1252.h"

namespace {

constexpr size_t kMaxStoreBytes = 1u << 20;

std::mutex gReportLock;
std::set<std::string> gReported;
std::function<void(const std::string&)> gProblemHandler;

void ReportOnce(const std::string& file, const std::string& message) {
  std::function<void(const std::string&)> handler;
  {
    std::lock_guard<std::mutex> lock(gReportLock);
    if (!gReported.insert(file).second) return;
    handler = gProblemHandler;
  }
  if (handler)
    handler(message);
  else
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::string SysError(int err) { return std::strerror(err); }

[[noreturn]] void WriteFailed(const std::string& path, int err) {
  throw EInOutError("Cannot write file \"" + path + "\": " + SysError(err));
}

bool IsDir(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of `dir` whose name matches `name` case-insensitively (an exact match first), or
// `name` itself when there is none.
std::string FindEntry(const std::string& dir, const std::string& name) {
  struct stat st;
  if (lstat((dir + "/" + name).c_str(), &st) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = readdir(d)) {
    if (SameText(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

bool HasControl(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

void CheckSection(const std::string& s) {
  if (s.empty() || HasControl(s) || s.find_first_of("[]") != std::string::npos)
    throw ERegistryException("Invalid section name \"" + s + "\"");
}

void CheckIdent(const std::string& s) {
  if (s.empty() || HasControl(s) || s.find('=') != std::string::npos || s[0] == '[' ||
      s[0] == ';' || s[0] == '#')
    throw ERegistryException("Invalid value name \"" + s + "\"");
}

// Values are kept on one line: backslash, control characters and DEL as escapes.
std::string EscapeValue(const std::string& v) {
  std::string out;
  for (unsigned char c : v) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool UnescapeValue(std::string_view v, std::string& out) {
  out.clear();
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\') {
      out += v[i];
      continue;
    }
    if (++i >= v.size()) return false;
    switch (v[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        if (i + 2 >= v.size()) return false;
        const int a = HexDigit(v[i + 1]), b = HexDigit(v[i + 2]);
        if (a < 0 || b < 0) return false;
        out += static_cast<char>(a * 16 + b);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

struct TRegistryIniFile::TStore {
  struct TSection {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Values;
  };
  std::vector<TSection> Sections;
  bool Damaged = false;

  TSection* Find(const std::string& name) {
    for (TSection& s : Sections)
      if (SameText(s.Name, name)) return &s;
    return nullptr;
  }
  const std::string* Value(const std::string& section, const std::string& ident) {
    TSection* s = Find(section);
    if (!s) return nullptr;
    for (auto& v : s->Values)
      if (SameText(v.first, ident)) return &v.second;
    return nullptr;
  }
};

std::string RegistryStoreRoot() {
  std::string base;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    std::string h = home && home[0] ? home : "";
    if (h.empty()) {
      if (passwd* pw = getpwuid(getuid())) h = pw->pw_dir ? pw->pw_dir : "";
    }
    if (h.empty()) h = "/tmp";
    base = h + "/.config";
  }
  return base + "/vrqnkt/registry";
}

void SetRegistryProblemHandler(std::function<void(const std::string& Message)> Handler) {
  std::lock_guard<std::mutex> lock(gReportLock);
  gProblemHandler = std::move(Handler);
}

void ResetRegistryProblemReports() {
  std::lock_guard<std::mutex> lock(gReportLock);
  gReported.clear();
}

TRegistryIniFile::TRegistryIniFile(const std::string& KeyPath) : FKeyPath(KeyPath) {
  std::string_view p = KeyPath;
  if (!p.empty() && p[0] == '\\') p.remove_prefix(1);
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = p.find('\\', start);
    std::string part(p.substr(start, end == std::string_view::npos ? p.npos : end - start));
    if (part.empty() || part == "." || part == ".." || part.size() > 200 || HasControl(part) ||
        part.find('/') != std::string::npos)
      throw ERegistryException("Invalid registry key \"" + KeyPath + "\"");
    parts.push_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // File names on disk are UTF-8; key names are Windows-1252 like every string.
  std::string path = RegistryStoreRoot();
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string name = Win1252ToUtf8(parts[i]) + (i + 1 == parts.size() ? ".ini" : "");
    path += "/" + FindEntry(path, name);
  }
  FFileName = path;
}

TRegistryIniFile::~TRegistryIniFile() = default;

TRegistryIniFile::TStore TRegistryIniFile::Load(bool ForWrite) {
  TStore store;
  auto damaged = [&](const std::string& why) {
    store = TStore();
    store.Damaged = true;
    ReportOnce(FFileName, "The settings in \"" + FFileName + "\" cannot be read (" + why +
                              "); the defaults are used" +
                              (ForWrite ? " and the file is kept as \"" + FFileName + ".damaged\""
                                        : std::string()) +
                              ".");
  };
  int fd = open(FFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) damaged(SysError(errno));
    return store;
  }
  std::string text;
  char buf[8192];
  bool readError = false;
  int err = 0;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    readError = true;
    err = EISDIR;
  }
  while (!readError) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      readError = true;
      err = errno;
      break;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > kMaxStoreBytes) break;
  }
  close(fd);
  if (readError) {
    damaged(SysError(err));
    return store;
  }
  if (text.size() > kMaxStoreBytes) {
    damaged("larger than " + std::to_string(kMaxStoreBytes) + " bytes");
    return store;
  }
  TStore::TSection* current = nullptr;
  size_t pos = 0;
  int line = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    std::string_view l(text.data() + pos, (eol == std::string::npos ? text.size() : eol) - pos);
    pos = eol == std::string::npos ? text.size() : eol + 1;
    ++line;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (l.empty() || l[0] == ';' || l[0] == '#') continue;
    const std::string where = "line " + std::to_string(line);
    if (l[0] == '[') {
      if (l.size() < 3 || l.back() != ']') {
        damaged(where + ": bad section header");
        return store;
      }
      std::string name = Utf8ToWin1252(l.substr(1, l.size() - 2));
      if (name.find_first_of("[]") != std::string::npos || HasControl(name)) {
        damaged(where + ": bad section name");
        return store;
      }
      current = store.Find(name);
      if (!current) {
        store.Sections.push_back({name, {}});
        current = &store.Sections.back();
      }
      continue;
    }
    size_t eq = l.find('=');
    if (!current || eq == std::string_view::npos || eq == 0) {
      damaged(where + ": not a value of a section");
      return store;
    }
    std::string ident = Utf8ToWin1252(l.substr(0, eq));
    std::string value;
    if (HasControl(ident) || !UnescapeValue(l.substr(eq + 1), value)) {
      damaged(where + ": bad value");
      return store;
    }
    value = Utf8ToWin1252(value);
    bool replaced = false;
    for (auto& v : current->Values)
      if (SameText(v.first, ident)) {
        v.second = value;
        replaced = true;
      }
    if (!replaced) current->Values.emplace_back(ident, value);
  }
  return store;
}

void TRegistryIniFile::Save(const TStore& Store) {
  std::string text;
  for (const auto& s : Store.Sections) {
    if (s.Values.empty()) continue;
    if (!text.empty()) text += "\n";
    text += "[" + Win1252ToUtf8(s.Name) + "]\n";
    for (const auto& v : s.Values)
      text += Win1252ToUtf8(v.first) + "=" + Win1252ToUtf8(EscapeValue(v.second)) + "\n";
  }
  // Make the folders, private to the user.
  for (size_t i = 1; i < FFileName.size(); ++i) {
    if (FFileName[i] != '/') continue;
    const std::string dir = FFileName.substr(0, i);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) WriteFailed(FFileName, errno);
    if (!IsDir(dir)) WriteFailed(FFileName, ENOTDIR);
  }
  if (Store.Damaged) {
    // Keep what could not be read for the user instead of silently replacing it.
    const std::string keep = FFileName + ".damaged";
    if (!IsDir(FFileName)) rename(FFileName.c_str(), keep.c_str());
  }
  // Atomically, private to the user, and never through a link planted in the store.
  WriteFileAtomic(FFileName, text, 0600, /*followLink=*/false);
}

std::string TRegistryIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                         const std::string& Default) {
  CheckSection(Section);
  CheckIdent(Ident);
  TStore s = Load(false);
  const std::string* v = s.Value(Section, Ident);
  return v ? *v : Default;
}

int TRegistryIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                  int Default) {
  CheckSection(Section);
  CheckIdent(Ident);
  TStore s = Load(false);
  const std::string* v = s.Value(Section, Ident);
  if (!v || v->empty()) return Default;
  errno = 0;
  char* end = nullptr;
  long long n = std::strtoll(v->c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return Default;
  return static_cast<int>(n);
}

bool TRegistryIniFile::ReadBool(const std::string& Section, const std::string& Ident,
                                bool Default) {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TRegistryIniFile::WriteString(const std::string& Section, const std::string& Ident,
                                   const std::string& Value) {
  CheckSection(Section);
  CheckIdent(Ident);
  TStore s = Load(true);
  TStore::TSection* sec = s.Find(Section);
  if (!sec) {
    s.Sections.push_back({Section, {}});
    sec = &s.Sections.back();
  }
  bool found = false;
  for (auto& v : sec->Values)
    if (SameText(v.first, Ident)) {
      v.second = Value;
      found = true;
    }
  if (!found) sec->Values.emplace_back(Ident, Value);
  Save(s);
}

void TRegistryIniFile::WriteInteger(const std::string& Section, const std::string& Ident,
                                    int Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

void TRegistryIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteInteger(Section, Ident, Value ? 1 : 0);
}

bool TRegistryIniFile::ValueExists(const std::string& Section, const std::string& Ident) {
  CheckSection(Section);
  CheckIdent(Ident);
  return Load(false).Value(Section, Ident) != nullptr;
}

bool TRegistryIniFile::SectionExists(const std::string& Section) {
  CheckSection(Section);
  TStore s = Load(false);
  TStore::TSection* sec = s.Find(Section);
  return sec && !sec->Values.empty();
}

void TRegistryIniFile::ReadSection(const std::string& Section, TStrings* Idents) {
  CheckSection(Section);
  TStore s = Load(false);
  Idents->BeginUpdate();
  Idents->Clear();
  if (TStore::TSection* sec = s.Find(Section))
    for (const auto& v : sec->Values) Idents->Add(v.first);
  Idents->EndUpdate();
}

void TRegistryIniFile::ReadSections(TStrings* Sections) {
  TStore s = Load(false);
  Sections->BeginUpdate();
  Sections->Clear();
  for (const auto& sec : s.Sections)
    if (!sec.Values.empty()) Sections->Add(sec.Name);
  Sections->EndUpdate();
}

void TRegistryIniFile::ReadSectionValues(const std::string& Section, TStrings* Values) {
  CheckSection(Section);
  TStore s = Load(false);
  Values->BeginUpdate();
  Values->Clear();
  if (TStore::TSection* sec = s.Find(Section))
    for (const auto& v : sec->Values) Values->Add(v.first + "=" + v.second);
  Values->EndUpdate();
}

void TRegistryIniFile::DeleteKey(const std::string& Section, const std::string& Ident) {
  CheckSection(Section);
  CheckIdent(Ident);
  TStore s = Load(true);
  TStore::TSection* sec = s.Find(Section);
  if (!sec) return;
  const size_t before = sec->Values.size();
  std::erase_if(sec->Values, [&](const auto& v) { return SameText(v.first, Ident); });
  if (sec->Values.size() != before) Save(s);
}

void TRegistryIniFile::EraseSection(const std::string& Section) {
  CheckSection(Section);
  TStore s = Load(true);
  const size_t before = s.Sections.size();
  std::erase_if(s.Sections, [&](const auto& sec) { return SameText(sec.Name, Section); });
  if (s.Sections.size() != before) Save(s);
}
