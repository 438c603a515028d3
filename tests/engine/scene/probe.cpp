/*
 * Names the probe's fields and its handler for the schema, and empties the shared trace whenever
 * it is read.
 */
#include "engine/scene/probe.h"

#include "engine/core/strings.h"

namespace drevan {

SCHEMA(Probe, FIELDS(number, others, onPicked), HANDLERS(SetNumber));

std::string SceneTest::Trace() {
    return Join(std::exchange(Probe::trace, {}), " ");
}

} // namespace drevan
