// Reading the start of a file and replacing a whole file, for the layer's own use (profile files).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <windows.h>

namespace kx {

// The Win32 error for a failed call's errno.
DWORD win32ErrorFromErrno(int error);

// What tells one state of a file from another: which file it is, its size and its times.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};  // the inode's change time, which no one can set back
  bool operator==(const FileStamp& other) const;
};

// The stamp of the file a path names now (links followed); nothing when there is none.
std::optional<FileStamp> currentFileStamp(const std::filesystem::path& path);

struct FileStart {
  std::string bytes;   // at most the limit's worth from the start of the file
  bool cut = false;    // the file holds more than that
  FileStamp stamp;     // the file as it was read
  bool steady = true;  // false: the file changed while it was read
};

// The first `limit` bytes of a regular file, so a huge or endless file costs no more than that;
// nothing (with the last error set) for a missing or unreadable file or a folder.
std::optional<FileStart> readFileStart(const std::filesystem::path& path, size_t limit);

// Writes the bytes to a new file in the same folder and renames it over the old one, so the old
// file stays whole when anything fails. A link is written through: its final target is replaced
// and the link stays. A file without write permission, or with no write permission bit at all (as
// a read-only file on Windows refuses even its administrator), is not replaced. Sets the last error
// and returns false on failure.
bool replaceWholeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace kx
