#include "shell/header/marquee.h"
#include "shell/header/user_info_manager.h"
#include "shell/player/player_data.h"
#include "shell/shared_objects_marquee.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_user_info.h"

namespace drevan {
namespace {

UserInfo& Bar() {
    return UserInfoManager::Instance().GetUserInfo();
}

} // namespace

UserData& UserInfoHubPart::UserInfoData() const {
    return PlayerHub().playerData->userData;
}

void UserInfoHubPart::SetUserInfoData(const UserData& userData) {
    PlayerHub().playerData->userData = userData;
    UpdateUserInfo();
}

void UserInfoHubPart::UpdateUserInfo() {
    if (UserInfoManager::IsExist()) {
        Bar().SetData(PlayerHub().playerData->userData);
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
