// Makes XML files loadable as assets, and scenes loadable by name.

#include "engine/archives/decoder.h"

#include "engine/archives/archive.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/layout/plan.h"
#include "engine/scene/scene.h"

namespace drevan::layout {
namespace {

/// Themes, and files that can only be included, are no assets: a whole folder can be loaded past them.
std::shared_ptr<Asset> Decode(AssetSource& source) {
    const auto document = ParseDocument(source.origin.substr(0, source.origin.rfind('.')), std::move(source.bytes));
    if (document->root.tag == "Theme" || NeedsArguments(*document)) {
        return nullptr;
    }
    const AssetFinder findAsset = [&](const std::string& name, std::type_index type) {
        return source.archive.Resolve(name, type);
    };
    if (IsDataAsset(*document)) {
        return BuildDataAsset(*document, Library::BuiltIn(), findAsset);
    }
    return std::make_shared<ObjectTemplate>(BuildTemplate(*document, Library::BuiltIn(), findAsset));
}

Ref<SceneObject> FindScene(const std::string& name) {
    const auto scene = Resources::Find<ObjectTemplate>("Scenes/" + name);
    return scene ? scene->root() : nullptr;
}

const auto xml = AssetDecoder::For<Asset>(".xml", Decode);
[[maybe_unused]] const bool scenesAdded = (Scenes::AddSource(FindScene), true);

} // namespace
} // namespace drevan::layout
