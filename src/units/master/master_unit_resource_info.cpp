/*
 * Fills a `MasterUnitResourceInfo` from its table row and answers whether an attack has a
 * replacement motion. `LoadRecord` copies most columns straight into fields, gathers numbered
 * motions into lists, and splits two text columns into lists of names and reaction levels. Names
 * are stored as the table gives them, empty ones included, and accessors such as
 * `GetHomeIdleMotion` and `IsExtraMotions` deal with the empty ones when asked.
 */
#include "units/master/master_unit_resource_info.h"

namespace drevan {

SCHEMA(MasterUnitResourceInfo,
       FIELDS(id, modelID, invisibleMeshNames, skirtEnable, shadowModelID, height, baseModelType, modelSize, shadowSize,
              voiceTable, skillVoiceCue, subActionVoiceCue, faceIcon, portrait, hitType, skillHitType, subActionHitType,
              idleMotion, homeIdleMotion, preShieldMotion, avoidMotion, shieldMotion, backstepMotion, dashMotion,
              attackMotions, attackExMotions, finishAttackMotion, shiftMoveMotion, skillMotions, skillExMotions,
              smallDmgMotion, largeDmgMotion, breakMotion, blowOffMotion, landingMotion, winMotion, deathMotion,
              debuffMotion, squatIdleMotion, buffMotion, blowOffDeadMotion, subActionMotions, emotionMotion,
              adventMotion, attackComboSetting, glarineFlag, equipVisibleType1, equipVisibleType2));

// Safe to ask for any index, negative or past the end. For a list of "" and "x", index 1 gives
// true, while -1, 0 and 2 give false: an empty name means that the attack has no replacement.
bool MasterUnitResourceInfo::IsExtraMotions(int atkIndex) const {
    // `std::ssize` keeps the comparison signed, and the range tests must come before the element
    // is read.
    return atkIndex >= 0 && atkIndex < std::ssize(attackExMotions) && !attackExMotions[atkIndex].empty();
}

void MasterUnitResourceInfo::LoadRecord(const TableRow& row) {
    id = row.Int("id");
    modelID = row.Text("chara_model");
    invisibleMeshNames = splitStringValuesAcceptZero(row.Text("invisible_mesh_names"));
    // Kept as a number; `HasSpring` takes exactly 1 as yes.
    skirtEnable = row.Index("chara_skirt");
    shadowModelID = row.Text("shadow_model");
    height = row.Float("height");
    baseModelType = row.Enum<BaseModelType>("base_bone");
    modelSize = row.Enum<ModelSizeType>("model_size");
    shadowSize = row.Float("shadow_size");
    voiceTable = row.Text("voice");
    skillVoiceCue = row.Text("skill_voice_cue");
    subActionVoiceCue = row.Text("subaction_voice_cue");
    faceIcon = row.Text("icon");
    portrait = row.Text("portrait");
    hitType = row.Enum<HitType>("hit_type");
    skillHitType = row.Enum<HitType>("skill_hit_type");
    subActionHitType = row.Enum<HitType>("subaction_hit_type");

    idleMotion = row.Text("idle_motion");
    // May stay empty: `GetHomeIdleMotion` then falls back to `idleMotion`.
    homeIdleMotion = row.Text("homeidle_motion");
    // `idle_defense_motion` feeds the pre-shield motion and `defense_motion` the shield itself,
    // two columns that are easy to swap.
    preShieldMotion = row.Text("idle_defense_motion");
    avoidMotion = row.Text("avoid_motion");
    shieldMotion = row.Text("defense_motion");
    backstepMotion = row.Text("backstep_motion");
    dashMotion = row.Text("move_motion");
    attackMotions = LoadStringArray(row, "attack", "_motion");
    // Positions matter here, since `IsExtraMotions` looks up a replacement by the index of the
    // attack.
    attackExMotions = LoadStringArray(row, "attackex", "_motion");
    finishAttackMotion = row.Text("attack_finish_motion");
    shiftMoveMotion = row.Text("shift_move_motion");
    skillMotions = LoadStringArray(row, "skill", "_motion");
    // `HasExtraMotions` goes by whether this list is empty, not by the list of attack
    // replacements.
    skillExMotions = LoadStringArray(row, "skillex", "_motion");
    smallDmgMotion = row.Text("small_damage_motion");
    largeDmgMotion = row.Text("large_damage_motion");
    breakMotion = row.Text("break_motion");
    blowOffMotion = row.Text("blow_off_motion");
    landingMotion = row.Text("blow_off_landing_motion");
    winMotion = row.Text("win_motion");
    deathMotion = row.Text("death_motion");
    debuffMotion = row.Text("debuff_motion");
    squatIdleMotion = row.Text("squat_idle_motion");
    buffMotion = row.Text("buff_motion");
    blowOffDeadMotion = row.Text("blow_off_dead");
    subActionMotions = LoadStringArray(row, "subaction", "_motion");
    emotionMotion = row.Text("emotion_motion");
    adventMotion = row.Text("advent_motion");

    // The loop below appends, so without this a second load would keep the steps of the first. The
    // other lists are assigned whole.
    attackComboSetting.clear();
    for (const std::string& step : splitStringValuesAcceptZero(row.Text("attack_combo_setting"))) {
        // The number is cast as it stands, so one without a named `ReactionLevel` is stored too.
        attackComboSetting.push_back(ReactionLevel(GetInt(step)));
    }
    glarineFlag = row.Int("glarine_flag");
    equipVisibleType1 = row.Enum<EquipVisibleType>("equip_visible1");
    equipVisibleType2 = row.Enum<EquipVisibleType>("equip_visible2");
}

} // namespace drevan
