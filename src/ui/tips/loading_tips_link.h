#pragma once

#include "engine/core/registered_link.h"

namespace drevan {

class TipsController;

/// The tips that the transition's cover shows while a scene loads. The ui keeps none of its own: the hub, which loads
/// them as it starts, registers the link (`LoadingTipsLink::Maker`) from its own source file.
class LoadingTipsLink {
public:
    using Maker = RegisteredLink<LoadingTipsLink>::Maker;
    /// Null when none was registered.
    static LoadingTipsLink* Get() { return RegisteredLink<LoadingTipsLink>::Get(); }

    virtual ~LoadingTipsLink() = default;

    /// Null before they are loaded.
    virtual const TipsController* Tips() const = 0;
};

} // namespace drevan
