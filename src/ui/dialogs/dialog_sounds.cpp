/*
 * Maps opening, closing and confirming to effects of the `UiSoundLink`, so that windows share one
 * choice; closing plays `Cancel`.
 */
#include "ui/dialogs/dialog_sounds.h"

#include "ui/widgets/ui_sound_link.h"

namespace drevan::DialogSounds {

void PlayOpen() {
    UiSoundLink::Play(UiSoundLink::Effect::WindowOpen);
}

void PlayClose() {
    UiSoundLink::Play(UiSoundLink::Effect::Cancel);
}

void PlayOk() {
    UiSoundLink::Play(UiSoundLink::Effect::Ok);
}

} // namespace drevan::DialogSounds
