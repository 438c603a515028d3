#include "title/title_front.h"

#include "engine/core/build_info.h"
#include "engine/core/format.h"
#include "engine/device/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lookup.h"

namespace drevan {

SCHEMA(TitleFront, FIELDS(_version, _notice), HANDLERS(ShowNotice));

void TitleFront::ShowNotice(bool shown) {
    _notice->SetActive(shown);
}

void TitleFront::OnBegin() {
    _version->SetText(Format(TextLookup::Find("TITLE_VERSION").value(), BuildInfo::Version()));
}

void TitleFront::OnFrame() {
    if (Input::backPressed()) {
        ShowNotice(false);
    }
}

} // namespace drevan
