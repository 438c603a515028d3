/*
 * Registers the fields of the three login bonus responses by the names their structs declare.
 */
#include "home/bonus/login_bonus_calls.h"

namespace drevan {

SCHEMA(Response_login_loginbonus_get, FIELDS(loginBonus, supporterBonus, loginBonusCategoryList));
SCHEMA(Response_login_loginbonus_getTotalCount, FIELDS(loginBonus));
SCHEMA(Response_login_loginbonus_getMonthlyCount, FIELDS(loginBonus));

} // namespace drevan
