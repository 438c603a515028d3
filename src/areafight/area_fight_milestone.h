#pragma once

#include "engine/core/schema.h"

namespace drevan {

class AreaFightDataInfo;
struct BattleInfo;

/// What lets an interrupted area fight start again: the same opponent, and the same hash and so the same luck.
/// Each save slot keeps at most one, encrypted.
struct AreaFightMilestone {
    static constexpr int MAX_USAGE = 0xFFFF;
    static constexpr std::string_view SAVE_KEY = "AreaFightMilestone";

    AreaFightMilestone();

    static std::string CreateKey(int slot);
    static bool IsExist(int slot);
    /// None when it is missing or cannot be read.
    static std::optional<AreaFightMilestone> Load(int slot);
    static void Delete(int slot);
    /// Stores nothing during the tutorial, and never fails.
    void Save(int slot, int nowInvasionId);

    void SetAreaFightData(std::shared_ptr<BattleInfo> battle, std::shared_ptr<AreaFightDataInfo> info,
                          std::string battleToken, std::string battleHash);

    bool IsValid() const {
        return battleInfo && areaFightDataInfo && CheckVersion() && CheckTokenHash() && CheckCount();
    }
    /// Whether this version of the game wrote it.
    bool CheckVersion() const;
    bool CheckTokenHash() const { return !token.empty() && !hash.empty(); }
    bool CheckCount() const { return usageCount < MAX_USAGE; }

    std::string version;
    /// How often it has been resumed.
    int usageCount = 0;
    int invasionId = 0;
    std::string token;
    std::string hash;
    std::shared_ptr<BattleInfo> battleInfo;
    std::shared_ptr<AreaFightDataInfo> areaFightDataInfo;
    RECORD(AreaFightMilestone);
};

} // namespace drevan
