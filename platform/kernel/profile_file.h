// A profile file as the profile functions see it: its 8-bit text, read once for as long as the
// file stays the same, and written back in the encoding it came in.
//
// Only the first 64 KB of a file are read (a settings file is a few hundred bytes, and Windows'
// own profile functions stop there too): a larger file is read up to its last line break inside
// them, said once on stderr, and never written, since writing it would lose the rest. A file that
// starts with a UTF-16 byte-order mark is read as UTF-16 and written back as UTF-16; when one of its
// characters has no 8-bit form, it reads with '?' in that place and is not written at all.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kernel/file_io.h"

namespace kx {

constexpr size_t kProfileReadLimit = 64 * 1024;

struct ProfileFile {
  enum class Encoding { Ansi, Utf16LittleEndian, Utf16BigEndian };
  std::string text;  // the file's bytes, or its UTF-16 in the ANSI code page
  Encoding encoding = Encoding::Ansi;
  bool whole = true;     // false: larger than the limit, so only its first lines are in text
  bool faithful = true;  // false: text is not the file's whole content in another form
  FileStamp stamp;       // the file as it was read
};

// File times move in coarse steps (a clock tick; whole seconds, or two, on some file systems), so a
// file changed twice within one step can keep its size and times. Such a file is read afresh on
// every call; only a file whose last change lies further back than any step is kept.
constexpr time_t kSettledSeconds = 3;
bool settledAt(const FileStamp& stamp, const timespec& now);

// The text of a file's first bytes (`cut`: the file holds more).
ProfileFile decodeProfileFile(std::string_view bytes, bool cut);
// The bytes that store `text` in the encoding of `before`.
std::string encodeProfileText(const ProfileFile& before, const std::string& text);

// The file's text; null, with the last error set, for a missing or unreadable file or a folder.
// The text is read again whenever the file's identity, size or times change.
std::shared_ptr<const ProfileFile> readProfileFile(const std::filesystem::path& path);

// Replaces the file (atomically) with `text` in the encoding of `before`, the file as it was read;
// refuses, with the last error set, a file that was not read whole or faithfully, and a text
// larger than the limit.
bool writeProfileFile(const std::filesystem::path& path, const ProfileFile& before, const std::string& text);

}  // namespace kx
