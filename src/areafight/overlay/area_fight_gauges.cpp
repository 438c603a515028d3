/*
 * Drives the overlay's gauges, countdown, labels and animated messages. Most methods pass a value
 * straight on to an image, a text or an animator, while the things that change over time keep
 * their own state and advance one step per call. A meter takes its value in `SetDisp` and lets
 * `UpdateDisp` draw the trail after it. The skill window is started by `Run`, moves through its
 * stages in `OnFrame`, and ends in `Release`, which also destroys its object.
 */
#include "areafight/overlay/area_fight_gauges.h"

#include "areafight/overlay/area_fight_ui.h"
#include "areafight/overlay/legion_colors.h"
#include "areafight/rules/legion.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/battle_effect_skill_name.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/invasion_status.h"
#include "shell/shared_objects_managers.h"

namespace drevan {

SCHEMA(AreaFight::MeterGauge, FIELDS(m_DispMeter), OPTIONAL_FIELDS(m_AnimMeter, colorByValue));
SCHEMA(AreaFightLimitTime, FIELDS(limitTimeImage, limitTimeSourceSprite));
SCHEMA(AreaFightRemainEnemyUI, FIELDS(m_Bg, m_Text));
SCHEMA(AreaFightAffiliationUI, FIELDS(m_Bg, m_Text));
SCHEMA(AreaText, FIELDS(areaNumberText));
SCHEMA(AreaFightUIAnimator, FIELDS(m_Animator), HANDLERS(OnFinish, OnBriefToBattle));
SCHEMA(AreaFightFormationButton, FIELDS(m_Text));
SCHEMA(AreaFightTextAnimController, FIELDS(text), OPTIONAL_FIELDS(face, band));
SCHEMA(AreaFightMessageWindowAnimController, FIELDS(m_Animator, m_Window, m_TextRoot, m_EffImage));

namespace AreaFight {

namespace {

constexpr Color kSound = Color::FromBytes(0x6B, 0xDB, 0x7B);
constexpr Color kWorn = Color::FromBytes(0xFF, 0xB5, 0x3D);
constexpr Color kLow = Color::FromBytes(0xFF, 0x63, 0x63);

// The trail closes only a part of its gap at each step, so an exact comparison could keep it
// moving long after the bars look equal.
bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}

} // namespace

// Both limits belong to the lower colour: exactly 0.5 is amber and exactly 0.25 is red.
Color HpBarColor(float ratio) {
    if (ratio > 0.5f) {
        return kSound;
    }
    return ratio > 0.25f ? kWorn : kLow;
}

float MeterGauge::shown() const {
    return m_DispMeter ? m_DispMeter->amount() : 0;
}

// Without a trail this equals the bright bar, so the two agree and `TryGetCurrent` reports no
// difference.
float MeterGauge::trailing() const {
    return m_AnimMeter ? m_AnimMeter->amount() : shown();
}

void MeterGauge::SetDisp(float rate, bool immediate) {
    if (!m_DispMeter) {
        return;
    }
    m_DispMeter->SetAmount(rate);
    if (colorByValue) {
        m_DispMeter->SetColor(HpBarColor(rate));
    }
    // The new value is compared with the trail, not with the bright bar. With the bar at 0.3 and
    // the trail at 0.8, a rise to 0.5 leaves the trail to come down by itself; a rise to 0.9 lifts
    // it at once and restarts the wait.
    if (m_AnimMeter && (m_AnimMeter->amount() < rate || immediate)) {
        m_CurrentFrame = 0;
        m_AnimMeter->SetAmount(rate);
    }
}

int MeterGauge::IncrementCurrentFrame() {
    // The count stops at the wait length. Starting from 0 with a wait of 20, the first 19 calls of
    // `UpdateDisp` hold the trail and the 20th moves it.
    m_CurrentFrame = std::min(m_CurrentFrame + 1, m_WaitAnimFrameCount);
    return m_CurrentFrame;
}

bool MeterGauge::TryGetCurrent(float& ratio) const {
    if (Approximately(trailing(), shown())) {
        ratio = 0;
        return false;
    }
    ratio = shown();
    return true;
}

void MeterGauge::UpdateDisp() {
    if (!m_AnimMeter || Approximately(trailing(), shown())) {
        return;
    }
    if (IncrementCurrentFrame() < m_WaitAnimFrameCount) {
        return;
    }
    // Each step covers a tenth of the remaining gap: from 0.8 towards 0.3 the trail goes to 0.75,
    // then 0.705. Near zero it jumps to the bright bar, which ends the long tail of tiny steps.
    float v = Mix(trailing(), shown(), RATE_BAR_SMOOTH);
    if (Approximately(v, 0)) {
        v = shown();
    }
    m_AnimMeter->SetAmount(v);
}

} // namespace AreaFight

// The time limit.

void AreaFightLimitTime::Init() {
    gameRestFrame = LIMIT_TIME;
    SetLimitTime(LIMIT_TIME);
}

// The count stops at 0, so further calls keep returning true.
bool AreaFightLimitTime::UpdateTime() {
    if (gameRestFrame > 0) {
        --gameRestFrame;
    }
    SetLimitTime(gameRestFrame);
    return gameRestFrame < 1;
}

void AreaFightLimitTime::SetLimitTime(int restFrame) {
    gameRestFrame = restFrame;
    // Rounds up, so a second stays on show until its last frame is used: 61 frames show 2, 60 show
    // 1, and 0 appears only when none is left.
    int s = (restFrame + 59) / 60;
    // Skips the redraw while the second is unchanged. The last picture must also be active, so a
    // hidden counter is drawn again even for the same second.
    if (s == lastLimitTimeSecond && !limitTimeImage.empty() && limitTimeImage.back() &&
        limitTimeImage.back()->object().active()) {
        return;
    }
    lastLimitTimeSecond = s;
    const Color color = s < HURRY_UP_TIME ? Color::FromBytes(0xFF, 0x63, 0x63) : kWhite;
    // Fills from the right, one decimal digit per picture: 42 puts 2 in the last and 4 in the one
    // before it. A missing picture uses up no digit.
    for (int i = int(limitTimeImage.size()) - 1; i >= 0; --i) {
        const Ref<Image>& image = limitTimeImage[size_t(i)];
        if (!image) {
            continue;
        }
        const int digit = std::abs(s % 10);
        if (size_t(digit) < limitTimeSourceSprite.size()) {
            image->SetSprite(limitTimeSourceSprite[size_t(digit)]);
        }
        image->SetColor(color);
        image->object().SetActive(true);
        // This was the leading digit, so the pictures to its left are hidden instead of showing
        // zeros. They come back through `SetActive(true)` above when a larger number needs them.
        if (s > -10 && s < 10) {
            for (int j = 0; j < i; ++j) {
                if (limitTimeImage[size_t(j)]) {
                    limitTimeImage[size_t(j)]->object().SetActive(false);
                }
            }
            return;
        }
        s /= 10;
    }
}

// The labels.

void AreaFightRemainEnemyUI::Initialize() {
    m_Bg->SetColor(AreaFight::Common::GetLegionColor(false));
}

void AreaFightRemainEnemyUI::SetRemain(int remain) {
    // "Foes left:6", run together in both languages: the counter's fixed form, not a text of the string table.
    m_Text->SetText(Format("{0}:{1}", GetLocalizedString("BAT_CONFLICT_PLANNIG_07"), remain));
}

void AreaFightRemainEnemyUI::SetActive(bool on) {
    object().SetActive(on);
}

void AreaFightUIAnimator::PlayAnimation(AnimationId animIndex, Callback<void()> callback) {
    // Stored before the animation starts, replacing the previous callback even when the new one is
    // empty, so the end of this animation cannot call an outdated one.
    m_AnimationCallback = std::move(callback);
    if (!m_Animator->initialized()) {
        m_Animator->Rebind();
    }
    m_Animator->RaiseFlag(INDEX_ANIMTRIGGER);
    m_Animator->SetInt(INDEX_ANIMKEY, int(animIndex));
}

void AreaFightUIAnimator::OnFinish() {
    // Calls a copy, so the callback may start another animation and replace the stored one while
    // it runs. The stored callback is not cleared and runs again at the next finish event.
    if (auto callback = m_AnimationCallback) {
        callback();
    }
}

void AreaFightUIAnimator::OnBriefToBattle() {
    if (m_Sender) {
        m_Sender->BriefToBattle();
    }
}

// The index counts from 0 but is shown from 1: index 0 of 3 reads "1/3".
void AreaFightFormationButton::UpdateFormationName(int currentIndex, int maxFormation) {
    m_Text->SetText(
        Format("{0}\n{1}/{2}", GetLocalizedString("BAT_CONFLICT_PLANNIG_02"), currentIndex + 1, maxFormation));
}

void AreaText::SetAreaNumber(int areaNumber) {
    areaNumberText->SetText(Localize("HO_INV_HAR_09", areaNumber));
}

bool AreaFightAffiliationUI::Initialize() {
    const auto& info = SharedInvasion();
    if (!info || info->GetInvasionStatus() != InvasionStatus::Enable) {
        return false;
    }
    std::string key;
    switch (int(info->GetAffiliation())) {
    case 1:
        key = "HO_INV_COM_14";
        m_Bg->SetColor(AreaFight::Common::COLOR_DREVAN);
        break;
    case 2:
        key = "HO_INV_COM_15";
        m_Bg->SetColor(AreaFight::Common::COLOR_HUMAN);
        break;
    // A player of neither side leaves the badge's text and colour as they were.
    default: return false;
    }
    // "Your side:Pelm", run together in both languages: the badge's fixed form joins the two texts so.
    m_Text->SetText(Format("{0}:{1}", GetLocalizedString("HO_INV_COM_36"), GetLocalizedString(key)));
    return true;
}

void AreaFightAffiliationUI::SetActive(bool on) {
    // `Initialize` runs only when the badge is to be shown, so each showing reads the side afresh,
    // and the badge stays hidden if there is none.
    object().SetActive(on && Initialize());
}

// The productions.

namespace AreaFight {

std::shared_ptr<ObjectTemplate> PVAnimation::LoadVictoryCutInAnimController() {
    return Resources::Load<ObjectTemplate>(PATH_VICTORY_CUTIN);
}

std::shared_ptr<ObjectTemplate> PVAnimation::LoadTextAnimController() {
    return Resources::Load<ObjectTemplate>(PATH_TEXTANIM);
}

std::shared_ptr<ObjectTemplate> PVAnimation::LoadMessageWindowAnimController() {
    return Resources::Load<ObjectTemplate>(PATH_MESSAGE_WINDOW);
}

} // namespace AreaFight

void AreaFightTextAnimController::PlayAnimation(const std::string& value, TextAnimIndex animIndex) {
    SetText(value);
    SetAnimation(animIndex);
    OnStart();
}

void AreaFightTextAnimController::SetText(const std::string& value) {
    text->SetText(value);
}

// The band takes its colour even when there is no face to show. An empty icon id hides the face,
// so the picture of an earlier message does not remain.
void AreaFightTextAnimController::SetFace(const std::string& iconId, Color side) {
    if (band) {
        band->SetColor(side);
    }
    if (!face) {
        return;
    }
    face->object().SetActive(!iconId.empty());
    if (!iconId.empty()) {
        IconAtlasManager::SetFaceTexture(face, iconId);
    }
}

void AreaFightTextAnimController::SetAnimation(TextAnimIndex animIndex) {
    if (!animator->initialized()) {
        animator->Rebind();
    }
    animator->RaiseFlag(INDEX_ANIMTRIGGER);
    animator->SetInt(INDEX_ANIMKEY, int(animIndex));
}

// The skill's message window.

void AreaFightMessageWindowAnimController::SetParent(Ref<SceneObject> root) {
    object().SetParent(root);
    // Scale and position are relative to the parent, so they are reset after attaching.
    object().SetLocalScale({1, 1, 1});
    if (const Ref<UiRect> rect = object().rect()) {
        rect->SetAnchoredPosition({0, 0});
    }
}

void AreaFightMessageWindowAnimController::Run(bool isMyPlayer,
                                               std::vector<std::shared_ptr<BattleEffectSkillName>> texts,
                                               float keepTime) {
    m_Texts = std::move(texts);
    UpdateEffImage(isMyPlayer);
    m_KeepTime = keepTime;
    // An empty frame over the field would read as a broken window: it waits, hidden, for its words.
    m_Window->object().SetActive(false);
    _stage = Stage::WaitTexts;
}

bool AreaFightMessageWindowAnimController::AreTextsShown() {
    const auto texts = m_TextRoot->GetComponentsInTree<Text>();
    // Without texts there is nothing to wait for, so the window appears at once instead of staying
    // hidden for good.
    return m_Texts.empty() || std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->color().a > 0; });
}

void AreaFightMessageWindowAnimController::UpdateEffImage(bool isMyPlayer) {
    m_EffImage->SetColor(AreaFight::Common::GetLegionColor(isMyPlayer));
}

void AreaFightMessageWindowAnimController::Release() {
    _stage = Stage::Idle;
    // The list is emptied before the texts are deleted, so a repeated call finds none to delete
    // twice. The effect manager may already be gone, in which case the texts are merely let go.
    for (const auto& text : std::exchange(m_Texts, {})) {
        if (EffectManager::IsExist()) {
            EffectManager::Instance().Delete(text);
        }
    }
    Destroy(Ref<SceneObject>(&object()));
}

void AreaFightMessageWindowAnimController::OnFrame() {
    if (_stage != Stage::Idle && !Step()) {
        Release();
    }
}

// Real time throughout: the window keeps its time at any game speed.
bool AreaFightMessageWindowAnimController::Step() {
    switch (_stage) {
    case Stage::WaitTexts:
        if (!AreTextsShown()) {
            return true;
        }
        m_Window->object().SetActive(true);
        m_Animator->Play(NAME_APPEAR, 0, 0);
        _stage = Stage::Appear;
        return true;
    case Stage::Appear: {
        const auto state = m_Animator->currentState();
        // Moves on at nine tenths of the animation, or as soon as the animator is in another
        // state, so the window cannot get stuck waiting for a state it has left.
        if (state.Is(NAME_APPEAR) && state.normalizedTime <= 0.9f) {
            return true;
        }
        m_Animator->RaiseFlag(INDEX_ANIM_TRIGGER);
        _keptFrom = Clock::realTime();
        _stage = Stage::Keep;
        return true;
    }
    case Stage::Keep:
        // The keep time is read anew at each step and counts from the start of this stage. If an
        // endless window is given 2 seconds after it has been kept for 5, it starts to disappear
        // at the next step.
        if (m_KeepTime == INFINITE_TIME || Clock::realTime() - _keptFrom < double(m_KeepTime)) {
            return true;
        }
        m_Animator->RaiseFlag(INDEX_ANIM_TRIGGER);
        m_Animator->Play(NAME_DISAPPEAR, 0, 0);
        _stage = Stage::Disappear;
        return true;
    case Stage::Disappear: {
        const auto state = m_Animator->currentState();
        // Returns false, which makes `OnFrame` release the window, only once the disappearing
        // animation itself is past nine tenths; in another state it keeps waiting.
        return !(state.Is(NAME_DISAPPEAR) && state.normalizedTime > 0.9f);
    }
    default: return false;
    }
}

} // namespace drevan
