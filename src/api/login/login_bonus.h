#pragma once

#include <string>
#include <vector>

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

/// A word to the game's supporters that may come with the login bonus.
struct SupporterBonus {
    std::string body;
    RECORD(SupporterBonus);
};

} // namespace drevan
