#pragma once

#include "ui/pages/modes/gacha.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class CanvasGroup;
class ItemData;
class TemplateCreate;
class Text;

/// The confirmation of a draw: the gacha, the cost, what the player owns before and after. When that is too little
/// it says so, and for stones it offers the shop in place of the draw.
class GashaDialog : public UIBase {
public:
    /// What the answer callback gets.
    NESTED_ENUM(ButtonType, Gasha, Back, Shop);

    static constexpr float kAnimationTime = 0.1f;

    /// `count` is not read.
    void openGashaDialog(const std::string& title, int count, int spendCount, int myCrystalCount, const ItemData& item,
                         Callback<void(int)> onClick);
    void onClickButton();
    void onClickBackButton();

    /// Only 402.
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Gasha_GashaDialog; }
    void Open() override;
    void Close() override;

    bool isPlay() const { return _isPlay; }

private:
    COMPONENT(GashaDialog, UIBase);
    void OnFrame() override;

    Ref<Text> _titleText;
    Ref<Text> _infoText;
    /// Holds the item's icon, made on first use.
    Ref<TemplateCreate> _itemIcon;
    Ref<Text> _itemNameText;
    Ref<Text> _beforeText;
    Ref<Text> _afterText;
    Ref<Text> _errorText;
    Ref<Text> _cancelButtonText;
    Ref<SceneObject> _playButtonObj;
    Ref<Text> _playButtonText;
    Ref<CanvasGroup> _canvasGroup;
    /// Says that a draw of no cost is free, beside its amounts before and after, which are then alike.
    Ref<SceneObject> _freeObj;

    Callback<void(int)> _onClickCallBack;
    bool _isOpen = false;
    bool _isPlay = false;
    float _targetAlpha = 0;
    float _timer = 0;
};

} // namespace drevan
