/*
 * Names the fields of the footer records; the shop's two appear in both.
 */
#include "shell/player/footer_message_data.h"

namespace drevan {

SCHEMA(FooterMessageData, FIELDS(invasion, story, team, gacha, shop, shopDetailList));
SCHEMA(ShopButtonAndCampaign, FIELDS(shop, shopDetailList));

} // namespace drevan
