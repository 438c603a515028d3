/*
 * Fills a scrolling list with one row per watched unit and leads from a row to another page once
 * the dialog has closed. Each MixAlertItem carries its unit and two callbacks bound to the dialog,
 * and the row widget passes its clicks to the item it holds. The dialog's click handlers don't
 * leave at once: they put the next step in _closeCallback and start the fade out, whose end
 * releases the dialog. The closing flag guards that stretch, so it must be cleared when the dialog
 * opens and set before the fade out begins.
 */
#include "units/mix_alert/mix_alert_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "shell/game_manager.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/widgets/template_create.h"
#include "units/detail/unit_detail.h"
#include "units/detail/unit_pages.h"
#include "units/icons/home_unit_icon.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"
#include "units/weapons/equip_material_icon.h"

namespace drevan {

SCHEMA(MixAlertInfiniteScroll);
SCHEMA(MixAlertInfiniteScrollItem, FIELDS(m_ItemName, m_EquipLevel, m_ItemPrefabCreate, m_IconPrefabCreate),
       OPTIONAL_FIELDS(m_ItemButton), HANDLERS(OnClickChara, OnClickMix));
SCHEMA(MixAlertDialog, FIELDS(m_InfiniteScroll), OPTIONAL_FIELDS(m_TweenAlpha, m_EmptyObj));

// A row.

void MixAlertItem::OnCallClickCharacter() const {
    // A default-constructed item has no callbacks, and a click on it does nothing.
    if (m_CallbackClickCharacter) {
        m_CallbackClickCharacter(m_CharaParam);
    }
}

void MixAlertItem::OnCallClickMix() const {
    if (m_CallbackClickMix) {
        m_CallbackClickMix(m_CharaParam);
    }
}

void MixAlertInfiniteScrollItem::UpdateContent(const MixAlertItem& data, Callback<void(int)> onClick,
                                               Callback<void(MixAlertItem)> onClickData) {
    Super::UpdateContent(data, onClick, onClickData);
    Set(data);
}

void MixAlertInfiniteScrollItem::Set(const MixAlertItem& data) {
    const auto& unit = data.MixAlertChara();
    // Without a unit the row keeps whatever it showed before.
    if (!unit) {
        return;
    }
    m_ItemName->SetText(unit->name);
    // The icon is created on the first call and reused whenever the row takes another unit. If
    // creation failed, the next call tries again, and the rest of the row is filled in regardless.
    if (!m_ItemCreate) {
        if (const Ref<SceneObject> icon = m_ItemPrefabCreate->Create()) {
            m_ItemCreate = icon->GetComponentInTree<HomeUnitIcon>(Include::Inactive);
        }
    }
    if (m_ItemCreate) {
        m_ItemCreate->SetData(unit, Bind(&MixAlertInfiniteScrollItem::OnClickData),
                              Bind(&MixAlertInfiniteScrollItem::OnLongpressData), false, false,
                              HomeUnitIcon::IconMode::MixAlert);
    }
    m_EquipLevel->SetText(std::to_string(unit->weapon.Level) + "/" + std::to_string(unit->weapon.MaxLevel()));

    // A creator that yields nothing still gets a null entry, so the icons keep the positions of
    // their creators. Later calls reuse the widgets.
    if (m_EquipMaterialIcons.empty()) {
        for (const Ref<TemplateCreate>& creator : m_IconPrefabCreate) {
            const Ref<SceneObject> icon = creator->Create();
            m_EquipMaterialIcons.push_back(icon ? icon->GetComponentInTree<EquipMaterialIconMono>(Include::Inactive)
                                                : nullptr);
        }
    }
    // At the last level there is no next row, so the material list is empty and the loop below
    // hides the icons.
    const auto row = unit->weapon.GetNextLevelMaterialInfo();
    const std::vector<ItemData> materials = row ? row->GetEquipMaterial() : std::vector<ItemData>{};
    // A level may ask for more kinds than the row has room for: the first ones show.
    for (size_t i = 0; i < m_EquipMaterialIcons.size(); ++i) {
        const Ref<EquipMaterialIconMono>& icon = m_EquipMaterialIcons[i];
        if (!icon) {
            continue;
        }
        if (i < materials.size()) {
            icon->SetSimpleData(materials[i], Bind(&MixAlertInfiniteScrollItem::OnClickEquipMaterial));
        }
        // Set on both outcomes because the widgets are reused: with three icons and two materials
        // the third is hidden, and a later unit with three materials brings it back.
        icon->SetActive(i < materials.size());
    }
}

// Goes by the row's Data and ignores the arguments, so icon, long press and row button lead to the
// same callback.
void MixAlertInfiniteScrollItem::OnClickData(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>) {
    Data.OnCallClickCharacter();
}

void MixAlertInfiniteScrollItem::OnLongpressData(std::shared_ptr<CharaParamBase>) {
    Data.OnCallClickCharacter();
}

void MixAlertInfiniteScrollItem::OnClickChara() {
    Data.OnCallClickCharacter();
}

void MixAlertInfiniteScrollItem::OnClickEquipMaterial(const ItemData& itemData) {
    ItemData::ShowItemData(itemData);
}

void MixAlertInfiniteScrollItem::OnClickMix() {
    Data.OnCallClickMix();
}

// The dialog.

void MixAlertDialog::Open(const Units& targets, bool isOpenSe) {
    if (isOpenSe) {
        Sound().PlaySeWindowOpen();
    }
    PlayOpenTween();
    CreateListItem(targets);
    Open();
}

// While the closing flag is set, both click handlers and PlayCloseTween return early, so a dialog
// shown again with it still set would not respond.
void MixAlertDialog::Open() {
    // The sound and the fade are this dialog's own.
    SetClosing(false);
    object().SetActive(true);
    Initiate();
}

void MixAlertDialog::PlayOpenTween() {
    if (!m_TweenAlpha) {
        m_TweenAlpha = GetComponent<AllAlphaAnimation>();
    }
    if (m_TweenAlpha) {
        // Closing hands its release callback to this same animation; the fade in passes none, so
        // that its end doesn't release the dialog.
        m_TweenAlpha->SetData(nullptr);
        m_TweenAlpha->Play(false);
    }
}

void MixAlertDialog::CreateListItem(const Units& targets) {
    m_InfiniteScroll->ResetData();
    std::vector<MixAlertItem> items;
    for (const auto& unit : targets) {
        items.emplace_back(unit, Bind(&MixAlertDialog::OnClickCharacter), Bind(&MixAlertDialog::OnClickMix));
    }
    SafeActive(m_EmptyObj, items.empty());
    m_InfiniteScroll->SetData(std::move(items), nullptr, nullptr, false);
}

void MixAlertDialog::OnClickMix(std::shared_ptr<CharaParam> cp) {
    // A second tap during the fade out must not replace the step already stored in _closeCallback.
    if (!UnitPages::IsExist() || isClosing()) {
        return;
    }
    Sound().PlaySeSwipe();
    // The unit is captured by value, which keeps it alive after the rows are gone. The pages are
    // looked up again because they may disappear during the fade.
    _closeCallback = [cp] {
        if (UnitPages::IsExist()) {
            UnitPages::Instance().TransitToPartyEditBuildup(cp);
        }
    };
    PlayCloseTween();
}

void MixAlertDialog::OnClickCharacter(std::shared_ptr<CharaParam> cp) {
    if (!UnitPages::IsExist() || isClosing()) {
        return;
    }
    Sound().PlaySeSwipe();
    if (!UnitPages::Instance().GetUnitDetailInstance()) {
        return;
    }
    _closeCallback = [cp] {
        if (!UnitPages::IsExist()) {
            return;
        }
        // Back from the detail, the dialog comes again while some unit can still be mixed.
        UnitPages::Instance().OpenUnitDetail(*cp, UnitDetailMode::PlayerUnit, [] {
            if (UnitPages::IsExist() && UnitPages::Instance().IsMixAlert()) {
                UnitPages::Instance().OpenMixAlertDialog(false);
            }
        });
    };
    PlayCloseTween();
}

void MixAlertDialog::PlayCloseTween() {
    if (isClosing()) {
        return;
    }
    Sound().PlaySeCancel();
    SetClosing(true);
    // Input stays off during the fade out and only release turns it back on, so each path from
    // here on has to run release.
    if (GameManager::IsExist()) {
        GameManager::Instance().SetEventSystem(false);
    }
    const Callback<void()> release = Bind([this] {
        if (GameManager::IsExist()) {
            GameManager::Instance().SetEventSystem(true);
        }
        Release();
    });
    if (!m_TweenAlpha) {
        m_TweenAlpha = GetComponent<AllAlphaAnimation>();
    }
    if (!m_TweenAlpha) {
        // With nothing to animate, the dialog is released within this very call.
        return release();
    }
    m_TweenAlpha->SetData(release);
    m_TweenAlpha->Play(true);
}

} // namespace drevan
