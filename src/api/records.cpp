/*
 * Defines the schema fields common to the server calls, and fills each new request with the
 * identity known when it is built.
 */
#include "api/records.h"

#include "api/user_auth_info.h"

namespace drevan {

SCHEMA(QvApiRequestBase, FIELDS(accessKey, uuid, userId));
SCHEMA(UpdateNotice,
       FIELDS(isActive, achieveRewardCount, clearedAchieveIdList, presentBoxCount, hasReceiveFriend, canGetPvPReward));
SCHEMA(QvApiResponseBase, FIELDS(res, info, serverUtcTime, updateNotice));
SCHEMA(ErrorInfo_maintenance, FIELDS(message));
SCHEMA(ErrorInfo_store, FIELDS(store));

QvApiRequestBase::QvApiRequestBase() {
    if (QvApi::HasAuthInfo()) {
        const UserAuthInfo& identity = QvApi::AuthInfo();
        // Before the first login there is no key, and `accessKey` then keeps its initial value
        // instead of taking an empty string.
        if (!identity.accessKey.empty()) {
            accessKey = identity.accessKey;
        }
        uuid = identity.uuid;
        userId = identity.userId;
    }
}

} // namespace drevan
