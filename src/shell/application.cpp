#include "shell/application.h"

#include "data/text/localized_strings.h"
#include "engine/archives/resources.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "shell/launch_hooks.h"
#include "ui/pages/footer_entries.h"

namespace drevan {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application(LaunchOptions options, Engine::Timing timing) : _options(std::move(options)) {
    Log::SetVerbose(_options.verbose);
    RequireContent();
    Paths::Open(_options.dataDirectory);
    _engine.emplace(timing);
    currentApplication = this;
    LaunchOptions::SetCurrent(&_options);
    LocalizedStrings::Get(); // Keyed texts have words from the first frame on.
    // Every feature has declared its footer entries by now: a gap between their slots stops the game here, as two
    // entries in one slot stop it as they are declared, and not only once Home loads.
    RequireFooterSlotsInOrder(FooterEntries());
}

Application::~Application() {
    _engine.reset();
    Paths::Close();
    LaunchOptions::SetCurrent(nullptr);
    currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

void Application::RequireContent() {
    if (!Resources::Available()) {
        throw std::runtime_error("the game's content is missing from " + BuildInfo::PackedContentDirectory().string());
    }
}

void Application::Launch() {
    Scenes::LoadNow("Launch");
    LaunchHook::RunAll(_options);
}

} // namespace drevan
