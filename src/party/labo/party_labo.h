#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"
#include "units/items/item_confirm_common_dialog.h"
#include "units/items/item_data.h"

#include <array>
#include <map>
#include <memory>

namespace drevan {

class AllAlphaAnimation;
class Button;
class Camera;
class ItemIcon;
class PartyBuildupAnimController;
class PartyLaboItems;
class PartyLaboResultDialog;
class PartyLaboSpeakingWindow;
class Texture;
class UiRect;

/// Which slot holds which material, by slot number; only filled slots are in it.
using LaboRegistered = std::map<int, int>;

/// The laboratory: five slots of weapon materials, composed on the server into a new material.
class PartyLabo : public HomeUIBase {
public:
    static constexpr int MATERIAL_FIX_COUNT = 5;
    /// The list filter's value when it lets every material through.
    static constexpr int kFilterReset = 54590;
    using FilterSortCallback = Callback<void()>;

    void SetData(Ref<PartyLaboItems> partyLaboItems, FilterSortCallback clickFilterSort, Callback<void()> onBack,
                 Ref<Camera> effectBackCamera, Ref<Camera> effectFrontCamera, Ref<UiRect> effectScaleCanvas);

    std::string titleTextTag() const override { return "HO_TEA_TOP_07"; }
    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Party_Labo || mode == transit::Party_LaboResultDialog;
    }
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    // The page's controls.
    void OnClickBaseIcon(int buttonNo);
    void OnClickItemIcon(int buttonNo);
    void OnClickResetButton();
    void OnClickComposeButton();
    void OnExchangeListButton();
    /// The research list: what each material composes into, on a web page.
    void CreateExchangeListDialog();
    void OnBodyTouch();

    /// The material list's choice for a slot; none empties it.
    void SelectItem(std::optional<ItemData> selectedItem, int buttonNo);
    static int GetOriginalItemNum(int itemId);
    /// Each filled slot's material with the held count before and after it, in slot order.
    ItemDataDxList GetVariableItemNum() const;
    void ClearSelectedItem();
    const std::array<std::optional<ItemData>, MATERIAL_FIX_COUNT>& selectedItems() const { return _selectedItemData; }

private:
    COMPONENT(PartyLabo, HomeUIBase);
    void OpenLaboItem(int buttonNo, bool isRegist);
    void RequestLaboCompose();
    Routine StartNewMaterialEffect(SeverItemData item);
    void NextAnim();
    void FinishAnim();
    void PlaySuccessBackEffect();
    void PlaySuccessFrontEffect();
    void OpenResultDialog(const SeverItemData& item);
    void ControlSystem(bool active);
    void UpdateIcon();
    void UpdateComposeButton();
    void TransitTo(TransitMode mode);

    std::vector<Ref<ItemIcon>> _itemIcon;
    Ref<Button> _resetButton;
    Ref<AllAlphaAnimation> _resetButtonAlpha;
    Ref<Button> _composeButton;
    Ref<AllAlphaAnimation> _composeButtonAlpha;
    Ref<SceneObject> _resultRoot;
    Ref<PartyBuildupAnimController> _successAnim;
    Ref<PartyLaboResultDialog> _resultDialog;
    Ref<PartyLaboSpeakingWindow> _speakingWindow;

    std::array<std::optional<ItemData>, MATERIAL_FIX_COUNT> _selectedItemData;
    std::shared_ptr<LaboRegistered> _registeredItem = std::make_shared<LaboRegistered>();
    ItemDataDxList _composeItemDataDx;
    std::optional<SeverItemData> _responseItem;
    std::shared_ptr<Texture> _newMaterialTexture;
    Callback<void()> _resultSelectAction;
    Ref<ItemConfirmCommonDialog> _confirmDialog;
    Ref<PartyLaboItems> _partyLaboItems;
    FilterSortCallback _clickFilterSort;
    Ref<Camera> _effectBackCamera;
    Ref<Camera> _effectFrontCamera;
    Ref<UiRect> _effectScaleCanvas;
};

} // namespace drevan
