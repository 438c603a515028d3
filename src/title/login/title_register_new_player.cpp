/*
 * Runs the stored callback before the base page's own back handling.
 */
#include "title/login/title_register_new_player.h"

namespace drevan {

SCHEMA(TitleRegisterNewPlayer);

void TitleRegisterNewPlayer::BackKeyClose() {
    _onBack();
    Super::BackKeyClose();
}

} // namespace drevan
