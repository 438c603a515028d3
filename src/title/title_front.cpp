/*
 * Starts the API client, makes a start-up call with empty callbacks, and puts the client's version
 * on the screen. ShowNotice shows or hides the notice, and the back key hides it.
 */
#include "title/title_front.h"

#include "api/login/login.h"
#include "api/user_auth_info.h"
#include "engine/core/format.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lookup.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(TitleFront, FIELDS(_version, _notice), HANDLERS(ShowNotice));

void TitleFront::ShowNotice(bool shown) {
    _notice->SetActive(shown);
}

void TitleFront::OnBegin() {
    // A cover left from before is reset; without one there is nothing to do.
    if (const auto cover = TransitionManager::Existing()) {
        cover->Init();
    }
    QvApi::Initialize();
    // TODO(title): the pages for each result, and the login.
    QvApi::Boot_Startup({}, {});
    _version->SetText(Format(TextLookup::Find("TITLE_VERSION").value(), QvApi::APP_Ver()));
}

void TitleFront::OnFrame() {
    if (Input::backPressed()) {
        ShowNotice(false);
    }
}

} // namespace drevan
