#pragma once

#include <string>
#include <vector>

namespace drevan {

class Response_home_login;

/// What a login brings (home/login_hub_part.cpp). A part of the hub: see `LoginHub()`.
class LoginHubPart {
public:
    void ApplyGetPlayerData(const Response_home_login& res);
    void InheritOperation(const std::string& newUserId, const std::string& newUuid);
    void SetLoginBonusList(std::vector<int> categories) { loginBonusCategoryList = std::move(categories); }
    bool IsExistMonthlyLoginBonus() const;

private:
    std::vector<int> loginBonusCategoryList;
};

/// The hub as `LoginHubPart`: include this header alone where a file needs no more of the hub.
LoginHubPart& LoginHub();

} // namespace drevan
