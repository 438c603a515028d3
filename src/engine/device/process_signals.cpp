#include "engine/device/process_signals.h"

#include <csignal>
#include <string_view>
#include <unistd.h>

namespace drevan::ProcessSignals {
namespace {

// What the handlers may touch: flags, alarm, write and _exit.
volatile std::sig_atomic_t stopped = 0;
volatile std::sig_atomic_t raiseAsked = 0;
volatile std::sig_atomic_t ending = 0;
unsigned patienceSeconds = 0;

void Say(std::string_view line) {
    (void)::write(STDERR_FILENO, line.data(), line.size());
}

/// The first asks for the end and sets its time limit. More of them change nothing: a terminal's Ctrl+C reaches
/// ./play as well, which then sends its own SIGTERM, and the game's end must not be cut short by it.
void OnStop(int /*signal*/) {
    if (!stopped && !ending) {
        alarm(patienceSeconds);
    }
    stopped = 1;
}

void OnRaise(int /*signal*/) {
    raiseAsked = 1;
}

/// Something in the end waits for what never comes; what had to be kept has been.
void OnOutOfPatience(int /*signal*/) {
    Say("drevan: the game did not end in time and was stopped\n");
    _exit(1);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

void Install(std::chrono::seconds patience) {
    patienceSeconds = unsigned(patience.count());
    Handle(SIGTERM, OnStop);
    Handle(SIGINT, OnStop);
    Handle(SIGUSR1, OnRaise);
    Handle(SIGALRM, OnOutOfPatience);
}

bool stopAsked() {
    return stopped != 0;
}

bool TakeRaiseRequest() {
    const bool asked = raiseAsked != 0;
    raiseAsked = 0;
    return asked;
}

void Ending() {
    if (patienceSeconds == 0) {
        return;
    }
    ending = 1;
    if (!stopped) {
        alarm(patienceSeconds);
    }
}

} // namespace drevan::ProcessSignals
