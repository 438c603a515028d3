#pragma once

#include "ui/dialogs/dialog_base.h"
#include "ui/lists/infinite_scroll_ex.h"
#include "units/special_effects/special_effect.h"

namespace drevan {

class AttachmentData;
class AttachmentIcon;
class CharaParam;
class CharaParamBase;
class HomeUnitIcon;
class Text;

/// One row of the special-effect window: a unit's all-wards effect, and whether the player owns the unit.
class SpecialEffectAreaTargetItem {
public:
    static SpecialEffectAreaTargetItem CreateInstance(std::shared_ptr<const SpecialEffectAreaTarget> target,
                                                      SpecialEffectDefine::ContentId content, EventCategory category);

    const std::shared_ptr<const SpecialEffectAreaTarget>& AreaTarget() const { return _areaTarget; }
    void AreaTarget(std::shared_ptr<const SpecialEffectAreaTarget> target) { _areaTarget = std::move(target); }
    SpecialEffectDefine::ContentId ContentId() const { return _contentId; }
    void ContentId(SpecialEffectDefine::ContentId id) { _contentId = id; }
    drevan::EventCategory EventCategory() const { return _eventCategory; }
    void EventCategory(drevan::EventCategory category) { _eventCategory = category; }
    bool IsHave() const { return _isHave; }
    void IsHave(bool have) { _isHave = have; }

private:
    std::shared_ptr<const SpecialEffectAreaTarget> _areaTarget;
    SpecialEffectDefine::ContentId _contentId = SpecialEffectDefine::ContentId::Battle;
    drevan::EventCategory _eventCategory = drevan::EventCategory::QuestEvent;
    bool _isHave = false;
};

/// A unit of the list: its icon, names, whether the player owns it, and either its bonuses or its added abilities.
class SpecialEffectInfiniteScrollItem : public InfiniteScrollItem<SpecialEffectAreaTargetItem> {
public:
    /// A label of the bonuses and the value it shows.
    struct SpecialEffectNode {
        Ref<Text> text;
        SpecialEffectDefine::ParamType paramType{};
    };

    void UpdateContent(const SpecialEffectAreaTargetItem& item, Callback<void(int)> onClick,
                       Callback<void(SpecialEffectAreaTargetItem)> onClickData) override;
    void SetData(const SpecialEffectAreaTargetItem& item);
    /// The unit fully built up, with its display bonus and its special effect over the whole city.
    static std::shared_ptr<CharaParam> GetCharaParam(int unitId, EventCategory eventType);
    void InitAbility(const SpecialEffectAreaTarget& target);
    void InitStatus(const SpecialEffectAreaTarget& target);
    void CreateAttachmentIcon();
    void SelectUnit(Ref<HomeUnitIcon> icon, std::shared_ptr<CharaParamBase> unit);
    void SelectAttachment(std::shared_ptr<AttachmentData> attachment, int index);

    /// The text of one bonus: "HO_INV_SPEF_02" of a multiplier, "HO_INV_SPEF_03" of an addition.
    static std::string ParamText(const SpecialEffectParameter* parameter);

    void ReturnCallback(Callback<void()> callback) { _returnCallback = std::move(callback); }
    void OpenCallback(Callback<void(int)> callback) { _openCallback = std::move(callback); }

private:
    COMPONENT(SpecialEffectInfiniteScrollItem, InfiniteScrollItem<SpecialEffectAreaTargetItem>);

    Ref<SceneObject> _unitIconRoot;
    Ref<SceneObject> _unitIconTemplate;
    Ref<Text> charaName;
    Ref<Text> charaSubName;
    Ref<Text> charaHave;
    Ref<SceneObject> paramAreaObj;
    Ref<Text> paramHp;
    Ref<Text> paramAtk;
    Ref<Text> paramDef;
    Ref<Text> paramAp;
    /// Shows BRD.
    Ref<Text> paramStm;
    Ref<SceneObject> abilityAreaObj;
    std::vector<Ref<SceneObject>> _attachmentIconPlaceholders;

    Ref<SceneObject> _unitIconObj;
    std::vector<Ref<AttachmentIcon>> _attachmentIcons;
    Callback<void()> _returnCallback;
    Callback<void(int)> _openCallback;
};

/// The units, whose rows slide in after a fresh opening; with no effect, a cover.
class SpecialEffectInfiniteScroll : public InfiniteScrollEx<SpecialEffectAreaTargetItem> {
public:
    static constexpr float INTERVAL_DELAY = 0.1f;

    void SetData(std::vector<SpecialEffectAreaTargetItem> datas, int unitId, Callback<void(int)> openDetailCallback,
                 Callback<void()> returnDetailCallback);
    /// Brings the first row of that unit into view.
    void SetScrollPosFromID(int unitID);

private:
    COMPONENT(SpecialEffectInfiniteScroll, InfiniteScrollEx<SpecialEffectAreaTargetItem>);

    Ref<SceneObject> imageMask;
};

/// The special effects of one kind of content over the whole city, a row a unit. A unit's detail page closes it;
/// coming back opens a new one at that unit.
class SpecialEffectWindow : public DialogBase {
public:
    void Initialize(EventCategory openEventType, Callback<void()> close, Callback<void()> open, int openUnitId);
    void InitDetailText(EventCategory openEventType);
    void OpenDetail(int unitId);
    void onClickClose() override { Close(); }

    int openUnitId() const { return *_openUnitId; }

private:
    COMPONENT(SpecialEffectWindow, DialogBase);

    Ref<SpecialEffectInfiniteScroll> scroll;
    Ref<Text> detailText;
    /// The unit whose detail was opened, 0 for none; shared with the action that opens the window again.
    std::shared_ptr<int> _openUnitId = std::make_shared<int>(0);
};

} // namespace drevan
