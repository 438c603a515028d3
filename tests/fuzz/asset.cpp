#include "engine/archives/object_template.h"
#include "engine/core/schema.h"
#include "fuzz/runner/assets.h"
#include "fuzz/runner/engine.h"
#include "fuzz/runner/fuzz_target.h"

#include <stdexcept>

/// One stored file, led by a line that says what it is: its extension (".sprite"), or ".json" and the name of the data
/// asset that it is read as (".json BattleCameraAsset"). What is built of it is placed in a scene and lives a frame.
FUZZ_TARGET(input) {
    using namespace drevan;
    Engine& engine = fuzz::StandingEngine();
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return;
    }
    const std::string_view head = input.substr(0, lineEnd);
    const std::string_view extension = head.substr(0, head.find(' '));
    std::type_index type = typeid(Asset);
    if (extension.size() < head.size()) {
        const Schema* schema = Schema::Find(head.substr(extension.size() + 1));
        if (!schema || !schema->outline().newAsset) {
            return;
        }
        type = *schema->outline().type;
    }
    try {
        const auto asset = fuzz::DecodeStored(extension, input.substr(lineEnd + 1), type);
        if (const auto pattern = std::dynamic_pointer_cast<ObjectTemplate>(asset)) {
            Destroy(pattern->Instantiate());
            engine.Step();
        }
    } catch (const std::runtime_error&) {
    }
}
