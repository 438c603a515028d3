#pragma once

#include "units/items/reward_info.h"

namespace drevan {

/// A row of "PvPTable": one season. The client reads only its stage and its group of areas.
struct PvPInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    bool enable = false;
    int id = 0;
    std::string nameTag;
    int groupId = 0;
    int bgID = 0;
    int bgmId = 0;
    int skyboxID = 0;
    int shadowX = 0;
    int shadowY = 0;
    std::string shadowColor;
    int counterRewardID = 0;
    std::vector<int> cradleIDs;
    int rankReward = 0;
    int rateChange = 0;
    int rateBonusID = 0;
    int reachRewardID = 0;
    int winCalcID = 0;
    float enemyCalcFactor = 0;
    bool isNomal = false;
    int turnLimitation = 0;
    std::vector<int> cradlePickups;
    RECORD(PvPInfo);
};

/// A row of "PvPAreaTable".
struct PvPAreaInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    int id = 0;
    std::string nameTag;
    std::string textTag;
    int groupId = 0;
    std::vector<int> effectIDs;
    /// The number of its ward.
    int pointID = 0;
    RECORD(PvPAreaInfo);
};

/// A row of "CradleRewardTable": a treasure that fills with points.
struct CradleRewardInfo : BaseInfo {
    /// A reward table, its weight, and how many are drawn from it.
    struct RewardInfo {
        void WriteToStream(RecordWriter& writer) const;
        void ReadFromByteArray(ByteArrayReader& reader);
        std::string ToString() const;

        int id = 0;
        int prob = 0;
        int min = 0;
        int max = 0;
        RECORD(RewardInfo);
    };

    /// Throws when a reward line lacks one of its four cells.
    void LoadRecord(const TableRow& row) override;

    int id = 0;
    /// The points at which it is full.
    int key = 0;
    int mixKey = 0;
    std::vector<RewardInfo> rewardInfos;
    RECORD(CradleRewardInfo);
};

// Rows of tables that only the server reads.

struct CradleInfo : BaseInfo {
    void LoadRecord(const TableRow& row) override;

    int id = 0;
    int rewardNormal = 0;
    int rewardRare = 0;
    int rewardSpecial = 0;
    int probNormal = 0;
    int probRare = 0;
    int probSpecial = 0;
    RECORD(CradleInfo);
};

struct CradleRewardContentInfo : CounterRewardInfo {
    void LoadRecord(const TableRow& row) override;

    int prob = 0;
    RECORD(CradleRewardContentInfo, CounterRewardInfo);
};

struct RateBonusInfo : CounterRewardInfo {
    void LoadRecord(const TableRow& row) override;

    int after = 0;
    int change = 0;
    RECORD(RateBonusInfo, CounterRewardInfo);
};

struct ReachedRewardInfo : CounterRewardInfo {
    void LoadRecord(const TableRow& row) override;

    int medal = 0;
    int repeat = 0;
    RECORD(ReachedRewardInfo, CounterRewardInfo);
};

} // namespace drevan
