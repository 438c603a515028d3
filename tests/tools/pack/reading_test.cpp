// The engine reading what the packer wrote.

#include "engine/archives/archive_cache.h"
#include "engine/archives/asset_request.h"
#include "engine/archives/decoder.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/archives/zip_reader.h"
#include "engine/core/crypto.h"
#include "engine/core/schema.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "tools/pack/pack_fixture.h"

namespace drevan::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A field that the file does not mention keeps the default given here, which is why reach is
// expected to be 2 below.
struct TestTuning : Asset {
    int speed = 1;
    int reach = 2;
    RECORD(TestTuning);
};

// Lists the fields that a JSON file may set. Another name, such as "sped" below, is an error.
SCHEMA(TestTuning, FIELDS(speed, reach));

/// A file that holds the name of another asset.
struct Pointer : Asset {
    // Null when the name was not found in an archive that may be searched.
    std::shared_ptr<Asset> target;
};

// The whole text of the file is the name, looked up from the archive that holds the file. Decoding
// one asset can thus load another, which is how an asset can come to need itself.
const auto pointers = AssetDecoder::For<Pointer>(".pointer", [](AssetSource& source) {
    const auto pointer = std::make_shared<Pointer>();
    pointer->target = source.archive.Resolve<Asset>(source.bytes);
    return pointer;
});

// Makes a root named after the asset with one child, named by the text of the file.
const auto trees = AssetDecoder::For<ObjectTemplate>(".tree", [](AssetSource& source) {
    const auto root = SceneObject::CreateTemplate(source.name);
    SceneObject::Create(source.bytes, root);
    return std::make_shared<ObjectTemplate>(root);
});

using Reading = PackFixture;

TEST_F(Reading, TakesAssetsByNameAndTypeAndTheyOutliveTheArchive) {
    Pack({{"pack.txt", "z.txt: archive=x main\n*: archive=x"},
          {"b.txt", "b"},
          {"A.txt", "a"},
          {"z.txt", "z"},
          {"fast.json", R"({"speed": 5})"},
          {"bad.json", R"({"sped": 5})"}});
    auto archive = Open("x");

    // Names ignore case, so this finds fast.json. The next load returns the very same object.
    const auto tuning = archive->Load<TestTuning>("FAST");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(std::pair(tuning->speed, tuning->reach), std::pair(5, 2));
    EXPECT_EQ(archive->Load<TestTuning>("fast"), tuning);
    // An asset of another type and a name that does not exist both give null, whereas a file that
    // cannot be read throws and names its source.
    EXPECT_FALSE(archive->Load<TestTuning>("b"));
    EXPECT_FALSE(archive->Load<TestTuning>("absent"));
    EXPECT_THAT([&] { archive->Load<TestTuning>("bad"); }, ThrowsMessage<std::runtime_error>(HasSubstr("bad.json")));
    EXPECT_EQ(archive->LoadMain<TextAsset>()->bytes, "z");

    // The request takes over the archive, and the variable is empty from here on. Nothing is done
    // until the engine takes a step.
    const auto request = AssetRequest::ForAll(std::move(archive), typeid(TextAsset));
    EXPECT_FALSE(request->done());
    engine.Step();
    std::vector<std::string> names;
    for (const auto& text : request->all<TextAsset>()) {
        names.push_back(text->assetName());
    }
    // The main asset comes first, then the others in order without regard to case. The two JSON
    // files are not text assets and are left out.
    EXPECT_THAT(names, ElementsAre("z", "A", "b"));
}

TEST_F(Reading, ResolvesNamesInNeededArchivesAndThenBuiltIns) {
    Pack({{"pack.txt", "*.pointer: archive=x needs=shared"},
          {"needed.pointer", "one"},
          {"unneeded.pointer", "two"},
          {"self.pointer", "self"},
          {"builtin.pointer", "Language/en/String/StringTable"},
          {"one.txt", "# pack: archive=shared\n"},
          {"two.txt", "# pack: archive=other\n"}});
    const auto archive = Open("x");
    // The pointer loads even so, only its target is null. It is let go at once, so the load
    // further down decodes it anew.
    EXPECT_FALSE(archive->Load<Pointer>("needed")->target) << "its archive is not open";

    // Both archives must stay in variables, since a name is found only in archives that are open.
    const auto shared = Open("shared");
    const auto other = Open("other");
    EXPECT_TRUE(archive->Load<Pointer>("needed")->target);
    // Its archive is open, but x does not list it among its needs.
    EXPECT_FALSE(archive->Load<Pointer>("unneeded")->target);
    EXPECT_TRUE(archive->Load<Pointer>("builtin")->target);
    EXPECT_THAT([&] { archive->Load<Pointer>("self"); }, ThrowsMessage<std::runtime_error>(HasSubstr("needs itself")));
}

TEST_F(Reading, LoadsASceneOutOfAnArchiveThatHasClosed) {
    Pack({{"Harbour.tree", "# pack: archive=bg\nBgRoot"}});
    // The archive is a temporary and closes at the end of this line, before the scene has loaded,
    // so the load itself must keep what it needs.
    const auto load = LoadSceneFrom(*Open("bg"), "Harbour", SceneMode::Additive);
    // A scene that is not in the archive fails at once, without waiting for a frame.
    EXPECT_TRUE(LoadSceneFrom(*Open("bg"), "Elsewhere", SceneMode::Additive)->failed());
    engine.StepFrames(2);
    EXPECT_TRUE(load->done() && !load->failed());
    EXPECT_TRUE(Scenes::FindObject("BgRoot"));
}

TEST_F(Reading, SpritesKeepTheirSizeBorderAndWayUp) {
    const std::string picture =
        "<svg width='8' height='6' data-border='1 2 3 0'><rect width='8' height='1' fill='red'/></svg>";
    // The first line that matches decides, so whole.svg gets no atlas and stays a picture of its
    // own.
    Pack({{"pack.txt", "whole.svg: archive=x\n*: archive=x atlas=Atlas"},
          {"flag.svg", picture},
          {"whole.svg", picture},
          {"tall.svg", "<svg width='2' height='30'/>"}});
    const auto archive = Open("x");
    // Counts the two sprites on the atlas. The whole picture gives a sprite only when it is asked
    // for by name.
    EXPECT_EQ(archive->LoadAll<Sprite>().size(), 2u);
    EXPECT_EQ(archive->Load<Sprite>("whole")->size(), Vec2(8, 6));

    const auto flag = archive->Load<Sprite>("flag");
    EXPECT_EQ(flag->texture, archive->Load<Sprite>("tall")->texture);
    // The size is that of the source, although the sprite is drawn at twice the scale; the border
    // below is in drawn pixels, 1 2 3 times two.
    EXPECT_EQ(flag->size(), Vec2(8, 6));
    EXPECT_THAT((std::array{flag->border.left, flag->border.top, flag->border.right, flag->border.bottom}),
                ElementsAre(2, 4, 6, 0));
    // Rows count upwards, so the far corner is the top right. The red strip, one unit high, covers
    // the top two rows, and the third from the top is clear.
    const glm::ivec2 corner = flag->rect.max();
    EXPECT_EQ(flag->texture->PixelAt(corner.x - 1, corner.y - 2), kRed);
    EXPECT_EQ(flag->texture->PixelAt(corner.x - 1, corner.y - 3).a, 0);
}

TEST_F(Reading, NoticesDamage) {
    Pack({{"a.txt", "the original"}});
    std::string bytes = Output("resources.zip");
    // The text can be found in the file because the built-in resources are stored uncompressed.
    bytes[bytes.find("original")] = 'O';
    // A damaged asset shows when it is loaded: the archive still opens, and the load throws. A
    // file cut short has lost the directory at its end and does not open at all.
    EXPECT_THROW(Archive::FromBytes(bytes)->Load<TextAsset>("a"), std::runtime_error);
    EXPECT_FALSE(Archive::FromBytes(bytes.substr(0, 40)));
    EXPECT_FALSE(Archive::FromBytes(""));
}

TEST_F(Reading, MapsStoredFilesWhereTheyLieAndNoticesDamage) {
    const std::string large(100'000, 'x');
    Pack({{"pack.txt", "d.txt: archive=x"},
          {"a.txt", "the original"},
          {"b.txt", large},
          {"c.txt", "the last"},
          {"d.txt", "packed"}});
    // Opened by path and not through the fixture's Open, which reads into memory and leaves no
    // file to map.
    const std::filesystem::path file = folders.out / "resources.zip";
    const auto archive = Archive::Open(file);
    for (const auto& [name, bytes] :
         {std::pair<std::string, std::string>("a", "the original"), {"B", large}, {"c", "the last"}}) {
        const auto mapped = archive->Map(name);
        ASSERT_TRUE(mapped) << name;
        EXPECT_EQ(mapped->bytes(), bytes) << name;
        // After letting go, the bytes must come back from the file with the same content.
        mapped->LetGo();
        EXPECT_EQ(mapped->bytes(), bytes) << name << ", read again from the file";
    }
    EXPECT_FALSE(archive->Map("absent"));
    EXPECT_FALSE(Open()->Map("a")) << "an archive in memory has no file to map";
    EXPECT_FALSE(Archive::Open(folders.out / "archives/x.zip")->Map("d")) << "it is compressed";

    // Kept by the mapping, the file it was made from still gives its bytes once another has taken its name.
    const auto kept = archive->Map("c");
    std::string bytes = Output("resources.zip");
    bytes[bytes.find("original")] = 'O';
    WriteFileAtomic(file, bytes);
    kept->LetGo();
    EXPECT_EQ(kept->bytes(), "the last");
    // Opened afresh, the name leads to the new file, and mapping notices the changed byte.
    EXPECT_THROW(Archive::Open(file)->Map("a"), std::runtime_error);
}

TEST_F(Reading, CacheServesOnlyWhatStillHasItsCrc) {
    Pack({{"a.txt", "a"}});
    const std::string bytes = Output("resources.zip");
    const ContentHash hash = ContentHash::Parse("00112233445566778899AABBCCDDEEFF");
    // As long as a real hash but not made of hex digits, so a check of the length alone would let
    // it through.
    EXPECT_FALSE(ContentHash::Parse("../../../../../../../../../../xy").valid());
    // Emptied first because the bytes used are compared with this one archive.
    ASSERT_TRUE(ArchiveCache::Clear());

    ArchiveCache::Store(hash, bytes);
    EXPECT_EQ(ArchiveCache::BytesUsed(), std::ssize(bytes));
    // A wrong checksum gives null but leaves the entry in place, as the next line still opens it.
    EXPECT_FALSE(ArchiveCache::Open(hash, Crc32(bytes) + 1));
    const auto archive = ArchiveCache::Open(hash, Crc32(bytes));
    // The archive is already open, and it must still load after its entry is gone from the cache.
    ArchiveCache::Clear();
    EXPECT_FALSE(ArchiveCache::Contains(hash));
    EXPECT_EQ(archive->Load<TextAsset>("a")->bytes, "a");
}

TEST_F(Reading, BuiltInsAreKeptUntilSweptAndMissesAreReported) {
    std::vector<std::string> missing;
    ListenForMissingAssets([&](std::string_view name) { missing.emplace_back(name); });
    // Only a weak pointer is held here, so what keeps the asset alive until the sweep is Resources
    // itself.
    const std::weak_ptr<TextAsset> unused = Resources::Load<TextAsset>("fonts/icons");
    const auto used = Resources::Load<TextAsset>("fonts/symbols");
    // Find is for assets that may be lacking and does not report a miss; Load does.
    Resources::Find<TextAsset>("optional");
    Resources::Load<TextAsset>("required");
    // The listener refers to a local vector, so it must be taken off before the test ends.
    ListenForMissingAssets(nullptr);

    EXPECT_THAT(missing, ElementsAre("required"));
    EXPECT_FALSE(unused.expired());
    Resources::ReleaseUnused();
    EXPECT_TRUE(unused.expired());
    // Held by this test during the sweep, so it is still the same object.
    EXPECT_EQ(Resources::Load<TextAsset>("fonts/symbols"), used);
}

} // namespace
} // namespace drevan::pack
