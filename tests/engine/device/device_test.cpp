/*
 * Checks what the device layer tells the game: stored ids, locale, time zone, permission answers,
 * opened addresses and the local sign-in. The ids live as files in whichever folder Paths has
 * open, so those tests open a temporary folder, ask, and close it again before looking at the
 * files. Locale and zone are steered through environment variables. Answers that come by callback
 * arrive when the engine steps, so a test must step before it reads them.
 */
#include "engine/device/device.h"

#include "engine/core/files.h"
#include "engine/device/desktop.h"
#include "engine/device/services/social_login.h"
#include "engine/scene/engine.h"
#include "engine/storage/paths.h"
#include "support/environment_variable.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace drevan {
namespace {

TEST(Device, IdsBelongToTheDataFolder) {
    const TemporaryDirectory folder;
    // Closing between the calls means that equal ids must have come back from the folder, not from
    // the open session.
    const auto idsIn = [&](const char* name) {
        Paths::Open(folder.path() / name);
        const std::string ids = Device::Id() + Device::AdvertisingId();
        Paths::Close();
        return ids;
    };
    EXPECT_EQ(idsIn("one"), idsIn("one"));
    EXPECT_NE(idsIn("one"), idsIn("two"));
}

TEST(Device, IdsAreKeptOwnerOnlyWhateverTheFolderAllows) {
    namespace fs = std::filesystem;
    const TemporaryDirectory folder;
    const fs::path shared = folder.path() / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);
    // One left readable by an older version, and one made now.
    WriteFileAtomic(shared / "device-id", "0123456789abcdef");
    // The file starts out readable by others, so asking for the id has to tighten an existing file
    // as well as read it.
    fs::permissions(shared / "device-id", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    Paths::Open(shared);
    EXPECT_EQ(Device::Id(), "0123456789abcdef");
    // Called for its side effect: it writes the second file that the loop below looks at.
    Device::AdvertisingId();
    Paths::Close();
    for (const char* name : {"device-id", "advertising-id"}) {
        EXPECT_EQ(fs::status(shared / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
}

TEST(Device, ADamagedIdIsSetAsideAndReplaced) {
    namespace fs = std::filesystem;
    const std::string good = "0f1e2d3c-4b5a-4978-8a6b-5c4d3e2f1a0b";
    std::string nul = good;
    nul[9] = '\0';
    // Both damaged texts keep the 36 characters of a good id, so a check of the length alone would
    // let them through.
    std::string foreign = good;
    foreign.replace(0, 4, "\xff\xfe\xc3\x28");
    for (const std::string& damaged : {nul, foreign, std::string("folder")}) {
        const TemporaryDirectory folder;
        const fs::path file = folder.path() / "advertising-id";
        // The word "folder" is a marker, not contents: a directory then stands where the file
        // should be. It has a child, so a plain remove would fail on it. The cast to void gives
        // both branches the same type.
        damaged == "folder" ? (void)fs::create_directories(file / "inside") : WriteFileAtomic(file, damaged);
        Paths::Open(folder.path());
        const std::string id = Device::AdvertisingId();
        EXPECT_EQ(Device::AdvertisingId(), id);
        Paths::Close();
        EXPECT_EQ(id.size(), good.size());
        EXPECT_EQ(id.find_first_not_of("0123456789abcdefABCDEF-"), std::string::npos) << id;
        // The damaged entry must survive unchanged under the added suffix. The path is copied
        // first because += would alter file itself.
        EXPECT_EQ(damaged == "folder" ? fs::is_directory(fs::path(file) += ".damaged")
                                      : TryReadFile(fs::path(file) += ".damaged") == damaged,
                  true);
    }
    const TemporaryDirectory folder;
    // A line end after a good id is not damage: the id is returned without it and nothing is set
    // aside.
    WriteFileAtomic(folder.path() / "advertising-id", good + "\n");
    Paths::Open(folder.path());
    EXPECT_EQ(Device::AdvertisingId(), good);
    Paths::Close();
    EXPECT_FALSE(fs::exists(folder.path() / "advertising-id.damaged"));
}

TEST(Device, RegionComesFromTheLocale) {
    // LC_ALL outranks the other locale variables. The C locale names no language or country, so
    // the fallback en US answers.
    for (const auto& [locale, expected] :
         {std::pair{"ja_JP.UTF-8", "ja JP"}, {"de_AT@euro", "de AT"}, {"C.UTF-8", "en US"}}) {
        const EnvironmentVariable variable("LC_ALL", locale);
        EXPECT_EQ(Device::LanguageCode() + " " + Device::CountryCode(), expected);
        EXPECT_EQ(Device::CurrencyCode().size(), 3);
    }
}

TEST(Device, ZoneOffsetsCountEastwards) {
    const Engine engine;
    // TZ rules count hours westwards, the opposite of utcOffset: JST-9 gives 9 * 3600 = 32400, and
    // NST3:30 gives -(3 * 3600 + 30 * 60) = -12600.
    for (const auto& [rule, name, offset] : {std::tuple{"JST-9", "JST", 32400}, {"NST3:30", "NST", -12600}}) {
        const EnvironmentVariable variable("TZ", rule);
        EXPECT_EQ(Device::CurrentTimeZone().value().standardName, name);
        EXPECT_EQ(Device::CurrentTimeZone().value().utcOffset, offset);
    }
}

TEST(Device, PermissionIsAnsweredInALaterFrame) {
    Engine engine;
    std::optional<bool> answer;
    Device::RequestPermission([&](bool granted) { answer = granted; });
    EXPECT_EQ(answer, std::nullopt);
    engine.Step();
    EXPECT_EQ(answer, true);
}

TEST(Desktop, OpensOnlyWebAndStoreAddresses) {
    const Engine engine;
    // A web scheme counts at the very start and in any case of letters. One further along, or an
    // address with a line break in it, is refused.
    for (const char* url : {"", "CharaView", "/bin/sh", "file:///etc/passwd", "javascript:a//http://b", "-x http://a",
                            "http://a\nb", "HTTPS://example.org/?a=b", "market://details?id=a"}) {
        Desktop::OpenUrl(url);
    }
    EXPECT_THAT(Desktop::openedUrls(), testing::ElementsAre("HTTPS://example.org/?a=b", "market://details?id=a"));
}

TEST(SocialLogin, SignsInAsTheLocalIdentityUnlessToldOtherwise) {
    Engine engine;
    SocialLogin& service = SocialLogin::Get();
    // The callback writes to a local by reference, so the step that delivers the answer must come
    // before the return.
    const auto logIn = [&] {
        SocialLoginResult result;
        service.LogIn([&](const SocialLoginResult& answer) { result = answer; });
        engine.Step();
        return result;
    };
    EXPECT_NE(logIn().error, "");

    service.Start();
    // The prepared result serves one log-in: the next call below signs in normally again.
    GetService<LocalSocialLogin>().nextResult = SocialLoginResult{.cancelled = true};
    EXPECT_TRUE(logIn().cancelled);
    EXPECT_FALSE(service.loggedIn());

    const auto identity = nlohmann::json::parse(logIn().raw);
    EXPECT_TRUE(service.loggedIn());
    EXPECT_EQ(identity.at("user_id"), "local-tester");
    EXPECT_TRUE(identity.at("access_token").is_string() && identity.at("expiration_timestamp").is_string());
}

} // namespace
} // namespace drevan
