#pragma once

#include "api/gateway.h"

namespace drevan::QvApi {

template <class Response>
using ResponseCallback = Callback<void(std::shared_ptr<Response>)>;

/// A completion that hands a success to `done`, and anything else to `failed`.
template <class Response>
CodeCallback<Response> OnSuccess(ResponseCallback<Response> done, Callback<void()> failed = {}) {
    return [done, failed](ResponseCode code, std::shared_ptr<Response> response) {
        if (code == ResponseCode::SUCCESS) {
            done(std::move(response));
        } else {
            failed();
        }
    };
}

/// The same, but `apply` takes the answer first. Without a `done`, the answer is dropped.
template <class Response, class Apply>
CodeCallback<Response> ApplyOnSuccess(Apply apply, ResponseCallback<Response> done, Callback<void()> failed = {}) {
    return OnSuccess<Response>(
        [apply, done](std::shared_ptr<Response> response) {
            if (done) {
                apply(*response);
                done(std::move(response));
            }
        },
        std::move(failed));
}

} // namespace drevan::QvApi
