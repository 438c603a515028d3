#pragma once

#include "data/save/party_mode.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

#include <optional>
#include <utility>
#include <vector>

namespace drevan {

class Button;
class Image;
class InputField;
class PositionAnimation;
enum class ResponseCode;
struct SelectPartyUnit;
namespace Vosk {
class Tween;
}

/// Base of the deck pages: the decks as paged cards, one a page, under a header with the deck's name, the start (or
/// save) button and the paging arrows. It keeps the mode, the selected page, the owner's callbacks, the entry
/// animation, the renaming of decks and the warning for a deck with an empty front row.
class PartyManagerBase : public HomeUIBase {
public:
    using PartyMode = drevan::PartyMode;
    using SelectCallback = Callback<void(SelectPartyUnit, PartyMode)>;
    using DeckCallback = Callback<void(int partyNo)>;

    /// Any of them may be empty.
    void SetCallback(Callback<void()> onStartCallback, SelectCallback onSelectUnit, SelectCallback onAllChange,
                     DeckCallback onActiveComparison, DeckCallback onUpdateFavorite, Callback<void()> onBackCallback,
                     Callback<void()> onChangePageCallback, Callback<void()> onFinishSwapCallback);
    /// `partyIndex` counts from 1.
    void SetData(int partyIndex, PartyMode mode);
    PartyMode mode() const { return _mode; }
    /// From 0.
    int selectIndex() const { return _selectIndex; }

    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode transitMode) const override { return IsTransitMode(transitMode); }

    virtual bool IsTransitMode(TransitMode transitMode) const = 0;
    /// The invasion-styled header and the invasion bonus button.
    virtual bool IsInvasionUI() const = 0;
    /// Shows the buttons of the mode.
    virtual void InitUI();
    /// Whether any edited deck differs from what is stored.
    virtual bool Comparison() const { return false; }
    /// Calls the start callback once and forgets it.
    virtual void OnClickStart();
    virtual void OnChangeStatus() = 0;
    virtual void OnAllSelect() = 0;
    void OnOpenBonus();
    virtual void OnClickNextScroll() = 0;
    virtual void OnClickBackScroll() = 0;

    // The entry animation; the start button takes taps once it has run.
    void InitAnim();
    bool IsAnimTransit() const;
    void FinishAnim();

    void CreateWarningDialog(bool isPartySelect);
    bool IsOpenSpecialEffect() const;

    // Handlers.
    void OnChangeTeamName();
    void OnFinishTeamName();
    void OnSpecialEffectBonus();
    void OnChangePage();
    void OnConfirmNameDialog(bool ok, const std::string& checkedName, ResponseCode rescode);
    void OnClickConfirmationDialog(int index);

protected:
    /// The name of the deck at `_selectIndex`, or its default name, which is then stored.
    std::string GetSelectPartyName() const;
    std::string DefaultPartyName() const;
    void ResetArrowAnim();
    /// Whether this page stands under the invasion header, which the page shows while it is open.
    bool ShowsInvasionHeader() const;
    /// On an invasion-styled page `_headerRoom` starts below the invasion header. A page with cards made for that
    /// room gives up the top of its room; any other is scaled down to what is left.
    void FitBelowInvasionHeader(bool withHeader);
    /// Whether the page's cards are made short enough for the room under the invasion header.
    virtual bool HasCardsForHeader() const { return false; }

    Ref<SceneObject> _rightArrowObj;
    Ref<SceneObject> _leftArrowObj;
    Ref<Button> _nextButton;
    Ref<Image> _nextButtonImage;
    Ref<InputField> _teamNameInputField;
    Ref<SceneObject> _specialEffectBonusBtn;
    Ref<SceneObject> _invasionBonusBtn;
    Ref<SceneObject> _changeBattlePageBtn;
    Ref<SceneObject> _changeAreaFightPageBtn;
    std::vector<Ref<Vosk::Tween>> _posYAnim;
    Ref<Vosk::Tween> _alphaAnim;
    /// What makes room for the invasion header (a panel filling the page's body).
    Ref<SceneObject> _headerRoom;
    /// `_headerRoom`'s offsets as its layout places it, kept before it is first moved.
    std::optional<std::pair<Vec2, Vec2>> _roomOffsets;
    PartyMode _mode = PartyMode::QuestSelect;
    Ref<PositionAnimation> _leftArrowAnim;
    Ref<PositionAnimation> _rightArrowAnim;

    Callback<void()> _onStartCallback;
    int _selectIndex = 0;
    SelectCallback _onSelectCallback;
    SelectCallback _onAllChangeCallback;
    DeckCallback _onActiveComparison;
    DeckCallback _onUpdateFavorite;
    Callback<void()> _onChangePageCallback;
    Callback<void()> _onFinishSwapCallback;

private:
    COMPONENT(PartyManagerBase, HomeUIBase);
    void OnBegin() override;
    void RestoreSavedName();
};

} // namespace drevan
