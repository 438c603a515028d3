#pragma once

#include "areafight/manager/area_fight_manager.h"
#include "engine/core/routine.h"

#include <filesystem>

namespace drevan {

/// A whole fight as data: both decks, the stage, the seed, the briefing's choices and the ticks at which the player
/// fired the leader's skill, with the digest of the fight every 60 ticks. Playing it again must give the same digests.
struct AreaFightRecording {
    static constexpr int kHashInterval = 60;

    struct Unit {
        int unit = 0;
        int level = 1;
        int weaponLevel = 0;
        /// In percent.
        int resonance = 0;
        RECORD(Unit);
    };

    /// A legion at its deck place, 1 to 6. A supporter with unit 0 stands for an empty slot.
    struct Legion {
        int position = 1;
        Unit leader;
        std::vector<Unit> supporters;
        RECORD(Legion);
    };

    struct Swap {
        int first = 0;
        int second = 0;
        RECORD(Swap);
    };

    /// What a play of the fight gave.
    struct Outcome {
        /// A digest at every 60th tick, in hexadecimal.
        std::vector<std::string> hashes;
        /// The tick after which the end was found, and how it was found: "AllClear", "GameOver" or "TimeOut".
        int endTick = 0;
        std::string end;
        /// How many sides had lost their leader by then.
        int fallenLeaders = 0;
        std::string result;
        std::string endHash;
        RECORD(Outcome);
    };

    std::string name;
    std::string hash;
    /// The game speed it was recorded at, as a `GameSpeedMode`.
    int speed = 0;
    int stage = 1;
    int formation = 1;
    int enemyFormation = 1;
    std::vector<Swap> swaps;
    std::vector<Legion> player;
    std::vector<Legion> opponent;
    std::vector<int> skillTicks;
    Outcome outcome;
    RECORD(AreaFightRecording);

    /// What a recording is played with, handed in by whoever holds it: the game's tables, the fight's ranks and set
    /// bonuses, the battle's tuning and how legions look for opponents.
    struct Tables {
        std::shared_ptr<const MasterDataHolder> masterData;
        std::shared_ptr<const AreaFightMasterHolder> masterHolder;
        std::shared_ptr<const BattleParam> battleParam;
        AreaFight::AIParam aiParam;
    };

    static AreaFightRecording Load(const std::filesystem::path& path);
    void Save(const std::filesystem::path& path) const;

    static std::shared_ptr<AreaFightPartyData> MakeDeck(const std::vector<Legion>& legions, const Tables& tables);
    /// The setup of the fight on a stage whose records are loaded.
    AreaFightSetup MakeSetup(const Tables& tables, const AreaFight::MapInfo& mapInfo,
                             const AreaFight::MapBgInfo& mapBgInfo, int gameSpeed) const;
    /// Plays it with nothing drawn, to the end of the fight. `onCheckpoint` sees each digest as it is taken and may
    /// stop the play by answering false; `screen`, when given, is told what happens as a drawn field would be.
    Outcome Play(AreaFightSetup setup, Callback<bool(int tick, const std::string& hash)> onCheckpoint = {},
                 AreaFightScreen* screen = nullptr) const;
};

/// Loads the two records of a stage from their archives; null for one that could not be had.
Routine LoadAreaFightStageRecords(
    int stageId, Callback<void(std::shared_ptr<AreaFight::MapInfo>, std::shared_ptr<AreaFight::MapBgInfo>)> loaded);

std::string ToHashText(uint64_t hash);

} // namespace drevan
