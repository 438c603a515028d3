#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"

#include <memory>

namespace drevan {

class Button;
class CanvasGroup;
class PartyData;
class Portrait2DBehavior;
class CharaParam;
namespace Vosk {
class Tween;
}

/// The first page of the party area: its menu, and a large portrait of a unit of the current deck that the player
/// pages through, may see awakened or in 3D, and may look at with the page's interface hidden.
class PartyTopManager : public HomeUIBase {
public:
    void SetData(Callback<void()> openPartyEdit, Callback<void()> openBuildup, Callback<void()> openSellUnit,
                 Callback<void()> openUnitList, Callback<void()> openAttachment, Callback<void()> openPictureBook);

    std::string titleTextTag() const override { return "HO_TEA_01"; }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Party_PartyEditTop; }
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    void OnClickPartyEdit();
    void OnClickBuildup();
    void OnClickUnitSell();
    void OnClickUnitList();
    void OnClickAttachmentList();
    void OnClickPictureBook();
    /// The laboratory, as the home scene's own button opens it.
    void OnClickLabo();
    void OnClickNext2DCharaImage();
    void OnClickBack2DCharaImage();
    void OnAwakePortrait();
    void OnPlay3DPreview();
    void OnHideUI();
    void OnShowUI(bool playSe);
    void OnMixAlert();

    /// Position 1 to 6 of the unit shown.
    int charaIndex() const { return _charaIndex; }
    bool isViewAwakePortrait() const { return _isViewAwakePortrait; }
    void NextCharaIndex() { StepCharaIndex(1); }
    void BackCharaIndex() { StepCharaIndex(-1); }

private:
    COMPONENT(PartyTopManager, HomeUIBase);
    static std::shared_ptr<PartyData> SelectParty();
    std::shared_ptr<CharaParam> CurrentUnit() const;
    void StepCharaIndex(int step);
    void InitializeChara();
    void SetAwakePreviewInfo();
    bool IsDispAwakePreview() const;
    void Load2D();
    void SetEnableMask(bool enable);
    /// Slides the header and the footer in or out.
    static void ShowBars(bool isOn);
    void UpdateMixAlertIcon();
    static void Press(const Callback<void()>& callback);

    Callback<void()> _onOpenPartyEdit;
    Callback<void()> _onOepnBuildup;
    Callback<void()> _onOpenSellUnit;
    Callback<void()> _onOpenUnitList;
    Callback<void()> _onOpenAttachment;
    Callback<void()> _onOpenPictreBook;
    Ref<Portrait2DBehavior> _portrait;
    Ref<SceneObject> _nextButtonObj;
    Ref<SceneObject> _backButtonObj;
    std::vector<Ref<Vosk::Tween>> _uiTweenObj;
    Ref<CanvasGroup> _uiMask;
    Ref<SceneObject> _mixAlertIcon;
    Ref<SceneObject> _awakePreviewButton;
    int _charaIndex = 1;
    bool _isViewAwakePortrait = false;
};

} // namespace drevan
