#pragma once

#include "lists/catalog/catalog_list_mode.h"
#include "party/hub/buildup_result.h"
#include "party/hub/party_unit_picker.h"
#include "ui/pages/transit_mode.h"
#include "units/player/player_records.h"

#include <memory>
#include <optional>
#include <vector>

namespace drevan {

class AreaFightPartyData;
class AreaFightDeckPage;
class Camera;
class CharaParam;
class CharaParamBase;
class EquipBuildup;
class ItemData;
class PartyData;
class PartyBuildup;
class PartyBuildupSelect;
class PartyLabo;
class PartyLaboItems;
class PartyBuildupTop;
class PartyManager;
class PartyManagerBase;
class PartySellUnit;
class CatalogList;
class PartyPictureBook;
class PartyTopManager;
class PartyUnitCatalog;
class UiRect;
struct ServerPartyData;

/// The hub of the party area of the home scene. It opens the area's pages by mode, gives each its data and the
/// callbacks that lead on, and keeps what they share while the player edits: working copies of the decks, the base
/// and edit unit lists of deck editing, and whether the copies differ from what the server holds. It saves decks.
class PartyEditManager : public PartyUnitPicker {
public:
    PartyEditManager();
    using Units = std::vector<std::shared_ptr<CharaParam>>;
    /// Absent differs from empty: an absent list is made anew, an empty one is kept.
    using UnitList = std::optional<Units>;
    using Decks = std::vector<std::shared_ptr<PartyData>>;
    using AreaFightDecks = std::vector<std::shared_ptr<AreaFightPartyData>>;

    // What the home scene calls.
    void Init(Callback<void()> onSaveCallback);
    void SetData(Callback<void()> onSaveCallback) { Init(std::move(onSaveCallback)); }
    void ResetUnitList();
    void OpenPartyTop();
    void OpenPartyEdit();
    void OpenAreaFightPartyEdit();
    void OpenBuildup();
    void OpenLabo();
    void OpenUnitSell();
    void OpenUnitList();
    void OpenPictureBook();
    void OpenAttachmentList();

    void Open() override;
    void Close() override;
    void OnItemView() override;
    void OnItemNotView() override;
    /// 200 to 211, 213 and 219 to 226: the hub stays under its pages and their dialogs.
    bool isOnTransitMode(TransitMode mode) const override;

    void ChangePartyEditMode(TransitMode mode);
    TransitMode partyEditMode() const { return _partyEditMode; }

    // Callbacks of the pages.
    /// Opens the weapon level-up of that unit, with the unit picker as the page before it.
    void ToDirectBuildupUnit(std::shared_ptr<CharaParam> unit);
    void SelectUnit(std::shared_ptr<CharaParamBase> unit);
    void SelectDetailUnit(std::shared_ptr<CharaParamBase> unit);
    void SelectBuildupUnit(std::shared_ptr<CharaParam> unit, BuildupSelectMode selectMode);
    void SelectPartyEditUnit(std::shared_ptr<PartyDataBase> party, std::shared_ptr<CharaParamBase> unit);
    void SelectPartyEdit(std::shared_ptr<PartyDataBase> party);
    void SetUnitComparison();
    void ActivePartyComparison(int partyIndex);
    void PartyBackSetData() { ResetPartyData(); }
    void UpdateCharaListFavorite(int partyIndex);
    void OnBackTop();
    /// Discards the deck copies when edited, then opens the top.
    void LeaveToTop();
    /// Asks whether to leave the deck page without saving its edits: `leave` on yes, `stay` on no.
    void AskLeaveUnsaved(Callback<void()> leave, Callback<void()> stay);
    /// Arms the footer to ask before it leaves a party with unsaved changes, or disarms it when there are none.
    void GuardFooter();
    /// The footer tap that the guard took: asks, then goes where it was tapped or stays.
    void OnFooterLeave();
    void BackPartyManager();
    void BackAreaFightPartyManager();
    void FinishSwapParty();
    // The filter and sort dialog of the page in view; closing it opens that page again with the new settings.
    void OpenFilterSort(TransitMode before);
    void OpenBuildupFilterSort(BuildupSelectMode selectMode);
    void OpenSellFilterSort(PartySellMode sellMode);
    void OpenCatalogFilterSort(CatalogListMode catalogMode);
    void OpenPictureBookUnitFilterSort();
    void OpenPictureBookOrderFilterSort();

    // Growth, selling and deck saving, on behalf of the pages. Each reopens the page that asked once the server has
    // answered; a failure leaves everything as it was.
    void RequestBuildup(int64_t selectUnit, std::vector<int64_t> materialUnits);
    void RequestBuildupItem(int64_t selectUnit, const std::vector<ItemData>& items);
    /// Sends the first item only, with its count.
    void RequestResonance(int64_t selectUnit, const std::vector<ItemData>& items);
    void RequestEquipBuildup(int64_t selectUnit, int afterLevel);
    void RequestSellUnit(std::vector<int64_t> selsectIds);
    void RequestSellAttachment(std::vector<int64_t> selsectIds, PartySellMode sellMode);
    void RequestPartySave(bool isPartyEditScene);
    void RequestAreaFightPartySave(bool isPartyEditScene);

    // State.
    void ResetPartyData();
    void ResetBattlePartyData();
    void ResetAreaFightPartyData();
    void ResetPartyUnitList();
    void UpdateBaseUnitList(const std::shared_ptr<PartyDataBase>& party);
    static std::shared_ptr<PartyDataBase> GetPartyBase(const std::vector<std::shared_ptr<PartyDataBase>>& parties,
                                                       int partyID);

    const Decks& parties() const { return _parties; }
    const std::shared_ptr<CharaParam>& selectUnit() const { return _selectUnit; }
    void SetSelectUnit(std::shared_ptr<CharaParam> unit) { _selectUnit = std::move(unit); }
    BuildupResult buildupResult() const { return _buildupResult; }
    PartySellMode sellMode() const { return _sellMode; }
    bool isPartyEdit() const { return _isPartyEdit; }
    int partyIndex() const { return _partyIndex; }

    // The lists of deck editing; the quest hub's party selection uses them too. The base list holds copies of the
    // player's units, to which the deck copies point; the edit list holds copies of the base list for the picker.

    /// Makes the base list when there is none, and fills each deck copy from the places recorded in its units.
    static void InitBattleBaseUnitList(UnitList& baseList, Decks& parties);
    static void InitAreaFightBaseUnitList(UnitList& baseList, AreaFightDecks& parties,
                                          const SelectPartyUnit& selectUnit);
    static void InitEditList(UnitList& editList, const UnitList& baseList);
    /// Only when there is none.
    static void InitEditUnitList(UnitList& editList, const UnitList& baseList);
    /// Only when there is one.
    static void EditListInBaseListClone(UnitList& editList, const UnitList& baseList);
    static void ResetPartyUnitList(UnitList& editList, UnitList& baseList);
    /// The choices of the picker become the base list, and the edited deck the working copy.
    static void UpdateBattleBaseUnitList(const std::shared_ptr<PartyDataBase>& party,
                                         std::shared_ptr<PartyData>& baseParty, UnitList& editList, UnitList& baseList);
    static void UpdateAreaFightBaseUnitList(const std::shared_ptr<PartyDataBase>& party,
                                            std::shared_ptr<AreaFightPartyData>& baseParty, UnitList& editList,
                                            UnitList& baseList);

    /// The picker's choice for a slot: the unit moves or comes into it; none empties it.
    static void PutIntoSlot(PartyDataBase& party, const SelectPartyUnit& slot, const CharaParamBase* unit);

    void OpenAlertDialog(const CharaParam& unit);
    void OpenLeaderAlertDialog();
    void CreateWarningDialog(bool isQuestParty);
    void OpenSavePartyDialog();

private:
    COMPONENT(PartyEditManager, PartyUnitPicker);
    void TransitTo(TransitMode mode);
    void SetPartyManagerCallback();
    void SetAreaFightPartyCallback();
    void SetDeckPageCallback(PartyManagerBase& page, void (PartyEditManager::*save)(bool),
                             void (PartyEditManager::*other)());
    /// The deck page of the present party mode: the story decks' or the area fight's.
    Ref<PartyManagerBase> DeckPage() const;
    /// Whether that page's copies differ from the saved decks.
    bool DecksEdited() const;
    /// Opens the other deck page, asking first when this one holds unsaved edits.
    void SwitchDeckPage(void (PartyEditManager::*open)());
    void SetPickedDeck(int partyId) override;
    /// The picker for `_selectPartyUnit`, on the deck that the page before it showed.
    void OpenPartyUnitList(TransitMode previous);
    void ShowPartyUnitList() override;
    void OpenEquipBuildup();
    void OpenLaboPage();
    /// The filter of the laboratory's material list, which is rebuilt when it closes.
    void OpenLaboFilterSort();
    /// The picker of the unit to grow.
    void OpenBuildupUnitCatalog();
    /// The level-up page, with the materials and the outcome to show.
    void OpenPartyBuildup();
    /// `_selectUnit` becomes the unit of the new list with its serial, when there is one.
    void FindSelectUnit();
    void AfterGrowth(const ServerUnitList& units, const ServerItemList* items);
    static BuildupResult ResultOf(int mixBonus);
    /// Drops the weapon-material mark of a unit that is gone or whose weapon has no next level.
    void OnMixAlertCleanupGarbage(int64_t no);
    void OnMixAlertCleanupGarbage();
    void OnPartySaved(const Decks& decks, int deckNo, bool isPartyEditScene,
                      const std::vector<ServerPartyData>& serverDecks);
    /// What follows a deck save that the server took: fresh lists and copies, and then that page; on the deck page
    /// itself, the saved notice as well.
    void AfterPartySave(TransitMode next);

    Ref<PartyTopManager> _topManager;
    Ref<PartyManager> _partyManager;
    Ref<AreaFightDeckPage> _areaFightParty;
    Ref<PartyUnitCatalog> _unitCatalog;
    Ref<PartyBuildupTop> _partyBuildupTop;
    Ref<EquipBuildup> _equipBuildup;
    Ref<PartyLabo> _partyLabo;
    Ref<PartyLaboItems> _partyLaboItems;
    /// Draw the growth pages' effects behind and in front of them.
    Ref<Camera> _effectBackCamera;
    Ref<Camera> _effectFrontCamera;
    /// What those effects are scaled to fit; the hub's own rectangle when the layout names none.
    Ref<UiRect> _effectScaleArea;
    Ref<UiRect> EffectScaleArea();
    Ref<PartySellUnit> _partySellUnit;
    Ref<CatalogList> _catalogList;
    Ref<PartyPictureBook> _partyPictureBook;
    CatalogListMode _catalogMode = CatalogListMode::UnitCatalog;
    /// The tab that the picture book showed last.
    PictureBookMode _pictureBookMode = PictureBookMode::None;
    Ref<PartyBuildup> _partyBuildup;
    Ref<PartyBuildupSelect> _partyBuildupSelect;

    TransitMode _partyEditMode;
    Decks _parties;
    AreaFightDecks _areaFightParties;
    Units _unitsList;
    UnitList _baseUnitList;
    UnitList _editUnitList;
    std::shared_ptr<CharaParam> _selectUnit;
    /// Absent until the material page chose some.
    std::optional<std::vector<std::shared_ptr<CharaParamBase>>> _materialUnitList;
    BuildupResult _buildupResult = BuildupResult::None;
    PartySellMode _sellMode = PartySellMode::Chara;
    BuildupSelectMode _buildupSelectMode = BuildupSelectMode::UnitCatalog;
    Callback<void()> _headerCallback;
    Callback<void()> _onSaveCallback;
    bool _isPartyEdit = false;
    int _areaFightPartyIndex = 1;
    Ref<SceneObject> _childObj;
};

} // namespace drevan
