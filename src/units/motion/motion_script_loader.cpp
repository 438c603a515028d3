/*
 * Loads a table of motion scripts from an asset bundle and hands them out by name as shared,
 * read-only objects.
 */
#include "units/motion/motion_script_loader.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/archives/text_asset.h"

namespace drevan {

Routine MotionScriptLoader::LoadAsset() {
    // The callback captures this, so the loader must outlive the routine.
    return AssetBundleLoadManager::LoadAsset<TextAsset>(AssetBundleNames::MotionScriptABN, "ms",
                                                        [this](std::shared_ptr<TextAsset> table) {
                                                            if (table) {
                                                                Load(table->bytes);
                                                            }
                                                        });
}

void MotionScriptLoader::Load(std::string_view bytes) {
    // The old entries go before the new ones are read, so they are gone even if reading throws.
    _motionScriptDic.clear();
    ReadMotionScripts(bytes, _motionScriptDic);
}

std::shared_ptr<const MotionScript> MotionScriptLoader::Find(std::string_view name) const {
    const auto found = _motionScriptDic.find(name);
    return found != _motionScriptDic.end() ? found->second : nullptr;
}

} // namespace drevan
