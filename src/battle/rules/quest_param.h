#pragma once

#include <memory>
#include <string>
#include <vector>

namespace drevan {

class BGData;
class CharaParam;

/// The waves of one quest, ready to be fought.
struct QuestParam {
    /// One wave and its stage.
    struct SessionInfo {
        /// The stage of a `SessionInfo` or `PvPInfo` row, with no enemies.
        template <class Row>
        static SessionInfo CreateSessionInfo(const Row& row) {
            return {{}, row.bgID, row.bgmId, row.skyboxID, row.shadowX, row.shadowY, row.shadowColor};
        }
        BGData CreateBgData() const;

        /// In slot order.
        std::vector<std::shared_ptr<CharaParam>> enemyInfos;
        int bgID = 0;
        int bgmID = 0;
        int skyboxID = -1;
        int shadowX = 0;
        int shadowY = 0;
        std::string shadowColor;
    };

    int GetMaxSessionIndex() const { return int(sessionInfos.size()) - 1; }

    std::vector<SessionInfo> sessionInfos;
};

} // namespace drevan
