/*
 * Declares the component, record and asset types that layouts are bound to in tests, and the
 * fixture that builds them. Sampler has a field for each kind of value a layout can set, and its
 * handler notes down what it was called with. A test fills files and assets first, then builds,
 * then looks at the fields.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/scene/engine.h"
#include "engine/scene/ui_rect.h"

#include <gtest/gtest.h>

namespace drevan::layout {

// Far has a number out of sequence, so 7 and Far can be tried as two spellings of one key.
ENUM(SamplerSide, None, UpperLeft, Far = 7);

struct SamplerRow {
    int count = 1;
    std::string label;
    Ref<SceneObject> node;

    RECORD(SamplerRow);
};

struct SamplerTuning : Asset {
    float speed = 0;
    std::vector<SamplerRow> rows;

    RECORD(SamplerTuning);
};

/// A component with a field of every kind.
class Sampler : public Component {
public:
    void Note(int value) { notes.push_back(value); }

    int number = 0;
    std::string _label;
    SamplerSide side = SamplerSide::None;
    Vec3 vector{0};
    Color color;
    std::optional<Color> rim;
    Curve curve;
    std::vector<Vec2> points;
    std::array<int, 2> pair{};
    std::map<SamplerSide, int> bySide;
    SamplerRow row;
    std::vector<SamplerRow> rows;
    Ref<Sampler> other;
    std::vector<Ref<SceneObject>> nodes;
    std::shared_ptr<SamplerTuning> tuning;
    Event<> onPoke;
    std::vector<int> notes;

private:
    COMPONENT(Sampler, Component);
};

/// Builds layouts from texts, over a small theme of its own.
class LayoutTest : public testing::Test {
protected:
    Ref<SceneObject> BuildDormant(const std::string& xml);
    // The template stays dormant; the tests get a live copy of it.
    Ref<SceneObject> Build(const std::string& xml) { return Instantiate(BuildDormant(xml)); }
    std::shared_ptr<Asset> BuildAsset(const std::string& xml);
    /// The message of the error that building gives.
    std::string ErrorOf(const std::string& xml);

    static Sampler& SamplerAt(const Ref<SceneObject>& root, std::string_view path);

    std::map<std::string, std::string> files;
    std::map<std::string, std::shared_ptr<Asset>> assets;

private:
    Library MakeLibrary();
    AssetFinder Finder();

    // Declared last and so destroyed first, before the assets that its objects may use.
    Engine _engine;
};

} // namespace drevan::layout
