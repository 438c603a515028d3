#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Badge;

/// The invasion top's door to the rewards for points, with a count of those waiting to be collected.
class InvasionReachedRewardButton : public Component {
public:
    void SetActive(bool active) { object().SetActive(active); }
    void SetBadge(int rewardCount);

private:
    COMPONENT(InvasionReachedRewardButton, Component);

    Ref<Badge> _badge;
};

} // namespace drevan
