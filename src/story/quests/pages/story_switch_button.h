#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Image;
class Text;
struct QuestData;

/// Whether the chosen quest's story scenes play. A story quest played for the first time always plays its story;
/// once cleared, the player may turn it on.
class StorySwitchButton : public Component {
public:
    NESTED_ENUM(ButtonStat, Off, On, Max);
    NESTED_ENUM(Condition, First, Cleared);

    void UpdateButton(const QuestData* quest);
    bool IsPlayStory() const { return m_ButtonStatus == int(ButtonStat::On); }
    void OnClickStatus();
    void SetButtonStatus(ButtonStat status);
    void SetButtonStatus(int status) { SetButtonStatus(ButtonStat(status)); }
    void SetActive(bool isActive) { object().SetActive(isActive); }
    void ResetStory() { SetButtonStatus(ButtonStat::Off); }
    void SetCondition(Condition condition);

private:
    COMPONENT(StorySwitchButton, Component);

    int m_ButtonStatus = 0;
    Ref<Image> m_StatBg;
    Ref<Text> m_StatText;
};

} // namespace drevan
