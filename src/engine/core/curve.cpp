/*
 * Evaluates curves and colour gradients from keys sorted by time, and reads both from a short text
 * form. Parsing and `AddKey` share the rule that times never decrease, since `KeyAfter` finds the
 * surrounding keys by binary search. Code that fills `keys` directly must keep that order too.
 */
#include "engine/core/curve.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cmath>

namespace drevan {

// The order of the fields is also their order in the short form: `time:value`, or all four parts.
SCHEMA(CurveKey, FIELDS(time, value, inTangent, outTangent));
SCHEMA(Curve, FIELDS(keys));
SCHEMA(GradientKey, FIELDS(time, color));
SCHEMA(ColorGradient, FIELDS(keys));

namespace {

/// Reads each word of the text as a key whose fields are set apart by ":". False for a word that is not one.
template <class Key>
bool ParseKeys(std::string_view text, std::vector<Key>& keys) {
    const auto fields = Key::StaticSchema().fields();
    keys.clear();
    for (const std::string& word : SplitWords(text)) {
        const auto parts = Split(word, ':');
        if (parts.size() != 2 && parts.size() != fields.size()) {
            return false;
        }
        Key& key = keys.emplace_back();
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!ParseValue(*fields[i].type, fields[i].In(&key), parts[i])) {
                return false;
            }
        }
    }
    // Keys out of order make the text unreadable, but equal times pass. After a failure, `keys`
    // keeps what was read so far.
    return std::ranges::is_sorted(keys, {}, &Key::time);
}

/// The first key after `time`.
template <class Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

void Straighten(std::vector<CurveKey>& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Both tangents facing a segment get its slope: from (0, 1) to (2, 5) that is 2. Keys at
        // the same time get 0 instead of a division by zero.
        keys[i - 1].outTangent = keys[i].inTangent = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    Straighten(curve.keys);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

bool Curve::ParseShortForm(std::string_view text, Curve& curve) {
    constexpr std::string_view kLinear = "linear";
    const bool linear = text.starts_with(kLinear);
    const bool readable = ParseKeys(text.substr(linear ? kLinear.size() : 0), curve.keys);
    if (linear) {
        Straighten(curve.keys);
    }
    return readable;
}

void Curve::AddKey(CurveKey key) {
    // A key goes after those with the same time, so of several the one added last holds from that
    // time on.
    keys.insert(KeyAfter(keys, key.time), key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const CurveKey& a = next[-1];
    const CurveKey& b = *next;
    // An infinite tangent makes a step: the earlier value holds until the next key. It also keeps
    // infinity out of the formula below.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    // Above zero, because `a.time <= time < b.time` holds here.
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // This is a cubic Hermite curve, with tangents in value per second. From (0, 0) to (2, 4) with
    // both tangents 2, time 0.5 gives t = 0.25 and 0.625 + 0.375 = 1, as on a straight line.
    return Mix(a.value, b.value, t * t * (3 - 2 * t)) + span * t * u * (a.outTangent * u - b.inTangent * t);
}

bool ColorGradient::ParseShortForm(std::string_view text, ColorGradient& gradient) {
    return ParseKeys(text, gradient.keys);
}

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return kWhite;
    }
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }
    // The two times differ here, since the earlier is at most `time` and the later is above it.
    return Mix(next[-1].color, next->color, Unlerp(next[-1].time, next->time, time));
}

} // namespace drevan
