/*
 * Catches SIGINT and SIGTERM in a handler that only stores the number, which the main loop polls
 * through take. The order is install, take as often as wanted, then restore, which puts back the
 * actions saved by install.
 */
#include "App/QuitSignals.h"

#include <signal.h>

namespace {

// volatile sig_atomic_t is the type a handler may write while normal code reads it.
volatile sig_atomic_t g_noted = 0;
bool g_installed = false;
struct sigaction g_before[2];
constexpr int kSignals[2] = {SIGINT, SIGTERM};

extern "C" void noteSignal(int signal) { g_noted = signal; }

}  // namespace

void QuitSignals::install() {
    if (g_installed) return;
    g_noted = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &g_before[i]);
    g_installed = true;
}

void QuitSignals::restore() {
    if (!g_installed) return;
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &g_before[i], nullptr);
    g_installed = false;
}

int QuitSignals::take() {
    const int noted = g_noted;
    if (noted == 0) return 0;
    g_noted = 0;
    // g_installed stays true, so a later restore still brings back the saved actions.
    if (g_installed) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        for (int s : kSignals) sigaction(s, &fallback, nullptr);
    }
    return noted;
}

const char* QuitSignals::name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}
