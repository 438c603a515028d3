#pragma once

#include "battle/rules/quest_enums.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

#include <optional>

namespace drevan {

class Graphic;
class QuestStoryManager;
class Text;

/// The difficulty bar above the chapter map and the episode list: which difficulties there are, which the player
/// has reached, and which is chosen.
class QuestHeader : public UIBase {
public:
    void InitChapterTabCount(std::vector<int> counts);
    /// `tabState` comes with an episode list, and draws the tabs for its chapter.
    void SetStoryDifficulty(DifficaltyType difficulty, Callback<void(DifficaltyType)> onChange, bool isChapter,
                            std::optional<std::vector<int>> tabState);
    void PlayEffect();
    void OnClickNormal() { OnClickCommon(DifficaltyType::Normal); }
    void OnClickHard() { OnClickCommon(DifficaltyType::Hard); }
    void OnClickHell() { OnClickCommon(DifficaltyType::Hell); }

    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;

private:
    COMPONENT(QuestHeader, UIBase);

    void OnClickCommon(DifficaltyType difficulty);
    void DrawTab(int tab, bool shown, bool lit);
    void SetFrameImageParent();

    std::vector<Ref<SceneObject>> _bgImageObjs;
    std::vector<Ref<Graphic>> _imageOff;
    std::vector<Ref<Text>> _titleText;
    /// A lock on each tab that the player has not reached, so that its pale look is not read as the chosen one.
    std::vector<Ref<SceneObject>> _lockObjs;
    Ref<SceneObject> _frameImageTransform;
    Ref<QuestStoryManager> _questStoryManager;

    DifficaltyType _difficultyType = DifficaltyType::Normal;
    Callback<void(DifficaltyType)> _onChangeDifficulty;
    std::vector<int> _chapterTabCountForChapter = std::vector<int>(6, 0);
    std::vector<int> _chapterTabCountForEpisode = std::vector<int>(6, 0);
};

} // namespace drevan
