#pragma once

#include "data/save/party_mode.h"
#include "party/widgets/party_view_mode.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/page_snap.h"

#include <memory>

namespace drevan {

class PartyData;
class PartyItem;
struct SelectPartyUnit;

using PartyDataPtr = std::shared_ptr<PartyData>;

/// Binds one deck to its card.
class PartyInfiniteScrollItem : public InfiniteScrollItem<PartyDataPtr> {
public:
    Ref<PartyItem> Item() const { return _partyItem; }

    void SetData(int index, PartyMode partyMode, PartyViewMode viewMode, Callback<void(SelectPartyUnit)> onSelectUnit,
                 Callback<void()> onFavorite, Callback<void(Ref<PartyItem>)> onUpdate);
    void UpdateContent(const PartyDataPtr& data, Callback<void(int)> onClick,
                       Callback<void(PartyDataPtr)> onClickData) override;
    void SetActiveUnitIcons(bool isActive);
    int GetCharaId(int partyPos) const;

private:
    COMPONENT(PartyInfiniteScrollItem, InfiniteScrollItem<PartyDataPtr>);

    Ref<PartyItem> _partyItem;
    int _index = 0;
    PartyMode _partyMode = PartyMode::QuestSelect;
    PartyViewMode _viewMode = PartyViewMode::CharaStatus;
    Callback<void(SelectPartyUnit)> _onSelectUnit;
    Callback<void()> _onFavorite;
    Callback<void(Ref<PartyItem>)> _onUpdate;
};

/// The decks as cards, one a page: a drag that comes to rest turns at most one page, and only when it went further
/// than `_scrollDistance`.
class PartyInfiniteScroll : public InfiniteScroll<PartyDataPtr> {
public:
    /// Empty: the list is reset.
    void SetData(const std::vector<PartyDataPtr>& datas);
    void SetDataCatalog(const std::vector<PartyDataPtr>& datas, int selectIndex, PartyMode partyMode,
                        PartyViewMode viewMode, Callback<void(SelectPartyUnit)> onSelectUnit,
                        Callback<void()> onFavorite, Callback<void(Ref<PartyItem>)> onUpdate,
                        Callback<void(int)> onMoveFinish, Callback<void(int)> onMoveUpdate);
    void SetActiveUnitIcons(bool isActive);
    /// The card that shows the deck numbered `partyIndex + 1`; none when no card shows it.
    Ref<PartyItem> GetPartyItem(int partyIndex) const;
    /// The page the list rests on.
    int restIndex() const { return _snap.restIndex; }

    void OnFrame() override;

private:
    COMPONENT(PartyInfiniteScroll, InfiniteScroll<PartyDataPtr>);
    void UpdateRate();

    float _scrollDistance = 80;
    PageSnap _snap;
};

} // namespace drevan
