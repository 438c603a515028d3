/*
 * Floats short-lived pieces over the legions: words, damage numbers, avoid and guard signs, and
 * condition icons. ShowHit prefers the battle's own productions and falls back to plain text
 * through AddMark; both routes end as entries of `_marks`. StepMarks ages those entries by ticks,
 * lifts and fades them, and destroys their objects when their life is over. Condition icons go
 * another way: CreateStatusEffect wraps them into `_statusEffects`, whose entries last as long as
 * their production plays instead of a set number of ticks.
 */
#include "areafight/overlay/area_fight_ui.h"
#include "areafight/scene/area_fight_field.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/damage_number.h"
#include "battle/presentation/productions/effect_productions.h"
#include "battle/presentation/productions/status_disp.h"
#include "battle/rules/battle_param.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {

using namespace AreaFight;

namespace {

constexpr Color kAccent = Color::FromBytes(0xFF, 0xB5, 0x3D);
constexpr Color kDim = Color::FromBytes(0x9A, 0xA7, 0xC2);
// A mark's life in ticks and also the span its rise and fade are spread over, so a change
// stretches both.
constexpr int kMarkTicks = 60;
constexpr const char* kStatusDisplay = "effects/pieces/status_display";

} // namespace

namespace AreaFight {

// A production that lives while it plays.

AreaFightBattleUIEffect::AreaFightBattleUIEffect(Ref<BattleEffectProductionBase> effect) : _effect(std::move(effect)) {
    if (_effect) {
        // Off and then on, so that the object goes through an activation here even when it comes
        // already active.
        _effect->object().SetActive(false);
        _effect->object().SetActive(true);
    }
}

// False means the piece is over or there was none; its object stays until Delete destroys it.
bool AreaFightBattleUIEffect::Update() {
    ++frame;
    return _effect && _effect->IsPlaying();
}

void AreaFightBattleUIEffect::Delete() {
    if (_effect) {
        Destroy(Ref<SceneObject>(&_effect->object()));
    }
}

} // namespace AreaFight

// Numbers and marks over the legions, which live their ticks of game time.

void AreaFightField::AddMark(const Legion& over, const std::string& text, Color color, float lift, int fontSize) {
    // The copy is switched on by hand, so the template itself can stay inactive.
    const Ref<SceneObject> made = Instantiate(_markTemplate, _field);
    made->SetActive(true);
    const Ref<Text> label = made->GetComponent<Text>();
    label->SetText(text);
    label->SetColor(color);
    label->SetFontSize(fontSize);
    // The lift belongs to the base and the rise comes on top: a lift of 50 starts the mark 50
    // above the legion and carries it towards 90.
    const Vec2 base = ToField(over.ToDispPosition()) + Vec2(0, lift);
    made->rect()->SetAnchoredPosition(base);
    // With no fade callback, StepMarks fades the object's Text through its colour.
    _marks.push_back({made, base, 40, 0, nullptr});
}

void AreaFightField::ShowHit(const Legion& defender, DamageActionType action, int damage) {
    auto* icon = IconOf(defender);
    const Ref<UiRect> rect = icon ? icon->object().rect() : nullptr;
    // The battle's pieces need both the legion's icon to stand on and a live effect manager; the
    // text marks need only the legion's position.
    const bool pieces = rect && EffectManager::IsExist();
    // Takes a piece over where it stands now: that place becomes the base its rise is counted
    // from.
    const auto track = [this](Ref<SceneObject> object, float rise, Callback<void(float)> fade) {
        _marks.push_back({object, object->rect()->anchoredPosition(), rise, 0, std::move(fade)});
    };
    if (action == DamageActionType::Avoid || action == DamageActionType::Shield) {
        const bool avoid = action == DamageActionType::Avoid;
        Ref<Effect2DProduction> mark;
        if (pieces) {
            mark = avoid ? Ref<Effect2DProduction>(EffectManager::Instance().CreateAvoid(rect))
                         : Ref<Effect2DProduction>(EffectManager::Instance().CreateGuard(rect));
        }
        if (mark) {
            track(Ref<SceneObject>(&mark->object()), 0, [mark](float alpha) { mark->SetAlpha(alpha); });
        } else {
            AddMark(defender, GetLocalizedString(avoid ? "AF_MARK_AVOID" : "AF_MARK_GUARD"), avoid ? kDim : kAccent, 50,
                    26);
        }
        // An avoided hit ends here whatever its damage. A shielded one goes on: 120 damage shows
        // the guard sign and the number, 0 the sign alone.
        if (avoid) {
            return;
        }
    }
    if (damage <= 0) {
        return;
    }
    // Every hit's number in the one style: a critical hit shows itself by the hit's effect.
    const BattleParam* tuning = BattleDataHub().battleParam.get();
    Ref<DamageNumberPack> number;
    if (pieces && tuning) {
        number = EffectManager::Instance().CreateDamageNumber(rect, damage, tuning->damageNumberParamNormal);
    }
    if (number) {
        track(Ref<SceneObject>(&number->object()), 10, [number](float alpha) { number->SetAlpha(alpha); });
    } else {
        AddMark(defender, std::to_string(damage), kWhite, 0, 32);
    }
}

void AreaFightField::StepMarks(int ticks) {
    std::erase_if(_marks, [ticks](FloatingMark& mark) {
        mark.frame += ticks;
        // An entry whose object is already gone is dropped as well, and one large step can end a
        // mark without drawing it again.
        if (!mark.object || mark.frame >= kMarkTicks) {
            if (mark.object) {
                Destroy(mark.object);
            }
            return true;
        }
        // The rise is even while the fade hangs back: at 30 of 60 ticks r is 0.5, so a rise of 40
        // stands at 20 and alpha is still 0.875.
        const float r = float(mark.frame) / float(kMarkTicks);
        mark.object->rect()->SetAnchoredPosition(mark.base + Vec2(0, mark.rise * r));
        const float alpha = std::clamp(1 - r * r * r, 0.0f, 1.0f);
        if (mark.fade) {
            mark.fade(alpha);
        } else if (const Ref<Text> label = mark.object->GetComponent<Text>()) {
            Color color = label->color();
            color.a = alpha;
            label->SetColor(color);
        }
        return false;
    });
}

// Effects and status marks over the legions.

void AreaFightField::CreateStatusEffect(Legion& legion, ConditionKind kind) {
    auto* icon = IconOf(legion);
    // The condition's own icon rises over the legion, or sinks for one that lowers.
    if (const auto display = Resources::Load<ObjectTemplate>(kStatusDisplay); display && icon) {
        const Ref<SceneObject> made = display->Instantiate(_field);
        // The piece stands by its parent's lower left corner; the marks by its middle.
        made->rect()->SetAnchoredPosition(icon->object().rect()->anchoredPosition() + _field->rect()->size() / 2.0f +
                                          Vec2(0, 40));
        const Ref<StatusDisp> status = made->GetComponent<StatusDisp>();
        // The wrapper's constructor switches the object off and on, so the kind is set only after
        // that.
        AreaFightBattleUIEffect effect(status);
        status->Set(kind);
        _statusEffects.push_back(effect);
    }
}

} // namespace drevan
