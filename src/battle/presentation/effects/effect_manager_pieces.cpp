/*
 * Makes the marks, numbers and banners of the battle screen from templates that carry a given
 * component. `CreatePiece` copies the template, and `Register` wraps the copy in an effect and
 * adds it to the live list; a missing template travels through both as null. Pieces that skip
 * `Register` are returned bare, and the caller looks after them. The damage numbers share one
 * counter per frame, which spaces them out. `PrepareGlyphs` builds the same pieces ahead of the
 * battle, so its names and scales have to agree with those used by the creating methods.
 */
#include "battle/presentation/effects/effect_manager.h"

#include "battle/presentation/effects/battle_effect_marks.h"
#include "battle/presentation/productions/damage_number.h"
#include "battle/presentation/productions/status_disp.h"
#include "battle/rules/battle_param.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/grid.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/prepare_pictures.h"
#include "engine/ui/text/glyph_atlas.h"
#include "shell/shared_objects_battle_data.h"
#include "units/skills/skill_info.h"

#include <set>

namespace drevan {
namespace {

// Added to points of the field, whereas `kAboveIcon` is a local position under an icon's
// rectangle.
constexpr Vec3 kAboveHead{0, 0.5f, 0};
constexpr Vec3 kAboveIcon{0, 50, 0};

// A template so that one helper serves both a condition kind and a flag, each reaching its own
// `Set`. Null passes through to `Register`.
template <class Subject>
Ref<StatusDisp> Showing(Ref<StatusDisp> display, Subject subject) {
    if (display) {
        display->Set(subject);
    }
    return display;
}

// A hit can show any digit, so the ten are prepared whatever the template's own text holds.
constexpr char kDigits[] = "0123456789";

/// Prepares the glyphs of a copy of a piece as it pops up, at the first pose of its animations, and as it rests, in
/// its layout's pose; then takes the copy away before it is drawn.
void PrepareGlyphsOf(const Ref<Component>& piece, const std::string& characters) {
    if (!piece) {
        return;
    }
    SceneObject& object = piece->object();
    // Inactive parts are included, since an animation may switch them on later.
    const auto animators = object.GetComponentsInTree<Animator>(Include::Inactive);
    for (const Ref<Animator>& animator : animators) {
        // The two poses may scale the text differently, and glyphs are prepared for each size,
        // hence one pass here and another after `Rebind`.
        animator->Evaluate(0);
    }
    PrepareGlyphs(object, characters);
    for (const Ref<Animator>& animator : animators) {
        animator->Rebind();
    }
    PrepareGlyphs(object, characters);
    // Comes last, because `object` refers into the copy that is destroyed here.
    DestroyNow(Ref<SceneObject>(&object));
}

} // namespace

// Checks the template for the component before copying, so a template of the right name but the
// wrong kind also gives null. Both templates are defined in this source file, so a use from
// another one would not link.
template <class Piece>
Ref<Piece> EffectManager::CreatePiece(const std::string& name, Ref<SceneObject> parent, float scale, Vec3 position) {
    const Ref<SceneObject> original = GetEffect(name);
    if (!original || !original->GetComponent<Piece>()) {
        return nullptr;
    }
    return SceneObjectExtensions::CopyAndGetPart<Piece>(original, parent, position, Vec3(scale));
}

// `args` follow the piece into the effect's constructor. Without a piece nothing is added to the
// live list, which therefore gets no null entry from here.
template <class Effect, class Piece, class... Args>
std::shared_ptr<Effect> EffectManager::Register(Ref<Piece> piece, const Args&... args) {
    if (!piece) {
        return nullptr;
    }
    const auto effect = std::make_shared<Effect>(piece, args...);
    AddEffect(effect);
    return effect;
}

// Serves the critical, avoid and guard marks. The scale of 2 is repeated in `PrepareGlyphs`;
// changing it here alone would leave glyphs prepared for the wrong size.
std::shared_ptr<BattleEffect> EffectManager::CreateHit(const std::string& name, Vec3 position) {
    const auto piece = CreatePiece<Effect2DProduction>(name, battleManager->effectRoots().damageNumbers, 2);
    return Register<BattleEffectHit>(piece, position);
}

std::shared_ptr<BattleEffect> EffectManager::CreateOverKill(Vec3 position) {
    const auto piece = CreatePiece<OverkillDisp>("OverkillDisplay", battleManager->effectRoots().damageNumbers);
    return Register<BattleUIEffect>(piece, position + kUp);
}

// Goes under the root of the damage numbers at the point as given, while the two overloads with a
// flag use the root of the status displays and add `kAboveHead`.
std::shared_ptr<BattleEffect> EffectManager::CreateStatusDisp(Vec3 position, ConditionKind kind) {
    const auto piece = CreatePiece<StatusDisp>("StatusDisplay", battleManager->effectRoots().damageNumbers);
    return Register<BattleUIEffect>(Showing(piece, kind), position);
}

std::shared_ptr<BattleEffect> EffectManager::CreateStatusDisp(Vec3 position, bool isAbillityInvalid) {
    const auto piece = CreatePiece<StatusDisp>("StatusDisplay", battleManager->effectRoots().statusDisplays);
    return Register<BattleUIEffect>(Showing(piece, isAbillityInvalid), position + kAboveHead);
}

// Hands over the object and the offset separately, where the overload above adds them into one
// point.
std::shared_ptr<BattleEffect> EffectManager::CreateStatusDisp(Ref<SceneObject> trans, bool isAbillityInvalid) {
    const auto piece = CreatePiece<StatusDisp>("StatusDisplay", battleManager->effectRoots().statusDisplays);
    return Register<BattleUIEffect>(Showing(piece, isAbillityInvalid), trans, kAboveHead);
}

void EffectManager::PrepareGlyphs() {
    const Ref<SceneObject> root = battleManager->effectRoots().damageNumbers;
    const BattleParam& param = *BattleDataHub().battleParam;
    // What the menus left in the atlas is not shown in battle. The numbers at each of their sizes fill more than half
    // of the smallest atlas, of 1024 texels a side, a shelf for every height, so the battle starts with one a size
    // larger, whatever size the menus grew theirs to.
    constexpr int kBattleAtlasSide = 2048;
    // Must precede the pieces below, whose glyphs go into the atlas started here.
    SharedGlyphAtlas().StartOverAt(kBattleAtlasSide);
    // A set, so kinds of number that share a scale are prepared once: if six of the seven use 1
    // and the last uses 1.5, the loop runs twice.
    std::set<float> scales;
    for (const DamageNumberParam* numbers :
         {&param.damageNumberParamNormal, &param.damageNumberParamCritical, &param.damageNumberParamSkill,
          &param.damageNumberParamBreak, &param.damageNumberParamSkillBreak, &param.damageNumberParamBleeding,
          &param.damageNumberParamRecover}) {
        scales.insert(numbers->scale);
    }
    for (const float scale : scales) {
        const auto pack = CreatePiece<DamageNumberPack>("DamageNumberPack", root);
        if (pack) {
            // Includes the factor `kShownScale`, because glyphs made for the bare scale would not
            // match the size shown in battle.
            pack->object().SetLocalScale({Vec2(scale * BattleEffectDamageNumber::kShownScale), 1});
        }
        PrepareGlyphsOf(pack, kDigits);
    }
    // The names and the scale match the calls that reach `CreateHit`, and the overkill banner
    // below keeps the default scale, as in `CreateOverKill`. A change there belongs here too.
    for (const char* hit : {"Critical", "Avoid", "Guard"}) {
        PrepareGlyphsOf(CreatePiece<Effect2DProduction>(hit, root, 2), "");
    }
    PrepareGlyphsOf(CreatePiece<OverkillDisp>("OverkillDisplay", root), "");
}

// The marker and the cursor are not registered, so `UpdateAll` does not step them and `DeleteAll`
// does not find them in the live list.
Ref<BodyPartMarker> EffectManager::CreateBodyPartMarker() {
    return CreatePiece<BodyPartMarker>("BodyPartMarker", battleManager->effectRoots().damageNumbers);
}

Ref<BodyPartCursor> EffectManager::CreateBodyPartCursor() {
    return CreatePiece<BodyPartCursor>("BodyPartCursor", battleManager->effectRoots().damageNumbers);
}

std::shared_ptr<BattleEffect> EffectManager::CreateDamageNumber(Vec3 position, const Numbers& numbers) {
    const auto piece = CreatePiece<DamageNumberPack>("DamageNumberPack", battleManager->effectRoots().damageNumbers);
    // The delay is taken before `Register` looks at the piece, so a number without a template
    // still uses up its turn. Three numbers in one frame wait 0, 10 and 20 ticks.
    return Register<BattleEffectDamageNumber>(piece, position + BattleEffectDamageNumber::Scatter(), numbers,
                                              NextNumberDelay());
}

std::shared_ptr<BattleEffect> EffectManager::CreateNumbereffect(Ref<SceneObject> trans, Vec3 offset,
                                                                const Numbers& numbers) {
    const auto piece = CreatePiece<DamageNumberPack>("DamageNumberPack", battleManager->effectRoots().damageNumbers);
    return Register<BattleEffectDamageNumber>(piece, trans, offset, numbers, NextNumberDelay());
}

std::shared_ptr<BattleEffect> EffectManager::CreateDamageNumber2dIcon(Ref<UiRect> rect, const Numbers& numbers) {
    const auto piece = CreatePiece<DamageNumberPack>("DamageNumberPack", rect->object());
    // Starts 30 ticks later but draws on the same counter: after one field number in the same
    // frame, this one waits 30 + 10 = 40.
    return Register<BattleEffectDamageNumber>(piece, numbers, 30 + NextNumberDelay());
}

EffectManager::SkillBanners EffectManager::CreateSkillName(const SkillInfo& skillInfo) {
    return CreateSkillName(Localize(skillInfo.nameTag), Localize(skillInfo.textTag));
}

EffectManager::SkillBanners EffectManager::CreateSkillName(const std::string& skillNameText,
                                                           const std::string& skillInfoText) {
    const Ref<SceneObject> canvas = battleManager->effectRoots().skillNames;
    const BattleParam& param = *BattleDataHub().battleParam;
    // A braced list is evaluated left to right, so the name is also registered before the
    // description.
    SkillBanners banners{CreateSkillName(skillNameText, canvas, float(param.skillNamePositionY)),
                         CreateSkillInfo(skillInfoText, canvas, float(param.skillInfoPositionY))};
    // Both banners need the same template, so without it both are null and the result is an empty
    // list.
    std::erase(banners, nullptr);
    return banners;
}

std::shared_ptr<BattleEffectSkillName> EffectManager::CreateSkillName(const std::string& text, Ref<SceneObject> parent,
                                                                      float posY) {
    const auto piece = CreatePiece<SkillName>("SkillName", parent);
    const auto banner = Register<BattleEffectSkillName>(piece, text, 30, Vec2(0, posY), kWhite, 35, 20, false);
    if (banner) {
        // A name is held to one line, a description to three.
        banner->SetMaxLine(1);
    }
    return banner;
}

std::shared_ptr<BattleEffectSkillName> EffectManager::CreateSkillInfo(const std::string& text, Ref<SceneObject> parent,
                                                                      float posY) {
    const auto piece = CreatePiece<SkillName>("SkillName", parent);
    const auto banner = Register<BattleEffectSkillName>(piece, text, 45, Vec2(0, posY), kWhite, 30, 15, false);
    if (banner) {
        banner->SetMaxLine(3);
    }
    return banner;
}

// Asks the template for `Avoid`, while `CreateHit` asks the one of the same name for
// `Effect2DProduction`; it has to answer to both. `CreateGuard` has the same rule.
Ref<Avoid> EffectManager::CreateAvoid(Ref<UiRect> attachIcon) {
    return CreatePiece<Avoid>("Avoid", attachIcon->object(), 1, kAboveIcon);
}

Ref<Guard> EffectManager::CreateGuard(Ref<UiRect> attachIcon) {
    return CreatePiece<Guard>("Guard", attachIcon->object(), 1, kAboveIcon);
}

Ref<DamageNumberPack> EffectManager::CreateDamageNumber(Ref<UiRect> attachIcon, int64_t hpDamage,
                                                        const DamageNumberParam& param) {
    const SceneObject& icon = attachIcon->object();
    // Placed beside the icon, under the icon's own parent, so the icon's scale does not apply to
    // it. It sits a quarter of the icon's height above the icon's position: 20 units for a height
    // of 80.
    const auto piece = CreatePiece<DamageNumberPack>("DamageNumberPack", icon.parent(), 0.4f,
                                                     icon.localPosition() + kUp * attachIcon->height() / 4.0f);
    if (piece) {
        piece->Set(false, hpDamage, 0, param.color, param.color);
        // The grid is optional; where there is one, its cell takes the size of the whole piece.
        if (const auto grid = piece->GetComponent<Grid>()) {
            grid->cell = piece->object().rect()->size();
        }
    }
    return piece;
}

} // namespace drevan
