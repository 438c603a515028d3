/*
 * Checks the loaders that turn packed archives into pictures, documents, atlases, models, scenes
 * and template instances. The tests run the load routines directly or go through the queued
 * loader, the holders and the components built on them. Two things are followed throughout: which
 * caller gets which answer and in what order, and whether an archive is closed again once its
 * content is out. Pictures and documents let go of their archives, while models, scenes and live
 * instances keep theirs open.
 */
#include "assets/asset_server_fixture.h"
#include "assets/loaders/asset_bundle_instantiate.h"
#include "assets/loaders/asset_bundle_texture.h"
#include "assets/loaders/async_archive_loader.h"
#include "assets/loaders/card_trimming.h"
#include "assets/loaders/generic_assets_holder.h"
#include "assets/loaders/resource_unloader.h"
#include "assets/loaders/sprite_assets_holder.h"
#include "engine/core/json.h"
#include "engine/device/services/crash_reports.h"
#include "engine/net/http.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/raw_image.h"
#include "shell/shared_objects_managers.h"
#include "support/expected_errors.h"

namespace drevan {
namespace {

using Loader = AssetBundleLoadManager;
using testing::ElementsAre;

class TestPortraits : public GenericAssetsHolder<Material> {
public:
    int unloaded = 0;

private:
    COMPONENT(TestPortraits, GenericAssetsHolder<Material>);
    // Counts each material the holder gives back, so a test can see surplus and cancelled ones
    // being released.
    void UnloadData(std::shared_ptr<Material>) override { ++unloaded; }
};

SCHEMA(TestPortraits);

class Loaders : public AssetServerFixture {
protected:
    /// Notes the width of each picture that comes, and 0 for none.
    Loader::Loaded<Texture> Note() {
        return [this](std::shared_ptr<Texture> picture) { widths.push_back(picture ? picture->width() : 0); };
    }

    static Ref<SceneObject> NewPanel(Ref<SceneObject> parent = nullptr) {
        const auto object = SceneObject::Create("panel", parent);
        object->AddComponent<UiRect>();
        return object;
    }

    std::vector<int> widths;
};

TEST_F(Loaders, PicturesComeFromTheArchivesTheirNamesSpell) {
    Serve({{"navi0007.svg", Picture("archive=texture/navigation/{name}", 7)},
           {"buildup_text_04.en.svg", Picture("archive=language/{lang}/texture/text/{name}", 4)},
           {"buildup_text_04.ja.svg", Picture("archive=language/{lang}/texture/text/{name}", 5)},
           {"page1.svg", Picture("archive=language/{lang}/texture/help/{name}", 1)}});
    const auto onError = [&] { widths.push_back(-1); };
    // The number is padded to four digits, so 7 asks for navi0007.
    Run(Loader::LoadNavigationChara(7, Note(), onError));
    // There is no such archive, so only the error action is called and the load action adds no 0.
    Run(Loader::LoadNavigationChara(8, Note(), onError));
    Run(Loader::LoadTextureText(AssetBundleNames::TextOpenAbilityABN, Note()));
    Loader::LoadTextureHelp("page1", Note());
    engine.StepFrames(5);
    EXPECT_THAT(widths, ElementsAre(7, -1, 4, 1));
    EXPECT_FALSE(IsOpen("texture/navigation/navi0007") || IsOpen("language/en/texture/text/buildup_text_04"));
}

TEST_F(Loaders, ReadsDocumentsAtlasesAndVoices) {
    Serve({{"Crops.json",
            "// pack: archive=playerparam container\n"
            R"({"trimmingList": {"trimmingDatas": [{"id": 3, "detail": {"rect": {"x": 20}, "scale": 110}}]}})"},
           {"Broken.txt", "# pack: archive=playerparam\nxx"},
           {"coin.svg", Picture("archive=items atlas=ItemAtlas")},
           {"gem.svg", Picture("archive=items atlas=ItemAtlas")},
           {"sheet.bytes", "# pack: archive=sound/v1\ncues"}});

    std::shared_ptr<CardTrimmingController> crops;
    const auto keep = [&](std::shared_ptr<CardTrimmingController> loaded) { crops = loaded; };
    // The archive is packed as playerparam: capitals in the requested name do not matter.
    Run(Loader::LoadObfuscatedText<CardTrimmingController>("playerParam", "Crops", keep));
    ASSERT_TRUE(crops);
    // The document gives only x and scale. The x of 20 becomes a position of -20, the y of 92 is a
    // default that stays in force, and the scale of 110 is read as a percentage, 1.1.
    EXPECT_EQ(crops->GetParam(3, TrimmingCardType::CharaDetail).GetPosition(), Vec3(-20, 92, 0));
    EXPECT_EQ(crops->GetParam(3, TrimmingCardType::CharaDetail).GetScalef(), Vec3(1.1f, 1.1f, 1));
    // An id that is not in the document gets default values instead of an error, here a scale of
    // 95.
    EXPECT_EQ(crops->GetParam(4, TrimmingCardType::CharaDetail).scale, 95);
    EXPECT_EQ(crops->GetParam(3, TrimmingCardType::Max).rect.y, 0);
    // A missing document still calls the action, with an empty pointer, and so clears what the
    // earlier load left in `crops`.
    Run(Loader::LoadObfuscatedText<CardTrimmingController>("playerParam", "Absent", keep));
    EXPECT_FALSE(crops);
    {
        // The text is no valid document, and the load has to report exactly one error. The block
        // ends the expectation before the loads that follow.
        const ExpectedErrors errors;
        Run(Loader::LoadObfuscatedText<CardTrimmingController>("playerParam", "Broken", keep));
        EXPECT_EQ(errors.messages.size(), 1u);
    }
    EXPECT_FALSE(IsOpen("playerparam"));

    size_t sprites = 0;
    std::string voice;
    Run(Loader::LoadAtlas("items", [&](auto loaded) { sprites = loaded.value().size(); }));
    Run(Loader::LoadCharactorVoice("sound/v1", "", [&](auto bytes) { voice = bytes.value(); }));
    // Both pictures name the same atlas, so one load brings the two of them.
    EXPECT_EQ(sprites, 2u);
    EXPECT_EQ(voice, "cues");
}

TEST_F(Loaders, ModelsAndBackgroundsKeepTheirArchives) {
    Serve({{"c1.xml", "<!-- pack: archive=chara/c1 -->\n<Object/>"},
           {"bg.xml", "<!-- pack: archive=bg/bg0001 -->\n<Scene name='SceneBg0001'><Object name='BgRoot'/></Scene>"}});
    std::vector<bool> answers;
    Run(Loader::LoadModel("chara/c1", "c1", [&](auto model) { answers.push_back(model != nullptr); }));
    Run(Loader::LoadModel("chara/c2", "c2", [&](auto model) { answers.push_back(model != nullptr); }));
    EXPECT_EQ(GetService<LocalCrashReports>().lines.back(), "Not Found Model (c2)");

    const auto onScene = [&](bool loaded) { answers.push_back(loaded); };
    // Only the next request is refused, so the first load of the scene fails and the second, with
    // the same arguments, works. A failed load must not block a later one.
    Server("http assets/bg/bg0001 404");
    Run(Loader::LoadBg("bg/bg0001", "SceneBg0001", onScene));
    Run(Loader::LoadBg("bg/bg0001", "SceneBg0001", onScene));
    EXPECT_THAT(answers, ElementsAre(true, false, false, true));
    EXPECT_TRUE(Scenes::FindObject("BgRoot"));
    // The scene is added to the one already loaded and does not replace it.
    EXPECT_EQ(Scenes::loaded().size(), 2u);
    EXPECT_TRUE(IsOpen("chara/c1") && IsOpen("bg/bg0001"));
}

TEST_F(Loaders, TheQueuedLoaderMergesRequestsAndRunsThreeAtATime) {
    Files files;
    for (int i = 1; i <= 5; ++i) {
        files[fmt::format("p{}.svg", i)] = Picture("archive={name}", i);
    }
    Serve(files);
    AsyncThreadHelpLoader& loader = *ManagerHub().helpUtil;
    // p1 is asked for twice before anything has loaded. Both requests are answered when it
    // arrives, which puts 1, 1 at the front of the answers.
    for (const std::string name : {"p1", "p2", "p1", "p3", "p4"}) {
        loader.Load(name, name, Note());
    }
    // The archive exists but holds no asset of that name, which is an error too.
    loader.Load("p5", "typo", Note(), [&] { widths.push_back(-1); });
    engine.Step();
    EXPECT_EQ(Http::transfersInFlight(), 3);
    engine.StepFrames(10);
    // p2 is still held by the loader, so its answer comes within the call, without another frame.
    loader.Load("p2", "p2", Note());
    EXPECT_THAT(widths, ElementsAre(1, 1, 2, 3, 4, -1, 2));

    widths.clear();
    loader.Load("p5", "p5", Note());
    engine.Step();
    // p5 is on its way at this point. Its answer must not come afterwards, and its archive must
    // not stay open.
    loader.UnloadAll();
    engine.StepFrames(10);
    EXPECT_THAT(widths, ElementsAre());
    EXPECT_FALSE(loader.IsLoaded("p1") || loader.IsLoaded("p5") || IsOpen("p5"));
}

TEST_F(Loaders, AHolderHandsEveryCallerTheFirstAssetAndHonoursCancels) {
    Serve({{"u1.svg", Picture("archive=texture/chara2d/{name}", 9)}});
    const auto holder = SceneObject::Create("holder")->AddComponent<TestPortraits>();
    holder->Initialize(Loader::LoadCharacterPortrait, AssetBundleNames::TextureChara2dABNPrefix);
    const auto spinner = NewPanel()->AddComponent<CircleLoading>();
    std::vector<std::shared_ptr<Material>> answers;
    const auto load = [&](const std::string& name) {
        holder->LoadAsset(
            name, [&](auto material) { answers.push_back(material); }, [&] { answers.emplace_back(); }, spinner);
    };

    // Both requests for u1 are made before either is answered, so two materials are built. The
    // first is kept and given to both callers, and the other is released, hence the count of 1
    // below.
    load("u1");
    load("u1");
    load("u9");
    engine.StepFrames(5);
    const auto held = holder->GetData("u1");
    // The empty answer is the one for u9: it has no archive to wait for and fails before u1
    // arrives.
    EXPECT_THAT(answers, ElementsAre(nullptr, held, held));
    EXPECT_EQ(held->texture()->width(), 9);
    EXPECT_EQ(holder->unloaded, 1);
    // All three requests share the spinner, and it rests once the last of them is answered.
    EXPECT_FALSE(spinner->object().active());

    EXPECT_TRUE(holder->Unload("u1"));
    load("u1");
    // Nothing is held yet, so the answer is false, but the call still cancels the load under way.
    // Its caller hears nothing, and the material that arrives is released as the third.
    EXPECT_FALSE(holder->Unload("u1"));
    engine.StepFrames(5);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(holder->unloaded, 3);
    EXPECT_FALSE(holder->IsExistData("u1"));
}

TEST_F(Loaders, ATextureComponentWaitsForTheManifestAndFollowsItsName) {
    Serve({{"one.svg", Picture("archive=language/{lang}/texture/text/{name}", 10)},
           {"two.svg", Picture("archive=language/{lang}/texture/text/{name}", 20)}});
    // Serve has read the manifest; dropping it again puts the component in the state it has before
    // startup is done.
    AssetBundleManager::UnloadAll();
    const auto image = NewPanel()->AddComponent<RawImage>();
    const auto texture = image->object().AddComponent<AssetBundleTexture>();
    EXPECT_FALSE(texture->enabled());
    FromJson(R"({"m_Type": "Text"})", *texture);

    // The name leaves out the language. The archive opened for it is the one under language/en.
    texture->ChangeAssetBundleName("texture/text/one");
    engine.StepFrames(5);
    EXPECT_FALSE(image->enabled());
    FetchManifest();
    StepUntil([&] { return image->enabled(); });
    // The image takes the size of its picture: 10 wide, and 2 high like everything from Picture.
    EXPECT_EQ(image->object().rect()->size(), Vec2(10, 2));

    texture->ChangeAssetBundleName("texture/text/two");
    // The old picture goes as soon as the name changes, so it is never shown under the new one.
    EXPECT_FALSE(image->texture());
    engine.Step();
    // The name changes back while "two" is still loading. Whatever order the two arrive in, the
    // picture must be that of the current name.
    texture->ChangeAssetBundleName("texture/text/one");
    engine.StepFrames(5);
    EXPECT_EQ(image->texture()->width(), 10);
    EXPECT_FALSE(IsOpen("language/en/texture/text/one") || IsOpen("language/en/texture/text/two"));
}

TEST_F(Loaders, TemplatesGiveInstancesAndSprites) {
    // The panel shows a sprite that lies in another archive, so opening faces has to open art as
    // well.
    Serve({{"face_3.xml",
            "<!-- pack: archive=faces needs=art -->\n<Panel pos='5 5'><this.Image sprite='smile'/></Panel>"},
           {"smile.svg", Picture("archive=art atlas=Art", 6)}});
    const auto placer = NewPanel()->AddComponent<AssetBundleInstantiate>();
    placer->assetBundleName = "faces";
    placer->assetName = "face_3";
    StepUntil([&] { return bool(placer->instance); });
    const auto instance = placer->instance;
    EXPECT_EQ(instance->parent(), &placer->object());

    // The key takes the place of {0}, so 3 asks for the template face_3, and the sprite is the one
    // its image shows.
    SpriteAssetsHolder<int> sprites("faces", "face_{0}");
    Run(sprites.LoadAsset(3));
    EXPECT_EQ(sprites.GetSprite(3)->size().x, 6);
    ResourceUnloader::UnloadEffect(instance);
    EXPECT_FALSE(instance->GetComponent<Image>()->sprite());
    sprites.UnloadAll();
    // The sprite holder has let go, but the placed instance still needs the archive.
    EXPECT_TRUE(IsOpen("faces"));

    // The placer owns both the instance and the last hold on the archives, so all of them go with
    // it.
    DestroyNow(placer);
    engine.Step();
    EXPECT_FALSE(instance || IsOpen("faces") || IsOpen("art"));
}

} // namespace
} // namespace drevan
