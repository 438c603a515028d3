/*
 * Plays a single achievement banner and then removes it. SetData fills in the text and the reward
 * and starts the routine that fades the banner in and out, reports its end through the callback
 * and destroys the object.
 */
#include "results/achievements/popup_achievement_item.h"

#include "battle/flow/achievement_info.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"
#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(PopupAchievementItem, FIELDS(_alphaAnim, _messageText, _numText, _itemCreate), OPTIONAL_FIELDS(_dispSecond));

void PopupAchievementItem::SetData(int id, Callback<void()> finishCallback) {
    _finishCallback = std::move(finishCallback);
    // An id that the table lacks still passes, so that the queue goes on.
    const auto info = MasterData().Part<AchievementTables>().GetAchievementInfo(id);
    _messageText->SetText(info ? GetLocalizedString(info->textTag) : "");
    _numText->SetText("");
    _itemCreate->object().SetActive(false);
    // Stricter than the achievement page: without a count the reward stays hidden.
    if (info && !info->dropCategory.empty() && !info->dropItems.empty() && !info->dropCount.empty()) {
        const ItemData item(info->dropCategory.front(), info->dropItems.front(), info->dropCount.front(), 0);
        _itemCreate->object().SetActive(true);
        _itemCreate->SetNotFrameData(item);
        _numText->SetText(TextUtility::GetAxB(item.name, item.num));
    }
    StartRoutine(Display());
}

// The hold is counted from the start of the fade-in, so with 3 seconds and a fade of 0.4 the
// banner is fully visible for about 2.6. The fade-out takes half the time, 0.2 here, and the
// tween's duration is put back afterwards. The callback runs before the destruction, so the next
// banner may already exist by then.
Routine PopupAchievementItem::Display() {
    _alphaAnim->ResetToStart();
    _alphaAnim->PlayForward();
    co_await Seconds(_dispSecond);
    const float duration = _alphaAnim->duration;
    _alphaAnim->duration = duration * 0.5f;
    _alphaAnim->PlayReverse();
    co_await Seconds(_alphaAnim->duration);
    _alphaAnim->ResetToStart();
    _alphaAnim->duration = duration;
    if (_finishCallback) {
        const auto finish = _finishCallback;
        finish();
    }
    Destroy(object());
}

} // namespace drevan
