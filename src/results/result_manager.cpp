/*
 * Starts the result scene once its effects are loaded and picks the pages for the kind of battle
 * that ended. OnAwake fades in, the end of the fade starts LoadEffects, and that calls Init after
 * the load. Init settles _resultType first, since the choice of pages, roots and transit mode
 * rests on it. ShowItemData serves the pages later, when they want to show a reward in detail.
 */
#include "results/result_manager.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/render/camera.h"
#include "results/first/result_first_scene.h"
#include "results/first/result_mode_page.h"
#include "results/result_own_pages.h"
#include "results/rewards/result_scene.h"
#include "ui/pages/modes/result.h"
#include "ui/pages/transition_manager.h"
#include "units/detail/unit_detail.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(ResultManager,
       FIELDS(_storyResultFirstScene, _invationResultFirstScene, _storyResultScene, _resultScene, _storyFirstResultRoot,
              _invationFirstResultRoot, _storyResultRoot, _resultSceneRoot),
       OPTIONAL_FIELDS(_resultType, _closeObj, _effectCameraFront, _effectCameraBack, _unitDetail, _pvpResultScene,
                       _raidBossResultScene, _pvpResultSceneRoot, _raidBossResultSceneRoot, _areafightResultScene));

void ResultManager::OnAwake() {
    Super::OnAwake();
    TransitionManager::Instance().StartTransition(TransitionManager::TransitionType::Fade, Transition::Mode::In, 0.5f,
                                                  Bind([this] { StartRoutine(LoadEffects()); }));
}

Routine ResultManager::LoadEffects() {
    EffectManager& effects = EffectManager::Instance();
    effects.ReleaseAllAsync();
    // Init waits for this load, so no result page starts before the Home effects are there.
    co_await effects.LoadAllAsync(EffectManager::EffectType::Home);
    Init();
}

void ResultManager::Init() {
    for (const auto& each : _closeObj) {
        each->SetActive(false);
    }
    // A type set in the layout wins over the battle's own. If the battle has none either, the
    // scene falls back to Story, so the switch below still starts a page.
    if (_resultType == QuestType::None) {
        _resultType = CurrentBattle().questCategory;
        if (_resultType == QuestType::None) {
            _resultType = QuestType::Story;
        }
    }
    const bool story = _resultType == QuestType::Story;
    (story ? _storyResultFirstScene : _invationResultFirstScene)->SetEnabled(true);
    // The area fight draws its whole result on its own pages; the other first page, which it never starts, keeps its
    // root hidden so that no empty cards stand beneath them.
    const bool ownPages = _resultType == QuestType::AreaFight && _areafightResultScene;
    if (!ownPages) {
        for (const auto& root : story ? _storyFirstResultRoot : _invationFirstResultRoot) {
            root->SetActive(true);
        }
    }
    // Pages of the other types are switched off as well as the right one on, so the layout's
    // initial state does not matter. A page the layout lacks is passed over.
    const auto enableFor = [this](auto& page, QuestType type) {
        if (page) {
            page->SetEnabled(_resultType == type);
        }
    };
    enableFor(_storyResultScene, QuestType::Story);
    enableFor(_resultScene, QuestType::Event);
    enableFor(_pvpResultScene, QuestType::PvP);
    enableFor(_raidBossResultScene, QuestType::Raid);
    enableFor(_areafightResultScene, QuestType::AreaFight);

    // The transit mode is set before the page starts. Event, PvP and Raid share one first page,
    // told apart by the type and by the roots handed to it for the second page.
    switch (_resultType) {
    case QuestType::Story:
        TransitTo(transit::Result_ResultManagerStory);
        _storyResultFirstScene->StartResultScene(QuestType::Story, _storyResultRoot);
        break;
    case QuestType::Event:
        TransitTo(transit::Result_ResultManagerEvent);
        _invationResultFirstScene->StartResultScene(QuestType::Event, _resultSceneRoot);
        break;
    case QuestType::PvP:
        TransitTo(transit::Result_ResultManagerPvP);
        _invationResultFirstScene->StartResultScene(QuestType::PvP, _pvpResultSceneRoot);
        break;
    case QuestType::Raid:
        TransitTo(transit::Result_ResultManagerRaidBoss);
        _invationResultFirstScene->StartResultScene(QuestType::Raid, _raidBossResultSceneRoot);
        break;
    case QuestType::AreaFight:
        // The area fight's pages count and show its whole result; the other first page stays enabled but unstarted.
        if (_areafightResultScene) {
            TransitTo(transit::Result_ResultManagerAreaFight);
            _areafightResultScene->StartResultScene();
        }
        break;
    default: break;
    }
}

void ResultManager::ShowItemData(const ItemData& item, Callback<void()> back) {
    Sound().PlaySeWindowOpen();
    // The page turn is passed as a callback rather than made here, so the detail page does not
    // come up before its data is in place.
    ItemData::ShowItemData(item, Bind([this] { TransitTo(transit::Result_ResultUnitDetail); }),
                           UnitDetailMode::PicutreBook, _unitDetail, std::move(back), false, true);
}

} // namespace drevan
