/*
 * Keeps effect templates loaded from asset bundles, by the name of their root object, and runs the
 * effects now live. Loading a different type first drops the old templates and deletes every live
 * effect. Each pass over the live effects walks a copy of the list, because effects can be added
 * or deleted on the way.
 */
#include "battle/presentation/effects/effect_manager.h"

#include "assets/archive/asset_bundle_manager.h"
#include "battle/presentation/productions/effect_productions.h"
#include "data/save/save_data.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/format.h"

#include <list>

namespace drevan {

SCHEMA(EffectManager);

// Order counts: `AddTemplate` keeps the first template of a name, so an earlier bundle wins over a
// later one.
std::vector<std::string> EffectManager::GetEffectBundles(EffectType type) {
    using namespace AssetBundleNames;
    const auto localized = [](const char* name) { return Format(name, SaveData::Get().ABNLanguage()); };
    switch (type) {
    case EffectType::Battle:
        return {EffectBattleBGABN,
                EffectBattleTemplateABN,
                EffectBattleUIABN,
                EffectWeaponABN,
                EffectBattleCommonABN,
                EffectBattleUniqueABN,
                localized(EffectBattleUILanguageABN)};
    case EffectType::Home:
        return {EffectHomeABN, EffectHomeUIABN, EffectWeaponABN, EffectInvasionUIABN,
                localized(EffectHomeUILanguageABN)};
    case EffectType::AreaFight: return {EffectBattleTemplateABN, EffectBattleUIABN, EffectAreaEffectABN};
    default: return {};
    }
}

Routine EffectManager::LoadAllAsync(EffectType type) {
    if (type != currentEffectType) {
        ReleaseAllAsync();
        // Set after the release, which resets it to `None`, and before the wait, so a request for
        // the same type during loading does not release and load again.
        currentEffectType = type;
        co_await LoadAdditiveAsync(GetEffectBundles(type));
    }
}

Routine EffectManager::LoadAdditiveAsync(std::vector<std::string> effectBundles) {
    std::vector<AssetBundleManager::OperationPtr> operations;
    // The leases live in the routine until it ends, so they span both the waits and the taking of
    // the templates below.
    std::list<ArchiveLease> leases;
    for (const std::string& bundle : effectBundles) {
        // A bundle that yields no operation is passed over.
        if (const auto operation = AssetBundleManager::LoadAssetAsync<ObjectTemplate>(bundle)) {
            operations.push_back(operation);
            leases.emplace_back(operation);
        }
    }
    // Every load has been started by now, so they can run side by side.
    for (const auto& operation : operations) {
        co_await operation;
    }
    for (const auto& operation : operations) {
        for (const auto& effect : operation->GetAllAssets<ObjectTemplate>()) {
            AddTemplate(effect);
        }
    }
    Resources::ReleaseUnused();
}

void EffectManager::AddTemplate(std::shared_ptr<ObjectTemplate> effect) {
    // A name already present keeps its template.
    _templates.try_emplace(effect->root()->name(), effect);
}

void EffectManager::ReleaseAllAsync() {
    for (const auto& [name, effect] : _templates) {
        // One that an archive could still hand out again must stay whole.
        if (effect.use_count() == 1) {
            Release(*effect->root());
        }
    }
    _templates.clear();
    DeleteAll();
    currentEffectType = EffectType::None;
}

// A production clears its own resources; only without one is a `LumoInstance` on the object
// unloaded. An object with neither is left as it is.
void EffectManager::Release(SceneObject& effect) {
    if (const auto production = effect.GetComponent<Effect2DProduction>()) {
        production->ClearResource();
    } else if (const auto lumo = effect.GetComponent<LumoInstance>()) {
        lumo->Unload();
    }
}

// Gives the template's own root, not a copy, or null for an unknown name.
Ref<SceneObject> EffectManager::GetEffect(const std::string& name) const {
    const auto found = _templates.find(name);
    return found != _templates.end() ? found->second->root() : nullptr;
}

std::vector<std::string> EffectManager::GetEffectNames() const {
    std::vector<std::string> names;
    for (const auto& [name, effect] : _templates) {
        names.push_back(name);
    }
    return names;
}

void EffectManager::UpdateAll(bool isPause) {
    for (const auto& effect : std::vector(_effects)) {
        // The order of the tests matters: a paused effect that stops in pause is not stepped at
        // all. One without `isAutoRemove` stays listed even after its `Update` returns false.
        if ((isPause && effect->isStopPause) || effect->Update() || !effect->isAutoRemove) {
            continue;
        }
        // A successor is added before the finished effect is deleted.
        if (const auto next = effect->AfterEffect()) {
            AddEffect(next);
        }
        Delete(effect);
    }
}

void EffectManager::LateUpdateAll() {
    for (const auto& effect : std::vector(_effects)) {
        effect->LateUpdate();
    }
}

void EffectManager::Delete(const std::shared_ptr<BattleEffect>& effect) {
    // The copy keeps the effect alive through the erase, even if the caller's reference is an
    // element of the list itself. An effect no longer listed is not deleted a second time.
    if (const auto kept = effect; std::erase(_effects, kept) > 0) {
        kept->Delete();
    }
}

void EffectManager::DeleteAll() {
    // The list is emptied first, so a `Delete` on any of these effects meanwhile finds nothing to
    // erase.
    for (const auto& effect : std::exchange(_effects, {})) {
        effect->Delete();
    }
}

void EffectManager::DeleteAllWithoutAttached() {
    for (const auto& effect : std::vector(_effects)) {
        if (!effect->isAttached) {
            Delete(effect);
        }
    }
}

} // namespace drevan
