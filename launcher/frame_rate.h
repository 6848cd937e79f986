// The frame-rate read-out of --fps, as the screen-saver daemon's programs show theirs: the frames
// of the last second and, on the real clock, the share of a processor the program took, in the
// bottom-left corner of the saver, drawn over whatever the saver paints there.
#pragma once

#include <windows.h>

#include <string>

namespace kx {

// Counts the frames of the platform started now; the read-out appears after the first second.
void showFrameRate();

// The read-out for `frames` frames in `elapsedMs` milliseconds, the processor busy for `busyMs` of
// them; a negative `busyMs` leaves the load out (a virtual clock has no meaningful one).
std::string frameRateText(int frames, DWORD elapsedMs, double busyMs);

}  // namespace kx
