#pragma once

#include "api/transport/api_adapter.h"
#include "engine/net/http.h"

// The slow steps of a call. They touch no state of the game, and run off the main thread: the form on a worker, the
// answer on the network thread as it comes.
namespace drevan::ApiAdapter {

struct Answer {
    InternalResultCode code = InternalResultCode::Success;
    std::shared_ptr<QvApiResponseBase> response = nullptr;
};

/// The fields, then "postHash", which is encrypted even when they are not.
HttpFields MakePostForm(const Fields& fields, bool encrypt);

/// A body that is not whole cipher blocks is a success without a record.
Answer DeserializeResponse(std::string_view body, bool encrypted, Reader read);

} // namespace drevan::ApiAdapter
