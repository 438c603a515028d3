#include "engine/core/heap.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace drevan {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DREVAN_SANITIZED_HEAP
#endif
#endif

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr int kTenSeconds = 600;

/// As a scene's objects go: some megabytes of small blocks freed together, which the heap keeps as its free end.
void FreeAsASceneDoes() {
    std::vector<void*> blocks;
    blocks.reserve(64);
    for (int index = 0; index < 64; ++index) {
        void* block = std::malloc(64 * 1024);
        asm volatile("" : : "g"(block) : "memory");
        static_cast<volatile char*>(block)[0] = 1;
        blocks.push_back(block);
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

void ChangeScene(Engine& engine) {
    Scenes::Load("Next", SceneObject::CreateTemplate("content"), SceneMode::Single);
    engine.Step();
    FreeAsASceneDoes();
}

bool Kept() {
    return mallinfo2().keepcost >= 3 * kMegabyte;
}

TEST(GivingBack, TheHeapsGiveBackOnlyOnceTheNewSceneHasStoodAWhile) {
#ifdef DREVAN_SANITIZED_HEAP
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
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
#ifdef DREVAN_SANITIZED_HEAP
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
    Engine engine;
    ChangeScene(engine);
    engine.StepFrames(kTenSeconds);
    Scenes::Load("Beside", SceneObject::CreateTemplate("content"), SceneMode::Additive);
    engine.Step();
    FreeAsASceneDoes();
    engine.StepFrames(kTenSeconds);
    EXPECT_TRUE(Kept()) << "kept for the frames to come";
}

} // namespace
} // namespace drevan
