#include "home/footer/home_footer_manager.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "home/home_scene.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_exists.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/home_footer_item.h"
#include "ui/pages/tween.h"

#include <algorithm>

namespace drevan {

SCHEMA(HomeFooterManager, FIELDS(_homeFooterItems, _tween, _canvas),
       OPTIONAL_FIELDS(_homeAreaObj, _homeBackButton, _homeBackOnImage, _homeBackOffImage, _mixAlertImage),
       HANDLERS(BackKeyButton, OnInvasionButton, OnStoryTopButton, OnShow, OnHide));

void HomeFooterManager::OnAwake() {
    PageFooter::Register(this);
}

void HomeFooterManager::Cleanup() {
    PageFooter::Unregister(this);
}

void HomeFooterManager::GatherItems() {
    if (_items.empty()) {
        _items = object().GetComponentsInTree<HomeFooterItem>(Include::ActiveOnly);
    }
}

void HomeFooterManager::ArmClickFlash(Callback<void()> onChangeFooter) {
    GatherItems();
    for (const Ref<HomeFooterItem>& item : _items) {
        item->OnClickFlash = onChangeFooter;
    }
}

void HomeFooterManager::ArmClickSimultaneousFlash(Callback<void()> onChangeFooter) {
    GatherItems();
    Callback<void()> once;
    if (onChangeFooter) {
        // The first button tapped takes it, and then none of them has it.
        once = [onChangeFooter, items = _items] {
            onChangeFooter();
            for (const Ref<HomeFooterItem>& item : items) {
                if (item) {
                    item->OnClickSimultaneousFlash = {};
                }
            }
        };
    }
    for (const Ref<HomeFooterItem>& item : _items) {
        item->OnClickSimultaneousFlash = once;
    }
}

void HomeFooterManager::MoveNext() {
    const size_t next = static_cast<size_t>(_nextMode);
    if (next < _items.size() && _items[next]->OnClickCallback) {
        const auto action = _items[next]->OnClickCallback;
        action();
    }
}

void HomeFooterManager::StartButton(TopSceneMode mode) {
    GatherItems();
    const int index = static_cast<int>(mode);
    if (index >= 0 && index < int(_items.size()) && _items[size_t(index)]->OnClickCallback) {
        const auto action = _items[size_t(index)]->OnClickCallback;
        action();
    }
}

void HomeFooterManager::ListenForTutorial() {
    // The bar stands outside the page host, so the tutorial would not hear a step that points at one of its buttons.
    const Ref<TutorialSteps> tutorial = TutorialSteps::Existing();
    if (!tutorial) {
        return;
    }
    for (const auto& button : object().GetComponentsInTree<Button>(Include::Inactive)) {
        if (const int id = button->instanceId(); tutorial->AddListenerEvent(*button)) {
            button->onClick.Add([tutorial, id](const auto&...) {
                if (tutorial) {
                    tutorial->ListenerButtonEvent(id);
                }
            });
        }
    }
}

void HomeFooterManager::SetHomeData(Callback<void()> teamTopCallback, Callback<void()> storyTopCallback,
                                    Callback<void()>, Callback<void()> gasyaTopCallback,
                                    Callback<void()> shopTopCallback, Callback<void()> invasionCallback,
                                    Callback<void()> invasionCloseDialogCallback,
                                    const FooterMessageData& eventMassage) {
    _items.clear();
    _sortyCallback = storyTopCallback;
    ListenForTutorial();

    struct Wiring {
        FooterMode mode;
        Callback<void()> action;
        bool playsSwipe;
        bool selects;
        bool hidesNotice;
        const std::vector<FooterCampaignData>* campaign;
    };
    const Wiring wiring[] = {
        {FooterMode::HomeTop, invasionCallback, false, false, true, &eventMassage.invasion},
        {FooterMode::StoryTop, storyTopCallback, true, true, false, &eventMassage.story},
        {FooterMode::PartyEditTop, teamTopCallback, false, true, true, &eventMassage.team},
        {FooterMode::GashaTop, gasyaTopCallback, false, true, false, &eventMassage.gacha},
        {FooterMode::ShopTop, shopTopCallback, false, true, true, &eventMassage.shop},
    };
    for (const Wiring& wire : wiring) {
        const size_t index = static_cast<size_t>(wire.mode);
        if (index >= _homeFooterItems.size()) {
            break;
        }
        HomeFooterItem& item = *_homeFooterItems[index];
        item.OnClickCallback = Bind([this, mode = wire.mode, action = wire.action, swipe = wire.playsSwipe,
                                     selects = wire.selects, invasionCloseDialogCallback] {
            if (swipe) {
                Sound().PlaySeSwipe();
            }
            if (action) {
                action();
            }
            if (selects) {
                SetScrollPos(static_cast<int>(mode));
            }
            if (invasionCloseDialogCallback) {
                invasionCloseDialogCallback();
            }
        });
        item.NextSceneMode = Bind([this, mode = wire.mode, hides = wire.hidesNotice] {
            _nextMode = mode;
            if (hides && HubExists()) {
                Marquee::Disable();
            }
        });
        item.SetCampaignData(*wire.campaign);
    }
}

void HomeFooterManager::SetCampaignData(FooterMode mode, std::vector<FooterCampaignData> campaign) {
    const size_t index = static_cast<size_t>(mode);
    if (index < _homeFooterItems.size()) {
        _homeFooterItems[index]->SetCampaignData(std::move(campaign));
    }
}

void HomeFooterManager::SetScrollPos(int scrollIndex) {
    if (_homeFooterItems.size() < 5 || scrollIndex == _backIndex) {
        return;
    }
    for (size_t i = 0; i < _homeFooterItems.size(); ++i) {
        _homeFooterItems[i]->ChangeImage(int(i) == scrollIndex);
    }
    _backIndex = scrollIndex;
}

void HomeFooterManager::FlashSizeAnim(int notTargetIndex, bool isTarget) {
    for (size_t i = 0; i < _homeFooterItems.size(); ++i) {
        if (int(i) != notTargetIndex) {
            _homeFooterItems[i]->ChangeImage(isTarget);
        }
    }
}

HomeFooterItem& HomeFooterManager::Item(TopSceneMode mode) const {
    const int last = int(_homeFooterItems.size()) - 1;
    return *_homeFooterItems[size_t(std::clamp(static_cast<int>(mode), 0, std::max(last, 0)))];
}

void HomeFooterManager::ChangeBackButtonActive(bool active) {
    if (_homeBackButton) {
        _homeBackButton->SetInteractable(active);
    }
    if (_homeBackOnImage) {
        _homeBackOnImage->SetActive(active);
    }
    if (_homeBackOffImage) {
        _homeBackOffImage->SetActive(!active);
    }
}

void HomeFooterManager::BackKeyButton() {
    if (HomeScene::IsExist()) {
        HomeScene::Instance().BackKeyCallback();
    }
}

void HomeFooterManager::OnInvasionButton() {
    if (HomeScene::IsExist()) {
        HomeScene::Instance().TransitToInvasion(true);
    }
    object().SetActive(false);
}

void HomeFooterManager::OnStoryTopButton() {
    if (_sortyCallback) {
        const auto story = _sortyCallback;
        story();
    }
}

void HomeFooterManager::SetDisplay(bool isOn) {
    SetEnableCollider(isOn);
    _tween->SetEnabled(true);
    _tween->SetIsOn(isOn);
}

void HomeFooterManager::SetDisplayImmediate(bool isOn) {
    SetEnableCollider(isOn);
    _tween->SetOnImmediate(isOn);
}

void HomeFooterManager::SetEnableCollider(bool enable) {
    _canvas->interactable = enable;
    _canvas->blocksInput = enable;
}

void HomeFooterManager::SetEnableMixAlert(bool enable) {
    if (_mixAlertImage && _mixAlertImage->object().active() != enable) {
        _mixAlertImage->object().SetActive(enable);
    }
}

bool HomeFooterManager::IsOpenHome() const {
    return _homeAreaObj && _homeAreaObj->active();
}

void HomeFooterManager::SetAvailable(const std::vector<bool>& available) {
    for (size_t i = 0; i < available.size() && i < _homeFooterItems.size(); ++i) {
        _homeFooterItems[i]->SetAvailable(available[i]);
    }
}

} // namespace drevan
