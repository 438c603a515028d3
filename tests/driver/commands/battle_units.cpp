#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/chara_status.h"
#include "driver/client.h"
#include "driver/command.h"
#include "driver/target.h"
#include "driver/view.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

PartyPosType ReadPlace(const Word& word) {
    const int place = ReadInt(word.text);
    if (place < int(PartyPosType::Leader) || place > int(PartyPosType::SubRight)) {
        throw Failure("a place is 1 to 6: the front row, then the back row");
    }
    return PartyPosType(place);
}

// Orders an attack as a tap on a unit's button does, so that a journey can play a turn before the screen has buttons.
const Command unitAttack("unit-attack PLACE TARGET",
                         "the acting side's unit at PLACE (1-3) attacks the other side's unit at TARGET (1-6)",
                         [](Client&, const Line& line) {
                             if (!BattleManager::Instance().OnAttack(ReadPlace(line.words[0]), ReadPlace(line.words[1]),
                                                                     -1)) {
                                 throw Failure("the battle refused the attack");
                             }
                         });

PlayerSide ReadSide(const Word& word) {
    const std::optional<PlayerSide> side = ParseEnum<PlayerSide>(word.text);
    if (!side || *side == PlayerSide::Max) {
        throw Failure("a side is First or Second");
    }
    return *side;
}

Ref<BattleActor> UnitAt(const Word& sideWord, const Word& place) {
    const PlayerSide side = ReadSide(sideWord);
    const Ref<BattleManager> battle = BattleManager::Existing();
    const Ref<CharaManager> roster = battle ? battle->charaManager() : nullptr;
    return roster ? roster->GetCharaByPosType(ReadPlace(place), side) : nullptr;
}

// Waits for what the unit's own state machine says it is doing: "Dash", "AttackA", "Back", "Dead", ...
void ExpectUnit(Client& client, const Line& line) {
    const std::optional<BattleActor::Stat> stat = ParseEnum<BattleActor::Stat>(line.words[2].text);
    if (!stat) {
        throw Failure("no unit state is called " + line.words[2].text);
    }
    const bool reached = client.WaitUntil(Client::Patience(line), [&] {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        return unit && unit->stat() == *stat;
    });
    if (!reached) {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        throw Failure(unit ? "the unit is still " + EnumName(unit->stat()) : "there is no unit there");
    }
}

/// A unit's HP as a journey writes it: a number, or a share of its maximum such as "50%".
int64_t ReadHp(const Word& word, const HpNode& hp) {
    if (word.text.ends_with('%')) {
        return hp.hpMax * ReadInt(word.text.substr(0, word.text.size() - 1)) / 100;
    }
    return ReadInt(word.text);
}

// Sets a unit's HP as a blow would leave it; at 0 the unit falls as if struck down.
void SetUnitHp(Client&, const Line& line) {
    const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
    if (!unit || !unit->isAlive()) {
        throw Failure("there is no standing unit there");
    }
    HpNode& hp = unit->charaStatus()->hpNode;
    hp.SetHp(std::clamp<int64_t>(ReadHp(line.words[2], hp), 0, hp.hpMax));
    if (hp.IsDead()) {
        BattleManager::Instance().UpdateDeadActor(unit, -1, false, false);
    }
}

// Waits for a unit's HP; a share of its maximum may be a point off, as the game rounds its own shares.
void ExpectHp(Client& client, const Line& line) {
    const auto reached = [&] {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        if (!unit) {
            return false;
        }
        const HpNode& hp = unit->charaStatus()->hpNode;
        const int64_t wanted = ReadHp(line.words[2], hp);
        return line.words[2].text.ends_with('%') ? std::abs(hp.hp() - wanted) <= 1 : hp.hp() == wanted;
    };
    if (!client.WaitUntil(Client::Patience(line), reached)) {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        throw Failure(unit ? fmt::format("the unit has {} of {} HP", unit->charaStatus()->hpNode.hp(),
                                         unit->charaStatus()->hpNode.hpMax)
                           : "there is no unit there");
    }
}

// Waits until no unit stands at a place: it has fallen, or a resumed battle has left it out.
void ExpectNoneStanding(Client& client, const Line& line) {
    const bool gone = client.WaitUntil(Client::Patience(line), [&] {
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        return !unit || !unit->isAlive();
    });
    if (!gone) {
        throw Failure("a unit still stands there");
    }
}

const Command unitHp("unit-hp SIDE PLACE HP",
                     "sets the HP of the unit of that side and place, as 120 or 50%; 0 fells it", SetUnitHp);
const Command expectNoneStanding("expect-none-standing SIDE PLACE [within=TIME]",
                                 "waits until no unit of that side stands at that place", ExpectNoneStanding);
const Command expectHp("expect-hp SIDE PLACE HP [within=TIME]",
                       "waits until the unit of that side and place has that HP, as 120 or 50% of its maximum",
                       ExpectHp);

const Command expectUnit("expect-unit SIDE PLACE STATE [within=TIME]",
                         "waits until the unit of that side (First, Second) and place (1-6) is in that state",
                         ExpectUnit);

/// How far the crown of a unit's head stands above its head bone, in metres.
constexpr float kCrownAboveHead = 0.35f;
/// The top of the view that a skill's shot leaves open: its bars cover about a tenth of the view at top and bottom.
constexpr float kOpenTop = 0.89f;

// Checks in every frame that the battle's camera keeps the unit's head in view, as a shot that frames a unit must:
// the head bone inside the view, and the crown above it below the top of the view, so that no face is cut.
void ExpectInView(Client& client, const Line& line) {
    const int frames = ReadFrames(line.Option("for", "0"));
    int frame = 0;
    float crown = 0;
    const bool lost = client.WaitUntil(frames, [&] {
        ++frame;
        const Ref<BattleManager> battle = BattleManager::Existing();
        const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
        const Ref<SceneObject> head = unit ? unit->transformHead() : nullptr;
        if (!battle || !battle->renderCamera || !head) {
            return true;
        }
        const Vec3 seen = battle->renderCamera->WorldToViewport(head->position());
        crown = battle->renderCamera->WorldToViewport(head->position() + Vec3(0, kCrownAboveHead, 0)).y;
        return !battle->isFrontOfView(seen.z) || seen.x < 0 || seen.x > 1 || seen.y < 0 || crown > kOpenTop;
    });
    if (lost) {
        throw Failure(fmt::format("the unit's head was out of the view after {} frames (its crown at {:.2f} of the "
                                  "view's height)",
                                  frame - 1, crown));
    }
}

/// The places of a standing unit that a prompt must leave in sight, in screen pixels from the bottom left: its feet,
/// round which lies the ring of the one aimed at, its head and the crown above it.
std::vector<Vec2> PlacesToShow(const Camera& camera, BattleActor& unit) {
    std::vector<Vec3> points{unit.object().position()};
    if (const Ref<SceneObject> head = unit.transformHead()) {
        points.push_back(head->position());
        points.push_back(head->position() + Vec3(0, kCrownAboveHead, 0));
    }
    std::vector<Vec2> places;
    for (const Vec3& point : points) {
        places.push_back(Vec2(camera.WorldToViewport(point)) * Screen::size());
    }
    return places;
}

// Once the target is visible and still, checks that it covers no standing unit of the side: the words of a prompt
// leave the enemies in sight.
void ExpectUnitsShown(Client& client, const Line& line) {
    const Target target(line.words[0], line.Option("in"));
    std::vector<Match> found;
    std::vector<Rect> before;
    int resting = 0;
    const bool rested = client.WaitUntil(Client::Patience(line), [&] {
        found = target.Find();
        std::vector<Rect> now;
        std::ranges::transform(found, std::back_inserter(now), &Match::bounds);
        resting = !found.empty() && now == before ? resting + 1 : 0;
        before = std::move(now);
        return resting >= 4;
    });
    if (!rested) {
        throw Failure(target.ToString() + " was not visible and still");
    }
    const Ref<BattleManager> battle = BattleManager::Existing();
    if (!battle || !battle->renderCamera || !battle->charaManager()) {
        throw Failure("there is no battle on the screen");
    }
    const PlayerSide side = ReadSide(line.words[1]);
    for (const Ref<BattleActor>& unit : battle->charaManager()->GetActors(side)) {
        if (!unit->isAlive() || !unit->object().activeInHierarchy()) {
            continue;
        }
        for (const Vec2& place : PlacesToShow(*battle->renderCamera, *unit)) {
            for (const Match& match : found) {
                if (match.bounds.Contains(place)) {
                    const Vec2 units = ScreenToUnits(place);
                    throw Failure(fmt::format("{} covers the {} unit at {} ({:.0f},{:.0f})", target.ToString(),
                                              line.words[1].text, EnumName(unit->BasePosType()), units.x, units.y));
                }
            }
        }
    }
}

const Command expectUnitsShown("expect-units-shown TARGET SIDE [in=PATH] [within=TIME]",
                               "once the target is visible and still, that it covers neither the feet, nor the head, "
                               "nor the crown of any standing unit of the side (First or Second)",
                               ExpectUnitsShown);

const Command expectInView("expect-in-view SIDE PLACE [for=TIME]",
                           "that the battle's camera keeps the head of that side's unit at that place in view, in "
                           "every frame for that long",
                           ExpectInView);

// Waits for the model that a unit shows: its awake form, or its normal one.
const Command expectForm("expect-form SIDE PLACE awake|normal [within=TIME]",
                         "waits until the unit shows that form of its model", [](Client& client, const Line& line) {
                             const std::string& form = line.words[2].text;
                             if (form != "awake" && form != "normal") {
                                 throw Failure("a form is awake or normal");
                             }
                             const bool awake = form == "awake";
                             const bool reached = client.WaitUntil(Client::Patience(line), [&] {
                                 const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
                                 return unit && unit->isAwakingDisp() == awake;
                             });
                             if (!reached) {
                                 throw Failure("the unit does not show its " + form + " form");
                             }
                         });

// Waits for the state of a unit's break gauge: full, lowered (below full but not broken) or broken.
const Command expectBreak("expect-break SIDE PLACE full|lowered|broken [within=TIME]",
                          "waits until the unit's break gauge is in that state", [](Client& client, const Line& line) {
                              const std::string& state = line.words[2].text;
                              if (state != "full" && state != "lowered" && state != "broken") {
                                  throw Failure("a break gauge is full, lowered or broken");
                              }
                              const auto stateOf = [&]() -> std::string {
                                  const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
                                  if (!unit) {
                                      return "missing";
                                  }
                                  const CharaStatus& status = *unit->charaStatus();
                                  return status.isBreak()               ? "broken"
                                         : status.bp() < status.bpMax() ? "lowered"
                                                                        : "full";
                              };
                              if (!client.WaitUntil(Client::Patience(line), [&] { return stateOf() == state; })) {
                                  throw Failure("the break gauge is " + stateOf());
                              }
                          });

// Lets one unit fall as a killing hit would, for journeys that need a fallen unit on the field.
const Command unitFall("unit-fall SIDE PLACE", "the unit of that side and place (1-6) falls",
                       [](Client&, const Line& line) {
                           const Ref<BattleActor> unit = UnitAt(line.words[0], line.words[1]);
                           if (!unit || unit->charaStatus()->isDead()) {
                               throw Failure("there is no standing unit there");
                           }
                           unit->charaStatus()->hpNode.SetHp(0);
                           BattleManager::Instance().UpdateDeadActor(unit, -1, false, false);
                       });

} // namespace
} // namespace drevan::drive
