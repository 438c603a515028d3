/*
 * Runs the footer's pop-up panels and its slide strip. A panel's tweens report back through
 * AnimFinish, which flips between open and closed, so it must be called once for each finished
 * run. On the strip, OnDrag keeps the button under the finger in _button, and OnRelese fires that
 * one and folds the strip away.
 */
#include "home/footer/footer_sub_menu.h"

#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/pointer_event.h"

namespace drevan {

SCHEMA(FooterSubMenuBase, FIELDS(_tweenAlpha, _tweenPos), HANDLERS(AnimFinish));
SCHEMA(FooterSlideButton, FIELDS(_image), OPTIONAL_FIELDS(_onPress, _button), HANDLERS(onPressed));
SCHEMA(FooterSlideButtonManager, FIELDS(_bgObject, _buttonsList), HANDLERS(OnLongPress, OnRelese));

void FooterSubMenuBase::Open() {
    object().SetActive(true);
    for (Tweener* tween : {static_cast<Tweener*>(_tweenAlpha.get()), static_cast<Tweener*>(_tweenPos.get())}) {
        // Rewound first, so that an opening plays from the start whatever the last run left.
        tween->ResetToStart();
        tween->PlayForward();
    }
}

void FooterSubMenuBase::Close(bool isNotAnim) {
    if (isNotAnim) {
        _tweenAlpha->ResetToStart();
        _tweenPos->ResetToStart();
        AnimFinish();
        return;
    }
    _tweenAlpha->PlayReverse();
    _tweenPos->PlayReverse();
}

void FooterSubMenuBase::AnimFinish() {
    if (_isActive) {
        _isActive = false;
        object().SetActive(false);
    } else {
        _isActive = true;
    }
}

void FooterSlideButton::OnCreate() {
    _image->SetActive(false);
}

void FooterSlideButton::onHover() {
    _image->SetActive(true);
}

void FooterSlideButton::notHover() {
    _image->SetActive(false);
}

void FooterSlideButtonManager::ButtonActive(bool active) {
    for (const Ref<FooterSlideButton>& button : _buttonsList) {
        button->object().SetActive(active);
    }
    _bgObject->SetActive(active);
}

void FooterSlideButtonManager::OnDrag(PointerEvent& event) {
    _button = nullptr;
    for (const Ref<SceneObject>& hovered : event.hovered) {
        for (const Ref<FooterSlideButton>& button : _buttonsList) {
            if (hovered && &button->object() == hovered.get()) {
                _button = button;
                button->onHover();
            } else if (button != _button) {
                button->notHover();
            }
        }
    }
}

void FooterSlideButtonManager::OnRelese() {
    // Emptied before the event fires, so a second release without a drag fires nothing.
    if (const auto pressed = std::exchange(_button, nullptr)) {
        pressed->onPressed();
    }
    ButtonActive(false);
}

} // namespace drevan
