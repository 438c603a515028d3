#include "home/home_scene.h"
#include "shell/player/footer_message_data.h"
#include "shell/shared_objects_home.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/page_entries.h"

namespace drevan {
namespace {

// The first button leads to the invasion's top, which is this game's home, and marks itself once that is up.
const FooterEntry::Maker homeEntry({
    .slot = 0,
    .mode = TopSceneMode::HomeTop,
    .icon = "home",
    .key = "HO_FOOTER_HOME",
    .campaign =
        [] {
            const auto& messages = HomeHub().eventMassageData;
            return messages ? messages->invasion : std::vector<FooterCampaignData>{};
        },
    .open =
        [] {
            if (HomeScene::IsExist()) {
                HomeScene::Instance().OnClickInvasionTopButton();
            }
        },
    .selects = false,
    .hidesNotice = true,
});

// A new day on the way in or out of the home's top sends the player back to the title.
const PageEntry::Maker homeTopPage({
    .page = transit::Home_HomeTop,
    .checksDateOnEntering = true,
    .checksDateOnLeaving = true,
});

} // namespace
} // namespace drevan
