#pragma once

#include "engine/core/registered_link.h"

namespace drevan {

/// The effects that the ui's own windows and widgets play. The ui knows no sound manager: the game's registers the
/// link (`UiSoundLink::Maker`) from its own source file, and a run without it stays silent.
class UiSoundLink {
public:
    using Maker = RegisteredLink<UiSoundLink>::Maker;

    enum class Effect { WindowOpen, Cancel, Ok, Swipe, ResultCountDown };

    /// Nothing when none was registered.
    static void Play(Effect effect) {
        if (UiSoundLink* link = RegisteredLink<UiSoundLink>::Get()) {
            link->PlayEffect(effect);
        }
    }

    virtual ~UiSoundLink() = default;
    virtual void PlayEffect(Effect effect) = 0;
};

} // namespace drevan
