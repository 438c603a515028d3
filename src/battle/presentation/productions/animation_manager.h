#pragma once

#include "battle/presentation/productions/battle_productions.h"
#include "units/enums/unit_attribute.h"

#include <deque>
#include <optional>

namespace drevan {

struct MasterUnitResourceInfo;
class ObjectTemplate;

/// Plays the full-screen productions of a fight, one at a time. The hub has one. A production whose template is
/// missing still takes its turn and calls back.
class AnimationManager final : public Component {
public:
    NESTED_ENUM(ProductionBattle, GameOver, Failed, Clear, SessionStart, EffectAnim, CutIn);
    NESTED_ENUM(Root, Battle, AreaFight);
    using Action = Callback<void()>;

    /// Frames between the icons of two broken attachments.
    static constexpr int BreakAttachmentWaitFrame = 5;

    Routine LoadBattleAnim();
    void Enqueue(Ref<BaseAnimController> production) { animQueue.push_back(production); }
    /// Whether one plays or waits. The cut-in does not count.
    bool IsPlayingAnimation() const { return animController || !animQueue.empty(); }
    bool OnBackkeyClose() { return animController && animController->OnBackkeyClose(); }
    /// Drops the templates and finishes every production, so their finish callbacks run now.
    void Clear();
    /// Its own object when there is no such fight.
    Ref<SceneObject> GetParent(Root root) const;

    void PlayEffectAnim(const std::string& effectName, EffectPlace place, Action startCallback, Action finishCallback);
    void PlayAttackPhase(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback);
    void PlayDefencePhase(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback);
    void PlayGameStart(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback);
    void PlayAllClear(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback);
    void PlayRaidEscape(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback);
    void PlaySessionClear(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback);
    void PlayBossProduction(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback, Action finishCallback);
    void PlayRaidBossProduction(Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback, Action finishCallback);

    void PlayGameOver(Action finishCallback, Root root);
    void PlayGameFailed(Action stopCallback, Action finishCallback, Root root);
    /// With `raidDamageDealt`, the raid ran out of turns and the screen tells that damage in place of a victory.
    void PlayGameClear(Ref<Camera> uiCamera, Ref<UiRect> target, Action finishCallback, Root root,
                       QuestClearAnimController::EdgeAttr edges, std::optional<int64_t> raidDamageDealt = {});
    /// `area` counts from 1.
    void PlaySessionStart(int area, int allArea, Ref<Camera> uiCamera, Ref<UiRect> target, Action startCallback,
                          Action finishCallback);
    /// Plays at once, beside the queue. The row is that of the awakened form when this has a portrait of its own.
    void PlayCutinAnimation(const MasterUnitResourceInfo& portrait, UnitAttribute attribute, Ref<Camera> uiCamera,
                            Action startCallback, Action finishCallback, Root root = Root::Battle);

    /// Set by the area fight. The battle's root comes from `EffectManager::battleManager`.
    Ref<SceneObject> areaFightProductionRoot;
    /// Finished by `Clear`.
    std::vector<Ref<BaseAnimController>> abilityAnnounceList;
    /// They go before the main queue.
    std::deque<Ref<BaseAnimController>> breakAttachmentAnimQueue;

private:
    COMPONENT(AnimationManager, Component);
    void OnFrame() override;

    /// A hidden copy of the template, or a stand-in that ends in its first frame.
    Ref<BaseAnimController> LoadAnim(ProductionBattle production, Root root, Action startCallback,
                                     Action finishCallback);
    /// Makes it the playing production.
    void StartNextOf(std::deque<Ref<BaseAnimController>>& queue);

    std::deque<Ref<BaseAnimController>> animQueue;
    Ref<BaseAnimController> animController;
    std::array<std::shared_ptr<ObjectTemplate>, 6> productionControllers;
    int baWait = 0;
};

} // namespace drevan
