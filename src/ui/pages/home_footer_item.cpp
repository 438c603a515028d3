/*
 * Runs one footer button: its tap actions, its selected and unselected looks, and its campaign
 * badge. A tap goes through up to three callbacks in a fixed order, two of which are armed for a
 * single tap. The badge is chosen from the stored messages when they are set, and again on a frame
 * that finds the choice out of date.
 */
#include "ui/pages/home_footer_item.h"

#include "api/time/time_manager.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {

// The required fields are used without a null check. The optional ones are tested before use,
// looped over as lists that may be empty, or handed out by the accessors, whose callers must allow
// for a missing part.
SCHEMA(HomeFooterItem, FIELDS(_offImageObj, _onImageObj, _campaignObj, _campaignText),
       OPTIONAL_FIELDS(_effectBefore, _effectAfter, _selectEffect, _offBaseScaleAnim, _onBaseScaleAnim, _button, _icons,
                       _labels, _alert, _overBar),
       HANDLERS(OnClick, OnDownButton, OnUpButton));

// Each callback is copied to a local before it is called, so it may replace or clear its own
// member while it runs. With `OnClickFlash` armed, this tap skips `OnClickCallback` and the next
// one runs it again.
void HomeFooterItem::OnClick() {
    if (OnClickSimultaneousFlash) {
        const auto simultaneous = OnClickSimultaneousFlash;
        // Cleared before the call, not after, so that a callback arming the member again for the
        // next tap is not wiped out.
        OnClickSimultaneousFlash = {};
        simultaneous();
    }
    if (NextSceneMode) {
        const auto next = NextSceneMode;
        next();
    }
    if (OnClickFlash) {
        const auto flash = OnClickFlash;
        OnClickFlash = {};
        flash();
    } else if (OnClickCallback) {
        const auto action = OnClickCallback;
        action();
    }
}

void HomeFooterItem::OnDownButton() {
    // The press animation belongs to the unselected look, so press and release do nothing while
    // the selected one shows.
    if (_offBaseScaleAnim && _offImageObj->active()) {
        _offBaseScaleAnim->PlayForward();
    }
}

void HomeFooterItem::OnUpButton() {
    if (_offBaseScaleAnim && _offImageObj->active()) {
        _offBaseScaleAnim->PlayReverse();
    }
}

void HomeFooterItem::ChangeImage(bool isSelect) {
    _onImageObj->SetActive(isSelect);
    _offImageObj->SetActive(!isSelect);
    if (isSelect && _onBaseScaleAnim) {
        // Rewinding first lets the animation play in full each time, even when the button was
        // already selected.
        _onBaseScaleAnim->ResetToStart();
        _onBaseScaleAnim->PlayForward();
    }
}

void HomeFooterItem::EffectEnable(bool enable) {
    for (const Ref<SceneObject>& effect : {_effectBefore, _effectAfter, _selectEffect}) {
        if (effect) {
            effect->SetActive(enable);
        }
    }
}

void HomeFooterItem::SetCampaignData(std::vector<FooterCampaignData> campaignDatas) {
    _campaignDatas = std::move(campaignDatas);
    UpdateCampaignData();
}

void HomeFooterItem::UpdateCampaignData() {
    // Starting from none is what hides the badge when no message is open.
    _activeCampaignData.reset();
    for (const FooterCampaignData& data : _campaignDatas) {
        if (TimeManager::IsOpen(data.releaseUtcTime, data.expireUtcTime) &&
            (!_activeCampaignData || data.priority > _activeCampaignData->priority)) {
            _activeCampaignData = data;
        }
    }
    _campaignObj->SetActive(_activeCampaignData.has_value());
    if (_activeCampaignData) {
        _campaignText->SetText(_activeCampaignData->eventText);
    }
}

void HomeFooterItem::SetAvailable(bool available) {
    if (_button) {
        _button->SetInteractable(available);
    }
}

void HomeFooterItem::SetLook(const std::string& icon, const std::string& key) {
    for (const Ref<Icon>& look : _icons) {
        look->SetIcon(icon);
    }
    for (const Ref<Text>& label : _labels) {
        label->SetKey(key);
    }
}

// Slot 2 gives "off2", "on2", "campaign2" and "badge2". The last goes to the object that holds the
// badge's text, not to the badge itself.
void HomeFooterItem::NumberParts(int slot) {
    const std::string number = std::to_string(slot);
    _offImageObj->SetName("off" + number);
    _onImageObj->SetName("on" + number);
    _campaignObj->SetName("campaign" + number);
    _campaignText->object().SetName("badge" + number);
}

// Having no active message counts as stale, so while messages are stored but none is open, each
// frame looks again and catches the one that opens. Otherwise the choice is stale once its window
// has closed or an open message has a strictly higher priority.
bool HomeFooterItem::IsActiveStale() const {
    if (!_activeCampaignData ||
        !TimeManager::IsOpen(_activeCampaignData->releaseUtcTime, _activeCampaignData->expireUtcTime)) {
        return true;
    }
    for (const FooterCampaignData& data : _campaignDatas) {
        if (data.priority > _activeCampaignData->priority &&
            TimeManager::IsOpen(data.releaseUtcTime, data.expireUtcTime)) {
            return true;
        }
    }
    return false;
}

void HomeFooterItem::OnFrame() {
    // A message whose window opens or closes while the screen is up changes the badge without a call.
    if (!_campaignDatas.empty() && IsActiveStale()) {
        UpdateCampaignData();
    }
}

} // namespace drevan
