#include "battle/flow/battle_standby.h"

#include "shell/shared_objects.h"

namespace drevan {

SCHEMA(BattleStandby);

void BattleStandby::OnBegin() {
    Hub().OnChangeScene(SceneNames::BattleStandby, SceneNames::BattleMain);
}

} // namespace drevan
