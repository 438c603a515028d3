/*
 * Fills a dialog with a row for each unit that has a special effect, and takes the player to a
 * unit's detail page and back. The window turns the registry's effects into row data; the list
 * stores them, scrolls to the wanted unit and gives its rows two callbacks. Choosing a unit icon
 * runs the open callback, which notes the unit's id and closes the window; leaving the detail page
 * runs the return callback, which makes a new window. The id outlives the closed window in an
 * integer that both callbacks share.
 */
#include "invasion/effects/special_effect_window.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "invasion/scene/invasion_navigator.h"
#include "shell/shared_objects_invasion.h"
#include "shell/shared_objects_master_data.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/tween.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/attachment_icon.h"
#include "units/detail/unit_detail.h"
#include "units/detail/unit_pages.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"
#include "units/special_effects/special_effect_view_manager.h"

namespace drevan {

SCHEMA(SpecialEffectInfiniteScrollItem,
       FIELDS(_unitIconRoot, _unitIconTemplate, charaName, charaSubName, charaHave, paramAreaObj, paramHp, paramAtk,
              paramDef, paramAp, paramStm, abilityAreaObj, _attachmentIconPlaceholders));
SCHEMA(SpecialEffectInfiniteScroll, FIELDS(imageMask));
SCHEMA(SpecialEffectWindow, FIELDS(scroll, detailText));

using ParamType = SpecialEffectDefine::ParamType;

// A row's datum.

SpecialEffectAreaTargetItem
SpecialEffectAreaTargetItem::CreateInstance(std::shared_ptr<const SpecialEffectAreaTarget> target,
                                            SpecialEffectDefine::ContentId content, drevan::EventCategory category) {
    SpecialEffectAreaTargetItem item;
    // Has to come before the next line, which moves the target away. A null target counts as not
    // owned.
    item.IsHave(target && Player().HasUnit(target->unitId));
    item.AreaTarget(std::move(target));
    item.ContentId(content);
    item.EventCategory(category);
    return item;
}

// A row.

void SpecialEffectInfiniteScrollItem::UpdateContent(const SpecialEffectAreaTargetItem& item,
                                                    Callback<void(int)> onClick,
                                                    Callback<void(SpecialEffectAreaTargetItem)> onClickData) {
    SetData(item);
    Super::UpdateContent(item, std::move(onClick), std::move(onClickData));
}

// Builds the unit from master data and not from the player's own copy, so that units the player
// lacks can be shown too. Gives null when no preview can be made for the id.
std::shared_ptr<CharaParam> SpecialEffectInfiniteScrollItem::GetCharaParam(int unitId,
                                                                           drevan::EventCategory eventType) {
    const auto owned = PlayerUnitInfo::CreatePreviewMaxBuidupUnit(unitId, MasterData());
    if (!owned) {
        return nullptr;
    }
    auto unit = std::make_shared<CharaParam>(owned);
    unit->CreateDispBonus();
    // SpecialEffectWindow::Initialize passes the same 99 to the registry.
    unit->CreateSpecialEffectBonus(eventType, 99);
    return unit;
}

void SpecialEffectInfiniteScrollItem::SetData(const SpecialEffectAreaTargetItem& item) {
    // A row is filled again with other data as the list moves, so the icon of the previous datum
    // goes first; otherwise icons would pile up under the root. Clearing the reference also leaves
    // the row without an icon when the new datum has no target.
    if (_unitIconObj) {
        Destroy(_unitIconObj);
        _unitIconObj = {};
    }
    const auto& target = item.AreaTarget();
    if (!target) {
        return;
    }
    _unitIconObj = Instantiate(_unitIconTemplate, _unitIconRoot);
    _unitIconObj->SetLocalPosition({0, 0, 0});
    _unitIconObj->SetLocalScale({1, 1, 1});
    _unitIconObj->SetActive(true);
    // Whatever the window's kind, the unit shows the bonus that the city gives its quests.
    const auto unit = GetCharaParam(target->unitId, drevan::EventCategory::QuestEvent);
    // When the unit can't be built, the icon stays as the template has it and both names are
    // blank, but the rest of the row is still filled from the target.
    if (const auto icon = _unitIconObj->GetComponentInTree<HomeUnitIcon>(); icon && unit) {
        icon->SetData(unit, Bind(&SpecialEffectInfiniteScrollItem::SelectUnit), {}, false, false,
                      HomeUnitIcon::IconMode::Reward);
    }
    charaName->SetText(unit ? unit->name : "");
    charaSubName->SetText(unit ? unit->alias : "");
    charaHave->SetText(Localize("HO_INV_SPEF_06"));
    // Despite the field's name, the label appears for a unit that the player does not own.
    charaHave->object().SetActive(!item.IsHave());
    // The two areas exclude each other. Each of these methods shows its own and hides the other,
    // so a reused row keeps nothing visible from the kind it showed before.
    if (target->HasAddAbility()) {
        InitAbility(*target);
    } else {
        InitStatus(*target);
    }
}

void SpecialEffectInfiniteScrollItem::CreateAttachmentIcon() {
    // The icons belong to the row and not to its datum, so they are looked up once and then
    // reused. An empty placeholder still adds an empty entry, which keeps the icon positions in
    // step with the placeholders.
    if (!_attachmentIcons.empty()) {
        return;
    }
    for (const Ref<SceneObject>& placeholder : _attachmentIconPlaceholders) {
        _attachmentIcons.push_back(placeholder ? placeholder->GetComponentInTree<AttachmentIcon>()
                                               : Ref<AttachmentIcon>{});
    }
}

void SpecialEffectInfiniteScrollItem::InitAbility(const SpecialEffectAreaTarget& target) {
    paramAreaObj->SetActive(false);
    abilityAreaObj->SetActive(true);
    CreateAttachmentIcon();
    // Runs over the icons, not the abilities, so that leftovers are hidden: with four icons and
    // two known abilities, icons 0 and 1 are filled and 2 and 3 switched off. Abilities past the
    // last icon are not shown, and an id without attachment info hides its icon.
    for (size_t i = 0; i < _attachmentIcons.size(); ++i) {
        const Ref<AttachmentIcon>& icon = _attachmentIcons[i];
        if (!icon) {
            continue;
        }
        const auto info =
            i < target.addAbilityIdList.size() ? MasterData().GetAttachmentInfo(target.addAbilityIdList[i]) : nullptr;
        icon->object().SetActive(info != nullptr);
        if (info) {
            icon->SetData(int(i), std::make_shared<AttachmentData>(info),
                          Bind(&SpecialEffectInfiniteScrollItem::SelectAttachment));
        }
    }
}

std::string SpecialEffectInfiniteScrollItem::ParamText(const SpecialEffectParameter* parameter) {
    // Null means that the target has no bonus for this value, which gets a text of its own instead
    // of a zero.
    if (!parameter) {
        return Localize("HO_INV_SPEF_04");
    }
    switch (parameter->effectType) {
    // Multipliers are kept in hundredths: 150 goes into the text as 1.5, whereas an addition of
    // 150 goes in as 150.
    case SpecialEffectDefine::CalcType::Mul: return Localize("HO_INV_SPEF_02", float(parameter->paramValue) / 100);
    case SpecialEffectDefine::CalcType::Add: return Localize("HO_INV_SPEF_03", parameter->paramValue);
    default: return "";
    }
}

void SpecialEffectInfiniteScrollItem::InitStatus(const SpecialEffectAreaTarget& target) {
    paramAreaObj->SetActive(true);
    abilityAreaObj->SetActive(false);
    const SpecialEffectNode nodes[] = {{paramHp, ParamType::Hp},
                                       {paramAtk, ParamType::Atk},
                                       {paramDef, ParamType::Def},
                                       {paramAp, ParamType::Ap},
                                       {paramStm, ParamType::Brd}};
    for (const SpecialEffectNode& node : nodes) {
        node.text->SetText(ParamText(target.GetSpecialEffectParameter(node.paramType)));
    }
}

// Everything that can fail is checked before the window is told to close, so a missing page or
// unit leaves the player where they were. After that the order is: note the unit, change the page,
// fill the detail, close the invasion dialog.
void SpecialEffectInfiniteScrollItem::SelectUnit(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    if (!unit || !PageNavigator::IsExist()) {
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    const Ref<UnitDetail> detail = UnitPages::Instance().GetUnitDetailInstance();
    if (!detail) {
        return;
    }
    // Called through a local copy, because OpenDetail closes the window that this row belongs to
    // while the call is still running.
    if (const auto open = _openCallback) {
        // An id of 0, used when there is no master info, makes the window come back as a fresh
        // opening and not at a unit.
        open(unit->masterInfo ? unit->masterInfo->id : 0);
    }
    home.TransitTo(transit::Home_HomeUnitDetail);
    const bool isOrder = unit->masterInfo && unit->masterInfo->IsOrder();
    // The return callback is copied into the action, since the row may be gone when the player
    // leaves the detail page. The page goes back first, and only then is the new window made.
    // Order units start on the area-fight tab.
    detail->SetBase(
        *unit,
        [back = _returnCallback] {
            if (PageNavigator::IsExist()) {
                PageNavigator::Instance().BackTransitTo();
            }
            back();
        },
        UnitDetailMode::PicutreBook,
        isOrder ? UnitDetail::ViewTabMode::AreaFightStatus : UnitDetail::ViewTabMode::Status, true);
    InvasionNavigator::Instance().InvasionDialogClose();
}

void SpecialEffectInfiniteScrollItem::SelectAttachment(std::shared_ptr<AttachmentData> attachment, int) {
    if (attachment) {
        DialogManager::OpenAttachmentDialog(attachment, {}, AttachmentDialog::DetailMode::PlayerAttachment);
    }
}

// The list.

void SpecialEffectInfiniteScroll::SetData(std::vector<SpecialEffectAreaTargetItem> datas, int unitId,
                                          Callback<void(int)> openDetailCallback,
                                          Callback<void()> returnDetailCallback) {
    // With nothing to show, the old rows are cleared and the cover goes up; there is no row to
    // scroll to or to give callbacks.
    if (datas.empty()) {
        dataReset();
        imageMask->SetActive(true);
        return;
    }
    imageMask->SetActive(false);
    // Comes before the scrolling, which searches the stored data for the unit. The two click
    // callbacks stay empty because the rows report through the open and return callbacks set
    // below.
    Store(std::move(datas), {}, {});
    Init();
    SetScrollPosFromID(unitId);
    for (const auto& item : itemList()) {
        // The callbacks sit on the row objects, not on the data, so they are set after Init and
        // stay valid when a row takes another unit.
        if (const auto row = item.As<SpecialEffectInfiniteScrollItem>()) {
            row->ReturnCallback(returnDetailCallback);
            row->OpenCallback(openDetailCallback);
        }
    }
    // A unit id of 0 marks a fresh opening, in which the rows slide in with a delay and the scroll
    // bar is hidden.
    if (unitId == 0) {
        HideScrollBar();
        SetDelay();
        return;
    }
    // A reopening after a detail page comes without the entrance: the rows stand in place at once.
    for (const auto& item : itemList()) {
        if (const auto tween = item ? item->object().GetComponent<Vosk::Tween>() : Ref<Vosk::Tween>{}) {
            tween->SetOnImmediate(true);
        }
    }
    SetScroll(true);
}

void SpecialEffectInfiniteScroll::SetScrollPosFromID(int unitID) {
    if (_dataList.empty() || !_scrollRect) {
        return;
    }
    for (size_t i = 0; i < _dataList.size(); ++i) {
        const auto& target = _dataList[i].AreaTarget();
        if (target && target->unitId == unitID) {
            // The first row needs no move. An id that is not in the list, such as 0, leaves the
            // position as it is.
            if (i > 0) {
                SimpleMoveItemInRect(int(i));
            }
            return;
        }
    }
}

// The window.

void SpecialEffectWindow::Initialize(drevan::EventCategory openEventType, Callback<void()> close, Callback<void()> open,
                                     int openUnitId) {
    _openCallback = open;
    _closeCallback = close;
    Open();
    scroll->Reset();
    std::vector<SpecialEffectAreaTargetItem> rows;
    // Without a registry the rows stay empty, and the list shows its cover.
    if (const auto& registry = InvasionHub().specialEffectData) {
        for (auto& target : registry->GetSpecialEffectList(openEventType, 99)) {
            rows.push_back(SpecialEffectAreaTargetItem::CreateInstance(
                std::move(target), SpecialEffectDefine::ContentId::Battle, openEventType));
        }
    }
    InitDetailText(openEventType);
    // The window is gone by the time the detail page comes back: a new one opens at the unit that was shown.
    scroll->SetData(std::move(rows), openUnitId, Bind(&SpecialEffectWindow::OpenDetail),
                    [openEventType, close, open, opened = _openUnitId] {
                        // Capturing the pointer, not the number, lets this action see what
                        // OpenDetail writes later: the value is 0 when the action is made, and
                        // 1203 here if unit 1203 was chosen. The new window gets the same
                        // callbacks and an integer of its own, so the round trip can be repeated.
                        if (const Ref<SpecialEffectWindow> window = FeatureDialogs::CreateSpecialEffectDialog()) {
                            window->Initialize(openEventType, close, open, *opened);
                        }
                    });
}

void SpecialEffectWindow::InitDetailText(drevan::EventCategory openEventType) {
    detailText->SetText(
        Localize(openEventType == drevan::EventCategory::AreaFight ? "HO_INV_SPEF_08" : "HO_INV_SPEF_07"));
}

void SpecialEffectWindow::OpenDetail(int unitId) {
    *_openUnitId = unitId;
    // Closing comes after the id is stored; from then on the return callback's share of the
    // integer keeps it alive.
    Close();
}

} // namespace drevan
