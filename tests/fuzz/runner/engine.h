#pragma once

#include "engine/scene/engine.h"

namespace drevan::fuzz {

/// The engine that a target's inputs share. It is never destroyed: what statics keep of it would outlive it at exit.
inline Engine& StandingEngine() {
    static Engine& engine = *new Engine();
    return engine;
}

} // namespace drevan::fuzz
