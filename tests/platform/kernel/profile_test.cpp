/*
 * Checks GetPrivateProfileStringA, GetPrivateProfileIntA and WritePrivateProfileStringA against
 * real files in a fresh temporary home, where the bare name "Kalyx.ini" resolves to the file `ini`
 * in that home's Windows directory. Each test writes raw bytes with writeBytes, calls the profile
 * functions, and then compares their results, GetLastError and the file's exact bytes from
 * readBytes. The tests cover truncation and defaults, integer parsing, name lists, writing and
 * deleting, failed writes that must leave the file whole, symbolic links, line-break styles, the
 * 64 KB read limit and UTF-16 files. The last two tests cover the rule from kx::settledAt that
 * decides when a file's contents may be kept between calls.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/profile_file.h"
#include "support/temp_home.h"

namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, so a test can place a file in the Windows directory before
// any profile call has created it; an existing file is truncated.
void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the whole file as raw bytes, so line breaks, byte order marks and odd trailing bytes are
// compared exactly.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// `home` is declared before `ini`, so it is constructed first and ini's initializer can ask it for
// the Windows directory.
class Profile : public ::testing::Test {
 protected:
  kx::test::TempHome home;
  fs::path ini = home.windowsDirectory() / "Kalyx.ini";
};

// The section lookup ignores case ("settings" finds [Settings]). A size of 9 holds 8 characters
// plus the NUL and returns 8. A default is cut to the buffer the same way ("default" in 4 gives
// "def"). Only trailing spaces of a default are dropped, and a null default gives "".
TEST_F(Profile, StringsAreCutToTheBufferAndDefaultsLoseTrailingSpaces) {
  writeBytes(ini, "[Settings]\r\nCommText=INCOMING||Tarvell\r\nEmpty=\r\n");
  struct Case {
    const char* key;
    const char* fallback;
    DWORD size;
    const char* expected;
    DWORD result;
  };
  const Case cases[] = {
      {"CommText", "x", 64, "INCOMING||Tarvell", 17},
      {"CommText", "x", 9, "INCOMING", 8},  // cut: nSize - 1 characters
      {"CommText", "x", 1, "", 0},
      {"Empty", "x", 64, "", 0},  // a present but empty value is no default
      {"Missing", "def  ", 64, "def", 3},
      {"Missing", "  lead", 64, "  lead", 6},
      {"Missing", nullptr, 64, "", 0},
      {"Missing", "default", 4, "def", 3},
  };
  for (const Case& c : cases) {
    char buffer[64];
    // Filling with '#' means EXPECT_STREQ only passes if the call wrote its own terminating NUL.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetPrivateProfileStringA("settings", c.key, c.fallback, buffer, c.size, "Kalyx.ini"), c.result)
        << c.key << " in " << c.size;
    EXPECT_STREQ(buffer, c.expected) << c.key << " in " << c.size;
  }
  // With a size of 0 nothing may be written, not even a terminator.
  char untouched[2] = "#";
  EXPECT_EQ(GetPrivateProfileStringA("Settings", "CommText", "", untouched, 0, "Kalyx.ini"), 0u);
  EXPECT_STREQ(untouched, "#");
}

// Wrapping modulo 2^32 turns -1 into 0xFFFFFFFF and 4294967297 into 1. Parsing stops at the first
// non-digit, so "0x10" gives 0. Surrounding quotes and leading spaces are skipped, and "  5 6"
// stops at its inner space.
TEST_F(Profile, IntegersParseASignAndDigitsModulo2To32) {
  writeBytes(ini,
             "[S]\r\nneg=-1\r\nwrap=4294967297\r\nsuffix=42A\r\nletters=B\r\nhex=0x10\r\nempty=\r\n"
             "plus=+7\r\nquoted=\"12\"\r\nspaced=  5 6\r\n");
  struct Case {
    const char* key;
    UINT expected;
  };
  const Case cases[] = {{"neg", static_cast<UINT>(-1)},
                        {"wrap", 1},
                        {"suffix", 42},
                        {"letters", 0},
                        {"hex", 0},
                        {"empty", 77},
                        {"missing", 77},
                        {"plus", 7},
                        {"quoted", 12},
                        {"spaced", 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetPrivateProfileIntA("S", c.key, 77, "Kalyx.ini"), c.expected) << c.key;
  }
  // A file that does not exist also gives the default.
  EXPECT_EQ(GetPrivateProfileIntA("S", "neg", 77, "Missing.ini"), 77u);
}

// With a null section the section names are listed, each ending in a NUL, with one more NUL after
// the last. The count leaves out only that final NUL: "One\0Two\0" is 8.
TEST_F(Profile, ListsOfNamesEndInTwoNuls) {
  writeBytes(ini, "[One]\r\na=1\r\nbb=2\r\n[Two]\r\n");
  char buffer[16];
  EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "x", buffer, sizeof buffer, "Kalyx.ini"), 8u);
  EXPECT_EQ(std::string(buffer, 9), std::string("One\0Two\0\0", 9));
  EXPECT_EQ(GetPrivateProfileStringA("one", nullptr, "x", buffer, sizeof buffer, "Kalyx.ini"), 5u);
  EXPECT_EQ(std::string(buffer, 6), std::string("a\0bb\0\0", 6));
  // In 5 bytes the key list is cut to "a\0b\0\0", and the returned count is 3, the size minus 2.
  EXPECT_EQ(GetPrivateProfileStringA("one", nullptr, "x", buffer, 5, "Kalyx.ini"), 3u);
  EXPECT_EQ(std::string(buffer, 5), std::string("a\0b\0\0", 5));
}

// The Windows directory does not exist before the first write, which creates it. A
// case-insensitive match keeps the stored spelling "ClrCd" and replaces only the value. A null
// value deletes the key, and a null key deletes the whole section.
TEST_F(Profile, WritingCreatesFolderFileSectionAndKey) {
  ASSERT_FALSE(fs::exists(home.windowsDirectory()));
  EXPECT_TRUE(WritePrivateProfileStringA("Settings", "ClrCd", "1", "Kalyx.ini"));
  EXPECT_TRUE(WritePrivateProfileStringA("Settings", "ScrnScnds", "30", "Kalyx.ini"));
  EXPECT_TRUE(WritePrivateProfileStringA("settings", "clrcd", "0", "Kalyx.ini"));
  EXPECT_EQ(readBytes(ini), "[Settings]\r\nClrCd=0\r\nScrnScnds=30\r\n");
  EXPECT_EQ(GetPrivateProfileIntA("Settings", "ClrCd", 5, "Kalyx.ini"), 0u);
  EXPECT_TRUE(WritePrivateProfileStringA("Settings", "ClrCd", nullptr, "Kalyx.ini"));
  EXPECT_EQ(readBytes(ini), "[Settings]\r\nScrnScnds=30\r\n");
  EXPECT_TRUE(WritePrivateProfileStringA("Settings", nullptr, nullptr, "Kalyx.ini"));
  EXPECT_EQ(readBytes(ini), "");
}

TEST_F(Profile, WritesIntoAMissingFolderOrOverAFolderOrFifoFailAndChangeNothing) {
  // An explicit path into a missing folder fails with ERROR_PATH_NOT_FOUND rather than creating
  // the folder.
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", (home.root() / "no" / "such.ini").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  // A directory where the file should be makes writes fail and reads return the default.
  fs::create_directories(ini);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", "Kalyx.ini"));
  EXPECT_TRUE(fs::is_directory(ini));
  char buffer[8];
  EXPECT_EQ(GetPrivateProfileStringA("S", "k", "dflt", buffer, sizeof buffer, "Kalyx.ini"), 4u);
  EXPECT_STREQ(buffer, "dflt");
  std::string fifo = (home.root() / "fifo.ini").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A read from a FIFO must give the default rather than block, or the test would hang here.
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 3, fifo.c_str()), 3u);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", fifo.c_str()));
}

TEST_F(Profile, AFailedReplaceLeavesTheOldFileWhole) {
  writeBytes(ini, "[S]\r\nk=old\r\n");
  // A file size limit below the new text makes writing the new file fail, for root as well.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // 16 bytes is below the 40 bytes the new text "[S]\r\nk=a value too long for the limit\r\n"
  // needs.
  small.rlim_cur = 16;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool written = WritePrivateProfileStringA("S", "k", "a value too long for the limit", "Kalyx.ini");
  // The error is taken right after the failed call, before the limit and the handler are restored,
  // so later tests run without the limit.
  DWORD error = GetLastError();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(error, static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(readBytes(ini), "[S]\r\nk=old\r\n");
  EXPECT_EQ(fs::directory_iterator(home.windowsDirectory())->path(), ini);  // no temporary left behind
}

TEST_F(Profile, ALinkedFileIsWrittenThroughAndStaysALink) {
  // Kalyx.ini -> relative link -> absolute link -> the real file, in a folder of its own.
  const fs::path real = home.root() / "dotfiles" / "kalyx.ini";
  writeBytes(real, "[Settings]\nClrCd=1\n");
  fs::create_directories(ini.parent_path());
  fs::create_symlink(real, home.root() / "dotfiles" / "absolute");
  fs::create_symlink("../../dotfiles/absolute", ini);
  ASSERT_TRUE(WritePrivateProfileStringA("Settings", "ClrCd", "2", "Kalyx.ini"));
  EXPECT_TRUE(fs::is_symlink(ini));
  EXPECT_TRUE(fs::is_symlink(home.root() / "dotfiles" / "absolute"));
  EXPECT_EQ(readBytes(real), "[Settings]\nClrCd=2\n");
  EXPECT_EQ(GetPrivateProfileIntA("Settings", "ClrCd", 0, "Kalyx.ini"), 2u);
}

TEST_F(Profile, ALinkToNothingGetsItsTargetAndALoopIsRefused) {
  fs::create_directories(ini.parent_path());
  // A link to a missing file is written through: the target is created, with "\r\n" breaks.
  fs::create_symlink(home.root() / "elsewhere.ini", ini);
  ASSERT_TRUE(WritePrivateProfileStringA("Settings", "ClrCd", "3", "Kalyx.ini"));
  EXPECT_EQ(readBytes(home.root() / "elsewhere.ini"), "[Settings]\r\nClrCd=3\r\n");

  const fs::path loop = home.windowsDirectory() / "Loop.ini";
  // A link naming itself loops forever; the write fails and the link is not replaced by a regular
  // file.
  fs::create_symlink("Loop.ini", loop);
  EXPECT_FALSE(WritePrivateProfileStringA("Settings", "ClrCd", "3", "Loop.ini"));
  EXPECT_TRUE(fs::is_symlink(loop));
}

TEST_F(Profile, EachLineBreakStyleIsReadAndKept) {
  // The break style found in the file is used for the changed line and for the appended [Other]
  // section.
  for (const char* lineBreak : {"\r\n", "\n", "\r"}) {
    const std::string br = lineBreak;
    writeBytes(ini, "[Settings]" + br + "ClrCd=1" + br + "ScrnScnds=30" + br);
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "ScrnScnds", 0, "Kalyx.ini"), 30u);
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "ClrCd", "2", "Kalyx.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("Other", "Key", "v", "Kalyx.ini"));
    EXPECT_EQ(readBytes(ini),
              "[Settings]" + br + "ClrCd=2" + br + "ScrnScnds=30" + br + "[Other]" + br + "Key=v" + br);
  }
}

TEST_F(Profile, AnUnreadableFileGivesDefaultsAndIsNotOverwritten) {
  // Root reads files without read permission, so the unreadable case cannot be set up for root.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  writeBytes(ini, "[S]\r\nk=secret\r\n");
  fs::permissions(ini, fs::perms::none);
  char buffer[8];
  EXPECT_EQ(GetPrivateProfileStringA("S", "k", "d", buffer, sizeof buffer, "Kalyx.ini"), 1u);
  // The write fails, so the unreadable file is not replaced by one holding only the new key.
  EXPECT_FALSE(WritePrivateProfileStringA("S", "other", "v", "Kalyx.ini"));
  fs::permissions(ini, fs::perms::owner_all);
  EXPECT_EQ(readBytes(ini), "[S]\r\nk=secret\r\n");
}

TEST_F(Profile, LineBreaksInNamesOrValuesAreRefused) {
  // A line break in a value would start a new section such as [Evil]; it is refused with
  // ERROR_INVALID_PARAMETER, a break in a section name is refused too, and no file is created.
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "a\r\n[Evil]\r\nx=1", "Kalyx.ini"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(WritePrivateProfileStringA("S\n", "k", "v", "Kalyx.ini"));
  EXPECT_FALSE(fs::exists(ini));
}

TEST_F(Profile, LongLinesAndGarbageGiveTheDocumentedAnswers) {
  std::string garbage;
  // Arbitrary bytes placed before the first section and after the last key.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) & 0xFF);
  std::string longValue(30 * 1024, 'v');
  // The file is about 59 KB (4 KB + 20 KB + 30 KB + 4 KB plus short lines), so it stays within the
  // read limit and may be written.
  writeBytes(ini,
             garbage + "\n[S]\n" + std::string(20 * 1024, 'x') + "\nlong=" + longValue + "\nk=5\n" + garbage);
  std::string buffer(64 * 1024, '#');
  EXPECT_EQ(GetPrivateProfileStringA("S", "long", "", buffer.data(), buffer.size(), "Kalyx.ini"),
            longValue.size());
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, "Kalyx.ini"), 5u);
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "6", "Kalyx.ini"));
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, "Kalyx.ini"), 6u);
}

// Only the first 64 KB of a file are read.
constexpr size_t kReadLimit = 64 * 1024;

// "[S]" with the key first=1, one comment line up to `at`, then `tail`.
std::string profileWithTailAt(size_t at, const std::string& tail) {
  std::string text = "[S]\r\nfirst=1\r\n";
  text += ";" + std::string(at - text.size() - 3, 'p') + "\r\n";
  return text + tail;
}

// "none" marks a key that was not found.
std::string readKey(const char* key) {
  char buffer[16];
  GetPrivateProfileStringA("S", key, "none", buffer, sizeof buffer, "Kalyx.ini");
  return buffer;
}

// With at = 65528 the last line ends exactly at the limit and is read, even with one extra byte
// after it. With 65530 the line "last=2\r\n" ends at byte 65538 and is not read, and with 65531
// and no line break it ends at 65537, also past the limit. A line that crosses the limit is
// dropped whole.
TEST_F(Profile, OnlyTheLinesInTheFirst64KBAreReadAndALargerFileIsNeverWritten) {
  struct Case {
    const char* what;
    size_t at;
    const char* tail;
    const char* last;  // the value read for the key "last"
    bool larger;       // the file holds more than 64 KB
  } cases[] = {
      {"exactly 64 KB", kReadLimit - 8, "last=2\r\n", "2", false},
      {"a byte more", kReadLimit - 8, "last=2\r\nx", "2", true},
      {"a line across the limit", kReadLimit - 6, "last=2\r\n", "none", true},
      {"a line across the limit without its break", kReadLimit - 5, "last=2", "none", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = profileWithTailAt(c.at, c.tail);
    ASSERT_EQ(bytes.size() > kReadLimit, c.larger);
    writeBytes(ini, bytes);
    // Capture covers all three reads and the failed write, so exactly one warning line is allowed
    // for the whole sequence.
    testing::internal::CaptureStderr();
    EXPECT_EQ(readKey("first"), "1");
    EXPECT_EQ(readKey("last"), c.last);
    EXPECT_EQ(GetPrivateProfileIntA("S", "missing", 9, "Kalyx.ini"), 9u);
    // Even the 64 KB file refuses "22", because one more byte would take it to 65537.
    const bool grown = WritePrivateProfileStringA("S", "first", "22", "Kalyx.ini");
    const DWORD grownError = GetLastError();
    const std::string said = testing::internal::GetCapturedStderr();
    // Writing it would lose what was not read; a file at the limit may not grow past it either.
    EXPECT_FALSE(grown);
    EXPECT_EQ(grownError, static_cast<DWORD>(ERROR_FILE_TOO_LARGE));
    EXPECT_EQ(readBytes(ini), bytes);
    if (c.larger) {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find(ini.string() + " is larger than 64 KB"), std::string::npos) << said;
      EXPECT_FALSE(WritePrivateProfileStringA("S", "first", "3", "Kalyx.ini"));
      EXPECT_EQ(readBytes(ini), bytes);
    } else {
      EXPECT_EQ(said, "");
      // A value of the same length keeps the file at the limit, so it may be written.
      EXPECT_TRUE(WritePrivateProfileStringA("S", "first", "3", "Kalyx.ini"));
      EXPECT_EQ(readKey("first"), "3");
    }
  }
}

// Writes the byte order mark, then each 16-bit unit high byte first or low byte first. A character
// beyond 16 bits arrives here already as its two surrogate units.
std::string utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Values are converted to the ANSI code page, so "€5 à la carte" becomes 13 bytes with € as 0x80
// and à as 0xE0. The name list "Settings\0" counts 9.
TEST_F(Profile, Utf16FilesWithAMarkAreReadAndStayUtf16) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    writeBytes(ini, utf16(u"; caf\u00e9\r\n[Settings]\r\nCommText=\u20ac5 \u00e0 la carte\r\nClrCd=2\r\n",
                          bigEndian));
    char buffer[32];
    EXPECT_EQ(GetPrivateProfileStringA("Settings", "CommText", "", buffer, sizeof buffer, "Kalyx.ini"), 13u);
    EXPECT_STREQ(buffer,
                 "\x80"
                 "5 \xE0 la carte");
    EXPECT_EQ(GetPrivateProfileIntA("settings", "clrcd", 0, "Kalyx.ini"), 2u);
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, "Kalyx.ini"), 9u);
    EXPECT_STREQ(buffer, "Settings");

    // The rewritten file stays UTF-16 in the same byte order and keeps the comment line. The bytes
    // 0x9C and 0xFF come back as œ and ÿ.
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "ClrCd", "1", "Kalyx.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "Text", "\x9C\xFF", "Kalyx.ini"));
    EXPECT_EQ(readBytes(ini),
              utf16(u"; caf\u00e9\r\n[Settings]\r\nCommText=\u20ac5 \u00e0 la carte\r\nClrCd=1\r\n"
                    u"Text=\u0153\u00ff\r\n",
                    bigEndian));
  }
}

// A character the code page lacks reads as '?', and an odd trailing byte is dropped. Writing such
// a file would lose those characters, so every write fails with ERROR_NO_UNICODE_TRANSLATION and
// one warning line covers both attempts.
TEST_F(Profile, AUtf16FileWithCharactersBeyondTheCodePageIsReadButNotWritten) {
  const char16_t loneSurrogate[] = {u'[', u'S',   u']', u'\r', u'\n', u'k', u'=',
                                    u'a', 0xD800, u'b', u'\r', u'\n', 0};
  struct Case {
    const char* what;
    std::string bytes;
    const char* value;  // of the key k in [S]
  } cases[] = {
      {"a character outside the code page", utf16(u"; \u4e2d\r\n[S]\r\nk=a\u4e2db\r\n", false), "a?b"},
      {"a character beyond 16 bits", utf16(u"[S]\r\nk=a\U0001F680b\r\n", true), "a?b"},
      {"a lone surrogate", utf16(loneSurrogate, false), "a?b"},
      {"an odd byte at the end", utf16(u"[S]\r\nk=ab\r\n", false) + "x", "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(ini, c.bytes);
    char buffer[16];
    GetPrivateProfileStringA("S", "k", "", buffer, sizeof buffer, "Kalyx.ini");
    EXPECT_STREQ(buffer, c.value);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "new", "Kalyx.ini"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "other", "new", "Kalyx.ini"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("is not written"), std::string::npos) << said;
    EXPECT_EQ(readBytes(ini), c.bytes);
  }
}

TEST_F(Profile, AReadOnlyFileIsNotReplaced) {
  // A file no one may write is read-only for root as well, as the attribute is on Windows.
  const std::string bytes = "[S]\r\nk=old\r\n";
  writeBytes(ini, bytes);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(ini, readOnly);
  // The value "old" has no digits, so the result is 0, not the default 7.
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 7, "Kalyx.ini"), 0u);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "new", "Kalyx.ini"));
  // The refusal comes from the permission bits, so it holds for root too, and the file's
  // permissions stay as they were.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(readBytes(ini), bytes);
  EXPECT_EQ(fs::status(ini).permissions(), readOnly);
  EXPECT_EQ(fs::directory_iterator(home.windowsDirectory())->path(), ini);  // no temporary left behind
  if (::geteuid() != 0) {
    // Write permission for others only is no permission for the owner.
    fs::permissions(ini, readOnly | fs::perms::others_write);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "new", "Kalyx.ini"));
    EXPECT_EQ(readBytes(ini), bytes);
  }
}

// The cases show that a file with both times at 1000 is not settled at 1003 but is at 1004. A time
// after `now` is never settled, and the later of the two times decides.
TEST(ProfileFileTimes, OnlyAFileUnchangedForSecondsIsKeptBetweenCalls) {
  struct Case {
    time_t modified, changed, now;
    bool settled;
  } cases[] = {
      {1000, 1000, 1000, false},                            // just written
      {1000, 1000, 1003, false},                            // within the coarsest step of file times
      {1000, 1000, 1004, true},  {1000, 1000, 999, false},  // a clock set back
      {900, 1000, 1003, false},  // a change of the inode alone (a rename, new permissions) counts
      {1000, 900, 1003, false},  // and so does a modification time set back by its writer
  };
  for (const Case& c : cases) {
    // Only the seconds are set; every case leaves the nanoseconds at their default.
    kx::FileStamp stamp;
    stamp.modified.tv_sec = c.modified;
    stamp.changed.tv_sec = c.changed;
    EXPECT_EQ(kx::settledAt(stamp, timespec{c.now, 0}), c.settled)
        << c.modified << " " << c.changed << " " << c.now;
  }
}

TEST_F(Profile, ASettledFileChangedInPlaceIsReadAgain) {
  // A file whose times lie seconds back is kept between calls; a change that keeps its size and
  // its inode must still be seen, at once.
  writeBytes(ini, "[S]\r\nk=1\r\n");
  ::sleep(4);
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, "Kalyx.ini"), 1u);
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, "Kalyx.ini"), 1u);
  {
    std::fstream file(ini, std::ios::in | std::ios::out | std::ios::binary);
    // "[S]\r\nk=" is 7 bytes, so offset 7 is the digit; the change keeps the file's size and
    // inode.
    file.seekp(7);
    file.put('2');
  }
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, "Kalyx.ini"), 2u);
  // Replaced by another file of the same size: another inode.
  writeBytes(home.root() / "other.ini", "[S]\r\nk=3\r\n");
  // The replacement has the same 10 bytes of length, so only the new inode shows the change.
  fs::rename(home.root() / "other.ini", ini);
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, "Kalyx.ini"), 3u);
}

}  // namespace
