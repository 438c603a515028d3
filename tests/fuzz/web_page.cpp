#include "engine/web/web_page.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_scaler.h"
#include "fuzz/runner/engine.h"
#include "fuzz/runner/fuzz_target.h"

/// A web page from the server. The input is its HTML, and after a line that holds only "@@" the style sheet that it
/// asks for first; the page is laid out and drawn on a canvas.
FUZZ_TARGET(input) {
    using namespace drevan;
    Engine& engine = fuzz::StandingEngine();
    static const Ref<Canvas> canvas = [] {
        const Ref<SceneObject> object = SceneObject::Create("Canvas");
        object->AddComponent<UiRect>();
        object->AddComponent<ScreenScaler>();
        return object->AddComponent<Canvas>();
    }();
    const size_t split = input.find("\n@@\n");
    WebPage page("http://news.example/notice/index.html", std::string(input.substr(0, split)));
    if (split != std::string_view::npos && !page.missingSheets().empty()) {
        page.AddSheet(*page.missingSheets().begin(), std::string(input.substr(split + 4)));
    }
    const Ref<SceneObject> drawn = SceneObject::Create("Page", canvas->object());
    page.Draw(*drawn, {750, 1334}, [](const std::string&) {});
    engine.Step();
    Destroy(drawn);
    engine.Step();
}
