// Commands that listen to the music.

#include "assets/sound/sound_manager.h"
#include "driver/client.h"
#include "driver/command.h"
#include "engine/audio/sound_source.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

/// The playing of the music, 0 for none.
int PlayingBgm() {
    // The hub is asked for first, because `ManagerHub()` is used only once it exists; the manager
    // in it may still be missing after that. Both cases count as silence, so a command can wait
    // through them.
    if (!HubExists() || !ManagerHub().soundManager) {
        return 0;
    }
    for (const Ref<SoundSource>& source : ManagerHub().soundManager->object().GetComponents<SoundSource>()) {
        // The sheet's name tells music from the other sources on the same object. The id is that
        // of the playback, not of the cue, which is how a restart of the same music can be
        // noticed.
        if (source->sheetName == "QV_BGM" && source->sounding()) {
            return source->lastPlayback().id;
        }
    }
    return 0;
}

void ExpectBgm(Client& client, const Line& line) {
    // Lasts between commands, and each check that passes replaces it, so `kept` compares with the
    // check just before and not with the first. If the last check saw playback 41 and the same cue
    // now sounds as playback 42, `kept` fails.
    static int remembered = 0;
    const int cueId = ReadInt(line.words[0].text);
    if (!client.WaitUntil(Client::Patience(line), [&] { return Sound().GetPlayingBGMId() == cueId; })) {
        throw Failure(fmt::format("the music is {}", Sound().GetPlayingBGMId()));
    }
    // Read only after the wait, when the wanted music is the current one; before that, the id
    // could belong to the music it follows.
    const int playing = PlayingBgm();
    if (line.Has("kept") && playing != remembered) {
        throw Failure("the music was started again");
    }
    remembered = playing;
}

/// A character's voice sounding: a source of a sheet that the sound manager holds for a speaker.
bool VoiceSounding() {
    if (!HubExists() || !ManagerHub().soundManager) {
        return false;
    }
    const SoundManager& sound = *ManagerHub().soundManager;
    for (const Ref<SoundSource>& source : sound.object().GetComponents<SoundSource>()) {
        // Music and jingles sound from sources on this same object, so sounding alone is not
        // enough: the manager must also hold the source's sheet as a loaded cue sheet.
        if (source->sounding() && sound.IsLoadedCueSheet(source->sheetName)) {
            return true;
        }
    }
    return false;
}

const Command expectVoice("expect-voice [within=TIME]", "waits until a character's voice is heard",
                          [](Client& client, const Line& line) {
                              if (!client.WaitUntil(Client::Patience(line), [] { return VoiceSounding(); })) {
                                  throw Failure("no voice is heard");
                              }
                          });

/// The cue of the jingle that sounds, empty for none.
std::string SoundingJingle() {
    // Finds the jingle as `PlayingBgm` finds the music, by its sheet, but answers with the cue's
    // name, since the command compares names.
    if (HubExists() && ManagerHub().soundManager) {
        for (const Ref<SoundSource>& source : ManagerHub().soundManager->object().GetComponents<SoundSource>()) {
            if (source->sheetName == "QV_JINGLE" && source->sounding()) {
                return source->cueName();
            }
        }
    }
    return {};
}

const Command expectJingle("expect-jingle CUE [within=TIME]", "waits until that jingle sounds, by its cue's name",
                           [](Client& client, const Line& line) {
                               const std::string& cue = line.words[0].text;
                               if (!client.WaitUntil(Client::Patience(line), [&] { return SoundingJingle() == cue; })) {
                                   // Asked once more for the message, and kept in a variable so
                                   // that the test for silence and the name shown come from the
                                   // same moment.
                                   const std::string sounding = SoundingJingle();
                                   throw Failure(sounding.empty() ? "no jingle sounds" : "the jingle is " + sounding);
                               }
                           });

const Command expectBgm("expect-bgm ID [kept] [within=TIME]",
                        "waits until that music plays; with `kept`, it must be the same playing as at the last check",
                        ExpectBgm);

} // namespace
} // namespace drevan::drive
