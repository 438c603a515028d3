#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registered_link.h"

namespace drevan {

class SceneObject;
struct BattleInfo;
struct QuestParam;
struct SessionSetting;
struct UnitTables;

/// What a quest battle asks of the quests, whose tables hold its waves, its enemies and its trophies. The battle names
/// no mode: the quests register the link (`QuestBattleLink::Maker`) from their own source file, and a run without them
/// has none, so that no quest battle is built.
class QuestBattleLink {
public:
    using Maker = RegisteredLink<QuestBattleLink>::Maker;
    /// Null when none was registered.
    static QuestBattleLink* Get() { return RegisteredLink<QuestBattleLink>::Get(); }

    virtual ~QuestBattleLink() = default;

    /// The waves and enemies of quest `questId` of group `groupIndex` for `battle`, whose raid gives its boss the
    /// raid's values; the enemies are built with `units`. Null when the tables lack a row or a setting.
    virtual std::shared_ptr<QuestParam> LoadQuestParam(int groupIndex, int questId,
                                                       const std::vector<SessionSetting>& sessions,
                                                       const BattleInfo& battle, const UnitTables& units) const = 0;
    /// Whether the quest has every row and setting that `LoadQuestParam` needs, found without building it.
    virtual bool CanLoadQuestParam(int questId, const std::vector<SessionSetting>& sessions) const = 0;
    /// The ability that the quest group lays on each of its battles; 0 for none.
    virtual int GroupBattleEffect(int questGroupId) const = 0;
    /// The trophies of the battle's quest that the player has not won yet, in the quest's order.
    virtual std::vector<int> OpenTrophyIds(const BattleInfo& battle) const = 0;

    /// The name of the battle's quest as the battle's menu shows it: an event quest's own, "Chapter #001 - 3" for a
    /// story quest, a raid's quest's; none when it is not known.
    virtual std::optional<std::string> QuestName(const BattleInfo& battle) const = 0;
    /// Shows the trophies of the battle's quest, won or not, on `panel`, the quests' trophy panel.
    virtual void ShowTrophies(SceneObject& panel, const BattleInfo& battle) const = 0;
};

} // namespace drevan
