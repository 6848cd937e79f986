/*
 * Computes keyboard navigation targets over controls in template order: Tab stops with
 * wrap-around, arrow moves inside WS_GROUP groups, and mnemonic lookup from label text. Each
 * function works only on the span the caller builds and returns an index into it.
 */
#include "user/dialog_navigation.h"

#include <cctype>

namespace kx {

int nextTabStop(std::span<const TabCandidate> controls, int from, bool backwards) {
  const int count = static_cast<int>(controls.size());
  if (count == 0) return -1;
  int index = from;
  // Forwards, index count-1 makes the first step wrap to 0; backwards, 0 makes it land on count-1.
  if (from < 0 || from >= count) index = backwards ? 0 : count - 1;
  for (int step = 0; step < count; ++step) {
    index = backwards ? (index + count - 1) % count : (index + 1) % count;
    const TabCandidate& control = controls[index];
    if (control.visible && control.enabled && control.tabStop) return index;
  }
  return -1;
}

int nextGroupItem(std::span<const TabCandidate> controls, int from, bool backwards) {
  const int count = static_cast<int>(controls.size());
  if (from < 0 || from >= count) return -1;
  int first = from;
  while (first > 0 && !controls[first].groupStart) --first;
  int end = from + 1;
  while (end < count && !controls[end].groupStart) ++end;
  // The group is [first, end): with group starts at 2 and 5 and from = 3, first = 2, end = 5, size
  // 3.
  const int size = end - first;
  for (int step = 1; step < size; ++step) {
    // Offsets are relative to first: from = 3, step 1 gives index 4 forwards, and (1-1+3)%3 = 0,
    // index 2, backwards.
    const int offset = backwards ? (from - first - step + size) % size : (from - first + step) % size;
    const TabCandidate& control = controls[first + offset];
    if (control.visible && control.enabled && !control.label) return first + offset;
  }
  return from;
}

}  // namespace kx

namespace kx {

char mnemonicOf(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1];
    // Skipping the second "&" means "a&&b" yields no mnemonic.
    ++i;  // "&&" is a plain "&"
  }
  return 0;
}

int controlForMnemonic(std::span<const char> mnemonics, int from, char key) {
  const int count = static_cast<int>(mnemonics.size());
  if (count == 0 || key == 0) return -1;
  // The cast keeps negative chars out of toupper.
  auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  // A valid from is checked last, at step == count.
  const int start = from >= 0 && from < count ? from : count - 1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    if (mnemonics[index] != 0 && upper(mnemonics[index]) == upper(key)) return index;
  }
  return -1;
}

}  // namespace kx
