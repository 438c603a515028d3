#include "battle/presentation/productions/animation_manager.h"

#include "assets/archive/asset_bundle_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "battle/presentation/productions/cut_in_anim_controller.h"
#include "engine/archives/object_template.h"
#include "engine/core/strings.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(AnimationManager);

namespace {

/// In the order of `ProductionBattle`.
constexpr std::array productionABNList = {"GameOver", "GameFailed", "GameClear", "Session", "EffectAnim", "CutIn"};

EffectPlace BannerOver(Ref<Camera> uiCamera, Ref<UiRect> target, float scale = 1) {
    return {uiCamera, target, UIVFXLayer::BattleMainFrontOfUI,
            LumoClampScreen::Clamp(*target, LumoClampScreen::All) * scale};
}

// Queues may hold references whose object is gone; these are passed over.
void Finish(Ref<BaseAnimController> production) {
    if (production) {
        production->OnFinish();
    }
}

} // namespace

// The index ties a name to its `ProductionBattle` value, so both lists must change together. Index
// 3, for instance, loads the asset `Session` from the bundle whose name ends in `session`, and
// `LoadAnim` finds it under `SessionStart`.
Routine AnimationManager::LoadBattleAnim() {
    for (size_t index = 0; index < productionABNList.size(); ++index) {
        const std::string name = productionABNList[index];
        const auto operation = AssetBundleManager::LoadAssetAsync<ObjectTemplate>(
            AssetBundleNames::ProductionsBattleABNPrefix + ToLower(name), name);
        // A load that the loader declines ends the loading: the templates after it stay empty too.
        if (!operation) {
            co_return;
        }
        const ArchiveLease lease(operation);
        co_await operation;
        productionControllers[index] = operation->GetAsset<ObjectTemplate>();
    }
}

void AnimationManager::OnFrame() {
    // Nothing here resets `animController` after a production; the next one waits until the
    // reference turns empty by itself.
    if (!animController && !animQueue.empty()) {
        StartNextOf(animQueue);
    }
    if (breakAttachmentAnimQueue.empty()) {
        // An empty queue resets the wait, so the first icon of a new batch starts without delay.
        baWait = 0;
    } else if (baWait-- < 1) {
        StartNextOf(breakAttachmentAnimQueue);
        baWait = BreakAttachmentWaitFrame;
    }
}

void AnimationManager::StartNextOf(std::deque<Ref<BaseAnimController>>& queue) {
    animController = queue.front();
    // Popped before `OnStart`, so a callback that looks at the queue or adds to it no longer finds
    // this production there. An empty entry is used up without starting anything.
    queue.pop_front();
    if (animController) {
        animController->OnStart();
    }
}

void AnimationManager::Clear() {
    productionControllers = {};
    // A callback may queue a stand-in, and its callback another; those wait for their turn instead of looping here.
    std::ranges::for_each(std::exchange(animQueue, {}), Finish);
    // The waiting productions have been finished by now, so their callbacks run before that of the
    // playing one.
    Finish(animController);
    std::ranges::for_each(std::exchange(abilityAnnounceList, {}), Finish);
}

// Falls back to the manager's own object both when there is no battle and when the area fight has
// set no root, so a copy always has a parent.
Ref<SceneObject> AnimationManager::GetParent(Root root) const {
    Ref<SceneObject> parent = areaFightProductionRoot;
    if (root == Root::Battle) {
        const Ref<BattleView> battle = EffectManager::Instance().battleManager;
        parent = battle ? battle->effectRoots().productions : nullptr;
    }
    return parent ? parent : object();
}

Ref<BaseAnimController> AnimationManager::LoadAnim(ProductionBattle production, Root root, Action startCallback,
                                                   Action finishCallback) {
    const auto& source = productionControllers[size_t(production)];
    const Ref<SceneObject> copy =
        source ? source->Instantiate(GetParent(root)) : SceneObject::Create("StandIn", GetParent(root));
    // The copy stays hidden while it waits for its turn.
    copy->SetActive(false);
    Ref<BaseAnimController> controller = copy->GetComponent<BaseAnimController>();
    if (!controller) {
        // A bare `EffectAnimController` has no place to play at, so it gets no effect and finishes
        // itself in its first frame. This is how a missing template still leads to the finish
        // callback.
        controller = copy->AddComponent<EffectAnimController>();
    }
    controller->SetAnimStartCallBack(std::move(startCallback));
    controller->SetAnimFinichCallBack(std::move(finishCallback));
    return controller;
}

void AnimationManager::PlayEffectAnim(const std::string& effectName, EffectPlace place, Action startCallback,
                                      Action finishCallback) {
    const auto production = LoadAnim(ProductionBattle::EffectAnim, Root::Battle, startCallback, finishCallback);
    if (const auto announcement = production.As<EffectAnimController>()) {
        announcement->SetEffectName(effectName);
        announcement->SetTransform(place);
    }
    Enqueue(production);
}

// The callback reports the start of the banner; no one is told of its end. The banners for game
// start, all clear, raid escape and session clear do the reverse.
void AnimationManager::PlayAttackPhase(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback) {
    PlayEffectAnim("eff_bu_cm_tnp01_01", BannerOver(uiCamera, target), startCallback, nullptr);
}

void AnimationManager::PlayDefencePhase(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback) {
    PlayEffectAnim("eff_bu_cm_tne01_01", BannerOver(uiCamera, target), startCallback, nullptr);
}

void AnimationManager::PlayGameStart(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback) {
    PlayEffectAnim("eff_bu_cm_bts01_01", BannerOver(uiCamera, target), nullptr, finishCallback);
}

void AnimationManager::PlayAllClear(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback) {
    PlayEffectAnim("eff_bu_cm_btf01_01", BannerOver(uiCamera, target), nullptr, finishCallback);
}

void AnimationManager::PlayRaidEscape(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback) {
    PlayEffectAnim("eff_bu_es_tpe01_01", BannerOver(uiCamera, target), nullptr, finishCallback);
}

void AnimationManager::PlaySessionClear(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback) {
    // Three quarters of the size that the other banners get from the same target.
    PlayEffectAnim("eff_bu_cm_adv01_01", BannerOver(uiCamera, target, 0.75f), nullptr, finishCallback);
}

void AnimationManager::PlayBossProduction(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback,
                                          Action finishCallback) {
    PlayEffectAnim("eff_bu_cm_tgt01_01", BannerOver(uiCamera, target), startCallback, finishCallback);
}

void AnimationManager::PlayRaidBossProduction(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback,
                                              Action finishCallback) {
    PlayEffectAnim("eff_bu_es_rba01_01", BannerOver(uiCamera, target), startCallback, finishCallback);
}

void AnimationManager::PlayGameOver(Action finishCallback, Root root) {
    Enqueue(LoadAnim(ProductionBattle::GameOver, root, nullptr, finishCallback));
}

void AnimationManager::PlayGameFailed(Action stopCallback, Action finishCallback, Root root) {
    const auto production = LoadAnim(ProductionBattle::Failed, root, nullptr, finishCallback);
    if (const auto failed = production.As<GameFailedAnimController>()) {
        failed->SetGameFailedStop(stopCallback);
    } else {
        production->SetAnimStartCallBack(stopCallback);
    }
    Enqueue(production);
}

void AnimationManager::PlayGameClear(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback, Root root,
                                     QuestClearAnimController::EdgeAttr edges, std::optional<int64_t> raidDamageDealt) {
    const auto production = LoadAnim(ProductionBattle::Clear, root, nullptr, finishCallback);
    if (const auto clear = production.As<QuestClearAnimController>()) {
        clear->SetEffectDate({uiCamera, target});
        clear->SetEnable(edges);
        // Tests for presence, not for the amount: a raid that ended with 0 damage still gets the
        // raid text.
        if (raidDamageDealt) {
            clear->SetRaidEscape(*raidDamageDealt);
        }
    }
    Enqueue(production);
}

void AnimationManager::PlaySessionStart(int area, int allArea, Ref<Camera> uiCamera, Ref<UiRect> target,
                                        Action startCallback, Action finishCallback) {
    const auto production = LoadAnim(ProductionBattle::SessionStart, Root::Battle, startCallback, finishCallback);
    if (const auto session = production.As<NumberAnimController>()) {
        session->SetSpeed(1);
        session->SetImageArea(area, NumberAnimController::NumberType::Red);
        session->SetImageAllArea(allArea, NumberAnimController::NumberType::Black);
        session->SetEffectDate({uiCamera, target});
    }
    Enqueue(production);
}

void AnimationManager::PlayCutinAnimation(const MasterUnitResourceInfo& portrait, UnitAttribute attribute,
                                          Ref<Camera> uiCamera, Action startCallback, Action finishCallback,
                                          Root root) {
    const auto production = LoadAnim(ProductionBattle::CutIn, root, startCallback, finishCallback);
    // Started here and never queued, so `animController` doesn't point to it: `IsPlayingAnimation`
    // ignores it, and `OnBackkeyClose` doesn't reach it.
    production->OnStart();
    if (const auto cutIn = production.As<CutInAnimController>()) {
        cutIn->SetCharacter(portrait, attribute);
        cutIn->SetCamera(uiCamera);
    }
}

} // namespace drevan
