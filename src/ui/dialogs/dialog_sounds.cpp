#include "ui/dialogs/dialog_sounds.h"

#include "assets/sound/sound_manager.h"

namespace drevan::DialogSounds {

void PlayOpen() {
    Sound().PlaySeWindowOpen();
}

void PlayClose() {
    Sound().PlaySeCancel();
}

void PlayOk() {
    Sound().PlaySeOk();
}

} // namespace drevan::DialogSounds
