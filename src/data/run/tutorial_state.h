#pragma once

#include "engine/core/registered_link.h"

// The two things that most of the game asks of the tutorial. Both are false when there is no hub.
namespace drevan {

/// Whether the main tutorial is unfinished, so that its deck, endpoints and restrictions apply.
bool IsTutorialUser();
/// Whether a tutorial is showing a step, so that timers and refreshes should wait.
bool IsTutorialPlay();

/// Where the two questions are answered. The tutorial registers it (`TutorialStateLink::Maker`) from its own source
/// file; a run without one answers no to both.
class TutorialStateLink {
public:
    using Maker = RegisteredLink<TutorialStateLink>::Maker;
    /// Null when none was registered.
    static TutorialStateLink* Get() { return RegisteredLink<TutorialStateLink>::Get(); }

    virtual ~TutorialStateLink() = default;

    virtual bool IsTutorialUser() const = 0;
    virtual bool IsTutorialPlay() const = 0;
};

} // namespace drevan
