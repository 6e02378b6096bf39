// Form files: components and their published properties as text.
//
//   object Form1: TForm1
//     Caption = 'Customers'
//     Font.Name = 'Arial'
//     OnCreate = FormCreate
//     object Edit1: TVRQNKTDbEdit
//       DataSource = DataSource1
//       Items.Strings = (
//         'one'
//         'two')
//     end
//   end
//
// The writer writes each component's published properties in declaration order, leaving out
// values equal to their default and properties that are not stored; sub-objects (fonts) write
// their own properties as dotted names; string lists as `Name.Strings = ( ... )`. It nests the
// components the root owns (and the children controls report through GetChildren). Strings are
// quoted with '' for a quote and #nnn for every byte outside printable ASCII, so the file is
// plain ASCII whatever the Windows-1252 text holds.
//
// The reader parses the whole text first, then creates the components through the class
// registry under csLoading/csReading, applies the values in file order through the setters,
// resolves component references and event method names once everything is read (a root being
// designed, csDesigning, keeps the name of a handler it has no method for, bound to nothing),
// and then calls Loaded on every component it read, in the order they were read. Any fault (syntax, unknown
// class or property, bad value, a setter refusing, truncated text, nesting deeper than
// kMaxFormNesting, a string longer than kMaxFormString) raises EReadError naming line, column
// and the offending text; every component the reader created is freed again.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/classes/Component.h"

inline constexpr int kMaxFormNesting = 64;
inline constexpr size_t kMaxFormString = 1u << 20;
// The largest form file read from disk (far beyond any real form; refused before reading).
inline constexpr size_t kMaxFormFileSize = size_t(256) << 20;

// The text of `root` and everything it owns or parents.
std::string WriteComponentToText(TComponent* root);

// Reads a form file. With `root` given, the outermost object fills it (its class must be the
// root's class or a base of it); otherwise the outermost object is created with `owner`.
// Returns the root.
TComponent* ReadComponentFromText(std::string_view text, TComponent* root = nullptr,
                                  TComponent* owner = nullptr);

// Where references to components outside the root ("DataModule1.Customers") are found: the
// application installs a finder for its global roots (forms, data modules).
void SetGlobalComponentFinder(std::function<TComponent*(std::string_view name)> finder);

// Files on disk (the text above). Writing replaces the file atomically: on a failure the old
// file stays as it was. Errors from the file system raise EReadError/EWriteError naming the file
// and the system's reason; a file larger than kMaxFormFileSize is refused.
void WriteComponentToFile(TComponent* root, const std::string& path);
TComponent* ReadComponentFromFile(const std::string& path, TComponent* root = nullptr,
                                  TComponent* owner = nullptr);
