// A kernel file that reaches the window manager's header by a relative path: the include check
// must refuse it, though the compiler would find the file.
#include "../user/timer.h"
