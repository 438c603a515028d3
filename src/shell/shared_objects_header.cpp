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
    if (UserInfoManager::IsExist()) {
        Bar().SetMarqueeText(text);
    }
}

void MarqueeHubPart::SetMarquee(const std::vector<std::string>& texts) {
    if (UserInfoManager::IsExist()) {
        Bar().SetMarqueeText(texts);
    }
}

void MarqueeHubPart::MarqueeEnable() {
    Bar().MarqueeEnable();
}

void MarqueeHubPart::MarqueeDisable() {
    Bar().MarqueeDisable();
}

} // namespace drevan
