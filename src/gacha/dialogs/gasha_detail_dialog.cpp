/*
 * Pages through the unit pickups of a gacha, one card at a time. SetData builds the unit list and
 * starts at its first card, but Open is what makes the dialog visible. Arrows, flicks and Reload
 * all end in FinishScroll, which bounds the index, sets the arrows and draws through ShowCard. The
 * tab in force is kept here and not in the card: a tab press comes back through OnChangeTab, which
 * stores it and draws the same unit again.
 */
#include "gacha/dialogs/gasha_detail_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "shell/header/user_info_manager.h"
#include "ui/input/swipe_flick_manager.h"
#include "ui/pages/page_navigator.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(GashaDetailDialog, FIELDS(_item, _rightArrow, _leftArrow, _pageText), OPTIONAL_FIELDS(_cardFlick),
       HANDLERS(OnClickDetail, OnBackList, OnNextList, OnClickClose));

namespace {

/// How far a finger travels, in screen pixels, for a flick to turn the card.
constexpr int kFlickDistance = 40;

} // namespace

void GashaDetailDialog::OnBegin() {
    if (!_cardFlick) {
        return;
    }
    using Direction = SwipeFlickManager::DirectionType;
    _cardFlick->SetData(SwipeFlickManager::ModeType::FourDirectionFlick, kFlickDistance,
                        Bind([this](Direction direction, Vec2) {
                            // The arrows stand in for a bounds check. On the last card the right
                            // arrow is off, so a left flick does nothing, whereas Move would clamp
                            // to the same card and play the swipe sound again.
                            if (direction == Direction::Left && _rightArrow->active()) {
                                OnNextList();
                            } else if (direction == Direction::Right && _leftArrow->active()) {
                                OnBackList();
                            }
                        }));
}

void GashaDetailDialog::Open() {
    UserInfoManager::SetActive(false);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(false);
    }
    object().SetActive(true);
}

void GashaDetailDialog::Close(bool playse) {
    if (playse) {
        Sound().PlaySeCancel();
    }
    UserInfoManager::SetActive(true);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(true);
    }
    object().SetActive(false);
}

void GashaDetailDialog::SetData(const std::vector<GashaPickup>& pickups,
                                Callback<void(std::shared_ptr<CharaParam>)> onDetailCallback) {
    // CreateItems starts from the saved index, so without this a new gacha would open on the page
    // left by the previous one.
    _saveIndex = 0;
    _onDetailCallback = std::move(onDetailCallback);
    InitUnitList(pickups);
    CreateItems(ViewTabMode::Status);
}

void GashaDetailDialog::Reload() {
    Open();
    CreateItems(_selectedTabMode);
}

void GashaDetailDialog::InitUnitList(const std::vector<GashaPickup>& pickups) {
    _unitList.clear();
    std::vector<GashaPickup> sorted = pickups;
    // Stable, so pickups with the same display order keep the order they were given in.
    std::ranges::stable_sort(sorted, {}, &GashaPickup::displayOrder);
    for (const GashaPickup& pickup : sorted) {
        // Other pickups get no card, so a card's index is not an index into the pickups.
        if (pickup.itemCategory != GashaItemType::Unit) {
            continue;
        }
        auto unit =
            std::make_shared<CharaParam>(PlayerUnitInfo::CreatePreviewMaxBuidupUnit(pickup.itemId, MasterData()));
        unit->CreateDispBonus();
        _unitList.push_back(std::move(unit));
    }
}

void GashaDetailDialog::CreateItems(ViewTabMode defaultMode) {
    if (_unitList.empty()) {
        return;
    }
    _selectedTabMode = defaultMode;
    FinishScroll(_saveIndex);
}

void GashaDetailDialog::FinishScroll(int index) {
    if (_unitList.empty()) {
        return;
    }
    // Needs a list that is not empty, since clamp is undefined when the upper bound is below the
    // lower. With three units, -1 becomes 0 and 3 becomes 2.
    index = std::clamp(index, 0, int(_unitList.size()) - 1);
    _rightArrow->SetActive(index + 1 < int(_unitList.size()));
    _leftArrow->SetActive(index > 0);
    _selectIndex = _saveIndex = index;
    Sound().PlaySeSwipe();
    ShowCard();
}

void GashaDetailDialog::Move(int step) {
    FinishScroll(_selectIndex + step);
}

void GashaDetailDialog::OnChangeTab(ViewTabMode mode) {
    _selectedTabMode = mode;
    if (!_unitList.empty()) {
        ShowCard();
    }
}

void GashaDetailDialog::ShowCard() {
    _pageText->SetText(Format("{0} / {1}", _selectIndex + 1, _unitList.size()));
    // The tab goes first because SetAllData chooses the figures by the mode that InitTab stores;
    // the other way round, the card would be filled for the previous tab.
    _item->InitTab(_selectedTabMode, Bind(&GashaDetailDialog::OnChangeTab));
    _item->SetAllData(_unitList[size_t(_selectIndex)]);
}

void GashaDetailDialog::OnClickDetail() {
    if (_selectIndex < int(_unitList.size())) {
        // A copy, so that the callback may lead to SetData, which replaces the member, while it is
        // still running.
        const auto detail = _onDetailCallback;
        detail(_unitList[size_t(_selectIndex)]);
    }
}

} // namespace drevan
