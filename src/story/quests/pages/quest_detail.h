#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;
struct QuestData;

/// A strip that names one quest of a list, steps to its neighbours and asks before starting it.
class QuestDetail : public Component {
public:
    void SetData(int index, int dataLength, std::shared_ptr<QuestData> data, Callback<void(int)> onClickChange,
                 Callback<void()> onClickBattle);
    void OnClickBackDataButton() { _onClickChangeCallback(_dataIndex - 1); }
    void OnClickNextDataButton() { _onClickChangeCallback(_dataIndex + 1); }
    void OnConfirmBattle();

private:
    COMPONENT(QuestDetail, Component);

    Ref<Text> _nameText;
    Ref<SceneObject> _backButtonObj;
    Ref<SceneObject> _nextButtonObj;

    int _dataIndex = 0;
    std::shared_ptr<QuestData> _data;
    Callback<void(int)> _onClickChangeCallback;
    Callback<void()> _onClickBattleCallback;
};

} // namespace drevan
