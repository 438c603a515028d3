#include "gacha/gacha_lineup.h"

#include "shell/shared_objects_gacha.h"
#include "units/player/player_data_call.h"

namespace drevan {

/// The login's answer lists the gachas on offer as the lineup keeps them.
const RegisteredRecord<LoginGachaRecord>::Maker<GashaDataList> loginGachas;

GachaBonus GachaLineup::DequeueGashaBonus() {
    GachaBonus bonus = gachaBonus.at(0);
    gachaBonus.pop_front();
    return bonus;
}

GachaLineup& Gachas() {
    return *GachaHub().gachaLineup;
}

} // namespace drevan
