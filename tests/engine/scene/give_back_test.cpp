/*
 * Checks that freed heap pages are given back only once a scene change has been followed by a long
 * enough wait. ChangeScene makes the change and then frees blocks, whose pages the tests ask about
 * while stepping frames. A further single-scene change starts the wait again, while an additive
 * load starts none.
 */
#include "engine/core/heap.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/heap_blocks.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

constexpr int kTenSeconds = 600;

/// As a scene's objects go: some megabytes of small blocks freed together.
FreedBlocks ChangeScene(Engine& engine) {
    Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
    engine.Step();
    return {64, 64 * 1024};
}

TEST(GivingBack, TheHeapsGiveBackOnlyOnceTheNewSceneHasStoodAWhile) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    Engine engine;
    const FreedBlocks first = ChangeScene(engine);
    // The pages are held at 598 frames after the change and given back by 600.
    engine.StepFrames(kTenSeconds - 2);
    EXPECT_TRUE(first.Held()) << "the scene after may take the pages the one before freed";
    engine.StepFrames(2);
    EXPECT_TRUE(first.GivenBack());

    // Screens passed through on the way, each for less than the wait, keep it for the next.
    ChangeScene(engine);
    engine.StepFrames(kTenSeconds / 2);
    const FreedBlocks last = ChangeScene(engine);
    // By now 601 frames have passed since the first of these two changes but 300 since the second,
    // which is the one that counts.
    engine.StepFrames(kTenSeconds / 2);
    EXPECT_TRUE(last.Held());
    engine.StepFrames(kTenSeconds / 2);
    EXPECT_TRUE(last.GivenBack());
}

TEST(GivingBack, AScreenOpenedBesideTheOthersChangesNoScene) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    Engine engine;
    ChangeScene(engine);
    // Lets the wait of the single-scene change run out first, so that a release after this point
    // could come only from the additive load.
    engine.StepFrames(kTenSeconds);
    Scenes::Load("Beside", SceneObject::CreateTemplate("content"), SceneMode::Additive);
    engine.Step();
    const FreedBlocks beside(64, 64 * 1024);
    engine.StepFrames(kTenSeconds);
    EXPECT_TRUE(beside.Held()) << "kept for the frames to come";
}

} // namespace
} // namespace drevan
