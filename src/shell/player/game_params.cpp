/*
 * Names the fields of the server's number tables, with GameParams nesting the other four.
 */
#include "shell/player/game_params.h"

namespace drevan {

SCHEMA(MixParams, FIELDS(baseDrevanBonusCoefficient, sameTypeBonusCoefficient));
SCHEMA(ShopParams, FIELDS(expandMaxUnit, expandMaxFriend));
SCHEMA(PalyerParams, FIELDS(secondPerPvPTicket, maxFriendPoint));
SCHEMA(FriendParams, FIELDS(maxFriendRequest, maxFriendReceive));
// `friend` is a C++ keyword and cannot name a member, hence the separate wire name.
SCHEMA(GameParams, FIELDS(mix, player, shop), FIELD_AS(friends, "friend"));

} // namespace drevan
