/*
 * Checks the Win32 resource calls against the program's own linked resources: finding, loading,
 * locking and sizing a dialog, the last-error codes of failed lookups, the module handle being the
 * program instance, string loading cut to the caller's buffer, and icon and cursor loading. Stock
 * icons and the arrow cursor come back as one shared handle each, and the program icon 100 decodes
 * to a 32 by 32 image. kx::lookup and the handle table's live count let the tests look behind the
 * handles.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <kx/module.h>

#include "kernel/icon.h"

namespace {

TEST(Resources, FindLoadLockAndSizeAProgramResource) {
  HRSRC found = FindResourceA(nullptr, "DLG_CONFIG", RT_DIALOG);
  ASSERT_NE(found, nullptr);
  // The search ignores case, and a null module and the program instance find the same entry.
  EXPECT_EQ(FindResourceA(kx::programInstance(), "dlg_config", RT_DIALOG), found);
  HGLOBAL loaded = LoadResource(nullptr, found);
  ASSERT_NE(loaded, nullptr);
  // Locking hands back the very pointer that LoadResource returned.
  EXPECT_EQ(LockResource(loaded), loaded);
  EXPECT_GT(SizeofResource(nullptr, found), 0u);
  EXPECT_FALSE(FreeResource(loaded));  // FALSE is success
}

TEST(Resources, MissingResourcesAndForgedHandlesFail) {
  struct Case {
    LPCSTR name;
    LPCSTR type;
    DWORD error;
  };
  // A named miss and an ordinal miss both report a missing name, while a type with no resources at
  // all reports a missing type.
  const Case cases[] = {{"NO_SUCH_DIALOG", RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
                        {MAKEINTRESOURCEA(999), RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
                        {MAKEINTRESOURCEA(1), RT_CURSOR, ERROR_RESOURCE_TYPE_NOT_FOUND}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindResourceA(nullptr, c.name, c.type), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
  }
  int notAnEntry = 0;
  // The address of a plain int posing as an entry is refused rather than read as one.
  EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(&notAnEntry)), nullptr);
  EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST(Resources, TheModuleIsTheProgram) {
  EXPECT_EQ(GetModuleHandleA(nullptr), kx::programInstance());
  EXPECT_NE(kx::programInstance(), nullptr);
  EXPECT_EQ(GetModuleHandleA("user32.dll"), nullptr);
}

TEST(Resources, StringsComeFromTheirBlockAndAreCutToTheBuffer) {
  struct Case {
    UINT id;
    int size;
    std::string expected;
  };
  // With size 6, five characters and the terminator fit, so "KALYX" and 5 come back; with size 1
  // only the terminator fits, so 0 comes back. Ids 1 and 1002 lie in different blocks of sixteen.
  const Case cases[] = {{1, 64, "KALYX Display (32 bit)"},
                        {1002, 64, "Screen Saver.Kalyx Display (32 bit)"},
                        {1, 6, "KALYX"},
                        {1, 1, ""},
                        {2, 64, ""},
                        {70000, 64, ""}};
  for (const Case& c : cases) {
    char buffer[64];
    // Prefilling with '#' shows that the terminator is written even when 0 is returned.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(LoadStringA(nullptr, c.id, buffer, c.size), static_cast<int>(c.expected.size())) << c.id;
    EXPECT_EQ(std::string(buffer), c.expected) << c.id;
  }
  EXPECT_EQ(LoadStringA(nullptr, 1, nullptr, 64), 0);
}

TEST(Resources, StockIconsAndTheArrowAreSharedHandles) {
  // Taking the count first lets the later check show that loading and destroying shared icons left
  // the table unchanged.
  size_t liveIcons = kx::HandleTable::instance().liveCount(kx::HandleKind::Icon);
  HICON first = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), first);
  EXPECT_NE(LoadIconA(nullptr, IDI_HAND), first);
  EXPECT_TRUE(DestroyIcon(first));
  EXPECT_EQ(kx::lookup<kx::IconObject>(first)->width, 32);  // a shared icon outlives DestroyIcon
  EXPECT_EQ(kx::HandleTable::instance().liveCount(kx::HandleKind::Icon), liveIcons);
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_FALSE(DestroyIcon(nullptr));

  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  auto* cursor = kx::lookup<kx::CursorObject>(arrow);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->width, 32);
  // The arrow is only a system cursor, so asking the program instance for it fails.
  EXPECT_EQ(LoadCursorA(kx::programInstance(), IDC_ARROW), nullptr);
}

// The program always carries icon 100 (the window class and the about box show it): a build
// without it is broken, not a case to pass over.
TEST(Resources, TheProgramIconIsDecodedAtThirtyTwoPixels) {
  ASSERT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(100), RT_GROUP_ICON), nullptr)
      << "the program has no icon 100";
  HICON icon = LoadIconA(kx::programInstance(), MAKEINTRESOURCEA(100));
  ASSERT_NE(icon, nullptr);
  auto* object = kx::lookup<kx::IconObject>(icon);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->width, 32);
  EXPECT_EQ(object->height, 32);
  // One ARGB value per pixel: 32 * 32 = 1024 entries.
  EXPECT_EQ(object->argb.size(), 32u * 32u);
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(100)), nullptr);  // not one of the system's
}

}  // namespace
