/*
 * Compares one walk that sorts a tree's components into lists by kind with a separate search for
 * each kind. The tree mixes active, inactive and bare objects with a subclass of the probe, so
 * that order, activity and inheritance are tested together. Names turns a list of components into
 * object names for the expectations.
 */
#include "engine/scene/kind_walk.h"
#include "engine/scene/probe.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Marker : public Component {
    COMPONENT(Marker, Component);
};

/// A probe of its own class that shares the probe's schema.
class LoudProbe : public Probe {};

} // namespace

SCHEMA(Marker);

namespace {

using KindWalk = SceneTest;

// Gives one name per component, not per object, so a component filed twice would show as a
// repeated name.
template <class T>
std::vector<std::string> Names(const std::vector<Ref<T>>& components) {
    std::vector<std::string> names;
    for (const auto& component : components) {
        names.push_back(component->object().name());
    }
    return names;
}

TEST_F(KindWalk, SortsATreeAsASearchForEachKindDoes) {
    // root (probe, marker)
    //   plain
    //     deep (loud probe)
    //   hidden, inactive (marker, probe)
    //     under (loud probe, marker)
    //   bare
    //     bare child
    const auto root = SceneObject::Create("root");
    root->AddComponent<Probe>();
    root->AddComponent<Marker>();
    const auto plain = SceneObject::Create("plain", root);
    SceneObject::Create("deep", plain)->AddComponent<LoudProbe>();
    const auto hidden = SceneObject::Create("hidden", root);
    // The walk has to look past inactivity, both for this object and for the one below it.
    hidden->SetActive(false);
    hidden->AddComponent<Marker>();
    hidden->AddComponent<Probe>();
    const auto under = SceneObject::Create("under", hidden);
    under->AddComponent<LoudProbe>();
    under->AddComponent<Marker>();
    SceneObject::Create("bare child", SceneObject::Create("bare", root));

    // A loud probe is filed under Probe as well as LoudProbe, which is why "deep" and "under" are
    // in both lists. The order is depth first: "deep" comes before "hidden" though it lies a level
    // further down.
    const ComponentsByKind<Probe, Marker, LoudProbe> found(*root);
    EXPECT_THAT(Names(found.of<Probe>()), ElementsAre("root", "deep", "hidden", "under"));
    EXPECT_THAT(Names(found.of<Marker>()), ElementsAre("root", "hidden", "under"));
    EXPECT_THAT(Names(found.of<LoudProbe>()), ElementsAre("deep", "under"));
    EXPECT_EQ(found.of<Probe>(), root->GetComponentsInTree<Probe>(Include::Inactive));
    EXPECT_EQ(found.of<Marker>(), root->GetComponentsInTree<Marker>(Include::Inactive));
    EXPECT_EQ(found.of<LoudProbe>(), root->GetComponentsInTree<LoudProbe>(Include::Inactive));

    // A subtree with none of the kinds gives empty lists, not an error.
    const ComponentsByKind<Probe, Marker> belowBare(*root->FindChild("bare"));
    EXPECT_THAT(belowBare.of<Probe>(), IsEmpty());
    EXPECT_THAT(belowBare.of<Marker>(), IsEmpty());
}

} // namespace
} // namespace drevan
