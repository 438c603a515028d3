#pragma once

#include "areafight/deck/area_fight_party_widgets.h"
#include "engine/physics/contact_area.h"
#include "party/swap/party_swap_chara_dialog_base.h"

#include <array>
#include <map>
#include <optional>

namespace drevan {

class Button;
class HomeUnitIcon;
class Image;
class TemplateCreate;

/// The plain looks of a swap icon: its button, the blind overlay and the empty plate.
struct SimpleItemBase {
    void InitUI(bool isBlind);
    void ChangeBlindEnable(bool isEnable);
    void SetEmptyAreaColor(Color color);
    /// Shows the empty plate when there is no unit; answers whether there is one.
    bool ChangeEmptyEnable(const std::shared_ptr<CharaParamBase>& data);
    void ChangeEmptyEnable(bool isEnable);

    Ref<Button> _iconButton;
    Ref<SceneObject> _blindObj;
    Ref<Image> _emptyImage;
    Ref<Image> _emptyIconImage;

    RECORD(SimpleItemBase);
};

/// One icon of the legion swap dialog: a leader or a supporter of a legion, or the icon that follows the finger. A
/// grid icon reports its long press, its release, and the moving icon standing on it or leaving it.
class AreaFightPartyUnitSimpleItem : public Component, public ContactListener {
public:
    NESTED_ENUM(SwapIconType, BaseType, SwapType);

    using LongPressCallback = Callback<bool(int leaderIndex, int supportIndex)>;
    using PosCallback = Callback<void(int leaderIndex, int supportIndex)>;

    void SetData(std::optional<AreaFightParty> data, SwapPartyData swapPartyData, SwapIconType swapIconType,
                 AreaFightPartyItem::ViewMode viewMode, PartyMode partyMode, bool isBlind,
                 LongPressCallback onLongPress, PosCallback onRelease, PosCallback onCollisionStay,
                 Callback<void()> onCollisionExit);
    void InitUI(const std::optional<AreaFightParty>& party, bool isBlind);
    void SetUnitIconData(const std::shared_ptr<CharaParamBase>& data);
    /// Shows another legion's unit for a preview; the icon keeps its own legion.
    void SetSimpleData(const std::optional<AreaFightParty>& data, SwapPartyData swapPartyData, bool isBlind);
    void SetSupportSimpleData(const std::shared_ptr<AreaFightSupportParam>& data, SwapPartyData swapPartyData,
                              bool isBlind);
    void UpdateEnableIcon(bool isEnable);
    void ChangeIconScale();
    void SetIconAlpha(bool isAlpha, float alphaValue);
    void ResetImageAlpha();

    const std::optional<AreaFightParty>& PartyData() const { return _data; }
    std::shared_ptr<AreaFightLeaderParam> LeaderCharaData() const;
    std::shared_ptr<AreaFightSupportParam> SupportCharaData() const;
    const SwapPartyData& swapPartyData() const { return _swapPartyData; }
    bool IsBlind() const;

    void OnLongPressUnit();
    void OnRelese();
    void OnContactStay(ContactArea& other) override;
    void OnContactExit(ContactArea& other) override;

private:
    COMPONENT(AreaFightPartyUnitSimpleItem, Component);
    /// The unit the icon stands for: the supporter for a supporter icon, else the leader.
    std::shared_ptr<CharaParamBase> OwnUnit() const;
    void TintImages(Color color);

    SimpleItemBase _simpleItemBase;
    Ref<TemplateCreate> _unitIconCreator;
    Ref<Image> _typeImage;
    Ref<Image> _weaponIcon;

    std::optional<AreaFightParty> _data;
    SwapPartyData _swapPartyData;
    SwapIconType _swapIconType = SwapIconType::BaseType;
    LongPressCallback _onLongPressUnit;
    PosCallback _onReleseUnit;
    PosCallback _onStayTargetUnit;
    Callback<void()> _onExitTargetUnit;
    /// Made on the first set-up.
    Ref<HomeUnitIcon> _unitIcon;
    void FitUnitIcon();
    Color _alphaColor = kWhite;
};

/// The swap dialog of the area-fight deck page: six leader icons and twelve supporter icons stand as the deck does. A
/// long press lifts a leader or a supporter, the deck card behind previews the exchange under the finger, and letting
/// go moves the unit in the deck. Leaders trade places only with leaders, and their supporters stay in their slots;
/// supporters only with supporter slots.
class AreaFightPartySwapCharaDialog : public PartySwapCharaDialogBase {
public:
    NESTED_ENUM(ChangeMode, None, Leader, Support);

    /// Supporter index 0 to 11 of a legion's slot (support position 1 or 2).
    static int GetSupportIconsIndex(int leaderIndex, int supportIndex) { return supportIndex + leaderIndex * 2 - 3; }
    static SwapPartyData ConvertSwapPartyData(int posIndex) { return {posIndex / 2 + 1, posIndex % 2 + 1}; }

    /// `data` is changed in place on every move.
    void SetData(std::shared_ptr<AreaFightPartyData> data, Ref<AreaFightPartyItem> item, int index,
                 AreaFightPartyItem::ViewMode viewMode);
    void UpdatePartyItem(Ref<AreaFightPartyItem> item) { _partyItem = std::move(item); }
    /// Sets each leader's and supporter's slot over its icon on the card, whichever size of card the page shows.
    void StandOverCard();
    /// After the set-up nothing is lifted and nothing is under the finger.
    void ClearSelection();

    void ResetAllUnitIcon(bool isResetAlpha) override;
    void ResetUnitIcon(bool isResetAlpha) override;
    void InitAllUnitIcon() override;
    bool SelectEditUnit(int partyPos, int supportPos) override;
    void UpdateIconEnable(int partyPos, int supportPos) override;
    void UpdateSwapIconPos(Vec2 pos) override;
    void EndSwipe() override;

    // The icons' callbacks.
    void SetTargetPosIndex(int posIndex, int supportIndex);
    void ResetTargetPosIndex();
    void SwapEditUnit(int swapUnitIndex, int supportIndex);

    bool IsLeaderChange() const { return _changeMode == ChangeMode::Leader; }
    bool IsSupportChange() const { return _changeMode == ChangeMode::Support; }
    int swapSelectPosIndex() const { return _swapSelectPosIndex; }
    int swapTargetPosIndex() const { return _swapTargetPosIndex; }
    /// Whether the current lift may end on that leader index or supporter index.
    bool IsEnable(int index) const;

private:
    COMPONENT(AreaFightPartySwapCharaDialog, PartySwapCharaDialogBase);
    void SetUnitIcon(AreaFightPartyUnitSimpleItem& unitIcon, int index, int supportIndex);
    /// The legion at a leader index when it has a leader.
    std::optional<AreaFightParty> Legion(int index) const;
    const AreaFightParty* DeckLegion(int index) const;
    std::shared_ptr<AreaFightSupportParam> DeckSupporter(int supportIconIndex) const;
    AreaFightPartyUnitSimpleItem& LeaderIcon(int index) const { return *_swapUnitItems.at(size_t(index - 1)); }
    AreaFightPartyUnitSimpleItem& SupportIcon(int index) const { return *_swapSupportUnitItems.at(size_t(index)); }
    void PreviewLeader(int pos);
    void PreviewSupporter(int posIndex, int supportIndex);
    /// Draws a leader index or a supporter index again from the deck, on the card and in the grid.
    void RedrawFromDeck(int index, bool isSupporter);

    std::array<Ref<AreaFightPartyUnitSimpleItem>, 6> _swapUnitItems;
    std::array<Ref<AreaFightPartyUnitSimpleItem>, 12> _swapSupportUnitItems;
    std::shared_ptr<AreaFightPartyData> _data;
    Ref<AreaFightPartyItem> _partyItem;
    AreaFightPartyItem::ViewMode _viewMode = AreaFightPartyItem::ViewMode::BaseStatus;
    std::map<int, bool> _swipeEnableList;
    Ref<AreaFightPartyUnitSimpleItem> _swapMoveUnitIcon;
    ChangeMode _changeMode = ChangeMode::None;
};

} // namespace drevan
