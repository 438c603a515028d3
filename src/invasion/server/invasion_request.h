#pragma once

#include "api/records.h"

namespace drevan {

/// Base of the requests about an event. It starts out naming the present one.
struct InvasionRequest : QvApiRequestBase {
    InvasionRequest();

    int invasionId;
    RECORD(InvasionRequest, QvApiRequestBase);
};

} // namespace drevan
