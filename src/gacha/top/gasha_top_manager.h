#pragma once

#include "gacha/gasha_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"
#include "units/items/item_data.h"

namespace drevan {

class AutoBannerLoader;
class CautionDialog;
class CharaParam;
class GashaDetailDialog;
class GashaDialog;
class GashaTopAttachmentItem;
class Image;
class PlayerUnitInfo;
class TemplateCreate;
class RawImage;
class StonePossessView;
class Text;
class UiRect;

/// One draw button of the gacha page: what it is called, what it costs and whether paid stones pay for it.
struct GashaTopButton {
    Ref<SceneObject> root;
    /// Holds the spend item's icon, made on first use.
    Ref<TemplateCreate> icon;
    Ref<Text> count;
    Ref<SceneObject> profit;
    Ref<Text> title;
    /// Says that a draw of no cost is free, beside its count of none.
    Ref<SceneObject> free;
    RECORD(GashaTopButton);
};

/// The page of one gacha: its banner and closing date, a badge for its kind, up to three draw buttons, what the
/// player has to spend, a running text, an information line, and the ways to the featured units, the rates, the
/// legal notices and the neighbouring gachas.
class GashaTopManager : public HomeUIBase {
public:
    static constexpr std::string_view BadgeTextureBaseName = "badge_gasha_{0:D2}";
    static constexpr float kMarqueeStepTime = 0.4f;
    static constexpr float kMarqueeWaitTime = 2.0f;

    void SetData(std::shared_ptr<GashaData> data, const std::string& bannerURL,
                 Callback<void(std::shared_ptr<GashaData>, int)> onPlaygashaCallback,
                 Callback<void()> onChangeNextGashaCallback, Callback<void()> onChangeBackGashaCallback,
                 Callback<void(int)> onChangeTicketGashaCallback,
                 Callback<void(std::shared_ptr<CharaParam>)> onDetailUnitCallback, Callback<void()> onBackCallback);

    void OnPlaySingleGasha() { PressButton(GashaMode::Single); }
    void OnPlayMultiGasha() { PressButton(GashaMode::Multiple); }
    void OnPlayGashaCenter() { PressButton(GashaMode::Exhaust); }
    void OnPlayGasha(const std::string& name, GashaCategory category, int id, int count, int drawNum, int limit);
    void OnClickDialog(int index);
    void OnChangeNextGasha();
    void OnChangeBackGasha();
    void OnChangeTicketGasha(int addIndex);
    void OnWarning();
    void OnClickCautionDialog(int index);
    void OnGashaOffer();
    void OnDetail();

    void SetMarqueeText(const std::string& text);
    void MarqueeDisable();
    void UpdateGashaTop();
    /// Opens the featured units again on the card and tab of before, after a unit's detail.
    void UpdateDetailDialog();

    /// The name of what a draw spends: items by their row, stones and friend points by their own texts.
    static std::string GetItemName(GashaCategory category, int itemId);
    /// The caption that goes before an amount of that kind: paid stones have one, all else none.
    static std::string GetPrefixText(ItemKind kind);
    /// The unit of that master id as it would come from a draw, at level 1.
    static std::shared_ptr<PlayerUnitInfo> getPlayerUnitInfo(int unitid);
    /// The picture of what a draw spends; empty for nothing.
    static std::string GetItemSprite(GashaCategory category, int itemId);
    /// Shows what a draw spends, without frame, in an icon made in `holder` the first time. Taps pass through it.
    static void ShowSpendItem(TemplateCreate& holder, GashaCategory category, int itemId);

    std::string titleTextTag() const override { return "HO_GSA_TOP_01"; }
    /// 400, 402 and 405.
    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    const std::shared_ptr<GashaData>& gashaData() const { return _gashaData; }
    const std::vector<Ref<GashaTopAttachmentItem>>& attachmentItems() const { return _attachmentItems; }

private:
    COMPONENT(GashaTopManager, HomeUIBase);
    void OnFrame() override;
    void PressButton(GashaMode mode);
    void SetGashaButtonData(int index, const GashaButtonData& button);
    void InitBadge();
    /// The featured-units button is there only for a gacha that features units.
    void InitPickUpButton();
    /// One entry per attachment the gacha features, by display order; the area hides without any.
    void InitAttachmentPickups();
    void UpdateMarquee(float deltaTime);
    void OpenWebPage(const std::string& path, const std::string& titleKey);

    std::shared_ptr<GashaData> _gashaData;
    int _gashaMode = 0;
    ItemData _userItem;
    std::string _bannerURL;
    Callback<void(std::shared_ptr<GashaData>, int)> _onPlayGasha;
    Callback<void()> _onChangeNextGasha;
    Callback<void()> _onChangeBackGasha;
    Callback<void(int)> _onChangeTicketGasha;
    Callback<void(std::shared_ptr<CharaParam>)> _onDetailUnitCallback;
    float _marqueeBeforePos = 0;
    float _marqueeTime = 0;
    bool _marqueeWaitFlg = false;

    Ref<AutoBannerLoader> _bannerLoader;
    Ref<Text> _bannerDateText;
    Ref<Text> _underText1;
    Ref<Text> _underText2;
    Ref<SceneObject> _friendPointGroup;
    Ref<Text> _friendPointText;
    Ref<SceneObject> _ticketGroup;
    Ref<Text> _ticketNameText;
    Ref<Text> _ticketCountText;
    Ref<Image> _ticketIcon;
    Ref<SceneObject> _stoneGroup;
    Ref<StonePossessView> _stoneView;
    Ref<GashaDialog> _gashaDialog;
    Ref<CautionDialog> _cautionDialog;
    Ref<GashaDetailDialog> _detailDialog;
    std::vector<GashaTopButton> _buttons;
    Ref<SceneObject> _pickupButton;
    Ref<UiRect> _canvasRect;
    Ref<SceneObject> _marqueeObj;
    Ref<Text> _marqueeText;
    Ref<SceneObject> _infoObj;
    Ref<Text> _infoText;
    Ref<SceneObject> _infoImage;
    Ref<Image> _badgeImage;
    Ref<Text> _badgeText;
    Ref<SceneObject> _attachmentArea;
    Ref<TemplateCreate> _attachmentItemCreate;
    std::vector<Ref<GashaTopAttachmentItem>> _attachmentItems;
};

/// The player's stones, free and paid apart.
class StonePossessView : public Component {
public:
    void UpdateValue();

private:
    COMPONENT(StonePossessView, Component);
    Ref<Image> _stoneImage;
    Ref<Text> _freeText;
    Ref<Text> _paidText;
};

} // namespace drevan
