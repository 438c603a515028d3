/*
 * Looks motion scripts up by name in a table that Load empties before parsing, so a failed parse
 * loses the earlier scripts.
 */
#include "battle/motion/motion_script_loader.h"

namespace drevan {

void MotionScriptLoader::Load(std::string_view bytes) {
    _motionScriptDic.clear();
    ReadMotionScripts(bytes, _motionScriptDic);
}

std::shared_ptr<const MotionScript> MotionScriptLoader::Find(std::string_view name) const {
    const auto found = _motionScriptDic.find(name);
    return found != _motionScriptDic.end() ? found->second : nullptr;
}

} // namespace drevan
