/*
 * Builds the home scene's bottom bar from a list of entries and ties each button to what its entry
 * does. MakeButtons creates the buttons, and SetHomeData then gives them their actions, which is
 * why it has to come second. An entry's slot is also its index in _homeFooterItems, and selection
 * and badges go by it. Another list, _items, holds the active buttons found in the tree, gathered
 * on demand for the click flashes and for running a button from code; both setup methods empty it
 * so that it is gathered anew.
 */
#include "home/footer/home_footer_manager.h"

#include "assets/sound/sound_manager.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "home/home_scene.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_exists.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/home_footer_item.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/tween.h"

#include <algorithm>

namespace drevan {

SCHEMA(HomeFooterManager, FIELDS(_tween, _canvas),
       OPTIONAL_FIELDS(_homeAreaObj, _itemTemplate, _homeBackButton, _homeBackOnImage, _homeBackOffImage,
                       _mixAlertImage),
       HANDLERS(BackKeyButton, OnInvasionButton, OnStoryTopButton, OnShow, OnHide));

void HomeFooterManager::OnAwake() {
    PageFooter::Register(this);
    if (_itemTemplate && _homeAreaObj) {
        MakeButtons(FooterEntries());
    }
}

void HomeFooterManager::Cleanup() {
    PageFooter::Unregister(this);
}

// RunButton takes a slot as an index into this list, so the search has to return the active
// buttons in slot order.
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
    // Stays empty when no callback is given, so the loop at the end disarms the buttons.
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

void HomeFooterManager::RunButton(int slot) const {
    if (slot >= 0 && slot < int(_items.size()) && _items[size_t(slot)]->OnClickCallback) {
        // Copied before the call, because the action may lead to SetHomeData, which replaces the
        // callback it runs from.
        const auto action = _items[size_t(slot)]->OnClickCallback;
        action();
    }
}

void HomeFooterManager::MoveNext() {
    // Does not gather: with _items empty, as right after SetHomeData, RunButton finds no slot and
    // nothing happens.
    RunButton(_nextMode);
}

void HomeFooterManager::StartButton(TopSceneMode mode) {
    GatherItems();
    RunButton(SlotOf(mode));
}

int HomeFooterManager::SlotOf(TopSceneMode mode) const {
    return FooterSlotOf(_entries, mode);
}

void HomeFooterManager::ListenForTutorial() {
    // The bar stands outside the page host, so the tutorial would not hear a step that points at one of its buttons.
    const Ref<TutorialSteps> tutorial = TutorialSteps::Existing();
    if (!tutorial) {
        return;
    }
    for (const auto& button : object().GetComponentsInTree<Button>(Include::Inactive)) {
        // The id is copied out so that the listener holds no reference to the button, and the
        // tutorial is tested again at the click because it may have gone by then.
        if (const int id = button->instanceId(); tutorial->AddListenerEvent(*button)) {
            button->onClick.Add([tutorial, id](const auto&...) {
                if (tutorial) {
                    tutorial->ListenerButtonEvent(id);
                }
            });
        }
    }
}

void HomeFooterManager::MakeButtons(std::span<const FooterEntry> entries) {
    for (const Ref<HomeFooterItem>& item : _homeFooterItems) {
        if (item) {
            // Switched off before Destroy, so that GatherItems, which takes active objects only,
            // passes over the old button.
            item->object().SetActive(false);
            Destroy(&item->object());
        }
    }
    _homeFooterItems.clear();
    _items.clear();
    _entries.assign(entries.begin(), entries.end());
    for (size_t i = 0; i < _entries.size(); ++i) {
        const FooterEntry& entry = _entries[i];
        // Slots must run 0, 1, 2 without gaps, since a slot serves as an index into the button
        // list. Entries with slots 0, 1 and 3 throw at i = 2.
        if (entry.slot != int(i)) {
            throw Fault(fmt::format("the footer has no button {} before the entry of slot {}", i, entry.slot));
        }
        const Ref<SceneObject> button = entry.layout.empty()
                                            ? Instantiate(_itemTemplate, _homeAreaObj)
                                            : Resources::Load<ObjectTemplate>(entry.layout)->Instantiate(_homeAreaObj);
        button->SetName(fmt::format("item{}", i));
        button->SetActive(true);
        const Ref<HomeFooterItem> item = button->GetComponent<HomeFooterItem>();
        if (!item) {
            throw Fault(button->path() + " is no footer button");
        }
        item->SetLook(entry.icon, entry.key);
        item->NumberParts(int(i));
        for (const Ref<SceneObject>& part : item->overBar()) {
            part->SetParent(&object(), Keep::Local);
        }
        // The first alert found becomes the badge; one already wired to the footer keeps its
        // place.
        if (const Ref<Image> alert = item->alert(); alert && !_mixAlertImage) {
            _mixAlertImage = alert;
        }
        _homeFooterItems.push_back(item);
    }
}

void HomeFooterManager::SetHomeData(Callback<void()> afterEveryTap) {
    _items.clear();
    ListenForTutorial();
    for (size_t i = 0; i < _entries.size() && i < _homeFooterItems.size(); ++i) {
        const FooterEntry& entry = _entries[i];
        HomeFooterItem& item = *_homeFooterItems[i];
        // The entry's parts are captured by value, as MakeButtons refills _entries and would leave
        // a reference dangling.
        item.OnClickCallback = Bind([this, slot = entry.slot, mode = entry.mode, open = entry.open, swipe = entry.swipe,
                                     selects = entry.selects, afterEveryTap] {
            if (swipe) {
                Sound().PlaySeSwipe();
            }
            if (open) {
                open();
            } else if (HomeScene::IsExist()) {
                HomeScene::Instance().ChangeTopMode(mode);
            }
            if (selects) {
                SetScrollPos(slot);
            }
            // The tap leaves the flow that the screens were in: they go, their dialogs close, and the invasion's
            // last.
            if (PageNavigator::IsExist()) {
                ScreenStack& screens = PageNavigator::Instance().Screens();
                screens.Clear();
                screens.CloseAllDialogs();
            }
            afterEveryTap();
        });
        // Only notes the slot; MoveNext runs that button's action later.
        item.NextSceneMode = Bind([this, slot = entry.slot, hides = entry.hidesNotice] {
            _nextMode = slot;
            if (hides && HubExists()) {
                Marquee::Disable();
            }
        });
        item.SetCampaignData(entry.campaign ? entry.campaign() : std::vector<FooterCampaignData>{});
        // An entry without its own test is available if the home scene has its area, and also
        // while there is no home scene to ask.
        const bool available =
            entry.available ? entry.available() : !HomeScene::IsExist() || HomeScene::Instance().HasArea(entry.mode);
        item.SetAvailable(available);
    }
}

void HomeFooterManager::SetCampaignData(TopSceneMode mode, std::vector<FooterCampaignData> campaign) {
    if (const int slot = SlotOf(mode); slot >= 0 && slot < int(_homeFooterItems.size())) {
        _homeFooterItems[size_t(slot)]->SetCampaignData(std::move(campaign));
    }
}

void HomeFooterManager::SetScrollPos(int scrollIndex) {
    // Nothing is redrawn for the slot already held. The starting value, -1, is no button's slot,
    // so the first real slot gets through.
    if (_homeFooterItems.empty() || scrollIndex == _backIndex) {
        return;
    }
    for (size_t i = 0; i < _homeFooterItems.size(); ++i) {
        _homeFooterItems[i]->ChangeImage(int(i) == scrollIndex);
    }
    _backIndex = scrollIndex;
}

// Leaves _backIndex as it is, so SetScrollPos with the slot already held does not undo these
// looks.
void HomeFooterManager::FlashSizeAnim(int notTargetIndex, bool isTarget) {
    for (size_t i = 0; i < _homeFooterItems.size(); ++i) {
        if (int(i) != notTargetIndex) {
            _homeFooterItems[i]->ChangeImage(isTarget);
        }
    }
}

HomeFooterItem& HomeFooterManager::Item(TopSceneMode mode) const {
    const int slot = SlotOf(mode);
    const int last = int(_homeFooterItems.size()) - 1;
    // With five buttons, an area that has no entry and the number 7 gets the last one, index 4.
    // The inner max keeps the upper bound from falling below 0, which clamp does not allow; there
    // must still be at least one button to return.
    return *_homeFooterItems[size_t(std::clamp(slot >= 0 ? slot : static_cast<int>(mode), 0, std::max(last, 0)))];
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
    // The bar goes even when there is no home scene to ask for the invasion.
    object().SetActive(false);
}

void HomeFooterManager::OnStoryTopButton() {
    if (HomeScene::IsExist()) {
        HomeScene::Instance().ChangeTopMode(TopSceneMode::StoryTop);
    }
}

void HomeFooterManager::SetDisplay(bool isOn) {
    // Input follows at once while the tween still plays, so a bar on its way out takes no taps.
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

} // namespace drevan
