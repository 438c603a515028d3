#include "api/login/login_bonus.h"

namespace drevan {

SCHEMA(LoginBonusItem, FIELDS(category, id, level, amount));
SCHEMA(LoginBonusReward, FIELDS(day, item));
SCHEMA(CLoginBonus, FIELDS(loginBonusCategory, title, body, bannerURL, priority, count, reward, titleTextureURL));
SCHEMA(SupporterBonus, FIELDS(body));

} // namespace drevan
