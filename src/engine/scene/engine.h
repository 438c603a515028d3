#pragma once

#include "engine/core/service.h"

#include <memory>

namespace drevan {

class World;

/// The frame loop. One exists at a time; when it goes, so does every object, routine and service.
class Engine {
public:
    enum class Timing {
        Stepped, ///< all time comes from `Step`, and worker jobs end by the next frame, so runs repeat exactly
        Real,
    };

    explicit Engine(Timing timing = Timing::Stepped);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Null when none exists.
    static Engine* current();

    /// Runs one frame (see `FramePhase`) that lasts `seconds`. A long stall counts as a tenth of a second.
    void Step(double seconds = 1.0 / 60.0);
    void StepFrames(int count);

    /// Tells every component that the application went to the background, or came back.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }

private:
    std::unique_ptr<World> _world;
    bool _paused = false;
};

} // namespace drevan
