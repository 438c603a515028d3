/*
 * Keeps a limited number of ward events playing on the map at once. AddWardData fills the waiting
 * list and Run starts the first events; as each one ends, its callback reaches Replay, which
 * starts the next. Play moves a ward from m_Wards to m_WardsPlayingList and Replay moves it back.
 * The derived queues decide which wards qualify.
 */
#include "invasion/cinematics/ward_queues.h"

#include "engine/core/random.h"
#include "invasion/model/invasion_info.h"
#include "shell/graphics_level.h"

namespace drevan {

void InvasionPVManager::AsyncWardTaskQueue::Clear() {
    m_Wards.clear();
    m_WardsPlayingList.clear();
}

void InvasionPVManager::AsyncWardTaskQueue::AddWardData(const WardData& wardData) {
    m_Wards.push_back(wardData.wardNumber);
}

bool InvasionPVManager::AsyncWardTaskQueue::Run() {
    if (m_Wards.empty()) {
        return false;
    }
    // Taken before the loop, since each Play shortens m_Wards: with a limit of 3 and 2 wards, 2
    // are started.
    const int count = std::min(MaxPlayCount(), int(m_Wards.size()));
    for (int i = 0; i < count; ++i) {
        Play();
    }
    return true;
}

bool InvasionPVManager::AsyncWardTaskQueue::Play(bool later) {
    if (m_Wards.empty() || !m_IPV) {
        return false;
    }
    // The first events are drawn from the game's source as the map opens; those that follow one another while the
    // player stays come from the decor's, so that the time spent on the map changes nothing that a battle draws.
    using Draw = int (*)(int, int);
    const Draw draw = later ? Draw(&Random::Decor::Range) : Draw(&Random::Range);
    // The ward is drawn before the event.
    const auto drawn = m_Wards.begin() + draw(0, int(m_Wards.size()));
    const int ward = *drawn;
    const auto ids = EventIds();
    const int eventId = ids[size_t(draw(0, int(ids.size())))];
    // The callback holds the queue weakly, so an event that outlives the queue ends without
    // starting another.
    const std::weak_ptr<AsyncWardTaskQueue> self = weak_from_this();
    m_IPV->PlayEvent(eventId, std::make_shared<InvasionPVActivity::IPVActivityEmpty>(0, ward), [self, ward] {
        if (const auto queue = self.lock()) {
            queue->Replay(ward);
        }
    });
    m_WardsPlayingList.push_back(ward);
    m_Wards.erase(drawn);
    return true;
}

void InvasionPVManager::AsyncWardTaskQueue::Replay(int endPlayingId) {
    if (const auto playing = std::ranges::find(m_WardsPlayingList, endPlayingId); playing != m_WardsPlayingList.end()) {
        m_WardsPlayingList.erase(playing);
    }
    // The next ward is drawn before the ended one returns, so a ward does not follow itself while
    // others wait. If 3 ends with 2 and 5 waiting, 2 or 5 plays; with none waiting, the first Play
    // fails and the second plays 3 again.
    const bool played = Play(true);
    m_Wards.push_back(endPlayingId);
    if (!played) {
        Play(true);
    }
}

bool InvasionPVManager::AsyncWardActivationTaskQueue::IsAdditive(const WardData& wardData) const {
    const InvasionInfo& invasion = Invasion();
    if (invasion.IsPreparation()) {
        return false;
    }
    // Any side but Human is compared with the Drevan best ward.
    const int best =
        GetAffiliation() == InvasionSide::Human ? invasion.HumanBestWardNumber : invasion.DrevanBestWardNumber;
    return wardData.wardNumber == best;
}

InvasionSide InvasionPVManager::AsyncAllyWardActivationTaskQueue::GetAffiliation() const {
    return Invasion().GetAffiliation();
}

InvasionSide InvasionPVManager::AsyncOpponentWardActivationTaskQueue::GetAffiliation() const {
    return Invasion().GetEnemyAffiliation();
}

int InvasionPVManager::AsyncWardLivelyTaskQueue::MaxPlayCount() const {
    return GraphicsLevel::GetInvasionWardLivly();
}

bool InvasionPVManager::AsyncWardLivelyTaskQueue::IsAdditive(const WardData& wardData) const {
    const InvasionInfo& invasion = Invasion();
    // Leaves out the best ward of both sides, which the activation queues accept.
    return wardData.IsFreeSpace() && !invasion.IsPreparation() && wardData.wardNumber != invasion.HumanBestWardNumber &&
           wardData.wardNumber != invasion.DrevanBestWardNumber;
}

} // namespace drevan
