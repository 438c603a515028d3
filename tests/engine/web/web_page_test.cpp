#include "engine/core/utf8.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/line_break.h"
#include "engine/web/address.h"
#include "engine/web/web_page.h"
#include "support/ui_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace drevan {
namespace {

using testing::ElementsAre;

TEST(WebAddress, OnlyWebSchemesAreLoadedAndReferencesResolveAgainstThePage) {
    for (const auto& [address, isWeb] : std::initializer_list<std::pair<const char*, bool>>{
             {"https://news.example/", true},
             {"HTTP://news.example/a", true},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"market://details?id=1", false},
             {"news.example/a", false},
         }) {
        EXPECT_EQ(IsWebAddress(address), isWeb) << address;
    }

    const std::string page = "http://news.example/harbour/index.html";
    EXPECT_EQ(ResolveAddress(page, "tides.html"), "http://news.example/harbour/tides.html");
    EXPECT_EQ(ResolveAddress(page, "/style.css"), "http://news.example/style.css");
    EXPECT_EQ(ResolveAddress(page, "https://other.example/x"), "https://other.example/x");
    EXPECT_EQ(ResolveAddress(page, "market://details?id=1"), "market://details?id=1");

    EXPECT_TRUE(IsSameServer(page, "http://news.example/other"));
    EXPECT_FALSE(IsSameServer(page, "https://news.example/harbour/index.html"));
    EXPECT_FALSE(IsSameServer(page, "http://other.example/harbour/index.html"));
}

class WebPageTest : public UiFixture {
protected:
    std::vector<std::string> TextsOnCanvas() {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : canvas->object().GetComponentsInTree<Text>()) {
            texts.push_back(text->plainText());
        }
        return texts;
    }
};

TEST_F(WebPageTest, AsksForItsSheetsAndPicturesAndHandsTappedLinksBack) {
    const std::string address = "http://news.example/harbour/index.html";
    WebPage page(address, R"(<html><head><link rel="stylesheet" href="page.css"></head>
        <body><p>The lamps are lit on the Low Quay.</p><img src="lamp.png"><p><a href="tides.html">Tides</a></p>
        </body></html>)");
    EXPECT_THAT(page.missingSheets(), ElementsAre("http://news.example/harbour/page.css"));
    page.AddSheet("http://news.example/harbour/page.css", "p { margin: 12px; }");
    EXPECT_TRUE(page.missingSheets().empty());
    EXPECT_THAT(page.pictureAddresses(), ElementsAre("http://news.example/harbour/lamp.png"));

    std::vector<std::string> links;
    const float height =
        page.Draw(canvas->object(), {750, 1334}, [&](const std::string& target) { links.push_back(target); });
    engine.Step();
    EXPECT_GT(height, 0);
    EXPECT_THAT(TextsOnCanvas(), testing::Contains(testing::HasSubstr("Low Quay")));

    const auto buttons = canvas->object().GetComponentsInTree<Button>();
    ASSERT_EQ(buttons.size(), 1u);
    Tap(buttons[0]);
    EXPECT_THAT(links, ElementsAre("tides.html"));
}

TEST_F(WebPageTest, JapaneseLinesEndBetweenPhrases) {
    // With "|" where one phrase ends and the next begins; a line may end inside a phrase only when it is long,
    // and never before the phrase's lone ending.
    const char* const sentences[] = {
        "現在、|お使いの|コンピューター上の|サンドボックスサーバーに|接続しています。",
        "ペイルウィックへようこそ。|Drevanを|プレイすると、|この|規約に|同意したものとみなされます。",
        "毎日ログインすると|ボーナスが|プレゼントに|届きます。",
        "ただいま|メンテナンス中です。|終了までしばらくお待ちください。",
    };
    for (const char* sentence : sentences) {
        std::u32string text;
        std::vector<size_t> phraseStarts{0};
        for (const char32_t code : DecodeUtf8(sentence)) {
            code == U'|' ? phraseStarts.push_back(text.size()) : text.push_back(code);
        }
        phraseStarts.push_back(text.size());
        for (int width = 300; width <= 600; width += 8) {
            WebPage page("http://news.example/", "<p>" + EncodeUtf8(text) + "</p>");
            const Ref<SceneObject> view = SceneObject::Create("view", &canvas->object());
            page.Draw(*view, {float(width), 1334}, {});
            engine.Step();
            std::string lines, whole;
            size_t end = 0;
            for (const Ref<Text>& line : view->GetComponentsInTree<Text>()) {
                // A long phrase is parted, but not before its lone ending.
                const bool partsPhrase = !std::ranges::binary_search(phraseStarts, end);
                EXPECT_FALSE(partsPhrase && IsLoneEnding(std::u32string_view(text).substr(end))) << lines << width;
                whole += line->plainText();
                lines += line->plainText() + "|";
                end += DecodeUtf8(line->plainText()).size();
                const auto next = std::ranges::lower_bound(phraseStarts, end);
                if (*next != end) {
                    EXPECT_GT(*next - *(next - 1), size_t(kPhraseReach)) << lines << width;
                }
            }
            DestroyNow(view);
            EXPECT_EQ(whole, EncodeUtf8(text)) << width;
        }
    }
}

TEST_F(WebPageTest, ALongPhraseIsPartedWhereAFullLineWouldPartIt) {
    // The phrase 呼びかけています。 may not end its line before す。, its lone ending: with room for all but that
    // ending, the line takes as much of the phrase as the game's own texts would, not none of it.
    const auto lines = [&](const std::string& text, float width) {
        WebPage page("http://news.example/", R"(<body style="margin: 0"><p style="margin: 0">)" + text + "</p></body>");
        const Ref<SceneObject> view = SceneObject::Create("view", &canvas->object());
        page.Draw(*view, {width, 1334}, {});
        engine.Step();
        std::vector<std::pair<std::string, float>> found;
        for (const Ref<Text>& line : view->GetComponentsInTree<Text>()) {
            found.emplace_back(line->plainText(), line->object().rect()->width());
        }
        DestroyNow(view);
        return found;
    };
    const std::string start = "かもめへの濡れ衣を控えるよう呼びかけてい";
    const auto measured = lines(start, 2000);
    ASSERT_EQ(measured.size(), 1u);
    const auto parted = lines(start + "ます。", std::ceil(measured[0].second) + 1);
    ASSERT_EQ(parted.size(), 2u);
    EXPECT_EQ(parted[0].first, start);
    EXPECT_EQ(parted[1].first, "ます。");
}

TEST_F(WebPageTest, ABrokenPageIsDrawnAsFarAsItGoes) {
    for (const char* html : {"", "<html><body><p><b>unclosed <a href=", "\xff\xfe<<<>>>&&#;",
                             "<p>"
                             "</div></div>"}) {
        WebPage page("http://news.example/", html);
        EXPECT_GE(page.Draw(canvas->object(), {750, 1334}, {}), 0) << html;
        engine.Step();
    }
}

TEST_F(WebPageTest, ACellSpansWhatItsDigitsSayWithinWhatATableCanHold) {
    // The first row's cell spans `colspan` columns, and Z follows it; under it are three cells. Every column adds
    // its spacing, so where Z stands tells the span. One that is not a number is 1, and a huge one is held at a
    // thousand columns (before, the layout tried to build a grid that wide and ran out of memory).
    const auto placeOfZ = [&](const std::string& colspan, bool cellsOfTable = true) {
        // A page may lay out any element as a cell, and its span is read as a cell's. (Such a table is drawn
        // without spacing, so only the table of cells tells the span by Z's place.)
        const std::string table = cellsOfTable ? "table" : R"(div style="display: table")";
        const std::string row = cellsOfTable ? "tr" : R"(div style="display: table-row")";
        const std::string cell = cellsOfTable ? "td" : R"(span style="display: table-cell")";
        const auto open = [](const std::string& tag) { return "<" + tag + ">"; };
        const auto close = [](const std::string& tag) { return "</" + tag.substr(0, tag.find(' ')) + ">"; };
        const std::string html = "<" + table + R"( class="t"><)" + row + "><" + cell + R"( colspan=")" + colspan +
                                 R"(">A)" + close(cell) + open(cell) + "Z" + close(cell) + close(row) + open(row) +
                                 open(cell) + "BBBB" + close(cell) + open(cell) + "CCCC" + close(cell) + open(cell) +
                                 "DDDD" + close(cell) + close(row) + close(table);
        WebPage page("http://news.example/", "<style>.t { border-spacing: 1px 0 }</style>" + html);
        const Ref<SceneObject> view = SceneObject::Create("view", &canvas->object());
        page.Draw(*view, {2000, 1334}, {});
        engine.Step();
        std::optional<float> left;
        for (const Ref<Text>& word : view->GetComponentsInTree<Text>()) {
            if (word->plainText() == "Z") {
                left = word->object().rect()->offsetMin().x;
            }
        }
        DestroyNow(view);
        EXPECT_TRUE(left) << colspan;
        return left.value_or(0);
    };
    EXPECT_LT(placeOfZ("1"), placeOfZ("2"));
    EXPECT_LT(placeOfZ("2"), placeOfZ("3"));
    EXPECT_LT(placeOfZ("999"), placeOfZ("1000"));
    for (const auto& [colspan, readAs] :
         std::initializer_list<std::pair<const char*, const char*>>{{" +2", "2"},
                                                                    {"2abc", "2"},
                                                                    {"0", "1"},
                                                                    {"-2", "1"},
                                                                    {"two", "1"},
                                                                    {"", "1"},
                                                                    {"1001", "1000"},
                                                                    {"7111111111111111111", "1000"},
                                                                    {"99999999999999999999999999", "1000"}}) {
        EXPECT_EQ(placeOfZ(colspan), placeOfZ(readAs)) << colspan;
    }
    // A row holds no more columns than one cell may span: two cells of 600 make one of 600 and one of 400.
    EXPECT_EQ(placeOfZ(R"(600">A</td><td colspan="600)"), placeOfZ(R"(600">A</td><td colspan="400)"));
    EXPECT_LT(placeOfZ(R"(600">A</td><td colspan="399)"), placeOfZ(R"(600">A</td><td colspan="400)"));
    EXPECT_EQ(placeOfZ("7111111111111111111", false), placeOfZ("1000", false));
}

} // namespace
} // namespace drevan
