/*
 * Defines which fields of the login-bonus records the schema knows; a new member has to be added
 * to its list here too.
 */
#include "api/login/login_bonus.h"

namespace drevan {

SCHEMA(LoginBonusItem, FIELDS(category, id, level, amount));
SCHEMA(LoginBonusReward, FIELDS(day, item));
SCHEMA(CLoginBonus, FIELDS(loginBonusCategory, title, body, bannerURL, priority, count, reward, titleTextureURL));
SCHEMA(SupporterBonus, FIELDS(body));
SCHEMA(LoginBonusItemData, FIELDS(id, days, openType, item));
SCHEMA(LoginBonusData, FIELDS(id, totalDays, resource, title, itemDatas));

} // namespace drevan
