// The two tutorial battles: their scripts, and what each step shows and unlocks.

#include "battle/flow/battle_manager.h"

namespace drevan {

void BattleManager::InitializeTutorial() {
    // TODO(battle-end): the tutorial battles fill `tutorialContents` with their scripts here.
}

void BattleManager::RequestNextTutorial(TutorialPoint checkPoint) {
    if (!IsTutorial() || tutorialContents.empty() || tutorialContents.front().checkPoint != checkPoint) {
        return;
    }
    playingContent = std::move(tutorialContents.front());
    tutorialContents.pop_front();
    if (playingContent->onStart) {
        const auto onStart = std::exchange(playingContent->onStart, {});
        onStart();
    }
    // TODO(battle-end): the navigator shows the content's dialog, pointer or mask.
}

} // namespace drevan
