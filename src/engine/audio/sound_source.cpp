/*
 * Turns a cue name into a mixer playback and remembers the playbacks it started, so that volume
 * changes and stops reach them all. The source's own status says what was last asked of it; while
 * that is `Playing`, the newest playback supplies the actual progress.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/cue_sheet.h"
#include "engine/audio/mixer.h"

namespace drevan {

SCHEMA(SoundSource, FIELDS(sheetName, loop, _volume), HANDLERS(Play, Stop));

void SoundSource::SetVolume(float volume) {
    _volume = volume;
    for (const Playback playback : _playbacks) {
        GetService<Mixer>().SetVolume(playback, volume);
    }
}

Playback SoundSource::Play(std::string_view cueName) {
    const auto sheet = CueSheets::Find(sheetName);
    const Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
    // An unknown cue returns before the fader acts, so earlier sounds go on.
    if (!cue) {
        _status = Status::Error;
        return {};
    }
    if (fader) {
        Stop();
    }
    std::erase_if(_playbacks, [](Playback playback) { return !playback.sounding(); });
    // The low bits of such a generator repeat in short cycles, so the choice uses the high ones.
    // From seed 0 the shifted value is 15470, which picks index 2 of three takes.
    _seed = _seed * 1664525u + 1013904223u;
    _playbacks.push_back(GetService<Mixer>().Start({.clip = cue->takes[(_seed >> 16) % cue->takes.size()],
                                                    .volume = _volume,
                                                    .loop = loop,
                                                    .fadeInSeconds = fader ? fader->inMilliseconds / 1000.0f : 0}));
    _cueName = cue->name;
    _status = Status::Playing;
    return _playbacks.back();
}

void SoundSource::Stop() {
    for (const Playback playback : _playbacks) {
        GetService<Mixer>().Stop(playback, fader ? fader->outMilliseconds / 1000.0f : 0);
    }
    _status = Status::Stop;
}

SoundSource::Status SoundSource::status() const {
    if (_status != Status::Playing) {
        return _status;
    }
    // `Playing` is set only after a playback was added, so the list is not empty here.
    const Playback::Status last = _playbacks.back().status();
    if (last == Playback::Status::Removed) {
        return Status::PlayEnd;
    }
    return last == Playback::Status::Prep ? Status::Prep : Status::Playing;
}

void SoundSource::OnDestroy() {
    for (const Playback playback : _playbacks) {
        playback.Stop();
    }
}

} // namespace drevan
