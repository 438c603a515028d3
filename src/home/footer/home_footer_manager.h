#pragma once

#include "engine/scene/single_component.h"
#include "shell/player/footer_message_data.h"

namespace drevan {

class Button;
class CanvasGroup;
class HomeFooterItem;
class Image;
namespace Vosk {
class Tween;
}

/// The five big buttons at the foot of the home scene, the back button and the mix-alert badge.
class HomeFooterManager : public SingleComponent<HomeFooterManager>, public PageFooter {
public:
    using SingleComponent<HomeFooterManager>::Instance;
    using SingleComponent<HomeFooterManager>::IsExist;
    using SingleComponent<HomeFooterManager>::Existing;

    /// `homeTopCallback` is not used: the home button opens the invasion top.
    void SetHomeData(Callback<void()> teamTopCallback, Callback<void()> storyTopCallback,
                     Callback<void()> homeTopCallback, Callback<void()> gasyaTopCallback,
                     Callback<void()> shopTopCallback, Callback<void()> invasionCallback,
                     Callback<void()> invasionCloseDialogCallback, const FooterMessageData& eventMassage);
    void SetCampaignData(FooterMode mode, std::vector<FooterCampaignData> campaign) override;
    /// Shows that button selected and the others not; an index outside 0..4 selects none.
    void SetScrollPos(int scrollIndex) override;
    void FlashSizeAnim(int notTargetIndex, bool isTarget);
    /// Clamped to the buttons there are.
    HomeFooterItem& Item(TopSceneMode mode) const;
    void ChangeBackButtonActive(bool active) override;
    void BackKeyButton();
    void OnInvasionButton();
    void OnStoryTopButton();
    void SetDisplay(bool isOn) override;
    void SetDisplayImmediate(bool isOn);
    void SetEnableCollider(bool enable) override;
    void SetEnableMixAlert(bool enable);
    bool IsOpenHome() const;
    /// Greys out the buttons of the areas that this scene lacks; in `FooterMode` order.
    void SetAvailable(const std::vector<bool>& available);

private:
    COMPONENT(HomeFooterManager, SingleComponent<HomeFooterManager>);
    void OnAwake() override;
    void Cleanup() override;
    SceneObject& footerObject() override { return object(); }
    void ArmClickFlash(Callback<void()> onChangeFooter) override;
    void ArmClickSimultaneousFlash(Callback<void()> onChangeFooter) override;
    void MoveNext() override;
    void StartButton(TopSceneMode mode) override;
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
