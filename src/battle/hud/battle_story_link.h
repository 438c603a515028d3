#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/registered_link.h"

namespace drevan {

class UIBase;

/// How a battle plays a story over its field, such as a boss's words before and after the fight. The battle names no
/// story player: the stories register the link (`BattleStoryLink::Maker`) from their own source file, and a run
/// without them plays none.
class BattleStoryLink {
public:
    using Maker = RegisteredLink<BattleStoryLink>::Maker;
    /// Null when none was registered.
    static BattleStoryLink* Get() { return RegisteredLink<BattleStoryLink>::Get(); }

    virtual ~BattleStoryLink() = default;

    /// Readies `player`, the battle's story page, to play story file `fileName` with the battle's controls, and makes
    /// it the hub's story page; `ended` runs once the story has ended. False, with nothing done, when `player` plays
    /// no stories.
    virtual bool Start(UIBase& player, const std::string& fileName, Callback<void()> ended) = 0;
};

} // namespace drevan
