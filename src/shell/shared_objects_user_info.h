#pragma once

namespace drevan {

class UserData;

/// The player's line of the header bar (shared_objects_header.cpp; the player's data, units/player/player_data.cpp). A
/// part of the hub: see `UserInfoHub()`.
struct UserInfoHubPart {
    UserData& UserInfoData() const;
    void SetUserInfoData(const UserData& userData);
    void UpdateUserInfo();
    void EnableUserInfo(bool isEnable);
};

/// The hub as `UserInfoHubPart`: include this header alone where a file needs no more of the hub.
UserInfoHubPart& UserInfoHub();

} // namespace drevan
