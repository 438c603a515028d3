/*
 * Registers the message's two strings as its schema fields.
 */
#include "ui/widgets/counter_reward.h"

namespace drevan {

SCHEMA(CounterReward, FIELDS(subject, body));

} // namespace drevan
