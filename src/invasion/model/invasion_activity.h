#pragma once

#include "invasion/server/notice_records.h"

namespace drevan {

/// One entry of the activity log.
struct InvasionActivityNode : InvResActivity {
    /// One of the activity's values; 0 beyond their end.
    int operator[](size_t index) const {
        return additional && index < additional->param.size() ? additional->param[index] : 0;
    }

    /// 0 for a plain line.
    int mainId() const { return additional ? additional->mainId : 0; }
};

using InvasionActivityNodes = std::vector<std::shared_ptr<InvasionActivityNode>>;

/// What has happened in the city since the player last looked.
struct InvasionActivity {
    void ResetActivity() { activity.clear(); }
    /// Appends.
    void SetActivity(const InvasionActivityNodes& nodes) {
        activity.insert(activity.end(), nodes.begin(), nodes.end());
    }
    bool IsActivity() const { return !activity.empty(); }
    void Kick(const InvasionActivityNode& node);

    /// Whether it is a line to read, not something to replay.
    static bool IsValidLogger(const InvasionActivityNode& node) { return !node.text.empty() && node.mainId() == 0; }
    InvasionActivityNodes FindAllLogger() const;
    /// Those to replay, in the order of play.
    InvasionActivityNodes PeekIPVActivity() const;

    InvasionActivityNodes activity;
};

} // namespace drevan
