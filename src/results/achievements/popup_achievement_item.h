#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AlphaTween;
class ItemCreate;
class Text;

/// One achievement's banner: its text and its reward, faded in, held, and faded out.
class PopupAchievementItem : public Component {
public:
    void SetData(int id, Callback<void()> finishCallback);

private:
    COMPONENT(PopupAchievementItem, Component);
    Routine Display();

    float _dispSecond = 3;
    Ref<AlphaTween> _alphaAnim;
    Ref<Text> _messageText;
    Ref<Text> _numText;
    Ref<ItemCreate> _itemCreate;
    Callback<void()> _finishCallback;
};

} // namespace drevan
