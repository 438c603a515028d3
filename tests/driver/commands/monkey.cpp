// Random play. Every act is an ordinary journey line, so what is printed replays the run.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/journey.h"
#include "driver/view.h"
#include "engine/core/clock.h"
#include "engine/device/desktop.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace drevan::drive {
namespace {

/// A place where a tap would reach something that answers it, chosen at random among all such things: the first of
/// them, in an order the dice give, that a tap can reach. Finding every one first would cost most of a step.
std::optional<Vec2> AnOpening(const std::vector<Sight>& sights, std::span<const PlacedGraphic> drawOrder,
                              std::mt19937& dice) {
    std::vector<const SceneObject*> responders;
    std::map<const SceneObject*, std::vector<const Sight*>> shown;
    for (const Sight& sight : sights) {
        if (const SceneObject* responder = Responder(sight.object)) {
            std::vector<const Sight*>& parts = shown[responder];
            if (parts.empty()) {
                responders.push_back(responder);
            }
            parts.push_back(&sight);
        }
    }
    std::ranges::shuffle(responders, dice);
    for (const SceneObject* responder : responders) {
        for (const Sight* sight : shown[responder]) {
            if (const auto place = FindOpening(*sight->object, sight->bounds, drawOrder)) {
                return place;
            }
        }
    }
    return std::nullopt;
}

/// What the screen says, leaving out where things stand: a turning wheel is no news, a new text or picture is.
std::string Gist(const std::vector<Sight>& sights) {
    std::string gist = Scenes::active().name();
    for (const Sight& sight : sights) {
        gist += '\n' + sight.text + '|' + sight.icon;
    }
    return gist;
}

/// A game that takes no tap and shows nothing new for that long has left the player no way on.
class Stillness {
public:
    void Check(const std::vector<Sight>& sights, bool takesInput, int patience) {
        std::string gist = Gist(sights);
        // A monkey acts every second or so; a longer gap means another run, or other lines, came in between.
        const bool afresh = Clock::frame() - _checked > kLongestAct;
        _checked = Clock::frame();
        if (afresh || takesInput || gist != _gist) {
            _gist = std::move(gist);
            _since = Clock::frame();
        } else if (Clock::frame() - _since > patience) {
            throw Failure(fmt::format("nothing has taken a tap or changed for {} s", patience / Clock::kFrameRate));
        }
    }

private:
    static constexpr int kLongestAct = 10 * Clock::kFrameRate;

    std::string _gist;
    int _since = 0;
    int _checked = 0;
};

/// The dice are the monkey's own: drawing from the game's source would make the replay differ.
std::string ChooseAct(std::mt19937& dice, std::optional<Vec2> opening) {
    const auto roll = [&](size_t sides) { return int(dice() % sides); };
    Vec2 place = Screen::size();
    place.x *= float(roll(100)) / 100;
    place.y *= float(roll(100)) / 100;
    if (opening && roll(10) > 0) {
        place = *opening;
    }
    const Vec2 units = ScreenToUnits(place);
    const std::string point = fmt::format("{:.0f},{:.0f}", units.x, units.y);
    const int act = roll(100);
    if (act < 3) {
        // A spell untouched, as a player reading or thinking: some turns, such as a tutorial's once its attacks are
        // made, end only after a while without a touch.
        return fmt::format("wait {}s", 3 + roll(4));
    }
    if (act < 25 || (!opening && act < 80)) {
        return fmt::format("wait {}", 1 + roll(60));
    }
    if (act < 76) {
        return "tap " + point;
    }
    if (act < 82) {
        return "tap " + point + " times=2";
    }
    if (act < 92) {
        // Lists scroll a little or far; a skill wants a long swipe upwards.
        const int length = 100 * (1 + roll(5));
        const std::array<Vec2, 4> ways = {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)};
        const Vec2 way = ways[size_t(roll(ways.size()))] * float(length);
        return fmt::format("drag {} by={:.0f},{:.0f}", point, way.x, way.y);
    }
    return act < 95 ? "hold " + point : act < 97 ? "type \"Wren\"" : "back";
}

/// What follows an act when it is the first in a scene.
constexpr std::string_view kSceneComment = "  # in ";

/// Where a run may begin, besides wherever the journey has left the game. Home, while an invasion runs, is its top.
const std::map<std::string, std::vector<std::string>> kBeginnings = {
    {"title", {"start"}},
    {"home", {"start account=ranked", "include title/to_home"}},
    {"battle",
     {"start account=ranked", "include title/to_home", "battle-episode 0",
      "expect-battle PlayerControl First within=60s"}},
    {"invasion", {"start account=ranked", "include title/to_home", "tap menu/fold", "expect @HO_INV_COM_35"}},
    {"dispatch",
     {"start account=ranked", "include title/to_home", "tap SubMenu/item0", "tap InvasionOrderList/OrderRow0/tick",
      "tap InvasionOrderList/order", "expect @HO_DIS_TIT_02"}},
    {"rescue", {"start account=ranked", "include title/to_home", "include robust/to_rescue_list"}},
    {"raid", {"start account=ranked", "include title/to_home", "tap marker6/bob/tap", "expect RaidBossTop"}},
    {"raid-fight",
     {"start account=ranked", "include title/to_home", "server souls 5", "tap marker6/bob/tap", "tap @HO_RAID_START",
      "tap PartyDeck/start", "expect-scene BattleMain within=60s", "expect-battle PlayerControl First within=60s"}},
    {"pvp", {"start account=ranked", "include title/to_home", "include pvp/to_top"}},
    {"pvp-match",
     {"start account=ranked", "include title/to_home", "include pvp/to_top", "server souls 5", "tap battle",
      "tap PartyDeck/start", "tap PvPOpponents/row*", "tap @HO_PVP_OPP_FIGHT", "expect-scene BattleMain within=60s",
      "expect-battle PlayerControl First within=60s"}},
    {"areafight", {"start account=ranked", "include title/to_home", "include areafight/to_top"}},
    {"areafight-fight",
     {"start account=ranked", "include title/to_home", "include areafight/to_top", "tap AreaFightTop/start",
      "tap AreaFightDeck/start", "expect-scene AreaFightMain within=60s", "include areafight/briefing_guide",
      "area-fight-start", "expect-area-fight GameMain"}},
};

/// The beginnings' names, for a message: "title, home or battle".
std::string Beginnings() {
    std::vector<std::string> names;
    for (const auto& [name, lines] : kBeginnings) {
        names.push_back(name);
    }
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("{} or {}", fmt::join(names, ", "), last);
}

void Monkey(Journey& journey, const Line& line) {
    if (line.options.contains("from")) {
        const auto beginning = kBeginnings.find(line.Option("from"));
        if (beginning == kBeginnings.end()) {
            throw Failure("a monkey starts from " + Beginnings());
        }
        for (const std::string& first : beginning->second) {
            journey.Run(first);
        }
    }
    const int patience = ReadFrames(line.Option("stuck", "60s"));
    std::mt19937 dice(unsigned(ReadInt(line.words[0].text)));
    // Each scene the run has been in, once, in the order it got there: how far a run from the title gets.
    std::vector<std::string> reached;
    // On the error stream: it is no part of the replay.
    const auto noteReached = [&] {
        if (!reached.empty()) {
            fmt::print(stderr, "# reached {}\n", fmt::join(reached, ", "));
        }
    };
    try {
        for (int step = ReadInt(line.words[1].text); step > 0; --step) {
            std::string act = journey.client().Run(fmt::format("suggest {} {}", dice() >> 1, patience));
            if (const size_t comment = act.find(kSceneComment); comment != std::string::npos) {
                fmt::print("{}\n", act.substr(comment + 2));
                const std::string scene = act.substr(comment + kSceneComment.size());
                if (std::ranges::find(reached, scene) == reached.end()) {
                    reached.push_back(scene);
                }
                act.resize(comment);
            }
            if (act.empty()) {
                journey.Run("kill");
                journey.Run("start");
            } else {
                journey.Run(act);
            }
        }
    } catch (...) {
        noteReached();
        throw;
    }
    noteReached();
}

void Suggest(Client& client, const Line& line) {
    static Stillness stillness;
    static std::string lastScene;
    if (Desktop::quitRequested()) {
        lastScene.clear();
        return client.Answer("");
    }
    // One frame's graphics serve every question below: gathering them is most of what a look costs.
    const std::vector<PlacedGraphic> drawOrder = GraphicsInDrawOrder();
    const std::vector<Sight> sights = Look(drawOrder);
    std::mt19937 dice(unsigned(ReadInt(line.words[0].text)));
    const std::optional<Vec2> opening = AnOpening(sights, drawOrder, dice);
    stillness.Check(sights, opening.has_value(), ReadInt(line.words[1].text));
    std::string act = ChooseAct(dice, opening);
    // The replay says where each scene begins, which makes a long one easier to read.
    if (const std::string scene = Scenes::active().name(); scene != lastScene) {
        act.append(kSceneComment).append(scene);
        lastScene = scene;
    }
    client.Answer(act);
}

const Command monkey("monkey SEED STEPS [from=PLACE] [stuck=TIME]",
                     "acts at random, from where the journey stands or from PLACE (title, home, battle, invasion, "
                     "dispatch, rescue, raid, raid-fight, pvp, pvp-match, areafight or areafight-fight), and starts "
                     "the game again if that makes it quit; fails when for TIME (60 s) nothing takes a tap and nothing "
                     "new is shown",
                     Monkey);
const Command suggest("suggest SEED PATIENCE", "", Suggest);

} // namespace
} // namespace drevan::drive
