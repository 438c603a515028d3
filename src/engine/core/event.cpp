/*
 * Calls by name the handlers that a layout bound, and logs a name the target lacks.
 */
#include "engine/core/event.h"

namespace drevan {

void EventBase::InvokeBoundCalls(const std::type_info* valueType, const void* value) const {
    // Loops over a copy, since a handler may change `boundCalls`.
    for (const BoundCall& call : std::vector(boundCalls)) {
        if (call.target && !call.target->CallHandler(call.handler, {call.argument, valueType, value})) {
            Log::Error("{} lists no handler {}", call.target->schema().name(), call.handler);
        }
    }
}

} // namespace drevan
