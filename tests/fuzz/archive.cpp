#include "engine/archives/archive.h"
#include "engine/archives/text_asset.h"
#include "fuzz/runner/engine.h"
#include "fuzz/runner/fuzz_target.h"

#include <stdexcept>

/// An archive as the asset server sends it: opened, and every entry read as the game would ask for it. An archive
/// reports damage as a runtime_error that names the entry.
FUZZ_TARGET(bytes) {
    using namespace drevan;
    fuzz::StandingEngine();
    const auto archive = Archive::FromBytes(std::string(bytes));
    if (!archive) {
        return;
    }
    archive->isSceneArchive();
    for (const std::string& name : archive->List()) {
        try {
            archive->Load(name, typeid(Asset));
            archive->Load<TextAsset>(name);
        } catch (const std::runtime_error&) {
        }
    }
}
