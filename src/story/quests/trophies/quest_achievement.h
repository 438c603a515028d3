#pragma once

#include "engine/scene/component.h"

namespace drevan {

class ItemCreate;
class Text;
struct QuestData;

/// The rewards of a quest's trophies, each with its description and a mark once won, and optionally the reward for
/// winning them all. A slot's parts may be absent from the layout.
class QuestAchievement : public Component {
public:
    /// Three trophies and the all-clear reward.
    static constexpr int MaxAchievementNum = 4;

    /// Nothing for no quest.
    void SetData(std::shared_ptr<QuestData> data, bool isAllClearReward);
    void Init();

private:
    COMPONENT(QuestAchievement, Component);
    void ShowSlot(size_t slot, const struct ItemData& item, const std::string& description, bool cleared,
                  bool withPress);
    void HideSlot(size_t slot);

    std::vector<Ref<SceneObject>> _rewardObjs;
    std::vector<Ref<Text>> _rewardTexts;
    std::vector<Ref<SceneObject>> _itemTextObjs;
    std::vector<Ref<Text>> _itemTexts;
    std::vector<Ref<ItemCreate>> _itemCreates;
    std::vector<Ref<SceneObject>> _clearObjs;

    std::shared_ptr<QuestData> _data;
    bool _isAllClearDisp = false;
};

} // namespace drevan
