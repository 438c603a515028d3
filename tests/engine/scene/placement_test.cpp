/*
 * Checks how positions, rotations, scales and rectangles pass from parents to children, and what
 * reparenting keeps. World values depend on the ancestors, so several tests read an answer, change
 * something further up and read it again, which would expose a value left over from before the
 * change. The last test does the same for rectangles, whose size also depends on the parent
 * through their anchors.
 */
#include "engine/scene/probe.h"
#include "engine/scene/ui_rect.h"

namespace drevan {
namespace {

using Placement = SceneTest;

// Works for vectors of two or three components. A NaN makes the comparison false, so a result
// containing one fails the test.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

/// Three objects, each the parent of the next.
class ThreeGenerations : public Placement {
protected:
    // Members are initialised in the order they are declared, so each parent exists before its
    // child, and the engine in the base class before all three.
    Ref<SceneObject> grandparent = SceneObject::Create("grandparent");
    Ref<SceneObject> parent = SceneObject::Create("parent", grandparent);
    Ref<SceneObject> child = SceneObject::Create("child", parent);
};

Ref<UiRect> MakeRect(Vec2 size, Ref<UiRect> parent = nullptr) {
    // An empty Ref throws when used, so the parent's object is asked for only when there is a
    // parent.
    const auto rect = SceneObject::Create("rect", parent ? &parent->object() : nullptr)->AddComponent<UiRect>();
    rect->SetSize(size);
    return rect;
}

TEST_F(Placement, ReparentingKeepsWhatIsAskedFor) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    const auto child = SceneObject::Create("child");
    child->SetPosition({0, 0, 1});

    child->SetParent(parent, Keep::Local);
    // The child's own (0, 0, 1) is kept: scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0),
    // then moved by 10 to (12, 0, 0).
    EXPECT_THAT(child->position(), IsNear(Vec3(12, 0, 0)));
    child->SetParent(nullptr, Keep::World);
    EXPECT_THAT(child->position(), IsNear(Vec3(12, 0, 0)));
    // Having no parent any more, the child takes the lost scale and rotation into its own values.
    EXPECT_THAT(child->localScale(), IsNear(Vec3(2)));
    EXPECT_THAT(child->forward(), IsNear(kRight));
}

TEST_F(Placement, AZeroScaleGivesNoNan) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalScale({2, 2, 0});
    const auto child = SceneObject::Create("child", parent);
    child->SetPosition({4, 6, 8});
    // 4 / 2 and 6 / 2 give the first two; 8 cannot be reached through a scale of 0, and the answer
    // is 0 instead of infinity or NaN.
    EXPECT_THAT(child->localPosition(), IsNear(Vec3(2, 3, 0)));
}

TEST_F(ThreeGenerations, WorldToLocalUndoesEveryAncestorAfterAnyOfThemMoves) {
    child->SetLocalPosition({1, 2, 3});
    child->SetLocalEuler({10, 20, 30});
    child->SetLocalScale({2, 0.5f, 4});
    const Vec3 local(0.5f, -1, 2);
    // The fifth pass changes nothing and is there to check the answer after the reparenting of the
    // fourth.
    for (int step = 0; step < 5; ++step) {
        // Asked once before each change, so that a stale answer would show.
        EXPECT_THAT(child->WorldToLocal(child->LocalToWorld(local)), IsNear(local)) << step;
        switch (step) {
        case 0: grandparent->SetLocalPosition({5, -3, 7}); break;
        case 1: grandparent->SetLocalEuler({0, 90, 45}); break;
        case 2: parent->SetLocalScale({3, 1, 0.25f}); break;
        case 3: child->SetParent(grandparent, Keep::World); break;
        default: break;
        }
    }
    // The child hangs directly under the grandparent since the last change, so its local position
    // is its position in the grandparent's space.
    EXPECT_THAT(grandparent->WorldToLocal(child->position()), IsNear(child->localPosition()));

    // A flattened axis comes back as 0.
    parent->SetLocalScale({1, 0, 1});
    const auto flat = SceneObject::Create("flat", parent);
    EXPECT_THAT(flat->WorldToLocal(flat->LocalToWorld({1, 5, 1})), IsNear(Vec3(1, 0, 1)));
}

TEST_F(Placement, MovingAnAncestorMarksDescendants) {
    const auto parent = SceneObject::Create("parent");
    const auto child = SceneObject::Create("child", parent);
    // Cleared first, so that only the move of the parent can set the flag again.
    child->ClearMoved();
    EXPECT_FALSE(child->moved());
    parent->SetLocalPosition(kUp);
    EXPECT_TRUE(child->moved());
}

TEST_F(ThreeGenerations, WorldRotationAndScaleFollowEveryAncestor) {
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale({1, 2, 1});
    EXPECT_THAT(child->forward(), IsNear(kRight));
    EXPECT_THAT(child->worldScale(), IsNear(Vec3(1, 2, 1)));

    // Read once, so that only a change above can make the answers new.
    grandparent->SetLocalEuler({0, 90, 0});
    grandparent->SetLocalScale({3, 1, 1});
    // The two turns of 90 degrees add up to 180, which makes the child face backwards.
    EXPECT_THAT(child->forward(), IsNear(-kForward));
    // Scales multiply axis by axis, whatever the rotation between the generations: (1, 2, 1) times
    // (3, 1, 1) is (3, 2, 1).
    EXPECT_THAT(child->worldScale(), IsNear(Vec3(3, 2, 1)));
    EXPECT_THAT(child->rotation() * kUp, IsNear(kUp));

    const auto other = SceneObject::Create("other");
    other->SetLocalEuler({90, 0, 0});
    // Turning an unrelated object has no effect until the child is put under it. Keep::Local then
    // makes the child take over its new parent's rotation and drop the old ancestors' scale.
    EXPECT_THAT(child->forward(), IsNear(-kForward));
    child->SetParent(other, Keep::Local);
    EXPECT_THAT(child->forward(), IsNear(other->forward()));
    EXPECT_THAT(child->worldScale(), IsNear(Vec3(1)));
    parent->SetParent(other, Keep::World);
    EXPECT_THAT(parent->forward(), IsNear(-kForward));
    EXPECT_THAT(parent->worldScale(), IsNear(Vec3(3, 2, 1)));
}

// The tree stamp covers an object and what lies below it, the children stamp only what lies below.
// Moving the parent thus changes the grandparent's children stamp but not the parent's own.
TEST_F(ThreeGenerations, TheChildrenStampChangesOnlyForWhatIsBelow) {
    const uint64_t grandparentInside = grandparent->childrenStamp();
    const uint64_t parentInside = parent->childrenStamp();

    parent->SetLocalPosition(kUp);
    EXPECT_NE(grandparent->childrenStamp(), grandparentInside);
    EXPECT_EQ(parent->childrenStamp(), parentInside);
    EXPECT_EQ(grandparent->childrenStamp(), parent->treeStamp());

    const uint64_t grandparentTree = grandparent->treeStamp();
    const uint64_t stillInside = grandparent->childrenStamp();
    grandparent->SetLocalPosition(kUp);
    EXPECT_NE(grandparent->treeStamp(), grandparentTree);
    EXPECT_EQ(grandparent->childrenStamp(), stillInside);

    // A change two levels down reaches the children stamp of both ancestors, and both then equal
    // the tree stamp of the child.
    child->MarkChanged();
    EXPECT_EQ(parent->childrenStamp(), child->treeStamp());
    EXPECT_EQ(grandparent->childrenStamp(), child->treeStamp());
}

TEST_F(Placement, RectanglesFollowTheirParentAtOnce) {
    const auto page = MakeRect({200, 100});
    const auto bar = MakeRect({}, page);
    // Anchored along the whole top edge, the bar is inset by 10 on either side and 20 high. On a
    // page of 400 by 300 it is 400 - 20 = 380 wide, and its top right corner lies at 200 - 10 =
    // 190 and 300 / 2 = 150.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -20}, {-10, 0});
    page->SetSize({400, 300});
    EXPECT_THAT(bar->size(), IsNear(Vec2(380, 20)));
    EXPECT_THAT(bar->WorldCorners()[2], IsNear(Vec3(190, 150, 0)));

    bar->object().SetPosition({0, 0, 0});
    // Measured from the anchor in the middle of the top edge, 150 above the centre of the page.
    EXPECT_THAT(bar->anchoredPosition(), IsNear(Vec2(0, -150)));
    EXPECT_THAT(Instantiate(bar, page->object())->size(), IsNear(Vec2(380, 20)));

    bar->object().SetParent(MakeRect({50, 50})->object(), Keep::World);
    // The bar keeps its 380 by 20 around the origin, though its anchors now stretch over a parent
    // only 50 wide.
    EXPECT_THAT(bar->WorldCorners()[2], IsNear(Vec3(190, 10, 0)));
}

} // namespace
} // namespace drevan
