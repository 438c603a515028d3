/*
 * Journey commands that start area fights, play them and check how they went. The starting
 * commands fill the player's deck and the shared fight info and then change the scene; later lines
 * reach the running fight through Fight, which waits for its field. Much of the work hangs on the
 * fight's `onTickEnd` hook, which a line can set and leave behind to act in the frames of later
 * lines. A recorded fight keeps its progress in Recorded(), where the line that checks its end
 * finds it.
 */
#include "areafight/area_fight_asset_data.h"
#include "areafight/area_fight_data_info.h"
#include "areafight/replay/area_fight_recording.h"
#include "areafight/rules/legion.h"
#include "areafight/scene/area_fight_field.h"
#include "areafight/scene/area_fight_field_icons.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "driver/client.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "driver/target.h"
#include "driver/view.h"
#include "engine/core/build_info.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/storage/paths.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_master_data.h"
#include "shell/shared_objects_scenes.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_deck_records.h"
#include "units/player/player_data.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sys/resource.h>

namespace drevan::drive {
namespace {

using State = AreaFightManager::State;

// Returns without running a frame when the field and its manager are already there; otherwise it
// steps until they are, for as long as the line's patience allows. It says nothing of the state
// the fight is in, so a command that needs a certain state has to wait for it.
AreaFightManager& Fight(Client& client, const Line& line) {
    const bool ready = client.WaitUntil(
        Client::Patience(line), [] { return AreaFightField::Existing() && AreaFightField::Existing()->manager(); });
    if (!ready) {
        throw Failure("no area fight is under way");
    }
    return *AreaFightField::Existing()->manager();
}

// A practice match of the player's first six units, three a side, as the lobby would start one: the player's deck of
// the first three with the seventh in support, against the next three under somebody else's name; `swapped`, the
// player takes the next three and the opponent the first.
void StartPractice(int stageId, bool swapped) {
    // The sides take the units at 0 to 5 and the support is the one at 6, so seven is the least
    // that keeps the indices below in range.
    const auto& units = Player().CharaParamList();
    if (units.size() < 7) {
        throw Failure("the player needs seven units for a practice match");
    }
    // Leader, left and right, as the server numbers them.
    constexpr int kServerPositions[] = {1, 3, 5};
    ServerAreaFightPartyData deck{.deckNo = 1, .units = {}};
    AreaFightOpponentMatch opponent;
    opponent.userId = 2;
    opponent.name = Localize("HO_CONFLICT_PRACTICE_RIVAL");
    // Swapped, the player has the units at 3, 4 and 5 and the opponent those at 0, 1 and 2. The
    // supporter stays with the player either way.
    const size_t mine = swapped ? 3 : 0;
    const size_t theirsFrom = swapped ? 0 : 3;
    for (size_t i = 0; i < 3; ++i) {
        ServerAreaFightPartyUnitsData legion{
            .unitNo = int(units[mine + i]->unitInfo->no), .positionId = kServerPositions[i], .supportUnits = {}};
        // Only the player's leader gets a supporter; the opponent's legions are left without one.
        if (i == 0) {
            legion.supportUnits.push_back({.unitNo = int(units[6]->unitInfo->no), .positionId = 1});
        }
        deck.units.push_back(legion);
        const PlayerUnitInfo& theirs = *units[theirsFrom + i]->unitInfo;
        AreaFightOpponentsDeckUnit unit;
        unit.positionId = kServerPositions[i];
        unit.unitId = theirs.unitId;
        unit.level = theirs.level;
        unit.equipLevel = theirs.equipLevel;
        opponent.deckUnits.push_back(unit);
    }
    Player().SetAreaFightPartyData({deck});
    AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    // The list of decks was just replaced by a single one, so 0 is the index that fits it.
    info.partyIndex = 0;
    info.ApplyOpponent(AreaFight::MatchType::Practice, PracticeMatchUtility::MatchOpponent::Standard, opponent);
    info.stageId = stageId;
    // Both map records are cleared with the change of stage, so the shared info holds none from
    // the stage of an earlier fight.
    info.mapInfo = nullptr;
    info.mapBgInfo = nullptr;
    // The line ends here without waiting for the field. The next command that calls Fight does the
    // waiting.
    SceneHub().OnChangeScene(SceneNames::GetActiveScene(), SceneNames::AreaFightStandby);
}

const Command areaFightPractice("area-fight-practice [stage=N] [swapped]",
                                "starts a practice area fight of the player's first units on stage N (1 by default), "
                                "as the lobby would, and opens its field; swapped, the two sides' units change places",
                                [](Client&, const Line& line) {
                                    StartPractice(line.IntOption("stage", 1), line.Has("swapped"));
                                });

/// A recorded fight being played on the field: the player's skill at the recorded ticks, and the digests compared as
/// the fight takes them.
struct RecordedPlay {
    AreaFightRecording recording;
    // The index of the first entry of `skillTicks` that has not come due yet.
    size_t nextSkill = 0;
    // How many digests have been taken, and so the index of the recorded one to compare next.
    size_t checked = 0;
    // The first difference found, as text for the failure. It is empty as long as the fight agrees
    // with the recording.
    std::string differs;
};

// A static holds the play between two journey lines: `area-fight-recorded` sets it and
// `expect-area-fight-as-recorded` reads it. It is null until a recorded fight has been started.
std::shared_ptr<RecordedPlay>& Recorded() {
    static std::shared_ptr<RecordedPlay> play;
    return play;
}

std::filesystem::path RecordingFile(const std::string& name) {
    return BuildInfo::SourceDirectory() / "tests/areafight/replays" / (name + ".json");
}

// A recorded fight as the lobby would start a ranked one, seeded by its hash: the player owns its units for the while,
// the opponent's deck is its other side, and its formations and speed are the ones chosen last.
void StartRecorded(const std::string& name) {
    auto play = std::make_shared<RecordedPlay>();
    play->recording = AreaFightRecording::Load(RecordingFile(name));
    const AreaFightRecording& recording = play->recording;
    // SetUnitList is given the whole list below, so the player's present units are put in first
    // and the recorded ones are added to them.
    ServerUnitList owned;
    for (const auto& param : Player().CharaParamList()) {
        owned.push_back(param->unitInfo);
    }
    int serial = 900'000;
    // Makes the recorded unit one of the player's and returns the number by which the deck names
    // it. The numbers run from 900001 up, so a unit that is recorded twice gets two numbers and
    // counts as two units.
    const auto own = [&](const AreaFightRecording::Unit& unit) {
        auto copy = PlayerUnitInfo::CreatePreviewUnit(MasterData().GetMasterUnitInfo(unit.unit).get(), unit.weaponLevel,
                                                      unit.resonance, unit.level);
        copy->no = ++serial;
        owned.push_back(copy);
        return serial;
    };
    // Turns a position back into the server's id by trying the ids 1 to 6 on FromServerPosition
    // until one gives it. The result is 0 when none does.
    const auto serverPosition = [](int position) {
        for (int id = 1; id <= 6; ++id) {
            if (FromServerPosition(id) == PartyPosType(position)) {
                return id;
            }
        }
        return 0;
    };
    ServerAreaFightPartyData deck{.deckNo = 1, .units = {}};
    for (const auto& legion : recording.player) {
        ServerAreaFightPartyUnitsData unit{
            .unitNo = own(legion.leader), .positionId = serverPosition(legion.position), .supportUnits = {}};
        for (size_t slot = 0; slot < legion.supporters.size(); ++slot) {
            // A slot without a unit is left out, but the others keep their places: with slot 0
            // empty and slot 1 filled, the one supporter gets position 2.
            if (legion.supporters[slot].unit > 0) {
                unit.supportUnits.push_back({.unitNo = own(legion.supporters[slot]), .positionId = int(slot) + 1});
            }
        }
        deck.units.push_back(unit);
    }
    AreaFightOpponentMatch opponent;
    opponent.userId = 2;
    opponent.name = "Recorded";
    opponent.formationId = recording.enemyFormation;
    const auto detail = [](const AreaFightRecording::Unit& unit, int positionId) {
        DeckUnitDetail made;
        made.positionId = positionId;
        made.unitId = unit.unit;
        made.level = unit.level;
        made.equipLevel = unit.weaponLevel;
        return made;
    };
    for (const auto& legion : recording.opponent) {
        AreaFightOpponentsDeckUnit unit;
        // Only the part that a deck unit shares with DeckUnitDetail is assigned, which lets the
        // leader and the supporters be filled by the same function. The list of supporters is
        // filled after it.
        static_cast<DeckUnitDetail&>(unit) = detail(legion.leader, serverPosition(legion.position));
        for (size_t slot = 0; slot < legion.supporters.size(); ++slot) {
            if (legion.supporters[slot].unit > 0) {
                unit.supportUnits.push_back(detail(legion.supporters[slot], int(slot) + 1));
            }
        }
        opponent.deckUnits.push_back(unit);
    }
    Player().SetUnitList(owned);
    Player().SetAreaFightPartyData({deck});
    SaveData::Get().SetFormationId(recording.formation);
    SaveData::Get().SetAreaFightSpeed(recording.speed);
    AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    info.partyIndex = 0;
    info.ApplyOpponent(AreaFight::MatchType::Normal, PracticeMatchUtility::MatchOpponent::Standard, opponent);
    // The hash and the stage are written after ApplyOpponent, so the recorded values stand
    // whatever that call sets.
    info.hash = recording.hash;
    info.stageId = recording.stage;
    info.mapInfo = nullptr;
    info.mapBgInfo = nullptr;
    // FollowRecorded and the check of the end both take the play from here, so it has to be in
    // place before either runs.
    Recorded() = play;
    SceneHub().OnChangeScene(SceneNames::GetActiveScene(), SceneNames::AreaFightStandby);
}

// Once the fight is set up: the skill at its ticks and the digest at every 60th, as the recording was played.
void FollowRecorded(AreaFightManager& fight) {
    // The hook below holds its own share of the play, so starting another recording later does not
    // take this one away from a fight that still uses it.
    const std::shared_ptr<RecordedPlay> play = Recorded();
    fight.onTickEnd = [&fight, play](int tick) {
        const AreaFightRecording& recording = play->recording;
        // Comparing stops at the first difference, and so does the count. What comes after a
        // difference would differ as well and tell nothing new.
        if (tick % AreaFightRecording::kHashInterval == 0 && play->differs.empty()) {
            const std::string digest = ToHashText(fight.StateHash());
            const auto& hashes = recording.outcome.hashes;
            // Digests beyond the recorded ones are counted but not compared. A fight that runs on
            // for too long is then found by its count, at the end.
            if (play->checked < hashes.size() && hashes[play->checked] != digest) {
                play->differs =
                    fmt::format("tick {}: {} where the recording has {}", tick, digest, hashes[play->checked]);
            }
            ++play->checked;
        }
        // An entry is used up once its tick has come, whether or not the gauge was full, so a
        // request that could not be made is not tried again. The loop takes several entries when
        // more than one is due.
        while (play->nextSkill < recording.skillTicks.size() && recording.skillTicks[play->nextSkill] <= tick) {
            if (const AreaFight::Legion* leader = fight.GetLeader(0); leader && leader->IsSpEnough()) {
                fight.RequestPlayerSkill();
            }
            ++play->nextSkill;
        }
    };
}

const Command areaFightRecorded("area-fight-recorded NAME",
                                "starts the recorded fight NAME of tests/areafight/replays on the field, as a ranked "
                                "match of its decks and hash, and plays the player's skill at its ticks",
                                [](Client& client, const Line& line) {
                                    StartRecorded(line.words.at(0).text);
                                    // The manager exists only once the field has opened, hence the
                                    // wait in Fight between starting and following. This usage has
                                    // no `within=`, so the wait lasts at most kPatience, which is
                                    // 1800 frames.
                                    FollowRecorded(Fight(client, line));
                                });

const Command expectAreaFightAsRecorded(
    "expect-area-fight-as-recorded [within=TIME]",
    "waits for the end of the recorded fight and checks that it went as recorded: each digest, and how it ended",
    [](Client& client, const Line& line) {
        AreaFightManager& fight = Fight(client, line);
        const std::shared_ptr<RecordedPlay> play = Recorded();
        if (!play) {
            throw Failure("no recorded fight was started");
        }
        const std::string& end = play->recording.outcome.end;
        // A difference ends the wait at once, as there is no use in playing on to the recorded
        // end.
        const auto ended = [&] { return !play->differs.empty() || EnumName(fight.GetState()) == end; };
        if (!client.WaitUntil(Client::Patience(line), ended)) {
            throw Failure("the fight is at " + EnumName(fight.GetState()) + ", not " + end);
        }
        // This is asked before the count, because a fight that differed has stopped counting and
        // would fail there with a less telling message.
        if (!play->differs.empty()) {
            throw Failure("the fight went otherwise at " + play->differs);
        }
        // The right final state is not enough. A fight that reached it earlier or later than
        // recorded can have taken fewer or more digests than the recording holds.
        if (play->checked != play->recording.outcome.hashes.size()) {
            throw Failure(
                fmt::format("{} digests of {} were taken", play->checked, play->recording.outcome.hashes.size()));
        }
    });

const Command areaFightStart("area-fight-start", "waits for the briefing and starts the fight as its start button does",
                             [](Client& client, const Line& line) {
                                 AreaFightManager& fight = Fight(client, line);
                                 // Fight returns as soon as there is a manager, which can be
                                 // before the briefing, so the state is waited for separately.
                                 if (!client.WaitUntil(Client::Patience(line), [&] { return fight.IsBriefing(); })) {
                                     throw Failure("the fight did not reach its briefing");
                                 }
                                 fight.OnPressPopEnd();
                             });

const Command areaFightSpeed("area-fight-speed 1|2|4", "sets the fight's speed as its speed button does",
                             [](Client& client, const Line& line) {
                                 AreaFightManager& fight = Fight(client, line);
                                 const int wanted = ReadInt(line.words[0].text);
                                 for (int mode = 0; mode < 3; ++mode) {
                                     // The line gives the speed itself while ChangeGameSpeed wants
                                     // the mode, so the table is searched for the mode that has
                                     // this speed. A number that is not in the table falls through
                                     // to the failure.
                                     if (AreaFightManager::GameSpeed[size_t(mode)] == wanted) {
                                         fight.ChangeGameSpeed(AreaFightManager::GameSpeedMode(mode));
                                         return;
                                     }
                                 }
                                 throw Failure("the speed is 1, 2 or 4");
                             });

// The skill button's road: a request between two ticks, taken only with a full gauge, as the button takes a drag.
const Command areaFightSkillAt("area-fight-skill-at TICK",
                               "fires the player's leader's skill, as its button does, at the first tick from TICK on "
                               "at which its gauge is full",
                               [](Client& client, const Line& line) {
                                   AreaFightManager& fight = Fight(client, line);
                                   const int from = ReadInt(line.words[0].text);
                                   // The line ends once the hook is set, and the skill fires
                                   // during the frames of later lines; `expect-area-fight-skill`
                                   // can wait for it. The hook takes the place of the one set
                                   // before and does not call it. A tick with too low a gauge, or
                                   // with a refused request, leaves it waiting for the next one.
                                   fight.onTickEnd = [&fight, from](int tick) {
                                       const AreaFight::Legion* leader = fight.GetLeader(0);
                                       if (tick >= from && leader && leader->IsSpEnough() &&
                                           fight.RequestPlayerSkill()) {
                                           fight.onTickEnd = nullptr;
                                       }
                                   };
                               });

// Gives a text instead of throwing when there is no fight, so that `expect-area-fight` can begin
// its wait before the field has opened and still has something to say when it fails.
std::string Describe() {
    const auto field = AreaFightField::Existing();
    if (!field || !field->manager()) {
        return "no fight";
    }
    return EnumName(field->manager()->GetState());
}

const Command expectAreaFight("expect-area-fight STATE [within=TIME]", "waits until the area fight is in that state",
                              [](Client& client, const Line& line) {
                                  const std::string wanted = line.words[0].text;
                                  if (!client.WaitUntil(Client::Patience(line), [&] { return Describe() == wanted; })) {
                                      throw Failure("the area fight is at " + Describe());
                                  }
                              });

const Command expectAreaFightSkill("expect-area-fight-skill [within=TIME]",
                                   "waits until the player's leader has fired its skill",
                                   [](Client& client, const Line& line) {
                                       AreaFightManager& fight = Fight(client, line);
                                       // The count is compared with 0 and not with its value at
                                       // the start of the line, so a skill fired during an earlier
                                       // line passes at once.
                                       const auto fired = [&] {
                                           const AreaFight::Legion* leader = fight.GetLeader(0);
                                           return leader && leader->SkillUseCount > 0;
                                       };
                                       if (!client.WaitUntil(Client::Patience(line), fired)) {
                                           throw Failure("the leader's skill did not fire");
                                       }
                                   });

// A player whose drag the fight let pass, while the opponent's cut-in held the button, drags again: so does this, with
// real pointer events on the button, until the player's leader has fired. With `until`, the player keeps firing at
// every full gauge until the fight is in that state: a fight played out by its skill alone.
void DragSkill(Client& client, const Line& line) {
    AreaFightManager& fight = Fight(client, line);
    const auto uses = [&fight] {
        const AreaFight::Legion* leader = fight.GetLeader(0);
        return leader ? leader->SkillUseCount : 0;
    };
    const std::string until = line.Option("until");
    // A field that is gone also counts as having come to the state, so the wait does not go on
    // after the fight has been left.
    const auto reached = [&] {
        const auto field = AreaFightField::Existing();
        return !field || !field->manager() || EnumName(field->manager()->GetState()) == until;
    };
    // Only uses beyond this number count, so a skill fired before this line does not pass for one
    // fired by its drag.
    const int before = uses();
    // The offset is in units, 420 upwards by default. The same default steps in when ParsePoint
    // gives no point for the text.
    const Vec2 offset = ParsePoint(line.Option("by", "0,-420")).value_or(Vec2(0, -420));
    const Target button(Word{.text = "skillHolder/SkillButton"});
    // The drag is made inside the condition, so its own frames, such as the 12 for which the
    // pointer is held, are not counted by WaitUntil. `within=` limits the rounds between drags,
    // and the line can take longer than it says.
    const bool fired = client.WaitUntil(Client::Patience(line), [&] {
        if (!until.empty() && reached()) {
            return true;
        }
        const AreaFight::Legion* leader = fight.GetLeader(0);
        // With `until`, the first use does not end the dragging: each time the gauge is full,
        // another drag is made.
        const bool again = !until.empty() && leader && leader->IsSpEnough();
        std::string obstacle;
        // Until the skill has fired once, drags are made without asking for a full gauge. They are
        // held back while the fight is in another state than GameMain.
        if ((uses() == before || again) && fight.GetState() == State::GameMain) {
            // When Aim finds no point to press, this round passes without a drag and the next one,
            // a frame later, tries again.
            if (const auto point = button.Aim(obstacle)) {
                Press(client, *point);
                // The point is on the screen and the offset is in units, so the point is turned
                // into units, moved, and turned back.
                Slide(client, UnitsToScreen(ScreenToUnits(*point) + offset), 15);
                client.Step(12);
                Release(client);
            }
        }
        // Without `until`, one more use than before ends the wait. With it, this is false and only
        // the test at the top can end it.
        return until.empty() && uses() > before;
    });
    if (!fired) {
        throw Failure(until.empty() ? "the leader's skill did not fire" : "the fight did not come to " + until);
    }
    if (!until.empty() && uses() == before) {
        throw Failure("the leader's skill never fired");
    }
}

const Command areaFightDragSkill("area-fight-drag-skill [by=DX,DY] [until=STATE] [within=TIME]",
                                 "drags the leader's skill button up, again while the fight lets the drag pass, "
                                 "until the skill fires; with until, at every full gauge until the fight is in that "
                                 "state",
                                 DragSkill);

// The menu and the dialogs hold the fight: not a tick passes while they are open.
const Command expectAreaFightStill("expect-area-fight-still [for=TIME]",
                                   "checks that the fight runs no tick for that long (1 s by default)",
                                   [](Client& client, const Line& line) {
                                       AreaFightManager& fight = Fight(client, line);
                                       const int tick = fight.tick();
                                       // The rest of the time is watched beside the tick, so a
                                       // fight whose clock runs down without a tick fails as well;
                                       // the message then speaks of 0 ticks.
                                       const int rest = fight.gameRestFrame();
                                       client.Step(ReadFrames(line.Option("for", "1s")));
                                       if (fight.tick() != tick || fight.gameRestFrame() != rest) {
                                           throw Failure("the fight ran " + std::to_string(fight.tick() - tick) +
                                                         " ticks");
                                       }
                                   });

const Command expectAreaFightRunning("expect-area-fight-running [within=TIME]",
                                     "waits until the fight has run a tick more than when the line began",
                                     [](Client& client, const Line& line) {
                                         AreaFightManager& fight = Fight(client, line);
                                         // Taken once the fight has been found, so frames spent
                                         // waiting for its field do not count as running.
                                         const int tick = fight.tick();
                                         if (!client.WaitUntil(Client::Patience(line),
                                                               [&] { return fight.tick() > tick; })) {
                                             throw Failure("the fight stands still");
                                         }
                                     });

// A legion by its place in the deck (0 is the leader), as the bench's drag leaves it.
const Command expectAreaFightOrder("expect-area-fight-order ORIGIN INDEX [within=TIME]",
                                   "waits until the player's legion of deck place ORIGIN has group INDEX",
                                   [](Client& client, const Line& line) {
                                       AreaFightManager& fight = Fight(client, line);
                                       const int origin = ReadInt(line.words.at(0).text);
                                       const int wanted = ReadInt(line.words.at(1).text);
                                       // Kept outside the test so that the failure can name the
                                       // group seen last. It is still -1 when the player has no
                                       // legion of that deck place.
                                       int found = -1;
                                       const auto matches = [&] {
                                           fight.GetAlliesForMenu().ForEach([&](const AreaFight::Legion& legion) {
                                               if (legion.OriginIndex() == origin) {
                                                   found = legion.Index();
                                               }
                                           });
                                           return found == wanted;
                                       };
                                       if (!client.WaitUntil(Client::Patience(line), matches)) {
                                           throw Failure("that legion has group " + std::to_string(found));
                                       }
                                   });

// A fight's digest at a tick, kept in the profile's data folder, which outlives the client: a resumed fight, given the
// same inputs, must come to the same digest.
std::filesystem::path DigestFile(int tick) {
    // There is one file for each tick, so noting the same tick again replaces the digest kept
    // before.
    return Paths::Data() / ("journey-area-fight-digest-" + std::to_string(tick));
}

/// Waits for the tick and answers the digest after it.
uint64_t DigestAt(Client& client, const Line& line, int tick) {
    AreaFightManager& fight = Fight(client, line);
    // The hook stays in the fight after this call has returned, so what it writes to is shared
    // with it and not a local variable of this function.
    auto digest = std::make_shared<std::optional<uint64_t>>();
    // The hook that was there is kept and called from the new one. Without that, taking a digest
    // would stop a recorded fight from being followed.
    auto earlier = std::make_shared<Callback<void(int)>>(fight.onTickEnd);
    fight.onTickEnd = [&fight, digest, earlier, tick](int now) {
        // Only this very tick will do. If the fight is already past it, the digest stays empty and
        // the line fails when its patience runs out, so the line has to come before the tick.
        if (now == tick) {
            *digest = fight.StateHash();
        }
        if (*earlier) {
            (*earlier)(now);
        }
    };
    if (!client.WaitUntil(Client::Patience(line), [&] { return digest->has_value(); })) {
        throw Failure("the fight did not reach tick " + std::to_string(tick));
    }
    return **digest;
}

const Command areaFightNoteDigest("area-fight-note-digest TICK [within=TIME]",
                                  "keeps the fight's digest after that tick, for a later expect-area-fight-digest",
                                  [](Client& client, const Line& line) {
                                      const int tick = ReadInt(line.words.at(0).text);
                                      // The file is opened, and emptied, before the wait for the
                                      // tick begins. If the wait fails it stays empty, and a later
                                      // check finds no digest in it.
                                      std::ofstream(DigestFile(tick)) << DigestAt(client, line, tick);
                                  });

const Command expectAreaFightDigest("expect-area-fight-digest TICK [within=TIME]",
                                    "checks that the fight's digest after that tick is the one kept before",
                                    [](Client& client, const Line& line) {
                                        const int tick = ReadInt(line.words.at(0).text);
                                        uint64_t kept = 0;
                                        // The kept digest is read before the wait, so a missing or
                                        // empty file fails the line at once and not after the
                                        // fight has run to the tick.
                                        if (!(std::ifstream(DigestFile(tick)) >> kept)) {
                                            throw Failure("no digest was kept for tick " + std::to_string(tick));
                                        }
                                        if (DigestAt(client, line, tick) != kept) {
                                            throw Failure("the fight went otherwise by tick " + std::to_string(tick));
                                        }
                                    });

// A knock-back as the field draws it: the first legion that a hit sets moving faster than it was, and its mark, which
// must slide with it, as far as the legion goes, until it has come `by` units from where the push found it.
const Command expectAreaFightKnockBack(
    "expect-area-fight-knock-back [by=N] [within=TIME]",
    "waits for a hit that knocks a legion back, then until its mark on the field has slid N (40) units with it",
    [](Client& client, const Line& line) {
        AreaFightManager& fight = Fight(client, line);
        struct Pushed {
            const AreaFight::Legion* legion = nullptr;
            std::map<const AreaFight::Legion*, float> speeds;
        };
        // Shared with the hook, which goes on running at each tick after this command has ended.
        // The earlier hook is called from it, as in DigestAt.
        auto pushed = std::make_shared<Pushed>();
        auto earlier = std::make_shared<Callback<void(int)>>(fight.onTickEnd);
        fight.onTickEnd = [&fight, pushed, earlier](int now) {
            for (const auto& legion : fight.charaManagerRef().Legions()) {
                const float speed = AreaFight::Magnitude(legion->Velocity);
                float& before = pushed->speeds[legion.get()];
                // A push shows as a rise in speed between two ticks. A legion that goes from 0 to
                // 0.5 has been pushed, one that slows from 0.5 to 0.4 has not, and a rise of 0.01
                // or less is passed over. The first legion found is kept, and later pushes do not
                // replace it.
                if (!pushed->legion && !legion->IsDead() && speed > before + 0.01f) {
                    pushed->legion = legion.get();
                }
                // Stored after the comparison and for every legion, so the next tick compares with
                // this one. `before` is a reference into the map.
                before = speed;
            }
            if (*earlier) {
                (*earlier)(now);
            }
        };
        if (!client.WaitUntil(Client::Patience(line), [&] { return pushed->legion != nullptr; })) {
            throw Failure("no legion was knocked back");
        }
        const AreaFight::Legion& legion = *pushed->legion;
        // The mark is looked up by side and deck place, which tell the legion apart from the
        // others. The cast gives null for an icon of another kind, and that is reported like a
        // missing one.
        const auto* icon = dynamic_cast<const AreaFightFieldUnitIcon*>(
            AreaFightField::Existing()->GetFieldUnitIcon(legion.PlayerNo(), legion.OriginIndex()));
        if (!icon) {
            throw Failure("the legion knocked back has no mark on the field");
        }
        const auto mark = [icon] { return icon->object().rect()->anchoredPosition(); };
        // Both starting points are read with no frame between them, so the two movements measured
        // from them can be compared.
        const Vec2 legionFrom = legion.ToDispPosition();
        const Vec2 markFrom = mark();
        const float by = float(line.IntOption("by", 40));
        std::string apart;
        const auto slid = [&] {
            const Vec2 moved = mark() - markFrom;
            // The mark may be one unit off the legion's own movement. If the legion has moved 32
            // units to the right and the mark 30, they are 2 apart and the check fails, even when
            // the mark catches up later.
            if (AreaFight::Magnitude(moved - (legion.ToDispPosition() - legionFrom)) > 1) {
                apart =
                    fmt::format("its mark moved {:.0f},{:.0f} where the legion moved {:.0f},{:.0f}", moved.x, moved.y,
                                legion.ToDispPosition().x - legionFrom.x, legion.ToDispPosition().y - legionFrom.y);
            }
            // The wait ends on success and on a parting alike, so `apart` has to be looked at
            // again afterwards to tell which it was.
            return !apart.empty() || AreaFight::Magnitude(moved) >= by;
        };
        if (!client.WaitUntil(Client::Patience(line), slid)) {
            throw Failure(fmt::format("the legion knocked back came only {:.0f} units",
                                      AreaFight::Magnitude(legion.ToDispPosition() - legionFrom)));
        }
        if (!apart.empty()) {
            throw Failure(apart);
        }
    });

// Seconds and nanoseconds are joined into milliseconds: 2 s and 500000 ns give 2000.5.
double ProcessorMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// What a run cost besides the clock, so that a slow run can be told apart: the main thread's processor time (less than
// the clock when the thread waited or was preempted), all threads' (more when another thread of the client worked
// meanwhile), the page faults and the switches away from the thread.
struct RunCost {
    // The members read the clocks and counters as they are initialized, so making a RunCost takes
    // a reading of this moment. Since() then gives the difference between two readings.
    double mainThread = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    double allThreads = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    rusage usage = [] {
        rusage now{};
        // Faults and switches are those of the calling thread alone, unlike the time in
        // `allThreads`, which covers the whole process.
        getrusage(RUSAGE_THREAD, &now);
        return now;
    }();

    // Called on the later reading, with the earlier one as `start`. The page faults are the minor
    // ones, served without reading from disk. Of the two numbers of switches, the first is of
    // those where the thread gave up the processor itself, the second of those where it was taken
    // from it.
    std::string Since(const RunCost& start) const {
        return fmt::format("{:.2f} ms of the main thread, {:.2f} of all threads, {} page faults, {} + {} switches",
                           mainThread - start.mainThread, allThreads - start.allThreads,
                           usage.ru_minflt - start.usage.ru_minflt, usage.ru_nvcsw - start.usage.ru_nvcsw,
                           usage.ru_nivcsw - start.usage.ru_nivcsw);
    }
};

// A whole recorded fight with nothing drawn, played in the client from its start to its end, twenty times: its fight
// time over the wall time, the median. With DREVAN_FRAME_TIMES set, each run's cost as well.
void MeasureSpeed(Client& client, const Line& line) {
    const auto file = BuildInfo::SourceDirectory() / "tests/areafight/replays" /
                      (line.Option("recording", "15-swaps-and-a-full-deck") + ".json");
    const AreaFightRecording recording = AreaFightRecording::Load(file);
    std::shared_ptr<AreaFight::MapInfo> mapInfo;
    std::shared_ptr<AreaFight::MapBgInfo> mapBgInfo;
    bool loaded = false;
    StartFreeRoutine(LoadAreaFightStageRecords(recording.stage, [&](auto map, auto background) {
        mapInfo = std::move(map);
        mapBgInfo = std::move(background);
        loaded = true;
    }));
    // The records are handed over through the callback, perhaps in a later frame, so the client
    // steps until it has run. `loaded` tells that it was called, and the two pointers whether it
    // brought anything.
    if (!client.WaitUntil(Client::Patience(line), [&] { return loaded; }) || !mapInfo || !mapBgInfo) {
        throw Failure("the recording's stage could not be loaded");
    }
    // The client's own tables, as a fight in the game has them.
    const AreaFightRecording::Tables tables{MasterDataHub().masterDataHolder, AreaFightHub().areaFightMasterHolder,
                                            BattleDataHub().battleParam,
                                            MasterData().Part<AreaFightAssets>().AIParam()};
    std::vector<double> speeds;
    for (int run = 0; run < 20; ++run) {
        // Each run gets a new setup, so none starts from what an earlier one has left. It is made
        // before the clock starts and is not part of the measured time.
        const AreaFightSetup setup = recording.MakeSetup(tables, *mapInfo, *mapBgInfo, recording.speed);
        const RunCost cost;
        const auto start = std::chrono::steady_clock::now();
        const auto outcome = recording.Play(setup);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A second of fight time is 60 ticks. A fight of 7200 ticks lasts 120 s, so if it is
        // played in 0.5 s, its speed is 240.
        speeds.push_back(double(outcome.endTick) / 60.0 / seconds);
        // The costs go to the error stream, which keeps them apart from the result row on standard
        // output.
        if (std::getenv("DREVAN_FRAME_TIMES")) {
            fmt::print(stderr, "run {}: {} ticks in {:.2f} ms; {}\n", run, outcome.endTick, seconds * 1000,
                       RunCost().Since(cost));
        }
    }
    std::ranges::sort(speeds);
    // With twenty sorted values this takes index 10, the upper of the two in the middle. One slow
    // run hardly moves it, as it would an average.
    fmt::print("row {} {:.3f} x\n", line.words[0].text, speeds[speeds.size() / 2]);
    std::fflush(stdout);
}

const Command measureAreaFightSpeed("measure-area-fight-speed ROW [recording=NAME]",
                                    "plays a recorded area fight with nothing drawn, twenty times, and prints its "
                                    "fight time over the wall time",
                                    MeasureSpeed);

} // namespace
} // namespace drevan::drive
