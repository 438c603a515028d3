#pragma once

#include "areafight/deck/area_fight_party_widgets.h"
#include "party/deck/area_fight_deck_page.h"
#include "ui/pages/transit_mode.h"

#include <optional>

namespace drevan {

class AreaFightPartySwapCharaDialog;
class Badge;
class Text;
class UiRect;

/// The page of the five area-fight decks, one a page. Before a fight it chooses the deck and starts the match; in
/// the party scene it edits the decks and saves them. It changes a deck through the list's taps and the swap dialog.
class AreaFightPartyManager : public AreaFightDeckPage {
public:
    using ViewMode = AreaFightPartyItem::ViewMode;

    NESTED_ENUM(TransitMask, Bonus);
    NESTED_ENUM(TransitMaskAttr, None = 0, Standard = 1, Practice = 2, Bonus = 1);

    /// `partyNo` counts from 1.
    void SetData(Decks parties, Decks editParties, int partyNo, PartyMode mode, bool isEdit) override;

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    /// Whether the swap dialog was open; it is closed now.
    bool CloseSwapDialog();
    bool IsTransitMode(TransitMode transitMode) const override;
    bool IsInvasionUI() const override { return _mode == PartyMode::AreaFightSelect; }
    bool HasCardsForHeader() const override { return bool(_compactCard); }
    std::string titleTextTag() const override;
    void InitUI() override;
    bool Comparison() const override;
    void OnClickStart() override;
    void OnChangeStatus() override;
    void OnAllSelect() override;
    void OnClickNextScroll() override;
    void OnClickBackScroll() override;

    static bool IsReflectSpecialEffectMode(PartyMode mode) { return mode == PartyMode::AreaFightSelect; }
    void CreateItems();
    void SetActiveUnitIcons(bool isActive);
    void UpdateTeamHeader();
    void InitSpecialEffectBonusBadge();
    void UpdateTransitMask();
    static bool IsTransitMask(TransitMaskAttr attr, TransitMask mask) { return (int(attr) & (1 << int(mask))) != 0; }
    void EnableEditButton(bool isEnable) override;
    void UpdateScroll(int index);
    void FinishScroll(int index);
    void SelectUnit(SelectPartyUnit unit);
    void OnUpdateParty(Ref<AreaFightPartyItem> item);
    /// The swap button opens the swap dialog on the deck shown.
    void OnPartyUnitSwapMode();
    void SwapPartyUnit(int swapUnitIndex, int baseUnitIndex);
    void OnAutoEdit() {}

    const Decks& editParties() const { return _editParties; }
    ViewMode viewMode() const { return _viewMode; }

private:
    COMPONENT(AreaFightPartyManager, AreaFightDeckPage);
    /// Away from the invasion header the deck card stands in the middle of the page's body.
    void CentreInBody();
    /// The shorter cards under the invasion header, the usual ones elsewhere.
    void ChooseCards();
    std::optional<TransitMaskAttr> TryGetTransitMask() const;
    const std::shared_ptr<AreaFightPartyData>* Shown() const;

    Ref<AreaFightPartyInfiniteScroll> _infiniteScroll;
    Ref<AreaFightPartySwapCharaDialog> _partySwapCharaDialog;
    Ref<Badge> _specialEffectBonusBadge;
    Ref<Text> _nextButtonText;
    /// The card for the room under the invasion header; `_card` is the list's own template.
    Ref<UiRect> _compactCard;
    Ref<UiRect> _card;

    Decks _parties;
    Decks _editParties;
    ViewMode _viewMode = ViewMode::BaseStatus;
    bool _hasDecks = false;
};

} // namespace drevan
