#pragma once

#include "home/footer/footer_message_data.h"
#include "home/home_modes.h"
#include "shell/single_component.h"

namespace drevan {

class Button;
class CanvasGroup;
class HomeFooterItem;
class Image;
namespace Vosk {
class Tween;
}

/// The five big buttons at the foot of the home scene, the back button and the mix-alert badge. Pages call the static
/// operations to mark their area, hide the bar, or take the next footer tap while they have unsaved work.
class HomeFooterManager : public SingleComponent<HomeFooterManager> {
public:
    /// 0 to 4 are this bar's buttons; from 5 on, those of the invasion screen's footer.
    NESTED_ENUM(FooterMode, HomeTop, StoryTop, PartyEditTop, GashaTop, ShopTop, OrderSelect, RescueSelect, BattlePlan,
                Info, Join, Ranking, InvContent);
    static constexpr FooterMode HomeMax = FooterMode::OrderSelect;

    // Each does nothing when the scene has no footer.
    static Ref<SceneObject> FooterObj();
    /// Arms, or with no callback disarms, every button so that its next tap runs `onChangeFooter` in place of its
    /// action. The page then disarms them all and calls `NextMove`.
    static void SetClickFlash(TopSceneMode mode, Callback<void()> onChangeFooter);
    /// `onChangeFooter` runs once, on whichever button is tapped first, beside that button's action.
    static void SetClickSimultaneousFlash(Callback<void()> onChangeFooter);
    /// Goes where the intercepted tap meant to.
    static void NextMove();
    /// Runs the action of that button, if the bar holds so many.
    static void ButtonCallbackStart(TopSceneMode mode);

    /// `homeTopCallback` is not used: the home button opens the invasion top.
    void SetHomeData(Callback<void()> teamTopCallback, Callback<void()> storyTopCallback,
                     Callback<void()> homeTopCallback, Callback<void()> gasyaTopCallback,
                     Callback<void()> shopTopCallback, Callback<void()> invasionCallback,
                     Callback<void()> invasionCloseDialogCallback, const FooterMessageData& eventMassage);
    void SetCampaignData(FooterMode mode, std::vector<FooterCampaignData> campaign);
    /// Shows that button selected and the others not; an index outside 0..4 selects none.
    void SetScrollPos(int scrollIndex);
    void FlashSizeAnim(int notTargetIndex, bool isTarget);
    /// Clamped to the buttons there are.
    HomeFooterItem& Item(TopSceneMode mode) const;
    void ChangeBackButtonActive(bool active);
    void BackKeyButton();
    void OnInvasionButton();
    void OnStoryTopButton();
    void OnShow() { SetDisplay(true); }
    void OnHide() { SetDisplay(false); }
    /// Slides the bar in or out.
    void SetDisplay(bool isOn);
    void SetDisplayImmediate(bool isOn);
    void SetEnableCollider(bool enable);
    void SetEnableMixAlert(bool enable);
    bool IsOpenHome() const;
    /// Greys out the buttons of the areas that this scene lacks; in `FooterMode` order.
    void SetAvailable(const std::vector<bool>& available);

private:
    COMPONENT(HomeFooterManager, SingleComponent<HomeFooterManager>);
    void GatherItems();
    void ListenForTutorial();

    Ref<SceneObject> _homeAreaObj;
    std::vector<Ref<HomeFooterItem>> _homeFooterItems;
    Ref<Button> _homeBackButton;
    Ref<SceneObject> _homeBackOnImage;
    Ref<SceneObject> _homeBackOffImage;
    Ref<Vosk::Tween> _tween;
    Ref<CanvasGroup> _canvas;
    Ref<Image> _mixAlertImage;

    Callback<void()> _sortyCallback;
    std::vector<Ref<HomeFooterItem>> _items;
    FooterMode _nextMode = FooterMode::HomeTop;
    int _backIndex = -1;
};

} // namespace drevan
