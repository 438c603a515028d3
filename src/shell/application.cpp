#include "shell/application.h"

#include "data/codec/string_table_format.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/ui/text_lookup.h"

namespace drevan {
namespace {

Application* currentApplication = nullptr;

/// Keyed texts have words from the first frame on, and in previews, where the game never installs its own table.
void InstallBuiltInTexts(const std::string& language) {
    const auto file = Resources::Load<TextAsset>("Language/" + language + "/String/StringTable");
    TextLookup::Install([table = file ? StringTableFormat::Read(file->bytes) : StringTableFormat::Table()](
                            const std::string& key) -> std::optional<std::string> {
        const auto found = table.find(key);
        return found == table.end() ? std::nullopt : std::optional(ReplaceAll(found->second, "\\n", "\n"));
    });
}

} // namespace

Application::Application(LaunchOptions options, Engine::Timing timing) : _options(std::move(options)) {
    Log::SetVerbose(_options.verbose);
    if (!Resources::Available()) {
        throw std::runtime_error("the game's content is missing from " + BuildInfo::PackedContentDirectory().string());
    }
    Paths::Open(_options.dataDirectory);
    _engine.emplace(timing);
    InstallBuiltInTexts(_options.language.empty() ? "en" : _options.language);
    currentApplication = this;
}

Application::~Application() {
    _engine.reset();
    TextLookup::Install(nullptr);
    Paths::Close();
    currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

void Application::Launch() {
    Scenes::LoadNow("Launch");
}

} // namespace drevan
