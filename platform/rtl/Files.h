// Whole files on disk, read and written in one piece.
//
//   WriteFileAtomic(path, data [, mode])
//       Writes the file so that every reader sees either the old file or the complete new one:
//       the data goes to a temporary file in the same folder, every write, the flush to disk and
//       the close are checked, then the temporary is renamed over `path` and the folder is
//       flushed. On any failure the temporary is removed, the old file is left as it was and
//       EInOutError says `Cannot write file "path": reason` with the system's reason.
//       A symbolic link at `path` is followed (its target is replaced) unless followLink is
//       false (a store that must not be led outside its folder: the link itself is replaced).
//       The new file takes the old file's permissions, else `mode`, else 0666 less the umask.
//   ReplaceFileAtomic(path, fill [, mode])
//       The same for files another library writes itself (a database): `fill(tmpPath)` creates
//       the complete new file at tmpPath (an empty file is there already); when it raises, the
//       temporary is removed and the exception goes on unchanged.
//   ReadFileLimited(path, maxBytes)
//       The whole file; EInOutError naming the file for a missing or unreadable file, a folder,
//       or a file larger than maxBytes (refused before anything is read).
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

inline constexpr int kDefaultFileMode = -1;

void WriteFileAtomic(const std::string& path, std::string_view data, int mode = kDefaultFileMode,
                     bool followLink = true);
void ReplaceFileAtomic(const std::string& path, const std::function<void(const std::string&)>& fill,
                       int mode = kDefaultFileMode);
std::string ReadFileLimited(const std::string& path, size_t maxBytes);
