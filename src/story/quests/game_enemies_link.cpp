#include "shell/shared_objects_master_data.h"
#include "story/quests/master/quest_master_holder.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

/// Answers the units with the enemies of the hub's quest tables.
class QuestEnemiesLink final : public GameEnemiesLink {
public:
    const MasterTable<EnemyUnitInfo>* Enemies() const override {
        const auto& quests = MasterDataHub().questMasterHolder;
        return quests ? &quests->enemies : nullptr;
    }
};

const GameEnemiesLink::Maker enemies{
    []() -> std::unique_ptr<GameEnemiesLink> { return std::make_unique<QuestEnemiesLink>(); }};

} // namespace
} // namespace drevan
