#include "engine/device/desktop.h"
#include "shell/web/web_view_call_back.h"
#include "support/master_data_fixture.h"

namespace drevan {
namespace {

using testing::ElementsAre;

/// A page as its dialog leaves it once the view has been given the address.
class OpenPage : public WebViewCallBack {
public:
    OpenPage() : WebViewCallBack([this] { ++closed; }) { webStat = Stat::Open; }
    Stat stat() const { return webStat; }

    int closed = 0;
};

using WebLinks = MasterDataFixture;

TEST_F(WebLinks, OnlyWebAddressesLeaveTheGameAndAnUnknownUnitIsIgnored) {
    const auto page = std::make_shared<OpenPage>();
    for (const char* ignored : {"javascript:alert(1)", "file:///etc/passwd", "CharaView", "EncodeURL,javascript%3Aa",
                                "EncodeURL,file%3A%2F%2F%2Fetc", "CharaView,999999", "CharaView,x", "charaview,1",
                                "TransitTo,NoSuchPage", "Elsewhere,https://example.org/"}) {
        page->onOpenURL(ignored);
        EXPECT_EQ(page->stat(), WebViewCallBack::Stat::Open) << ignored;
    }
    EXPECT_TRUE(Desktop::openedUrls().empty());

    page->onOpenURL("https://example.org/news");
    page->onOpenURL("EncodeURL,https%3A%2F%2Fexample.org%2Fa%2520b");
    EXPECT_THAT(Desktop::openedUrls(), ElementsAre("https://example.org/news", "https://example.org/a%20b"));

    // A closed page follows no link, and says it has closed only once.
    page->CloseURL();
    page->CloseURL();
    page->onOpenURL("https://example.org/late");
    EXPECT_EQ(Desktop::openedUrls().size(), 2u);
    EXPECT_EQ(page->closed, 1);
}

} // namespace
} // namespace drevan
