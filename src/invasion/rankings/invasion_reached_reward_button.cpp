#include "invasion/rankings/invasion_reached_reward_button.h"

#include "ui/widgets/badge.h"

namespace drevan {

SCHEMA(InvasionReachedRewardButton, FIELDS(_badge));

void InvasionReachedRewardButton::SetBadge(int rewardCount) {
    // The count itself: the player sees how many wait.
    _badge->SetData(rewardCount > 0 ? rewardCount : 0);
}

} // namespace drevan
