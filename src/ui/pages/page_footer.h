#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/schema.h"
#include "ui/pages/home_modes.h"
#include "ui/pages/scene_interface.h"

#include <string>
#include <vector>

namespace drevan {

class SceneObject;

/// A message on a footer button's badge.
struct FooterCampaignData {
    /// Shown as it is.
    std::string eventText;
    /// The highest is shown.
    int priority = 0;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(FooterCampaignData);
};

/// The bar of big buttons at the foot of the pages, as the pages see it: they mark their area, hide the bar, or take
/// the next footer tap while they have unsaved work. The home scene's footer implements it and registers it while it
/// is up; the static operations do nothing without one.
class PageFooter : public SceneInterface<PageFooter> {
public:
    /// The numbering of the footers' buttons: the home bar's first five, then from `HomeMax` on the buttons of the
    /// invasion screen's footer, which its layout names. The home bar itself knows its buttons by the areas they stand
    /// for (`SetScrollPos`, `SetCampaignData`), so a button that a feature adds to it needs no value here.
    NESTED_ENUM(FooterMode, HomeTop, StoryTop, PartyEditTop, GashaTop, ShopTop, OrderSelect, RescueSelect, BattlePlan,
                Info, Join, Ranking, InvContent);
    static constexpr FooterMode HomeMax = FooterMode::OrderSelect;

    static Ref<SceneObject> FooterObj();
    /// Arms, or with no callback disarms, every button so that its next tap runs `onChangeFooter` in place of its
    /// action. The page then disarms them all and calls `NextMove`.
    static void SetClickFlash(TopSceneMode mode, Callback<void()> onChangeFooter);
    /// `onChangeFooter` runs once, on whichever button is tapped first, beside that button's action.
    static void SetClickSimultaneousFlash(Callback<void()> onChangeFooter);
    /// Goes where the intercepted tap meant to.
    static void NextMove();
    /// Runs the action of the button that stands for that area, if the bar has one.
    static void ButtonCallbackStart(TopSceneMode mode);

    /// Shows the button of that slot selected and the others not; a slot that the bar lacks (-1) selects none.
    virtual void SetScrollPos(int scrollIndex) = 0;
    /// Shows the button that stands for that area selected and the others not; an area without one selects none.
    void SetScrollPos(TopSceneMode mode) { SetScrollPos(SlotOf(mode)); }
    /// The slot of the area's button, or -1 when it has none.
    virtual int SlotOf(TopSceneMode mode) const = 0;
    /// The slot of the button shown selected, -1 for none.
    virtual int selectedSlot() const = 0;
    /// Gives the button that stands for that area new badge messages, shown at once; nothing for an area without one.
    virtual void SetCampaignData(TopSceneMode mode, std::vector<FooterCampaignData> campaign) = 0;
    virtual void ChangeBackButtonActive(bool active) = 0;
    /// Slides the bar in or out.
    virtual void SetDisplay(bool isOn) = 0;
    void OnShow() { SetDisplay(true); }
    void OnHide() { SetDisplay(false); }
    virtual void SetEnableCollider(bool enable) = 0;
    /// Whether the home's own area is the one open, rather than the invasion screen or another button's.
    virtual bool IsOpenHome() const = 0;

protected:
    ~PageFooter() = default;

private:
    // What the static operations do with the registered footer.
    virtual SceneObject& footerObject() = 0;
    virtual void ArmClickFlash(Callback<void()> onChangeFooter) = 0;
    virtual void ArmClickSimultaneousFlash(Callback<void()> onChangeFooter) = 0;
    virtual void MoveNext() = 0;
    virtual void StartButton(TopSceneMode mode) = 0;
};

} // namespace drevan
