/*
 * Shows a panel by activating its object and playing its alpha animation, and makes the panel's
 * and the reflector's methods available as handlers.
 */
#include "title/tutorial/tutorial_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/animation/all_alpha_animation.h"

namespace drevan {

SCHEMA(TutorialDialog, FIELDS(_alphaAnim), OPTIONAL_FIELDS(_textBody, _image), HANDLERS(Open, Close));
SCHEMA(TutorialReflector, FIELDS(reflector), HANDLERS(SetActive));

void TutorialDialog::Open() {
    object().SetActive(true);
    _alphaAnim->SetData(nullptr);
    _alphaAnim->Play(false);
}

} // namespace drevan
