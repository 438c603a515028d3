#pragma once

#include <chrono>

/// What the system asks of the game's process by signal. The program installs it before it opens its window; tests
/// and the journey driver leave the signals as they are.
namespace drevan::ProcessSignals {

/// From now on SIGTERM and SIGINT end the game as the window's close does, and SIGUSR1, which a second copy of the
/// game sends, brings the window to the front. An end that takes longer than `patience`, which never happens unless
/// something waits for what never comes, is cut short by ending the process with a failure.
void Install(std::chrono::seconds patience);
/// Since when the game should end.
bool stopAsked();
/// Whether the window should come to the front; true once for each time that it was asked.
bool TakeRaiseRequest();
/// The main loop is over: what is left has `patience` to end.
void Ending();

} // namespace drevan::ProcessSignals
