// The layer's ANSI code page, Windows-1252, against Unicode.
#pragma once

#include <cstdint>

namespace kx {

// The character of an ANSI byte. The five bytes Windows-1252 leaves empty stand for the C1
// controls of the same value, as Windows converts them, so every byte has a character of its own.
uint16_t unicodeFromAnsi(unsigned char byte);

// The ANSI byte of a character; '?' for one the code page lacks, with `exact` (when given) false.
char ansiFromUnicode(uint32_t character, bool* exact = nullptr);

}  // namespace kx
