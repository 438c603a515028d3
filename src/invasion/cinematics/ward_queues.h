#pragma once

#include "invasion/cinematics/pv_manager.h"

namespace drevan {

/// Keeps a few events of the event table playing on wards of its pool, each on another ward, until the cinematics
/// stop: after each event the next one goes to another ward whenever one is free.
class InvasionPVManager::AsyncWardTaskQueue : public std::enable_shared_from_this<AsyncWardTaskQueue> {
public:
    explicit AsyncWardTaskQueue(InvasionPVTaskQueue::IInvasionPVManager* ipv = nullptr) : m_IPV(ipv) {}
    virtual ~AsyncWardTaskQueue() = default;

    /// How many events play at once.
    virtual int MaxPlayCount() const = 0;
    virtual std::span<const int> EventIds() const = 0;
    /// Whether the ward belongs in the pool.
    virtual bool IsAdditive(const WardData& wardData) const = 0;

    void Clear();
    void AddWardData(const WardData& wardData);
    /// Plays as many events as it may; false with an empty pool.
    bool Run();
    /// One event on a ward drawn from the pool; false with an empty pool. `later` draws from the decor's stream.
    bool Play(bool later = false);
    /// After the event on that ward has ended.
    void Replay(int endPlayingId);

    const std::vector<int>& Wards() const { return m_Wards; }
    const std::vector<int>& WardsPlaying() const { return m_WardsPlayingList; }

private:
    InvasionPVTaskQueue::IInvasionPVManager* m_IPV;
    std::vector<int> m_Wards;
    std::vector<int> m_WardsPlayingList;
};

/// The best ward of one side.
class InvasionPVManager::AsyncWardActivationTaskQueue : public AsyncWardTaskQueue {
public:
    using AsyncWardTaskQueue::AsyncWardTaskQueue;
    int MaxPlayCount() const override { return 1; }
    bool IsAdditive(const WardData& wardData) const override;
    virtual InvasionSide GetAffiliation() const = 0;
};

class InvasionPVManager::AsyncAllyWardActivationTaskQueue final : public AsyncWardActivationTaskQueue {
public:
    static constexpr int EventId[] = {14};
    using AsyncWardActivationTaskQueue::AsyncWardActivationTaskQueue;
    std::span<const int> EventIds() const override { return EventId; }
    InvasionSide GetAffiliation() const override;
};

class InvasionPVManager::AsyncOpponentWardActivationTaskQueue final : public AsyncWardActivationTaskQueue {
public:
    static constexpr int EventId[] = {19};
    using AsyncWardActivationTaskQueue::AsyncWardActivationTaskQueue;
    std::span<const int> EventIds() const override { return EventId; }
    InvasionSide GetAffiliation() const override;
};

/// Free wards that are neither side's best; more at once at a higher graphics level.
class InvasionPVManager::AsyncWardLivelyTaskQueue final : public AsyncWardTaskQueue {
public:
    static constexpr int EventId[] = {4, 5};
    using AsyncWardTaskQueue::AsyncWardTaskQueue;
    int MaxPlayCount() const override;
    std::span<const int> EventIds() const override { return EventId; }
    bool IsAdditive(const WardData& wardData) const override;
};

} // namespace drevan
