/*
 * Passes the hub's calls on to the one header bar that `UserInfoManager` holds. The marquee's
 * members go through the free functions of `Marquee`, which serve callers without the hub too.
 * Setting data or text is skipped while no manager exists; switching the bar or the marquee on or
 * off goes straight to the instance.
 */
#include "shell/header/marquee.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_marquee.h"
#include "shell/shared_objects_user_info.h"

namespace drevan {
namespace {

UserInfo& Bar() {
    return UserInfoManager::Instance().GetUserInfo();
}

} // namespace

void UserInfoHubPart::UpdateUserInfo() {
    if (UserInfoManager::IsExist()) {
        Bar().SetData(UserInfoData());
    }
}

void UserInfoHubPart::EnableUserInfo(bool isEnable) {
    Bar().Enabled(isEnable);
}

void MarqueeHubPart::SetMarquee(const std::string& text) {
    Marquee::Set(text);
}

void MarqueeHubPart::SetMarquee(const std::vector<std::string>& texts) {
    Marquee::Set(texts);
}

void MarqueeHubPart::MarqueeEnable() {
    Marquee::Enable();
}

void MarqueeHubPart::MarqueeDisable() {
    Marquee::Disable();
}

namespace Marquee {

void Set(const std::string& text) {
    // Without a manager the text is dropped, not kept for later, so it has to be set again once
    // the header exists.
    if (UserInfoManager::IsExist()) {
        Bar().SetMarqueeText(text);
    }
}

void Set(const std::vector<std::string>& texts) {
    if (UserInfoManager::IsExist()) {
        Bar().SetMarqueeText(texts);
    }
}

void Enable() {
    Bar().MarqueeEnable();
}

void Disable() {
    Bar().MarqueeDisable();
}

} // namespace Marquee

} // namespace drevan
