/*
 * Ties the draw request and its answer to their field names, and builds the request from the
 * button that was pressed.
 */
#include "gacha/gasha_calls.h"

namespace drevan {

SCHEMA(Request_gasha_Play, FIELDS(mode, drawNum, category, gachaNo, gachaDrawId, gachaDrawToken));
SCHEMA(Response_gasha_Play, FIELDS(gachaItems, gachaBonus, units, attachments, jewel, purchaseJewel, coin, friendPoint,
                                   items, gachaDrawToken, isEnableReviewInduction, gachas, eventMessage));

Request_gasha_Play::Request_gasha_Play(const GashaData& gasha, GashaMode pressed, std::string token)
    : mode(int(pressed)), category(int(gasha.category)), gachaNo(gasha.no), gachaDrawToken(std::move(token)) {
    // A mode without a button, such as Max, keeps -1 for both drawNum and gachaDrawId.
    if (const GashaButtonData* button = gasha.button(pressed)) {
        drawNum = button->drawNum;
        gachaDrawId = button->gachaDrawId;
    }
}

} // namespace drevan
