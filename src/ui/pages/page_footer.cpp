/*
 * Forwards each static footer operation to the private virtual hook of the registered footer, and
 * does nothing while none is registered.
 */
#include "ui/pages/page_footer.h"

#include "engine/scene/scene_object.h"

namespace drevan {

SCHEMA(FooterCampaignData, FIELDS(eventText, priority, releaseUtcTime, expireUtcTime));

Ref<SceneObject> PageFooter::FooterObj() {
    // `Instance` throws without a registered footer, so the check comes first and the caller gets
    // an empty reference.
    if (!IsExist()) {
        return {};
    }
    return &Instance().footerObject();
}

void PageFooter::SetClickFlash(TopSceneMode, Callback<void()> onChangeFooter) {
    if (IsExist()) {
        Instance().ArmClickFlash(std::move(onChangeFooter));
    }
}

void PageFooter::SetClickSimultaneousFlash(Callback<void()> onChangeFooter) {
    if (IsExist()) {
        Instance().ArmClickSimultaneousFlash(std::move(onChangeFooter));
    }
}

void PageFooter::NextMove() {
    if (IsExist()) {
        Instance().MoveNext();
    }
}

void PageFooter::ButtonCallbackStart(TopSceneMode mode) {
    if (IsExist()) {
        Instance().StartButton(mode);
    }
}

} // namespace drevan
