/*
 * Checks which dialog an error code brings up, and where closing it leads, for given scenes, login
 * states and tutorial states. Begin sets the scene and the login flags and empties the recorder;
 * after a call into QvApi, Close presses the dialog's button and returns the recorded actions as
 * one string, such as "fade title". No server takes part: the codes are passed straight to the
 * dialog functions.
 */
#include "api/errors/error_dialogs.h"

#include <gmock/gmock.h>

#include "api/api_test.h"
#include "api/boot_info.h"
#include "api/errors/error_table.h"
#include "data/text/localize.h"
#include "data/text/localized_strings.h"

namespace drevan {
namespace {

using enum ApiErrorLevel;

class ErrorDialogs : public testing::Test {
protected:
    ErrorDialogs() { LocalizedStrings::Get().LoadLocalStringTable("en"); }

    void Begin(const char* scene, bool loggedIn) {
        EnterEmptyScene(scene);
        BootInfo::Get().misc = {.isStartup = loggedIn, .isLoggedIn = loggedIn};
        // Cleared last, so that nothing recorded while the scene was entered counts as the
        // dialog's doing.
        game.dialogs.clear();
        game.actions.clear();
    }

    /// What closing the dialog does; and that the dialog said beforehand whether that leaves the page's road.
    std::string Close() {
        if (!QvApi::isErrorDialogShow()) {
            EXPECT_FALSE(QvApi::isErrorDialogLeadingAway());
            return "no dialog";
        }
        // Asked before the press, because the press takes the dialog down.
        const bool leadsAway = QvApi::isErrorDialogLeadingAway();
        game.dialogs.back().onButton();
        EXPECT_FALSE(QvApi::isErrorDialogShow());
        const std::string& actions = game.actions;
        // Going to the title, to home or through a full reload counts as leading away; "friend
        // top" and "home top" do not, nor does an empty string.
        EXPECT_EQ(leadsAway, actions.ends_with("title") || actions.ends_with("home") || actions == "fade reload")
            << actions;
        return actions;
    }

    Engine engine;
    RecordingLink& game = RecordingLink::Install();
};

TEST_F(ErrorDialogs, LeadWhereTheCodeAndTheSceneSay) {
    // The level returned and the way out are separate: 401 stays FRIENDRELOAD on the title scene
    // but leads to the title, and 1 is FATAL there without a login although no dialog comes up.
    const struct {
        int code;
        const char* scene;
        bool loggedIn;
        ApiErrorLevel level;
        const char* follows;
    } cases[] = {
        {0, "Home", true, NOTHING, "no dialog"},
        {301, "Home", true, IGNORE, "no dialog"},
        {702, "Home", true, INFO, ""},
        {700, "Home", true, ERROR, "fade reload"},
        {-1, "Home", true, FATAL, "fade title"},
        {401, "Home", true, FRIENDRELOAD, "friend top"},
        {401, "Title", false, FRIENDRELOAD, "title"},
        {1106, "Home", true, PVPRELOAD, "pvp top"},
        {1507, "Home", true, INVASIONRELOAD, "invasion"},
        {200, "Title", false, INFO, "no dialog"},
        {103, "Title", true, FATAL, "fade title"},
        {204, "Title", true, IGNORE, "no dialog"},
        {204, "Home", true, ERROR, "fade reload"},
        {1, "Title", false, FATAL, "no dialog"},
        {1, "Title", true, FATAL, "fade title"},
        {1, "BattleMain", true, ERROR, "fade reload"},
        {99, "BattleMain", true, FATAL, "fade title"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("{0} in {1}", each.code, each.scene));
        Begin(each.scene, each.loggedIn);
        EXPECT_EQ(QvApi::DisplayErrorResultDialog(ResponseCode{each.code}, each.scene), each.level);
        EXPECT_EQ(Close(), each.follows);
    }
}

TEST_F(ErrorDialogs, AClosedFeatureIsLeftForTheNearestSafePlace) {
    const struct {
        int code;
        const char* scene;
        int tutorial;
        const char* follows;
    } cases[] = {
        {698, "Home", 0, "home top"},    {698, "Home", 2, "title"},  {798, "SceneBg0002", 0, "home"},
        {798, "Result", 0, "home"},      {698, "Gasha", 0, "title"}, {203, "Home", 1, "no dialog"},
        {204, "Home", 0, "fade reload"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("{0} in {1}", each.code, each.scene));
        Begin(each.scene, true);
        // Id 0 in the table means no tutorial; 698 from Home then leads to "home top", but to the
        // title during tutorial 2.
        game.tutorialState = {.isPlaying = each.tutorial != 0, .playingId = each.tutorial};
        QvApi::InformApiMaintenance("not JSON", each.scene, ResponseCode{each.code});
        EXPECT_EQ(Close(), each.follows);
    }
}

TEST_F(ErrorDialogs, CanBeChosenFromOrClosedWithoutConsequence) {
    Begin("Home", true);
    QvApi::Choice_Dialog("Go on?", INFO);
    game.dialogs.back().onRightButton();
    EXPECT_EQ(game.actions, "fade title");

    Begin("Home", true);
    QvApi::Error_Dialog(ResponseCode{7}, FRIENDRELOAD);
    EXPECT_EQ(game.dialogs.back().message, "Something went wrong.\nError code: 00007\nPlease try again.");
    // This takes the dialog down without its button, so the friend reload it would have caused is
    // not recorded.
    QvApi::IgnoreApiErrorDialog();
    EXPECT_FALSE(QvApi::isErrorDialogShow());
    EXPECT_EQ(game.actions, "");
}

TEST_F(ErrorDialogs, HaveTextsForEveryCodeInBothLanguages) {
    Begin("Home", true);
    for (const char* language : {"en", "ja"}) {
        LocalizedStrings::Get().LoadLocalStringTable(language);
        for (int code = -1; code < 3200; ++code) {
            if (code < 300 || FindFixedError(ResponseCode{code})) {
                QvApi::DisplayErrorResultDialog(ResponseCode{code}, "Home");
            }
        }
    }
    // The codes below 300 are 301 in each language, 602 with one dialog each, so passing 800 takes
    // the table's higher codes as well.
    ASSERT_GT(game.dialogs.size(), 800u);
    for (const auto& dialog : game.dialogs) {
        // An underscore betrays a raw key such as ER_TXT_051, a brace a placeholder that was never
        // filled.
        EXPECT_THAT(dialog.title + dialog.message + dialog.button, testing::Not(testing::ContainsRegex("[_{]")));
    }
}

} // namespace
} // namespace drevan
