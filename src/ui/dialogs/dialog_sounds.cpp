#include "ui/dialogs/dialog_sounds.h"

namespace drevan::DialogSounds {

void PlayOpen() {
    // TODO(sound): with a hub, Hub().soundManager->PlaySeWindowOpen()
}

void PlayClose() {
    // TODO(sound): with a hub, Hub().soundManager->PlaySeCancel()
}

} // namespace drevan::DialogSounds
