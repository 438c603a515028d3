#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/drops/drop_item.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/chara_status.h"
#include "data/run/scene_names.h"
#include "driver/client.h"
#include "driver/command.h"

#include <fmt/format.h>

#include <algorithm>

namespace drevan::drive {
namespace {

// Once the player may act, every standing enemy of the wave falls as if struck, so that it leaves its drops.
bool FellWave() {
    if (!BattleManager::IsExist()) {
        return false;
    }
    BattleManager& battle = BattleManager::Instance();
    if (battle.CurrentState() != BattleManager::State::PlayerControl) {
        return false;
    }
    for (const Ref<BattleActor>& enemy : battle.charaManager()->GetActors(PlayerSide::Second)) {
        if (enemy->charaStatus()->GetHp() > 0) {
            enemy->charaStatus()->hpNode.SetHp(0);
            battle.UpdateDeadActor(enemy, -1, false, false);
        }
    }
    return true;
}

void WaitForBattle(Client& client, const Line& line) {
    if (!client.WaitUntil(Client::Patience(line), [] { return BattleManager::IsExist(); })) {
        throw Failure("no battle is running");
    }
}

// Wins the running quest battle without the many turns it takes: the battle itself plays its waves, its win and the
// hand-over to the result scene, with what was really dropped and earned.
void WinBattle(Client& client, const Line& line) {
    WaitForBattle(client, line);
    const bool won = client.WaitUntil(Client::Patience(line) * 4, [] {
        FellWave();
        return SceneNames::IsScene(SceneNames::Result);
    });
    if (!won) {
        throw Failure("the battle did not reach its result");
    }
}

const Command
    battleFell("battle-fell [within=TIME]",
               "lets every standing enemy of the wave fall once the player may act, and waits for the wave to end",
               [](Client& client, const Line& line) {
                   WaitForBattle(client, line);
                   if (!client.WaitUntil(Client::Patience(line), [] { return FellWave(); })) {
                       throw Failure("the player never came to act");
                   }
                   const bool fallen = client.WaitUntil(Client::Patience(line), [] {
                       return !BattleManager::IsExist() ||
                              BattleManager::Instance().CurrentState() != BattleManager::State::PlayerControl;
                   });
                   if (!fallen) {
                       throw Failure("the wave did not end");
                   }
               });

// The drop boxes that stand on the field, as the fallen enemies left them.
void ExpectDrops(Client& client, const Line& line) {
    const auto count = [] {
        return BattleManager::IsExist() ? std::ranges::count_if(BattleManager::Instance().dropItems,
                                                                [](const Ref<DropItem>& drop) { return bool(drop); })
                                        : 0;
    };
    const long wanted = ReadInt(line.words[0].text);
    if (!client.WaitUntil(Client::Patience(line), [&] { return count() == wanted; })) {
        throw Failure(fmt::format("{} drops stand on the field", count()));
    }
}

const Command expectDrops("expect-drops N [within=TIME]", "waits until that many drop boxes stand on the field",
                          ExpectDrops);

const Command battleWon("battle-won [within=TIME]",
                        "lets every enemy of each wave fall, and the battle play its win up to the result scene",
                        WinBattle);

} // namespace
} // namespace drevan::drive
