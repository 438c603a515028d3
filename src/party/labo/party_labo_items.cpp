/*
 * Fills a laboratory slot with a material: it lists what the player owns less what other slots
 * hold, asks for confirmation, and hands the choice to the caller's click callback. SetData must
 * come first, since it stores the slot number and the shared slot map and then builds the list. A
 * tap on a material stores a pending action and moves to the dialog, whose two buttons run or drop
 * that action. While it is pending, Open leaves the list alone and the back key cancels the
 * dialog. The result dialog and the speech bubble, which runs on frame time, work on their own.
 */
#include "party/labo/party_labo_items.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "lists/sorting/filter_sort_util.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_player.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/long_press.h"
#include "ui/pages/modes/party.h"
#include "units/attachments/attachment_dialog.h"
#include "units/items/item_icon.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(PartyLaboSelectDialog, FIELDS(_itemIcon, _selectButton, _selectNumText), HANDLERS(OnEnter, OnCancel));
SCHEMA(PartyLaboItems,
       FIELDS(_scrollView, _iconTemplate, _contentParent, _sortButton, _sortButtonText, _selectDialog, _emptyText),
       HANDLERS(OnClickSort));
SCHEMA(PartyLaboResultDialog, FIELDS(_itemIcon, _itemNumText, _itemNameText), HANDLERS(OnClose));
SCHEMA(PartyLaboSpeakingWindow, FIELDS(_speakingList, _tweenScale, _speakingText), OPTIONAL_FIELDS(_updateTime),
       HANDLERS(OnTweenScaleEnd));

namespace {

void OpenItemDetail(const ItemData& item) {
    DialogManager::OpenAttachmentDialog(std::optional<ItemData>(item), true);
}

} // namespace

void PartyLaboSelectDialog::SetData(const ItemData& item, int materialNeedCount,
                                    Callback<void(const ItemData&)> onEnterCallback,
                                    Callback<void()> onCancelCallback) {
    _selectItem = item;
    _onEnterCallback = std::move(onEnterCallback);
    _onCancelCallback = std::move(onCancelCallback);
    // A material that needs none can be seen but never chosen.
    const bool selectable = materialNeedCount > 0 && item.num >= materialNeedCount;
    // With a need of 10 and 7 left, 7 >= 10 fails, so the button is hidden and the second text
    // shows both numbers. selectable() reads this button state back, so hiding the button for
    // another reason would change its answer too.
    _selectButton->object().SetActive(selectable);
    _selectNumText->SetText(Format(Localize(selectable ? "HO_LABO_17" : "HO_LABO_18"), materialNeedCount, item.num));
    _itemIcon->SetDetailtDialogData(item, Bind(&PartyLaboSelectDialog::OnLongPress));
}

bool PartyLaboSelectDialog::selectable() const {
    return _selectButton->object().active();
}

void PartyLaboSelectDialog::OnEnter() {
    Sound().PlaySeOk();
    if (_selectItem) {
        // Called through a copy, so the callable stays alive even if the call leads back to
        // SetData, which replaces the member.
        const auto enter = _onEnterCallback;
        enter(*_selectItem);
    }
}

void PartyLaboSelectDialog::OnCancel() {
    Sound().PlaySeCancel();
    const auto cancel = _onCancelCallback;
    cancel();
}

void PartyLaboSelectDialog::OnLongPress(const ItemData& /*item*/) {
    if (_selectItem) {
        OpenItemDetail(*_selectItem);
    }
}

void PartyLaboItems::SetData(int buttonNo, bool isRegist, std::shared_ptr<LaboRegistered> registered,
                             ClickCallback onClick, PartyLabo::FilterSortCallback onClickFilterSort) {
    _buttonNo = buttonNo;
    _isRegist = isRegist;
    _registeredItem = std::move(registered);
    _onClick = std::move(onClick);
    _clickFilterSort = std::move(onClickFilterSort);
    ChangeMode();
}

void PartyLaboItems::Open() {
    // A pending choice means the dialog is over this page. Opening again then must not rebuild the
    // list, which would also scroll it back to the top.
    if (_infoSelectAction) {
        return;
    }
    Super::Open();
    // The first opening uses the list that SetData has built. Later ones rebuild it, as the owned
    // counts may have changed in between.
    if (_init) {
        ChangeMode();
    }
    _init = true;
}

void PartyLaboItems::Close() {
    // A pending action left here would make the next Open return early and never show the page.
    _infoSelectAction = nullptr;
    Super::Close();
}

void PartyLaboItems::BackKeyClose() {
    // With the dialog up, the back key counts as its cancel button, which plays the sound itself
    // and returns to the list.
    if (_infoSelectAction) {
        _selectDialog->OnCancel();
        return;
    }
    Sound().PlaySeCancel();
    TransitTo(transit::Party_Labo);
}

void PartyLaboItems::TransitTo(TransitMode mode) {
    if (_mpb) {
        _mpb->TransitTo(mode);
    }
}

void PartyLaboItems::ChangeMode() {
    InitItemCatalog(true);
    _sortButton->object().SetActive(true);
    _sortButtonText->SetText(Localize("HO_SOT_02"));
}

bool PartyLaboItems::IsDispItem(const ItemData& item) {
    return item.num > 0 && item.IsDispItemPossess();
}

// Counts what the other slots reserve. This slot is left out, so its own material stays available
// to it. With a need of 10 and the item in slots 1, 2 and 3, slot 1 gets 2 * 10 = 20.
int PartyLaboItems::GetRegisteredSameItemCount(const ItemData& item) const {
    if (!_registeredItem) {
        return 0;
    }
    const auto slots = std::ranges::count_if(
        *_registeredItem, [&](const auto& entry) { return entry.first != _buttonNo && entry.second == item.id; });
    return int(slots) * PlayerHub().GetLaboNeedItemCount(&item);
}

std::vector<ItemData> PartyLaboItems::CreateMasterList(bool isBuildUpItem) const {
    std::vector<ItemData> list;
    for (const ItemData& owned :
         FilterSortUtil::GetFilterItemList(Player().ItemList(), FiltersHub().filters.laboItemFilter)) {
        if (!IsDispItem(owned) || owned.IsKind(ItemKind::EquipMaterial) != isBuildUpItem) {
            continue;
        }
        const auto row = owned.GetItemInfo();
        // The entry is built with no amount, then given what is left for this slot. Owning 20 with
        // 20 reserved leaves 0: the material is still listed, but the dialog offers no button for
        // it.
        ItemData material(row ? row->kind : owned.category, row ? row->id : owned.id, 0, 0);
        material.num = owned.num - GetRegisteredSameItemCount(owned);
        list.push_back(material);
    }
    return list;
}

void PartyLaboItems::UpdateEmpty(bool isEnable) {
    // The notice needs both an empty list and an unfilled slot. Its text depends on whether a
    // filter is set, as the filter itself may be what hides everything.
    const bool slotEmpty = !_registeredItem || !_registeredItem->contains(_buttonNo);
    _emptyText->object().SetActive(isEnable && slotEmpty);
    _emptyText->SetText(
        Localize(FiltersHub().filters.laboItemFilter == PartyLabo::kFilterReset ? "HO_LABO_26" : "HO_SOT_80"));
}

Ref<ItemIcon> PartyLaboItems::IconAt(size_t index) {
    // Icons are pooled: the list grows to the largest size needed and is reused after that. Each
    // one gets its long press here, once, when it is created.
    while (_items.size() <= index) {
        const Ref<SceneObject> copy = Instantiate(_iconTemplate, _contentParent);
        copy->SetActive(true);
        const Ref<ItemIcon> icon = copy->GetComponentInTree<ItemIcon>();
        AddLongPressEvent(icon);
        _items.push_back(icon);
    }
    _items[index]->object().SetActive(true);
    return _items[index];
}

void PartyLaboItems::AddLongPressEvent(const Ref<ItemIcon>& icon) {
    // The icon's own layout may already lead its long press to the icon; a second listener would open the detail
    // twice.
    const auto longPress = icon->object().GetComponentInTree<LongPress>();
    if (longPress && longPress->_onLongPress.empty()) {
        longPress->_onLongPress.Add(Bind([icon] { icon->OnLongPress(); }));
    }
}

void PartyLaboItems::InitItemCatalog(bool isBuildUpItem) {
    Marquee::Set(Localize("HO_LABO_20"));
    const std::vector<ItemData> list = CreateMasterList(isBuildUpItem);
    UpdateEmpty(list.empty());
    _scrollView->object().SetActive(true);
    size_t used = 0;
    // A filled slot puts a remove icon first, so the materials start at index 1 instead of 0. It
    // carries no item, and its tap goes to RemoveItem.
    if (_isRegist) {
        const Ref<ItemIcon> remove = IconAt(used++);
        remove->SetData(std::nullopt, Bind(&PartyLaboItems::RemoveItem), {});
        remove->SetInteractable(true);
    }
    for (const ItemData& material : list) {
        const Ref<ItemIcon> icon = IconAt(used++);
        icon->SetLaboData(material, PlayerHub().GetLaboNeedItemCount(&material), Bind(&PartyLaboItems::InputItemCount),
                          Bind(&PartyLaboItems::OnLongPress));
    }
    // Icons left from a longer list are hidden, not destroyed. After 8 icons, a list of 5 hides
    // indexes 5 to 7, and IconAt shows them again when needed.
    for (size_t i = used; i < _items.size(); ++i) {
        _items[i]->object().SetActive(false);
    }
    // Movement is stopped before the jump, or a scroll still gliding could carry the new list away
    // from its top.
    _scrollView->StopMovement();
    _scrollView->ScrollToTop();
}

void PartyLaboItems::InputItemCount(const ItemData& item) {
    Sound().PlaySeOk();
    _infoSelectAction = Bind([this, item] {
        const auto onClick = _onClick;
        // Cleared before the callback, so that a page opened from it finds no pending choice. The
        // dialog runs a copy of this action, which keeps the captured item alive after the member
        // is emptied.
        _infoSelectAction = nullptr;
        onClick(item, _buttonNo);
    });
    _selectDialog->SetData(item, PlayerHub().GetLaboNeedItemCount(&item), Bind([this](const ItemData&) {
                               const auto select = _infoSelectAction;
                               select();
                           }),
                           Bind([this] {
                               // The action is still set during the transition, so an Open that it
                               // causes returns early and keeps the list and its scroll position.
                               TransitTo(transit::Party_LaboItems);
                               _infoSelectAction = nullptr;
                           }));
    TransitTo(transit::Party_LaboItemDialog);
}

void PartyLaboItems::RemoveItem(const ItemData& /*item*/) {
    Sound().PlaySeCancel();
    const auto onClick = _onClick;
    // An empty item tells the callback to clear the slot.
    onClick(std::nullopt, _buttonNo);
}

void PartyLaboItems::OnLongPress(const ItemData& item) {
    OpenItemDetail(item);
}

void PartyLaboItems::OnClickSort() {
    const auto sort = _clickFilterSort;
    sort();
}

void PartyLaboResultDialog::SetData(const ItemData& item, Callback<void()> onEnterCallback) {
    _itemNumText->SetText(Format("{0}{1}", Localize("HO_GSA_12"), item.num));
    _itemNameText->SetText(item.name);
    _itemIcon->SetDetailtDialogData(item, {});
    _onEnterCallback = std::move(onEnterCallback);
}

void PartyLaboResultDialog::OnClose() {
    Sound().PlaySeCancel();
    const auto enter = _onEnterCallback;
    enter();
}

void PartyLaboSpeakingWindow::OnBegin() {
    _speakingIndex = 0;
    if (!_speakingList.empty()) {
        _speakingText->SetText(Localize(_speakingList.front()));
    }
    _isWaiting = false;
    _pastTime = 0;
}

// The wait starts when the bubble has finished growing, so the time a line stays up does not
// include its animation.
void PartyLaboSpeakingWindow::OnTweenScaleEnd() {
    _isWaiting = true;
    _pastTime = 0;
}

void PartyLaboSpeakingWindow::OnFrame() {
    if (!_isWaiting) {
        return;
    }
    _pastTime += Clock::delta();
    if (_pastTime >= _updateTime) {
        _pastTime = 0;
        SetSpeakingWindow();
    }
}

void PartyLaboSpeakingWindow::SetSpeakingWindow() {
    for (const Ref<ScaleTween>& tween : _tweenScale) {
        // The bubble shrinks to nothing before its tween restarts, so the new line grows in from
        // zero.
        tween->object().SetLocalScale({0, 0, 1});
        tween->Restart();
    }
    if (!_speakingList.empty()) {
        // Wraps at the end: with 3 lines, index 2 gives (2 + 1) % 3 = 0. A single line repeats
        // itself.
        _speakingIndex = (_speakingIndex + 1) % int(_speakingList.size());
        _speakingText->SetText(Localize(_speakingList[size_t(_speakingIndex)]));
    }
    Sound().PlaySeSwipe();
    // OnFrame stays idle until OnTweenScaleEnd sets this again; without that call the bubble would
    // stop at this line.
    _isWaiting = false;
}

void PartyLaboSpeakingWindow::NextSpeaking() {
    _isWaiting = true;
    // Fills the wait instead of changing the line here. The next OnFrame finds the time reached
    // and goes through the usual change, even if the tween was still running.
    _pastTime = _updateTime;
}

} // namespace drevan
