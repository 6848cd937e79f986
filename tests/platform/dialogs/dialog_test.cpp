/*
 * Runs dialogs parsed from the test templates as modal loops on a headless desktop and drives each
 * one through a DialogOpenHook. The hook queues key presses, clicks, typed text and callbacks on a
 * DialogDriver, and they play out inside the running loop. testDialogProc records into the fixture
 * through g_log, so the tests can check both the result of runModalDialog and every WM_COMMAND the
 * dialog sent. NativeDialogTest repeats a case on a fake desktop of native windows.
 */
#include <gtest/gtest.h>
#include <kx/dialog_driver.h>
#include <kx/platform.h>

#include <string>
#include <vector>

#include "support/fake_native_backend.h"
#include "support/headless_desktop.h"
#include "test_dialog_resources.h"
#include "user/dialog_manager.h"

namespace kx {
namespace {

// Ids of the test script's DLG_PLAIN (its title, 10, is never looked up).
constexpr int kCheck = 11, kNumber = 12, kNotes = 13, kApply = 14;

// initParam holds the lParam of WM_INITDIALOG; commands holds the id of each WM_COMMAND in arrival
// order, including BN_CLICKED from check boxes.
struct DialogLog {
  LPARAM initParam = 0;
  std::vector<int> commands;
};
// The dialog procedure is a bare function with no context, so it reaches the current fixture's log
// through this pointer, which is set only between SetUp and TearDown.
DialogLog* g_log = nullptr;

// Ends on OK, Cancel and Apply with the button's id.
INT_PTR CALLBACK testDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Returning TRUE lets the dialog give the focus to its first tab stop, which the tab order test
  // relies on.
  if (msg == WM_INITDIALOG) {
    if (g_log) g_log->initParam = lParam;
    return TRUE;
  }
  // FALSE leaves every other message to the dialog manager's default handling.
  if (msg != WM_COMMAND) return FALSE;
  int id = LOWORD(wParam);
  if (g_log) g_log->commands.push_back(id);
  // Any other command, such as a check box click, is logged but leaves the dialog open.
  if (id == IDOK || id == IDCANCEL || id == kApply) EndDialog(dialog, id);
  return TRUE;
}

class DialogTest : public test::HeadlessDesktop {
 protected:
  void SetUp() override {
    HeadlessDesktop::SetUp();
    // Set after the base SetUp, so a dialog opened by a test always logs into this fixture.
    g_log = &m_log;
  }
  void TearDown() override {
    // Clearing the hook keeps a hook whose lambdas capture this test's locals from driving a later
    // dialog.
    setDialogOpenHook(nullptr);
    g_log = nullptr;
    HeadlessDesktop::TearDown();
  }

  INT_PTR run(const char* name, DialogOpenHook hook, HWND owner = nullptr, LPARAM param = 0) {
    // A template that fails to parse returns -2, apart from -1 for a missing template and from
    // every button id.
    auto dialog = parseDialogTemplate(test::testDialogTemplate(name));
    EXPECT_TRUE(dialog);
    if (!dialog) return -2;
    setDialogOpenHook(std::move(hook));
    return runModalDialog(*dialog, nullptr, owner, testDialogProc, param);
  }

  DialogLog m_log;
};

// The id of the control that holds the keyboard focus, read inside driver callbacks while the
// dialog runs.
int focusedId() {
  return GetDlgCtrlID(GetFocus());
}

TEST_F(DialogTest, EnterPushesTheDefaultButtonAndEscapeCancels) {
  // Enter pushes IDOK, the default button, while the focus is on the check box, and each push also
  // reaches the log as a command.
  EXPECT_EQ(run("DLG_PLAIN", [](DialogDriver& d) { d.press(VK_RETURN); }), IDOK);
  EXPECT_EQ(run("DLG_PLAIN", [](DialogDriver& d) { d.press(VK_ESCAPE); }), IDCANCEL);
  EXPECT_EQ(m_log.commands, (std::vector<int>{IDOK, IDCANCEL}));
}

TEST_F(DialogTest, EnterPushesTheFocusedPushButton) {
  auto hook = [](DialogDriver& d) {
    // The callback moves the focus before Enter, so Enter pushes kApply rather than the default
    // IDOK.
    d.then([](HWND dialog) { SetFocus(GetDlgItem(dialog, kApply)); }).press(VK_RETURN);
  };
  EXPECT_EQ(run("DLG_PLAIN", hook), kApply);
}

TEST_F(DialogTest, TabOrderFollowsTheTemplateBothWays) {
  std::vector<int> forward, backward;
  auto hook = [&](DialogDriver& d) {
    d.then([&](HWND) { forward.push_back(focusedId()); });
    // One reading before any key plus six forward presses gives seven entries, the last wrapping
    // from kApply back to kCheck; the two Shift+Tab presses then go back from there.
    for (int i = 0; i < 6; ++i) d.press(VK_TAB).then([&](HWND) { forward.push_back(focusedId()); });
    for (int i = 0; i < 2; ++i) d.press(VK_TAB, true).then([&](HWND) { backward.push_back(focusedId()); });
    d.press(VK_ESCAPE);
  };
  run("DLG_PLAIN", hook);
  // The labels and the group box are no tab stops; the first tab stop has the focus at the start.
  EXPECT_EQ(forward, (std::vector<int>{kCheck, kNumber, kNotes, IDOK, IDCANCEL, kApply, kCheck}));
  EXPECT_EQ(backward, (std::vector<int>{kApply, IDCANCEL}));
}

TEST_F(DialogTest, ArrowsMoveWithinAGroupButNotOutOfAnEdit) {
  std::vector<int> seen;
  auto record = [&](HWND) { seen.push_back(focusedId()); };
  auto hook = [&](DialogDriver& d) {
    // Down leaves the focus on the check box, since nothing else in its group can take it.
    d.press(VK_DOWN).then(record);  // the check box's group holds only labels besides it
    for (int i = 0; i < 3; ++i) d.press(VK_TAB);
    d.then(record);
    // Three Tabs reach IDOK; from there Right steps to IDCANCEL and kApply, then wraps to the
    // group's first control, passing the label to land on kNumber.
    for (int i = 0; i < 3; ++i) d.press(VK_RIGHT).then(record);
    d.press(VK_LEFT).then(record).press(VK_LEFT).then(record).press(VK_ESCAPE);
  };
  run("DLG_PLAIN", hook);
  // The buttons share a group with the label "Number:" and both edits; an edit keeps its arrows.
  EXPECT_EQ(seen, (std::vector<int>{kCheck, IDOK, IDCANCEL, kApply, kNumber, kNumber, kNumber}));
}

TEST_F(DialogTest, GetDlgItemIntReadsTypedText) {
  struct Case {
    const char* typed;
    int value;
    BOOL translated;
  };
  const Case cases[] = {{"12", 12, TRUE}, {"-5", -5, TRUE}, {"abc", 0, FALSE}, {"", 0, FALSE}};
  for (const Case& c : cases) {
    // The sentinels stay in place if the callback never runs, so an unrun callback fails the test
    // instead of passing.
    int value = -99;
    BOOL translated = -1;
    auto hook = [&](DialogDriver& d) {
      // Tab moves the focus from the check box to the kNumber edit; GetDlgItemInt reads it as
      // signed, so "-5" converts, while "abc" and an empty edit report no translation.
      d.press(VK_TAB).type(c.typed).then(
          [&](HWND dialog) { value = static_cast<int>(GetDlgItemInt(dialog, kNumber, &translated, TRUE)); });
      d.press(VK_ESCAPE);
    };
    run("DLG_PLAIN", hook);
    EXPECT_EQ(value, c.value) << c.typed;
    EXPECT_EQ(translated, c.translated) << c.typed;
  }
}

TEST_F(DialogTest, LimitTextStopsTypingButNotSetText) {
  std::string typed, set;
  auto hook = [&](DialogDriver& d) {
    // The limit is set before any typing, so only 20 of the 25 typed sevens are kept.
    d.then([](HWND dialog) { SendDlgItemMessageA(dialog, kNumber, EM_LIMITTEXT, 20, 0); })
        .press(VK_TAB)
        .type(std::string(25, '7'))
        .then([&](HWND dialog) {
          char text[64] = {};
          GetDlgItemTextA(dialog, kNumber, text, sizeof text);
          typed = text;
          SetDlgItemTextA(dialog, kNumber, std::string(30, 'x').c_str());
          // SetDlgItemTextA bypasses the limit; the string is sized from the reported length only
          // so that length can be compared with 30.
          set.resize(static_cast<size_t>(SendDlgItemMessageA(dialog, kNumber, WM_GETTEXTLENGTH, 0, 0)));
        })
        .press(VK_ESCAPE);
  };
  run("DLG_PLAIN", hook);
  EXPECT_EQ(typed, std::string(20, '7'));
  EXPECT_EQ(set.size(), 30u);
}

TEST_F(DialogTest, EnterInAMultiLineEditWithWantReturnBreaksTheLine) {
  std::string notes;
  auto hook = [&](DialogDriver& d) {
    // Enter breaks the line instead of pushing OK, which the IDCANCEL result confirms, and
    // Backspace removes the "c", leaving "ab\r\nd".
    d.click(kNotes).type("ab").press(VK_RETURN).type("c").press(VK_BACK).type("d");
    d.then([&](HWND dialog) {
      char text[64] = {};
      GetDlgItemTextA(dialog, kNotes, text, sizeof text);
      notes = text;
    });
    d.press(VK_ESCAPE);
  };
  EXPECT_EQ(run("DLG_PLAIN", hook), IDCANCEL);
  EXPECT_EQ(notes, "ab\r\nd");
}

TEST_F(DialogTest, CheckBoxesToggleByClickAndSpace) {
  std::vector<UINT> states;
  auto hook = [&](DialogDriver& d) {
    auto record = [&](HWND dialog) { states.push_back(IsDlgButtonChecked(dialog, kCheck)); };
    d.click(kCheck).then(record).press(VK_SPACE).then(record);
    // Setting the state by call gives the third reading without a BN_CLICKED, so the log holds
    // only two kCheck entries before IDCANCEL.
    d.then([](HWND dialog) { CheckDlgButton(dialog, kCheck, BST_CHECKED); }).then(record);
    d.press(VK_ESCAPE);
  };
  run("DLG_PLAIN", hook);
  EXPECT_EQ(states, (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED}));
  // Each click and each Space reports BN_CLICKED; CheckDlgButton does not.
  EXPECT_EQ(m_log.commands, (std::vector<int>{kCheck, kCheck, IDCANCEL}));
}

TEST_F(DialogTest, TheParameterReachesInitDialogAndTheOwnerIsDisabledMeanwhile) {
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.lpszClassName = "DialogTestOwner";
  RegisterClassA(&cls);
  HWND owner = CreateWindowExA(0, "DialogTestOwner", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner);
  BOOL enabledDuring = TRUE;
  run(
      "DLG_PLAIN",
      [&](DialogDriver& d) {
        // The owner is read while the dialog is still running; after it ends the owner is enabled
        // again, and 1234 has passed through to WM_INITDIALOG.
        d.then([&](HWND) { enabledDuring = IsWindowEnabled(owner); }).press(VK_ESCAPE);
      },
      owner, 1234);
  EXPECT_EQ(m_log.initParam, 1234);
  EXPECT_FALSE(enabledDuring);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

TEST_F(DialogTest, AMissingTemplateGivesMinusOne) {
  // No such template exists, so -1 comes back without the dialog procedure ever running.
  EXPECT_EQ(DialogBoxParamA(nullptr, "NO_SUCH_DIALOG", nullptr, testDialogProc, 0), -1);
}

TEST_F(DialogTest, UnknownClassesOpenAsEmptyStaticsOutsideTheTabOrder) {
  std::vector<int> order;
  HWND unknown = nullptr;
  auto hook = [&](DialogDriver& d) {
    // Control 22 of the unknown class is created, yet Tab goes from 21 straight to 23, so it is no
    // tab stop.
    d.then([&](HWND dialog) { unknown = GetDlgItem(dialog, 22), order.push_back(focusedId()); });
    for (int i = 0; i < 3; ++i) d.press(VK_TAB).then([&](HWND) { order.push_back(focusedId()); });
    d.press(VK_ESCAPE);
  };
  EXPECT_EQ(run("DLG_EXTENDED", hook), IDCANCEL);
  EXPECT_NE(unknown, nullptr);
  EXPECT_EQ(order, (std::vector<int>{21, 23, IDOK, IDCANCEL}));
}

TEST_F(DialogTest, AnUndrivenHeadlessDialogIsCancelled) {
  testing::internal::CaptureStderr();
  // With no hook nothing drives the dialog; it ends as IDCANCEL and reports this on stderr, which
  // the capture checks.
  EXPECT_EQ(run("DLG_NOFONT", nullptr), IDCANCEL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cancelled"), std::string::npos);
}

TEST_F(DialogTest, DrawsTheClassicLook) {
  COLORREF face = 0, frame = 0, editInside = 0;
  auto hook = [&](DialogDriver& d) {
    d.then([&](HWND dialog) {
      // Painting is finished before the desktop pixels are sampled: inside the client area, on the
      // middle of the OK button's top edge, and 4 pixels within the edit's bottom right corner.
      UpdateWindow(dialog);
      POINT client{2, 2};
      ClientToScreen(dialog, &client);
      face = desktopPixel(client.x, client.y);
      RECT ok, edit;
      GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
      frame = desktopPixel(ok.left + (ok.right - ok.left) / 2, ok.top);
      GetWindowRect(GetDlgItem(dialog, kNumber), &edit);
      editInside = desktopPixel(edit.right - 4, edit.bottom - 4);
    });
    d.press(VK_ESCAPE);
  };
  run("DLG_PLAIN", hook);
  EXPECT_EQ(face, RGB(192, 192, 192));
  EXPECT_EQ(frame, RGB(0, 0, 0));  // the default button's dark frame
  EXPECT_EQ(editInside, RGB(255, 255, 255));
}

TEST_F(DialogTest, MapDialogRectUsesTheDialogFont) {
  RECT mapped{4, 8, 8, 16};
  // Dialog units map as x * 6 / 4 and y * 13 / 8, so the rectangle 4, 8, 8, 16 becomes 6, 13, 12,
  // 26.
  run("DLG_PLAIN", [&](DialogDriver& d) {
    d.then([&](HWND dialog) { MapDialogRect(dialog, &mapped); }).press(VK_ESCAPE);
  });
  // One average character across and one line down: 8-point MS Sans Serif has base units 6 x 13.
  EXPECT_EQ(mapped.left, 6);
  EXPECT_EQ(mapped.right, 12);
  EXPECT_EQ(mapped.top, 13);
  EXPECT_EQ(mapped.bottom, 26);
}

// Ids of DLG_MNEMONIC: "&Name:" labels the edit, the group box "&Options" holds "&Sound" and
// "Sa&ve && quit", "&Literal" shows its "&" (SS_NOPREFIX), and "&Apply" ends the dialog.
constexpr int kName = 31, kSound = 32, kSave = 33;

TEST_F(DialogTest, MnemonicsPressButtonsAndLabelsMoveTheFocusOn) {
  struct Case {
    const char* what;
    // Given a non-zero focusFirst, the focus moves to that control before the key, as the third
    // case does with the letter 'V' from kSound.
    int focusFirst;  // 0: where the dialog puts it (the edit)
    bool alt;
    char letter;
    int focus;  // afterwards
    UINT sound, save;
    const char* name;
    INT_PTR result;
  };
  const Case cases[] = {
      {"Alt and a check box's letter toggles it", 0, true, 'S', kSound, BST_CHECKED, BST_UNCHECKED, "",
       IDCANCEL},
      {"the letter alone types into an edit", 0, false, 'S', kName, BST_UNCHECKED, BST_UNCHECKED, "s",
       IDCANCEL},
      {"the letter alone on a check box acts", kSound, false, 'V', kSave, BST_UNCHECKED, BST_CHECKED, "",
       IDCANCEL},
      {"a static's moves to the next control", kSave, true, 'N', kName, BST_UNCHECKED, BST_UNCHECKED, "",
       IDCANCEL},
      {"and so does a group box's", 0, true, 'O', kSound, BST_UNCHECKED, BST_UNCHECKED, "", IDCANCEL},
      {"a static without prefixes has none", kSave, false, 'L', kSave, BST_UNCHECKED, BST_UNCHECKED, "",
       IDCANCEL},
      {"an unknown letter does nothing", 0, true, 'Z', kName, BST_UNCHECKED, BST_UNCHECKED, "", IDCANCEL},
      {"a push button's presses it", 0, true, 'A', 0, BST_UNCHECKED, BST_UNCHECKED, "", kApply},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int focus = -1;
    UINT sound = 99, save = 99;
    // The sentinels of focus, sound, save and name never match an expected value, so a callback
    // that did not run shows as a failure.
    char name[16] = "?";
    auto hook = [&](DialogDriver& d) {
      if (c.focusFirst) d.then([&](HWND dialog) { SetFocus(GetDlgItem(dialog, c.focusFirst)); });
      if (c.alt) {
        d.pressWithAlt(static_cast<UINT>(c.letter));
      } else {
        d.press(static_cast<UINT>(c.letter));
      }
      d.then([&](HWND dialog) {
        focus = focusedId();
        sound = IsDlgButtonChecked(dialog, kSound);
        save = IsDlgButtonChecked(dialog, kSave);
        GetDlgItemTextA(dialog, kName, name, sizeof name);
      });
      d.press(VK_ESCAPE);
    };
    EXPECT_EQ(run("DLG_MNEMONIC", hook), c.result);
    // Alt+A pushes kApply and ends the dialog, so only runs that end with IDCANCEL have their
    // focus, check boxes and edit text compared.
    if (c.result != IDCANCEL) continue;
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(sound, c.sound);
    EXPECT_EQ(save, c.save);
    EXPECT_STREQ(name, c.name);
  }
}

// On a desktop of native windows, the close button of the dialog's frame cancels it.
class NativeDialogTest : public DialogTest {
 protected:
  // Replaces the base desktop with the fake native one; backend stays null until this has run.
  void startDesktop() override { backend = test::startFakeNativeDesktop(); }
  test::FakeNativeBackend* backend = nullptr;
};

TEST_F(NativeDialogTest, TheFramesCloseButtonCancels) {
  bool framed = false;
  auto hook = [&](DialogDriver& d) {
    d.then([&](HWND dialog) {
      test::FakeNativeWindow* native = backend->windowOf(dialog);
      framed = native && native->spec.framed && native->spec.dialog;
      // The close request goes to the backend's queue, so the dialog sees it as native frame input
      // rather than as a key.
      InputEvent close;
      close.kind = InputEvent::Kind::Close;
      close.window = dialog;
      backend->queue(close);
    });
  };
  // No Escape is queued, so only the frame's close can end this run, and it arrives as the single
  // IDCANCEL command.
  EXPECT_EQ(run("DLG_PLAIN", hook), IDCANCEL);
  EXPECT_TRUE(framed);
  EXPECT_EQ(m_log.commands, (std::vector<int>{IDCANCEL}));
}

}  // namespace
}  // namespace kx
