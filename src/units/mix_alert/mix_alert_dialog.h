#pragma once

#include "ui/dialogs/dialog_base.h"
#include "ui/lists/infinite_scroll_ex.h"

#include <memory>
#include <vector>

namespace drevan {

class AllAlphaAnimation;
class Button;
class CharaParam;
class CharaParamBase;
class HomeUnitIcon;
class EquipMaterialIconMono;
class ItemData;
class TemplateCreate;
class Text;

/// One row of the mix-alert dialog: a unit, and what its two buttons do with it.
class MixAlertItem {
public:
    using Unit = std::shared_ptr<CharaParam>;
    using UnitCallback = Callback<void(Unit)>;

    MixAlertItem() = default;
    MixAlertItem(Unit cp, UnitCallback onCallCharacter, UnitCallback onCallMix)
        : m_CharaParam(std::move(cp)),
          m_CallbackClickCharacter(std::move(onCallCharacter)),
          m_CallbackClickMix(std::move(onCallMix)) {}

    const Unit& MixAlertChara() const { return m_CharaParam; }
    void OnCallClickCharacter() const;
    void OnCallClickMix() const;

private:
    Unit m_CharaParam;
    UnitCallback m_CallbackClickCharacter;
    UnitCallback m_CallbackClickMix;
};

/// The dialog's list: its rows slide in one after another, and it scrolls once the last has arrived.
class MixAlertInfiniteScroll : public InfiniteScrollEx<MixAlertItem> {
private:
    COMPONENT(MixAlertInfiniteScroll, InfiniteScrollEx<MixAlertItem>);
};

/// A row: the unit's icon and name, its weapon's level, the materials of the next level and the way to it.
class MixAlertInfiniteScrollItem : public InfiniteScrollItem<MixAlertItem> {
public:
    void UpdateContent(const MixAlertItem& data, Callback<void(int)> onClick,
                       Callback<void(MixAlertItem)> onClickData) override;
    void Set(const MixAlertItem& data);
    Ref<HomeUnitIcon> ProductIcon() const { return m_ItemCreate; }
    const std::vector<Ref<EquipMaterialIconMono>>& EquipMaterialIcons() const { return m_EquipMaterialIcons; }

    void OnClickData(Ref<HomeUnitIcon> unitIcon, std::shared_ptr<CharaParamBase> cp);
    void OnLongpressData(std::shared_ptr<CharaParamBase> cp);
    void OnClickChara();
    void OnClickMix();
    void OnClickEquipMaterial(const ItemData& itemData);

private:
    COMPONENT(MixAlertInfiniteScrollItem, InfiniteScrollItem<MixAlertItem>);

    Ref<Text> m_ItemName;
    Ref<Text> m_EquipLevel;
    Ref<TemplateCreate> m_ItemPrefabCreate;
    /// One for each material widget.
    std::vector<Ref<TemplateCreate>> m_IconPrefabCreate;
    Ref<Button> m_ItemButton;
    Ref<HomeUnitIcon> m_ItemCreate;
    std::vector<Ref<EquipMaterialIconMono>> m_EquipMaterialIcons;
};

/// Lists the watched units that can take their weapon to the next level now. A row leads to the weapon's level-up
/// or to the unit's detail, each once the dialog has faded out.
class MixAlertDialog : public DialogBase {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    void Open(const Units& targets, bool isOpenSe);
    void Open() override;
    void PlayOpenTween();
    void PlayCloseTween();
    void CreateListItem(const Units& targets);
    void OnClickMix(std::shared_ptr<CharaParam> cp);
    void OnClickCharacter(std::shared_ptr<CharaParam> cp);
    void onClickClose() override { PlayCloseTween(); }

private:
    COMPONENT(MixAlertDialog, DialogBase);

    Ref<MixAlertInfiniteScroll> m_InfiniteScroll;
    /// Shown while no unit can be mixed.
    Ref<SceneObject> m_EmptyObj;
    /// The dialog's fade.
    Ref<AllAlphaAnimation> m_TweenAlpha;
};

} // namespace drevan
