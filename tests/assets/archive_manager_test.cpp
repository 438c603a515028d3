/*
 * Exercises archive loading against a test server, from the manifest through dependencies, caching
 * and retries to unloading. Commands sent to the server inject faults or check how many requests a
 * path received, while Finish and StepUntil run the engine until an operation ends. Open archives
 * are counted per load, so the tests pair loads with unloads to control when an archive closes.
 * The cache outlives that closing, which lets a test tell a cached load from a fresh download.
 */
#include "assets/asset_server_fixture.h"
#include "engine/archives/archive_cache.h"
#include "engine/archives/text_asset.h"
#include "engine/device/services/crash_reports.h"
#include "engine/net/http.h"

namespace drevan {
namespace {

using namespace AssetBundleManager;
using testing::ElementsAre;
using testing::HasSubstr;

class ArchiveManager : public AssetServerFixture {
protected:
    // The first line of each text names its archive and the archives it needs; the rest is the
    // content a test reads back. Both a and b need shared, which most dependency checks rely on,
    // and b alone is marked `demand`.
    void SetUp() override {
        Serve({{"a.txt", "# pack: archive=a needs=shared\nA"},
               {"b.txt", "# pack: archive=b needs=shared demand\nB"},
               {"shared.txt", "# pack: archive=shared\nS"},
               {"word.txt", "# pack: archive=language/{lang}/word\nW"}});
    }

    // One name serves for archive and asset because a, b and shared each hold a text of their own
    // name.
    static OperationPtr Load(const std::string& name) { return LoadAssetAsync<TextAsset>(name, name); }
};

TEST_F(ArchiveManager, ManifestListsThePlayersLanguage) {
    EXPECT_THAT(AssetBundleManifestObject()->GetAllAssetBundles(), ElementsAre("a", "shared", "language/en/word", "b"));
    EXPECT_THAT(AssetBundleManifestObject()->GetAllDependencies("unknown"), ElementsAre());
    EXPECT_FALSE(IsOpen("manifest/assetlist"));
    EXPECT_EQ(ArchiveCache::BytesUsed(), 0) << "the manifest is never cached";
}

TEST_F(ArchiveManager, AManifestThatCannotBeReadIsTheOperationsError) {
    UnloadAll();
    // These faults wear off by themselves, which is why the last fetch below succeeds without a
    // `mend`.
    Server("http assets/manifest/assetlist 404");
    EXPECT_THAT(FetchManifest(), HasSubstr("404"));
    Server("garbage assets/manifest/assetlist");
    EXPECT_EQ(FetchManifest(), "manifest/assetlist is not a valid asset bundle.");
    EXPECT_TRUE(Finish(Initialize("shared"))->HasError()) << "an archive, but its text is no manifest";
    EXPECT_FALSE(AssetBundleManifestObject());
    EXPECT_EQ(FetchManifest(), "");
}

TEST_F(ArchiveManager, CallersShareOneDownloadAndEachCounts) {
    const auto a = Load("a");
    const auto again = Load("a");
    const auto b = Load("b");
    EXPECT_EQ(Finish(a)->GetAsset<TextAsset>()->bytes, "A");
    EXPECT_EQ(Finish(again)->GetAsset<TextAsset>(), a->GetAsset<TextAsset>());
    Finish(b);
    Server("count assets/a 1");
    Server("count assets/shared 1");

    UnloadAssetBundle("b");
    UnloadAssetBundle("a");
    // Two loads of a were counted, so one is still outstanding after a single unload. It keeps a
    // open and, through a, shared as well; the next unload closes both.
    EXPECT_TRUE(IsOpen("a") && IsOpen("shared"));
    UnloadAssetBundle("a");
    EXPECT_FALSE(IsOpen("a") || IsOpen("shared"));
}

TEST_F(ArchiveManager, ADependencyOutlastsTheFirstOfItsUsers) {
    Http::SetPatience(0.2);
    Server("stall assets/b");
    const auto b = Load("b");
    Finish(Load("a"));
    // This releases a's hold on shared while b is still waiting for its own download. If shared
    // closed here, b would finish without its dependency.
    UnloadAssetBundle("a");
    Server("resume");
    Http::SetPatience(5); // the answer may take longer than the stall was given
    StepUntil([&] { return b->IsDone(); });
    EXPECT_EQ(b->GetError(), "");
}

TEST_F(ArchiveManager, TheCacheServesWithoutTheServerUnlessItsFileIsDamaged) {
    Finish(Load("shared"));
    UnloadAssetBundle("shared");
    EXPECT_EQ(Finish(Load("shared"))->GetAsset<TextAsset>()->bytes, "S");
    // The count is still 1 after two loads, so the second came from the cache although the archive
    // had been closed in between.
    Server("count assets/shared 1");

    UnloadAssetBundle("shared");
    // Bad content is stored under the hash that the manifest expects. The next load has to notice
    // it and download again, raising the total to 2.
    ArchiveCache::Store(AssetBundleManifestObject()->GetData("shared")->GetHash(), "rotten");
    EXPECT_EQ(Finish(Load("shared"))->GetAsset<TextAsset>()->bytes, "S");
    Server("count assets/shared 2");
}

TEST_F(ArchiveManager, ALoadOutwaitsABrokenConnectionWithoutHammering) {
    Server("down");
    const auto load = Load("shared");
    engine.StepFrames(120);
    EXPECT_FALSE(load->IsDone());
    // In 120 frames only four requests were made, so retries are spaced out rather than sent every
    // frame. The cut connection that follows must be survived in the same way.
    Server("count assets/shared 4");
    Server("up");
    Server("cut assets/shared");
    EXPECT_EQ(Finish(load)->GetAsset<TextAsset>()->bytes, "S");
}

TEST_F(ArchiveManager, ADefiniteFailureEndsALoadAndCachesNothing) {
    // The number is the total of requests expected: a corrupt download is tried three times, while
    // a 404 is final after one.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"corrupt shared always", "CRC", 3},
        {"http assets/shared 404 always", "404", 1},
    };
    for (const auto& [fault, error, attempts] : cases) {
        // Clearing the log makes the count below start from zero for each case.
        Server("log clear");
        Server(fault);
        EXPECT_THAT(Finish(Load("a"))->GetError(), HasSubstr(error)) << "its dependency failed";
        // The failed load is released too, so that the next load of a starts afresh instead of
        // meeting the old error.
        UnloadAssetBundle("a");
        Server(fmt::format("count assets/shared {}", attempts));
        EXPECT_FALSE(ArchiveCache::Contains(AssetBundleManifestObject()->GetData("shared")->GetHash()));
        Server("mend");
    }
    EXPECT_EQ(Finish(Load("a"))->GetError(), "") << "an old error does not spoil a new start";
}

TEST_F(ArchiveManager, UnknownNamesEndAtOnce) {
    EXPECT_FALSE(Load("nowhere"));
    // An optional archive may be absent, so `maybe` does not appear in the list of missing names
    // below.
    EXPECT_FALSE(LoadAssetAsync<TextAsset>("maybe", "", Presence::Optional));
    EXPECT_TRUE(Finish(Download("nowhere"))->HasError());
    EXPECT_TRUE(Finish(LoadLevelAsync("bg/none", "Scene", true))->HasError());
    // The archive exists and only the asset does not, so the operation finishes and yields a null
    // asset.
    EXPECT_FALSE(Finish(LoadAssetAsync<TextAsset>("a", "typo"))->GetAsset<TextAsset>());
    EXPECT_THAT(missing, ElementsAre("the archive nowhere", "the archive bg/none", "typo of the archive a"));
}

TEST_F(ArchiveManager, AnUnlistedArchiveIsAdmittedWithOneReport) {
    downloads().ListupBatchDLDownloadAssetBundle(true);
    Load("a");
    Load("b");
    Load("b");
    // Only b is reported, and only for its first load, since that load admits it. Listing again
    // rebuilds the set without b.
    EXPECT_THAT(GetService<LocalCrashReports>().lines, ElementsAre("Not Found Valid AssetBundleList, SafeAdd (b)"));
    downloads().ListupBatchDLDownloadAssetBundle(true);
    EXPECT_FALSE(downloads().IsValidAssetBundle("b"));
}

TEST_F(ArchiveManager, ALeaseFromBeforeARebootReleasesNothing) {
    // The lease holds the first load of a and would release it when destroyed. The second load
    // keeps its own count.
    std::optional<ArchiveLease> stale(Load("a"));
    Finish(Load("a"));
    UnloadAll();
    EXPECT_FALSE(IsOpen("a") || IsOpen("shared") || AssetBundleManifestObject());

    // UnloadAll dropped the manifest as well, so it has to be fetched before anything can load.
    FetchManifest();
    Finish(Load("a"));
    // The new load is the only count on a, so a release by the old lease would close the archive.
    stale.reset();
    EXPECT_TRUE(IsOpen("a"));
}

} // namespace
} // namespace drevan
