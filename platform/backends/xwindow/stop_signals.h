// SIGTERM and SIGINT as the end of a run in someone else's window. The display program starts its
// desktop again at each size change of its window, so the handlers and the pipe that wakes its wait
// belong to the process, not to one run: made at the first arm() and kept until the process ends.
#pragma once

#include <string>

namespace kx::stop_signals {

// Empty on success (at once after the first), otherwise the reason nothing could be armed.
std::string arm();
// A stop signal came; it stays said, so a run started after it ends at once too.
bool raised();
// Readable once a stop signal came; a wait polls it beside the X connection.
int wakeDescriptor();
// Empties the pipe after a wait woke.
void drain();

}  // namespace kx::stop_signals
