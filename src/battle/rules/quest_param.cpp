/*
 * Makes a wave's background data from its background and skybox ids.
 */
#include "battle/rules/quest_param.h"

#include "battle/presentation/backgrounds/bg_data.h"

namespace drevan {

BGData QuestParam::SessionInfo::CreateBgData() const {
    return {bgID, skyboxID};
}

} // namespace drevan
