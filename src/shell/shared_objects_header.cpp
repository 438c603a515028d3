#include "shell/header/user_info_manager.h"
#include "shell/player/player_data.h"
#include "shell/shared_objects.h"

namespace drevan {
namespace {

UserInfo& Bar() {
    return UserInfoManager::Instance().GetUserInfo();
}

} // namespace

UserData& SharedObjects::UserInfoData() const {
    return playerData->userData;
}

void SharedObjects::SetUserInfoData(const UserData& userData) {
    playerData->userData = userData;
    UpdateUserInfo();
}

void SharedObjects::UpdateUserInfo() {
    if (UserInfoManager::IsExist()) {
        Bar().SetData(playerData->userData);
    }
}

void SharedObjects::EnableUserInfo(bool isEnable) {
    Bar().Enabled(isEnable);
}

void SharedObjects::SetMarquee(const std::string& text) {
    if (UserInfoManager::IsExist()) {
        Bar().SetMarqueeText(text);
    }
}

void SharedObjects::SetMarquee(const std::vector<std::string>& texts) {
    if (UserInfoManager::IsExist()) {
        Bar().SetMarqueeText(texts);
    }
}

void SharedObjects::MarqueeEnable() {
    Bar().MarqueeEnable();
}

void SharedObjects::MarqueeDisable() {
    Bar().MarqueeDisable();
}

} // namespace drevan
