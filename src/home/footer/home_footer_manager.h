#pragma once

#include "engine/scene/single_component.h"
#include "ui/pages/footer_entries.h"

#include <span>

namespace drevan {

class Button;
class CanvasGroup;
class HomeFooterItem;
class Image;
namespace Vosk {
class Tween;
}

/// The big buttons at the foot of the home scene, one for each registered `FooterEntry`, the back button and the
/// mix-alert badge.
class HomeFooterManager : public SingleComponent<HomeFooterManager>, public PageFooter {
public:
    using SingleComponent<HomeFooterManager>::Instance;
    using SingleComponent<HomeFooterManager>::IsExist;
    using SingleComponent<HomeFooterManager>::Existing;

    /// Makes a button for each entry from the template, or from the entry's own layout, in place of those there were.
    /// The footer makes those of the registered entries as it wakes.
    void MakeButtons(std::span<const FooterEntry> entries);
    /// Gives each button its entry's action, badge and availability, once the scene is ready. Every tap then takes the
    /// screens off the page host's stack, closes the dialogs of its layer, and runs `afterEveryTap` last, which closes
    /// the invasion's dialogs.
    void SetHomeData(Callback<void()> afterEveryTap);
    void SetCampaignData(TopSceneMode mode, std::vector<FooterCampaignData> campaign) override;
    using PageFooter::SetScrollPos;
    /// Shows the button of that slot selected and the others not; a slot that the bar lacks selects none.
    void SetScrollPos(int scrollIndex) override;
    int selectedSlot() const override { return _backIndex; }
    void FlashSizeAnim(int notTargetIndex, bool isTarget);
    /// The area's button; for an area without one, the button of the slot of its number, clamped to those there are.
    HomeFooterItem& Item(TopSceneMode mode) const;
    int SlotOf(TopSceneMode mode) const override;
    void ChangeBackButtonActive(bool active) override;
    void BackKeyButton();
    void OnInvasionButton();
    void OnStoryTopButton();
    void SetDisplay(bool isOn) override;
    void SetDisplayImmediate(bool isOn);
    void SetEnableCollider(bool enable) override;
    void SetEnableMixAlert(bool enable);
    bool IsOpenHome() const override;

private:
    COMPONENT(HomeFooterManager, SingleComponent<HomeFooterManager>);
    void OnAwake() override;
    void Cleanup() override;
    SceneObject& footerObject() override { return object(); }
    void ArmClickFlash(Callback<void()> onChangeFooter) override;
    void ArmClickSimultaneousFlash(Callback<void()> onChangeFooter) override;
    void MoveNext() override;
    void StartButton(TopSceneMode mode) override;
    /// Runs the action of the gathered button of that slot, if there is one.
    void RunButton(int slot) const;
    void GatherItems();
    void ListenForTutorial();

    Ref<SceneObject> _homeAreaObj;
    Ref<SceneObject> _itemTemplate;
    std::vector<Ref<HomeFooterItem>> _homeFooterItems;
    Ref<Button> _homeBackButton;
    Ref<SceneObject> _homeBackOnImage;
    Ref<SceneObject> _homeBackOffImage;
    Ref<Vosk::Tween> _tween;
    Ref<CanvasGroup> _canvas;
    Ref<Image> _mixAlertImage;

    std::vector<FooterEntry> _entries;
    std::vector<Ref<HomeFooterItem>> _items;
    /// The slot of the button tapped last.
    int _nextMode = 0;
    int _backIndex = -1;
};

} // namespace drevan
