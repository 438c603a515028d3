#pragma once

#include "driver/line.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace drevan {
class SceneObject;
}

namespace drevan::drive {

class Client;

/// A visible object that a target names.
struct Match {
    Ref<SceneObject> object;
    /// In screen pixels; empty for an object with no rectangle.
    Rect bounds;
};

/// What a line points at: `"text"`, `@KEY`, `icon:name`, `Path/of/names` or `x,y`, narrowed by `in=` and `nth=`;
/// with `middle`, only its middle will do, where a person would put a finger.
class Target {
public:
    explicit Target(Word word, std::string within = {}, int nth = 0)
        : _word(std::move(word)), _within(std::move(within)), _nth(nth) {}
    /// The line's first word, with its options.
    explicit Target(const Line& line);

    /// In reading order: top to bottom, then left to right.
    std::vector<Match> Find() const;

    /// Steps frames until the target is visible, has stopped moving and would be hit, and gives that place.
    Vec2 Reach(Client& client, int frames) const;
    /// Where to put a finger right now, or else why not.
    std::optional<Vec2> Aim(std::string& obstacle) const;
    /// The middle of the target, covered or not.
    Vec2 Locate(Client& client, int frames) const;

    std::string ToString() const { return _word.quoted ? Quoted(_word.text) : _word.text; }

private:
    std::optional<Vec2> AsPoint() const;
    std::vector<Match> FindWords() const;
    std::vector<Match> FindPath() const;

    Word _word;
    std::string _within;
    /// Counts from 1; 0 for any.
    int _nth = 0;
    bool _middle = false;
};

/// Reads "x,y".
std::optional<Vec2> ParsePoint(std::string_view text);

/// Whether some part of the text, put on one line, is what a quoted word or an `@KEY` word names; a star in either
/// stands for anything, as a key's placeholders do.
bool HoldsWords(const Word& word, std::string_view text);

} // namespace drevan::drive
