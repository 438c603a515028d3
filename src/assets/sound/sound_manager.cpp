/*
 * Plays music, effects and jingles from three fixed sheets, each with a source of its own.
 * Initialize opens the sheets and then applies the saved volumes; before that there are no
 * sources, and requests play nothing. An id is looked up in the sheet's table and played by its
 * cue name. The named effects go through PlayAlone, which cuts the others first, while PlaySe
 * sounds over them.
 */
#include "assets/sound/sound_manager.h"

#include "assets/sound/cue_info.h"
#include "data/save/save_data.h"
#include "engine/audio/cue_sheet.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"
#include "ui/widgets/ui_sound_link.h"

namespace drevan {
namespace {

constexpr int kBgmFadeMilliseconds = 200;

/// Effects that, asked for by number, are played as another.
constexpr std::pair<SeId, SeId> kSeReplacements[] = {
    {SeId::SE_BAT_06, SeId::SE_BAT_05}, {SeId::SE_BAT_12, SeId::SE_BAT_11}, {SeId::SE_BAT_20, SeId::SE_BAT_19},
    {SeId::SE_BAT_22, SeId::SE_BAT_21}, {SeId::SE_BAT_26, SeId::SE_BAT_27}, {SeId::SE_BAT_30, SeId::SE_BAT_29},
};

// Its manager is not initialized here, so it has no sources and every request falls through to an
// empty Playback.
struct Silence : Service {
    SoundManager manager;
};

/// Sounds the ui's windows and widgets with the hub's manager.
class SoundManagerUiLink final : public UiSoundLink {
public:
    // The manager is looked up for each effect, so the link stays valid when the hub comes or
    // goes.
    void PlayEffect(Effect effect) override {
        SoundManager& sound = Sound();
        switch (effect) {
        case Effect::WindowOpen: sound.PlaySeWindowOpen(); break;
        case Effect::Cancel: sound.PlaySeCancel(); break;
        case Effect::Ok: sound.PlaySeOk(); break;
        case Effect::Swipe: sound.PlaySeSwipe(); break;
        case Effect::ResultCountDown: sound.PlaySeResultCountDown(); break;
        }
    }
};

const UiSoundLink::Maker uiSounds{
    []() -> std::unique_ptr<UiSoundLink> { return std::make_unique<SoundManagerUiLink>(); }};

} // namespace

SCHEMA(SoundManager);

SoundManager& Sound() {
    return HubExists() && ManagerHub().soundManager ? *ManagerHub().soundManager : GetService<Silence>().manager;
}

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

// The source is added even if the sheet cannot be registered. The id table then stays empty, and
// playing by id does nothing.
void SoundManager::FixedSheet::Open(SceneObject& owner, const std::string& sheetName) {
    source = owner.AddComponent<SoundSource>();
    source->sheetName = sheetName;
    if (CueInfo::RegisterBuiltIn(sheetName, {})) {
        const auto sheet = CueSheets::Find(sheetName);
        for (const Cue& cue : sheet->cues) {
            cueNames[cue.id] = cue.name;
        }
    }
}

// Negative ids such as None (-1) and ids the sheet lacks give an empty Playback.
Playback SoundManager::FixedSheet::Play(int cueId) const {
    const auto found = cueNames.find(cueId);
    return cueId >= 0 && source && found != cueNames.end() ? source->Play(found->second) : Playback();
}

void SoundManager::FixedSheet::Stop() const {
    if (source) {
        source->Stop();
    }
}

void SoundManager::FixedSheet::SetVolume(float volume) const {
    if (source) {
        source->SetVolume(volume);
    }
}

// Sheets opened before an exception stay usable; the steps after it, the saved volumes among them,
// are skipped.
void SoundManager::Initialize() {
    try {
        AudioInitialize();
    } catch (const std::exception& error) {
        Log::Warning("sound is not fully set up: {}", error.what());
    }
}

void SoundManager::AudioInitialize() {
    _se.Open(object(), "QV_SE");
    _bgm.Open(object(), "QV_BGM");
    _bgm.source->fader = {kBgmFadeMilliseconds, kBgmFadeMilliseconds};
    _bgm.source->loop = true;
    _jingle.Open(object(), "QV_JINGLE");
    _jingle.source->fader = {0, 0};

    // The volumes come last because a sheet without a source ignores SetVolume.
    const SaveData& save = SaveData::Get();
    SetBgmVolume(save.GetBGMVolume());
    SetSeVolume(save.GetSEVolume());
    SetCvVolume(save.GetCVVolume());
}

void SoundManager::SetBgmVolume(float volume) {
    bgmVolume = volume;
    _bgm.SetVolume(volume);
}

void SoundManager::SetSeVolume(float volume) {
    seVolume = volume;
    _jingle.SetVolume(volume);
    _se.SetVolume(volume);
}

// Passing -1 does not silence the music, as the sheet ignores negative ids; StopBgm does that.
void SoundManager::PlayBgm(int bgmId) {
    if (bgmId != GetPlayingBGMId()) {
        _bgm.Play(bgmId);
    }
}

void SoundManager::StopBgm() {
    _bgm.Stop();
}

int SoundManager::GetPlayingBGMId() const {
    if (_bgm.source && _bgm.source->sounding()) {
        // The source knows only the cue's name, so the table is searched backwards. If two ids
        // share a name, the lower one is returned.
        for (const auto& [id, name] : _bgm.cueNames) {
            if (name == _bgm.source->cueName()) {
                return id;
            }
        }
    }
    return -1;
}

// SE_BAT_06 is 28 and is played as SE_BAT_05, 27. The replacement goes straight to the sheet and
// is not itself looked up again.
Playback SoundManager::PlaySe(int seId) {
    for (const auto& [requested, played] : kSeReplacements) {
        if (seId == static_cast<int>(requested)) {
            return _se.Play(static_cast<int>(played));
        }
    }
    return _se.Play(seId);
}

Playback SoundManager::PlaySe(std::string_view cueName) {
    return _se.source ? _se.source->Play(cueName) : Playback();
}

void SoundManager::StopSe() {
    _se.Stop();
}

void SoundManager::PlayAlone(SeId seId) {
    _se.Stop();
    // A Playback id of 0 means that nothing started; the effect remembered before is then kept.
    if (_se.Play(static_cast<int>(seId)).id != 0) {
        _lastPlayCueId = static_cast<int>(seId);
    }
}

void SoundManager::PlaySeResultCountDown() {
    _se.Stop();
    PlaySe(SeId::SE_HOM_10);
}

void SoundManager::PlayJingle(JingleInfoId infoId, float stopTime, int fadeOutTime) {
    if (!_jingle.source) {
        return;
    }
    _jingle.Stop();
    // The fade-out stays on the source until a later jingle sets another.
    _jingle.source->fader = {0, fadeOutTime};
    _jingle.Play(static_cast<int>(infoId));
    if (stopTime > 0) {
        StartRoutine(StopJingleAfter(stopTime));
    }
}

Routine SoundManager::StopJingleAfter(float playTime) {
    co_await Seconds(playTime);
    StopJingle();
}

void SoundManager::StopJingle() {
    _jingle.Stop();
}

} // namespace drevan
