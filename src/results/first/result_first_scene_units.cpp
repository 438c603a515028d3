/*
 * Runs the unit experience part of the first result page, from the party's rows to the change to
 * the next state. InitUnits fills the rows, EnterUnitExp starts the counts, and UnitExpCountEnd
 * gathers their ends and then starts the resonance of each active row. UnitResonanceCountEnd waits
 * for those rows in turn and either changes the state or, when a weapon reached the maximum,
 * starts StartAnim. From there the callbacks only raise _unitResonanceMaxCheck; UpdateUnitExp sees
 * it and lets ResonanceMaxCheck go through the rows. A skip takes a shorter way, in which the rows
 * report their resonance without the experience ends being counted.
 */
#include "results/first/result_first_scene.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "data/text/localize.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "results/first/result_party_unit.h"
#include "results/rewards/result_scene.h"
#include "ui/widgets/auto_count_up.h"
#include "ui/widgets/text_fade_changer.h"
#include "units/params/chara_param.h"

#include <algorithm>

namespace drevan {

namespace {
constexpr float kCountInterval = 0.01f;
} // namespace

// An empty string also means that the campaign is not running: UnitResonanceCountEnd shows a row's
// mark only when this returns text.
std::string ResultFirstScene::GetBonusTextResonance(bool percent) const {
    const auto& campaign = percent ? _resultData.campaignList.resonancep : _resultData.campaignList.resonancea;
    return campaign.flg == 1 ? Localize("BAT_RESULT_17") : std::string();
}

void ResultFirstScene::InitUnits() {
    _countUpRewardUnitExp->Init(0, "");
    const auto& bonuses = _resultData.unitBonusResult;
    size_t next = 0;
    _resonanceReported.assign(_resultPartyUnit.size(), false);
    for (size_t slot = 0; slot < _resultPartyUnit.size(); ++slot) {
        const Ref<ResultPartyUnit>& row = _resultPartyUnit[slot];
        const auto unit = slot < _beforePartyUnitData.size() ? _beforePartyUnitData[slot] : nullptr;
        if (!unit || next >= bonuses.size()) {
            row->SetInactive();
            continue;
        }
        // The bonuses are matched to the units in order, not by slot, so an empty slot uses none
        // up. With a party of A, empty, B and two bonuses, B takes the second one. A unit left
        // without a bonus gets an inactive row.
        const auto& bonus = bonuses[next++];
        row->SetData(unit, bonus.gainExperience, Bind(&ResultFirstScene::UnitExpCountEnd), bonus.gainResonanceCount,
                     Bind([this, slot] { UnitResonanceCountEnd(slot); }));
        for (const auto& marks : {&_effectTextResonancePercent, &_effectTextResonanceAdd}) {
            if (slot < marks->size()) {
                (*marks)[slot]->SetActive(false);
            }
        }
    }
    // A battle that gave the party nothing, such as a lost match, lists no empty rows: a line says so.
    if (_noUnitExpNote) {
        _noUnitExpNote->SetActive(next == 0);
    }
}

ResultFirstScene::Progress ResultFirstScene::EnterUnitExp() {
    _endCountUnitExpNum = 0;
    const int total = _resultData.gainUnitExperience;
    const auto activeRows = std::ranges::count_if(_resultPartyUnit, [](const auto& row) { return row->IsActive(); });
    if (total < 1) {
        // Every count ends at once: the total's, and one for each row.
        _endCountUnitExpNum = int(activeRows);
        // With the counter preset to the number of active rows, this one call is the last report
        // that UnitExpCountEnd waits for. It may change the state when no row is active, so the
        // current state is read afterwards.
        UnitExpCountEnd();
        return _stateMachine->CurrentState();
    }
    // The total and the rows advance by the same step per tick, so a row whose unit gains less
    // than the total finishes earlier.
    const float add = float(total) / float(ResultScene::_countFrameNum);
    _countUpRewardUnitExp->CountStart(0, total, add, kCountInterval, Bind(&ResultFirstScene::UnitExpCountEnd), "+{0}",
                                      false);
    for (const auto& row : _resultPartyUnit) {
        if (row->IsActive()) {
            row->CountStart(add);
        }
    }
    _effectTextUnitExp->UpdateText();
    Sound().PlaySeResultCountUp();
    _isSkip = true;
    return Progress::RewardUnitExp;
}

void ResultFirstScene::UnitExpCountEnd() {
    // During a skip these reports are dropped: UpdateUnitExp has the rows report their resonance
    // directly, and counting here as well would start it a second time.
    if (_inputSkip) {
        return;
    }
    // The total and every row that shows a unit report once; the server's list may be longer than the party.
    const auto activeRows = std::ranges::count_if(_resultPartyUnit, [](const auto& row) { return row->IsActive(); });
    // One report is for the total, hence the extra one: with three active rows the first three
    // reports return here and the fourth goes on.
    if (++_endCountUnitExpNum < activeRows + 1) {
        return;
    }
    Sound().StopSe();
    if (activeRows == 0) {
        _isSkip = false;
        _stateMachine->ChangeState(NextProgress(false));
        return;
    }
    // A row without a resonance gain reports back from within this call. If no row gained any, the
    // last active one therefore changes the state while this loop is still running.
    for (size_t slot = 0; slot < _resultPartyUnit.size(); ++slot) {
        const Ref<ResultPartyUnit>& row = _resultPartyUnit[slot];
        if (row->IsActive()) {
            row->ResonanceCountStart();
        }
    }
}

void ResultFirstScene::UnitResonanceCountEnd(size_t slot) {
    // A row that is skipped after it has reported reports again; it counts once.
    if (slot >= _resonanceReported.size() || _resonanceReported[slot]) {
        return;
    }
    _resonanceReported[slot] = true;
    // The page waits until every active row has reported; inactive rows never do and are passed
    // over.
    for (size_t each = 0; each < _resultPartyUnit.size(); ++each) {
        if (_resultPartyUnit[each]->IsActive() && !_resonanceReported[each]) {
            return;
        }
    }
    _isSkip = false;
    bool reachedMax = false;
    for (size_t each = 0; each < _resultPartyUnit.size(); ++each) {
        const Ref<ResultPartyUnit>& row = _resultPartyUnit[each];
        if (!row->IsActive() || !row->isResonanceUp()) {
            continue;
        }
        // The two lists belong to different campaigns, so the address of the list tells which
        // campaign to ask about. Either list may be shorter than the party.
        for (const auto& marks : {&_effectTextResonancePercent, &_effectTextResonanceAdd}) {
            if (each < marks->size()) {
                (*marks)[each]->SetActive(!GetBonusTextResonance(marks == &_effectTextResonancePercent).empty());
            }
        }
        reachedMax = reachedMax || row->isResonanceMax();
    }
    // The state does not change yet: ResonanceMaxCheck changes it once it has passed the last row.
    // The counter is reset so that its search begins at the first slot.
    if (reachedMax) {
        _unitResonanceMaxCheckCnt = 0;
        StartRoutine(StartAnim());
        return;
    }
    _stateMachine->ChangeState(NextProgress(false));
}

Routine ResultFirstScene::StartAnim() {
    _isSkip = false;
    // This only sets a flag, so the check itself runs from UpdateUnitExp and not inside the
    // animation's callback. Without a release animation the flag is set at once.
    const Callback<void()> checkAttachments = Bind([this] { _unitResonanceMaxCheck = true; });
    if (!_abilityReleaseAnim) {
        checkAttachments();
        co_return;
    }
    // The texture has to be there before SetData, which is handed _abilityReleaseTex as it stands
    // at that moment.
    co_await LoadImage();
    _abilityReleaseAnim->SetData(checkAttachments, _abilityReleaseTex,
                                 Bind(&ResultFirstScene::PlayAbilityReleaseEffect), nullptr);
    _abilityReleaseAnim->object().SetActive(true);
    Sound().PlayJingle(JingleInfoId::BuildUpGoodSuccess, 0, 0);
}

void ResultFirstScene::Close() {
    _abilityReleaseTex = nullptr;
    Super::Close();
}

Routine ResultFirstScene::LoadImage() {
    co_await AssetBundleLoadManager::LoadTextureText(
        std::string(AssetBundleNames::TextOpenAbilityABN),
        Bind([this](std::shared_ptr<Texture> texture) { _abilityReleaseTex = std::move(texture); }));
}

// Bound only in StartAnim after its null test, so _abilityReleaseAnim is set here. Without an
// effect camera the animation goes on without the effect.
void ResultFirstScene::PlayAbilityReleaseEffect() {
    const Ref<Camera> camera = EffectCamera();
    if (!camera) {
        return;
    }
    const Ref<UiRect> rect = _abilityReleaseAnim->object().rect();
    EffectManager::Instance().CreateEffect("eff_hm0301_08", camera, rect, UIVFXLayer::BattleMainBackOfUI,
                                           LumoClampScreen::Clamp(*rect, LumoClampScreen::MatchMode::Shrink));
}

ResultFirstScene::Progress ResultFirstScene::UpdateUnitExp() {
    if (_inputSkip) {
        Sound().StopSe();
        _countUpRewardUnitExp->Skip();
        for (const auto& row : _resultPartyUnit) {
            row->Skip();
        }
        // Cleared only after the rows were skipped, so that an experience end reported during the
        // loop is still ignored.
        _inputSkip = false;
        // A skipped row reports its end; a skipped total does not, so that without any unit's row the page goes on
        // here.
        if (std::ranges::none_of(_resultPartyUnit, [](const auto& row) { return row->IsActive(); })) {
            _isSkip = false;
            _stateMachine->ChangeState(NextProgress(false));
            return _stateMachine->CurrentState();
        }
    }
    if (_unitResonanceMaxCheck) {
        ResonanceMaxCheck();
    }
    return _stateMachine->CurrentState();
}

// Handles one row per call and remembers where to go on. If slots 0 and 2 gained resonance, the
// first call takes 0 and stores 1, the second takes 2 and stores 3, and the third finds none and
// changes the state.
void ResultFirstScene::ResonanceMaxCheck() {
    for (size_t slot = _unitResonanceMaxCheckCnt; slot < _resultPartyUnit.size(); ++slot) {
        const Ref<ResultPartyUnit>& row = _resultPartyUnit[slot];
        if (row->IsActive() && row->isResonanceUp()) {
            // Must come before the call below: a row that did not reach the maximum runs its
            // callback at once, and clearing the flag afterwards would undo that and leave the
            // page waiting.
            _unitResonanceMaxCheck = false;
            _unitResonanceMaxCheckCnt = slot + 1;
            row->MaxResonanceChaeck(Bind([this] { _unitResonanceMaxCheck = true; }));
            return;
        }
    }
    _unitResonanceMaxCheck = false;
    _stateMachine->ChangeState(NextProgress(false));
}

} // namespace drevan
