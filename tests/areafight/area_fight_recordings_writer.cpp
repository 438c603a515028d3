#include "areafight/fight_fixture.h"
#include "engine/core/build_info.h"

#include <random>

namespace drevan {
namespace {

using Recording = AreaFightRecording;
using Unit = Recording::Unit;
using Legion = Recording::Legion;

/// Writes the recorded fights of tests/areafight/replays again, from the rules as they are now. Run it by hand, with
/// --gtest_also_run_disabled_tests, after a change to the rules that is meant to change fights; then look at what
/// changed before committing the new recordings.
class AreaFightRecordingsWriter : public AreaFightFightFixture {
protected:
    static std::string HashFor(std::string_view name, int attempt) {
        uint64_t h = 14695981039346656037ull;
        for (const char c : std::string(name) + "#" + std::to_string(attempt)) {
            h = (h ^ uint8_t(c)) * 1099511628211ull;
        }
        std::string text;
        for (int i = 0; i < 4; ++i) {
            text += ToHashText(h);
            h = (h ^ uint64_t(i)) * 1099511628211ull;
        }
        return text;
    }

    /// Plays the fight with new hashes until `wanted` holds, and records it.
    Recording Record(Recording recording, const std::function<bool(const Recording::Outcome&)>& wanted = {},
                     int attempts = 30) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            recording.hash = HashFor(recording.name, attempt);
            recording.outcome = recording.Play(SetupOf(recording, recording.speed));
            if (!wanted || wanted(recording.outcome)) {
                return recording;
            }
        }
        throw std::runtime_error("no hash gives " + recording.name + " its wanted end");
    }

    static void Save(const std::filesystem::path& folder, int number, const Recording& recording) {
        std::filesystem::create_directories(folder);
        recording.Save(folder / fmt::format("{:02}-{}.json", number, recording.name));
        std::cout << recording.name << ": " << recording.outcome.end << " at " << recording.outcome.endTick << ", "
                  << recording.outcome.result << "\n";
    }

    static std::vector<Legion> Side(std::initializer_list<int> leaders, int level, std::vector<Unit> support = {}) {
        std::vector<Legion> legions;
        int position = 1;
        for (const int unit : leaders) {
            Legion legion{position++, {unit, level, 10, 0}, {}};
            if (position == 2) {
                legion.supporters = support;
            }
            legions.push_back(legion);
        }
        return legions;
    }
};

TEST_F(AreaFightRecordingsWriter, DISABLED_WriteRecordings) {
    std::vector<Recording> recordings;
    const auto add = [&](std::string name, int stage, std::vector<Legion> player, std::vector<Legion> opponent,
                         std::vector<int> skillTicks, int formation = 1, int enemyFormation = 1,
                         std::vector<Recording::Swap> swaps = {}) {
        Recording recording;
        recording.name = std::move(name);
        recording.stage = stage;
        recording.player = std::move(player);
        recording.opponent = std::move(opponent);
        recording.skillTicks = std::move(skillTicks);
        recording.formation = formation;
        recording.enemyFormation = enemyFormation;
        recording.swaps = std::move(swaps);
        recordings.push_back(Record(recording));
    };
    // Every skill kind of the sample weapons leads on one side or the other; the opponent's fires by itself.
    add("attack-all-vs-ratio", 1, Side({1, 2, 3}, 30, {{17, 20}}), Side({9, 10, 11}, 30), {600, 1800, 3000});
    add("compulsory-vs-penetration", 2, Side({2, 7, 8}, 30), Side({5, 12, 13}, 30), {400, 2000});
    add("recover-vs-buff-attack", 3, Side({3, 1, 6}, 35), Side({4, 14, 15}, 30), {900});
    add("guard-up-vs-heavy-attack", 1, Side({6, 5, 4}, 30), Side({13, 9, 16}, 30), {300, 1500}, 2, 3);
    add("move-speed-up-vs-anti-kind", 2, Side({7, 1, 2}, 30), Side({15, 10, 12}, 30), {240, 360, 480, 1200}, 3, 2);
    add("attack-up-vs-recover", 3, Side({8, 3, 5}, 30), Side({11, 9, 13}, 30), {700, 2500}, 4, 4);
    add("def-up-vs-attack-down", 1, Side({10, 11, 12}, 30), Side({12, 6, 7}, 30), {500});
    add("attack-speed-up-vs-move-speed-down", 2, Side({14, 15, 16}, 30), Side({16, 1, 3}, 30), {800, 2400});
    add("signature-skill", 3, Side({101, 9}, 40), Side({1, 2, 3, 4}, 30), {600});
    add("opponent-compulsory", 1, Side({9, 10}, 30), Side({2, 3, 4}, 30), {});
    add("opponent-recover", 2, Side({13, 14, 15}, 30), Side({3, 5, 6}, 30), {1000});
    add("opponent-guard-up", 3, Side({11, 12}, 30), Side({6, 7, 8}, 30), {});
    add("opponent-attack-speed-up", 1, Side({4, 5, 6}, 30), Side({14, 10, 11}, 30), {300});
    add("opponent-def-up-and-penetration", 2, Side({5, 9}, 30), Side({10, 13}, 30), {200, 1400});
    // Formations, swaps in the briefing and full decks of six.
    add("swaps-and-a-full-deck", 1, Side({1, 2, 3, 4, 5, 6}, 25), Side({9, 10, 11, 12, 13, 14}, 25), {600}, 2, 1,
        {{1, 3}, {2, 5}});
    add("formation-ability-place", 3, Side({12, 13, 14, 15, 16, 11}, 25), Side({1, 7, 8, 3, 4, 5}, 25), {1500}, 3, 4,
        {{3, 4}});
    // Supporters: a set bonus of the leader's attribute, opened and full-resonance attachments.
    add("set-bonus-and-attachments", 2,
        {{1, {1, 30, 10, 0}, {{6, 20, 10, 100}, {10, 20, 10, 0}}},
         {2, {2, 30, 10, 0}, {{17, 30, 10, 100}}},
         {3, {3, 30}, {}}},
        {{1, {9, 30, 10, 0}, {{15, 20, 10, 0}, {4, 20, 10, 0}}}, {2, {11, 30}, {}}}, {800});
    add("practice-like-no-input", 3, Side({8, 7, 6}, 20), Side({16, 15, 14}, 20), {});
    add("skill-every-chance", 1, Side({2, 3, 4}, 30), Side({12, 11}, 30), {300, 900, 1500, 2100, 2700, 3300});
    add("low-levels-on-the-bridge", 3, Side({4, 5, 6}, 5), Side({13, 14, 15}, 5), {2000});
    add("leaders-only", 2, Side({1}, 30), Side({9}, 30), {600});

    // A time-out: two healers who mend faster than they hurt each other, the player's at every chance.
    Recording timeOut;
    timeOut.name = "time-out";
    timeOut.stage = 3;
    timeOut.player = {{1, {3, 30, 0, 0}, {{17, 40}}}};
    timeOut.opponent = {{1, {11, 30, 0, 0}, {{17, 40}}}};
    for (int tick = 120; tick < 5940; tick += 120) {
        timeOut.skillTicks.push_back(tick);
    }
    recordings.push_back(Record(timeOut, [](const auto& outcome) { return outcome.end == "TimeOut"; }));

    // A double knock-out: both leaders fall in the same tick, which the player wins.
    const auto folder = BuildInfo::SourceDirectory() / "tests/areafight/replays";
    int number = 1;
    for (const Recording& recording : recordings) {
        Save(folder, number++, recording);
    }
}

/// Apart, for it is looked for among many fights.
TEST_F(AreaFightRecordingsWriter, DISABLED_WriteDoubleKnockOut) {
    // A double knock-out: both leaders fall within one step, which the player wins. It is rare, so it is looked for
    // among decks of every size and speed.
    const auto doubleKnockOut = [&] {
        std::mt19937 pick(7);
        for (int deck = 0; deck < 3000; ++deck) {
            Recording both;
            both.name = "double-knock-out";
            both.speed = deck % 3;
            both.stage = 1 + deck / 3 % 3;
            const auto unit = [&pick] { return int(1 + pick() % 16); };
            const auto level = [&pick] { return int(1 + pick() % 50); };
            for (const auto side : {&both.player, &both.opponent}) {
                const int size = int(2 + pick() % 5);
                side->push_back({1, {unit(), int(1 + pick() % 10), 0, 0}, {}});
                for (int i = 1; i < size; ++i) {
                    side->push_back({i + 1, {unit(), level(), 10, 0}, {}});
                }
            }
            for (int tick = 60; tick < 5940; tick += 60) {
                both.skillTicks.push_back(tick);
            }
            try {
                return Record(both, [](const auto& outcome) { return outcome.fallenLeaders == 2; }, 3);
            } catch (const std::runtime_error&) {
            }
        }
        ADD_FAILURE() << "no deck gives a double knock-out";
        return Recording();
    };
    if (Recording both = doubleKnockOut(); !both.name.empty()) {
        Save(BuildInfo::SourceDirectory() / "tests/areafight/replays", 23, both);
    }
}

} // namespace
} // namespace drevan
