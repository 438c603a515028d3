#pragma once

#include "ui/pages/modes/party.h"
#include "ui/pages/ui_base.h"
#include "units/items/item_data.h"

#include <memory>

namespace drevan {

class Button;
class CharaParam;
class ItemCreate;
class Text;

/// The page where the count of resonance items for one unit is chosen, with its weapon's resonance and the items
/// held before and after. The count wraps at both ends, also while held.
class PartyItemSelectDialog : public UIBase {
public:
    NESTED_ENUM(LongPressMode, None, Up, Down);
    static constexpr int MAX_SELECT_NUM = 100;

    void SetData(std::shared_ptr<CharaParam> data, const ItemData& item, int count, Callback<void()> onCloseCallback,
                 Callback<void(ItemData, int)> onEnterCallback);

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Party_PartyBuildupItemSelect; }
    void Open() override { Super::Open(); }
    void Close() override { Super::Close(); }
    void OnFrame() override;

    void OnLongUp();
    void OnLongUpRelase();
    void OnLongDown();
    void OnLongDownRelase();
    void OnEnter();
    void OnCancel();
    /// The next count, without sound or refresh.
    int CalcSelectNum(bool up) const;
    /// The largest count worth choosing: up to full resonance, what is held, and at most 100.
    int GetMaxItemNum() const;

    int selectItemNum() const { return _selectItemNum; }
    int maxItemNum() const { return _maxItemNum; }

private:
    COMPONENT(PartyItemSelectDialog, UIBase);
    void Init();
    void UpSelectNum();
    void DownSelectNum();
    void Refresh();
    void SetButtonActive();
    void UpdateDetail();
    /// Advances the hold; true when a step is due.
    bool IsNextInterval();

    std::shared_ptr<CharaParam> _data;
    ItemData _item;
    int _resonanceValue = 0;
    int _selectItemNum = 0;
    int _maxItemNum = 0;
    LongPressMode _longPressMode = LongPressMode::None;
    float _longPressTime = 0;
    float _longPressIntervalTime = 0;
    float _firstIntervalTime = 0.25f;
    float _secondIntervalTime = 0.06f;
    float _nextIntervalTime = 1.2f;
    Callback<void()> _onCloseCallback;
    Callback<void(ItemData, int)> _onEnterCallback;

    Ref<Text> _itemNameText;
    Ref<Text> _detailText;
    Ref<SceneObject> _itemCreateParent;
    Ref<ItemCreate> _itemTemplate;
    Ref<ItemCreate> _itemCreate;
    Ref<Text> _beforePossessionText;
    Ref<Text> _afterPossessionText;
    Ref<Text> _selectNumText;
    Ref<Text> _beforeResonanceText;
    Ref<Text> _afterResonanceText;
    Ref<Button> _upButton;
    Ref<Button> _downButton;
    Ref<Button> _enterButton;
};

} // namespace drevan
