#include "sandbox/title/login_bonus.h"

#include <chrono>

#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/player/presents.h"

namespace drevan::sandbox {
namespace {

constexpr int kTotal = 1, kMonthly = 7;

struct LoginBonusState {
    int lastDay = 0;
    int totalDays = 0;
    int daysThisMonth = 0;
};
STORED(LoginBonusState, lastDay, totalDays, daysThisMonth);

std::chrono::year_month MonthOf(int day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return date.year() / date.month();
}

const Json& Sheets(World& world) {
    return world.tables().Document("LoginBonusSheets");
}

Goods GiftOf(const Json& sheet, int day) {
    const Json& gifts = sheet.at("gifts");
    const Json& gift = gifts.at(static_cast<std::size_t>(day - 1) % gifts.size());
    return {gift.at(0), gift.at(1), gift.at(2)};
}

int CountOn(const Json& sheet, Account& account) {
    const auto& state = account.State<LoginBonusState>();
    if (sheet.at("category") == kTotal) {
        return state.totalDays;
    }
    return MonthOf(state.lastDay) == MonthOf(account.world().today()) ? state.daysThisMonth : 0;
}

std::string TitleKey(const Json& sheet) {
    return "SV_BONUS_" + sheet.at("name").get<std::string>();
}

/// The monthly sheet has the month's days; the total one the round that the player is in.
Json SheetJson(const Json& sheet, Account& account) {
    World& world = account.world();
    const int count = CountOn(sheet, account);
    const bool monthly = sheet.at("category") == kMonthly;
    const auto lastOfMonth = (MonthOf(world.today()) / std::chrono::last).day();
    const int days = static_cast<int>(monthly ? static_cast<unsigned>(lastOfMonth) : sheet.at("gifts").size());
    const int first = std::max(count - 1, 0) / days * days + 1;

    Json rewards = Json::array();
    for (int day = first; day < first + days; ++day) {
        rewards.push_back({{"day", day}, {"item", Json::array({GiftOf(sheet, day)})}});
    }
    return {
        {"loginBonusCategory", sheet.at("category")},
        {"title", world.Text(TitleKey(sheet))},
        {"priority", sheet.at("priority")},
        {"count", count},
        {"reward", rewards},
        {"titleTextureURL", world.Url(world.language() + "/title/" + sheet.at("name").get<std::string>() + ".png")}};
}

/// False when today has been counted already.
bool CountToday(Account& account) {
    auto& state = account.State<LoginBonusState>();
    const int today = account.world().today();
    if (today <= state.lastDay) {
        return false;
    }
    state.daysThisMonth = MonthOf(today) == MonthOf(state.lastDay) ? state.daysThisMonth + 1 : 1;
    ++state.totalDays;
    state.lastDay = today;
    return true;
}

Json Collect(Call& call) {
    Account& account = call.account();
    Json advanced = Json::array();
    if (CountToday(account)) {
        for (const Json& sheet : Sheets(call)) {
            SendPresent(account, GiftOf(sheet, CountOn(sheet, account)), TitleKey(sheet));
            advanced.push_back(SheetJson(sheet, account));
        }
    }
    return {{"loginBonus", advanced}, {"loginBonusCategoryList", {kTotal, kMonthly}}};
}

template <int category>
Json Look(Call& call) {
    for (const Json& sheet : Sheets(call)) {
        if (sheet.at("category") == category) {
            return {{"loginBonus", SheetJson(sheet, call.account())}};
        }
    }
    throw Refusal(Failure, "there is no such sheet");
}

const Route routes[] = {
    {"login/loginbonus/get", Collect},
    {"login/loginbonus/getTotalCount", Look<kTotal>},
    {"login/loginbonus/getMonthlyCount", Look<kMonthly>},
};

/// It has had today's bonus, and so comes home without one.
const AccountShare ranked("ranked", [](Account& account) {
    account.State<LoginBonusState>() = {.lastDay = account.world().today(), .totalDays = 13, .daysThisMonth = 1};
});

} // namespace

void SetLoginRecord(Account& account, int goBackDays, std::optional<int> totalDays, std::optional<int> daysThisMonth) {
    auto& state = account.State<LoginBonusState>();
    state.lastDay = account.world().today() - goBackDays;
    state.totalDays = std::max(totalDays.value_or(state.totalDays), 0);
    state.daysThisMonth = std::max(daysThisMonth.value_or(state.daysThisMonth), 0);
}
} // namespace drevan::sandbox
