#pragma once

#include "engine/core/routine.h"
#include "units/codec/motion_script_table.h"

namespace drevan {

/// Holds every motion script of the game, by name.
class MotionScriptLoader {
public:
    /// Reads the table from its archive. When that is missing, the table stays as it is.
    Routine LoadAsset();

    /// Replaces the table. Scripts that units already hold stay alive. Throws `MotionScriptError`.
    void Load(std::string_view bytes);

    const MotionScriptTable& motionScriptDic() const { return _motionScriptDic; }
    /// Null when there is no such script.
    std::shared_ptr<const MotionScript> Find(std::string_view name) const;

private:
    MotionScriptTable _motionScriptDic;
};

} // namespace drevan
