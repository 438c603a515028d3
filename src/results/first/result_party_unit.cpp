/*
 * Shows one unit's gains: the experience bar fills level by level, then the weapon's resonance
 * rises. SetData has to come first, as it stores the unit, the gains and both end callbacks.
 * CountStart begins the bar, and CountLevel and OnLevelCountEnd alternate, passing on what is left
 * in _restExp, until EndCount reports. ResonanceCountStart then lets OnFrame wait a moment before
 * PlayResonanceUp, whose end is the second report. Skip works out the final level from the stored
 * unit and goes straight to the resonance.
 */
#include "results/first/result_party_unit.h"

#include "results/first/result_growth.h"

#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/animation/placement_animations.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/auto_count_up.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

#include <algorithm>
#include <string>

namespace drevan {

SCHEMA(ResultPartyUnit,
       FIELDS(_homeUnitIcon, _textUnitLevel, _countUpUnitExp, _countUpUnitExpSlider, _levelUpAlphaAnim),
       OPTIONAL_FIELDS(_weaponIconImage, _weaponResonanceValue, _resonanceColor, _resonanceUpAnime, _unitParts),
       HANDLERS(OnCallbackResonanceAnim));

namespace {
constexpr float kInterval = 0.01f;

// The experience text: what the unit has within its level, out of what the level asks.
std::string ExpFormat(int nextLevelExp) {
    return "{0}/" + std::to_string(nextLevelExp);
}
} // namespace

// Builds the unit as it would be at another level from the master data. Only the favorite mark is
// taken over from `like`.
ResultPartyUnit::Unit ResultPartyUnit::GetCharaParam(int unitId, int level, const Unit& like) {
    auto param = std::make_shared<CharaParam>(PlayerUnitInfo::CreatePreviewUnit(unitId, level, MasterData()));
    param->favorite = like->favorite;
    return param;
}

// Looks at the sum alone, so a weapon that was already full before the battle also gives true;
// isResonanceUp tells whether this battle raised it. For example, 9950 with a gain of 50 makes
// 10000, which is above 9999.
bool ResultPartyUnit::isResonanceMax() const {
    return _unitData && _beforeResonance + _gainResonance > kMaxResonance - 1;
}

void ResultPartyUnit::SetData(Unit unitData, int gainExp, Callback<void()> countEnd, int gainResonance,
                              Callback<void()> resonanceCountEnd) {
    if (!unitData) {
        return;
    }
    _isActive = true;
    _isCountEnd = false;
    for (const auto& part : _unitParts) {
        part->SetActive(true);
    }
    _unitData = std::move(unitData);
    _beforeResonance = _unitData->weaponResonance;
    // Starts at the unit's present level, because OnLevelCountEnd adds one to it each time the bar
    // fills.
    _nextLevelUnitData = GetCharaParam(_unitData->unitInfo->unitId, _unitData->level, _unitData);
    _gainExp = gainExp;
    _countEnd = std::move(countEnd);

    _countUpUnitExp->object().SetActive(true);
    _countUpUnitExp->Init(_unitData->exp, ExpFormat(_unitData->nextLevelExp));
    _countUpUnitExpSlider->Init(_unitData->exp, _unitData->nextLevelExp);
    // Comes after the two Init calls, whose values it replaces when the unit is at its last level.
    CheckMaxLevel(*_unitData);
    ShowLevel(_unitData);

    if (_weaponIconImage) {
        _weaponIconImage->object().SetActive(true);
        IconAtlasManager::SetWeaponIcon(_weaponIconImage, _unitData->weapon.icon());
    }
    // A weapon that is already full gains nothing, so the row neither plays the rise nor opens the
    // attachment again.
    _gainResonance = _beforeResonance < kMaxResonance ? gainResonance : 0;
    _resonanceCountEnd = std::move(resonanceCountEnd);
    ShowResonance(_beforeResonance, Color{1, 1, 1, 1});
}

void ResultPartyUnit::ShowLevel(const Unit& param) {
    _homeUnitIcon->object().SetActive(true);
    _homeUnitIcon->SetData(param, false, false, HomeUnitIcon::IconMode::BattleResult);
    _textUnitLevel->SetText(std::to_string(param->level));
}

void ResultPartyUnit::ShowResonance(int resonance, Color color) {
    if (!_weaponResonanceValue) {
        return;
    }
    _weaponResonanceValue->object().SetActive(true);
    _weaponResonanceValue->SetText(WeaponParam::ChangeResonanceForText(resonance) + "%");
    _weaponResonanceValue->SetColor(color);
}

void ResultPartyUnit::SetInactive() {
    _isActive = false;
    for (const auto& part : _unitParts) {
        part->SetActive(false);
    }
    _homeUnitIcon->object().SetActive(false);
    _textUnitLevel->SetText("");
    _countUpUnitExp->object().SetActive(false);
    _countUpUnitExpSlider->Init(0, 1);
    if (_weaponResonanceValue) {
        _weaponResonanceValue->object().SetActive(false);
    }
    if (_weaponIconImage) {
        _weaponIconImage->object().SetActive(false);
    }
}

bool ResultPartyUnit::CheckMaxLevel(const CharaParam& param) {
    if (param.level < param.maxLevel) {
        return false;
    }
    // The last level has no next one to count towards, so the need of the level before it is shown
    // as reached: if that was 1200, the text reads 1200/1200.
    const int last = GetCharaParam(param.unitInfo->unitId, param.level - 1, _unitData)->nextLevelExp;
    _countUpUnitExp->Init(last, "{0}/{0}");
    _countUpUnitExpSlider->Init(1, 1);
    return true;
}

// With 80 of 100 experience and a gain of 150, `end` is 230 and _restExp 130. The bar runs from 80
// to 100, and OnLevelCountEnd carries the 130 into the next level. If that one asks 120, it fills
// too and leaves 10 for the level after, where the bar stops.
void ResultPartyUnit::CountStart(float addNum) {
    _addNum = addNum;
    if (!_unitData || CheckMaxLevel(*_unitData)) {
        // A row that has nothing to count still has to report, since the scene waits for each
        // active row.
        EndCount();
        return;
    }
    const int start = _unitData->exp;
    const int max = _unitData->nextLevelExp;
    const int end = start + _gainExp;
    _restExp = end - max;
    CountLevel(start, end, max);
}

void ResultPartyUnit::CountLevel(int start, int end, int max) {
    // The text counts beside the bar, so that it never shows a level that the bar has already left.
    _countUpUnitExp->CountStart(start, std::min(end, max), _addNum, kInterval, {}, ExpFormat(max), false);
    // Reaching the need exactly also goes up a level; the next bar then counts from 0 to 0 and
    // ends there. Only the bar gets an end callback, so that the text beside it does not report
    // the same level twice.
    if (end >= max) {
        _countUpUnitExpSlider->CountStart(start, max, _addNum, max, kInterval, Bind(&ResultPartyUnit::OnLevelCountEnd));
    } else {
        _countUpUnitExpSlider->CountStart(start, end, _addNum, max, kInterval, Bind(&ResultPartyUnit::EndCount));
    }
}

void ResultPartyUnit::OnLevelCountEnd() {
    if (_restExp < 0) {
        EndCount();
    } else {
        _nextLevelUnitData = GetCharaParam(_unitData->unitInfo->unitId, _nextLevelUnitData->level + 1, _unitData);
        ShowLevel(_nextLevelUnitData);
        const int max = _nextLevelUnitData->nextLevelExp;
        const int end = _restExp;
        _restExp = end - max;
        // At the last level the remaining experience is dropped and the bar stays full.
        if (CheckMaxLevel(*_nextLevelUnitData)) {
            EndCount();
        } else {
            CountLevel(0, end, max);
        }
    }
    RestartLevelUp();
}

void ResultPartyUnit::EndCount() {
    // The scene counts these reports, so a second one from the same row would make it go on before
    // another row is done.
    if (_isCountEnd) {
        return;
    }
    _isCountEnd = true;
    // Called through a copy, so that the running callback stays intact even if it leads to SetData
    // giving the row a new one.
    const auto end = _countEnd;
    end();
}

void ResultPartyUnit::RestartLevelUp() {
    // Levels can follow each other faster than the two seconds of LevelUp. Left running, the
    // earlier routine would hide the mark in the middle of the later one.
    _levelUpCorotine.Stop();
    _levelUpCorotine = StartRoutine(LevelUp());
}

Routine ResultPartyUnit::LevelUp() {
    // Counts the marks started so far; Skip compares it with the levels gained.
    ++_levelUpNum;
    _isPlayingLevelup = true;
    _levelUpAlphaAnim->SetActive(false);
    // The mark stays off for one frame, so that one still showing from the level before is
    // switched on anew.
    co_await NextFrame();
    _levelUpAlphaAnim->SetActive(true);
    Sound().PlaySeResultLevelUp();
    co_await Seconds(1.25f);
    _levelUpAlphaAnim->SetActive(false);
    co_await Seconds(0.75f);
    // The counting sound comes back only if the bar is still moving by now and the row was not
    // skipped.
    if (!_isSkip && _countUpUnitExpSlider->IsCount()) {
        Sound().PlaySeResultCountUp();
    }
    _isPlayingLevelup = false;
}

void ResultPartyUnit::Skip() {
    if (_isSkip) {
        return;
    }
    _isSkip = true;
    if (!_unitData) {
        return;
    }
    if (!CheckMaxLevel(*_unitData)) {
        const int unitId = _unitData->unitInfo->unitId;
        // Reckons from the unit as it was before the battle, not from where the bar stands, so the
        // result is the same at whatever moment the skip comes.
        const Growth growth = GrowUnitLevel(
            _unitData->level, _unitData->maxLevel, _unitData->exp, _gainExp,
            [&](int level) -> std::optional<int> { return GetCharaParam(unitId, level, _unitData)->nextLevelExp; });
        Unit shown = _unitData;
        if (growth.levels > 0) {
            shown = GetCharaParam(unitId, growth.level, _unitData);
            _nextLevelUnitData = shown;
            ShowLevel(shown);
            // If three levels were gained and only one mark has started, a single further mark
            // stands for the rest. When each level has already had its mark, none is repeated.
            if (growth.levels > _levelUpNum) {
                RestartLevelUp();
            }
        }
        if (!CheckMaxLevel(*shown)) {
            _countUpUnitExp->Init(growth.rest, ExpFormat(shown->nextLevelExp));
            // A count from the final value to itself, skipped at once, sets the bar against the
            // new level's need. Its callback is empty, so it does not set off another level.
            _countUpUnitExpSlider->CountStart(growth.rest, growth.rest, 0, shown->nextLevelExp, kInterval, {});
            _countUpUnitExpSlider->Skip();
        }
    }
    // Without a gain the resonance end is reported straight away. The scene ignores experience
    // ends during a skip and would not call ResonanceCountStart for this row.
    if (_gainResonance < 1) {
        if (_resonanceCountEnd) {
            const auto end = _resonanceCountEnd;
            end();
        } else {
            EndCount();
        }
        return;
    }
    // Stops the wait in OnFrame, which would otherwise play the rise a second time.
    _isResonanceCountUp = false;
    PlayResonanceUp();
}

void ResultPartyUnit::ResonanceCountStart() {
    if (_gainResonance < 1) {
        const auto end = _resonanceCountEnd;
        end();
        return;
    }
    // From here OnFrame adds up the time and starts the rise once more than ResonanceDispTiem has
    // passed.
    _isResonanceCountUp = true;
}

void ResultPartyUnit::OnFrame() {
    if (!_isResonanceCountUp) {
        return;
    }
    _resonanceDispCount += Clock::delta();
    if (_resonanceDispCount > ResonanceDispTiem) {
        _isResonanceCountUp = false;
        PlayResonanceUp();
    }
}

void ResultPartyUnit::PlayResonanceUp() {
    // The gain itself is not capped, so the shown value is: 9990 with a gain of 50 shows as 10000,
    // not 10040.
    ShowResonance(std::min(_beforeResonance + _gainResonance, kMaxResonance), _resonanceColor);
    if (_resonanceUpAnime) {
        _resonanceUpAnime->Play(false);
    } else {
        // With no animation there is no end to wait for, so the row reports at once; otherwise the
        // scene would wait for it forever.
        OnCallbackResonanceAnim();
    }
}

void ResultPartyUnit::OnCallbackResonanceAnim() {
    const auto end = _resonanceCountEnd;
    end();
}

void ResultPartyUnit::MaxResonanceChaeck(Callback<void()> callback) {
    // The callback runs on this path too, because ResonanceMaxCheck moves on to the next row only
    // when it is called.
    if (!_unitData || _gainResonance < 1 || _beforeResonance + _gainResonance < kMaxResonance) {
        callback();
        return;
    }
    const auto row = MasterData().GetAttachmentInfo(_unitData->weapon.resonanceAttachmentId());
    DialogManager::OpenAttachmentDialog(std::make_shared<AttachmentData>(row), std::move(callback),
                                        AttachmentDialog::DetailMode::PictureBook);
}

void ResultPartyUnit::DestroyEffect() {
    // The row's level-up mark is its only effect; it is hidden in the next frame.
    CallAfter(0.0f, Bind([this] { _levelUpAlphaAnim->SetActive(false); }));
}

} // namespace drevan
