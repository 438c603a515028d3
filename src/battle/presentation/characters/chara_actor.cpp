/*
 * Answers questions about a unit from its tables and plays its voices. Most answers come from the
 * resource row that `GetResourceInfo` picks by `_isAwakingDisp`, so they can change with the form.
 * Voices are played and stopped only while `isCreateVoiceInfo` is set, and `OnDestroy` clears it.
 */
#include "battle/presentation/characters/chara_actor.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/models/weapon.h"
#include "battle/rules/base_model_height.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/chara_setting_param.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_exists.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(CharaActor);

namespace {

/// Table data chooses the index, so one out of range takes the nearest entry.
template <class T>
T NearestEntry(const std::vector<T>& table, int index) {
    // With three entries, index 7 reads entry 2 and index -1 reads entry 0. The empty case must be
    // tested first, as it has no entry to clamp to.
    return table.empty() ? T() : table[Clamp(index, 0, int(table.size()) - 1)];
}

} // namespace

const BattleParam& CharaActor::battleParam() {
    return *BattleDataHub().battleParam;
}

bool CharaActor::isUseAwakingModel() const {
    // A unit may awaken without a second model; then the resource row and weapons change but model
    // 0 stays in use.
    return _isAwakingDisp && charaParam->isAwakeModel();
}

const MasterUnitResourceInfo& CharaActor::GetResourceInfo() const {
    // Relies on the flag being set only for a unit with an awake row, which `SetAwakingDisp`
    // checks.
    return *(_isAwakingDisp ? charaParam->awakeResourceInfo : charaParam->resourceInfo);
}

float CharaActor::GetBaseModelHeight(BaseModelType baseModelType) const {
    const BaseModelHeight& base = *BattleDataHub().baseModelHeight;
    // Types count from 1, so type 1 reads entry 0.
    return NearestEntry(base.heights, int(baseModelType) - 1) + base.hairHeight;
}

float CharaActor::GetAdjustRadius() const {
    return NearestEntry(battleParam().charaAdjustRadiuses, int(GetResourceInfo().modelSize));
}

HitType CharaActor::GetHitType() const {
    return GetResourceInfo().hitType;
}

HitType CharaActor::GetSkillHitType() const {
    return GetResourceInfo().skillHitType;
}

HitType CharaActor::GetSubActionHitType() const {
    return GetResourceInfo().subActionHitType;
}

ReactionLevel CharaActor::GetReactionLevel(int comboCount, bool isSkill) const {
    if (isSkill) {
        return ReactionLevel::SkillDamage;
    }
    const int ap = charaParam->ap();
    // The combo wraps after `ap` hits: with 3, hit 4 gives step 0 again. The lower bound of 1
    // avoids a division by zero.
    const int step = (comboCount - 1) % std::max(ap, 1);
    const auto& own = GetResourceInfo().attackComboSetting;
    const auto& defaults = MasterData().Part<BattleMasterTables>().charaSettingParam;
    // The unit's own list wins over the defaults. With neither, the empty list yields a default
    // `ReactionLevel`.
    return NearestEntry(own.empty() && defaults ? defaults->GetComboParam(ap).comboReactionMotion : own, step);
}

Ref<SceneObject> CharaActor::SearchWeapon1Transform(std::string_view name) const {
    return SearchTransform(_isAwakingDisp ? awakeWeapon1() : weapon1(), name);
}

Ref<SceneObject> CharaActor::SearchWeapon2Transform(std::string_view name) const {
    return SearchTransform(_isAwakingDisp ? awakeWeapon2() : weapon2(), name);
}

Vec3 CharaActor::LerpAngles(Vec3 a, Vec3 b, float t) {
    // From 170 to -170 the difference of -340 becomes 20, so halfway is 180. The result is not
    // wrapped: `t` of 1 gives 190.
    return a + Vec3(NormalizeAngle(b.x - a.x), NormalizeAngle(b.y - a.y), NormalizeAngle(b.z - a.z)) * t;
}

float CharaActor::NormalizeAngle(float a) {
    const float wrapped = Wrap(a, 360);
    return wrapped >= 180 ? wrapped - 360 : wrapped;
}

const std::string& CharaActor::currentCueSheetName() const {
    return GetResourceInfo().voiceTable;
}

void CharaActor::PlayVoice(std::string_view cueName) {
    if (isCreateVoiceInfo && !cueName.empty()) {
        Sound().PlayVoice(currentCueSheetName(), cueName, charaParam->charaId());
    }
}

void CharaActor::StopVoice() {
    if (isCreateVoiceInfo) {
        Sound().StopVoice(currentCueSheetName(), charaParam->charaId());
    }
}

void CharaActor::PlaySkillVoice() {
    PlayVoice(GetResourceInfo().skillVoiceCue);
}

void CharaActor::PlaySubActionVoice() {
    PlayVoice(GetResourceInfo().subActionVoiceCue);
}

void CharaActor::OnDestroy() {
    Super::OnDestroy();
    // The flag is cleared even when the hub is gone, so a second call releases nothing.
    if (std::exchange(isCreateVoiceInfo, false) && HubExists()) {
        Sound().DisposeCueInfo(charaParam->GetAllVoiceTable(), charaParam->charaId());
    }
}

} // namespace drevan
