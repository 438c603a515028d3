#pragma once

#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_home.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_data.h"

namespace drevan {

/// A story battle, of the first chapter unless another is named, started with the sandbox as the quest pages start
/// one, up to the player's first command.
class StoryBattleFixture : public LoggedInFixture {
protected:
    void OpenStoryBattle(size_t episode, size_t chapter = 0);
    /// The same, up to the first frame of the battle's screen, before the opening has played.
    void StartStoryBattle(size_t episode, size_t chapter = 0);

    static BattleManager& battle() { return BattleManager::Instance(); }
};

} // namespace drevan
