// TRegistryIniFile: the per-user settings store, read and written like an ini file.
//
// A key path ("\Software\Quenbrook") names one file of the store; its sections hold named
// values. The store lives in the per-user configuration folder: $XDG_CONFIG_HOME/vrqnkt/registry
// (default ~/.config/vrqnkt/registry), key "\A\B" in the file A/B.ini, with each folder and file
// name found case-insensitively as registry keys are. Folders are made private (0700) when a
// first value is written.
//
//   TRegistryIniFile(KeyPath)        ERegistryException for a path that could leave the store
//                                    (empty, "..", ".", a '/', a control character, empty parts)
//   ReadString/ReadInteger/ReadBool(Section, Ident, Default)
//                                    the stored value, or Default when the file, the section or
//                                    the value is missing or the value is not of that kind
//   WriteString/WriteInteger/WriteBool(Section, Ident, Value)
//                                    writes at once; the file is replaced atomically (temporary
//                                    file, flush to disk, rename), EInOutError naming the file
//                                    and the system's reason on failure, the old file untouched
//   ValueExists, SectionExists, ReadSection (names), ReadSections, ReadSectionValues
//                                    ("Name=Value" lines), DeleteKey, EraseSection
//
// A Boolean is stored as the integer 1 or 0; reading takes any integer other than 0 as true.
// Section and value names are compared case-insensitively; a name with a control character, a
// '=' (values) or brackets (sections), or an empty one raises ERegistryException.
//
// A store file that cannot be read (no permission, a folder in its place, an I/O error) or whose
// text is damaged reads as empty, so every value takes its default; the problem is reported once
// per file and process through the problem handler (standard error unless one is set), never
// raised. Writing over a damaged file first keeps it beside the new one as "<file>.damaged".
#pragma once
#include <functional>
#include <string>

#include "platform/classes/Object.h"

class TStrings;

class TRegistryIniFile : public TObject {
 public:
  explicit TRegistryIniFile(const std::string& KeyPath);
  ~TRegistryIniFile() override;

  // The file that holds the key's values.
  const std::string& FileName() const { return FFileName; }
  const std::string& KeyPath() const { return FKeyPath; }

  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default);
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default);
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default);
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
  void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

  bool ValueExists(const std::string& Section, const std::string& Ident);
  bool SectionExists(const std::string& Section);
  void ReadSection(const std::string& Section, TStrings* Idents);
  void ReadSections(TStrings* Sections);
  void ReadSectionValues(const std::string& Section, TStrings* Values);
  void DeleteKey(const std::string& Section, const std::string& Ident);
  void EraseSection(const std::string& Section);

 private:
  struct TStore;
  TStore Load(bool ForWrite);
  void Save(const TStore& Store);
  std::string FKeyPath;
  std::string FFileName;
};

// The folder of the store: $XDG_CONFIG_HOME/vrqnkt/registry, default ~/.config/vrqnkt/registry
// (a relative $XDG_CONFIG_HOME is ignored, as the base-directory rules say).
std::string RegistryStoreRoot();

// Where store problems are reported (once per file and process); null restores standard error.
void SetRegistryProblemHandler(std::function<void(const std::string& Message)> Handler);
// Forgets which files were reported, so tests can see a report again.
void ResetRegistryProblemReports();
