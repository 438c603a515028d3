/*
 * Keeps the time of one effect. Starting it picks emitters from the looks and gives each an
 * emission with a seed, an age and a cut-off; every running frame ages the emissions and drops the
 * finished ones, and once none is left the effect loops or releases its object. Emissions point
 * into the looks, so they have to be cleared whenever the looks are replaced or let go.
 */
#include "engine/effects/lumo_instance.h"

#include "engine/effects/lumo_system.h"
#include "engine/render/prepared_textures.h"
#include "engine/ui/sprite.h"

namespace drevan {

SCHEMA(LumoInstance,
       FIELDS(DrawLayer, Opacity, PlaySpeed, IsLoop, IsAutoRelease, AdditionalScale, _looks, _tint, _triggerTints,
              _size, _caption),
       HANDLERS(Play, Stop, KickTrigger));

namespace {

bool Lists(const std::vector<int>& triggers, int number) {
    return std::ranges::find(triggers, number) != triggers.end();
}

} // namespace

void LumoInstance::Play() {
    _emissions.clear();
    _stopped = false;
    Start(std::nullopt);
}

void LumoInstance::Stop() {
    _emissions.clear();
    _stopped = true;
}

void LumoInstance::KickTrigger(int number) {
    if (number >= 1 && number <= std::ssize(_triggerTints)) {
        _tint = _triggerTints[number - 1];
    }
    // This comes before Start, or emissions begun by the same number could be cut at age 0. An
    // endless emission of age 2.5 gets the cut-off 2.5 and lasts until its last particles are
    // gone. Looping ends too, as the effect would otherwise begin again.
    for (Emission& emission : _emissions) {
        if (Lists(emission.emitter->until, number)) {
            emission.cutOff = std::min(emission.cutOff, emission.age);
            IsLoop = false;
        }
    }
    Start(number);
}

uint32_t LumoInstance::TriggerValid() const {
    uint32_t mask = 0;
    const auto mark = [&mask](int number) {
        // Trigger 3 sets bit 2, the value 4. Numbers outside 1 to 32 have no bit in the mask and
        // are skipped.
        if (number >= 1 && number <= 32) {
            mask |= 1u << (number - 1);
        }
    };
    for (size_t i = 0; i < _triggerTints.size(); ++i) {
        mark(int(i) + 1);
    }
    for (const auto& look : _looks) {
        for (const Emitter& emitter : look->emitters) {
            std::ranges::for_each(emitter.on, mark);
            std::ranges::for_each(emitter.until, mark);
        }
    }
    return mask;
}

void LumoInstance::SetLook(std::shared_ptr<EffectLook> look) {
    _looks = {std::move(look)};
    Play();
}

void LumoInstance::PreparePictures() const {
    for (const auto& look : _looks) {
        for (const Emitter& emitter : look->emitters) {
            if (emitter.sprite) {
                PreparedTextures::Shared().Prepare(emitter.sprite->texture);
            }
        }
    }
}

void LumoInstance::Unload() {
    Stop();
    _looks.clear();
}

void LumoInstance::Start(std::optional<int> trigger) {
    for (const auto& look : _looks) {
        for (const Emitter& emitter : look->emitters) {
            const auto runsForEver = [&](const Emission& each) {
                return each.emitter == &emitter && std::isinf(each.cutOff);
            };
            // An emitter that already runs without end is not started a second time, while limited
            // emissions may overlap.
            if ((trigger ? Lists(emitter.on, *trigger) : emitter.on.empty()) &&
                std::ranges::none_of(_emissions, runsForEver)) {
                _emissions.push_back({&emitter, LumoSystem::NextSeed(), 0, emitter.emissionTime()});
                _stopped = false;
            }
        }
    }
}

void LumoInstance::OnFrame() {
    // Stop leaves no emissions either, so without this test a stopped effect would pass for an
    // ended one and be looped or destroyed.
    if (_stopped || PlaySpeed <= 0) {
        return;
    }
    for (Emission& emission : _emissions) {
        emission.age += LumoSystem::frameTime() * PlaySpeed;
    }
    std::erase_if(_emissions, [](const Emission& emission) { return emission.finished(); });
    if (!_emissions.empty()) {
        return;
    }
    if (IsLoop) {
        Play();
    } else if (IsAutoRelease) {
        Destroy(object());
    }
}

} // namespace drevan
