#include "engine/core/heap.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/heap_blocks.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace drevan {
namespace {

constexpr int kTenSeconds = 600;

void ChangeScene(Engine& engine) {
    Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
    engine.Step();
    // As a scene's objects go: some megabytes of small blocks freed together, which the heap keeps as its free end.
    TakeAndFree(64, 64 * 1024);
}

bool Kept() {
    return mallinfo2().keepcost >= 3 * kMegabyte;
}

TEST(GivingBack, TheHeapsGiveBackOnlyOnceTheNewSceneHasStoodAWhile) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    Engine engine;
    ChangeScene(engine);
    engine.StepFrames(kTenSeconds - 2);
    EXPECT_TRUE(Kept()) << "the scene after may take the pages the one before freed";
    engine.StepFrames(2);
    EXPECT_FALSE(Kept());

    // Screens passed through on the way, each for less than the wait, keep it for the next.
    ChangeScene(engine);
    engine.StepFrames(kTenSeconds / 2);
    ChangeScene(engine);
    engine.StepFrames(kTenSeconds / 2);
    EXPECT_TRUE(Kept());
    engine.StepFrames(kTenSeconds / 2);
    EXPECT_FALSE(Kept());
}

TEST(GivingBack, AScreenOpenedBesideTheOthersChangesNoScene) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    Engine engine;
    ChangeScene(engine);
    engine.StepFrames(kTenSeconds);
    Scenes::Load("Beside", SceneObject::CreateTemplate("content"), SceneMode::Additive);
    engine.Step();
    TakeAndFree(64, 64 * 1024);
    engine.StepFrames(kTenSeconds);
    EXPECT_TRUE(Kept()) << "kept for the frames to come";
}

} // namespace
} // namespace drevan
