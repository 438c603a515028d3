#pragma once

#include "party/labo/party_labo.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"

namespace drevan {

class Button;
class ItemIcon;
class ScaleTween;
class ScrollView;
class Text;

/// Asks how many of a material a slot takes, and whether to put it in.
class PartyLaboSelectDialog : public UIBase {
public:
    void SetData(const ItemData& item, int materialNeedCount, Callback<void(const ItemData&)> onEnterCallback,
                 Callback<void()> onCancelCallback);
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Party_LaboItemDialog; }
    bool selectable() const;

    void OnEnter();
    void OnCancel();
    void OnLongPress(const ItemData& item);

private:
    COMPONENT(PartyLaboSelectDialog, UIBase);

    Ref<ItemIcon> _itemIcon;
    Ref<Button> _selectButton;
    Ref<Text> _selectNumText;
    std::optional<ItemData> _selectItem;
    Callback<void(const ItemData&)> _onEnterCallback;
    Callback<void()> _onCancelCallback;
};

/// The materials that can fill a laboratory slot, with how many of each are left for it.
class PartyLaboItems : public HomeUIBase {
public:
    using ClickCallback = Callback<void(std::optional<ItemData>, int)>;

    void SetData(int buttonNo, bool isRegist, std::shared_ptr<LaboRegistered> registered, ClickCallback onClick,
                 PartyLabo::FilterSortCallback onClickFilterSort);

    std::string titleTextTag() const override { return "HO_LABO_05"; }
    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Party_LaboItems || mode == transit::Party_LaboItemDialog;
    }
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    /// Rebuilds the list, as after the filter has changed.
    void ChangeMode();
    void OnClickSort();
    /// The materials that may go in, each with what the other slots leave of it.
    std::vector<ItemData> CreateMasterList(bool isBuildUpItem) const;
    int GetRegisteredSameItemCount(const ItemData& item) const;
    const std::vector<Ref<ItemIcon>>& items() const { return _items; }

private:
    COMPONENT(PartyLaboItems, HomeUIBase);
    void InitItemCatalog(bool isBuildUpItem);
    static bool IsDispItem(const ItemData& item);
    void UpdateEmpty(bool isEnable);
    void InputItemCount(const ItemData& item);
    void RemoveItem(const ItemData& item);
    void OnLongPress(const ItemData& item);
    Ref<ItemIcon> IconAt(size_t index);
    /// A long press on a new icon shows what its material is.
    void AddLongPressEvent(const Ref<ItemIcon>& icon);
    void TransitTo(TransitMode mode);

    Ref<ScrollView> _scrollView;
    Ref<SceneObject> _iconTemplate;
    Ref<SceneObject> _contentParent;
    Ref<Button> _sortButton;
    Ref<Text> _sortButtonText;
    Ref<PartyLaboSelectDialog> _selectDialog;
    Ref<Text> _emptyText;

    int _buttonNo = 0;
    bool _isRegist = false;
    std::shared_ptr<LaboRegistered> _registeredItem;
    ClickCallback _onClick;
    PartyLabo::FilterSortCallback _clickFilterSort;
    Callback<void()> _infoSelectAction;
    std::vector<Ref<ItemIcon>> _items;
    bool _init = false;
};

/// Shows the material that a research gave.
class PartyLaboResultDialog : public UIBase {
public:
    void SetData(const ItemData& item, Callback<void()> onEnterCallback);
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Party_LaboResultDialog; }
    void OnClose();

private:
    COMPONENT(PartyLaboResultDialog, UIBase);

    Ref<ItemIcon> _itemIcon;
    Ref<Text> _itemNumText;
    Ref<Text> _itemNameText;
    Callback<void()> _onEnterCallback;
};

/// The researcher's speech bubble: a line at a time, the next after a while or at a tap on her.
class PartyLaboSpeakingWindow : public Component {
public:
    void SetSpeakingWindow();
    void NextSpeaking();
    void OnTweenScaleEnd();
    int speakingIndex() const { return _speakingIndex; }

private:
    COMPONENT(PartyLaboSpeakingWindow, Component);
    void OnBegin() override;
    void OnFrame() override;

    std::vector<std::string> _speakingList;
    std::vector<Ref<ScaleTween>> _tweenScale;
    Ref<Text> _speakingText;
    float _updateTime = 8.0f;
    int _speakingIndex = 0;
    float _pastTime = 0;
    bool _isWaiting = false;
};

} // namespace drevan
