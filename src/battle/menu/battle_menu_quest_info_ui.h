#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace drevan {

class BattleUI;
class QuestInfoMaterialIcon;
class Text;

/// The menu's page on the quest being played: its name, how far the battle has come and what it has dropped.
class BattleMenuQuestInfoUI final : public Component {
public:
    void SetBattleUI(Ref<BattleUI> battleUI) { _battleUI = battleUI; }
    void SetData();

private:
    COMPONENT(BattleMenuQuestInfoUI, Component);

    Ref<BattleUI> _battleUI;
    Ref<Text> _questNameText;
    Ref<Text> _questEpisodeNumText;
    Ref<Text> _currentSessionNumText;
    Ref<Text> _maxSessionNumText;
    Ref<SceneObject> _materialIconTemplate;
    Ref<SceneObject> _materialIconContentRoot;
    Ref<SceneObject> _noDropObj; // "nothing dropped yet", in place of the icons
    /// The quests' trophy panel, which `QuestBattleLink` fills.
    Ref<SceneObject> _questAchievement;
    Ref<SceneObject> _achievementTitle;
    std::vector<Ref<QuestInfoMaterialIcon>> _materialIconList;
};

} // namespace drevan
