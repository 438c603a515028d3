/*
 * Names the fields that the tutorial's requests and replies carry, including the lent parties.
 */
#include "title/tutorial/tutorial_calls.h"

#include "units/master/player_unit_info.h"

namespace drevan {

SCHEMA(Request_tutorial_AvatarInfo, FIELDS(avatarUnitId, avatarUnitName));
SCHEMA(TutorialPartyInfo, FIELDS(step, deck));
SCHEMA(Response_tutorial, FIELDS(step, deck));

} // namespace drevan
