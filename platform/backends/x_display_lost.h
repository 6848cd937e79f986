// What every program of ours does when its X server goes away (killed, or the session ended
// under it): one line on stderr and the exit code for "cannot show the saver", whichever backend
// held the connection.
#pragma once

namespace kx {

// Installs the handler for the whole process; Xlib calls it once the connection is lost. Call it
// before a connection opens, so no moment is left without it.
void endQuietlyWhenTheXDisplayIsLost();

}  // namespace kx
