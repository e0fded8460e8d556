#include "engine/host/quit_signals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace tanwick::QuitSignals {
namespace {

std::atomic<bool> arrived = false;

}  // namespace

void Catch() {
    struct sigaction action{};
    action.sa_handler = [](int) { arrived = true; };
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);

    // A closed pipe must fail a write, not kill the game before it has saved.
    action.sa_handler = [](int) {};
    sigaction(SIGPIPE, &action, nullptr);
}

bool Arrived() {
    return arrived;
}

}  // namespace tanwick::QuitSignals
