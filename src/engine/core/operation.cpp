/*
 * Keeps callbacks until the work ends, then runs each under its own guard, so that one's exception
 * does not stop the rest.
 */
#include "engine/core/operation.h"

#include "engine/core/log.h"

namespace drevan {

void Operation::Then(Callback<void()> callback) {
    if (_done) {
        callback();
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

void Operation::Finish() {
    _done = true;
    _progress = 1;
    // Emptying the list first means a second Finish calls nobody again.
    for (const auto& callback : std::exchange(_callbacks, {})) {
        Guarded("an operation's callback", callback);
    }
}

void Operation::Fail(std::string error) {
    if (!_done) {
        // failed() tests for a non-empty text, so an empty one needs a substitute.
        _error = error.empty() ? "failed" : std::move(error);
        Finish();
    }
}

} // namespace drevan
