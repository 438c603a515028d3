/*
 * Keeps the PvP soul count and the choice of how many souls a battle spends, and runs the dialog
 * for using cradle boosts. OnFrame recounts the souls from the stock and time stored in the shared
 * invasion model, so the buttons and the battle check on the top page read a current number. A
 * change of choice goes through SetRateSoul, which writes it to the shared PvP data and the save
 * and redraws the flames and medal rate. The item dialog fills pooled rows, and a row either asks
 * for itself or hands the question to the reuse callback before it sends the use request.
 */
#include "pvp/top/pvp_soul_manager.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gacha/shop/hub/shop_manager.h"
#include "gacha/shop/hub/shop_pages.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "pvp/pvp_data_info.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_player.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/widgets/text_fade_changer.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_effects.h"
#include "units/items/item_info.h"
#include "units/master/master_data_holder.h"

#include <fmt/format.h>

namespace drevan {

// _recoveryTimeText and _recovaryButtonObj may be left unset, so the code tests both before use.
// The button can also be handed in later through SetRecoveryButton, as the top page does.
SCHEMA(PvPSoulManager, FIELDS(_soulObjs, _soulCountText, _soulRateText),
       OPTIONAL_FIELDS(_soulRateTitleText, _recoveryTimeText, _recovaryButtonObj),
       HANDLERS(OnClickSoul, OnClickPlus, OnClickMinus, OnClickRecoverSoul));
SCHEMA(PvPItemListItem, FIELDS(_itemImage, _numText, _nameText, _messageText), HANDLERS(OnClickUseButton));
SCHEMA(PvPItemDialog, FIELDS(_itemTemplate, _contentRoot, _emptyWindow), HANDLERS(OnClickToStore));

namespace {

constexpr float kUnownedFlameAlpha = 0.35f;
// The order here is also the order of the rows in the item dialog.
constexpr std::array kCradleBoosts = {ItemKind::CradleAppearanceRate, ItemKind::CradleOpenRate};

// Gives null while no invasion data is shared. Otherwise it points into the shared model, so what
// CountSouls writes is seen by other readers, the top page's battle button among them.
InvasionSoul* Souls() {
    return SharedInvasion() ? &Invasion().invasionSoul : nullptr;
}

} // namespace

// Souls.

std::string PvPSoulManager::RateText(int percent) {
    std::string hundredths = fmt::format("{:02}", percent % 100);
    // Only one trailing zero is dropped, so at least one decimal stays: 150 gives "50" and then
    // "1.5", 200 gives "00" and then "2.0", while 105 keeps "05" and reads "1.05".
    if (hundredths.back() == '0') {
        hundredths.pop_back();
    }
    return fmt::format("{}.{}", percent / 100, hundredths);
}

// The callback is stored but not run here, so the caller has to refresh whatever depends on the
// choice once Init returns. With no souls owned the choice drops to 0 for a moment, and
// SetRateSoul lifts it back to 1.
void PvPSoulManager::Init(Callback<void()> rateChangeCallback) {
    _rateChangeCallback = std::move(rateChangeCallback);
    _dispRateSoulNum = SaveData::Get().GetPVPAssaultLevel();
    if (const InvasionSoul* souls = Souls(); souls && souls->nowPvPTicket < _dispRateSoulNum) {
        _dispRateSoulNum = souls->nowPvPTicket;
    }
    SetRateSoul();
}

void PvPSoulManager::SetRateSoul() {
    // At least one soul is always chosen; this has to come before the value is published and saved
    // below.
    _dispRateSoulNum = std::max(_dispRateSoulNum, 1);
    PvPDataInfo& pvp = PvP();
    // The top page's battle button reads this text back as a number and compares it with the souls
    // owned.
    pvp.pvpAssultLevel = std::to_string(_dispRateSoulNum);
    SaveData::Get().SetPVPAssaultLevel(_dispRateSoulNum);
    for (std::size_t i = 0; i < _soulObjs.size(); ++i) {
        _soulObjs[i]->SetActive(int(i) < _dispRateSoulNum);
    }
    ShowOwnedFlames();
    int rate = 0;
    if (const auto season = pvp.CurrentPvP()) {
        for (const auto& bonus : season->assaultLevelMedalBonus) {
            // The last row that passes wins, so the rows must come in rising order of level. With
            // rows for levels 1, 3 and 5 and a choice of 4, the row for level 3 gives the rate.
            if (bonus.assaultLevel <= _dispRateSoulNum) {
                rate = bonus.gainPercent;
            }
        }
    }
    _soulRateText->SetDate({Localize("HO_INV_COM_39", Localize("HO_PVP_77", RateText(rate)))});
    _soulRateText->UpdateText();
}

void PvPSoulManager::SoulButton() {
    Sound().PlaySeOk();
    const InvasionSoul* souls = Souls();
    // The test for zero also keeps the remainder below from dividing by zero. With 3 souls owned
    // the choice runs 1, 2, 3 and back to 1; a choice of 5 left from a fuller stock becomes 5 % 3
    // + 1 = 3.
    if (souls && souls->nowPvPTicket != 0) {
        _dispRateSoulNum = _dispRateSoulNum % souls->nowPvPTicket + 1;
        SetRateSoul();
    }
}

void PvPSoulManager::SoulButton(int add) {
    Sound().PlaySeOk();
    const InvasionSoul* souls = Souls();
    const int most = souls ? souls->pvpTicketMax : 0;
    if (most < 1) {
        return;
    }
    const int old = _dispRateSoulNum;
    // Works on a zero-based choice, and adding most keeps a step down from going negative. With
    // most at 5, a step up from 5 gives (4 + 1 + 5) % 5 + 1 = 1, and a step down from 1 gives (0 -
    // 1 + 5) % 5 + 1 = 5. The result may exceed the souls owned; the battle button checks for
    // that.
    _dispRateSoulNum = (((old - 1 + add + most) % most) + most) % most + 1;
    SetRateSoul();
    // When only one soul can be held, both steps lead back to 1 and nobody needs to be told.
    if (_dispRateSoulNum != old && _rateChangeCallback) {
        _rateChangeCallback();
    }
}

void PvPSoulManager::CountSouls(InvasionSoul& souls) {
    // The period falls back to one second when the parameters are absent or hold no positive
    // value, so the divisions below never meet a zero.
    const int step = PlayerHub().gameParams && PlayerHub().gameParams->player.secondPerPvPTicket > 0
                         ? PlayerHub().gameParams->player.secondPerPvPTicket
                         : 1;
    const int elapsed = TimeManager::GetNowUtcTime() - souls.pvpTicketSpendUtcTime;
    // With a stock of 2, a most of 5, a period of 600 and 1500 seconds gone, two souls have come
    // back: 4 are owned and the next is due in 600 - 300 = 300 seconds.
    if (souls.pvpTicket + elapsed / step < souls.pvpTicketMax) {
        souls.pvpTicketRecoveryTime = step - elapsed % step;
        souls.nowPvPTicket = souls.pvpTicket + elapsed / step;
    } else {
        souls.pvpTicketRecoveryTime = 0;
        // A stock already above the most is kept, not cut: 7 stored with a most of 5 stays 7.
        souls.nowPvPTicket = std::max(souls.pvpTicket, souls.pvpTicketMax);
    }
}

void PvPSoulManager::SpendSouls(InvasionSoul& souls, int count) {
    // The souls regained so far must be counted before the stock and its time are overwritten, or
    // they would be lost. The second count then brings nowPvPTicket and the recovery time in line
    // with the new pair.
    CountSouls(souls);
    souls.pvpTicket = std::max(souls.nowPvPTicket - count, 0);
    souls.pvpTicketSpendUtcTime = TimeManager::GetNowUtcTime();
    CountSouls(souls);
}

void PvPSoulManager::OnFrame() {
    InvasionSoul* souls = Souls();
    if (!souls) {
        return;
    }
    CountSouls(*souls);
    SetHaveSoul(souls->nowPvPTicket);
    if (_recoveryTimeText) {
        _recoveryTimeText->SetText(souls->pvpTicketRecoveryTime < 1
                                       ? ""
                                       : TimeUtil::GetRemainTimeString(souls->pvpTicketRecoveryTime,
                                                                       TimeUtil::TimeStringFlag::MinuteAndSecond,
                                                                       false));
    }
}

void PvPSoulManager::SetHaveSoul(int num) {
    // OnFrame calls this on each frame, so the texts and flames are touched only when the number
    // changes. The shown count starts at -1, which makes the first call go through even with no
    // souls.
    if (num == _dispHaveSoulNum) {
        return;
    }
    _dispHaveSoulNum = num;
    _soulCountText->SetText(TextUtility::GetxNum(num));
    ShowOwnedFlames();
    if (_recovaryButtonObj) {
        const InvasionSoul* souls = Souls();
        _recovaryButtonObj->SetActive(souls && num < souls->pvpTicketMax);
    }
}

void PvPSoulManager::ShowOwnedFlames() {
    // The choice never drops below one soul, even with none owned: a chosen flame that the player does not own is
    // drawn faint, so that a lit flame beside "×0" does not read as a soul in hand.
    const InvasionSoul* souls = Souls();
    const int owned = souls ? souls->nowPvPTicket : 0;
    for (std::size_t i = 0; i < _soulObjs.size(); ++i) {
        if (const Ref<Image> flame = _soulObjs[i]->GetComponent<Image>()) {
            flame->SetAlpha(int(i) < owned ? 1.0f : kUnownedFlameAlpha);
        }
    }
}

void PvPSoulManager::OpenSoulRecoveryDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog("", Localize("PVP_015"), Localize("HO_BTN_04"), Localize("HO_BTN_01"), [](int click) {
        // The shop pages are looked up at the moment of the click, as they may not exist then.
        if (click == ClickType::Yes && ShopPages::IsExist()) {
            if (const Ref<ShopManager> shop = ShopPages::Instance().GetShopInstance()) {
                shop->RecoverSoul();
            }
        }
    });
}

// Items.

void PvPItemDialog::SetData(PvPItemListItem::UseCallback onUseCallback,
                            PvPItemListItem::ReuseCallback onReuseItemCallback) {
    // Rows are pooled: they are all hidden first, then shown again as needed, and new ones are
    // made only when the pool runs out.
    for (const Ref<PvPItemListItem>& row : _itemList) {
        row->object().SetActive(false);
    }
    std::vector<ItemData> items;
    for (const ItemKind kind : kCradleBoosts) {
        const std::vector<ItemData> owned = PlayerHub().GetItem({kind});
        if (!owned.empty()) {
            // Only the first entry of a kind is taken, which keeps the dialog to one row a kind.
            items.push_back(owned.front());
        }
    }
    _emptyWindow->SetActive(items.empty());
    std::size_t shown = 0;
    for (const ItemData& item : items) {
        const auto info = MasterData().GetItemInfo(item.id);
        if (!info) {
            continue;
        }
        if (shown == _itemList.size()) {
            const Ref<PvPItemListItem> row = Instantiate(_itemTemplate, _contentRoot);
            row->object().SetLocalPosition(Vec3(0));
            row->object().SetLocalScale(Vec3(1));
            _itemList.push_back(row);
        }
        // shown moves on only when a row is filled, so an item without master data leaves no gap.
        // The reference is taken after the push above, which may move the vector's contents.
        const Ref<PvPItemListItem>& row = _itemList[shown++];
        row->object().SetActive(true);
        row->SetData(info, item, onUseCallback, onReuseItemCallback);
    }
}

void PvPItemDialog::OnClickToStore() {
    Sound().PlaySeOk();
    if (!ShopPages::IsExist()) {
        return;
    }
    if (const Ref<ShopManager> shop = ShopPages::Instance().GetShopInstance()) {
        shop->RequestItemShopCatalog([] {
            // PvPTopManager::InitUI takes this flag and opens the item dialog again, so it has to
            // be set before the transit.
            PvP().isOpenItemDialog = true;
            InvasionNavigator::Instance().TransitToPvP();
        });
    }
}

void PvPItemListItem::SetData(std::shared_ptr<const ItemInfo> info, const ItemData& data, UseCallback onUseCallback,
                              ReuseCallback onReuseItemCallback) {
    _info = std::move(info);
    _data = data;
    _onUseCallback = std::move(onUseCallback);
    _onReuseItemCallback = std::move(onReuseItemCallback);
    _data.GetItemSprite(_itemImage);
    _numText->SetText(TextUtility::GetxNum(_data.num));
    _nameText->SetText(Localize(_info->nameTag));
    _messageText->SetText(Localize(_info->textTag));
}

void PvPItemListItem::OnClickUseButton() {
    // Only the first running effect of the item's kind is looked at, and one whose end time has
    // come no longer counts. The reuse action receives RequestUseItem as its continuation, so
    // nothing is spent until that is called. Without a reuse action the row asks for itself.
    const auto running =
        PlayerHub().itemEffects ? PlayerItemEffects().GetEffectItems(_data.category) : std::vector<BoostData>();
    if (!running.empty() && running.front().endUtcTime > TimeManager::GetNowUtcTime() && _onReuseItemCallback) {
        _onReuseItemCallback(running.front(), *_info, Bind(&PvPItemListItem::RequestUseItem));
        return;
    }
    OpenUseItemDialog();
}

void PvPItemListItem::OpenUseItemDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    if (!dialog) {
        return;
    }
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->SetSize(DialogSizeType::M);
    dialog->CreateYesNoDialog(Localize("HO_PVP_56"), Localize("HO_PVP_57", Localize(_info->nameTag)),
                              Localize("HO_BTN_02"), Localize("HO_BTN_01"), Bind([this](int click) {
                                  if (click == ClickType::Yes) {
                                      RequestUseItem();
                                  }
                              }));
}

void PvPItemListItem::RequestUseItem() {
    PvPDataInfo::RequestUseItem(int(_data.category), _data.id, 1, Bind([this] {
                                    if (_onUseCallback) {
                                        // The callback gets a reference to the row's own copy,
                                        // which PvPTopManager::OnUseItem refills when it rebuilds
                                        // the dialog.
                                        _onUseCallback(_data);
                                    }
                                }));
}

} // namespace drevan
