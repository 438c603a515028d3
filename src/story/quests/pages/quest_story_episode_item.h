#pragma once

#include "ui/lists/scroll_manager_item.h"

namespace drevan {

class Graphic;
class QuestBossType;
class RawImage;
class Text;
class Toggle;
struct QuestData;

/// One episode of the episode list: its number and title, battles, new and cleared marks, boss types and trophies.
class QuestStoryEpisodeItem : public ScrollManagerItem {
public:
    using OnQuest = Callback<void(std::shared_ptr<QuestData>)>;

    void SetData(std::shared_ptr<QuestData> data, const std::string& chapterText, OnQuest onClick,
                 OnQuest onAchivmentDetail);
    void OnClickButton();
    void OnEndPress() override { OnClickButton(); }
    void OnTrophyDetailButton();

    const std::shared_ptr<QuestData>& data() const { return _data; }

private:
    COMPONENT(QuestStoryEpisodeItem, ScrollManagerItem);
    void InitAcievment();

    Ref<SceneObject> _newObj;
    Ref<SceneObject> _clearObj;
    Ref<Text> _nameText;
    Ref<Text> _sessionNumText;
    Ref<QuestBossType> _bossType;
    Ref<Toggle> _allClaerToggle;
    std::vector<Ref<Toggle>> _clearToggles;
    Ref<Graphic> _trophyButtonImage;
    Ref<Graphic> _trophyButtonText;
    /// The episode's own title and its chapter's picture, where the row shows them.
    Ref<Text> _titleText;
    Ref<RawImage> _questImage;

    std::shared_ptr<QuestData> _data;
    OnQuest _onClickCallback;
    OnQuest _onAchivmentDetailCallback;
};

} // namespace drevan
