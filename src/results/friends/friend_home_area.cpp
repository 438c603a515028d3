#include "results/friends/friend_manager.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/page_navigator.h"

namespace drevan {
namespace {

// The friend list, which the header's friend button opens.
const HomeArea::Maker friendArea({
    .mode = TopSceneMode::FriendTop,
    .present = [] { return bool(AreaPanel<FriendManager>()); },
    .enter =
        [] {
            const Ref<FriendManager> friends = AreaPanel<FriendManager>();
            if (!friends || !PageNavigator::IsExist()) {
                return;
            }
            friends->CreateFirstPage();
            PageNavigator::Instance().TransitTo(transit::Friend_ListManager);
            friends->InitRequest();
        },
    .leave =
        [] {
            if (const Ref<FriendManager> friends = AreaPanel<FriendManager>()) {
                friends->Close();
            }
        },
});

// A goal leads to the friends' top as the header's button does; a new day on the way in or out of the list sends
// the player back to the title.
const PageEntry::Maker friendPage({
    .page = transit::Friend_ListManager,
    .reach =
        [](const AchievementInfo&) {
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().TransitToFriendTop();
            }
        },
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});

} // namespace
} // namespace drevan
