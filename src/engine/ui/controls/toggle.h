#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace drevan {

class ToggleGroup;

/// A control that is on or off: a check box, or in a group a radio button, tab or page dot.
class Toggle final : public Clickable {
public:
    /// When the value changes, by a tap or by code.
    Event<bool> onValueChanged;
    /// After every tap, changed or not, and never for code: the event for tabs.
    Event<bool> onClick;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    /// Without its own `onValueChanged`.
    void SetIsOnQuietly(bool isOn) { Set(isOn, false); }

    /// The one it was given, or else the nearest above it.
    Ref<ToggleGroup> group() const;
    /// With none it stands alone, whatever is above it.
    void SetGroup(Ref<ToggleGroup> group);

    void OnCreate() override { ShowLooks(); }
    void OnEnable() override;

private:
    COMPONENT(Toggle, Clickable);
    void OnClicked() override;

    void Set(bool isOn, bool notify);
    void ShowLooks();

    bool _isOn = false;
    /// Shown only while on, and only while off.
    Ref<SceneObject> _onLook;
    Ref<SceneObject> _offLook;
    Ref<ToggleGroup> _group;
    bool _alone = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap on the toggle that is on turns it off.
    bool allowNone = false;

    /// The toggle that is on, or none.
    Ref<Toggle> chosen();
    void TurnAllOff() { TurnOffExcept(nullptr); }

private:
    COMPONENT(ToggleGroup, Component);
    friend class Toggle;

    std::vector<Ref<Toggle>> Members();
    void Choose(Toggle& toggle);
    void TurnOffExcept(const Toggle* kept);

    /// It may lie outside this object's tree.
    Ref<Toggle> _lastChosen;
};

} // namespace drevan
