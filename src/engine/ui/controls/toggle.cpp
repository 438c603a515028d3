/*
 * Switches a control between two looks and lets a group hold one choice. Changes go through `Set`;
 * switching on calls the group's `Choose`, which turns the other members off by the same path and
 * then remembers the newcomer.
 */
#include "engine/ui/controls/toggle.h"

namespace drevan {

SCHEMA(Toggle, FIELDS(_isOn, _alone, onValueChanged, onClick), OPTIONAL_FIELDS(_onLook, _offLook, _group),
       HANDLERS(SetIsOn));
SCHEMA(ToggleGroup, FIELDS(allowNone));

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

Ref<ToggleGroup> Toggle::group() const {
    // `_alone` stops the search upwards, so a group set to null is not replaced by one above.
    return _group || _alone ? _group : object().GetComponentAbove<ToggleGroup>();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    _group = group;
    _alone = !group;
    if (group && _isOn) {
        group->Choose(*this);
    }
}

void Toggle::OnEnable() {
    Super::OnEnable();
    const auto mine = group();
    if (!mine || !_isOn) {
        return;
    }
    // A choice made while this one was hidden holds.
    const Ref<Toggle> other = mine->_lastChosen;
    if (other && other != this && other->isOn() && other->group() == mine) {
        Set(false, false);
    } else {
        mine->_lastChosen = this;
    }
}

void Toggle::OnClicked() {
    const auto mine = group();
    // In a group without `allowNone`, tapping the toggle that is on changes nothing, yet `onClick`
    // still follows.
    SetIsOn(!_isOn || (mine && !mine->allowNone));
    onClick(_isOn);
}

void Toggle::Set(bool isOn, bool notify) {
    if (_isOn == isOn) {
        return;
    }
    _isOn = isOn;
    ShowLooks();
    // Only switching on reaches the group, so members being turned off do not call back into
    // `Choose`. Their events come before this one's.
    if (const auto mine = group(); mine && isOn) {
        mine->Choose(*this);
    }
    if (notify) {
        onValueChanged(isOn);
    }
}

void Toggle::ShowLooks() {
    if (_onLook) {
        _onLook->SetActive(_isOn);
    }
    if (_offLook) {
        _offLook->SetActive(!_isOn);
    }
}

std::vector<Ref<Toggle>> ToggleGroup::Members() {
    auto members = object().GetComponentsInTree<Toggle>(Include::Inactive);
    // Often in the tree already; a second visit is harmless, as turning off twice does nothing.
    members.push_back(_lastChosen);
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return !toggle || toggle->group() != this; });
    return members;
}

Ref<Toggle> ToggleGroup::chosen() {
    for (const auto& toggle : Members()) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::Choose(Toggle& toggle) {
    TurnOffExcept(&toggle);
    _lastChosen = toggle;
}

void ToggleGroup::TurnOffExcept(const Toggle* kept) {
    for (const auto& toggle : Members()) {
        if (toggle && toggle != kept) {
            toggle->SetIsOn(false);
        }
    }
}

} // namespace drevan
