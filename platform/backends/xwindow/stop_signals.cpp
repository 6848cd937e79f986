#include "backends/xwindow/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace kx::stop_signals {

namespace {

// The handler writes a byte here, so a wait on the X connection wakes at once.
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_raised = 0;

void onStopSignal(int) {
  g_raised = 1;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1);
}

}  // namespace

std::string arm() {
  if (g_pipe[0] >= 0) return {};
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
    return "cannot make the signal pipe";
  }
  struct sigaction action {};
  action.sa_handler = onStopSignal;  // no SA_RESTART: the wait wakes at once
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A write to an X server that died would otherwise kill the program silently, before Xlib can
  // say that its display went away.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);
  return {};
}

bool raised() {
  return g_raised != 0;
}

int wakeDescriptor() {
  return g_pipe[0];
}

void drain() {
  char bytes[16];
  while (g_pipe[0] >= 0 && ::read(g_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace kx::stop_signals
