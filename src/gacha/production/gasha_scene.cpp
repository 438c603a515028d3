/*
 * Runs the draw scene from its opening to the change of scene at the end. OnBegin starts Init,
 * which waits for StartGasha to load effects, pass the draw to the production and load the voices.
 * The production gets PlayGashaFinish as its callback, and that call picks the next scene from the
 * tutorial flag stored by Init.
 */
#include "gacha/production/gasha_scene.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/run/tutorial_state.h"
#include "engine/scene/ui_rect.h"
#include "gacha/gasha_data.h"
#include "gacha/production/gasha_production.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/home_info.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/transition_manager.h"
#include "units/detail/unit_detail.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(GashaScene, FIELDS(_gashaProduction, _effectCanvas), OPTIONAL_FIELDS(_unitDetailManager));

namespace {

constexpr float kFadeTime = 0.2f;

} // namespace

void GashaScene::OnBegin() {
    Super::OnBegin();
    StartRoutine(Init());
}

Routine GashaScene::Init() {
    co_await StartGasha();
    // PlayGashaFinish works from this stored value and does not ask again at the end.
    _isTutorialUserBeforeStartGasha = IsTutorialUser();
    Sound().PlayBgm(BgmId::BGM_GAS_01);
}

Routine GashaScene::StartGasha() {
    // Without an existing effect manager the load is skipped and the draw goes on.
    if (const Ref<EffectManager> effects = EffectManager::Existing()) {
        co_await effects->LoadAllAsync(EffectManager::EffectType::Home);
    }
    const Ref<UnitDetail> unitDetail = GetUnitDetailInstance();
    TransitTo(transit::Gasha_GashaProduct);
    // gashaInfo is dereferenced unchecked, so the draw result must be in the hub before this scene
    // begins.
    const GashaInfo& info = *GachaHub().gashaInfo;
    _gashaProduction->SetData(int(info.gashaCategory), info.gashaResultDataList, unitDetail,
                              Bind(&GashaScene::PlayGashaFinish));
    // The character list comes from the production, so SetData has to run first. The fade-in waits
    // until these voices are loaded.
    co_await Sound().LoadCharacterVoiceFromCharaParams(_gashaProduction->GetCharaParamList());
    TransitionManager::Instance().FadeIn(kFadeTime);
}

Ref<UnitDetail> GashaScene::GetUnitDetailInstance() const {
    return _unitDetailManager ? _unitDetailManager->GetInstance() : Ref<UnitDetail>{};
}

void GashaScene::PlayGashaFinish() {
    HomeInfo& homeInfo = NextHome();
    if (_isTutorialUserBeforeStartGasha) {
        // Cleared on use, so a further call would take the other branch.
        _isTutorialUserBeforeStartGasha = false;
        homeInfo.firstDispTopSceneMode = TopSceneMode::HomeTop;
        TutorialSteps::Instance().SetActiveGashaPlay();
        SceneHub().OnChangeScene(SceneNames::Gasha, SceneNames::Title);
    } else {
        homeInfo.firstDispTopSceneMode = TopSceneMode::GashaTop;
        SceneHub().OnChangeScene(SceneNames::Gasha, SceneNames::Home);
    }
}

} // namespace drevan
