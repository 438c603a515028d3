// Random play. Every act is an ordinary journey line, so what is printed replays the run.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/journey.h"
#include "driver/view.h"
#include "engine/device/desktop.h"
#include "engine/device/screen.h"

#include <fmt/format.h>
#include <random>
#include <set>

namespace drevan::drive {
namespace {

/// One place for each thing that would answer a tap now.
std::vector<Vec2> Openings() {
    std::vector<Vec2> places;
    std::set<const SceneObject*> found;
    for (const Sight& sight : Look()) {
        const SceneObject* responder = Responder(sight.object);
        if (responder && !found.contains(responder)) {
            if (const auto place = FindOpening(*sight.object, sight.bounds)) {
                found.insert(responder);
                places.push_back(*place);
            }
        }
    }
    return places;
}

/// The dice are the monkey's own: drawing from the game's source would make the replay differ.
std::string ChooseAct(std::mt19937 dice) {
    const auto roll = [&](size_t sides) { return int(dice() % sides); };
    const std::vector<Vec2> places = Openings();
    Vec2 place = Screen::size();
    place.x *= float(roll(100)) / 100;
    place.y *= float(roll(100)) / 100;
    if (!places.empty() && roll(10) > 0) {
        place = places[size_t(roll(places.size()))];
    }
    const Vec2 units = ScreenToUnits(place);
    const std::string point = fmt::format("{:.0f},{:.0f}", units.x, units.y);
    const int act = roll(100);
    if (act < 25 || (places.empty() && act < 80)) {
        return fmt::format("wait {}", 1 + roll(60));
    }
    if (act < 82) {
        return "tap " + point;
    }
    if (act < 92) {
        return fmt::format("drag {} by={}", point, std::array{"0,300", "0,-300", "300,0", "-300,0"}[size_t(roll(4))]);
    }
    return act < 95 ? "hold " + point : act < 97 ? "type \"Wren\"" : "back";
}

void Monkey(Journey& journey, const Line& line) {
    std::mt19937 dice(unsigned(ReadInt(line.words[0].text)));
    for (int step = ReadInt(line.words[1].text); step > 0; --step) {
        const std::string act = journey.client().Run(fmt::format("suggest {}", dice() >> 1));
        if (act.empty()) {
            journey.Run("kill");
            journey.Run("start");
        } else {
            journey.Run(act);
        }
    }
}

void Suggest(Client& client, const Line& line) {
    client.Answer(Desktop::quitRequested() ? "" : ChooseAct(std::mt19937(unsigned(ReadInt(line.words[0].text)))));
}

const Command monkey("monkey SEED STEPS", "acts at random, and starts the game again if that makes it quit", Monkey);
const Command suggest("suggest SEED", "", Suggest);

} // namespace
} // namespace drevan::drive
