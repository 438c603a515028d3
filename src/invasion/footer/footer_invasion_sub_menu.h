#pragma once

#include "invasion/model/ward_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/invasion_list.h"

#include <array>

namespace drevan {

class Badge;
class Button;
class Graphic;
class InvasionInfo;
class Outline;
class Text;

/// One button of the invasion's sub-footer, which shows whether it is the page being shown.
class FooterInvasionSubMenuItem : public Component {
public:
    void UpdateEnable(bool isView);
    bool isView() const { return _selectImage->active(); }

private:
    COMPONENT(FooterInvasionSubMenuItem, Component);

    Ref<SceneObject> _selectImage;
    Ref<Outline> _textOutline;
};

/// The row of six activity buttons above the home footer on the invasion top and its list pages: dispatch, rescue,
/// event quests, PvP, raid and legion battle, each with a badge for what waits there, and a dispatch counter.
class FooterInvasionSubMenu : public HomeUIBase {
public:
    /// The index of the button.
    NESTED_ENUM(SubFooterMode, None = -1, Order, Rescue, Event, PvP, Raid, AreaFight, Max);

    void Open() override;
    bool isOnTransitMode(TransitMode transitMode) const override;

    void UpdateSelect();
    void ChangeSelectImage(int footerMode);
    void UpdateEnableBadge();
    void UpdateOrderInfo();
    void UpdateEnableButton();

    void OnOrder() { OnOpen(transit::Home_InvasionList_Dispatch, SubFooterMode::Order); }
    void OnRescue() { OnOpen(transit::Home_InvasionList_Rescue, SubFooterMode::Rescue); }
    void OnEvent() { OnOpen(transit::Home_InvasionList_Event, SubFooterMode::Event); }
    void OnPvP() { OnOpen(transit::Home_InvasionList_PvP, SubFooterMode::PvP); }
    void OnRaid() { OnOpen(transit::Home_InvasionList_Raid, SubFooterMode::Raid); }
    void OnAreaFight() { OnOpen(transit::Home_InvasionList_AreaFight, SubFooterMode::AreaFight); }
    void OnSelect(SubFooterMode footerMode);

    /// The badge of the battle-plan button: the number of boosts in use, shown when there is one.
    static void EnableBattlePlanBadge(const InvasionInfo& invasionInfo, SceneObject* badgeObj, Text* valueText);
    /// The button that a page mode marks; `None` for any other mode.
    static SubFooterMode SelectedIndex(TransitMode mode);

    // The badge rules, each for the model as it stands.
    static bool IsOrderBadge(const InvasionInfo& info);
    static bool IsRescueBadge(const InvasionInfo& info);
    static bool IsEventBadge(const InvasionInfo& info);
    static bool IsPvPBadge(const InvasionInfo& info);
    static bool IsRaidBadge(const InvasionInfo& info);
    static bool IsAreaFightBadge(const InvasionInfo& info);
    /// "{0}/{1}": wards with a dispatch out or finished, of those in any order state.
    static std::string OrderInfoText(const InvasionInfo& info);

protected:
    void OnFrame() override;

private:
    COMPONENT(FooterInvasionSubMenu, HomeUIBase);
    void OnOpen(TransitMode mode, SubFooterMode footerMode);

    Ref<Graphic> _orderButtonImage;
    Ref<SceneObject> _orderBadge;
    Ref<SceneObject> _orderInfoObj;
    Ref<Text> _orderInfoText;
    Ref<Graphic> _rescueButtonImage;
    Ref<SceneObject> _rescueBadge;
    Ref<SceneObject> _eventBadge;
    Ref<SceneObject> _pvpBadge;
    Ref<Graphic> _raidButtonImage;
    Ref<SceneObject> _raidBadge;
    Ref<SceneObject> _areaFightBadge;
    /// Each item marks itself as the page shown, so the buttons hold no selection mark of their own.
    std::array<Ref<FooterInvasionSubMenuItem>, 6> _menuItems;
    WardList _wardDispatchList;
};

} // namespace drevan
