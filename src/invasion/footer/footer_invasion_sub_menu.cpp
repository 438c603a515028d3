/*
 * Drives a row of six activity buttons: which one is marked, which carry a badge, which can be
 * tapped, and the dispatch counter. Opening the menu refreshes badges, counter and buttons from
 * the shared invasion model; each frame then re-reads the page mode to place the mark and watches
 * the dispatched wards for one whose time has run out. A tap asks the navigator for the list page,
 * plays a sound and marks the button at once. Items, list types and button indices share one
 * order, so a position in one is a position in the others.
 */
#include "invasion/footer/footer_invasion_sub_menu.h"

#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "story/quests/quest_data.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/page_navigator.h"
#include "units/items/item_data.h"
#include "units/player/player_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace drevan {

SCHEMA(FooterInvasionSubMenuItem, FIELDS(_selectImage), OPTIONAL_FIELDS(_textOutline));
SCHEMA(FooterInvasionSubMenu,
       FIELDS(_orderButtonImage, _orderBadge, _orderInfoObj, _orderInfoText, _rescueButtonImage, _rescueBadge,
              _eventBadge, _pvpBadge, _raidButtonImage, _raidBadge, _areaFightBadge, _menuItems),
       HANDLERS(OnOrder, OnRescue, OnEvent, OnPvP, OnRaid, OnAreaFight));

namespace {

constexpr Color kSelectedOutline(0, 0x78 / 255.0f, 0x68 / 255.0f, 1);
constexpr Color kPlainOutline(0, 0, 0, 1);
constexpr Color kPreparationGrey(0x70 / 255.0f, 0x70 / 255.0f, 0x70 / 255.0f, 1);

/// The lists that the menu's items open, in their order.
constexpr InvasionListType kLists[] = {
    InvasionListType::Dispatch, InvasionListType::Rescue, InvasionListType::Event,
    InvasionListType::PvP,      InvasionListType::Raid,   InvasionListType::AreaFight,
};

/// Whether this build has the list window that the menu's item `item` opens.
bool HasListWindow(size_t item) {
    // The navigator's instance is touched only once it exists, and its scene must be present
    // before a window is looked for. False can thus also mean that there is no scene at the
    // moment, not just that the window is absent.
    return InvasionNavigator::IsExist() && InvasionNavigator::Instance().GetInvasionScene() &&
           InvasionListWindowBase::Of(kLists[item]);
}

} // namespace

void FooterInvasionSubMenuItem::UpdateEnable(bool isView) {
    _selectImage->SetActive(isView);
    if (_textOutline) {
        _textOutline->color = isView ? kSelectedOutline : kPlainOutline;
    }
}

bool FooterInvasionSubMenu::isOnTransitMode(TransitMode mode) const {
    // The legion battle's mode is tested apart because two modes that have no button lie between
    // it and the raid's, and a plain range would take them in.
    return mode == transit::Home_InvasionTop ||
           (mode >= transit::Home_InvasionList_Dispatch && mode <= transit::Home_InvasionList_Raid) ||
           mode == transit::Home_InvasionList_AreaFight;
}

void FooterInvasionSubMenu::Open() {
    Super::Open();
    IsBackKeyEnable = false;
    UpdateEnableBadge();
    UpdateOrderInfo();
    UpdateEnableButton();
}

void FooterInvasionSubMenu::OnFrame() {
    Super::OnFrame();
    UpdateSelect();
    for (const auto& ward : _wardDispatchList) {
        if (ward && ward->dispatchStatus.GetRemainingTime() < 1) {
            // UpdateOrderInfo assigns or clears _wardDispatchList, the very list being walked, so
            // the loop has to end here; going on would use dead iterators. One refresh is enough,
            // as it re-reads the whole list.
            UpdateOrderInfo();
            return;
        }
    }
}

FooterInvasionSubMenu::SubFooterMode FooterInvasionSubMenu::SelectedIndex(TransitMode mode) {
    // From 155: dispatch, rescue, event, PvP, raid, then two pages of no button, then the legion battle.
    constexpr int kByMode[] = {0, 1, 2, 3, 4, -1, -1, 5};
    // The dispatch mode gives offset 0 and button 0, the mode seven after it gives button 5, and
    // offsets 5 and 6 give -1, which is None. A mode before dispatch yields a negative offset,
    // which is ruled out before the table is indexed.
    const int offset = int(mode) - int(transit::Home_InvasionList_Dispatch);
    return offset >= 0 && offset < int(std::size(kByMode)) ? SubFooterMode(kByMode[offset]) : SubFooterMode::None;
}

void FooterInvasionSubMenu::UpdateSelect() {
    if (PageNavigator::IsExist()) {
        ChangeSelectImage(int(SelectedIndex(PageNavigator::Instance().transitMode())));
    }
}

void FooterInvasionSubMenu::ChangeSelectImage(int footerMode) {
    // None is -1, which equals no position, so passing it takes the mark off every item.
    for (size_t i = 0; i < _menuItems.size(); ++i) {
        if (_menuItems[i]) {
            _menuItems[i]->UpdateEnable(int(i) == footerMode);
        }
    }
}

bool FooterInvasionSubMenu::IsOrderBadge(const InvasionInfo& info) {
    return !info.GetWardDatas(InvasionUnitState::FinishDipatch).empty();
}

bool FooterInvasionSubMenu::IsRescueBadge(const InvasionInfo& info) {
    return info.IsEnableRescueWard();
}

bool FooterInvasionSubMenu::IsEventBadge(const InvasionInfo& info) {
    return std::ranges::any_of(info.GetEventQuests(),
                               [](const auto& group) { return group && group->IsOpenSuddenEvent(); });
}

bool FooterInvasionSubMenu::IsPvPBadge(const InvasionInfo& info) {
    if (info.IsPreparation() || !info.GetPVP()) {
        return false;
    }
    return std::ranges::any_of(*info.GetPVP(), [](const auto& pvp) {
        return pvp && TimeManager::IsOpen(pvp->releaseUtcTime, pvp->expireUtcTime);
    });
}

bool FooterInvasionSubMenu::IsRaidBadge(const InvasionInfo& info) {
    return std::ranges::any_of(info.GetWardDatas(EventCategory::RaidEvent, false), [&](const auto& ward) {
        // Only the ward's first event id is looked up. A raid at 0 hp gives no badge even while
        // its period is still open.
        const auto raid = ward->eventId.empty() ? nullptr : info.GetRaid(ward->eventId.front());
        return raid && TimeManager::IsOpen(raid->releaseUtcTime, raid->expireUtcTime) && raid->raidStatus.hp > 0;
    });
}

bool FooterInvasionSubMenu::IsAreaFightBadge(const InvasionInfo& info) {
    const PlayerData& player = Player();
    return std::ranges::any_of(info.GetWardDatas(EventCategory::AreaFight, false), [&](const auto& ward) {
        const std::vector<int> ids = ward->GetEventId(EventCategory::AreaFight, true);
        const auto fight = ids.empty() ? nullptr : info.GetAreaFight(ids.front());
        if (!fight || !TimeManager::IsOpen(fight->releaseUtcTime, fight->expireUtcTime)) {
            return false;
        }
        // The player must hold enough of the spend item: with an amount of 3, holding 3 lights the
        // badge, while holding 2 or having no such item does not.
        const ItemData* held = player.GetItemFromId(fight->spendItem.itemId);
        return held && held->num >= fight->spendItem.amount;
    });
}

void FooterInvasionSubMenu::UpdateEnableBadge() {
    const auto info = SharedInvasion();
    if (!info) {
        return;
    }
    // A badge on a button that opens nothing in this build would only invite a tap that does nothing.
    _orderBadge->SetActive(HasListWindow(0) && IsOrderBadge(*info));
    _rescueBadge->SetActive(HasListWindow(1) && IsRescueBadge(*info));
    _eventBadge->SetActive(HasListWindow(2) && IsEventBadge(*info));
    _pvpBadge->SetActive(HasListWindow(3) && IsPvPBadge(*info));
    _raidBadge->SetActive(HasListWindow(4) && IsRaidBadge(*info));
    _areaFightBadge->SetActive(HasListWindow(5) && IsAreaFightBadge(*info));
}

std::string FooterInvasionSubMenu::OrderInfoText(const InvasionInfo& info) {
    // With 2 wards in Dispatch, 1 finished and 5 in OrderAll, the text is "3/5".
    const size_t out = info.GetWardDatas(InvasionUnitState::Dispatch).size() +
                       info.GetWardDatas(InvasionUnitState::FinishDipatch).size();
    return fmt::format("{}/{}", out, info.GetWardDatas(InvasionUnitState::OrderAll).size());
}

void FooterInvasionSubMenu::UpdateOrderInfo() {
    const auto info = SharedInvasion();
    if (!info || info->IsPreparation()) {
        _orderInfoObj->SetActive(false);
        // Emptying the list also stops OnFrame from asking for refreshes, since it has no ward
        // left to check.
        _wardDispatchList.clear();
        return;
    }
    _orderInfoObj->SetActive(true);
    _wardDispatchList = info->GetWardDatas(InvasionUnitState::Dispatch);
    _orderInfoText->SetText(OrderInfoText(*info));
}

void FooterInvasionSubMenu::UpdateEnableButton() {
    const auto info = SharedInvasion();
    // The tint follows the preparation, while whether a button can be tapped is set separately
    // below from its list window. A missing model counts as not in preparation.
    const Color tint = info && info->IsPreparation() ? kPreparationGrey : Color(1, 1, 1, 1);
    _orderButtonImage->SetColor(tint);
    _rescueButtonImage->SetColor(tint);
    _raidButtonImage->SetColor(tint);
    // A list whose window this build lacks leaves its button visibly disabled.
    for (size_t i = 0; i < _menuItems.size(); ++i) {
        if (const Ref<Button> button = _menuItems[i] ? _menuItems[i]->GetComponent<Button>() : Ref<Button>{}) {
            button->SetInteractable(HasListWindow(i));
        }
    }
}

void FooterInvasionSubMenu::OnOpen(TransitMode mode, SubFooterMode footerMode) {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().TransitToInvasionForSubMenu(mode, false);
    }
    // The mark set here is provisional: UpdateSelect runs each frame and goes by the page
    // navigator's mode, so the mark lasts only if that mode becomes the button's own.
    OnSelect(footerMode);
}

void FooterInvasionSubMenu::OnSelect(SubFooterMode footerMode) {
    Sound().PlaySeOk();
    ChangeSelectImage(int(footerMode));
}

void FooterInvasionSubMenu::EnableBattlePlanBadge(const InvasionInfo& invasionInfo, SceneObject* badgeObj,
                                                  Text* valueText) {
    // Either target may be null and is then skipped. A count of 0 hides the badge yet is still
    // written to the text.
    const size_t count = invasionInfo.GetUsedBoostDatas().size();
    if (badgeObj) {
        badgeObj->SetActive(count > 0);
    }
    if (valueText) {
        valueText->SetText(std::to_string(count));
    }
}

} // namespace drevan
