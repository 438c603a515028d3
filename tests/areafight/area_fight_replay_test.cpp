#include "areafight/fight_fixture.h"
#include "areafight/map/map_manager.h"
#include "areafight/master/formation.h"
#include "engine/core/build_info.h"

#include <fmt/format.h>

#include <set>

namespace drevan {
namespace {

struct Replay {
    std::filesystem::path file;
    int speedMode;
};

std::vector<Replay> Replays() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(BuildInfo::SourceDirectory() / "tests/areafight/replays")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    std::vector<Replay> replays;
    for (const auto& file : files) {
        for (const int speedMode : {0, 1, 2}) {
            replays.push_back({file, speedMode});
        }
    }
    return replays;
}

/// Each recorded fight, played again at x1, x2 and x4: every digest up to the tick where the end was found must be
/// the recorded one. At its own speed the end must be the same; at another the end is looked for after other steps,
/// so the ticks after the first end may differ, and so may the outcome.
class AreaFightReplayTest : public AreaFightFightFixture, public testing::WithParamInterface<Replay> {};

TEST_P(AreaFightReplayTest, PlaysAsRecorded) {
    const auto [file, speedMode] = GetParam();
    const AreaFightRecording recording = AreaFightRecording::Load(file);
    const auto& recorded = recording.outcome;
    ASSERT_FALSE(recorded.end.empty()) << "the recording has no end";

    size_t checked = 0;
    const auto outcome = recording.Play(SetupOf(recording, speedMode), [&](int tick, const std::string& hash) {
        if (tick > recorded.endTick) {
            return false;
        }
        const size_t at = size_t(tick / AreaFightRecording::kHashInterval) - 1;
        if (at >= recorded.hashes.size() || hash != recorded.hashes[at]) {
            ADD_FAILURE() << "the fight first differs by tick " << tick << ": digest " << hash << ", recorded "
                          << (at < recorded.hashes.size() ? recorded.hashes[at] : "none");
            return false;
        }
        ++checked;
        return true;
    });
    if (HasFailure()) {
        return;
    }
    const size_t compared = size_t(std::min(outcome.endTick, recorded.endTick) / AreaFightRecording::kHashInterval);
    EXPECT_EQ(checked, std::min(compared, recorded.hashes.size()));
    if (speedMode == recording.speed) {
        EXPECT_EQ(outcome.endTick, recorded.endTick);
        EXPECT_EQ(outcome.end, recorded.end);
        EXPECT_EQ(outcome.endHash, recorded.endHash);
        EXPECT_EQ(outcome.result, recorded.result);
    } else if (recorded.end == "TimeOut") {
        EXPECT_EQ(outcome.endTick, recorded.endTick);
        EXPECT_EQ(outcome.result, recorded.result);
    } else if (speedMode > recording.speed) {
        // Looked for after the step, or after the step that follows a skill begun in between.
        EXPECT_GE(outcome.endTick, recorded.endTick);
    } else {
        EXPECT_LE(outcome.endTick, recorded.endTick);
    }
}

std::string NameOf(const testing::TestParamInfo<Replay>& info) {
    std::string name = info.param.file.stem().string() + "_x" +
                       std::to_string(AreaFightManager::GameSpeed[size_t(info.param.speedMode)]);
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(uint8_t(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, AreaFightReplayTest, testing::ValuesIn(Replays()), NameOf);

class AreaFightWallsTest : public AreaFightFightFixture {};

/// Each sample stage is walled round, for the map's edge stops nobody, and has walls and costly cells of its own; every
/// formation of the table puts both sides' legions on open cells inside that ring.
TEST_F(AreaFightWallsTest, EveryStageIsWalledRoundAndEveryFormationStandsInsideIt) {
    using AreaFight::Global::Map::Chip;
    std::set<std::pair<AreaFight::MapArray::Grid, AreaFight::MapArray::Grid>> looks;
    for (const int stageId : {1, 2, 3}) {
        const Stage& stage = LoadStage(stageId);
        ASSERT_TRUE(stage.mapInfo && stage.mapBgInfo) << stageId;
        AreaFight::MapManager map;
        map.Init(*stage.mapInfo, *stage.mapBgInfo);
        looks.insert({map.Map(), map.Attr()});
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 13; ++y) {
                const bool edge = x == 0 || x == 9 || y == 0 || y == 12;
                EXPECT_TRUE(!edge || map.GetMap(x, y) == Chip::Wall) << "stage " << stageId << " at " << x << ", " << y;
            }
        }
        ASSERT_FALSE(masters->Part<FormationTables>().formationInfos.empty());
        for (const auto& formation : masters->Part<FormationTables>().formationInfos) {
            const auto far = Formation::Flip(formation->places, Formation::FlipType::Area, {9, 12});
            for (const auto* places : {&formation->places, &far}) {
                for (const auto& place : *places) {
                    const Chip chip = map.GetMap(place.ToIntPosition());
                    EXPECT_TRUE(chip != Chip::Wall && !AreaFight::MapManager::IsOutside(chip))
                        << "stage " << stageId << ", formation " << formation->id << " at "
                        << place.ToIntPosition().ToString();
                }
            }
        }
    }
    EXPECT_EQ(looks.size(), 3u) << "three stages, each with walls and costly cells of its own";
}

/// The recorded decks on their stages, left to their AI from the briefing to the end: after every tick each legion,
/// living or dead, stands on a cell of the field that is no wall, however it was pushed or knocked back.
TEST_F(AreaFightWallsTest, NoLegionEverStandsInAWallOrOffTheField) {
    std::set<int> stagesSeen;
    for (const Replay& replay : Replays()) {
        if (replay.speedMode != 0) {
            continue;
        }
        const AreaFightRecording recording = AreaFightRecording::Load(replay.file);
        stagesSeen.insert(recording.stage);
        AreaFightManager fight(SetupOf(recording));
        const AreaFight::MapManager& map = fight.GetMapManager();
        std::string fault;
        fight.onTickEnd = [&](int tick) {
            for (const auto& legion : fight.charaManagerRef().Legions()) {
                const IVector2 cell = legion->ToIntPosition();
                const auto chip = map.GetMap(cell);
                if (fault.empty() &&
                    (chip == AreaFight::Global::Map::Chip::Wall || AreaFight::MapManager::IsOutside(chip))) {
                    fault =
                        fmt::format("tick {}: legion {} of side {} at ({}, {}) in cell {}", tick, legion->OriginIndex(),
                                    legion->PlayerNo(), legion->MapPosition.x, legion->MapPosition.y, cell.ToString());
                }
            }
        };
        int ticks = 0;
        for (int step = 0; step < 20000 && !fight.IsEnded() && fault.empty(); ++step) {
            if (fight.IsBriefing()) {
                fight.OnPressPopEnd();
            }
            fight.FixedUpdate();
            ticks = fight.tick();
        }
        EXPECT_TRUE(fault.empty()) << replay.file.filename() << ", stage " << recording.stage << ": " << fault;
        EXPECT_GT(ticks, 60) << replay.file.filename() << ": the fight ran";
    }
    EXPECT_EQ(stagesSeen, (std::set<int>{1, 2, 3})) << "every sample stage";
}

} // namespace
} // namespace drevan
