/*
 * Runs the full-screen cover as a coroutine that moves its alpha, and the tip's with it, between 0
 * and 1 over an interval. The fade methods all go through `StartTransition`, which clears the old
 * tip and starts `Fade`; the tip variants set theirs afterwards. Fades share one cover and tell by
 * the counter `_fades` whether they are still the newest. Whether the cover image is enabled is
 * also the record of a transition being on.
 */
#include "ui/pages/transition_manager.h"

#include "data/save/save_data.h"
#include "engine/archives/resources.h"
#include "engine/ui/image.h"
#include "ui/pages/transit_mode.h"
#include "ui/tips/loading_tips_link.h"
#include "ui/tips/tips_manager.h"

namespace drevan {

SCHEMA(TransitionManager, FIELDS(_BgImage, _LoadingTextObj, _TipsManager));

void TransitionManager::OnAwake() {
    // Read before `Init`, which sets the cover's alpha to 0.
    _themeBgColor = _BgImage->color();
    Init();
}

void TransitionManager::Init() {
    _transitModeData = Resources::Load<TransitModeData>(TransitModeData::GetResourcesPath());
    // Makes any running fade outdated, so that it does not bring the cover or the loading text
    // back as it ends.
    ++_fades;
    SetBgAlpha(0);
    ChangeBgEnabled(false);
    ChangeLoadingEnabled(false);
}

bool TransitionManager::IsTransition() const {
    return _BgImage->activeAndEnabled();
}

void TransitionManager::StartTransition(TransitionType, Transition::Mode mode, float interval,
                                        Callback<void()> endFunc) {
    Clear();
    StartRoutine(Fade(mode, interval, std::move(endFunc)));
}

void TransitionManager::FadeOut(float interval, Callback<void()> endFunc) {
    StartTransition(TransitionType::Fade, Transition::Mode::Out, interval, std::move(endFunc));
}

void TransitionManager::FadeIn(float interval, Callback<void()> endFunc) {
    StartTransition(TransitionType::Fade, Transition::Mode::In, interval, std::move(endFunc));
}

void TransitionManager::FadeOutTips(Tips::DispAreaAttr attr, float interval, Callback<void()> endFunc) {
    FadeOut(interval, std::move(endFunc));
    const LoadingTipsLink* link = LoadingTipsLink::Get();
    // Without a link, a controller or an occasion the screen still fades out, only with no tip.
    if (const TipsController* tips = link ? link->Tips() : nullptr; tips && attr != Tips::DispAreaAttr::None) {
        tips->ResourceLoadTipsRandom(attr, SaveData::Get().ABNLanguage(), Bind([this](std::shared_ptr<Texture> image) {
                                         SetTipsEnabled(std::move(image));
                                     }));
    }
}

void TransitionManager::FadeOutTips(const TipsTextParam& tips, float interval, Callback<void()> endFunc) {
    // The fade goes first because starting it clears the tip; the other way round the new tip
    // would be lost.
    FadeOut(interval, std::move(endFunc));
    SetTipsEnabled(tips);
}

Routine TransitionManager::Fade(Transition::Mode mode, float interval, Callback<void()> endFunc) {
    // A fade-out that took number 3 finds 4 here once a fade-in has started, and then skips the
    // final state below.
    const int fade = ++_fades;
    const bool covers = mode == Transition::Mode::Out;
    const float target = covers ? 1 : 0;
    const auto showAlpha = [this](float alpha) {
        SetBgAlpha(alpha);
        SetTipsAlpha(alpha);
    };

    ChangeBgEnabled(true);
    if (!covers) {
        ChangeLoadingEnabled(false);
    }
    // With an interval of 0.5, a fade-out shows alpha 0.5 at time 0.25. The last step can fall
    // short of the end, so the exact target is set after the loop.
    for (float time = 0; interval > 0 && time <= interval;) {
        showAlpha(Lerp(1 - target, target, time / interval));
        time += Clock::delta();
        co_await NextFrame();
    }
    // A fade-out that outlasts the fade-in after it would otherwise cover the new screen again, or leave the loading
    // text over it.
    if (fade == _fades) {
        showAlpha(target);
        ChangeBgEnabled(covers);
        if (covers) {
            ChangeLoadingEnabled(true);
        }
    }

    // With an interval the loop has already waited at least one frame; without one, this wait
    // keeps `endFunc` from running inside the caller's own call.
    if (interval <= 0) {
        co_await NextFrame();
    }
    endFunc();
}

const TransitModeData::TransitModeParamData* TransitionManager::GetTransitModeData(TransitMode transitMode) const {
    return _transitModeData ? _transitModeData->GetTransitModeData(transitMode) : nullptr;
}

void TransitionManager::ChangeBgColor(Color color) {
    _BgImage->SetColor(color);
}

void TransitionManager::SetBgAlpha(float alpha) {
    _BgImage->SetAlpha(alpha);
}

void TransitionManager::ChangeBgEnabled(bool enabled) {
    _BgImage->SetEnabled(enabled);
    // The end of a fade-in and `Init` both drop the tip through here.
    if (!enabled) {
        ResetTipsEnable();
    }
}

void TransitionManager::SetTipsAlpha(float alpha) {
    _TipsManager->SetTipsAlpha(alpha);
}

void TransitionManager::SetTipsEnabled(std::shared_ptr<Texture> tipsImage) {
    _TipsManager->SetTipsEnabled(std::move(tipsImage));
}

void TransitionManager::SetTipsEnabled(const TipsTextParam& tipsText) {
    _TipsManager->SetTipsEnabled(tipsText);
}

void TransitionManager::ResetTipsEnable() {
    _TipsManager->ResetTipsEnable();
}

} // namespace drevan
