/*
 * Turns drop records into item icons. Each record is a pair of indexes into the current battle's
 * session settings, so ShowDropIcons needs a current battle and looks the drop itself up there.
 * The icon list belongs to the caller and is kept between calls, and each icon keeps the picture
 * it made.
 */
#include "battle/menu/drop_icons.h"

#include "battle/drops/session_setting.h"
#include "battle/flow/battle_info.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(QuestInfoMaterialIcon, FIELDS(templateCreate, itemNumText));

Ref<ItemCreate> QuestInfoMaterialIcon::Item() {
    // If the template yields nothing, _made stays null and the next call tries again.
    if (!_made) {
        const Ref<SceneObject> made = templateCreate->Create();
        _made = made ? made->GetComponentInTree<ItemCreate>(Include::Inactive) : nullptr;
    }
    return _made;
}

void ShowDropIcons(std::vector<Ref<QuestInfoMaterialIcon>>& icons, const Ref<SceneObject>& iconTemplate,
                   const Ref<SceneObject>& root, const std::vector<DropMilestone>& drops,
                   const Ref<SceneObject>& noneNote) {
    // Hidden first, so icons left from a longer list do not stay visible.
    for (const Ref<QuestInfoMaterialIcon>& icon : icons) {
        icon->object().SetActive(false);
    }
    const std::vector<SessionSetting>& sessions = CurrentBattle().sessionSettingList;
    size_t shown = 0;
    for (const DropMilestone& record : drops) {
        // A record that names no drop of the hand-over (a stale snapshot) shows nothing.
        if (record.sessionIndex < 0 || size_t(record.sessionIndex) >= sessions.size()) {
            continue;
        }
        const std::vector<DropData>& list = sessions[size_t(record.sessionIndex)].dropList;
        if (record.dropIndex < 0 || size_t(record.dropIndex) >= list.size()) {
            continue;
        }
        const DropData& drop = list[size_t(record.dropIndex)];
        // `shown` never passes the size, so equality is enough: with two icons, the third drop
        // adds one at index 2.
        if (shown == icons.size()) {
            const Ref<SceneObject> made = Instantiate(iconTemplate, root);
            made->SetLocalPosition(Vec3(0));
            made->SetLocalScale(Vec3(1));
            icons.push_back(made->GetComponentInTree<QuestInfoMaterialIcon>(Include::Inactive));
        }
        QuestInfoMaterialIcon& icon = *icons[shown++];
        icon.object().SetActive(true);
        const ItemData item(drop.itemCategory, drop.itemId, drop.amount, 0);
        // Without a picture the count is still shown.
        if (const Ref<ItemCreate> picture = icon.Item()) {
            picture->SetData(item, false);
        }
        icon.countText()->SetText(TextUtility::GetxNum(drop.amount));
        icon.countText()->SetAlign(ItemKind(drop.itemCategory) == ItemKind::Unit ? TextAlign::Center : TextAlign::Left);
    }
    if (noneNote) {
        noneNote->SetActive(shown == 0);
    }
}

} // namespace drevan
