#pragma once

#include "party/deck/party_manager_base.h"
#include "party/widgets/party_view_mode.h"
#include "ui/pages/transit_mode.h"

#include <memory>

namespace drevan {

class PartyData;
class PartyInfiniteScroll;
class PartyItem;
class PartySwapCharaDialog;
class StorySwitchButton;
class Text;
class UiRect;

/// The deck page of the ten story decks. The quest hub chooses a deck for a battle with it; the party hub edits
/// decks with it. It changes a deck only through its swap dialog, and sends nothing to the server but name checks.
class PartyManager : public PartyManagerBase {
public:
    using Decks = std::vector<std::shared_ptr<PartyData>>;

    /// `editPartiesData` are the copies that it shows; the swap dialog rearranges them in place.
    void SetData(Decks partiesData, Decks editPartiesData, int partyIndex, PartyMode mode, bool isEdit);
    /// Only the editing modes: whether the save button takes taps.
    void EnableEditButton(bool isEnable);
    void SetActiveUnitIcons(bool isActive);
    bool Comparison() const override;
    const Decks& editParties() const { return _editParties; }

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool IsTransitMode(TransitMode transitMode) const override;
    bool IsInvasionUI() const override;
    std::string titleTextTag() const override;
    void InitUI() override;
    bool HasCardsForHeader() const override { return bool(_compactCard); }

    void OnClickStart() override;
    void OnChangeStatus() override;
    void OnAllSelect() override;
    void OnClickNextScroll() override;
    void OnClickBackScroll() override;
    void OnPartyUnitSwapMode();

    // The list's and the swap dialog's callbacks.
    void SelectUnit(SelectPartyUnit unit);
    void OnUpdateParty(Ref<PartyItem> item);
    void UpdateScroll(int index);
    void FinishScroll(int index);
    void SwapPartyUnit(int swapUnitIndex, int baseUnitIndex);

    /// Whether the page in that mode chooses the party of a battle, which its start button starts.
    static bool IsSelectMode(PartyMode mode);
    /// The quest hub's page of the deck page in that mode: the one under the invasion's header for the PvP's and the
    /// raid's parties, else the hub's own.
    static TransitMode HubPageOf(PartyMode mode);

private:
    COMPONENT(PartyManager, PartyManagerBase);
    bool IsSelectMode() const { return IsSelectMode(_mode); }
    /// The shorter cards under the invasion header, the usual ones elsewhere.
    void ChooseCards();
    void CreateQuestItems();
    void UpdateTeamHeader();
    void UpdateTeamIcon();
    void MoveTo(int index);

    Ref<PartyInfiniteScroll> _infiniteScroll;
    Ref<SceneObject> _teamStoryIconObj;
    Ref<SceneObject> _teamEventIconObj;
    Ref<SceneObject> _teamPvPIconObj;
    Ref<SceneObject> _teamRaidIconObj;
    Ref<SceneObject> _partyNoToggle_StoryImage;
    Ref<SceneObject> _partyNoToggle_InvasionImage;
    /// Only quest selection has one.
    Ref<StorySwitchButton> _storySwitchBtn;
    Ref<PartySwapCharaDialog> _partySwapCharaDialog;
    Ref<Text> _nextButtonText;
    /// The card for the room under the invasion header; `_card` is the list's own template.
    Ref<UiRect> _compactCard;
    Ref<UiRect> _card;

    Decks _parties;
    Decks _editParties;
    PartyViewMode _viewMode = PartyViewMode::CharaStatus;
    /// Until it is given its decks the page has no mode of its own, and no transit mode is its.
    bool _hasDecks = false;
};

} // namespace drevan
