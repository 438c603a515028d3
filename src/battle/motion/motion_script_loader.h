#pragma once

#include "battle/codec/motion_script_table.h"

namespace drevan {

/// Holds every motion script of the game, by name.
class MotionScriptLoader {
public:
    // TODO(assets): a routine LoadAsset() that loads the text asset "ms" of the archive "motionscript" (logging when it
    // is missing), passes its bytes to Load and then releases the archive.

    /// Replaces the table. Scripts that units already hold stay alive. Throws `MotionScriptError`.
    void Load(std::string_view bytes);

    const MotionScriptTable& motionScriptDic() const { return _motionScriptDic; }
    /// Null when there is no such script.
    std::shared_ptr<const MotionScript> Find(std::string_view name) const;

private:
    MotionScriptTable _motionScriptDic;
};

} // namespace drevan
