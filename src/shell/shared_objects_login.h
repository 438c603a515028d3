#pragma once

#include <string>
#include <vector>

namespace drevan {

struct PlayerDataResponse;

/// What a login brings (home/login_hub_part.cpp). A part of the hub: see `LoginHub()`.
class LoginHubPart {
public:
    /// Any answer that brings the whole player data: the player data call's, a purchase's, a recovery's.
    void ApplyGetPlayerData(const PlayerDataResponse& res);
    void InheritOperation(const std::string& newUserId, const std::string& newUuid);
    void SetLoginBonusList(std::vector<int> categories) { loginBonusCategoryList = std::move(categories); }
    bool IsExistMonthlyLoginBonus() const;

private:
    std::vector<int> loginBonusCategoryList;
};

/// The hub as `LoginHubPart`: include this header alone where a file needs no more of the hub.
LoginHubPart& LoginHub();

} // namespace drevan
