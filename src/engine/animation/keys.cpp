/*
 * Reads the keys of a property from their short text and interpolates between them. ParseShortForm
 * fills the keys in ascending time, which the binary search in IndexAt relies on. Evaluate then
 * mixes the key found there with the one after it, shaped by the approach of the later key.
 */
#include "engine/animation/keys.h"

#include "engine/core/strings.h"
#include "engine/layout/library.h"
#include "engine/layout/values.h"

#include <algorithm>

namespace drevan::animation {

// Keys live in shared assets and are never copied through their schema.
SCHEMA(Keys);

namespace {

float Shape(Approach approach, float t) {
    constexpr float kOvershoot = 1.7f;
    const float u = 1 - t;
    switch (approach) {
    case Approach::Smooth: return t * t * (3 - 2 * t);
    case Approach::In: return t * t * t;
    case Approach::Out: return 1 - u * u * u;
    case Approach::Back: return 1 - u * u * ((kOvershoot + 1) * u - kOvershoot);
    case Approach::Step: return 0;
    default: return t;
    }
}

std::optional<Color> ReadColor(const std::string& word) {
    if (word.starts_with('#')) {
        return Color::Parse(word);
    }
    const layout::Library& themes = layout::Library::BuiltIn();
    const layout::Element* named = themes.FindColor(word.substr(0, word.find('/')), {});
    return named ? std::optional(layout::ReadColor({"color", word, named->place}, themes)) : std::nullopt;
}

/// Answers how many numbers the word holds.
int ReadValue(const std::string& word, Vec4& value) {
    if (word == "true" || word == "false") {
        value = Vec4(word == "true" ? 1 : 0);
        return 1;
    }
    int count = 0;
    for (const std::string& part : Split(word, ',')) {
        const auto number = ParseFloat(part);
        // A part that is no number, or a fifth one, makes the whole word be tried as a colour. If
        // that fails too, the width is 0 and the caller keeps just the text.
        if (!number || count == 4) {
            const auto color = ReadColor(word);
            value = color ? Vec4(color->r, color->g, color->b, color->a) : Vec4(0);
            return color ? 4 : 0;
        }
        value[count++] = *number;
    }
    if (count == 1) {
        value = Vec4(value.x);
    }
    return count;
}

} // namespace

bool Keys::ParseShortForm(std::string_view text, Keys& keys) {
    keys = {};
    Approach usual = Approach::Smooth;
    bool numeric = true;
    const std::vector<std::string> words = SplitWords(text);
    for (const std::string& word : words) {
        const size_t colon = word.find(':');
        // A lone word is taken as a value, even if it is also the name of an approach.
        if (colon == std::string::npos && words.size() > 1) {
            const auto approach = ParseEnum<Approach>(word, true);
            if (!approach) {
                return false;
            }
            (keys.empty() ? usual : keys.keys.back().approach) = *approach;
            continue;
        }
        const auto time = colon == std::string::npos ? 0.0f : ParseFloat(word.substr(0, colon));
        if (!time) {
            return false;
        }
        Key& key = keys.keys.emplace_back(Key{.time = *time, .approach = usual});
        // Without a colon, `colon + 1` wraps round to 0 and the whole word is the value.
        const int width = ReadValue(keys.words.emplace_back(word.substr(colon + 1)), key.value);
        // One key without numbers sets the width to 0 for good, whatever the later keys hold.
        numeric = numeric && width > 0;
        keys.width = numeric ? std::max(keys.width, width) : 0;
    }
    return !keys.empty() && std::ranges::is_sorted(keys.keys, {}, &Key::time);
}

size_t Keys::IndexAt(float time) const {
    // With keys at 0 and 0.3, time 0.1 gives index 0, and so does -1 through the clamp. Of keys
    // with equal times the last is chosen.
    return std::max<ptrdiff_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin() - 1, 0);
}

// There must be at least one key. Before the first key and after the last their values are held.
// In between, the next key's time is greater than `time`, so the division is never by 0.
Vec4 Keys::Evaluate(float time) const {
    const size_t index = IndexAt(time);
    const Key& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time) {
        return from.value;
    }
    const Key& to = keys[index + 1];
    return Mix(from.value, to.value, Shape(to.approach, (time - from.time) / (to.time - from.time)));
}

} // namespace drevan::animation
