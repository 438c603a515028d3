#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Badge;
class Button;
class Text;

/// The two buttons of the invasion's fold-out that lead to the current ranking and to past ones, with a badge while
/// rewards for points wait. A button without an action is shown disabled.
class RankingButtonObj : public Component {
public:
    void Initialize(int reachedRewardCount, Callback<void()> ranking, Callback<void()> history);
    void UpdateStatus(int reachedRewardCount);
    void OnClickRankingButton();
    void OnClickHistoryButton();

private:
    COMPONENT(RankingButtonObj, Component);
    void OnBegin() override;

    Ref<Text> rankingButtonText;
    Ref<Text> historyButtonText;
    Ref<Button> rankingButton;
    Ref<Button> historyButton;
    Ref<Badge> reachedRewardBadge;
    Callback<void()> rankingCallback;
    Callback<void()> historyCallback;
};

} // namespace drevan
