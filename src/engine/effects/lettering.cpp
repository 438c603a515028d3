/*
 * Keeps one outlined Text and one glyph atlas for all captions, and turns the mesh of a caption
 * from font pixels into the units of the effect that shows it.
 */
#include "engine/effects/lettering.h"

#include "engine/device/screen.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace drevan {
namespace {

constexpr int kFontSize = 96;

} // namespace

Lettering::Lettering() {
    const Ref<SceneObject> sheet = SceneObject::CreateTemplate("Lettering");
    sheet->AddComponent<UiRect>();
    _text = sheet->AddComponent<Text>();
    _text->SetFontSize(kFontSize);
    _text->SetWeight(FontWeight::Black);
    _text->SetAlign(TextAlign::Center);
    _text->SetWrap(false);
    const Ref<Outline> edge = sheet->AddComponent<Outline>();
    edge->color = Color::FromBytes(14, 20, 34);
    edge->width = 5;
}

Lettering::Words Lettering::Set(const std::string& key) {
    _text->SetKey(key);
    const float pixel = 1334 / std::max(Screen::size().y, 1.0f);
    const UiMesh* mesh = &_text->MeshFor(pixel, _atlas);
    // The mesh is fetched again after the restart, as the first one was laid out in the atlas that
    // has just been given up.
    if (_atlas.isFull()) {
        _atlas.StartOver(true);
        mesh = &_text->MeshFor(pixel, _atlas);
    }

    // A text 960 wide gives 960 / 7.5 = 128, above 96, and ends up 7.5 wide. One of 480 gives only
    // 64, so 96 holds and it ends up 5 wide.
    const float unit = std::max(float(kFontSize), _text->PreferredWidth() / kWidest);
    Words words{.vertices = {}, .indices = mesh->indices, .texture = _atlas.texture().get()};
    for (const auto& vertex : mesh->vertices) {
        words.vertices.push_back({Vec3(Vec2(vertex.position) / unit, 0), vertex.uv, ByteColor::From(vertex.color)});
    }
    return words;
}

} // namespace drevan
