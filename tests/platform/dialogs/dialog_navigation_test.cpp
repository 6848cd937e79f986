/*
 * Checks the index rules a dialog uses for Tab, arrow keys and mnemonic letters, each over a plain
 * list of TabCandidate records in template order. nextTabStop and nextGroupItem take a starting
 * index, which may be -1 or past the end, and a direction, and return a control's index or -1.
 * mnemonicOf reads the letter of a label text, and controlForMnemonic finds the next control whose
 * letter matches a key.
 */
#include "user/dialog_navigation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kx {
namespace {

// Each constant but kStop clears one of the first three fields, and every one of them is passed
// over by Tab.
constexpr TabCandidate kStop{true, true, true};
constexpr TabCandidate kLabel{true, true, false};
constexpr TabCandidate kDisabled{true, false, true};
constexpr TabCandidate kHidden{false, true, true};

struct NavigationCase {
  int from;
  bool backwards;
  int expected;
};

TEST(DialogNavigation, SkipsLabelsDisabledAndHiddenControlsAndWraps) {
  const std::vector<TabCandidate> controls{kLabel, kStop, kDisabled, kStop, kHidden, kStop};
  // From -1, Tab lands on the first stop going forward and on the last going back; from an end it
  // wraps, so 5 forward gives 1, passing the label at 0.
  const NavigationCase cases[] = {
      {-1, false, 1}, {1, false, 3}, {3, false, 5}, {5, false, 1},
      {-1, true, 5},  {5, true, 3},  {3, true, 1},  {1, true, 5},
  };
  for (const NavigationCase& c : cases)
    EXPECT_EQ(nextTabStop(controls, c.from, c.backwards), c.expected)
        << c.from << (c.backwards ? " back" : "");
}

TEST(DialogNavigation, NoTabStopGivesNone) {
  const std::vector<TabCandidate> controls{kLabel, kDisabled, kHidden};
  EXPECT_EQ(nextTabStop(controls, -1, false), -1);
  EXPECT_EQ(nextTabStop({}, -1, true), -1);
}

TEST(DialogNavigation, ASingleStopComesBackToItself) {
  const std::vector<TabCandidate> controls{kLabel, kStop};
  EXPECT_EQ(nextTabStop(controls, 1, false), 1);
  EXPECT_EQ(nextTabStop(controls, 1, true), 1);
}

TEST(DialogNavigation, ArrowsStayInTheGroupAndPassOverLabels) {
  // kGroupLabel and kGroupStop each begin a group; kGroupLabel and kBox have their last field set,
  // and the arrows pass over them.
  constexpr TabCandidate kGroupLabel{true, true, false, true, true};
  constexpr TabCandidate kBox{true, true, false, false, true};
  constexpr TabCandidate kGroupStop{true, true, true, true, false};
  // Group 0..3: a label, a box, two stops; group 4..7: a stop, a disabled one, a hidden one, a stop.
  const std::vector<TabCandidate> controls{kGroupLabel, kBox,      kStop,   kStop,
                                           kGroupStop,  kDisabled, kHidden, kStop};
  // Arrows wrap inside the group, so 3 forward gives 2 and 7 forward gives 4 past the disabled and
  // hidden ones; an index outside the list gives -1.
  const NavigationCase cases[] = {
      {2, false, 3}, {3, false, 2}, {2, true, 3},  {3, true, 2},    {4, false, 7}, {7, false, 4},
      {7, true, 4},  {4, true, 7},  {0, false, 2}, {-1, false, -1}, {8, true, -1},
  };
  for (const NavigationCase& c : cases)
    EXPECT_EQ(nextGroupItem(controls, c.from, c.backwards), c.expected)
        << c.from << (c.backwards ? " back" : "");
}

TEST(DialogNavigation, AGroupOfOneKeepsItsControl) {
  // The second control begins a group of its own, so each group holds a single control and the
  // arrows come back to it.
  const std::vector<TabCandidate> controls{kStop, {true, true, true, true, false}};
  EXPECT_EQ(nextGroupItem(controls, 0, false), 0);
  EXPECT_EQ(nextGroupItem(controls, 1, true), 1);
}

TEST(DialogNavigation, TheMnemonicIsTheLetterAfterALoneAmpersand) {
  // A doubled ampersand is a literal one, so in "&&&x" the pair is skipped and 'x' follows the
  // lone ampersand; the letter keeps its case.
  const std::pair<const char*, char> cases[] = {
      {"&About...", 'A'},  {"Ad&vanced...", 'v'}, {"Save && &quit", 'q'},
      {"Save && quit", 0}, {"Trailing &", 0},     {"", 0},
      {"&&&x", 'x'},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(mnemonicOf(text), expected) << text;
}

TEST(DialogNavigation, AMnemonicPicksTheNextMatchingControlAfterTheFocusAndWraps) {
  // 'a' twice (at 1 and 3), 'b' once (at 0), and controls without one.
  const std::vector<char> mnemonics{'b', 'A', 0, 'a', 0};
  // The search starts after the focus and ignores case, so from 3 an 'A' wraps to 1; a lone match
  // returns itself, and key 0 matches nothing.
  const struct {
    int from;
    char key;
    int expected;
  } cases[] = {
      {-1, 'a', 1}, {1, 'a', 3}, {3, 'A', 1}, {2, 'a', 3}, {4, 'b', 0}, {0, 'b', 0}, {0, 'z', -1}, {0, 0, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(controlForMnemonic(mnemonics, c.from, c.key), c.expected) << c.from;
}

}  // namespace
}  // namespace kx
