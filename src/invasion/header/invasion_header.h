#pragma once

#include "battle/rules/quest_type.h"
#include "shell/single_component.h"

namespace drevan {

class Button;
class CircleLoading;
class RawImage;
class Text;
class TextFadeChanger;
struct QuestGroupData;

/// The bar of the event over the content screens: the ward, the player's points, the event's banner, the effects in
/// force and, on an event's quests, its story buttons and the countdown of a sudden event. The home scene shows or
/// hides it; each screen puts it in its own mode with one call.
class InvasionHeader : public SingleComponent<InvasionHeader> {
public:
    /// The state of the event list.
    void SetEventCatalogData();
    /// The state of one event's quests.
    void SetEventData(std::shared_ptr<QuestGroupData> groupData, Callback<void()> proCallback,
                      Callback<void()> epiCallback, Callback<void()> errorCallback);
    void SetEventButtonActive(bool prologue, bool epilogue);
    void ChangeQuestType(QuestType questType);
    void Init();
    /// Refreshes what every mode shows.
    void SetData();

    void OnClickPrologue();
    void OnClickEpilogue();

    QuestType questType() const { return _questType; }
    const std::vector<std::string>& bonusTextList() const { return _bonusTextList; }

private:
    COMPONENT(InvasionHeader, SingleComponent<InvasionHeader>);
    void OnFrame() override;
    void UpdateRemainTime();

    Ref<Text> _invasionAreaText;
    Ref<RawImage> _image;
    Ref<CircleLoading> _circleLoading;
    Ref<SceneObject> invasionAreaObj;
    Ref<Text> _totalPointTitleText;
    Ref<Text> _totalPointText;
    Ref<TextFadeChanger> _invasionBonusTextChanger;
    Ref<SceneObject> _eventTopObj;
    Ref<Button> _prologueButton;
    Ref<Button> _epilogueButton;
    Ref<Text> _periodText;

    QuestType _questType = QuestType::Max;
    bool _isCountdown = false;
    std::shared_ptr<QuestGroupData> _eventGroup;
    Callback<void()> onCallbackPrologue;
    Callback<void()> onCallbackEpilogue;
    std::vector<std::string> _bonusTextList;
};

} // namespace drevan
