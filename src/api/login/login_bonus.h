#pragma once

#include <string>
#include <vector>

#include "api/sever_item_data.h"
#include "engine/core/schema.h"

namespace drevan {

enum class LoginBonusCategory { Total = 1, Continuous, Beginners, Events, ComeBack, Monthly = 7, Max };

struct LoginBonusItem {
    int category = 0;
    int id = 0;
    int level = 0;
    int amount = 0;
    RECORD(LoginBonusItem);
};

/// What one day of a login bonus gives.
struct LoginBonusReward {
    int day = 0;
    std::vector<LoginBonusItem> item;
    RECORD(LoginBonusReward);
};

/// A sheet of daily rewards, and how far the player has come on it.
struct CLoginBonus {
    /// Whether there is anything to show of it.
    bool HasStamps() const { return count > 0 && !reward.empty(); }

    LoginBonusCategory loginBonusCategory = {};
    std::string title;
    std::string body;
    std::string bannerURL;
    int priority = 0;
    int count = 0;
    std::vector<LoginBonusReward> reward;
    std::string titleTextureURL;
    RECORD(CLoginBonus);
};

/// One day of the login-bonus record of the player data.
struct LoginBonusItemData {
    int id = 0;
    int days = 0;
    int openType = 0;
    /// As the server sends an item; `ItemData(item)` gives what screens ask of it.
    SeverItemData item;
    RECORD(LoginBonusItemData);
};

/// The login-bonus record of the player data. The home data keeps it; the bonus sheets come by their own call.
struct LoginBonusData {
    int id = 0;
    int totalDays = 0;
    std::string resource;
    std::string title;
    std::vector<LoginBonusItemData> itemDatas;
    RECORD(LoginBonusData);
};

/// A word to the game's supporters that may come with the login bonus.
struct SupporterBonus {
    std::string body;
    RECORD(SupporterBonus);
};

} // namespace drevan
