#include "kernel/profile_file.h"

#include <windows.h>

#include <time.h>

#include <cstdio>
#include <string_view>

#include "kernel/code_page.h"

namespace kx {
namespace {

constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

struct KeptFile {
  std::filesystem::path path;
  std::shared_ptr<const ProfileFile> file;
};
KeptFile g_kept;

// The last file something was said about, so that a load of a dozen keys says it once.
struct SaidAbout {
  std::filesystem::path path;
  FileStamp stamp;
  std::string what;
};
SaidAbout g_said;

void sayOnce(const std::filesystem::path& path, const FileStamp& stamp, const std::string& what) {
  if (g_said.path == path && g_said.stamp == stamp && g_said.what == what) return;
  g_said = {path, stamp, what};
  std::fprintf(stderr, "kalyx: %s %s\n", path.c_str(), what.c_str());
}

bool isHighSurrogate(uint16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(uint16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// The UTF-16 bytes (after the mark) in the ANSI code page; `faithful` turns false when a character
// has no 8-bit form or the bytes are no whole UTF-16 text.
std::string ansiFromUtf16(std::string_view bytes, bool bigEndian, bool& faithful) {
  auto unitAt = [&](size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]),
               second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<uint16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  };
  std::string text;
  text.reserve(bytes.size() / 2);
  faithful = bytes.size() % 2 == 0;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const uint16_t unit = unitAt(at);
    // A character past the 16-bit range is a pair of surrogates: one character, no 8-bit form.
    if (isHighSurrogate(unit) && at + 3 < bytes.size() && isLowSurrogate(unitAt(at + 2))) at += 2;
    bool exact = !isHighSurrogate(unit) && !isLowSurrogate(unit);
    text.push_back(exact ? ansiFromUnicode(unit, &exact) : '?');
    faithful = faithful && exact;
  }
  return text;
}

std::string utf16FromAnsi(std::string_view text, bool bigEndian) {
  std::string bytes(bigEndian ? kBigEndianMark : kLittleEndianMark);
  bytes.reserve(bytes.size() + 2 * text.size());
  for (char c : text) {
    const uint16_t unit = unicodeFromAnsi(static_cast<unsigned char>(c));
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

}  // namespace

bool settledAt(const FileStamp& stamp, const timespec& now) {
  return now.tv_sec - stamp.modified.tv_sec > kSettledSeconds &&
         now.tv_sec - stamp.changed.tv_sec > kSettledSeconds;
}

ProfileFile decodeProfileFile(std::string_view bytes, bool cut) {
  ProfileFile file;
  file.whole = !cut;
  const std::string_view mark = bytes.substr(0, 2);
  if (mark == kLittleEndianMark || mark == kBigEndianMark) {
    const bool bigEndian = mark == kBigEndianMark;
    file.encoding =
        bigEndian ? ProfileFile::Encoding::Utf16BigEndian : ProfileFile::Encoding::Utf16LittleEndian;
    // Cut at the limit, the text may end inside a character; that half is not the file's.
    file.text = ansiFromUtf16(bytes.substr(2, cut ? (bytes.size() - 2) & ~size_t{1} : bytes.npos), bigEndian,
                              file.faithful);
  } else {
    file.text = bytes;
  }
  if (!file.whole) {
    // The text ends at its last line break, so no line is read in half.
    const size_t lastBreak = file.text.find_last_of("\r\n");
    file.text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
  }
  return file;
}

std::string encodeProfileText(const ProfileFile& before, const std::string& text) {
  if (before.encoding == ProfileFile::Encoding::Ansi) return text;
  return utf16FromAnsi(text, before.encoding == ProfileFile::Encoding::Utf16BigEndian);
}

std::shared_ptr<const ProfileFile> readProfileFile(const std::filesystem::path& path) {
  if (g_kept.file && g_kept.path == path) {
    std::optional<FileStamp> now = currentFileStamp(path);
    if (now && *now == g_kept.file->stamp) return g_kept.file;
  }
  g_kept = {};
  std::optional<FileStart> start = readFileStart(path, kProfileReadLimit);
  if (!start) return nullptr;
  ProfileFile decoded = decodeProfileFile(start->bytes, start->cut);
  decoded.stamp = start->stamp;
  auto file = std::make_shared<const ProfileFile>(std::move(decoded));
  if (!file->whole) sayOnce(path, file->stamp, "is larger than 64 KB: only its first 64 KB are read");
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (start->steady && settledAt(file->stamp, now)) g_kept = {path, file};
  return file;
}

bool writeProfileFile(const std::filesystem::path& path, const ProfileFile& before, const std::string& text) {
  if (!before.whole) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return false;
  }
  if (!before.faithful) {
    sayOnce(path, before.stamp, "is not written: its UTF-16 text holds characters with no 8-bit form");
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return false;
  }
  const std::string bytes = encodeProfileText(before, text);
  if (bytes.size() > kProfileReadLimit) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return false;
  }
  g_kept = {};
  return replaceWholeFile(path, bytes);
}

}  // namespace kx
