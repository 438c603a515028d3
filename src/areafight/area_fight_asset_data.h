#pragma once

#include "areafight/rules/managed_chara.h"
#include "engine/core/schema.h"
#include "units/master/master_tables_part.h"

#include <string>
#include <vector>

namespace drevan {

/// The texts of the fixed changes of speed, reach and skill charge, by how large they are.
struct AreaFightMenuBuffData {
    struct Param {
        int lowNum = 0;
        std::string upString;
        std::string downString;
        RECORD(Param);
    };

    /// The row of the largest `lowNum` not above |v| (the first row when none is), its down text for a negative v.
    static std::string GetParamString(const std::vector<Param>& table, float v);
    std::string GetAttackSpeedString(float v) const { return GetParamString(attackSpeed, v); }
    std::string GetMoveSpeedString(float v) const { return GetParamString(moveSpeed, v); }
    std::string GetAttackRangeString(float v) const { return GetParamString(attackRange, v); }
    std::string GetSkillChargeString(float v) const { return GetParamString(skillCharge, v); }

    std::vector<Param> attackSpeed;
    std::vector<Param> moveSpeed;
    std::vector<Param> attackRange;
    std::vector<Param> skillCharge;
    RECORD(AreaFightMenuBuffData);
};

/// The tuning of the area fight that can change without a new client.
struct AreaFightAssetData {
    /// How legions look for opponents.
    AreaFight::AIParam m_AIParam;
    /// The menu's texts of fixed changes.
    AreaFightMenuBuffData m_BuffData;

    const AreaFight::AIParam& AIParam() const { return m_AIParam; }
    const AreaFightMenuBuffData& BuffData() const { return m_BuffData; }
    RECORD(AreaFightAssetData);
};

/// The area fight's members of the document "playerParam", read with the general master tables:
/// `MasterData().Part<AreaFightAssets>()`.
class AreaFightAssets : public MasterTablesPart {
public:
    struct Document {
        AreaFightAssetData m_AreaFightAsset;
        RECORD(Document);
    };

    Routine LoadDocuments() override;

    const AreaFightAssetData& Tuning() const { return _document->m_AreaFightAsset; }
    const AreaFight::AIParam& AIParam() const { return Tuning().AIParam(); }
    const AreaFightMenuBuffData& BuffData() const { return Tuning().BuffData(); }

private:
    std::shared_ptr<const Document> _document = std::make_shared<Document>();
};

} // namespace drevan
