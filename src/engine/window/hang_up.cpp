#include "engine/window/hang_up.h"

#include <csignal>

namespace ringlight {
namespace {

volatile std::sig_atomic_t hungUp = 0;

/// A signal handler may do next to nothing: the window's loop looks at the flag.
void noteHangUp(int /*signal*/) {
    hungUp = 1;
}

}  // namespace

void quitOnHangUp() {
    struct sigaction previous {};
    if (::sigaction(SIGHUP, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = noteHangUp;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGHUP, &action, nullptr);
}

bool hasHungUp() {
    return hungUp != 0;
}

}  // namespace ringlight
