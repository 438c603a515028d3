#include "engine/audio/cue_sheet.h"
#include "fuzz/runner/fuzz_target.h"

#include <cstdlib>

/// A bank of cues from a sound archive. What decodes is written again as it was read.
FUZZ_TARGET(bytes) {
    using namespace drevan;
    try {
        const CueSheet sheet = CueSheet::Decode(bytes);
        for (const Cue& cue : sheet.cues) {
            if (cue.takes.empty() || sheet.Find(cue.id) == nullptr || sheet.Find(cue.name) == nullptr) {
                std::abort();
            }
        }
        if (CueSheet::Decode(sheet.Encode()).cues.size() != sheet.cues.size()) {
            std::abort();
        }
    } catch (const CueSheetError&) {
    }
}
