// Stages a `.story` script: see docs/stories.md.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "pack/converter.h"

namespace drevan::pack {
namespace {

using Json = nlohmann::ordered_json;

// Animation ends its curves at this frame and AddPage gives it as the event's length, so changing
// it moves both together.
constexpr int kEntryFrames = 14;
constexpr float kSecondsPerCharacter = 0.02f;
// Must stay above 0: Portrait takes a shade of 0 for a figure that was not there, so a listener
// would fade in again on the next page.
constexpr float kListenerShade = 0.55f;

/// A curve that goes from one value to another while the page comes in.
Json Animation(std::string_view key, float from, float to) {
    // From 0.55 to 1 the curve reads "0:0.55 14:1".
    return {{"_key", key}, {"_curve", fmt::format("0:{} {}:{}", from, kEntryFrames, to)}};
}

Json Trigger(std::string_view key, int id) {
    return {{"_animation", Json::array({{{"_key", key}, {"_curve", "0:0"}}})}, {"_id", id}};
}

/// Who stands on one side of the screen.
struct Figure {
    int unit = 0;
    std::string mood = {};
    /// As it was at the end of the page before; 0 for one who was not there.
    float shade = 0;
};

/// Turns the lines of a script into events, keeping the stage between them.
class Stage {
public:
    explicit Stage(Job& job) : _job(job), _isBuiltIn(job.Option("builtin").has_value()) {}

    // The cells are the line split at its tabs, and the first is split again into a command and
    // its argument: "12 angry" before two texts lets unit 12 speak in that mood. Scene, music and
    // sound lines emit nothing themselves; they only change what the next page is built from.
    void Read(int line, const std::vector<std::string>& cells) {
        const std::vector<std::string> words = SplitWords(cells[0]);
        const std::string command = words.empty() ? "" : words[0];
        const std::string argument = words.size() > 1 ? words[1] : "";
        if (command == "scene" && !argument.empty()) {
            _scene = argument;
            _isNewScene = true;
            // Both sides are emptied but `_speaking` stays, so the first speaker of the new scene
            // takes the side that spoke last.
            _figures = {};
        } else if ((command == "music" || command == "sound") && ParseInt(argument)) {
            const bool isMusic = command == "music";
            _triggers[isMusic ? "_bgmData" : "_seData"].push_back(Trigger(isMusic ? "BGM" : "SE", *ParseInt(argument)));
        } else if (cells.size() == 3 && (command == "-" || ParseInt(command))) {
            // "-" is no number and becomes speaker 0, which AddPage treats as a page that nobody
            // speaks.
            AddPage(ParseInt(command).value_or(0), argument.empty() ? "calm" : argument, cells[1], cells[2]);
        } else {
            _job.Fail(line, "expected scene, music, sound, or a speaker and two texts set apart by tabs");
        }
    }

    // Must come after the last page, because each AddPage adds to both the list of events and the
    // texts.
    void Finish() {
        Emit(_job.name(), {{"_eventNameList", _eventNames}});
        _job.Derive(_job.name() + ".strings.tsv", _texts);
    }

private:
    void Emit(const std::string& asset, const Json& data) {
        // In a story "Intro", the page "Intro_01" gets "resource=StoryData/Intro/Intro_01" when
        // built in and "archive=storydata/intro asset=Intro_01" otherwise; only the archive's name
        // is put in small letters.
        _job.Derive(asset + ".json", data.dump(),
                    _isBuiltIn ? fmt::format("resource=StoryData/{}/{}", _job.name(), asset)
                               : fmt::format("archive=storydata/{} asset={}", ToLower(_job.name()), asset));
    }

    // Uses up `_isNewScene`, so it may run only once a page: the first page of a scene takes the
    // colours from 0 to 1, and later ones hold them at 1.
    Json Backdrop() {
        // Stretched to the height of the screen, with the picture's own shape at the usual one.
        const float shade = std::exchange(_isNewScene, false) ? 0 : 1;
        // "town/night" gives "night". Without a slash, rfind gives npos, which wraps to 0 when 1
        // is added, and the whole name is taken.
        return {{"_imageName", _scene.substr(_scene.rfind('/') + 1)},
                {"_bundleName", _isBuiltIn ? _scene : "texture/storybg/" + _scene},
                {"_useAnchor", true},
                {"_anchorMin", "0.5 0"},
                {"_anchorMax", "0.5 1"},
                {"_animation",
                 {Animation("WIDTH", 1000, 1000), Animation("HEIGHT", 166, 166), Animation("COLORR", shade, 1),
                  Animation("COLORG", shade, 1), Animation("COLORB", shade, 1)}}};
    }

    // Reads the shade that the page before left and stores this page's, so it too runs once a page
    // for each figure. A newcomer keeps one shade and fades in through COLORA; one who was there
    // stays opaque and moves between shades, such as from 1 to 0.55 on falling silent.
    static Json Portrait(Figure& figure, float x, bool speaks) {
        const float shade = speaks ? 1 : kListenerShade;
        const bool enters = figure.shade == 0;
        const float from = enters ? shade : figure.shade;
        figure.shade = shade;
        const std::string id = fmt::format("s{:04}", figure.unit);
        const std::string place = fmt::format("{} 0.1", x);
        return {{"_imageName", id + "_" + figure.mood},
                {"_bundleName", "texture/storyportraits/" + id},
                {"_useAnchor", true},
                {"_anchorMin", place},
                {"_anchorMax", place},
                {"_usePivot", true},
                {"_pivot", "0.5 0"},
                {"_animation",
                 {Animation("WIDTH", 540, 540), Animation("HEIGHT", 960, 960), Animation("COLORR", from, shade),
                  Animation("COLORG", from, shade), Animation("COLORB", from, shade),
                  Animation("COLORA", enters ? 0 : 1, 1)}}};
    }

    /// A speaker keeps their side; a new one takes the side of whoever did not speak last.
    void BringOn(int unit, const std::string& mood) {
        // With speakers 5, 7, 5 and 9, unit 5 takes side 0, 7 takes side 1, 5 is found again on
        // side 0, and 9 replaces 7. The side at `_speaking` is empty only while both are.
        if (_figures[_speaking].unit != unit && _figures[_speaking].unit != 0) {
            _speaking = 1 - _speaking;
        }
        Figure& figure = _figures[_speaking];
        // The right-hand side is worked out before the old figure is overwritten, so a returning
        // unit keeps its shade and a new one gets the 0 that marks an entry.
        figure = {unit, mood, figure.unit == unit ? figure.shade : 0};
    }

    void AddPage(int speaker, const std::string& mood, const std::string& english, const std::string& japanese) {
        // Numbered from 1, so the name must be made before it is added to the list: the first page
        // of "Intro" is "Intro_01", with the text key "INTRO_01".
        const std::string name = fmt::format("{}_{:02}", _job.name(), _eventNames.size() + 1);
        const std::string key = ToUpper(name);
        _eventNames.push_back(name);
        _texts += fmt::format("{}\t{}\t{}\n", key, english, japanese);

        Json images = Json::array();
        if (!_scene.empty()) {
            images.push_back(Backdrop());
        }
        if (speaker != 0) {
            BringOn(speaker, mood);
        }
        // Runs after BringOn, which may have changed `_speaking`. The speaker's portrait comes
        // last in the list, and a page without a speaker shows both figures as listeners.
        for (const int side : {1 - _speaking, _speaking}) {
            if (_figures[side].unit != 0) {
                images.push_back(
                    Portrait(_figures[side], side == 0 ? 0.28f : 0.72f, speaker != 0 && side == _speaking));
            }
        }

        // Takes the waiting music and sounds and leaves an empty object, so each goes into one
        // page's event and is not repeated in the next.
        Json event = std::exchange(_triggers, Json::object());
        event["_textData"] = {{"_name", speaker == 0 ? "" : fmt::format("STORY_NAME_{}", speaker)},
                              {"_text", key},
                              {"_speed", kSecondsPerCharacter}};
        event["_imageData"] = images;
        event["_totalFrame"] = kEntryFrames;
        Emit(name, event);
    }

    Job& _job;
    bool _isBuiltIn;
    std::string _scene;
    bool _isNewScene = false;
    std::array<Figure, 2> _figures;
    int _speaking = 0;
    Json _triggers = Json::object();
    std::vector<std::string> _eventNames;
    std::string _texts = "key\ten\tja\n";
};

void ConvertStory(Job& job) {
    Stage stage(job);
    int number = 0;
    for (const std::string& line : Split(job.text(), '\n')) {
        ++number;
        // Skipped lines are still counted, so a failure names the line as an editor shows it. Only
        // a '#' in the very first column makes a comment.
        if (!Trim(line).empty() && !line.starts_with('#')) {
            stage.Read(number, Split(line, '\t'));
        }
    }
    stage.Finish();
}

const Converter story({.name = "story", .endings = {".story"}, .convert = ConvertStory});

} // namespace
} // namespace drevan::pack
