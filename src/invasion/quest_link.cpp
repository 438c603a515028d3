/*
 * Gives the quest code its view of the hub's invasion: ids, event quest groups, raids and a jump
 * to an event. Nothing is cached, so two calls can differ when the invasion changes between them.
 * The lists are new vectors that the caller owns, but the quest groups in them are shared with the
 * invasion model.
 */
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/server/raid_data.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_event_link.h"

namespace drevan {
namespace {

/// Answers the quests from the hub's invasion, as it stands when they ask.
class HubQuestEventLink final : public QuestEventLink {
public:
    int InvasionId() const override { return Invasion().GetInvasionId(); }
    int SelectedWardNumber() const override { return Invasion().GetSelectedWardNumber(); }

    std::vector<std::shared_ptr<QuestGroupData>> EventQuests() const override {
        return SharedInvasion() ? Invasion().GetEventQuests() : std::vector<std::shared_ptr<QuestGroupData>>{};
    }

    std::shared_ptr<QuestGroupData> EventQuest(int groupId) const override {
        return SharedInvasion() ? Invasion().GetEventQuest(groupId) : nullptr;
    }

    // Flattens the groups of the found wards into one list, ward after ward. Duplicates are not
    // removed: a group returned by two wards appears twice.
    std::vector<std::shared_ptr<QuestGroupData>> WardEventQuests() const override {
        std::vector<std::shared_ptr<QuestGroupData>> groups;
        for (const auto& ward : Invasion().SearchWardData(EventCategory::QuestEvent, -1, true)) {
            std::ranges::copy(ward->GetEventGroup(true), std::back_inserter(groups));
        }
        return groups;
    }

    // Each entry copies the raid's hit points and percentage at this moment, so a caller must ask
    // again to see later damage. Without a shared invasion the list is empty.
    std::vector<QuestRaid> Raids() const override {
        std::vector<QuestRaid> raids;
        if (SharedInvasion()) {
            for (const auto& raid : Invasion().GetRaidList()) {
                raids.push_back({raid->raidId, raid->raidStatus.hp, raid->GetHpPercent()});
            }
        }
        return raids;
    }

    // Without a navigator the request is dropped, not kept for later.
    void TransitToEvent(EventCategory category, int eventGroupId, int eventQuestId) override {
        if (InvasionNavigator::IsExist()) {
            InvasionNavigator::Instance().TransitToInvasion(category, eventGroupId, eventQuestId);
        }
    }
};

const QuestEventLink::Maker quests{
    []() -> std::unique_ptr<QuestEventLink> { return std::make_unique<HubQuestEventLink>(); }};

} // namespace
} // namespace drevan
