#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// What a control's graphics are multiplied by in each state.
struct ControlColors {
    Color normal{1, 1, 1, 1};
    Color highlighted{1.1f, 1.1f, 1.1f, 1};
    Color pressed{0.75f, 0.75f, 0.8f, 1};
    Color disabled{0.5f, 0.5f, 0.56f, 1};
    float multiplier = 1;
    /// Seconds. A press always shows at once.
    float fadeDuration = 0.12f;

    // What a control that takes no taps shows in place of its own colours, besides the tint: its face (a plain box on
    // its object) flat in one colour, with an edge of another, and its words in a third: the texts and icons on its
    // face, and its parts named "label" and "icon".
    std::optional<Color> disabledFace;
    std::optional<Color> disabledBorder;
    std::optional<Color> disabledWords;

    RECORD(ControlColors);
};

/// Base of everything that the player operates. It shows its state by tinting the graphics on and below its object,
/// other controls apart, and passes the selection on with the arrow keys.
class Control : public Component,
                public PointerDownListener,
                public PointerUpListener,
                public HoverListener,
                public PointerCancelListener,
                public SelectionListener,
                public NavigationListener {
public:
    /// One that is not looks disabled, and still keeps pointers from what lies behind it.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Enabled and interactable, in canvas groups that are too.
    bool operable() const;
    /// Shows the disabled look while it still takes taps: for a control whose tap on nothing to do is answered, as with
    /// the cancel sound.
    bool looksDisabled() const { return _looksDisabled; }
    void SetLooksDisabled(bool looksDisabled);

    const ControlColors& colors() const { return _colors; }
    void SetColors(const ControlColors& colors);

    /// False for one that is only a display: it is then tinted with the control around it.
    virtual bool ownsItsTint() const { return true; }

    /// Makes it the object that gets the keys.
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerCancel(PointerEvent& event) override { OnControlReleased(); }
    void OnDeselect(KeyEvent& event) override;
    void OnNavigate(KeyEvent& event) override;

    void OnEnable() override { ShowState(false); }
    void OnDisable() override;
    void OnDataChanged() override;
    void OnChildrenChanged() override;

protected:
    /// Whether a key may operate it: a dialog in front of it must stop keys as it stops taps.
    bool takesKeys() const;

private:
    COMPONENT(Control, Component);

    void OnControlReleased();
    Color StateTint() const;
    void ShowState(bool fade);
    void ApplyTint(Color tint);
    /// Lends the disabled colours to the face and the words, or takes them back.
    void ShowDisabledLook(bool always);
    Routine FadeTo(Color target);

    bool _interactable = true;
    bool _looksDisabled = false;
    ControlColors _colors;

    Color _tint;
    RoutineHandle _fade;
    int _pointersInside = 0;
    bool _held = false;
    bool _reachedByKeys = false;
    bool _disabledLookShown = false;
};

/// Base of the controls that act on a tap, or on the submit key.
class Clickable : public Control, public PointerClickListener {
public:
    /// As a tap would: nothing happens unless it is operable.
    void Click();

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmitKey(KeyEvent& event) override;

protected:
    virtual void OnClicked() = 0;
};

} // namespace drevan
