/*
 * Plays the stored effect id through the shared manager, replacements included.
 */
#include "assets/sound/button_se.h"

#include "assets/sound/sound_manager.h"

namespace drevan {

SCHEMA(ButtonSe, FIELDS(_playSeId), HANDLERS(PlaySe));

void ButtonSe::PlaySe() {
    Sound().PlaySe(_playSeId);
}

} // namespace drevan
