#pragma once

#include "party/swap/party_swap_chara_dialog_base.h"
#include "party/widgets/party_view_mode.h"

#include <array>
#include <map>
#include <memory>

namespace drevan {

class CharaParam;
class PartyData;
class PartyItem;
class PartyUnitSimpleItem;

/// The swap dialog of the story deck page. Six slots stand as the deck does; a long press lifts a unit, the party
/// card behind previews the exchange under the finger, and letting go commits it into the deck.
///
/// The leader and a front unit with a unit behind it can only trade places; no unit goes into a back slot whose
/// front slot is empty or holds the same unit.
class PartySwapCharaDialog : public PartySwapCharaDialogBase {
public:
    /// `data` is changed in place on every commit.
    void SetData(std::shared_ptr<PartyData> data, Ref<PartyItem> item, int index, PartyViewMode viewMode);
    void UpdatePartyItem(Ref<PartyItem> item) { _partyItem = std::move(item); }
    /// Sets each slot over its unit's icon on the card, whichever size of card the page shows.
    void StandOverCard();
    void Reset() override;

    void ResetAllUnitIcon(bool isResetAlpha) override;
    /// The card shows its own deck again as well.
    void ResetUnitIcon(bool isResetAlpha) override;
    void InitAllUnitIcon() override;
    bool SelectEditUnit(int partyPos, int supportPos) override;
    void UpdateIconEnable(int partyPos, int supportPos) override;
    void UpdateSwapIconPos(Vec2 pos) override;
    void EndSwipe() override;

    // The slots' callbacks.
    void SwapEditUnit(int pos);
    void SetTargetPosIndex(int pos);
    void ResetTargetPosIndex();

    int swapSelectPosIndex() const { return _swapSelectPosIndex; }
    int swapTargetPosIndex() const { return _swapTargetPosIndex; }
    /// Whether a slot may take the unit being dragged.
    bool IsEnable(int pos) const;
    bool IsDragging() const { return bool(_swapMoveUnitIcon); }

private:
    COMPONENT(PartySwapCharaDialog, PartySwapCharaDialogBase);
    void SetUnitIcon(PartyUnitSimpleItem& icon, int pos);
    /// The icon of that place; throws outside 1 to 6.
    PartyUnitSimpleItem& Slot(int pos) const;
    std::shared_ptr<CharaParam> DeckUnit(int pos) const;
    /// The unit of the other row of the same column, as the slots hold it.
    std::shared_ptr<CharaParam> GetCurrentRowParam(int pos) const;
    void SetAllIconAlpha(bool isAlpha);

    std::array<Ref<PartyUnitSimpleItem>, 6> _swapUnitItems;
    std::shared_ptr<PartyData> _data;
    Ref<PartyItem> _partyItem;
    PartyViewMode _viewMode = PartyViewMode::CharaStatus;
    /// The drop rule of the drag; a place that is missing may take the unit.
    std::map<int, bool> _swaiEnableList;
    Ref<PartyUnitSimpleItem> _swapMoveUnitIcon;
};

} // namespace drevan
