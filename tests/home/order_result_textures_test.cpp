/*
 * Checks how result codes become texture names, and how a holder loads those textures, hands them
 * out and drops them. The fixture serves pictures for codes 1 and 4 only, so code 0 is the name
 * that fails to load. The tests share the holder and a counter that each completion callback
 * raises.
 */
#include "assets/archive/asset_bundle_names.h"
#include "assets/asset_server_fixture.h"
#include "invasion/dispatch/order_result_texture_utill.h"
#include "support/expected_errors.h"

namespace drevan {
namespace {

class OrderResultTextures : public AssetServerFixture {
protected:
    OrderResultTextures() {
        Serve({{"invasion_text_01.en.svg", Picture("archive=language/{lang}/texture/text/{name}", 1)},
               {"invasion_text_04.en.svg", Picture("archive=language/{lang}/texture/text/{name}", 4)}});
        holder = SceneObject::Create("holder")->AddComponent<OrderResultTextureUtill>();
        holder->Initialize();
    }

    Ref<OrderResultTextureUtill> holder;
    int finished = 0;
};

TEST_F(OrderResultTextures, NamesFollowTheResultCodes) {
    // Code 0 maps to number 03, so the number in the name is not simply the code. The {0} stays in
    // the name as the place for the language.
    EXPECT_EQ(AssetBundleNames::GetOrderResultTextureName(0), "language/{0}/texture/text/invasion_text_03");
    EXPECT_EQ(AssetBundleNames::GetOrderResultTextureName(4), "language/{0}/texture/text/invasion_text_04");
    EXPECT_EQ(AssetBundleNames::GetOrderResultTextureNameShort(2), "texture/text/invasion_text_02");
}

TEST_F(OrderResultTextures, FinishesOnceEveryNameHasLoadedOrFailed) {
    const std::string success = AssetBundleNames::GetOrderResultTextureName(1);
    const std::string perfect = AssetBundleNames::GetOrderResultTextureName(4);
    holder->LoadResultTexture({success, perfect}, [&] { ++finished; });
    StepUntil([&] { return finished > 0; });
    // StepUntil stops at the first completion; the extra frames would reveal a second one.
    engine.StepFrames(3);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(holder->GetData(success) && holder->GetData(perfect));
    EXPECT_EQ(holder->GetData(perfect)->width(), 4);
    // The picture stays held although its archive has been closed again.
    EXPECT_FALSE(IsOpen("language/en/texture/text/invasion_text_04"));

    // A held name counts at once; one that fails still counts, and then has no picture.
    holder->LoadResultTexture({success}, [&] { ++finished; });
    // No frame is stepped before this check, so the callback must have run inside the call.
    EXPECT_EQ(finished, 2);
    const std::string failed = AssetBundleNames::GetOrderResultTextureName(0);
    {
        const ExpectedErrors errors;
        holder->LoadResultTexture({success, failed}, [&] { ++finished; });
        StepUntil([&] { return finished > 2; });
    }
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(holder->GetData(failed));

    // An empty request followed directly by UnloadAll never reports completion, even after more
    // frames.
    holder->LoadResultTexture({}, [&] { ++finished; });
    holder->UnloadAll();
    engine.StepFrames(3);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(holder->GetData(success));
}

} // namespace
} // namespace drevan
