/*
 * Drives the settings dialog and its advanced dialog, and checks what the user's clicks leave in
 * the settings file, the message boxes and the controls. Each test puts a lambda into steps under
 * a dialog's caption, and a DialogDriver runs it when that dialog opens. Run then opens DLG_CONFIG
 * with ConfigDlgProc and returns its result. The fixture also gives opened to count how often each
 * caption appeared, Stored to read a key back from the file, and shownMessageBoxes to list the
 * boxes that came up. IniFile names the file the dialog saves to, and the test screen table
 * aScreens links each screen's key, field, check box and creator.
 */
#include "app/config_dlg.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/file_bytes.h"
#include "app/host.h"
#include "app/screen_table.h"
#include "display/display.h"
#include "app/settings_dialogs.h"
#include "resource.h"

namespace kx::test {
namespace {

// A complete file holding every key the dialog writes, with CRLF line ends. Tests use it as the
// starting state, and the cancel test uses it as the exact bytes that must survive. ClrCd=1 here,
// so the colour click in QueueEdits is expected to store 2.
const char kFullIni[] =
    "[Settings]\r\nClrCd=1\r\nScrnScnds=30\r\nClkScndCnt=2\r\nDispShld=1\r\nDispMedc=1\r\nDispComm=1\r\n"
    "DispWarp=1\r\nDispOrbt=1\r\nScrnAnim=1\r\nScrnTran=1\r\nCommText=\r\n";

// The five screen check boxes. Clicking each one once unchecks every screen when all start
// checked.
const int kScreenBoxes[] = {IDC_DISP_SHLD, IDC_DISP_MEDC, IDC_DISP_COMM, IDC_DISP_WARP, IDC_DISP_ORBT};

// One expected stored value for a key, compared against Stored(key).
struct KeyValue {
  const char* key;
  const char* value;
};

// Fixture whose Run opens the main settings dialog and whose QueueEdits scripts one full session
// across both dialogs.
class ConfigDialog : public SettingsDialogs {
 protected:
  INT_PTR Run() { return RunDialog("DLG_CONFIG", ConfigDlgProc); }

  // The user's session of the "Must show" kind: one box off, new seconds, and in the advanced
  // dialog a new frame rate, the other colour scheme and a two-line message.
  void QueueEdits(UINT settingsEnd) {
    // settingsEnd picks how the settings dialog ends: VK_RETURN accepts it and VK_ESCAPE cancels
    // it. Both runs go through the same accepted advanced dialog.
    steps[kSettingsCaption] = [settingsEnd](DialogDriver& d) {
      d.click(IDC_DISP_WARP);
      // Retype replaces whatever the edit holds, so "45" becomes the whole seconds value.
      Retype(d, IDC_SCRN_SCNDS, "45");
      d.click(IDC_ADVANCED);
      // The focus is back on "Advanced..." then, where Enter would open it again: from the edit,
      // Enter presses the default button.
      d.click(IDC_SCRN_SCNDS);
      d.press(settingsEnd);
    };
    steps[kAdvancedCaption] = [](DialogDriver& d) {
      Retype(d, IDC_CLK_SCND_CNT, "10");
      d.click(IDC_HIGH_COLOR);
      Retype(d, IDC_COMM_TEXT, "Red alert");
      // Inside the message edit, Enter adds a line break instead of pressing OK. The two lines are
      // stored joined by "||", which gives the "Red alert||All hands" that the OK test expects.
      d.press(VK_RETURN).type("All hands");
      d.click(IDOK);
    };
  }
};

// Keys the session never touched must keep their file values. Run is expected to return 0 here,
// and it is also expected to return 0 after a cancel.
TEST_F(ConfigDialog, OkStoresExactlyWhatTheUserChangedInBothDialogs) {
  WriteBytes(IniFile(), kFullIni);
  QueueEdits(VK_RETURN);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(opened[kAdvancedCaption], 1);
  const KeyValue expected[] = {
      {"ClrCd", "2"},
      {"ScrnScnds", "45"},
      {"ClkScndCnt", "10"},
      {"DispShld", "1"},
      {"DispMedc", "1"},
      {"DispComm", "1"},
      {"DispWarp", "0"},
      {"DispOrbt", "1"},
      {"ScrnAnim", "1"},
      {"ScrnTran", "0"},
      {"CommText", "Red alert||All hands"},
  };
  for (const KeyValue& kv : expected) EXPECT_EQ(Stored(kv.key), kv.value) << kv.key;
  EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(ConfigDialog, CancelLeavesTheFileAsItWasAfterAnAcceptedAdvancedDialog) {
  // Without a file, cancelling must not create one, even though the advanced dialog was closed
  // with OK. With a file, its bytes must stay identical.
  for (bool withFile : {true, false}) {
    // Each pass starts from its own state, so a file left by the first pass cannot affect the
    // second.
    std::filesystem::remove(IniFile());
    if (withFile) WriteBytes(IniFile(), kFullIni);
    QueueEdits(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(std::filesystem::exists(IniFile()), withFile);
    if (withFile) {
      EXPECT_EQ(ReadBytes(IniFile()), kFullIni);
    }
  }
}

TEST_F(ConfigDialog, RefusalsShowTheirMessageKeepTheDialogOpenAndWriteNothing) {
  struct Case {
    const char* seconds;
    bool uncheckAll;
    const char* message;
  };
  // The message for having no screen selected. The seconds check comes first, so this message
  // shows only when the seconds are acceptable.
  const char* noScreen = "You must select at least\none of the displays";
  // Text that does not parse as a number is reported as 0 seconds, while "-5" is reported with its
  // own value.
  const Case cases[] = {
      {"abc", false, "0 seconds per screen is invalid"},
      {"-5", false, "-5 seconds per screen is invalid"},
      {"", false, "0 seconds per screen is invalid"},
      // More than 32 bits is no number to GetDlgItemInt: refused, never wrapped round.
      {"99999999999", false, "0 seconds per screen is invalid"},
      {"2147483648", false, "0 seconds per screen is invalid"},
      {"30", true, noScreen},
      // Bad seconds skip the screen check: one box only.
      {"abc", true, "0 seconds per screen is invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seconds) + (c.uncheckAll ? ", no screen" : ""));
    clearShownMessageBoxes();
    bool stayedOpen = false;
    HWND dialog = nullptr;
    // Each case optionally unchecks all screens, types the seconds and clicks OK. The then
    // callback checks that the dialog is still visible after the refusal, and Escape then closes
    // the dialog so that Run returns.
    steps[kSettingsCaption] = [&](DialogDriver& d) {
      dialog = d.dialog();
      if (c.uncheckAll)
        for (int id : kScreenBoxes) d.click(id);
      Retype(d, IDC_SCRN_SCNDS, c.seconds);
      d.click(IDOK).then([&](HWND hDlg) { stayedOpen = IsWindowVisible(hDlg) != FALSE; });
      d.press(VK_ESCAPE);
    };
    Run();
    EXPECT_TRUE(stayedOpen);
    // A refusal must show exactly one box, owned by the settings dialog, with the error caption
    // and the exclamation icon.
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    const ShownMessageBox& box = shownMessageBoxes()[0];
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.caption, "KALYX Settings - Error");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(box.owner, dialog);
    // There was no file before the case, and a refusal must not create one.
    EXPECT_FALSE(std::filesystem::exists(IniFile()));
  }
}

TEST_F(ConfigDialog, ASaveThatFailsIsShownAndKeepsTheDialogOpen) {
  struct Case {
    const char* what;
    // plant puts something at the settings path that the save cannot write over.
    void (*plant)(const std::filesystem::path& ini);
  } cases[] = {
      {"a folder", [](const std::filesystem::path& ini) { std::filesystem::create_directories(ini); }},
      {"a FIFO",
       [](const std::filesystem::path& ini) {
         // mkfifo needs the parent folder to exist first.
         std::filesystem::create_directories(ini.parent_path());
         ::mkfifo(ini.c_str(), 0600);
       }},
      {"a link that loops",
       [](const std::filesystem::path& ini) {
         std::filesystem::create_directories(ini.parent_path());
         // The link points at its own name, so following it loops.
         std::filesystem::create_symlink(ini.filename(), ini);
       }},
      {"a read-only file",
       [](const std::filesystem::path& ini) {
         // This file has content, so the test can compare its bytes after the failed save.
         WriteBytes(ini, "[Settings]\r\nClrCd=2\r\n");
         std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
       }},
      {"a file larger than 64 KB",
       [](const std::filesystem::path& ini) {
         // The file is a little over 70000 bytes, which is beyond the 64 KB that this case is
         // named for.
         WriteBytes(ini, "[Settings]\r\nClrCd=2\r\n" + std::string(70000, ';') + "\r\n");
       }},
      {"UTF-16 with a character the dialog cannot show",
       [](const std::filesystem::path& ini) {
         // The length of 16 is given explicitly because the bytes contain zeros, which would
         // otherwise end the string early.
         WriteBytes(ini, std::string("\xFF\xFE[\0S\0]\0\r\0\n\0;\0\x2D\x4E", 16));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all also clears a folder or file left by the previous case.
    std::filesystem::remove_all(IniFile());
    c.plant(IniFile());
    // A file that is there stays exactly as it was.
    std::error_code noFile;
    // The error_code overload keeps the looping link from throwing. Anything that is not a regular
    // file gives an empty before, which skips the byte comparison.
    const std::string before =
        std::filesystem::is_regular_file(IniFile(), noFile) ? ReadBytes(IniFile()) : "";
    clearShownMessageBoxes();
    bool stayedOpen = false;
    HWND dialog = nullptr;
    steps[kSettingsCaption] = [&](DialogDriver& d) {
      dialog = d.dialog();
      d.click(IDOK).then([&](HWND hDlg) { stayedOpen = IsWindowVisible(hDlg) != FALSE; });
      d.press(VK_ESCAPE);
    };
    Run();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    // Every kind of failure yields this same text, and the dialog stays open for another try.
    EXPECT_EQ(shownMessageBoxes()[0].text, "The settings could not be saved:\nKalyx.ini cannot be written");
    EXPECT_EQ(shownMessageBoxes()[0].caption, "KALYX Settings - Error");
    EXPECT_EQ(shownMessageBoxes()[0].owner, dialog);
    if (!before.empty()) {
      EXPECT_EQ(ReadBytes(IniFile()), before);
    }
  }
  // Removes the read-only file so it does not remain behind this test.
  std::filesystem::remove_all(IniFile());
}

// The typed text "0" is accepted, while unparsable text that is reported as 0 is refused. The one
// screen left on is enough for the screen check.
TEST_F(ConfigDialog, ZeroSecondsAndTheLogoScreenAloneAreAccepted) {
  steps[kSettingsCaption] = [](DialogDriver& d) {
    // Unchecks four boxes and leaves only IDC_DISP_COMM checked.
    for (int id : {IDC_DISP_SHLD, IDC_DISP_MEDC, IDC_DISP_WARP, IDC_DISP_ORBT}) d.click(id);
    Retype(d, IDC_SCRN_SCNDS, "0");
    d.click(IDOK);
  };
  Run();
  EXPECT_TRUE(shownMessageBoxes().empty());
  const KeyValue expected[] = {{"ScrnScnds", "0"}, {"DispShld", "0"}, {"DispMedc", "0"},
                               {"DispComm", "1"},  {"DispWarp", "0"}, {"DispOrbt", "0"}};
  for (const KeyValue& kv : expected) EXPECT_EQ(Stored(kv.key), kv.value) << kv.key;
  // The saver reads stored 0 seconds as 30.
  CKalyx reloaded;
  EXPECT_EQ(reloaded.ScrnScnds, 30);
  EXPECT_EQ(reloaded.DispCnt, 1);
}

TEST_F(ConfigDialog, RepaintingSettingsStayBeneathTheAdvancedDialog) {
  steps[kSettingsCaption] = [](DialogDriver& d) {
    d.click(IDC_ADVANCED);
    d.press(VK_ESCAPE);
  };
  RECT advanced{};
  std::vector<COLORREF> before, after;
  // Copies the desktop pixels inside the advanced dialog's rectangle, row by row, into pixels.
  auto snapshot = [&advanced](std::vector<COLORREF>& pixels) {
    for (LONG y = advanced.top; y < advanced.bottom; ++y) {
      for (LONG x = advanced.left; x < advanced.right; ++x) pixels.push_back(desktopPixel(x, y));
    }
  };
  steps[kAdvancedCaption] = [&](DialogDriver& d) {
    // The rectangle and the first snapshot are taken before the settings dialog is invalidated, so
    // the second snapshot shows any painting that invalidation caused.
    d.then([&](HWND hDlg) {
      GetWindowRect(hDlg, &advanced);
      snapshot(before);
      // The settings dialog and all its controls repaint while the advanced dialog is open.
      InvalidateRect(GetParent(hDlg), nullptr, TRUE);
    });
    d.then([&](HWND) { snapshot(after); });
    d.press(VK_ESCAPE);
  };
  Run();
  ASSERT_EQ(opened[kAdvancedCaption], 1);
  ASSERT_FALSE(before.empty());
  // Any changed pixel means the settings dialog painted over the advanced dialog.
  EXPECT_TRUE(before == after) << "the settings dialog painted over the advanced dialog";
}

TEST_F(ConfigDialog, OpensWithTheFileValuesNotThoseInMemory) {
  WriteBytes(IniFile(), "[Settings]\r\nScrnScnds=12\r\nDispMedc=0\r\nDispOrbt=0\r\nScrnAnim=0\r\n");
  // The in-memory values differ from the file on purpose. The dialog must show 12 seconds and
  // DispMedc unchecked, as the file says.
  kalyx().ScrnScnds = 99;
  kalyx().DispMedc = 1;
  struct Shown {
    int id;
    UINT checked;
  };
  // Keys missing from the file, such as DispShld, show as checked, following the default of 1.
  const Shown boxes[] = {{IDC_DISP_SHLD, BST_CHECKED},   {IDC_DISP_MEDC, BST_UNCHECKED},
                         {IDC_DISP_COMM, BST_CHECKED},   {IDC_DISP_WARP, BST_CHECKED},
                         {IDC_DISP_ORBT, BST_UNCHECKED}, {IDC_SCRN_ANIM, BST_UNCHECKED}};
  std::vector<UINT> seen;
  std::string seconds, title, version;
  steps[kSettingsCaption] = [&](DialogDriver& d) {
    d.then([&](HWND hDlg) {
      for (const Shown& box : boxes) seen.push_back(IsDlgButtonChecked(hDlg, box.id));
      seconds = ItemText(hDlg, IDC_SCRN_SCNDS);
      title = ItemText(hDlg, IDC_CFG_TITLE);
      version = ItemText(hDlg, IDC_CFG_VERSION);
    });
    d.press(VK_ESCAPE);
  };
  Run();
  ASSERT_EQ(seen.size(), std::size(boxes));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], boxes[i].checked) << "box " << boxes[i].id;
  EXPECT_EQ(seconds, "12");
  EXPECT_EQ(title, "Kalyx Operations Console");
  EXPECT_EQ(version, "Version 1.20");
}

// A screen of the test's own in slot 2, stored under a key of its own: the one table entry is all
// the settings file, the dialog and the chooser know of it.
class FakeScreen : public CDisplay {
 public:
  // id 2 is the slot that the table entry below gives this screen.
  explicit FakeScreen(CKalyx* app) : CDisplay(app) { id = 2; }
};

// The creator stored in the table entry. The caller owns the returned screen, and DeleteDisplay
// releases it here.
CDisplay* CreateFakeScreen(CKalyx* app) {
  return new FakeScreen(app);
}

TEST_F(ConfigDialog, AScreenJoinsTheSettingsTheDialogAndTheChooserThroughItsTableEntry) {
  // Keeps the real second entry so that it can be restored at the end of the test.
  const ScreenEntry saved = aScreens[1];
  // Entry fields: screen number 2, the file key "DispFake", the enable field DispMedc, the check
  // box IDC_DISP_MEDC, and the creator.
  aScreens[1] = {2, "DispFake", &CKalyx::DispMedc, IDC_DISP_MEDC, &CreateFakeScreen};
  WriteBytes(IniFile(), "[Settings]\r\nDispFake=0\r\n");
  // Starts as checked, so only a dialog that read DispFake=0 from the file can make it unchecked.
  UINT shown = BST_CHECKED;
  steps[kSettingsCaption] = [&](DialogDriver& d) {
    d.then([&](HWND hDlg) { shown = IsDlgButtonChecked(hDlg, IDC_DISP_MEDC); });
    d.click(IDC_DISP_MEDC);
    d.click(IDOK);
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(shown, static_cast<UINT>(BST_UNCHECKED));
  const std::string ini = ReadBytes(IniFile());
  // The box's state is saved under the entry's key, and the DispMedc key no longer appears at all.
  EXPECT_NE(ini.find("DispFake=1\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("DispMedc"), std::string::npos) << ini;

  // Only the fake is enabled now: the chooser builds it through the entry's creator.
  for (const ScreenEntry& screen : aScreens) kalyx().*screen.enable = screen.number == 2 ? 1 : 0;
  // The screen at position 0 must come out as a FakeScreen, which shows that the chooser built it
  // through the entry's creator.
  SelectDisplayAt(0);
  EXPECT_NE(dynamic_cast<FakeScreen*>(lpDisplay), nullptr);
  DeleteDisplay();
  // Only EXPECT checks come before this line, so the table is restored even when one of them
  // fails.
  aScreens[1] = saved;
}

}  // namespace
}  // namespace kx::test
