// Layouts shown by themselves, for their authors.

#include "driver/client.h"
#include "driver/command.h"
#include "driver/text_fit.h"
#include "driver/view.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/arranger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"
#include "support/packed_layouts.h"

#include <fmt/format.h>

namespace drevan::drive {
namespace {

constexpr const char* kStage = R"(<Canvas name="Preview"><EventSystem/><Image color="ink" hittable="false"/></Canvas>)";

// Stages four across, each at most 0.455 of its size and 607 high under a caption of 40.
constexpr float kSheetScale = 0.455f;
constexpr float kStageHeight = 607;
constexpr int kRowHeight = 653;
constexpr int kGap = 10;
constexpr const char* kSheet = R"(<Canvas name="Sheet" referenceSize="{0} {1}">
  <Image color="black"/>
  <Grid columns="4" cell="{2} 653" gap="10" padding="10">
    <Repeat count="{6}">
      <Panel name="cell">
        <Text name="caption" style="caption shrink" anchor="top" height="40"/>
        <Image name="stage" color="ink" anchor="bottom" size="{3} {4}" scale="{5}"><ClipRect/></Image>
      </Panel>
    </Repeat>
  </Grid>
</Canvas>)";

Ref<SceneObject> Make(const std::string& xml) {
    const auto document = layout::ParseDocument("preview", xml);
    return Instantiate(layout::BuildTemplate(*document, layout::Library::BuiltIn(), {}));
}

template <class... Kinds>
bool IsAnyOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

/// The game's components need the game around them, so only those that make up the look are kept.
void KeepTheLook(SceneObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInTree<Component>(Include::Inactive)) {
        if (const auto canvas = component.As<Canvas>()) {
            canvas->ownOrder = false;
        } else if (!IsAnyOf<UiRect, Graphic, Outline, DropShadow, VertexGradient, CanvasGroup, ClipRect, ShapeMask,
                            Arranger, Control, ToggleGroup, ScrollView>(component.get())) {
            DestroyNow(component);
        }
    }
    // A canvas sizes itself only when it is the outermost, and a plain object has no size to hand down.
    root.ForEachInTree(Include::Inactive, [](SceneObject& object) {
        if (object.GetComponent<Canvas>() || !object.rect()) {
            object.GetOrAddComponent<UiRect>()->Fill();
        }
    });
}

void ShowOn(Ref<SceneObject> stage, const ObjectTemplate& layout) {
    const Ref<SceneObject> shelf = SceneObject::CreateTemplate("Preview");
    const Ref<SceneObject> copy = layout.Instantiate(shelf);
    KeepTheLook(*copy);
    copy->SetActive(true);
    Instantiate(copy, stage);
    Destroy(shelf);
}

void Show(Client& client, const Line& line) {
    const auto layout = PackedLayouts().Load<ObjectTemplate>(line.words[0].text);
    if (!layout) {
        throw Failure(fmt::format("'{}' is no layout that stands by itself", line.words[0].text));
    }
    ShowOn(Make(kStage), *layout);
    client.Step(2);
}

void SetShown(Client& client, const Line& line) {
    std::vector<Ref<SceneObject>> named;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        root->ForEachInTree(Include::Inactive, [&](SceneObject& object) {
            if (("/" + object.path()).ends_with("/" + line.words[0].text)) {
                named.emplace_back(object);
            }
        });
    }
    if (named.empty()) {
        throw Failure("there is no object " + line.words[0].text);
    }
    for (const Ref<SceneObject>& object : named) {
        object->SetActive(line.command == "reveal");
        for (Ref<SceneObject> above = object; above && line.command == "reveal"; above = above->parent()) {
            above->SetActive(true);
        }
    }
    client.Step(2);
}

void Sheets(Client& client, const Line& line) {
    const PackedLayouts packed;
    std::vector<std::pair<std::string, std::shared_ptr<ObjectTemplate>>> layouts;
    for (const std::string& path : packed.paths()) {
        const bool wanted = line.words[0].text == "." || path.starts_with(line.words[0].text);
        const auto layout = wanted ? packed.Load<ObjectTemplate>(path) : nullptr;
        if (layout && layout->root()->GetComponentInTree<Graphic>(Include::Inactive)) {
            layouts.emplace_back(path, layout);
        }
    }
    // The stages take the shape of the game's canvas on the client's screen: 1000 wide on a wide window, taller than
    // 1334 on a narrow one, as its scaler makes it.
    const Vec2 screen = Screen::size();
    const Vec2 canvas = glm::round(screen / std::min(screen.x / 750, screen.y / 1334));
    const float scale = std::min(kSheetScale, kStageHeight / canvas.y);
    const float cellWidth = std::ceil(canvas.x * scale) + 20;
    const int width = int(4 * (cellWidth + kGap) + kGap);
    // The game's screen is never wider than three quarters of its height, and the sheet is a game screen: a sheet of
    // wide stages is taller, with room for another row.
    const int rows = int(std::round(float(std::max(2000, width * 4 / 3 + 1) - kGap) / (kRowHeight + kGap)));
    const int height = std::max({2000, width * 4 / 3 + 1, kGap + rows * (kRowHeight + kGap)});
    const size_t perSheet = size_t(4 * rows);
    Screen::SetSize(width, height);
    const std::string sheetXml = fmt::format(kSheet, width, height, cellWidth, canvas.x, canvas.y, scale, perSheet);
    for (size_t first = 0; first < layouts.size(); first += perSheet) {
        const Ref<SceneObject> sheet = Make(sheetXml);
        for (size_t index = first; const Ref<SceneObject>& cell : sheet->child(1)->children()) {
            cell->SetActive(index < layouts.size());
            if (cell->active()) {
                cell->FindChild("caption")->GetComponent<Text>()->SetText(layouts[index].first);
                ShowOn(cell->FindChild("stage"), *layouts[index++].second);
            }
        }
        client.Step(2);
        client.Shoot(fmt::format("sheet-{:02}", first / perSheet + 1));
        DestroyNow(sheet);
    }
    Screen::SetSize(int(screen.x), int(screen.y));
}

/// The box that a text is drawn on: the nearest image above it that paints something.
const SceneObject* BoxAround(const SceneObject& object) {
    for (Ref<SceneObject> above = object.parent(); above; above = above->parent()) {
        const Ref<Image> image = above->GetComponent<Image>();
        if (image && image->enabled() && !image->pictureOnly && (image->alpha() > 0 || image->border > 0)) {
            return above.get();
        }
    }
    return nullptr;
}

/// How far `inner`, in the space of `from`, reaches out of `outer`, in the space of `to`.
Vec2 Overreach(const Rect& inner, const SceneObject& from, const Rect& outer, const SceneObject& to) {
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    for (const Vec2& corner : {inner.min(), inner.max(), Vec2(inner.x, inner.max().y), Vec2(inner.max().x, inner.y)}) {
        const Vec2 there(to.WorldToLocal(from.LocalToWorld(Vec3(corner, 0))));
        low = glm::min(low, there);
        high = glm::max(high, there);
    }
    return glm::max(outer.min() - low, high - outer.max());
}

/// Whether a text's rectangle lies partly on `box`: one placed wholly off it, as a label beside a plate, hangs there by
/// design.
bool HangsOver(const Rect& own, const SceneObject& object, const SceneObject& box) {
    return glm::all(glm::lessThan(Overreach(own, object, box.rect()->bounds(), box), own.size()));
}

/// The texts of the string table that run out of their own rectangles, or of the box they are drawn on, in a layout
/// shown by itself: no stand-in data can cause that, as their words are the game's own.
std::vector<std::string> OverflowingTexts(const std::string& path, const ObjectTemplate& layout, Client& client) {
    const Ref<SceneObject> stage = Make(kStage);
    ShowOn(stage, layout);
    client.Step(2);
    std::vector<std::string> found;
    for (const Ref<Text>& text : stage->GetComponentsInTree<Text>()) {
        if (text->key().empty() || !text->enabled() || text->plainText().empty()) {
            continue;
        }
        const SceneObject& object = text->object();
        const bool cuts = text->truncate();
        const Rect words = WholeWords(*text);

        const auto report = [&](std::string_view what, Vec2 size) {
            found.push_back(fmt::format("{}: {} \"{}\" is {:.0f} x {:.0f}, its {} {:.0f} x {:.0f}", path, object.path(),
                                        text->plainText(), words.width, words.height, what, size.x, size.y));
        };
        const Rect own = object.rect()->bounds();
        const SceneObject* box = BoxAround(object);
        const auto outOf = [&](const SceneObject& outer) {
            return Overreach(words, object, outer.rect()->bounds(), outer);
        };
        if (ShrunkPastReading(*text)) {
            report(fmt::format("size {:.1f} of {} in", DrawnSize(*text), text->maxSize()), own.size());
        } else if (CutShort(*text) || glm::any(glm::greaterThan(outOf(object), Vec2(1)))) {
            report(cuts ? "cut to" : "rectangle", own.size());
        } else if (box && HangsOver(own, object, *box) && glm::any(glm::greaterThan(outOf(*box), Vec2(1)))) {
            report(fmt::format("box {}", PlainName(*box)), box->rect()->bounds().size());
        }
    }
    DestroyNow(stage);
    return found;
}

void ExpectTextsFit(Client& client, const Line& line) {
    const PackedLayouts packed;
    std::vector<std::string> found;
    for (const std::string& path : packed.paths()) {
        if (line.words[0].text != "." && !path.starts_with(line.words[0].text)) {
            continue;
        }
        if (const auto layout = packed.Load<ObjectTemplate>(path)) {
            std::ranges::move(OverflowingTexts(path, *layout, client), std::back_inserter(found));
        }
    }
    if (!found.empty()) {
        throw Failure(fmt::format("{} texts of the string table do not fit:\n{}", found.size(), Join(found, "\n")));
    }
}

const Command show("show LAYOUT", "", Show);
const Command sheet("sheet PREFIX", "", Sheets);
const Command reveal("reveal PATH", "for previews: activates the objects of that name, and those above them", SetShown);
const Command expectTextsFit("expect-texts-fit PREFIX",
                             "that in every layout whose path starts so, shown by itself, each text of the string "
                             "table lies within its own rectangle; . for all",
                             ExpectTextsFit);
const Command hide("hide PATH", "for previews: deactivates the objects of that name", SetShown);

} // namespace
} // namespace drevan::drive
