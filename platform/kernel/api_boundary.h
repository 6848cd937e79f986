// The Win32 boundary: no C++ exception crosses an API call. A call that runs out of memory (or
// meets any other exception on its way) fails as Win32 reports it, with its failure value and
// ERROR_NOT_ENOUGH_MEMORY. Every entry point that can allocate, or that runs a window procedure,
// runs its body inside failSafe; a drawing call does its drawing inside drawOn (gdi/dc.h), which
// also counts a drawing cut short as having changed the whole target.
#pragma once

#include <windows.h>

#include <utility>

namespace kx {

template <typename Result, typename Body>
Result failSafe(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return failure;
  }
}

}  // namespace kx
