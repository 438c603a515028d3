/*
 * Checks the download of many archives in one run, the downloads made on demand, and the stored
 * list that says which archives are up to date. A run needs a manifest, then a listing, then
 * DownloadAll, and the helpers of the fixture keep that order. The sandbox is told to fail, stall
 * or corrupt chosen archives, and its request log shows what was really fetched. Failures reach
 * the test either through the pause counter or through the error window.
 */
#include "assets/asset_server_fixture.h"
#include "assets/ondemand/on_demand_manager.h"
#include "data/text/texts.h"
#include "engine/archives/archive_cache.h"
#include "engine/device/input.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_space.h"
#include "shell/game_manager.h"
#include "shell/shared_objects_startup.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {
namespace {

using State = AssetBundleLoadManager::State;

class BatchDownload : public AssetServerFixture {
protected:
    /// The archives n00 to n<count - 1>, and one that is fetched on demand.
    void ServeArchives(int count) {
        // The first rule puts later.txt into an archive fetched on demand; the second gives each
        // of the other files an archive of its own name.
        Files files = {{"pack.txt", "later.txt: archive=later demand\n*: archive={name}"}, {"later.txt", ""}};
        for (int i = 0; i < count; ++i) {
            files[fmt::format("n{:02}.txt", i)] = "";
        }
        Serve(files);
        // With this action a pause is only counted. The tests that call Initialize without one get
        // the error window instead.
        downloads().Initialize([this] { ++pauses; });
    }

    RoutineHandle Start() {
        downloads().ListupBatchDLDownloadAssetBundle(true);
        return StartFreeRoutine(downloads().DownloadAll());
    }

    /// How many archives a fresh launch would offer.
    int Relaunch() {
        StartupHub().RebootInitialize();
        // The manifest is read again so that a hash changed on the server since the last launch
        // shows up in the listing.
        FetchManifest();
        return downloads().ListupBatchDLDownloadAssetBundle(true);
    }

    /// Taps the button of that name in the topmost dialog, and lets the dialog fade.
    void Answer(std::string_view button) {
        StepUntil(DialogManager::IsOpenDialog);
        // Lets the dialog settle before the button's place is measured, as the tap goes to that
        // point on the screen.
        engine.StepFrames(40);
        const Vec2 place = ScreenBounds(*DialogManager::GetActiveDialog()->object().FindInTree(button)).center();
        Input::Push(InputEvent::FingerDown(0, place));
        Input::Push(InputEvent::FingerUp(0, place));
        engine.StepFrames(40);
    }

    int pauses = 0;
};

TEST_F(BatchDownload, FetchesTwentyAtATimeAndLaterOnlyWhatChanged) {
    ServeArchives(25);
    EXPECT_EQ(downloads().loadProgress(), 0);
    Start();
    // No frame has passed yet: the routine runs up to its first wait when it is started, and by
    // then twenty of the 25 are under way.
    EXPECT_EQ(Http::transfersInFlight(), 20);
    StepUntil([] { return downloads().state() == State::Finish; });
    EXPECT_EQ(downloads().loadedCount(), 25);
    EXPECT_EQ(downloads().loadProgress(), 1);
    // The run only stores the archives; it does not leave them open.
    EXPECT_FALSE(IsOpen("n00"));
    // The state is Finish at once, but IsFinish holds back for sixty frames: after 59 it is still
    // false.
    engine.StepFrames(59);
    EXPECT_FALSE(downloads().IsFinish());
    engine.Step();
    EXPECT_TRUE(downloads().IsFinish());

    EXPECT_EQ(Relaunch(), 0);
    Server("rehash n07");
    // The log is emptied so that the count below covers the second run alone, in which only n07 is
    // fetched.
    Server("log clear");
    EXPECT_EQ(Relaunch(), 1);
    Run(downloads().DownloadAll());
    Server("count assets/n* 1");

    downloads().CleanCache();
    EXPECT_EQ(ArchiveCache::BytesUsed(), 0);
    EXPECT_EQ(Relaunch(), 25);
}

TEST_F(BatchDownload, ListsANameOnlyOnceUntilAReset) {
    ServeArchives(2);
    std::string size;
    EXPECT_FALSE(downloads().TryGetDownloadSize(size));
    EXPECT_EQ(size, "0");
    // The repeated name counts once and the unknown one not at all.
    EXPECT_EQ(downloads().ListupDownloadAssetBundle({"later", "later", "unknown"}), 1);
    downloads().ResetWillBeRequests();
    EXPECT_EQ(downloads().ListupFullDownloadAssetBundle(false), 2);
    // The answer is the length of the whole list, not the number of names added: n00 and n01 are
    // listed already, and the on-demand archive makes three.
    EXPECT_EQ(downloads().ListupFullDownloadAssetBundle(true), 3);
    EXPECT_TRUE(downloads().TryGetDownloadSize(size));
    EXPECT_EQ(size, "0.1");
    // 3 << 19 bytes are one and a half times 1 << 20, so sizes are given in units of 1 << 20
    // bytes. A whole number is written without a decimal.
    EXPECT_EQ(AssetBundleLoadManager::GetByteString(3 << 19), "1.5");
    EXPECT_EQ(AssetBundleLoadManager::GetByteString(10 << 20), "10");

    AssetBundleManager::UnloadAll();
    // Without a manifest there is nothing to list from, and the call throws instead of answering
    // 0.
    EXPECT_THROW(downloads().ListupFullDownloadAssetBundle(true), Fault);
}

TEST_F(BatchDownload, OneFailureIsRetriedQuietly) {
    ServeArchives(3);
    Server("corrupt n01");
    Start();
    StepUntil([] { return downloads().IsFinish(); });
    EXPECT_EQ(pauses, 0);
    Server("count assets/n01 2");
}

TEST_F(BatchDownload, ASecondFailurePausesAndResumesAtHalfThePace) {
    // Sixty archives leave enough waiting after the pause for the slower pace to show.
    ServeArchives(60);
    // n03 fails at first and on its quiet retry, which is what causes the pause. The third request
    // works.
    Server("http assets/n03 500 x2");
    int failures = 0;
    downloads().ListupBatchDLDownloadAssetBundle(true);
    downloads().RequestLoad("n03", nullptr, [&] { ++failures; });
    StartFreeRoutine(downloads().DownloadAll());
    engine.StepFrames(100);
    EXPECT_EQ(std::tuple(pauses, failures, downloads().state()), std::tuple(1, 1, State::Cleanup));
    EXPECT_EQ(Http::transfersInFlight(), 0);

    downloads().RequestResume();
    StepUntil([] { return Http::transfersInFlight() > 0; });
    // Half of the twenty that a run starts with.
    EXPECT_EQ(Http::transfersInFlight(), 10);
    engine.Step();
    Server("count assets/n03 3");
    StepUntil([] { return downloads().IsFinish(); });
    EXPECT_EQ(downloads().loadedCount(), 60);
}

TEST_F(BatchDownload, AHangingDownloadIsCutOffOnceAnotherHasFailed) {
    ServeArchives(2);
    Http::SetPatience(0.2);
    Server("http assets/n00 500 x2");
    Server("stall assets/n01");
    Start();
    StepUntil([] { return downloads().state() == State::WaitOthers; });
    // Nothing has hung for as long as 30 yet, so nothing is cut off. After the clock skips 20, the
    // stalled n01 is over the limit of 19.
    EXPECT_EQ(AssetBundleManager::TryCancelPostponement(30), 0);
    Clock::Skip(20);
    EXPECT_EQ(AssetBundleManager::TryCancelPostponement(19), 1);
    std::string error;
    AssetBundleManager::GetLoadedAssetBundle("n01", &error);
    EXPECT_EQ(error, "TimeOut");
    // The run was waiting only for n01, so the pause follows within a few frames of the cut.
    StepUntil([&] { return pauses == 1; }, 5);
}

TEST_F(BatchDownload, AnInterruptedRunKeepsWhatItHadRecorded) {
    ServeArchives(12);
    // n07 to n11 never arrive, which leaves seven archives that can be loaded.
    for (int i = 7; i < 12; ++i) {
        Server(fmt::format("drop assets/n{:02} always", i));
    }
    const RoutineHandle run = Start();
    StepUntil([&] { return pauses == 1; });
    EXPECT_EQ(downloads().loadedCount(), 7);

    // Seven were loaded, but the list was last written at five, so 12 - 5 = 7 are offered again.
    EXPECT_EQ(Relaunch(), 7) << "the list is written after every fifth";
    EXPECT_FALSE(run.running()) << "a reboot ends the run";
    Server("mend");
    Server("log clear");
    Run(downloads().DownloadAll());
    // Seven are listed but only five requested: the two that were loaded and not yet recorded need
    // no new transfer.
    Server("count assets/n* 5");
}

TEST_F(BatchDownload, AsksFirstAndGoesOnFromTheErrorWindow) {
    ServeArchives(2);
    downloads().Initialize();
    downloads().ListupBatchDLDownloadAssetBundle(true);
    std::vector<int> answers;
    downloads().OpenConfirmDownloadWindow([&](int button) { answers.push_back(button); });
    Answer("yes");
    EXPECT_THAT(answers, testing::ElementsAre(ClickType::Yes));

    // Two bad answers use up the quiet retry, so the error window opens. Closing it resumes the
    // run.
    Server("corrupt n01 x2");
    Start();
    Answer("close");
    StepUntil([] { return downloads().IsFinish(); });
    EXPECT_FALSE(DialogManager::IsOpenDialog());
}

TEST_F(BatchDownload, AnErrorWindowCanOpenAnotherFromItsButton) {
    int closed = 0;
    downloads().OpenErrorWindow(nullptr);
    // The second call reuses the open window and replaces its action. That action opens a window
    // while the first one is closing, so the button has to be tapped twice before `closed` rises.
    downloads().OpenErrorWindow([&] { downloads().OpenErrorWindow([&] { ++closed; }); });
    EXPECT_EQ(DialogManager::Instance().DialogList().size(), 1u) << "an open window is reused";
    Answer("close");
    Answer("close");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(DialogManager::IsOpenDialog());
}

TEST_F(BatchDownload, OnDemandPassesTakeTurnsAndARebootEndsThemWithTheBackKeyAlive) {
    Serve({{"pack.txt", "*: archive={name} demand"}, {"first.txt", ""}, {"second.txt", ""}, {"third.txt", ""}});
    downloads().Initialize();
    Server("stall assets/first");
    std::vector<std::string> opened;
    OnDemandManager& manager = OnDemandManager::Instance();
    manager.OnDemand(std::make_shared<PackedOnDemand>("first"), [&] { opened.push_back("first"); });
    manager.OnDemand(std::make_shared<PackedOnDemand>("second"), [&] { opened.push_back("second"); });
    StepUntil([] { return Http::transfersInFlight() > 0; });
    engine.StepFrames(30);
    // The second pass does not even send its request while the first one hangs.
    Server("count assets/second 0");
    EXPECT_TRUE(GameManager::Instance().IsGameStatus(GameManager::GameStatus::OnDemand));

    Server("resume");
    StepUntil([&] { return opened.size() == 2; });
    EXPECT_THAT(opened, testing::ElementsAre("first", "second"));
    EXPECT_TRUE(ArchiveCache::Contains(AssetBundleManager::AssetBundleManifestObject()->GetData("second")->GetHash()));
    StepUntil([] { return GameManager::Instance().IsPlayableGameStatus(); });

    Server("stall assets/third");
    manager.OnDemand(std::make_shared<PackedOnDemand>("third"), [&] { opened.push_back("third"); });
    StepUntil([] { return Http::transfersInFlight() > 0; });
    // The reboot comes in the middle of the third pass. It has to restore the game status itself,
    // since the pass will not reach its end.
    StartupHub().RebootInitialize();
    EXPECT_TRUE(GameManager::Instance().IsPlayableGameStatus()) << "the back key works again";
    Server("resume");
    engine.StepFrames(30);
    // The held answer was let go, yet the action of the ended pass is never called.
    EXPECT_EQ(opened.size(), 2u);
}

TEST(CacheList, ReadsWhatItCanOfTheStoredText) {
    const std::string hash(32, 'a');
    const ABData data{.m_ABName = "table", .m_Hash = hash};
    const std::string name = LocalHash::ComputeHash("table");
    const std::string line = name + "\t" + hash + "\t7\n";
    // Lines with too few fields are skipped, extra fields and the case of the hash are ignored,
    // and the first of two lines for a name counts. A number that cannot be read spoils the whole
    // list, even after a good line.
    const std::pair<std::string, bool> cases[] = {
        {line, true},
        {"short\tline\r\n" + name + "\t" + std::string(32, 'A') + "\t7\textra\r\n", true},
        {line + name + "\t" + std::string(32, 'b') + "\t8\n", true},
        {name + "\t" + std::string(32, 'b') + "\t8\n" + line, false},
        {line + "other\thash\tsoon\n", false},
        {"", false},
    };
    for (const auto& [text, isCurrent] : cases) {
        Preferences::SetString(AssetBundleCacheManager::CacheKey(), text);
        const auto list = AssetBundleCacheManager::Load();
        EXPECT_EQ(list.IsChange(data), !isCurrent) << text;
        // Writing the list back gives one clean line, whatever line ends, capitals, extra fields
        // or duplicates were read.
        EXPECT_TRUE(!isCurrent || list.CreateCacheText() == line);
    }
}

TEST(CacheList, OnlyRealChangesCountTowardsAWrite) {
    AssetBundleCacheManager list;
    // a to d are four changes. The second d has the same hash as the first and is none, so the
    // fifth, which causes a write, is not reached.
    for (const char* name : {"a", "b", "c", "d", "d"}) {
        list.SaveCache({.m_ABName = name, .m_Hash = std::string(32, '1')});
    }
    list.SaveCache({.m_ABName = "e", .m_Hash = std::string(32, '0')});
    EXPECT_FALSE(Preferences::Has(AssetBundleCacheManager::CacheKey()));
    // A new hash for a known name is a change, and as the fifth it writes the list.
    list.SaveCache({.m_ABName = "a", .m_Hash = std::string(32, '2')});
    EXPECT_EQ(AssetBundleCacheManager::Load().Find("a")->hash, std::string(32, '2'));
}

} // namespace
} // namespace drevan
