#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Graphic;
class Image;
class Text;

/// The parts of one button of a dialog.
struct DialogButton {
    Ref<SceneObject> obj;
    Ref<Image> bg;
    Ref<Text> buttonText;

    RECORD(DialogButton);
};

/// A dialog's button with a check box.
struct DialogCheckButton : DialogButton {
    static constexpr std::string_view NAME_IMAGE_BUTTON_SELECT = "btn_10";
    static constexpr std::string_view NAME_IMAGE_BUTTON_UNSELECT = "btn_back_01";
    static constexpr Color COLOR_TOGGLE_OFF = Color::FromBytes(122, 122, 122);
    static constexpr Color COLOR_TOGGLE_ON = Color::FromBytes(32, 239, 241);

    Ref<Image> checkBox;
    /// An image or an icon.
    Ref<Graphic> checkBoxMark;
    bool toggle = false;

    void SelectBg() const;
    void UnSelectBg() const;

    // These colour the mark and leave `toggle` alone.
    void ToggleOn() const;
    void ToggleOff() const;

    /// Shows `toggle`.
    void ResetToggle() const;
    void ResetToggle(bool on);
    void OnToggle() { ResetToggle(!toggle); }

    RECORD(DialogCheckButton, DialogButton);
};

} // namespace drevan
