/*
 * Drives two pieces of the party build-up animation. The controller holds the callbacks that the
 * animation's events trigger, hides the home footer at the start and passes control on at the end.
 * The unit item moves its rect towards a target on fixed steps, then reports its arrival and
 * destroys itself.
 */
#include "results/anim/party_buildup_anim_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/raw_image.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

SCHEMA(PartyBuildupAnimController, FIELDS(_mainTexture), HANDLERS(AnimStart, PlayBackEffect, PlayFrontEffect));
SCHEMA(PartyBuildupUnitItem, FIELDS(_satrtSpeed, _endSpeed, _changeDistance));

namespace {

/// The result scene has no home footer.
void ShowHomeFooter(bool show) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(show);
    }
}

} // namespace

void PartyBuildupAnimController::SetData(Callback<void()> nextCallback, std::shared_ptr<Texture> texture,
                                         Callback<void()> playBackEffect, Callback<void()> playFrontEffect) {
    _nextCallback = std::move(nextCallback);
    _playBackEffectCallback = std::move(playBackEffect);
    _playFrontEffectCallback = std::move(playFrontEffect);
    if (_mainTexture) {
        _mainTexture->SetTexture(std::move(texture));
    }
}

void PartyBuildupAnimController::AnimStart() {
    ShowHomeFooter(false);
}

void PartyBuildupAnimController::PlayBackEffect() {
    const auto action = _playBackEffectCallback;
    action();
}

void PartyBuildupAnimController::PlayFrontEffect() {
    const auto action = _playFrontEffectCallback;
    action();
}

// The footer returns only when no follow-up is set; otherwise it stays hidden for what comes next.
void PartyBuildupAnimController::Stop() {
    if (_nextCallback) {
        const auto next = _nextCallback;
        next();
        // Cleared after it ran, so that a banner queued from it waits for this one to end.
        _nextCallback = nullptr;
    } else {
        ShowHomeFooter(true);
    }
    (animator ? animator->object() : object()).SetActive(false);
}

void PartyBuildupUnitItem::SetData(Vec2 endPos, Callback<void()> finish, float startSpeed, float changeRate,
                                   float endSpeed) {
    _rect = object().rect();
    _endPos = {endPos.x + _rect->size().x / 2, endPos.y};
    _satrtSpeed = startSpeed;
    _endSpeed = endSpeed;
    _finish = std::move(finish);
    const float rate = std::clamp(changeRate, 0.f, 1.f);
    // The remaining distance at which the speed changes. A changeRate of 0.75 over a distance of
    // 200 gives 50, so _endSpeed applies to the last quarter; a rate of 1 gives 0 and keeps the
    // start speed throughout.
    _changeDistance = (1 - rate) * glm::length(endPos - _rect->anchoredPosition());
}

// Does nothing until SetData has set the rect.
void PartyBuildupUnitItem::OnFixedStep() {
    if (!_rect) {
        return;
    }
    const Vec2 position = _rect->anchoredPosition();
    const float distance = glm::length(_endPos - position);
    if (distance > 0.1f) {
        // Speeds are distances per fixed step. The step is capped at what is left, so the item
        // cannot overshoot: with 3 to go and a speed of 10 it moves 3, and the next step finds it
        // arrived.
        const float step = std::min(distance < _changeDistance ? _endSpeed : _satrtSpeed, distance);
        _rect->SetAnchoredPosition(position + (_endPos - position) * (step / distance));
        return;
    }
    // Taken out of the member first, so the callback cannot be run a second time.
    const auto finish = std::exchange(_finish, nullptr);
    finish();
    Destroy(object());
}

} // namespace drevan
