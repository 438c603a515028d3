/*
 * Gathers what has to be present before the battle scene opens, working from the current battle's
 * hand-over. The units of the player and of the remaining waves go into one resource, which is
 * packed first; the drop models and the stages are added to the same list. The hook ties the class
 * to the battle scene, so nothing here calls it directly.
 */
#include "assets/ondemand/on_demand_list.h"
#include "battle/drops/drop_item_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/party.h"
#include "battle/flow/pvp_battle_link.h"
#include "battle/presentation/backgrounds/bg_data.h"
#include "battle/presentation/models/battle_model_manager.h"
#include "battle/rules/quest_param.h"
#include "units/enums/item_kind.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan::OnDemand {
namespace {

/// Every model, voice, portrait, drop box and stage that the coming battle shows, from its first wave to its last.
class OnDemandListBattle : public OnDemandListBase {
public:
    std::shared_ptr<IOnDemand> GetAssetBundleLists() override {
        const BattleInfo& info = CurrentBattle();
        const std::shared_ptr<QuestParam> quest = info.GetQuestParam();
        const int first = info.startSession;
        // Both ends are included: a battle resumed at wave 1 with a last index of 3 lists waves 1,
        // 2 and 3, but not wave 0. Without a quest the last index is 0.
        const int last = quest ? quest->GetMaxSessionIndex() : 0;

        CharaResource units;
        units.Register(BattleInfo::CreatePlayerParty()->partyMember, CharaResource::Attr::AllModel);
        for (int index = first; index <= last; ++index) {
            units.Register(info.CreateTargetSessionEnemyParty(quest.get(), index)->partyMember,
                           CharaResource::Attr::AllModel);
        }
        auto packed = std::make_shared<PackedOnDemand>();
        packed->Packed(units);
        for (const auto& [model, category] : DropItemInfo::GetDropItemModelId()) {
            packed->Add(BattleModelManager::GetRegisterName(category));
        }

        if (info.IsPvP()) {
            const PvPBattleLink* pvp = PvPBattleLink::Get();
            if (const auto stage = pvp ? pvp->Stage() : std::nullopt) {
                packed->Packed(QuestParam::SessionInfo::CreateSessionInfo(*stage).CreateBgData());
            }
        } else if (quest) {
            // There may be fewer stages than waves, so the loop also stops at the end of the stage
            // list; later waves add no stage.
            for (int index = first; index <= last && index < std::ssize(quest->sessionInfos); ++index) {
                packed->Packed(quest->sessionInfos.at(size_t(index)).CreateBgData());
            }
        }
        return packed;
    }
};

const Hook<OnDemandListBattle> battle(SceneNames::BattleMain);

} // namespace
} // namespace drevan::OnDemand
