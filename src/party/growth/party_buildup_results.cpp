/*
 * Turns the outcome of a level-up into a queue of presentation steps and plays them in order.
 * StartAnim builds the queue by comparing the unit copied before the request with the unit now,
 * loads the banner pictures and starts the first step. NextAnim plays whatever stands at the front
 * of _animList, as a banner or a dialog, and each step ends by reaching FinishAnim, which drops
 * the front entry and starts the next. Banners switch input off, so the dialog steps and the end
 * of the queue switch it on again. A step that never reached FinishAnim would leave the queue
 * standing still.
 */
#include "party/growth/party_buildup.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/loaders/resource_unloader.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "party/growth/buildup_item_select_dialog.h"
#include "party/growth/buildup_rules.h"
#include "party/growth/growth_dialogs.h"
#include "party/growth/party_item_select_dialog.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "shell/game_manager.h"
#include "shell/header/user_info_manager.h"
#include "shell/player/game_params.h"
#include "ui/dialogs/dialog_types.h"
#include "ui/dialogs/feature_dialogs.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/drumroll_counter.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/detail/unit_detail_mode.h"
#include "units/icons/home_unit_icon.h"
#include "units/items/item_create.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"
#include "units/skills/skill_info.h"
#include "units/weapons/buildup_confirm_dialog.h"

// The results of a level-up: their banners, counters and dialogs, one after another.

namespace drevan {

namespace {

/// What each result shows: its text picture, its back and front effects and its jingle.
struct Banner {
    // Also the key under which LoadImage stores the loaded picture in _textTextureList and
    // PlayBanner finds it again.
    const char* texture;
    const char* backEffect;
    const char* frontEffect;
    JingleInfoId jingle;
};

// Returns null for a result without a banner, such as SkillLevelUp, NewMotion or None, so callers
// must check. The map is static and const, which keeps the returned pointer valid after the call.
const Banner* BannerOf(BuildupResult entry) {
    using enum BuildupResult;
    static const std::map<BuildupResult, Banner> banners = {
        {Success,
         {"language/{0}/texture/text/buildup_text_01", "eff_hm0301_02", "eff_hm0301_01", JingleInfoId::BuildUpSuccess}},
        {GoodSuccess,
         {"language/{0}/texture/text/buildup_text_02", "eff_hm0301_04", "eff_hm0301_03",
          JingleInfoId::BuildUpGoodSuccess}},
        {PerfectSuccess,
         {"language/{0}/texture/text/buildup_text_03", "eff_hm0301_06", "eff_hm0301_05",
          JingleInfoId::BuildUpGoodSuccess}},
        {Resonance,
         {"language/{0}/texture/text/buildup_text_08", "eff_hm0303_02", "eff_hm0303_01",
          JingleInfoId::BuildUpGoodSuccess}},
        {LimitBreak,
         {"language/{0}/texture/text/buildup_text_06", "eff_hm0302_02", "eff_hm0302_01",
          JingleInfoId::BuildUpGoodSuccess}},
        {OpenAbility,
         {"language/{0}/texture/text/buildup_text_09", "eff_hm0302_02", "eff_hm0302_01",
          JingleInfoId::BuildUpGoodSuccess}},
    };
    const auto found = banners.find(entry);
    return found == banners.end() ? nullptr : &found->second;
}

/// A tutorial player's script goes on after a presentation.
void ContinueTutorial() {
    if (IsTutorialUser()) {
        TutorialSteps::Instance().RestartPlayEvent();
    }
}

/// Whether some attack switches to its enhanced motion between the two weapons.
bool GainsMotion(const CharaParam& unit, const WeaponParam& before, const WeaponParam& after) {
    const MasterUnitResourceInfo& resource = *unit.resourceInfo;
    for (int i = 0; i < std::ssize(resource.attackMotions); ++i) {
        const bool wasExtra = CharaParam::IsOverrideAttackMotion(i, resource, before);
        if (CharaParam::IsOverrideAttackMotion(i, resource, after) && !wasExtra) {
            return true;
        }
    }
    return false;
}

} // namespace

// The order of the checks is the order of play. For example, a Success that takes Resonance from
// 10 to 15 and changes the max level, with skill and motions as before and the resonance maximum
// not reached, gives Success, LimitBreak, Resonance.
std::vector<BuildupResult> PartyBuildup::AnimQueue(BuildupResult result, const CharaParam& before,
                                                   const CharaParam& after) {
    using enum BuildupResult;
    std::vector<BuildupResult> queue;
    // A Resonance result is not queued here because the gain check below queues it, after a
    // possible LimitBreak; adding it here too would play it twice.
    if (result != Resonance) {
        queue.push_back(result);
    }
    const WeaponParam& was = before.weapon;
    const WeaponParam& now = after.weapon;
    if (was.MaxLevel() != now.MaxLevel()) {
        queue.push_back(LimitBreak);
    }
    if (now.Resonance - was.Resonance >= 1) {
        queue.push_back(Resonance);
    }
    if (was.skillId() != now.skillId()) {
        queue.push_back(SkillLevelUp);
    }
    if (GainsMotion(after, was, now)) {
        queue.push_back(NewMotion);
    }
    // Queued only when this request reaches the maximum, not for a weapon that was already there.
    // It comes last, so its dialogs close the presentation.
    if (!was.IsMaxResonance() && now.IsMaxResonance()) {
        queue.push_back(OpenAbility);
    }
    return queue;
}

// Without a copy from before the request there is nothing to compare, so the queue is the bare
// result.
void PartyBuildup::InitAnimType() {
    _animList = _beforeBuildupUnit ? AnimQueue(_resultType, *_beforeBuildupUnit, *_selectUnit)
                                   : std::vector<BuildupResult>{_resultType};
}

Routine PartyBuildup::StartAnim() {
    // With no result to present, the copy is dropped and the page shows the unit's present
    // resonance at once.
    if (_resultType == BuildupResult::None) {
        _beforeBuildupUnit = nullptr;
        _resonanceText->SetText(GrowthDialogs::PercentText(_selectUnit->weapon.Resonance));
        InitEquipAttachmentArea();
        UpdateResonance(_addResonanceCount);
        co_return;
    }
    InitAnimType();
    // OpenAbilityChain later animates this area, so it is first brought in line with the unit's
    // current weapon.
    if (std::ranges::find(_animList, BuildupResult::OpenAbility) != _animList.end()) {
        _equipAttachmentArea->UpdateResonance(_selectUnit->weapon);
    }
    // The pictures must be in _textTextureList before the first banner looks its own up.
    co_await LoadImage();
    if (!_animList.empty()) {
        NextAnim();
    }
}

Routine PartyBuildup::LoadImage() {
    for (const BuildupResult entry : _animList) {
        const Banner* banner = BannerOf(entry);
        // Entries without a banner need no picture, and one loaded for an earlier presentation is
        // reused. The rest load one after another.
        if (!banner || _textTextureList.contains(banner->texture)) {
            continue;
        }
        const std::string name = banner->texture;
        co_await AssetBundleLoadManager::LoadTextureText(
            name, Bind([this, name](std::shared_ptr<Texture> texture) { _textTextureList[name] = texture; }));
    }
}

// Touch input and the back key are switched together, so the page cannot be left by the back key
// while a banner plays.
void PartyBuildup::SetInput(bool on) {
    GameManager::Instance().SetEventSystem(on);
    IsBackKeyEnable = on;
}

void PartyBuildup::PlayEffect(const std::string& name, bool front) {
    const Ref<UiRect> rect = object().rect();
    // Without a scale rectangle the effect keeps its size, a factor of 1.
    const float size =
        _effectScaleRect ? LumoClampScreen::Clamp(*_effectScaleRect, LumoClampScreen::MatchMode::Shrink) : 1;
    EffectManager::Instance().CreateEffect(name, front ? _effectFrontCamera : _effectBackCamera, rect,
                                           front ? UIVFXLayer::HomeFrontOfUI : UIVFXLayer::HomeBackOfUI, size);
}

void PartyBuildup::PlayBanner(BuildupResult entry) {
    const Banner* banner = BannerOf(entry);
    if (!banner) {
        return;
    }
    // What follows the banner: normally the next entry, but Resonance first rolls its counters and
    // OpenAbility first opens its dialogs. Both of these call FinishAnim themselves when done.
    Callback<void()> next = Bind(&PartyBuildup::FinishAnim);
    if (entry == BuildupResult::Resonance) {
        next = Bind(&PartyBuildup::StratResonance);
    } else if (entry == BuildupResult::OpenAbility) {
        next = Bind(&PartyBuildup::OpenAbilityChain);
    }
    // A picture that is not in the list is passed as null, and the banner still plays with its
    // effects and jingle.
    const auto texture = _textTextureList.contains(banner->texture) ? _textTextureList[banner->texture] : nullptr;
    const std::string back = banner->backEffect;
    const std::string front = banner->frontEffect;
    _animController->SetData(next, texture, Bind([this, back] { PlayEffect(back, false); }),
                             Bind([this, front] { PlayEffect(front, true); }));
    _animController->object().SetActive(true);
    Sound().PlayJingle(banner->jingle);
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().DispHeaderFooter(false);
    }
    // Stays off after the banner ends, until a dialog step or the end of the queue turns it on.
    SetInput(false);
}

Routine PartyBuildup::PlayBannerLater(BuildupResult entry) {
    // The banner clears its next step only after running it: a new one waits for it to hide.
    if (_animController->object().active()) {
        co_await NextFrame();
    }
    PlayBanner(entry);
}

void PartyBuildup::NextAnim() {
    using enum BuildupResult;
    const BuildupResult entry = _animList.front();
    switch (entry) {
    case Success:
    case GoodSuccess:
    // Played directly, since AnimQueue puts a success first and no earlier banner of the queue can
    // still be showing.
    case PerfectSuccess: return PlayBanner(entry);
    case Resonance:
    case LimitBreak:
    case OpenAbility: StartRoutine(PlayBannerLater(entry)); return;
    case SkillLevelUp:
        // A banner before this step left input off, and the dialog needs it to be closed.
        SetInput(true);
        FeatureDialogs::OpenAttachmentDialog(std::shared_ptr<CharaParamBase>(_selectUnit),
                                             Bind(&PartyBuildup::FinishAnim));
        return;
    case NewMotion:
        SetInput(true);
        GrowthDialogs::Close("", Localize("HO_TEA_STR_CHA_TRA_38"), Localize("HO_BTN_03"),
                             Bind([this](int) { FinishAnim(); }));
        return;
    default: return;
    }
}

// The shared end of every step. With entries [Success, Resonance] the first call leaves
// [Resonance] and plays it; the second empties the queue and restores header, footer, input and
// the current tab.
void PartyBuildup::FinishAnim() {
    if (!_animList.empty()) {
        _animList.erase(_animList.begin());
    }
    if (!_animList.empty() && _animList.front() != BuildupResult::None) {
        return NextAnim();
    }
    InitEquipAttachmentArea();
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().DispHeaderFooter(true);
    }
    SetInput(true);
    ChangeMode(true);
    ContinueTutorial();
}

// Two counters run together: the total climbs from the old value to the new while the gain falls
// to zero. From 10 to 15, one rolls 10 to 15 and the other +5 to +0.
void PartyBuildup::StratResonance() {
    const int before = _beforeBuildupUnit ? _beforeBuildupUnit->weapon.Resonance : 0;
    const int after = _selectUnit->weapon.Resonance;
    Sound().PlaySeResultCountUp();
    GrowthDialogs::Roll(*_resonanceCounter, before, after, Bind([this, after] {
        GrowthDialogs::Show(*_resonanceCounter, GrowthDialogs::PercentText(after));
    }),
                        GrowthDialogs::PercentText);
    _plusResonanceObj->SetActive(true);
    // Only this roll's end moves the queue on; the total's end merely fixes its final text.
    // Calling FinishAnim from both would skip an entry.
    GrowthDialogs::Roll(*_plusResonanceCounter, after - before, 0, Bind([this] {
        Sound().StopSe();
        _plusResonanceObj->SetActive(false);
        GrowthDialogs::Show(*_plusResonanceCounter, "");
        FinishAnim();
        UpdateResonance(_addResonanceCount);
    }),
                        [](int resonance) { return "+" + GrowthDialogs::PercentText(resonance); });
}

// Runs in stages, each started by the callback of the one before: the area's animation, a notice,
// then the ability's details.
void PartyBuildup::OpenAbilityChain() {
    _equipAttachmentArea->NewCreateFinishResonance(Bind([this] {
        InitEquipAttachmentArea();
        SetInput(true);
        GrowthDialogs::Close("", Localize("HO_TEA_STR_CHA_TRA_22"), Localize("HO_BTN_03"), Bind([this](int) {
                                 const auto info =
                                     MasterData().GetAttachmentInfo(_selectUnit->weapon.resonanceAttachmentId());
                                 // An order unit's area-fight ability opens once the battle one has been looked at.
                                 const Callback<void()> next =
                                     _isLeaderUnit ? Callback<void()>() : Bind(&PartyBuildup::OpenAreaFightAbility);
                                 if (info) {
                                     FeatureDialogs::OpenAttachmentDialog(std::make_shared<AttachmentData>(info), next,
                                                                          AttachmentDialog::DetailMode::PictureBook);
                                 }
                                 ContinueTutorial();
                                 // A leader unit has no second ability to show, so the queue moves
                                 // on here. Otherwise OpenAreaFightAbility does that, started
                                 // through the detail dialog or, when there is no ability data to
                                 // show, directly.
                                 if (_isLeaderUnit) {
                                     FinishAnim();
                                 } else if (!info) {
                                     next();
                                 }
                             }));
    }));
}

void PartyBuildup::OpenAreaFightAbility() {
    // Without this area there is nothing to animate, but the queue must still move on.
    if (!_areafightAttachmentArea) {
        return FinishAnim();
    }
    // The earlier notice turned input on; it goes off again for this animation and returns before
    // the next notice.
    SetInput(false);
    _areafightAttachmentArea->NewCreateFinishResonance(Bind([this] {
        InitEquipAttachmentArea();
        SetInput(true);
        GrowthDialogs::Close(
            "", Localize("HO_TEA_STR_CHA_TRA_22"), Localize("HO_BTN_03"), Bind([this](int) {
                const auto info = MasterData().GetAttachmentInfo(_selectUnit->weapon.resonanceAreaFightAttachmentId());
                if (info) {
                    FeatureDialogs::OpenAttachmentDialog(std::make_shared<AttachmentData>(info), nullptr,
                                                         AttachmentDialog::DetailMode::PictureBook);
                }
                ContinueTutorial();
                FinishAnim();
            }));
    }));
}

} // namespace drevan
