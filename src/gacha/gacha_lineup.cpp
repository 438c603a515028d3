#include "gacha/gacha_lineup.h"

#include "shell/shared_objects_gacha.h"

namespace drevan {

GachaBonus GachaLineup::DequeueGashaBonus() {
    GachaBonus bonus = gachaBonus.at(0);
    gachaBonus.pop_front();
    return bonus;
}

GachaLineup& Gachas() {
    return *GachaHub().gachaLineup;
}

} // namespace drevan
