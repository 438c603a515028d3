#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace drevan {

class Text;
class UiRect;

/// Shows one of several texts, and on a tap a list to choose another from.
class Dropdown final : public Clickable {
public:
    /// When the index changes, by the player or by code.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }

    /// The index of the chosen option; 0 when there are none.
    int value() const { return _value; }
    void SetValue(int index);

    bool isOpen() const { return bool(_popup); }
    void Open();
    void Close();

    /// An open list takes the key, so that it closes only the list.
    void OnCancelKey(KeyEvent& event) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    COMPONENT(Dropdown, Clickable);
    void OnClicked() override { Open(); }

    int Limited(int index) const { return Clamp(index, 0, std::max(0, int(_options.size()) - 1)); }
    void ShowCaption();
    void FillList(UiRect& list);
    void PlaceList(UiRect& list);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _label;
    /// The hidden pattern of the list, at its greatest height. In a column in it stands a toggle with a text, which
    /// is the pattern of a row.
    Ref<UiRect> _list;

    Ref<SceneObject> _popup;
};

} // namespace drevan
