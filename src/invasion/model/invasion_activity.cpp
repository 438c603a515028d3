/*
 * Removes replayed entries from the activity log and picks out its readable and replayable ones.
 */
#include "invasion/model/invasion_activity.h"

#include "invasion/cinematics/activity.h"

namespace drevan {

// Matches by address, so an equal copy removes nothing.
void InvasionActivity::Kick(const InvasionActivityNode& node) {
    std::erase_if(activity, [&](const auto& entry) { return entry.get() == &node; });
}

// Filters a copy; the log keeps its entries.
InvasionActivityNodes InvasionActivity::FindAllLogger() const {
    InvasionActivityNodes lines = activity;
    std::erase_if(lines, [](const auto& node) { return !IsValidLogger(*node); });
    return lines;
}

InvasionActivityNodes InvasionActivity::PeekIPVActivity() const {
    return IPV::Activity::ParsePVActivity(activity);
}

} // namespace drevan
