#pragma once

#include "engine/core/callback.h"
#include "ui/pages/scene_interface.h"
#include "ui/pages/transit_mode.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

enum class BoostCategory;

class InvasionHeader;
class InvasionScene;
class OrderResultTextureUtill;
class PresentBoxManager;

/// The invasion's share of the scene that it stands in: its scene and header there, and the ways into the invasion and
/// into the event modes that it opens. The home scene implements it and registers it while it is up
/// (`InvasionNavigator::IsExist()`); in the title or a battle there is none.
class InvasionNavigator : public SceneInterface<InvasionNavigator> {
public:
    /// None in a scene without them.
    virtual Ref<InvasionScene> GetInvasionScene() const = 0;
    virtual Ref<InvasionHeader> invasionHeader() const = 0;
    /// The order-result title pictures of the invasion's result lists.
    virtual Ref<OrderResultTextureUtill> OrderResultUtill() const = 0;
    virtual Ref<PresentBoxManager> PresentBox() const = 0;
    /// Shows or hides the bar of the event over the content screens.
    virtual void SetEnableInvasionHeader(bool enable) = 0;
    virtual void InvasionDialogClose() = 0;
    /// Whether the scene's quest hub has the hub of that kind of event.
    virtual bool HasEventHub(EventCategory category) const = 0;

    // Each fetches the invasion's state first.
    virtual void TransitToInvasion(bool isReset) = 0;
    virtual void TransitToInvasion(EventCategory eventCategory, int eventGroupId, int eventQuestId) = 0;
    virtual void TransitToInvasionForSubMenu(TransitMode transit, bool isReload) = 0;
    virtual void TransitToInvasionForBoost(BoostCategory category) = 0;

    // The event modes' tops and histories.
    /// The hub of that kind of event, entered as the door of the quest hub's top into it enters it.
    virtual void TransitToEventHub(EventCategory category) = 0;
    /// The past seasons of that kind of event, from elsewhere than its top, with that way back.
    virtual void TransitToEventHistory(EventCategory category, Callback<void()> backCallback) = 0;
    // The PvP's, the raid's and the legion battle's, under the names the invasion's pages know them by.
    void TransitToPvP() { TransitToEventHub(EventCategory::PvPEvent); }
    void TransitToRaid() { TransitToEventHub(EventCategory::RaidEvent); }
    void TransitToAreaFight() { TransitToEventHub(EventCategory::AreaFight); }
    /// The past PvP seasons, from elsewhere than the PvP top, with that way back.
    void TransitToPvPHistory(Callback<void()> backCallback) {
        TransitToEventHistory(EventCategory::PvPEvent, std::move(backCallback));
    }
    /// The past legion battles, with that way back.
    void TransitToAreaFightHistory(Callback<void()> backCallback) {
        TransitToEventHistory(EventCategory::AreaFight, std::move(backCallback));
    }

protected:
    ~InvasionNavigator() = default;
};

} // namespace drevan
