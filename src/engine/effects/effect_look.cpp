/*
 * Reads effect files into `EffectLook` assets and refuses those whose emitters break the limits on
 * time and particle number. The decoder parses the document, builds the asset through the schemas
 * and validates it before handing it on. Painting and timing code can therefore rely on the limits
 * for decoded effects.
 */
#include "engine/effects/effect_look.h"

#include "engine/archives/archive.h"
#include "engine/archives/decoder.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/render/picture.h"
#include "engine/ui/sprite.h"

namespace drevan {

SCHEMA(Spread, FIELDS(min, max));
SCHEMA(Emitter, FIELDS(kind, sprite, blend, occluded, lit, on, until, delay, count, span, endless, life, plane, at,
                       area, heading, radius, speed, rise, drag, gravity, orbit, slide, size, aspect, grow, stretch,
                       angle, spin, align, flat, slant, color, alpha, fade, heat));
SCHEMA(EffectLook, FIELDS(emitters));

namespace {

constexpr int kMostParticles = 1000;
constexpr float kLongestTime = 60;

// NaN fails both comparisons and so counts as out of range.
bool IsTime(float seconds) {
    return seconds >= 0 && seconds <= kLongestTime;
}

/// Null for a sound emitter.
const char* FaultOf(const Emitter& emitter) {
    if (emitter.kind == Emitter::Kind::Picture && !emitter.sprite) {
        return "it has no sprite";
    }
    // A life must be longer than 0, since a particle's age is measured against it. The negated
    // form refuses NaN as well.
    if (!IsTime(emitter.delay) || !IsTime(emitter.span) || !IsTime(emitter.life.max) ||
        !(emitter.life.min > 0 && emitter.life.min <= emitter.life.max)) {
        return "a time is out of range";
    }
    // An endless emitter starts its next round while particles of earlier ones live. With a span
    // of 2 and a longest life of 5 the overlap is 2.5, so 400 particles make 1000 at once and
    // pass, while 401 do not. A span of 0 gives infinity, which is refused.
    const float overlap = emitter.endless ? std::max(1.0f, emitter.life.max / emitter.span) : 1;
    if (emitter.count < 1 || !(float(emitter.count) * overlap <= kMostParticles)) {
        return "it has no particles, or too many at once";
    }
    return nullptr;
}

std::shared_ptr<Asset> Decode(AssetSource& source) {
    const auto document = layout::ParseDocument(source.name, std::move(source.bytes));
    const auto findAsset = [&](const std::string& name, std::type_index type) {
        return source.archive.Resolve("Effects/Shapes/" + name, type);
    };
    // Checked before the cast to `EffectLook` below.
    if (document->root.tag != "EffectLook") {
        throw DamagedData("it is not an effect");
    }
    const auto look = layout::BuildDataAsset(*document, layout::Library::BuiltIn(), findAsset);
    static_cast<const EffectLook&>(*look).Validate();
    return look;
}

const auto effect = AssetDecoder::For<EffectLook>(".effect", Decode);

} // namespace

bool Spread::ParseShortForm(std::string_view text, Spread& spread) {
    const size_t blank = text.find(' ');
    // For "2" there is no blank, so the whole text is read and serves as both ends.
    const auto low = ParseFloat(text.substr(0, blank));
    const auto high = blank == text.npos ? low : ParseFloat(text.substr(blank + 1));
    // `spread` stays untouched unless both numbers parse.
    if (low && high) {
        spread = {*low, *high};
    }
    return low && high;
}

float Emitter::emissionTime() const {
    // Births are `span / count` apart and the first comes right after the delay: with delay 1,
    // span 2 and count 4 they fall at 1, 1.5, 2 and 2.5. The count must be at least 1.
    return endless ? std::numeric_limits<float>::infinity() : delay + span * float(count - 1) / float(count);
}

void EffectLook::Validate() const {
    for (size_t index = 0; index < emitters.size(); ++index) {
        // Stops at the first fault; emitters are numbered from 1 in the message.
        if (const char* fault = FaultOf(emitters[index])) {
            throw DamagedData(fmt::format("emitter {}: {}", index + 1, fault));
        }
    }
}

} // namespace drevan
