/*
 * Builds a column of text buttons from a row template and passes taps on to their callbacks.
 * MenuList creates each row, numbers it by its place in the list and keeps it; the row holds its
 * index and callbacks and runs them in OnClick.
 */
#include "home/menu/menu_list.h"

#include "engine/ui/text.h"
#include "ui/animation/all_alpha_animation.h"

namespace drevan {

SCHEMA(MenuListItem, OPTIONAL_FIELDS(_buttonText), HANDLERS(OnClick));
SCHEMA(MenuList, FIELDS(_menuListContent, _menuListItemTemplate), OPTIONAL_FIELDS(_anim));

void MenuListItem::SetData(int index, const std::string& text) {
    _index = index;
    if (_buttonText) {
        _buttonText->SetText(text);
    }
}

// Leaves a callback of the other kind untouched, so a row can carry both.
void MenuListItem::SetData(int index, const std::string& text, Callback<void()> onClick) {
    SetData(index, text);
    _onClick = std::move(onClick);
}

void MenuListItem::SetData(int index, const std::string& text, Callback<void(int)> onClickInt) {
    SetData(index, text);
    _onClickInt = std::move(onClickInt);
}

std::string MenuListItem::GetTitle() const {
    return _buttonText ? _buttonText->text() : std::string();
}

void MenuListItem::OnClick() {
    // Copies: a callback may fill the page anew and destroy this row.
    const auto onClick = _onClick;
    const auto onClickInt = _onClickInt;
    const int index = _index;
    // Both are called without a test although a row often has only one, so this relies on an empty
    // Callback doing nothing.
    onClick();
    onClickInt(index);
}

// The copy is switched on explicitly, so the template itself may stay inactive. It must carry a
// MenuListItem, since the callers use the result untested.
Ref<MenuListItem> MenuList::CreateMenuListItem() {
    const Ref<SceneObject> row = Instantiate(_menuListItemTemplate, _menuListContent);
    row->SetActive(true);
    return row->GetComponent<MenuListItem>();
}

Ref<MenuListItem> MenuList::AddMenuListItem(const std::string& text) {
    const Ref<MenuListItem> item = CreateMenuListItem();
    // The size before the push is the new row's index: the first row gets 0, the third gets 2.
    item->SetData(int(_menuListItem.size()), text);
    _menuListItem.push_back(item);
    return item;
}

Ref<MenuListItem> MenuList::AddMenuListItem(const std::string& text, Callback<void()> onClick) {
    const Ref<MenuListItem> item = AddMenuListItem(text);
    // The row is already in the list, so its own index is passed again; the current size would be
    // one too high.
    item->SetData(item->index(), text, std::move(onClick));
    return item;
}

Ref<MenuListItem> MenuList::AddMenuListItem(const std::string& text, Callback<void(int)> onClickInt) {
    const Ref<MenuListItem> item = AddMenuListItem(text);
    item->SetData(item->index(), text, std::move(onClickInt));
    return item;
}

// A row without a text component has the title "", so it matches an empty listTitle.
bool MenuList::IsCreateList(const std::string& listTitle) const {
    return std::ranges::any_of(_menuListItem,
                               [&](const Ref<MenuListItem>& item) { return item->GetTitle() == listTitle; });
}

} // namespace drevan
