#pragma once

#include "battle/flow/resume_record.h"

namespace drevan {

class AreaFightDataInfo;

/// What lets an interrupted area fight start again: the same opponent, and the same hash and so the same luck.
struct AreaFightMilestone : StoredResumeRecord<AreaFightMilestone> {
    static constexpr std::string_view SAVE_KEY = "AreaFightMilestone";

    void SetAreaFightData(std::shared_ptr<BattleInfo> battle, std::shared_ptr<AreaFightDataInfo> info,
                          std::string battleToken, std::string battleHash);

    bool IsValid() const {
        return battleInfo && areaFightDataInfo && CheckVersion() && CheckTokenHash() && CheckCount();
    }
    bool CheckTokenHash() const { return !token.empty() && !hash.empty(); }

    std::shared_ptr<AreaFightDataInfo> areaFightDataInfo;
    RECORD(AreaFightMilestone, ResumeRecord);
};

} // namespace drevan
