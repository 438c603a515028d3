/*
 * Pages through decks one card at a time and keeps each card in step with its deck.
 * `SetDataCatalog` builds the rows from the decks, gives each row its index, modes and callbacks,
 * and then moves to the chosen page. A row draws in `UpdateContent`, which passes the deck and the
 * stored settings on to its `PartyItem`. Each frame the base class scrolls first, then the rates
 * and the page snap work from the new position.
 */
#include "party/widgets/party_infinite_scroll.h"

#include "engine/scene/ui_rect.h"
#include "lists/banners/home_banner_infinite_scroll.h"
#include "party/widgets/deck_card_scroll.h"
#include "party/widgets/party_item.h"
#include "units/party/party_data.h"

namespace drevan {

SCHEMA(PartyInfiniteScrollItem, FIELDS(_partyItem));
SCHEMA(PartyInfiniteScroll, FIELDS(_scrollDistance));

void PartyInfiniteScrollItem::SetData(int index, PartyMode partyMode, PartyViewMode viewMode,
                                      Callback<void(SelectPartyUnit)> onSelectUnit, Callback<void()> onFavorite,
                                      Callback<void(Ref<PartyItem>)> onUpdate) {
    _index = index;
    _partyMode = partyMode;
    _viewMode = viewMode;
    _onSelectUnit = std::move(onSelectUnit);
    _onFavorite = std::move(onFavorite);
    _onUpdate = std::move(onUpdate);
}

void PartyInfiniteScrollItem::UpdateContent(const PartyDataPtr& data, Callback<void(int)> onClick,
                                            Callback<void(PartyDataPtr)> onClickData) {
    // A null deck leaves the card as it was and reports no update, while the base class still
    // receives the data and the click callbacks.
    if (data) {
        _partyItem->SetData(data, _index, _partyMode, _viewMode, _onSelectUnit, _onFavorite);
        _onUpdate(_partyItem);
    }
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void PartyInfiniteScrollItem::SetActiveUnitIcons(bool isActive) {
    _partyItem->SetActiveUnitIconAll(isActive);
}

int PartyInfiniteScrollItem::GetCharaId(int partyPos) const {
    return _partyItem->GetCharaId(partyPos);
}

void PartyInfiniteScroll::SetData(const std::vector<PartyDataPtr>& datas) {
    if (datas.empty()) {
        return dataReset();
    }
    _dataList = datas;
    Init();
}

void PartyInfiniteScroll::SetDataCatalog(const std::vector<PartyDataPtr>& datas, int selectIndex, PartyMode partyMode,
                                         PartyViewMode viewMode, Callback<void(SelectPartyUnit)> onSelectUnit,
                                         Callback<void()> onFavorite, Callback<void(Ref<PartyItem>)> onUpdate,
                                         Callback<void(int)> onMoveFinish, Callback<void(int)> onMoveUpdate) {
    _onMoveUpdate = std::move(onMoveUpdate);
    _onMoveEnd = std::move(onMoveFinish);
    // The rows are set up only after this call, since the loop below works on the rows that exist
    // once the list has been initialised.
    SetData(datas);
    int i = 0;
    for (const Ref<Item>& item : itemList()) {
        // Rows without a deck are passed over: with 3 decks and 5 rows, rows 0 to 2 are set up and
        // rows 3 and 4 keep what they had. The callbacks are copied, not moved, because each row
        // needs its own.
        if (i < int(datas.size()) && datas[size_t(i)]) {
            item.template As<PartyInfiniteScrollItem>()->SetData(i, partyMode, viewMode, onSelectUnit, onFavorite,
                                                                 onUpdate);
        }
        ++i;
    }
    SimpleMoveItem(selectIndex);
    // The snap has to start from the page just moved to; otherwise it would still measure from the
    // page it rested on before.
    _snap.Reset(*this, selectIndex);
}

void PartyInfiniteScroll::SetActiveUnitIcons(bool isActive) {
    DeckCardScroll::SetActiveUnitIcons<PartyInfiniteScrollItem>(*this, isActive);
}

Ref<PartyItem> PartyInfiniteScroll::GetPartyItem(int partyIndex) const {
    return DeckCardScroll::PartyItem<PartyInfiniteScrollItem>(*this, partyIndex);
}

void PartyInfiniteScroll::OnFrame() {
    if (items().empty()) {
        return;
    }
    Super::OnFrame();
    UpdateRate();
    _snap.Frame(*this, int(_dataList.size()), _scrollDistance);
}

// Gives each banner row a rate that falls with its distance from the scroll position: 1 when it is
// there, 1/2 one page away, 1/3 two pages away. With a spacing of 400, a row 400 away gets 400 /
// (400 + 400) = 0.5. Rows without a `HomeBannerInfiniteItem` are skipped.
void PartyInfiniteScroll::UpdateRate() {
    const auto& views = items();
    const auto along = [this](const Ref<InfiniteScrollItemBase>& view) {
        const Vec2 position = view->object().rect()->anchoredPosition();
        // Both the row's position and the content's offset are taken as absolute values, so they
        // can be compared even when the two run in opposite directions.
        return std::abs(isHorizontal() ? position.x : position.y);
    };
    const float spacing = views.size() >= 2 ? std::abs(along(views[0]) - along(views[1])) : 0;
    const float content = std::abs(anchoredPosition());
    for (const auto& view : views) {
        if (const auto banner = view->object().GetComponent<HomeBannerInfiniteItem>()) {
            banner->SetRate(spacing / (spacing + std::abs(content - along(view))));
        }
    }
}

} // namespace drevan
