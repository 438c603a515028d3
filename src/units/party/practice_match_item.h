#pragma once

#include "units/party/area_fight_opponents.h"
#include "units/party/practice_match_opponent.h"

#include <memory>

namespace drevan {

class AreaFightLeaderParam;

namespace PracticeMatch {

/// One opponent of a practice-match tab, with the standing that the answer gave them.
struct MatchItem {
    MatchItem() = default;
    MatchItem(PracticeMatchUtility::MatchOpponent dispType, std::shared_ptr<AreaFightLeaderParam> leader,
              const ServerMatchItem& entry, int index)
        : DispType(dispType), Index(index), m_Leader(std::move(leader)), m_OpponentData(entry.opponent) {
        m_OpponentData.player = entry.player;
    }

    const std::shared_ptr<AreaFightLeaderParam>& LeaderData() const { return m_Leader; }
    const AreaFightOpponentMatch& OpponentData() const { return m_OpponentData; }
    const AreaFightUserData& UserData() const { return m_OpponentData.player; }

    PracticeMatchUtility::MatchOpponent DispType = PracticeMatchUtility::MatchOpponent::Standard;
    /// Its place in the answer, from 0.
    int Index = 0;

private:
    std::shared_ptr<AreaFightLeaderParam> m_Leader;
    AreaFightOpponentMatch m_OpponentData;
};

} // namespace PracticeMatch

} // namespace drevan
