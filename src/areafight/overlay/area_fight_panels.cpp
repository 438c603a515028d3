/*
 * Draws the legions' faces, HP and conditions on the fight screen and handles the touches on the
 * bench. Leader panels, which bench icons extend, read the HP from their legion every late frame,
 * so the gauge, number and dead mark follow it without being told. A bench icon reports presses
 * and drags through callbacks given in Init and asks its owner UI what is allowed and where it may
 * stand. The info panel lays one legion's leader, supporters and conditions out in SetData, then
 * pages through the conditions with a small fade state machine run from OnLateFrame. Init must
 * come before SetData, since it makes the condition icons.
 */
#include "areafight/overlay/area_fight_panels.h"

#include "areafight/overlay/area_fight_ui.h"
#include "areafight/rules/legion.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/hud/status_icon.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "shell/shared_objects_managers.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/area_fight_chara_param.h"

namespace drevan {

using AreaFight::Legion;

SCHEMA(AreaFightPanelBase, FIELDS(m_ManagedDisp, m_Icon), OPTIONAL_FIELDS(m_TypeIcon));
SCHEMA(AreaFightPanelLeader, FIELDS(m_HpGauge), OPTIONAL_FIELDS(m_HpText, m_DeadIcon));
SCHEMA(AreaFightPanelSupporter);
SCHEMA(AreaFightBenchIcon, FIELDS(swapTargetImage));
SCHEMA(AreaFightPanelController, FIELDS(m_LeaderPanel, m_SupportPanels, m_StatusRoot, m_StatusTemplate, m_StatusGroup),
       OPTIONAL_FIELDS(m_Empty));

namespace {

// The time of one direction, so a change of page takes twice this: out, then in.
constexpr float kFadeSeconds = 0.25f;
constexpr Color kDeadTint{0.35f, 0.35f, 0.35f, 1};

} // namespace

// Panels.

void AreaFightPanelBase::SetParam(const AreaFightCharaParam& param) {
    IconAtlasManager::SetFaceTexture(m_Icon, param.icon());
    if (m_TypeIcon) {
        IconArrayFolder::GetTypeSprite(param.attribute()).PutOn(m_TypeIcon);
    }
}

void AreaFightPanelBase::SetDisp(bool on) {
    // Only the alpha changes; the object stays active.
    m_ManagedDisp->SetAlpha(on ? 1 : 0);
}

// Null only drops the legion and leaves the old face and gauge in place, so hiding the panel is up
// to the caller.
void AreaFightPanelLeader::SetPanel(Legion* legion) {
    m_ManagedChara = legion;
    if (!legion) {
        return;
    }
    SetParam(legion->AFCharaParam());
    InitHp();
}

int64_t AreaFightPanelLeader::Hp() const {
    return m_ManagedChara ? m_ManagedChara->Hp().hp() : 0;
}

int64_t AreaFightPanelLeader::HpMax() const {
    return m_ManagedChara ? m_ManagedChara->Hp().hpMax : 0;
}

// The gauge uses the display ratio while the number uses hp(), so the two come from different
// readings of the same HP.
float AreaFightPanelLeader::HpGaugeRatio() const {
    return m_ManagedChara ? m_ManagedChara->Hp().ratioDisp() : 0;
}

void AreaFightPanelLeader::InitHp() {
    // Set straight to the value: a newly shown legion must not trail down from the last one's HP.
    m_HpGauge.SetDisp(HpGaugeRatio(), true);
    if (m_HpText && m_ManagedChara) {
        m_HpText->SetText(std::to_string(Hp()));
    }
    UpdateDead();
}

void AreaFightPanelLeader::UpdateHpGauge() {
    if (!m_ManagedChara) {
        return;
    }
    // The shown HP follows the hits as they land; a fall leaves its trail.
    const float ratio = HpGaugeRatio();
    // Compared with what the gauge shows, so an unchanged ratio starts nothing. From 0.8 shown, a
    // ratio of 0.5 falls with a trail and 0.9 is set without one.
    if (ratio < m_HpGauge.shown()) {
        m_HpGauge.SetDisp(ratio, false);
    } else if (ratio > m_HpGauge.shown()) {
        m_HpGauge.SetDisp(ratio, true);
    }
    m_HpGauge.UpdateDisp();
    if (m_HpText) {
        m_HpText->SetText(std::to_string(Hp()));
    }
    UpdateDead();
}

// The amount is not used: the ratio is read from the legion at the time of the call.
void AreaFightPanelLeader::OnDamage(int) {
    m_HpGauge.SetDisp(HpGaugeRatio(), false);
    UpdateDead();
}

void AreaFightPanelLeader::OnRecover(int) {
    m_HpGauge.SetDisp(HpGaugeRatio(), true);
    UpdateDead();
}

void AreaFightPanelLeader::UpdateDead() {
    if (!m_DeadIcon || !m_ManagedChara) {
        return;
    }
    // Either sign is enough: the HP as displayed has run out, or the legion itself counts as dead.
    const bool dead = m_ManagedChara->Hp().IsDeadDisp() || m_ManagedChara->IsDead();
    // The mark's real state is tested too, so a mark that starts out active in the scene is put
    // right on the first call although _deadShown is already false.
    if (dead == _deadShown && m_DeadIcon->active() == dead) {
        return;
    }
    _deadShown = dead;
    m_DeadIcon->SetActive(dead);
    m_Icon->SetColor(dead ? kDeadTint : kWhite);
}

void AreaFightPanelSupporter::SetPanal(const AreaFightCharaParam& param) {
    ShowUI();
    SetParam(param);
}

// The bench.

void AreaFightBenchIcon::Init(AreaFightUI* owner, int index, Legion* legion, PointFunc point, DragFunc drag,
                              DropFunc drop) {
    areaFightUI = owner;
    _iconIndex = index;
    pointFunc = std::move(point);
    dragFunc = std::move(drag);
    dropFunc = std::move(drop);
    SetPanel(legion);
    // SetSwapTarget ignores a value it already holds. Starting from true makes the clear below
    // really switch the image off, whatever state it was in.
    isSwapTarget = true;
    ClearSwapTarget();
}

void AreaFightBenchIcon::SetPosition(float x, float y) {
    object().rect()->SetAnchoredPosition({x, y});
    object().SetLocalScale({1, 1, 1});
}

// True when copying would change something: either side has no legion, or the two origin indices
// differ. Two icons that both hold origin index 2 give false, and Copy then leaves everything as
// it was.
bool AreaFightBenchIcon::IsCopy(const AreaFightBenchIcon& other) const {
    return !m_ManagedChara || !other.m_ManagedChara ||
           m_ManagedChara->OriginIndex() != other.m_ManagedChara->OriginIndex();
}

bool AreaFightBenchIcon::Copy(const AreaFightBenchIcon& other) {
    if (!IsCopy(other)) {
        return false;
    }
    areaFightUI = other.areaFightUI;
    // Takes the legion's present index where there is one, as it may differ from the index the
    // other icon holds.
    _iconIndex = other.m_ManagedChara ? other.m_ManagedChara->Index() : other._iconIndex;
    pointFunc = nullptr;
    dragFunc = nullptr;
    // Without a drop callback DragEnable is false, so the copy can't be dragged itself.
    dropFunc = nullptr;
    SetPanel(other.m_ManagedChara);
    ClearSwapTarget();
    return true;
}

void AreaFightBenchIcon::SetSwapTarget(bool on) {
    if (on == isSwapTarget) {
        return;
    }
    isSwapTarget = on;
    swapTargetImage->SetActive(on);
}

void AreaFightBenchIcon::SetAlpha(float alpha) {
    m_ManagedDisp->SetAlpha(alpha);
}

bool AreaFightBenchIcon::DragEnable() const {
    return areaFightUI && areaFightUI->AllowBenchDrag() && dropFunc;
}

bool AreaFightBenchIcon::PointEnable() const {
    return areaFightUI && areaFightUI->IsPlayableBench();
}

void AreaFightBenchIcon::SelectCharacter() {
    if (!PointEnable() || !m_ManagedChara) {
        return;
    }
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeOk();
    }
    m_ManagedChara->SetSelectedLegion();
}

void AreaFightBenchIcon::OnPointerDown(PointerEvent&) {
    // Comes before the drag test and has its own condition, so a tap still selects when the bench
    // can't be rearranged.
    SelectCharacter();
    if (!DragEnable()) {
        return;
    }
    if (pointFunc) {
        pointFunc(false);
    }
    // OnPointerUp puts the scale back but not the order among the siblings.
    object().MakeLastSibling();
    object().SetLocalScale({SCALE_DURING_DRAG, SCALE_DURING_DRAG, 1});
}

void AreaFightBenchIcon::OnPointerUp(PointerEvent&) {
    if (!DragEnable()) {
        return;
    }
    if (pointFunc) {
        pointFunc(true);
    }
    object().SetLocalScale({1, 1, 1});
}

void AreaFightBenchIcon::OnDragBegin(PointerEvent&) {
    if (DragEnable()) {
        startDragPosition = object().rect()->anchoredPosition();
    }
}

void AreaFightBenchIcon::OnDrag(PointerEvent& event) {
    if (!DragEnable()) {
        return;
    }
    // The point is relative to the icon itself, so it is added to the icon's place: at x 200 with
    // a local x of 30 the icon asks for 230. The owner may adjust that. The height asked for is
    // the present one, as the drag runs sideways.
    const std::optional<Vec2> local = ScreenToLocal(object(), event.position, event.pressCamera.get());
    if (!local) {
        return;
    }
    const Vec2 at = object().rect()->anchoredPosition();
    const Vec2 target = areaFightUI->GetAdjustBenchPosition(_iconIndex, at.x + local->x, at.y);
    object().rect()->SetAnchoredPosition(target);
    if (dragFunc) {
        // The distance counts from the start of the drag, not from the last event: begun at 200
        // and now at 260, it reports 60.
        dragFunc(_iconIndex, target.x - startDragPosition.x);
    }
}

void AreaFightBenchIcon::OnDragEnd(PointerEvent&) {
    if (!DragEnable()) {
        return;
    }
    const float dx = object().rect()->anchoredPosition().x - startDragPosition.x;
    // True means the drop was taken and the icon's place is the callback's business. Otherwise the
    // icon goes back to the place of its index.
    if (dropFunc && dropFunc(_iconIndex, dx)) {
        return;
    }
    object().rect()->SetAnchoredPosition(areaFightUI->GetBenchPositionFromUnitIndex(_iconIndex));
}

void AreaFightBenchIcon::OnLateFrame() {
    if (m_ManagedChara) {
        UpdateHpGauge();
    }
}

// The info panel.

void AreaFightPanelController::Init(std::shared_ptr<const StatusIconSprite> statusIcons) {
    m_StatusIcons = std::move(statusIcons);
    // The sprites may be given again, but the icons are made only once; a second call ends here.
    if (!m_MenuStatusItem.empty()) {
        return;
    }
    // At least one icon for each kind, even without sprites, because a kind's position in
    // StatusIcon::kinds is also the index of its icon.
    const int count = std::max(m_StatusIcons ? m_StatusIcons->StatusIconCount() : 0, int(StatusIcon::kinds.size()));
    m_StatusTemplate->object().SetActive(false);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> made = Instantiate(Ref<SceneObject>(&m_StatusTemplate->object()), m_StatusRoot);
        made->SetActive(false);
        m_MenuStatusItem.push_back(made->GetComponent<Image>());
    }
    m_LeaderPanel->HideUI();
    for (const auto& panel : m_SupportPanels) {
        panel->HideUI();
    }
}

void AreaFightPanelController::SetData(Legion* legion) {
    m_ManagedChara = legion;
    if (m_Empty) {
        m_Empty->SetActive(!legion);
    }
    if (!legion) {
        m_LeaderPanel->HideUI();
        return;
    }
    m_LeaderPanel->ShowUI();
    m_LeaderPanel->SetPanel(legion);
    std::array<bool, NUM_SUPPORT> used{};
    for (const auto& supporter : legion->Supporters()) {
        const int slot = supporter ? supporter->Index : -1;
        // A missing supporter counts as slot -1 and is skipped. The upper bounds guard both the
        // used array and the panels, whose number comes from the layout.
        if (slot < 0 || slot >= NUM_SUPPORT || size_t(slot) >= m_SupportPanels.size()) {
            continue;
        }
        m_SupportPanels[size_t(slot)]->SetPanal(*supporter);
        used[size_t(slot)] = true;
    }
    for (size_t i = 0; i < m_SupportPanels.size(); ++i) {
        // A panel that no supporter took is hidden, so faces from the last legion don't stay.
        if (i >= used.size() || !used[i]) {
            m_SupportPanels[i]->HideUI();
        }
    }
    // Starts the new legion on its first page and drops any fade under way; without the alpha
    // reset, a legion chosen in mid-fade would begin half transparent. This must precede
    // ChangeStatusIcons, which starts from the saved position.
    m_CurrentInvestedKindNo = 0;
    m_IsPlayingTweenAnim = false;
    _fadeDirection = 0;
    m_StatusGroup->SetAlpha(1);
    for (const auto& item : m_MenuStatusItem) {
        item->SetColor(kWhite);
    }
    ChangeStatusIcons();
}

bool AreaFightPanelController::ShowsCondition(const AreaFight::LegionCondition& condition, ConditionKind kind) {
    // DefUp has to pass both tests; for the other kinds the first is enough. The menu cards use
    // the same rule, so card and panel agree.
    return condition.isInvested(kind) && (kind != ConditionKind::DefUp || condition.IsInvestedCondition(kind));
}

// Fills one page from the saved position. With 20 conditions the first call lists 16 and saves the
// position of the 17th, the next lists the other 4 and, on reaching the last kind, returns to 0.
void AreaFightPanelController::ChangeStatusIcons() {
    UpdateStatusIconTimer();
    m_ActiveList.fill(0);
    if (!m_ManagedChara) {
        return;
    }
    const AreaFight::LegionCondition& condition = m_ManagedChara->legionCondition();
    int shown = 0;
    const int count = int(StatusIcon::kinds.size());
    for (int p = m_CurrentInvestedKindNo; p < count; ++p) {
        const ConditionKind kind = StatusIcon::kinds[size_t(p)];
        const bool inForce = ShowsCondition(condition, kind);
        // Tested before the kind is listed, so exactly 16 conditions fill a page without starting
        // to page. Once set, the paging flag stays until SetData.
        if (inForce && shown == DISP_ICON_NUM) {
            m_CurrentInvestedKindNo = p;
            if (!m_IsPlayingTweenAnim) {
                m_IsPlayingTweenAnim = true;
                FadeOutIcons();
            }
            break;
        }
        if (inForce && size_t(p) < m_MenuStatusItem.size()) {
            // Stored one higher than the position, since 0 marks an empty entry; the first kind is
            // kept as 1.
            m_ActiveList[size_t(shown)] = p + 1;
            SetStatusIcon(m_MenuStatusItem[size_t(p)], m_StatusIcons ? m_StatusIcons->GetSprite(kind) : nullptr);
            ++shown;
        }
        if (p == count - 1) {
            m_CurrentInvestedKindNo = 0;
        }
    }
    for (size_t i = 0; i < m_MenuStatusItem.size(); ++i) {
        // Icons keep their own places by kind, so those from the previous page have to be switched
        // off one by one.
        const bool listed = std::ranges::find(m_ActiveList, int(i) + 1) != m_ActiveList.end();
        if (!listed && m_MenuStatusItem[i]->object().active()) {
            m_MenuStatusItem[i]->object().SetActive(false);
        }
    }
}

void AreaFightPanelController::SetStatusIcon(const Ref<Image>& item, std::shared_ptr<Sprite> sprite) {
    if (!item->object().active()) {
        item->object().SetActive(true);
    }
    item->SetSprite(std::move(sprite));
}

std::vector<int> AreaFightPanelController::shownKinds() const {
    std::vector<int> kinds;
    for (const int entry : m_ActiveList) {
        if (entry > 0) {
            // Takes the one off again and gives the ConditionKind's number, not its position in
            // the list.
            kinds.push_back(int(StatusIcon::kinds[size_t(entry - 1)]));
        }
    }
    return kinds;
}

void AreaFightPanelController::FadeOutIcons() {
    // Sets the direction only; OnLateFrame moves the alpha.
    _fadeDirection = -1;
}

void AreaFightPanelController::FadeInIcons() {
    // The icons change while the group is faded out. The direction is set afterwards because
    // ChangeStatusIcons may itself ask for a fade out.
    ChangeStatusIcons();
    _fadeDirection = 1;
}

void AreaFightPanelController::UpdateStatusIconTimer() {
    m_StatusIconUpdater = Clock::realTime();
}

bool AreaFightPanelController::IsNeedUpdateStatus() const {
    return Clock::realTime() - m_StatusIconUpdater >= INTERVAL_STATUSDISP;
}

void AreaFightPanelController::OnDamage(int damage) {
    m_LeaderPanel->OnDamage(damage);
}

void AreaFightPanelController::OnRecover(int recover) {
    m_LeaderPanel->OnRecover(recover);
}

// Real time: the panel pages on while the fight is paused or fast.
void AreaFightPanelController::OnLateFrame() {
    if (!m_ManagedChara) {
        return;
    }
    m_LeaderPanel->UpdateHpGauge();
    if (_fadeDirection != 0) {
        // A frame of 0.05 s moves the alpha by 0.2, so a full fade takes five such frames.
        const float step = Clock::unscaledDelta() / kFadeSeconds;
        const float alpha = m_StatusGroup->alpha() + float(_fadeDirection) * step;
        m_StatusGroup->SetAlpha(alpha);
        // Faded out: the next page fades in; faded in: after its while, the next fades out.
        if (_fadeDirection < 0 && alpha <= 0) {
            FadeInIcons();
        } else if (_fadeDirection > 0 && alpha >= 1) {
            _fadeDirection = 0;
            // The wait starts again once the page is fully visible, so the fade does not eat into
            // it.
            UpdateStatusIconTimer();
        }
        // Nothing else touches the icons during a fade, or the page could change while it is still
        // seen.
        return;
    }
    if (IsNeedUpdateStatus()) {
        if (m_IsPlayingTweenAnim) {
            FadeOutIcons();
            UpdateStatusIconTimer();
        } else {
            // Without paging the icons are refreshed in place, which also notices when there are
            // now too many for one page.
            ChangeStatusIcons();
        }
    }
}

} // namespace drevan
