/*
 * Works out which conditions a unit shows and draws them as a row of icons, turning from row to
 * row when they do not all fit. UpdateCondition surveys the conditions again only when its key has
 * changed, and starts a new drawing only when the resulting list differs from the last one drawn.
 * After that the finish event of the first alpha tween drives the paging, with StartTween and
 * TurnTween handing over to each other. Requests to pop an icon collect in scaleCond until they
 * are used up.
 */
#include "battle/hud/status_icon.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/conditions/roster_of.h"
#include "battle/rules/chara_status.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "ui/animation/placement_animations.h"

#include <algorithm>

namespace drevan {

SCHEMA(BattleUIResourceManager, FIELDS(StatusIcons));
// The code below copes with each optional field being empty.
SCHEMA(StatusIcon, FIELDS(buffImages), OPTIONAL_FIELDS(tweenAlphas, scaleAnims, bgImage));

namespace {

using enum ConditionKind;

/// Each shown icon takes this much of the background's width.
constexpr float kIconWidth = 28;
/// Up to this many conditions, the icons that were asked to pop do so at every drawing.
constexpr size_t kPopAlways = 4;

} // namespace

// UpdateCondition walks this table in order, so a kind left out of it never gets an icon.
const std::array<ConditionKind, 39> StatusIcon::kinds = {
    Awake,        Bleed,       Paralysed,       Confused,           AttackUp,         AttackDown,    BreakUp,
    BreakDown,    BreakDefUp,  BreakDefDown,    Regenerate,         DefDown,          SkillCut,      AvoidUp,
    GuardUp,      BleedRegist, ParalysedRegist, ConfusedRegist,     BrdCut,           SkillCharge,   WeakeningRegist,
    Weakening,    NormBreakUp, DamageCutAtk,    NewParalysed,       DefDownInBreaked, DefUp,         AttackSpeedUp,
    MoveSpeedUp,  CriticalUp,  SpGaugeUp,       MultiAttackNumDown, AttackSpeedDown,  MoveSpeedDown, AttackRangeDown,
    CriticalDown, SpGaugeDown, AvoidDown,       GuardDown,
};

// Needed even for a unit without conditions: tmpCond starts empty, so an empty first list counts
// as already drawn and SetCondSprite would not run to hide the slots.
void StatusIcon::OnBegin() {
    for (const Ref<Image>& image : buffImages) {
        image->SetEnabled(false);
    }
}

void StatusIcon::UpdateCondition(Ref<BattleActor> actor, const StatusIconSprite& sprites) {
    if (!actor) {
        return;
    }
    // surveyedFor starts empty, which differs from any key, so the first call always surveys.
    if (const SurveyKey key = KeyOf(*actor); key != surveyedFor) {
        surveyedFor = key;
        BattleActorCondition::Survey conditions(actor->battleActorCondition());
        dispCond.clear();
        for (const ConditionKind kind : kinds) {
            // Other defence effects count as raised defence in the wider test; the icon stands for the condition
            // alone.
            const bool present = kind == DefUp ? conditions.IsInvestedCondition(kind) : conditions.isInvested(kind);
            if (present) {
                dispCond.push_back(kind);
            }
        }
    }
    // Short lists pop here without waiting for the list to change, so a condition that is already
    // shown can pop again. All requests are then dropped, matched or not, which keeps
    // SetCondSprite below from playing them a second time.
    if (dispCond.size() <= kPopAlways) {
        SetBackgroundWidth(int(dispCond.size()));
        for (size_t i = 0; i < dispCond.size() && i < scaleAnims.size(); ++i) {
            if (std::ranges::find(scaleCond, dispCond[i]) != scaleCond.end()) {
                PlayPop(i);
            }
        }
        scaleCond.clear();
    }
    if (dispCond != tmpCond) {
        currentRowNo = 0;
        // SetCondSprite reads both tmpCond and this pointer, so they are set before it is called.
        // TurnTween uses the pointer again long after this call, so the table must outlive the
        // paging.
        tmpBuffIconSprites = &sprites;
        tmpCond = dispCond;
        SetBackgroundWidth(SetCondSprite(0));
        CheckCondNum();
    }
}

StatusIcon::SurveyKey StatusIcon::KeyOf(const BattleActor& actor) {
    uint64_t roster = 0;
    // Multiplying after each xor makes the order count, so two units that trade places give a
    // different value.
    const auto mix = [&](uint64_t value) { roster = (roster ^ value) * 0x100000001b3ull; };
    const auto stand = [&](const BattleActor& unit) {
        mix(uint64_t(reinterpret_cast<uintptr_t>(&unit)));
        mix(uint64_t(unit.posType()));
        if (const auto& status = unit.charaStatus()) {
            // Two separate bits: 1 for dead, 2 for broken, 3 for both.
            mix(uint64_t(status->isDead()) | uint64_t(status->isBreak()) << 1);
        }
    };
    // The unit goes in by itself first, so its own standing counts even when RosterOf finds no
    // roster.
    stand(actor);
    if (const CharaManager* units = RosterOf(&actor)) {
        for (const Ref<BattleActor>& unit : units->GetActors()) {
            if (unit) {
                stand(*unit);
            }
        }
    }
    return {.conditions = BattleActorCondition::changeStamp(), .actor = &actor, .roster = roster};
}

int StatusIcon::SetCondSprite(int row) {
    const size_t length = buffImages.size();
    int drawn = 0;
    bool popped = false;
    for (size_t i = 0; i < length; ++i) {
        // With 5 slots, row 1 starts at entry 5. If there are 7 conditions, it draws entries 5 and
        // 6, hides the other three slots and returns 2.
        const size_t entry = size_t(row) * length + i;
        const Ref<Image>& image = buffImages[i];
        if (entry >= tmpCond.size()) {
            image->SetEnabled(false);
            continue;
        }
        const ConditionKind kind = tmpCond[entry];
        if (tmpBuffIconSprites) {
            image->SetSprite(tmpBuffIconSprites->GetSprite(kind));
        }
        image->SetEnabled(true);
        ++drawn;
        if (std::ranges::find(scaleCond, kind) != scaleCond.end() && i < scaleAnims.size()) {
            PlayPop(i);
            popped = true;
        }
    }
    // A row that popped nothing keeps the requests, so a kind that sits on a later row still pops
    // when that row comes up.
    if (popped) {
        scaleCond.clear();
    }
    return drawn;
}

void StatusIcon::CheckCondNum() {
    // A list that exactly fills the slots needs no paging.
    if (tmpCond.size() > buffImages.size()) {
        for (const Ref<Image>& image : buffImages) {
            image->SetColor(kWhite);
        }
        StartTween();
        return;
    }
    // A tween stopped halfway would leave its icons faint, so each is put back to full alpha.
    for (const Ref<AlphaTween>& tween : tweenAlphas) {
        tween->SetEnabled(false);
        tween->SetValue(1);
    }
    for (const Ref<Image>& image : buffImages) {
        image->SetColor(kWhite);
    }
}

// Only the first tween reports, so one fade turns one row however many tweens there are. Old
// listeners go first, or both handlers would run at the same finish. Without tweens a long list
// stays on its first row.
void StatusIcon::SetFirstTweenHandler(void (StatusIcon::*handler)()) {
    if (tweenAlphas.empty()) {
        return;
    }
    Event<>& finished = tweenAlphas.front()->onFinished;
    finished.RemoveListeners();
    finished.Add(Bind(handler));
}

void StatusIcon::StartTween() {
    SetFirstTweenHandler(&StatusIcon::TurnTween);
    for (const Ref<AlphaTween>& tween : tweenAlphas) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

// Runs when the forward play ends: swaps the row, then plays backwards, after which StartTween
// begins the next round. With 5 slots and 7 conditions, row 2 would start at entry 10, past the
// end, so the count returns to 0.
void StatusIcon::TurnTween() {
    const size_t length = buffImages.size();
    ++currentRowNo;
    if (length == 0 || size_t(currentRowNo) * length >= tmpCond.size()) {
        currentRowNo = 0;
    }
    SetBackgroundWidth(SetCondSprite(currentRowNo));
    SetFirstTweenHandler(&StatusIcon::StartTween);
    for (const Ref<AlphaTween>& tween : tweenAlphas) {
        tween->SetEnabled(true);
        tween->PlayReverse();
    }
}

void StatusIcon::SetBackgroundWidth(int count) {
    if (!bgImage) {
        return;
    }
    UiRect& rect = *bgImage->object().rect();
    rect.SetSizeDelta(Vec2(kIconWidth * float(count), rect.sizeDelta().y));
}

// Callers check `slot` against scaleAnims first.
void StatusIcon::PlayPop(size_t slot) {
    ScaleAnimation& pop = *scaleAnims[slot];
    pop.SetEnabled(true);
    pop.Play(false);
}

} // namespace drevan
