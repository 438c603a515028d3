#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AllAlphaAnimation;
class Text;

/// One row of a menu list.
class MenuListItem : public Component {
public:
    /// The text is set only when the row has a text.
    void SetData(int index, const std::string& text);
    void SetData(int index, const std::string& text, Callback<void()> onClick);
    void SetData(int index, const std::string& text, Callback<void(int)> onClickInt);

    int index() const { return _index; }
    std::string GetTitle() const;
    /// Runs the plain callback, then the one that takes the row's index.
    void OnClick();

private:
    COMPONENT(MenuListItem, Component);

    Ref<Text> _buttonText;
    int _index = 0;
    Callback<void()> _onClick;
    Callback<void(int)> _onClickInt;
};

/// A column of text buttons, on which the menu's pages are built. A page makes a fresh list each time it is filled.
class MenuList : public Component {
public:
    /// Starts a new, empty row list; rows made before stay where they are.
    void Init() { _menuListItem.clear(); }
    Ref<MenuListItem> AddMenuListItem(const std::string& text);
    Ref<MenuListItem> AddMenuListItem(const std::string& text, Callback<void()> onClick);
    Ref<MenuListItem> AddMenuListItem(const std::string& text, Callback<void(int)> onClickInt);

    Ref<AllAlphaAnimation> GetAnimation() const { return _anim; }
    /// Whether a row has exactly that text.
    bool IsCreateList(const std::string& listTitle) const;
    const std::vector<Ref<MenuListItem>>& items() const { return _menuListItem; }

private:
    COMPONENT(MenuList, Component);
    Ref<MenuListItem> CreateMenuListItem();

    Ref<AllAlphaAnimation> _anim;
    Ref<SceneObject> _menuListContent;
    Ref<SceneObject> _menuListItemTemplate;
    std::vector<Ref<MenuListItem>> _menuListItem;
};

} // namespace drevan
