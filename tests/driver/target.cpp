#include "driver/target.h"

#include "driver/client.h"
#include "driver/view.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lookup.h"
#include "engine/ui/ui_order.h"

#include <algorithm>
#include <fmt/format.h>
#include <regex>

namespace drevan::drive {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
/// A target counts as still once it has kept its place for this many frames.
constexpr int kStillFrames = 3;

/// A star stands for any run of characters.
bool Fits(std::string_view pattern, std::string_view text) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == text;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    for (size_t at = star; at <= text.size(); ++at) {
        if (Fits(pattern.substr(star + 1), text.substr(at))) {
            return true;
        }
    }
    return false;
}

/// Whether the object's name, as journeys write it, fits the pattern: most names hold no "(Clone)" to leave out.
bool NameFits(std::string_view pattern, const SceneObject& object) {
    const std::string_view name = object.name();
    return name.find("(Clone)") == std::string_view::npos ? Fits(pattern, name) : Fits(pattern, PlainName(object));
}

std::string OnOneLine(std::string_view text) {
    return Join(SplitWords(text), " ");
}

std::string TextOfKey(const std::string& key) {
    const std::optional<std::string> text = TextLookup::Find(key);
    if (!text) {
        throw Failure(fmt::format("there is no text key '{}'", key));
    }
    return *text;
}

/// The text of a key in the present language, with a star for each placeholder. `KEY(a,@NAME)` fills the
/// placeholders {0}, {1} ... with the arguments first: a word as written, or the text of a key after `@`.
std::string PatternOfKey(const std::string& target) {
    const size_t open = target.find('(');
    std::string text = TextOfKey(target.substr(0, open));
    if (open != std::string::npos && target.ends_with(')')) {
        const std::vector<std::string> args = Split(target.substr(open + 1, target.size() - open - 2), ',');
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string arg = args[i].starts_with('@') ? TextOfKey(args[i].substr(1)) : args[i];
            const std::regex numbered(fmt::format(R"(\{{{}(:[^}}]*)?\}})", i));
            std::string filled;
            std::sregex_iterator each(text.begin(), text.end(), numbered), end;
            size_t from = 0;
            for (; each != end; ++each) {
                filled += text.substr(from, size_t(each->position()) - from) + arg;
                from = size_t(each->position() + each->length());
            }
            text = filled + text.substr(from);
        }
    }
    static const std::regex placeholder(R"(\{[^}]*\})");
    static const std::regex tag("</?(b|i|size|color)(=[^>]*)?>");
    return OnOneLine(std::regex_replace(std::regex_replace(text, placeholder, "*"), tag, ""));
}

/// The pattern that a quoted word or an `@KEY` word stands for.
std::string PatternOfWords(const Word& word) {
    return word.quoted || !word.text.starts_with('@') ? OnOneLine(word.text) : PatternOfKey(word.text.substr(1));
}

/// Whether the names occur in that order on the way down to `object`, with any others between them.
bool LiesUnder(const SceneObject* object, std::vector<std::string> names) {
    for (; object && !names.empty(); object = object->parent().get()) {
        if (NameFits(names.back(), *object)) {
            names.pop_back();
        }
    }
    return names.empty();
}

} // namespace

Target::Target(const Line& line)
    : _word(line.words.at(0)),
      _within(line.Option("in")),
      _nth(line.IntOption("nth", 0)),
      _middle(line.Has("middle")) {}

std::vector<Match> Target::Find() const {
    const bool byWords = _word.quoted || _word.text.starts_with('@') || _word.text.starts_with(kIconPrefix);
    std::vector<Match> matches = byWords ? FindWords() : FindPath();
    std::erase_if(matches,
                  [&](const Match& match) { return !LiesUnder(match.object.get(), SplitWords(_within, "/")); });
    std::ranges::stable_sort(
        matches, {}, [](const Match& match) { return std::pair(-RoundToInt(match.bounds.max().y), match.bounds.x); });
    if (_nth > 0) {
        return _nth <= std::ssize(matches) ? std::vector{matches[size_t(_nth - 1)]} : std::vector<Match>();
    }
    return matches;
}

std::vector<Match> Target::FindWords() const {
    const bool byIcon = !_word.quoted && _word.text.starts_with(kIconPrefix);
    const std::string pattern = byIcon ? _word.text.substr(kIconPrefix.size()) : PatternOfWords(_word);
    std::vector<Match> matches;
    for (const Sight& sight : Look()) {
        const std::string shown = byIcon ? sight.icon : OnOneLine(sight.text);
        if (!shown.empty() && Fits(pattern, shown)) {
            matches.push_back({sight.object, sight.bounds});
        }
    }
    return matches;
}

std::vector<Match> Target::FindPath() const {
    const std::vector<std::string> names = Split(_word.text, '/');
    std::vector<SceneObject*> named;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        root->ForEachInTree(Include::ActiveOnly, [&](SceneObject& object) {
            if (object.activeInHierarchy() && NameFits(names.back(), object) && LiesUnder(&object, names)) {
                named.push_back(&object);
            }
        });
    }
    // The screen is looked at only when something of that name is there to be seen, as a measured wait asks in each
    // frame: one with a rectangle is found only where something of it shows.
    if (std::ranges::none_of(named, [](SceneObject* object) { return !object->rect() || MayBeSeen(*object); })) {
        return {};
    }
    const std::vector<Sight> sights = Look(GraphicsInDrawOrder(), [&](const SceneObject& shown) {
        return std::ranges::any_of(named, [&](const SceneObject* object) { return shown.IsWithin(*object); });
    });
    std::vector<Match> matches;
    for (SceneObject* object : named) {
        const auto shown =
            std::ranges::find_if(sights, [&](const Sight& each) { return each.object->IsWithin(*object); });
        // A text named by its path is where its words are, as when it is named by them.
        const auto words = std::ranges::find_if(sights, [&](const Sight& each) {
            return each.object == object && dynamic_cast<const Text*>(each.graphic);
        });
        if (!object->rect()) {
            matches.push_back({*object, {}});
        } else if (words != sights.end()) {
            matches.push_back({*object, words->bounds});
        } else if (shown != sights.end()) {
            matches.push_back({*object, VisibleScreenBounds(*object).value_or(shown->bounds)});
        }
    }
    return matches;
}

std::optional<Vec2> Target::AsPoint() const {
    const auto units = _word.quoted ? std::nullopt : ParsePoint(_word.text);
    return units ? std::optional(UnitsToScreen(*units)) : std::nullopt;
}

std::optional<Vec2> Target::Aim(std::string& obstacle) const {
    if (const auto point = AsPoint()) {
        return point;
    }
    obstacle = "it is not visible";
    std::optional<Vec2> inert;
    const std::vector<PlacedGraphic> drawOrder = GraphicsInDrawOrder();
    // A heading and a button often read the same: the one that answers is meant.
    for (const Match& match : Find()) {
        std::optional<Vec2> point = FindOpening(*match.object, match.bounds, drawOrder);
        if (_middle) {
            point = Obstacle(*match.object, match.bounds.center(), drawOrder).empty()
                        ? std::optional(match.bounds.center())
                        : std::nullopt;
        }
        if (!point) {
            obstacle = Obstacle(*match.object, match.bounds.center(), drawOrder);
        } else if (Responder(match.object.get())) {
            return point;
        } else if (!inert) {
            inert = point;
        }
    }
    return inert;
}

Vec2 Target::Reach(Client& client, int frames) const {
    if (const auto point = AsPoint()) {
        return *point;
    }
    std::string obstacle;
    std::optional<Vec2> place;
    int still = 0;
    const bool reached = client.WaitUntil(frames, [&] {
        const std::optional<Vec2> before = std::exchange(place, Aim(obstacle));
        still = place && before && glm::distance(*place, *before) < PixelsPerUnit() ? still + 1 : 0;
        return still >= kStillFrames;
    });
    if (!reached) {
        throw Failure(fmt::format("cannot reach {}: {}", ToString(), place ? "it keeps moving" : obstacle));
    }
    return *place;
}

Vec2 Target::Locate(Client& client, int frames) const {
    if (const auto point = AsPoint()) {
        return *point;
    }
    if (!client.WaitUntil(frames, [&] { return !Find().empty(); })) {
        throw Failure(ToString() + " is not visible");
    }
    return Find().front().bounds.center();
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    const auto x = ParseFloat(parts.front());
    const auto y = ParseFloat(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool HoldsWords(const Word& word, std::string_view text) {
    return Fits("*" + PatternOfWords(word) + "*", OnOneLine(text));
}

} // namespace drevan::drive
