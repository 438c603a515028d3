/*
 * Checks how sprites and localized texts reach the components that show them, and two small
 * helpers beside them. The atlas tests work on the hub's one atlas manager: they fill it, then ask
 * through the sprite functions or through link components built by Linked. The last two tests use
 * no fixture and cover the creation of the hub by a loader and the decoding of text bytes.
 */
#include "assets/asset_server_fixture.h"
#include "assets/loaders/shared_loader.h"
#include "assets/loaders/sprites.h"
#include "assets/loaders/sym_links.h"
#include "assets/loaders/text_asset_extensions.h"
#include "data/text/localized_strings.h"
#include "engine/archives/text_asset.h"
#include "engine/core/json.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects.h"

namespace drevan {
namespace {

using AtlasType = UIAtlasStorageManager::AtlasType;
using testing::ElementsAre;

class Atlases : public AssetServerFixture {
protected:
    /// A started link with those fields, beside a new `Shown`.
    template <class Shown, class Link>
    Ref<Shown> Linked(const std::string& fields) {
        const auto object = SceneObject::Create("linked");
        object->AddComponent<UiRect>();
        const auto shown = object->AddComponent<Shown>();
        // The fields are set before the first step, so the link already has them when it starts.
        FromJson(fields, *object->AddComponent<Link>());
        engine.Step();
        return shown;
    }

    // Base classes are constructed before members, so the fixture has created the hub by the time
    // this reference is bound.
    UIAtlasStorageManager& atlases = *Hub().atlasManager;
};

TEST_F(Atlases, BuiltInOnesAreAddedOnRequestAndMissesAnswerNull) {
    // Asking for a sprite is enough to add a built-in atlas: Quest is there afterwards although it
    // has no such sprite. That miss is reported, while the one in StringHome neither adds an atlas
    // nor reports anything.
    EXPECT_TRUE(LoadCommonSprite("spinner"));
    EXPECT_FALSE(LoadQuestSprite("spinner"));
    EXPECT_FALSE(LoadStringHomeSprite("any"));
    EXPECT_TRUE(atlases.Contains(AtlasType::Quest));
    EXPECT_FALSE(atlases.Contains(AtlasType::StringHome));
    EXPECT_THAT(missing, ElementsAre("the sprite spinner"));

    Hub().RebootInitialize();
    EXPECT_FALSE(atlases.Contains(AtlasType::Quest));
    EXPECT_TRUE(atlases.Get(AtlasType::Common)->Contains("spinner"));
}

TEST_F(Atlases, ASceneChangeKeepsOnlyTheLastingOnes) {
    for (const AtlasType type : EnumValues<AtlasType>()) {
        // Every type is added first, so whatever is absent later was dropped by UnloadScene.
        UIAtlasStorageManager::IsLocalAtlas(type) ? atlases.AddLocalAtlas(type) : atlases.AddServerAtlas(type, {});
    }
    atlases.UnloadScene();
    std::vector<AtlasType> kept = EnumValues<AtlasType>();
    // Erasing from the full list keeps the enum's order, which the ElementsAre below relies on.
    std::erase_if(kept, [&](AtlasType type) { return !atlases.Contains(type); });
    using enum UIAtlasStorageManager::AtlasType;
    EXPECT_THAT(kept, ElementsAre(Common, AreaFightRate, Item, StringCommon, StringHome, StringBattle));
}

TEST_F(Atlases, LinksFillTheirImages) {
    const auto coin = std::make_shared<Sprite>();
    coin->SetAssetName("coin");
    atlases.AddServerAtlas(AtlasType::GashaEffect, {coin});
    atlases.AddServerAtlas(AtlasType::GashaEffect, {});
    atlases.AddServerAtlas(AtlasType::Invasion, {coin});
    EXPECT_EQ((Linked<Image, DBAtlasSymLink>(R"({"m_Type": 1, "m_SpriteName": "coin"})")->sprite()), coin);
    // The coin is in the manager, yet this type number does not find it: a link does not search
    // all atlases.
    EXPECT_FALSE((Linked<Image, DBAtlasSymLink>(R"({"m_Type": 2, "m_SpriteName": "coin"})")->sprite()));

    const auto image = Linked<Image, DBAtlasSymLinkLocal>(R"({"m_Type": 1, "m_SpriteName": "coin"})");
    EXPECT_EQ(image->sprite(), coin);
    image->GetComponent<DBAtlasSymLinkLocal>()->ChangeSprite("");
    EXPECT_FALSE(image->enabled() || image->sprite());
}

TEST_F(Atlases, TextLinksShowOneKeyOrALineForEach) {
    LocalizedStrings::Get().SetStringTable({{"A", "one"}, {"B", "two"}});
    // A single key is trimmed, wins over the list, and shows itself when unknown. In the list an
    // unknown key adds nothing, and a found one is followed by a break unless it is the last
    // entry: A, X, B gives "one\n" and "two", while A, X gives just "one\n".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"text_id": " A ", "multilineText_ids": ["B"]})", "one"},
        {R"({"text_id": "X"})", "X"},
        {R"({"multilineText_ids": ["A", "X", " B"]})", "one\ntwo"},
        {R"({"multilineText_ids": ["A", "X"]})", "one\n"},
        {"{}", ""},
    };
    for (const auto& [fields, text] : cases) {
        EXPECT_EQ((Linked<Text, DBTextSymLink>(fields)->text()), text) << fields;
    }
}

TEST(SharedLoader, MakesTheHubOnceAndGoes) {
    Engine engine;
    for (int i = 0; i < 2; ++i) {
        // The loader destroys itself within a frame. The second round finds the hub already there,
        // so the count stays at one.
        const auto loader = SceneObject::Create("loader")->AddComponent<SharedLoader>();
        engine.Step();
        EXPECT_FALSE(loader);
        EXPECT_TRUE(Hub().IsInitialized());
        EXPECT_EQ(Scenes::FindComponents<SharedObjects>().size(), 1u);
    }
}

TEST(TextAssetExtensions, DropsTheByteOrderMark) {
    TextAsset text;
    // The literal is split because A is a hex digit: written in one piece, the escape would read
    // on as \xBFA.
    text.bytes = "\xEF\xBB\xBF"
                 "A";
    EXPECT_EQ(TextAssetExtensions::GetTextUTF8(text), "A");
    EXPECT_FALSE(TextAssetExtensions::LoadStrings("no/such/text"));
}

} // namespace
} // namespace drevan
