/*
 * Runs the laboratory page, from filling five material slots to showing the composed item. The
 * material list reports each choice to SelectItem, which updates the slot, the shared slot map,
 * the icons and the buttons. Composing takes a snapshot of the counts for the confirmation dialog
 * and builds the request from that same snapshot. A successful answer replaces the item data,
 * empties the slots and starts an animation with the controls locked; its end unlocks them and
 * opens the result dialog, which leads back to the page.
 */
#include "party/labo/party_labo.h"

#include "api/addresses.h"
#include "api/user_auth_info.h"
#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "data/text/localize.h"
#include "engine/core/json.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "party/labo/labo_calls.h"
#include "party/labo/party_labo_items.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "shell/game_manager.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_player.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_navigator.h"
#include "units/items/item_icon.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(LaboResearch, FIELDS(item_id, item_num));
SCHEMA(Request_labo_research, FIELDS(userId, uuid, accessKey, materials));
SCHEMA(Response_labo_research, FIELDS(resultItems, items));
SCHEMA(PartyLabo,
       FIELDS(_itemIcon, _resetButton, _resetButtonAlpha, _composeButton, _composeButtonAlpha, _resultRoot,
              _successAnim, _resultDialog, _speakingWindow),
       HANDLERS(OnClickBaseIcon, OnClickItemIcon, OnClickResetButton, OnClickComposeButton, OnExchangeListButton,
                OnBodyTouch));

void PartyLabo::SetData(Ref<PartyLaboItems> partyLaboItems, FilterSortCallback clickFilterSort, Callback<void()> onBack,
                        Ref<Camera> effectBackCamera, Ref<Camera> effectFrontCamera, Ref<UiRect> effectScaleCanvas) {
    _partyLaboItems = std::move(partyLaboItems);
    _clickFilterSort = std::move(clickFilterSort);
    _onBackCallback = std::move(onBack);
    _effectBackCamera = std::move(effectBackCamera);
    _effectFrontCamera = std::move(effectFrontCamera);
    _effectScaleCanvas = std::move(effectScaleCanvas);
    // Clearing the slots does not touch the buttons, so UpdateComposeButton has to follow, here
    // and wherever else the slots are cleared.
    ClearSelectedItem();
    UpdateComposeButton();
    Marquee::Set(Localize("HO_LABO_19"));
}

void PartyLabo::Open() {
    Super::Open();
    _speakingWindow->object().SetActive(true);
}

void PartyLabo::Close() {
    _speakingWindow->object().SetActive(false);
    // The texture is kept between compositions while the page is open; dropping it here makes the
    // next opening's first success load it again.
    _newMaterialTexture = nullptr;
    _resultRoot->SetActive(false);
    Super::Close();
}

void PartyLabo::BackKeyClose() {
    // The action is set only while the result dialog is open, so the back key then closes the
    // dialog and not the page.
    if (_resultSelectAction) {
        _resultDialog->OnClose();
        return;
    }
    // The call goes through a copy, so it stays valid even if the callback member is replaced
    // while it runs.
    const auto back = _onBackCallback;
    back();
}

void PartyLabo::TransitTo(TransitMode mode) {
    if (_mpb) {
        _mpb->TransitTo(mode);
    }
}

void PartyLabo::OnClickBaseIcon(int buttonNo) {
    Sound().PlaySeOk();
    OpenLaboItem(buttonNo, false);
}

void PartyLabo::OnClickItemIcon(int buttonNo) {
    Sound().PlaySeOk();
    OpenLaboItem(buttonNo, true);
}

void PartyLabo::OpenLaboItem(int buttonNo, bool isRegist) {
    if (!_partyLaboItems) {
        return;
    }
    TransitTo(transit::Party_LaboItems);
    // The list gets the shared slot map itself, not a copy, along with the slot number that it
    // hands back to SelectItem.
    _partyLaboItems->SetData(
        buttonNo, isRegist, _registeredItem,
        Bind([this](std::optional<ItemData> item, int slot) { SelectItem(std::move(item), slot); }), _clickFilterSort);
}

void PartyLabo::ClearSelectedItem() {
    for (size_t i = 0; i < _selectedItemData.size(); ++i) {
        _selectedItemData[i].reset();
        // The icons come from the layout and can be fewer than the slots, so the two sizes are
        // checked separately.
        if (i < _itemIcon.size()) {
            _itemIcon[i]->object().SetActive(false);
        }
    }
    // Emptied in place rather than replaced, so that whoever shares the map sees the change too.
    _registeredItem->clear();
}

void PartyLabo::SelectItem(std::optional<ItemData> selectedItem, int buttonNo) {
    // A slot number out of range changes nothing, not even the page.
    if (!IsValidIndex(_selectedItemData, buttonNo)) {
        return;
    }
    _selectedItemData[size_t(buttonNo)] = selectedItem;
    if (IsValidIndex(_itemIcon, buttonNo)) {
        _itemIcon[size_t(buttonNo)]->object().SetActive(selectedItem.has_value());
    }
    // Erasing first keeps only filled slots in the map: choosing item 7 for slot 2 leaves 2 -> 7,
    // and choosing none leaves no entry for slot 2.
    _registeredItem->erase(buttonNo);
    if (selectedItem) {
        (*_registeredItem)[buttonNo] = selectedItem->id;
    }
    // All icons are redrawn, because a change in one slot alters the count shown in later slots
    // that hold the same material.
    UpdateIcon();
    UpdateComposeButton();
    TransitTo(transit::Party_Labo);
}

void PartyLabo::UpdateComposeButton() {
    // With no slot filled both buttons are off; with one to four only reset works; with all five
    // compose works as well.
    const auto filled = std::ranges::count_if(_selectedItemData, [](const auto& slot) { return slot.has_value(); });
    _resetButton->SetInteractable(filled > 0);
    _resetButtonAlpha->FlashAnim(filled < 1);
    const bool full = filled == MATERIAL_FIX_COUNT;
    _composeButton->SetInteractable(full);
    _composeButtonAlpha->FlashAnim(!full);
}

void PartyLabo::UpdateIcon() {
    const ItemDataDxList counts = GetVariableItemNum();
    for (size_t i = 0; i < _selectedItemData.size() && i < _itemIcon.size(); ++i) {
        _itemIcon[i]->object().SetActive(_selectedItemData[i].has_value());
        // An entry is present exactly where the slot is filled, so this check also covers the
        // dereference of the slot below.
        if (!counts[i]) {
            continue;
        }
        ItemData material = *_selectedItemData[i];
        // The icon shows what is left for this slot once earlier slots with the same material have
        // taken their share, not the total held.
        material.num = counts[i]->beforeNum;
        _itemIcon[i]->SetLaboData(material, PlayerHub().GetLaboNeedItemCount(&material), {}, {});
    }
}

int PartyLabo::GetOriginalItemNum(int itemId) {
    // An item the player does not hold counts as 0.
    const ItemData* held = Player().GetItemFromId(itemId);
    return held ? held->num : 0;
}

// Works through the slots in order and chains the counts of equal materials. With 10 held and 3
// needed per slot, the same material in slots 0 and 2 gives 10 -> 7 for slot 0 and 7 -> 4 for slot
// 2. Empty slots stay empty in the result, so its indexes match the slots.
ItemDataDxList PartyLabo::GetVariableItemNum() const {
    ItemDataDxList counts(MATERIAL_FIX_COUNT);
    for (size_t i = 0; i < _selectedItemData.size(); ++i) {
        const auto& slot = _selectedItemData[i];
        if (!slot) {
            continue;
        }
        ItemDataDx entry(*slot);
        entry.beforeNum = GetOriginalItemNum(slot->id);
        // Searches backwards and stops at the nearest equal material, whose afterNum already
        // includes all slots before it. For slot 2 it looks at 1, then 0; for slot 0 the body does
        // not run.
        for (size_t earlier = i; earlier-- > 0;) {
            if (counts[earlier] && counts[earlier]->id == slot->id) {
                entry.beforeNum = counts[earlier]->afterNum;
                break;
            }
        }
        entry.afterNum = entry.beforeNum - PlayerHub().GetLaboNeedItemCount(&*slot);
        counts[i] = entry;
    }
    return counts;
}

void PartyLabo::OnClickResetButton() {
    Sound().PlaySeCancel();
    ClearSelectedItem();
    UpdateComposeButton();
}

void PartyLabo::OnClickComposeButton() {
    const auto dialog = DialogManager::CreateItemConfirmCommonDialog();
    if (!dialog) {
        return;
    }
    _confirmDialog = dialog;
    // Held in a member because the dialog is given its address and RequestLaboCompose reads it
    // after this function has returned.
    _composeItemDataDx = GetVariableItemNum();
    dialog->CreateDialog(Localize("HO_LABO_12"), Localize("HO_LABO_13"), ItemConfirmCommonDialog::ButtonType::NoYes,
                         &_composeItemDataDx, Bind(&PartyLabo::RequestLaboCompose));
}

void PartyLabo::RequestLaboCompose() {
    std::vector<LaboResearch> materials;
    // Each filled slot sends its own entry, so a material used in two slots appears twice and is
    // not summed.
    for (const auto& entry : _composeItemDataDx) {
        if (entry) {
            materials.push_back({entry->id, PlayerHub().GetLaboNeedItemCount(&*entry)});
        }
    }
    Request_labo_research request;
    request.userId = QvApi::AuthInfo().userId;
    request.uuid = QvApi::AuthInfo().uuid;
    request.accessKey = QvApi::AuthInfo().accessKey;
    request.materials = ToJson(materials);
    QvApi::Call_laboratory_research(request,
                                    Bind([this](bool success, std::shared_ptr<Response_labo_research> response) {
                                        // A refusal leaves the slots, the confirmation and the page as they were.
                                        if (!success) {
                                            return;
                                        }
                                        _resultRoot->SetActive(true);
                                        // The item list is replaced before the slots are cleared,
                                        // so the next selection counts from the stock left after
                                        // the composition.
                                        Player().SetItemList(response->items);
                                        if (_confirmDialog) {
                                            _confirmDialog->ReleaseDialog();
                                        }
                                        _confirmDialog = nullptr;
                                        ClearSelectedItem();
                                        UpdateComposeButton();
                                        StartRoutine(StartNewMaterialEffect(response->resultItems));
                                    }));
}

// Switches the header and footer, the event system and the back key together.
// StartNewMaterialEffect turns them off and FinishAnim turns them on again, so every path through
// the animation has to end in FinishAnim.
void PartyLabo::ControlSystem(bool active) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().DispHeaderFooter(active);
    }
    GameManager::Instance().SetEventSystem(active);
    IsBackKeyEnable = active;
}

// The item is taken by value because the routine can be suspended while the texture loads, after
// the response handler has returned. The controls are locked before that wait, so the player
// cannot act on the page during it.
Routine PartyLabo::StartNewMaterialEffect(SeverItemData item) {
    ControlSystem(false);
    if (!_newMaterialTexture) {
        co_await AssetBundleLoadManager::LoadTextureText(
            "language/{0}/texture/text/buildup_text_10",
            Bind([this](std::shared_ptr<Texture> texture) { _newMaterialTexture = std::move(texture); }));
    }
    // Stored for FinishAnim, which the animation calls without arguments.
    _responseItem = item;
    NextAnim();
}

void PartyLabo::NextAnim() {
    // The callbacks and the texture are handed over before the object is activated, so they are in
    // place when the animation starts.
    _successAnim->SetData(Bind(&PartyLabo::FinishAnim), _newMaterialTexture, Bind(&PartyLabo::PlaySuccessBackEffect),
                          Bind(&PartyLabo::PlaySuccessFrontEffect));
    _successAnim->object().SetActive(true);
    Sound().PlayJingle(JingleInfoId::BuildUpSuccess);
}

void PartyLabo::PlaySuccessBackEffect() {
    // Without a camera or scale canvas only the effect is dropped; the animation goes on.
    if (_effectBackCamera && _effectScaleCanvas) {
        EffectManager::Instance().CreateEffect("eff_hm0301_02", _effectBackCamera, object().rect(),
                                               UIVFXLayer::HomeBackOfUI,
                                               LumoClampScreen::Clamp(*_effectScaleCanvas, LumoClampScreen::Shrink));
    }
}

void PartyLabo::PlaySuccessFrontEffect() {
    if (_effectFrontCamera && _effectScaleCanvas) {
        EffectManager::Instance().CreateEffect("eff_hm0301_01", _effectFrontCamera, object().rect(),
                                               UIVFXLayer::HomeFrontOfUI,
                                               LumoClampScreen::Clamp(*_effectScaleCanvas, LumoClampScreen::Shrink));
    }
}

void PartyLabo::FinishAnim() {
    ControlSystem(true);
    if (_responseItem) {
        OpenResultDialog(*_responseItem);
    }
    // Once the item is cleared, another call of FinishAnim would not open a second result dialog.
    _responseItem.reset();
}

void PartyLabo::OpenResultDialog(const SeverItemData& item) {
    Sound().PlaySeOk();
    TransitTo(transit::Party_LaboResultDialog);
    // Clearing the action gives the back key its normal use again; the result is then hidden and
    // the laboratory page comes back.
    _resultSelectAction = Bind([this] {
        _resultSelectAction = nullptr;
        _resultRoot->SetActive(false);
        TransitTo(transit::Party_Labo);
    });
    _resultDialog->SetData(ItemData(item), _resultSelectAction);
}

void PartyLabo::OnExchangeListButton() {
    Sound().PlaySeOk();
    CreateExchangeListDialog();
}

void PartyLabo::CreateExchangeListDialog() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeLaboWebViewURL("info/laboratory"), DialogSizeType::L,
                                            Localize("HO_GSA_02"), Localize("HO_BTN_04"));
}

void PartyLabo::OnBodyTouch() {
    _speakingWindow->NextSpeaking();
}

} // namespace drevan
