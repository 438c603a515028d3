#pragma once

#include "battle/presentation/effects/battle_effect_damage_number.h"
#include "battle/presentation/effects/battle_effect_skill_name.h"
#include "battle/presentation/effects/battle_view.h"
#include "battle/presentation/effects/effect_names.h"
#include "battle/presentation/effects/ui_vfx_instance.h"
#include "engine/scene/single_component.h"
#include "units/abilities/condition_kind.h"

#include <map>

namespace drevan {

class Avoid;
class BodyPartCursor;
class BodyPartMarker;
class Guard;
class ObjectTemplate;
class SkillInfo;

/// Holds the effect templates of one family of screens, makes effects from them, and steps those of a battle.
/// It lives in the hub. Whatever has no template is not created, and the answer is none. See docs/effects.md.
class EffectManager final : public SingleComponent<EffectManager>, public EffectNames {
public:
    NESTED_ENUM(EffectType, None, Battle, Home, AreaFight);
    using Numbers = BattleEffectDamageNumber::Numbers;

    /// Ticks between the damage numbers of one frame.
    static constexpr int DelayFrame = 10;
    static constexpr int EffectLayer = UIVFXInstanceLumo::EffectLayer;

    void Initialize(Ref<BattleView> bm) { battleManager = bm; }
    static int UIBreakDelayFrame();

    // Templates.

    static std::vector<std::string> GetEffectBundles(EffectType type);
    /// Releases the present set first, unless it is the one asked for.
    Routine LoadAllAsync(EffectType type);
    /// Of two templates of one name, the one already loaded wins, and then that of the earlier archive.
    Routine LoadAdditiveAsync(std::vector<std::string> effectBundles);
    void AddTemplate(std::shared_ptr<ObjectTemplate> effect);
    /// Also deletes every live effect. It does not wait.
    void ReleaseAllAsync();
    static void Release(SceneObject& effect);
    Ref<SceneObject> GetEffect(const std::string& name) const;
    std::vector<std::string> GetEffectNames() const;

    // Live effects.

    void AddEffect(std::shared_ptr<BattleEffect> effect) { _effects.push_back(std::move(effect)); }
    /// One logic tick. Effects added meanwhile wait for the next.
    void UpdateAll(bool isPause);
    void LateUpdateAll();
    void Delete(const std::shared_ptr<BattleEffect>& effect);
    void DeleteAll();
    void DeleteAllWithoutAttached();
    const std::vector<std::shared_ptr<BattleEffect>>& effects() const { return _effects; }

    // Particle effects. Only the first is a live effect; the others go when they end, or with their parent.

    /// On the field, at a local place under `parent`.
    std::shared_ptr<BattleEffectLumo> CreateEffect(const std::string& effectName, Ref<SceneObject> parent,
                                                   Vec3 position, Quat rotation = kNoRotation);
    Ref<UIVFXInstanceLumo> CreateLumo(UIVFXLayer layer, const std::string& vbxName, Ref<SceneObject> parent,
                                      Vec3 localPosition, Quat localRotation, Vec3 localScale);
    /// Over a rectangle, as `camera` shows it.
    Ref<LumoInstance> CreateEffect(const std::string& effectName, Ref<Camera> camera, Ref<UiRect> target,
                                   UIVFXLayer targetLayer, float size, bool isLoop = false, int delayFrame = 0);
    /// `targetAddPos` is in world units.
    Ref<LumoInstance> CreateEffect(const std::string& effectName, Ref<Camera> camera, Ref<UiRect> target,
                                   Vec3 targetAddPos, UIVFXLayer targetLayer, float size, bool isLoop = false,
                                   int delayFrame = 0);
    /// `targetAddPos` is in canvas units.
    Ref<UIVFXInstanceLumo> CreateEffect(UIVFXLayer layer, const std::string& vbxName, Ref<Camera> camera,
                                        Ref<SceneObject> target, Vec3 targetAddPos, Vec3 scale);
    Ref<LumoInstance> CreateEffect2D(const std::string& effectName, Vec2 position, Vec2 scale, Ref<SceneObject> parent);
    Ref<LumoInstance> CreateBreakEffect(Ref<Camera> cameraUI, Ref<UiRect> target);
    Ref<LumoInstance> CreateBreakBodyPartEffect(Ref<UiRect> target);
    Ref<LumoInstance> CreateRewardEffect(const ItemData& item, UIVFXLayer targetLayer, Ref<SceneObject> target,
                                         Vec3 localPosition, Quat localRotation, Vec3 localScale);
    Ref<UIVFXInstanceLumo> CreateInvasionUIEffect(InvasionUIEffect ef, Ref<SceneObject> parent, Vec3 position,
                                                  Vec3 scale, UIVFXLayer layer);
    Ref<UIVFXInstanceLumo> PlayInvasionOpenAreaEffect(Ref<SceneObject> t, Vec3 s);
    Ref<UIVFXInstanceLumo> PlayInvasionOpenEvent(Ref<SceneObject> t, Vec3 s);
    Ref<UIVFXInstanceLumo> PlayInvasionAnimEffect(Ref<SceneObject> t, Vec3 s, int trigger);
    Ref<LumoInstance> CreateAreaFightFieldEffect(const std::string& effectName, Ref<SceneObject> t);

    // Marks, numbers and banners on the battle screen. Positions are points of the field.

    std::shared_ptr<BattleEffect> CreateCritical(Vec3 position) { return CreateHit("Critical", position); }
    std::shared_ptr<BattleEffect> CreateAvoid(Vec3 position) { return CreateHit("Avoid", position); }
    std::shared_ptr<BattleEffect> CreateGuard(Vec3 position) { return CreateHit("Guard", position); }
    std::shared_ptr<BattleEffect> CreateOverKill(Vec3 position);
    std::shared_ptr<BattleEffect> CreateStatusDisp(Vec3 position, ConditionKind kind);
    std::shared_ptr<BattleEffect> CreateStatusDisp(Vec3 position, bool isAbillityInvalid);
    std::shared_ptr<BattleEffect> CreateStatusDisp(Ref<SceneObject> trans, bool isAbillityInvalid);
    /// Rasterises the glyphs of the damage numbers, their words and the overkill banner at each size they show in, so
    /// that no frame of the battle pays for them. For the loading, once the HUD is up.
    void PrepareGlyphs();
    Ref<BodyPartMarker> CreateBodyPartMarker();
    Ref<BodyPartCursor> CreateBodyPartCursor();

    std::shared_ptr<BattleEffect> CreateDamageNumber(Vec3 position, const Numbers& numbers);
    std::shared_ptr<BattleEffect> CreateNumbereffect(Ref<SceneObject> trans, Vec3 offset, const Numbers& numbers);
    std::shared_ptr<BattleEffect> CreateDamageNumber2dIcon(Ref<UiRect> rect, const Numbers& numbers);

    using SkillBanners = std::vector<std::shared_ptr<BattleEffectSkillName>>;
    /// The name, then the description.
    SkillBanners CreateSkillName(const SkillInfo& skillInfo);
    SkillBanners CreateSkillName(const std::string& skillNameText, const std::string& skillInfoText);
    std::shared_ptr<BattleEffectSkillName> CreateSkillName(const std::string& text, Ref<SceneObject> parent,
                                                           float posY);
    std::shared_ptr<BattleEffectSkillName> CreateSkillInfo(const std::string& text, Ref<SceneObject> parent,
                                                           float posY);

    // The same pieces on the icon of a legion: the area fight's field moves them and ends them.

    Ref<Avoid> CreateAvoid(Ref<UiRect> attachIcon);
    Ref<Guard> CreateGuard(Ref<UiRect> attachIcon);
    Ref<DamageNumberPack> CreateDamageNumber(Ref<UiRect> attachIcon, int64_t hpDamage, const DamageNumberParam& param);

    EffectType currentEffectType = EffectType::None;
    /// Set in a battle only.
    Ref<BattleView> battleManager;

private:
    COMPONENT(EffectManager, SingleComponent<EffectManager>);
    void OnFrame() override { delaytargetcount = 0; }

    template <class Piece>
    Ref<Piece> CreatePiece(const std::string& name, Ref<SceneObject> parent, float scale = 1, Vec3 position = Vec3(0));
    /// None without a piece.
    template <class Effect, class Piece, class... Args>
    std::shared_ptr<Effect> Register(Ref<Piece> piece, const Args&... args);
    std::shared_ptr<BattleEffect> CreateHit(const std::string& name, Vec3 position);
    int NextNumberDelay() { return DelayFrame * delaytargetcount++; }

    std::map<std::string, std::shared_ptr<ObjectTemplate>> _templates;
    std::vector<std::shared_ptr<BattleEffect>> _effects;
    int delaytargetcount = 0;
};

} // namespace drevan
