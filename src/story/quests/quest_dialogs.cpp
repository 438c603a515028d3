/*
 * Holds the quest functions that talk to the player or to the running invasion through
 * `QuestEventLink`. The link may be absent, so it is tested at each use, and the list of open
 * groups is then empty. The dialogs answer later through callbacks, which carry copies of all they
 * need.
 */
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "story/quests/quest_event_link.h"
#include "story/quests/quest_utill.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {
namespace {

Ref<FlexibleDialog> CreateSmallDialog() {
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    return dialog;
}

} // namespace

void QuestManagerData::OpenDailyRecoveryDialog(Callback<void()> closeCallback) {
    // The one button of this dialog answers Close: waiting for a Yes, as a two-button dialog would give, would
    // leave the callback never run, so it runs on the answer the dialog can give.
    CreateSmallDialog()->CreateCloseDialog("", Localize("HO_EVE_06"), Localize("HO_BTN_04"),
                                           [closeCallback](int button) {
                                               // Any other answer leaves the callback alone, and
                                               // the default empty callback is never called.
                                               if (button == ClickType::Close && closeCallback) {
                                                   closeCallback();
                                               }
                                           });
}

QuestGroupDataList QuestUtill::GetOpenQuest() {
    const QuestEventLink* events = QuestEventLink::Get();
    return events ? events->WardEventQuests() : QuestGroupDataList{};
}

void QuestUtill::TransitQuestGroup(int groupId, Callback<void()> transitCallback) {
    const QuestGroupDataList groups = GetOpenQuest();
    const auto group = std::ranges::find(groups, groupId, &QuestGroupData::id);
    // A group that is not on offer, or that has no quests, opens no dialog, and `transitCallback`
    // does not run. The emptiness test also guards the `front()` below.
    if (group == groups.end() || (*group)->questDetails.empty()) {
        return;
    }
    // Only the two ids go into the dialog's callback, so it does not depend on the group still
    // being there when the player answers.
    const int firstQuest = (*group)->questDetails.front()->id;
    CreateSmallDialog()->CreateYesNoDialog(
        Localize("HO_DIS_121"), Localize("HO_DIS_122"), [groupId, firstQuest, transitCallback](int button) {
            if (button == ClickType::Yes) {
                // The link is asked for again at the time of the answer. Without one there is no
                // transition, but `transitCallback` still runs after a Yes.
                if (QuestEventLink* events = QuestEventLink::Get()) {
                    events->TransitToEvent(EventCategory::QuestEvent, groupId, firstQuest);
                }
                if (transitCallback) {
                    transitCallback();
                }
            }
        });
}

} // namespace drevan
