# A 64-bit build of the Windows program (g++-mingw-w64-x86-64-posix), only for trying it under a
# 64-bit Wine on machines that cannot run 32-bit programs (tools/wine-try.sh); what ships is the
# 32-bit Kalyx32.scr of the "mingw" preset.
set(KALYX_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)
