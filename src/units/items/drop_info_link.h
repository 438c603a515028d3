#pragma once

#include "engine/core/registered_link.h"

namespace drevan {

class ItemData;

/// Where an item drops, which only the quests know. They register the link (`DropInfoLink::Maker`) from their own
/// source file; a run without them has none, and an item's dialog then shows nothing more.
class DropInfoLink {
public:
    using Maker = RegisteredLink<DropInfoLink>::Maker;
    /// Null when none was registered.
    static DropInfoLink* Get() { return RegisteredLink<DropInfoLink>::Get(); }

    virtual ~DropInfoLink() = default;

    /// Opens the dialog of the open raids and event quests that drop `item`.
    virtual void ShowDropInfo(const ItemData& item) = 0;
};

} // namespace drevan
