#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

class AlphaTween;
class Button;
class PositionTween;

/// A footer panel that fades and slides in and out. Its tweens call `AnimFinish` when they end.
class FooterSubMenuBase : public Component {
public:
    virtual void Open();
    /// At once, or by playing the tweens backwards.
    virtual void Close(bool isNotAnim);
    /// The first run that ends marks the panel open; the next one, the closing run, hides it.
    void AnimFinish();
    bool isActive() const { return _isActive; }

private:
    COMPONENT(FooterSubMenuBase, Component);

    Ref<AlphaTween> _tweenAlpha;
    Ref<PositionTween> _tweenPos;
    bool _isActive = false;
};

/// One button of a slide strip: it lights while the finger is over it, and fires when the finger lifts there.
class FooterSlideButton : public Component {
public:
    Event<> _onPress;

    void onHover();
    void notHover();
    void onPressed() { _onPress(); }

private:
    COMPONENT(FooterSlideButton, Component);
    void OnCreate() override;

    Ref<Button> _button;
    Ref<SceneObject> _image;
};

/// A strip that a long press opens: the player drags over its buttons and lets go on the one to fire.
class FooterSlideButtonManager : public Component, public DragListener {
public:
    void ButtonActive(bool active);
    void OnLongPress() { ButtonActive(true); }
    void OnDrag(PointerEvent& event) override;
    void OnRelese();
    Ref<FooterSlideButton> current() const { return _button; }

private:
    COMPONENT(FooterSlideButtonManager, Component);
    void OnCreate() override { ButtonActive(false); }

    Ref<SceneObject> _bgObject;
    std::vector<Ref<FooterSlideButton>> _buttonsList;
    Ref<FooterSlideButton> _button;
};

} // namespace drevan
