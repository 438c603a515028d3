#include "battle/codec/ai_pattern.h"
#include "engine/core/json.h"
#include "fuzz/runner/fuzz_target.h"
#include "units/codec/motion_script_table.h"

#include <cstdlib>

/// A battle's scripts from their archives, led by a line that says which: "motions", the table of motion scripts, or
/// "ai", an enemy's pattern as the JSON inside its container. A motions table that reads is written again and read
/// back alike.
FUZZ_TARGET(input) {
    using namespace drevan;
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return;
    }
    const std::string_view kind = input.substr(0, lineEnd);
    const std::string_view body = input.substr(lineEnd + 1);
    if (kind == "motions") {
        MotionScriptTable table;
        try {
            ReadMotionScripts(body, table);
        } catch (const MotionScriptError&) {
            return;
        }
        MotionScriptTable again;
        ReadMotionScripts(WriteMotionScripts(table), again);
        if (again.size() != table.size()) {
            std::abort();
        }
    } else if (kind == "ai") {
        try {
            FromJson<AIPattern::AIPatternList>(body);
        } catch (const JsonError&) {
        }
    }
}
