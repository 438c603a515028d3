/*
 * Supplies the theme and the helpers with which the layout tests turn XML into objects. Each build
 * makes a new library that reads texts from the files map, and a finder that looks up the assets
 * map. Both refer back to the fixture, so they must not outlive it.
 */
#include "engine/layout/layout_fixture.h"

namespace drevan::layout {
namespace {

// Knob is made from Box, and its face exists only when a caption is given. The loud style has a
// general form and one for Knob, and louder builds on loud, so the tests can see which value wins.
constexpr const char* kTheme = R"(<Theme>
  <Color name="ink" value="#102030"/>
  <Define name="Box"><Panel><Sampler number="1"/></Panel></Define>
  <Define name="Knob" params="caption=">
    <Box height="88"><Box id="face" if="$caption" label="$caption"/></Box>
  </Define>
  <Style name="loud" number="2" label="any"/>
  <Style name="loud" for="Knob" number="3" face.number="4"/>
  <Style name="louder" for="Box" style="loud" side="far"/>
</Theme>)";

/// A component that cannot do without its references.
class NeedySampler : public Component {
    COMPONENT(NeedySampler, Component);
    Ref<UiRect> _target;
    std::array<Ref<SceneObject>, 2> _slots;
};

SCHEMA(NeedySampler, FIELDS(_target, _slots));

} // namespace

SCHEMA(SamplerRow, FIELDS(count, label), OPTIONAL_FIELDS(node));
SCHEMA(SamplerTuning, FIELDS(speed, rows));
// References listed as optional may stay empty; a handler has to be listed before a layout can
// name it.
SCHEMA(Sampler,
       FIELDS(number, _label, side, vector, color, rim, curve, points, pair, bySide, row, rows, nodes, tuning, onPoke),
       OPTIONAL_FIELDS(other), HANDLERS(Note));

Ref<SceneObject> LayoutTest::BuildDormant(const std::string& xml) {
    Library library = MakeLibrary();
    return BuildTemplate(*ParseDocument("test", xml), library, Finder());
}

std::shared_ptr<Asset> LayoutTest::BuildAsset(const std::string& xml) {
    Library library = MakeLibrary();
    return BuildDataAsset(*ParseDocument("test", xml), library, Finder());
}

// Catches layout errors alone, so any other exception still fails the test.
std::string LayoutTest::ErrorOf(const std::string& xml) {
    try {
        Build(xml);
    } catch (const LayoutError& error) {
        return error.what();
    }
    return "no error";
}

// An empty path means the root itself. The object and its Sampler must exist, as nothing is
// checked here.
Sampler& LayoutTest::SamplerAt(const Ref<SceneObject>& root, std::string_view path) {
    return *(path.empty() ? root : root->FindChild(path))->GetComponent<Sampler>();
}

Library LayoutTest::MakeLibrary() {
    // Does not replace an entry, so a test may supply its own theme beforehand.
    files.emplace("theme", kTheme);
    return {
        [this](const std::string& path) { return files.contains(path) ? std::optional(files[path]) : std::nullopt; },
        {"theme"}};
}

AssetFinder LayoutTest::Finder() {
    // An unknown name yields a null pointer, which the builder reports as an error.
    return [this](const std::string& name, std::type_index) { return assets[name]; };
}

} // namespace drevan::layout
