#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

struct TitleNotice {
    std::string title;
    std::string body;
    bool button = true;
    /// By user id; a device without an account is "0".
    std::map<std::string, int> readCounts = {};
};
STORED(TitleNotice, title, body, button, readCounts);

struct TitleNotices {
    /// Notice n is entry n - 1.
    std::vector<TitleNotice> posted;
};
STORED(TitleNotices, posted);

/// A notice that can be closed comes until it has been read; one that cannot, until it is taken down.
void OfferNotices(Call& call, Json& answer) {
    int id = 0;
    for (const TitleNotice& notice : call.Shared<TitleNotices>().posted) {
        ++id;
        const auto read = notice.readCounts.find(call.Has("userId") ? call.String("userId") : "0");
        const int readCount = read == notice.readCounts.end() ? 0 : read->second;
        if (readCount == 0 || !notice.button) {
            answer["notificationList"].push_back({{"notificationId", id},
                                                  {"readCount", readCount},
                                                  {"button", notice.button},
                                                  {"title", notice.title},
                                                  {"body", notice.body}});
        }
    }
}

Json MarkRead(Call& call) {
    auto& posted = call.Shared<TitleNotices>().posted;
    const int id = call.Int("notificationId", 1);
    // A notice that has been taken down since must not hold up the player who has it open.
    if (id <= std::ssize(posted)) {
        ++posted[static_cast<std::size_t>(id - 1)].readCounts[std::to_string(call.Long("userId"))];
    }
    return {};
}

std::string Post(World& world, Words& words) {
    auto& posted = world.Shared<TitleNotices>().posted;
    if (words.Take("off")) {
        posted.clear();
        return "";
    }
    const bool blocking = words.Take("blocking");
    posted.push_back({.title = words.Next(), .body = words.Rest(), .button = !blocking});
    return "";
}

const StartupShare notices(OfferNotices);
const Route route("login/readnotification", MarkRead, Access::Application);
const Command command("notice [blocking] TITLE BODY|off", "post a notice on the title, or take them all down", Post);

} // namespace
} // namespace drevan::sandbox
