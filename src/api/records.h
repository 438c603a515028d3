#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/schema.h"

namespace drevan {

/// Base of the requests of a signed-in player. It starts out with the present identity.
///
/// Of any request only texts, 32- and 64-bit integers and floats are sent, and an optional one only when it is set.
struct QvApiRequestBase {
    QvApiRequestBase();

    std::optional<std::string> accessKey;
    std::optional<std::string> uuid;
    std::optional<std::string> userId;
    RECORD(QvApiRequestBase);
};

/// The badge counters. A negative one leaves its badge as it is.
struct UpdateNotice {
    int isActive = 0;
    int achieveRewardCount = 0;
    std::vector<int> clearedAchieveIdList;
    int presentBoxCount = 0;
    int hasReceiveFriend = 0;
    int canGetPvPReward = 0;
    RECORD(UpdateNotice);
};

/// Base of every response. Responses are read on a worker thread, so their records must be plain data.
struct QvApiResponseBase {
    using UpdateNotice = drevan::UpdateNotice;

    /// The result code, in decimal.
    std::string res;
    /// JSON that goes with some codes, such as an `ErrorInfo_maintenance`.
    std::string info;
    int serverUtcTime = 0;
    std::optional<UpdateNotice> updateNotice;
    RECORD(QvApiResponseBase);
};

/// The `info` of a maintenance answer.
struct ErrorInfo_maintenance {
    std::string message;
    RECORD(ErrorInfo_maintenance);
};

/// The `info` of an answer that asks for a newer version.
struct ErrorInfo_store {
    std::string store;
    RECORD(ErrorInfo_store);
};

} // namespace drevan
