/*
 * Spreads a server notice over the player's counters and the achievement popups, and tells the
 * popups about scene changes. Both methods check that the popup manager exists before they ask for
 * its instance.
 */
#include "api/records.h"
#include "results/achievements/popup_achievement_manager.h"
#include "shell/shared_objects_notices.h"
#include "units/player/player_data.h"

namespace drevan {

void NoticeHubPart::UpdateNotice(std::shared_ptr<drevan::UpdateNotice> notice) {
    if (!notice) {
        return;
    }
    updateNotice = notice;
    // A negative count leaves the player's value alone, while 0 is written and so clears it. The
    // two counts below follow the same rule.
    if (notice->presentBoxCount >= 0) {
        Player().SetNotReceivedPresentData(notice->presentBoxCount);
    }
    if (notice->hasReceiveFriend >= 0) {
        Player().ReceiveFriendData(notice->hasReceiveFriend);
    }
    if (notice->achieveRewardCount >= 0) {
        Player().SetAchievementNum(notice->achieveRewardCount);
    }
    if (!notice->clearedAchieveIdList.empty() && PopupAchievementManager::IsExist()) {
        PopupAchievementManager::Instance().RegisterPopup(notice->clearedAchieveIdList);
    }
}

void NoticeHubPart::OnNextScene(const std::string& sceneName) {
    if (PopupAchievementManager::IsExist()) {
        PopupAchievementManager::Instance().CheckUpdateNotice(sceneName);
    }
}

} // namespace drevan
