#pragma once

#include "units/enums/reaction_level.h"
#include "units/master/unit_info.h"

namespace drevan {

/// A row of "UnitResourceTable": how a unit looks, sounds and moves. The motions are names of motion scripts.
struct MasterUnitResourceInfo : UnitInfo {
    using ModelSizeType = drevan::ModelSizeType;
    using EquipVisibleType = drevan::EquipVisibleType;

    int id = 0;
    std::string modelID;
    std::vector<std::string> invisibleMeshNames;
    int skirtEnable = 0;
    std::string shadowModelID;
    float height = 0;
    BaseModelType baseModelType{};
    ModelSizeType modelSize = ModelSizeType::None;
    float shadowSize = 0;
    std::string voiceTable;
    std::string skillVoiceCue;
    std::string subActionVoiceCue;
    std::string faceIcon;
    std::string portrait;
    HitType hitType = HitType::None;
    HitType skillHitType = HitType::None;
    HitType subActionHitType = HitType::None;

    std::string idleMotion;
    std::string homeIdleMotion;
    std::string preShieldMotion;
    std::string avoidMotion;
    std::string shieldMotion;
    std::string backstepMotion;
    std::string dashMotion;
    /// In combo order.
    std::vector<std::string> attackMotions;
    /// What replaces the attack of the same index at a high resonance.
    std::vector<std::string> attackExMotions;
    std::string finishAttackMotion;
    std::string shiftMoveMotion;
    std::vector<std::string> skillMotions;
    std::vector<std::string> skillExMotions;
    std::string smallDmgMotion;
    std::string largeDmgMotion;
    std::string breakMotion;
    std::string blowOffMotion;
    std::string landingMotion;
    std::string winMotion;
    std::string deathMotion;
    std::string debuffMotion;
    std::string squatIdleMotion;
    std::string buffMotion;
    std::string blowOffDeadMotion;
    std::vector<std::string> subActionMotions;
    std::string emotionMotion;
    std::string adventMotion;

    /// The reaction that each step of the combo causes.
    std::vector<ReactionLevel> attackComboSetting;
    /// Whether the eyes glow.
    int glarineFlag = 0;
    EquipVisibleType equipVisibleType1 = EquipVisibleType::NonDisplay;
    EquipVisibleType equipVisibleType2 = EquipVisibleType::NonDisplay;

    void LoadRecord(const TableRow& row) override;

    bool HasSpring() const { return skirtEnable == 1; }
    bool HasExtraMotions() const { return !skillExMotions.empty(); }
    bool IsExtraMotions(int atkIndex) const;
    const std::string& GetHomeIdleMotion() const { return homeIdleMotion.empty() ? idleMotion : homeIdleMotion; }
    bool HasEmotion() const { return !emotionMotion.empty(); }

    RECORD(MasterUnitResourceInfo);
};

} // namespace drevan
