#include "engine/ui/prepare_pictures.h"

#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/kind_walk.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_space.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

namespace drevan {
namespace {

class LinesPaused {
public:
    explicit LinesPaused(GlyphAtlas& atlas) : _atlas(atlas) { _atlas.PauseLines(true); }
    ~LinesPaused() { _atlas.PauseLines(false); }
    LinesPaused(const LinesPaused&) = delete;
    LinesPaused& operator=(const LinesPaused&) = delete;

private:
    GlyphAtlas& _atlas;
};

/// The pictures of every graphic in the trees of the loaded scenes, shown or not; not those of what outlives scenes,
/// nor of the templates.
std::vector<std::shared_ptr<const Texture>> PicturesOfLoadedScenes() {
    // Home's tree alone holds some 39,000 components, a third of them graphics, and their pictures are a score of
    // atlases: whether a component is a graphic is worked out once for each class met, and each picture is listed once.
    std::unordered_map<const std::type_info*, bool> graphicClasses;
    std::unordered_set<const Texture*> listed;
    std::vector<std::shared_ptr<const Texture>> pictures;
    const auto visit = [&](Component& component) {
        const auto [kind, added] = graphicClasses.try_emplace(&typeid(component), false);
        if (added) {
            kind->second = dynamic_cast<Graphic*>(&component) != nullptr;
        }
        if (!kind->second) {
            return;
        }
        if (std::shared_ptr<const Texture> texture = static_cast<Graphic&>(component).mainTexture();
            texture && listed.insert(texture.get()).second) {
            pictures.push_back(std::move(texture));
        }
    };
    for (const Ref<Scene>& scene : Scenes::loaded()) {
        for (const Ref<SceneObject>& root : scene->roots()) {
            ForEachComponentInTree(*root, visit);
        }
    }
    return pictures;
}

[[maybe_unused]] const bool scenePicturesFound = (Window::SetScenePictures(PicturesOfLoadedScenes), true);

} // namespace

void PreparePictures(SceneObject& tree) {
    for (const Ref<Graphic>& graphic : tree.GetComponentsInTree<Graphic>(Include::Inactive)) {
        PreparedTextures::Shared().Prepare(graphic->mainTexture());
    }
}

void PrepareGlyphs(SceneObject& piece, const std::string& characters) {
    GlyphAtlas& atlas = SharedGlyphAtlas();
    for (const Ref<Text>& text : piece.GetComponentsInTree<Text>(Include::Inactive)) {
        // Screen pixels to a unit of the text, measured as the canvas measures them when it draws.
        constexpr float kSpan = 256;
        const Camera* camera = UiCameraOf(text->object());
        const auto onScreen = [&](float x, float y) {
            return WorldToScreen(camera, text->object().LocalToWorld({x, y, 0}));
        };
        const Vec2 origin = onScreen(0, 0);
        const float scale =
            std::max(glm::length(onScreen(kSpan, 0) - origin), glm::length(onScreen(0, kSpan) - origin)) / kSpan;
        if (!(scale > 0)) {
            continue;
        }
        const float pixel = 1 / Clamp(scale, 0.05f, 16.0f);
        if (text->key().empty()) {
            const std::string shown = text->text();
            text->SetText(characters);
            {
                // The stand-in words are never shown: only their glyphs are wanted.
                const LinesPaused paused(atlas);
                text->MeshFor(pixel, atlas);
            }
            text->SetText(shown);
        } else {
            text->MeshFor(pixel, atlas);
        }
        if (atlas.isFull()) {
            return;
        }
    }
}

} // namespace drevan
