#pragma once

// The two things that most of the game asks of the tutorial. Both are false when there is no hub.
namespace drevan {

/// Whether the main tutorial is unfinished, so that its deck, endpoints and restrictions apply.
bool IsTutorialUser();
/// Whether a tutorial is showing a step, so that timers and refreshes should wait.
bool IsTutorialPlay();

} // namespace drevan
