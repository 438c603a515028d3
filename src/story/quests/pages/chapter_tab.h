#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Graphic;
class Outline;
class Text;

/// One numbered tab above the chapter map. Only a tab that is open and not chosen answers a tap.
class ChapterTab : public Component {
public:
    NESTED_ENUM(Type, Hide, Unrelease, Off, On, Max);

    static constexpr float INTERVAL_TAB = 104.0f;

    void SetData(int index, Type type, bool isTrophy, Callback<void(int)> onClick);
    void SetType(Type type, bool isTrophy);
    void OnClickButton();

    Type type() const { return _type; }
    int index() const { return _index; }

    void OnCreate() override;

private:
    COMPONENT(ChapterTab, Component);

    Ref<Graphic> _baseButton;
    Ref<Graphic> _baseLine;
    Ref<Graphic> _buttonUnrelease;
    Ref<Graphic> _buttonOff;
    Ref<Graphic> _buttonOn;
    Ref<Graphic> _trophy;
    Ref<Text> _numberLabel;

    Ref<Outline> _outline2;
    int _index = -1;
    Type _type = Type::Hide;
    Callback<void(int)> _onClickCallback;
};

} // namespace drevan
