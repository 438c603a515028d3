/*
 * Checks the way from marked-up text to lines, glyph bitmaps and the text shown on a canvas. The
 * RichText and TextLayout tests need no canvas: ParseRichText turns a string into styled
 * characters, LayOutText breaks them into lines, and the result is compared as a joined string or
 * measured line by line. The Font tests look straight at glyphs. The TextTest cases drive a Text
 * on the fixture's canvas, where the installed lookup and the glyph atlas are shared state, so one
 * is cleared after use and the other is counted by differences.
 */
#include "engine/core/utf8.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/icon.h"
#include "engine/ui/prepare_pictures.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/line_break.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text_lookup.h"

namespace drevan {
namespace {

/// The lines joined by "|".
std::string Lines(const TextLayout& layout) {
    // Reads the characters from the layout and not from the source string, so an ellipsis put in
    // by truncation shows up too. A line break belongs to the line it ends, and text that ends in
    // one has an empty last line: "a\n" becomes "a\n|".
    std::string joined;
    for (const TextLine& line : layout.lines) {
        // The first line is told by its address, not by whether anything is joined yet, so a bar
        // follows even an empty first line.
        joined += &line == &layout.lines.front() ? "" : "|";
        for (size_t i = line.begin; i < line.end; ++i) {
            AppendUtf8(joined, layout.chars[i].source.code);
        }
    }
    return joined;
}

TEST(RichText, KeepsEverythingThatIsNoTag) {
    // A tag vanishes even when it closes nothing or names no known colour, while "<3>" and a tag
    // with no ">" stay as text. Both "\r\n" and a lone "\r" come out as one "\n".
    const std::pair<const char*, const char*> cases[] = {
        {"<color=MAGENTA>>>></color>", ">>>"},
        {"<b></b><size=54>a</size><I>b</I>", "ab"},
        {"1 < 2 <b>and</b> <3>", "1 < 2 and <3>"},
        {"<<b>x</b>>", "<x>"},
        {"</color></size>a<color=nonsense>b", "ab"},
        {"a\r\nb\rc\n", "a\nb\nc\n"},
        {"<color=red", "<color=red"},
    };
    for (const auto& [source, plain] : cases) {
        EXPECT_EQ(PlainText(ParseRichText(source)), plain);
    }
    // With false as second argument the tags are left in the text as they stand.
    EXPECT_EQ(PlainText(ParseRichText("<b>a", false)), "<b>a");
}

TEST(RichText, TagsNest) {
    // Closing a tag brings back what held outside it. The "b" is blue, bold and of size 40; the
    // "c" is still 40 but has the outer green again; the "d" has neither colour nor size, which
    // reads as an empty colour and a size of 0.
    const auto chars = ParseRichText("<COLOR=\"#00Ff0080\">a<size=40><color=#0000ff><b>b</b></color>c</size></color>d");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(chars[1].color, Color::FromBytes(0, 0, 255));
    EXPECT_TRUE(chars[1].bold && !chars[2].bold);
    EXPECT_EQ(chars[2].color, chars[0].color);
    EXPECT_EQ(chars[2].size, 40);
    EXPECT_TRUE(!chars[3].color && chars[3].size == 0);
}

// Only the names give these shades, in whatever case they are written. The same red spelled as
// #ff0000 stays pure red.
TEST(RichText, RedMagentaAndYellowTakeTheThemesShades) {
    const auto chars =
        ParseRichText("<color=RED>a</color><color=magenta>b</color><color=Yellow>c</color><color=#ff0000>d</color>");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].color, Color::FromBytes(0xFF, 0x63, 0x63));
    EXPECT_EQ(chars[1].color, Color::FromBytes(0xB0, 0x6C, 0xFF));
    EXPECT_EQ(chars[2].color, Color::FromBytes(0xFF, 0xB5, 0x3D));
    EXPECT_EQ(chars[3].color, Color::FromBytes(0xFF, 0, 0));
}

// At size 20 a full-width character is 20 wide, so 80 holds four. A space or hyphen stays at the
// end of the line it closes, and a word too long for any line, such as the seven m, is split where
// the line is full.
TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    // Four full-width characters fill a line.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one two |three"},
        {"well-known", "well-|known"},
        {"mmmmmmm", "mmmm|mmm"},
        {"あいうえおか", "あいうえ|おか"},
        {"あいうえ。お", "あい|うえ。お"},
        {"あいうしょう", "あいう|しょう"},
        {"あいう「え」", "あいう|「え」"},
        {"あいう1,200円", "あいう|1,200円"},
        {"a\r\n\r\nb\r\n", "a\n|\n|b\n|"},
        // Japanese words stay whole when they fit: kanji and katakana runs, numbers with their kanji, endings and
        // particles with their word.
        {"あいうカタナ", "あいう|カタナ"},
        {"あいう六十年", "あいう|六十年"},
        {"あいう第1章", "あいう|第1章"},
        {"あいう聞こえる", "あいう|聞こえる"},
        {"あいうカナを", "あいう|カナを"},
        {"あ・カタカナ", "あ・|カタカナ"},
        {"アイウエオカ", "アイウエ|オカ"},
        {"あいうお茶", "あいう|お茶"},
    };
    for (const auto& [source, lines] : cases) {
        EXPECT_EQ(Lines(LayOutText(ParseRichText(source), {.size = 20}, 80)), lines);
    }
}

TEST(TextLayout, JapaneseLinesEndBetweenPhrases) {
    // Lines from the game, with "|" where one phrase ends and the next begins.
    const char* const sentences[] = {
        "いま、|港の|灯りが|ひとつずつ|消えていく。|どちらの|側も、|相手の|仕業だと|信じている。",
        "ペイルウィックへようこそ。|Drevanを|プレイすると、|この|規約に|同意したものとみなされます。",
        "決定して、|誰が|応えるか|見てみましょう。",
        "毎日ログインすると|ボーナスが|プレゼントに|届きます。|日付は|0:00|（UTC+9）に|切り|替わります。",
        ("現在、|お使いの|コンピューター上の|サンドボックスサーバーに|接続しています。|その|データフォルダーを|"
         "削除すると、|アカウントも|消えます。"),
    };
    constexpr float kSize = 20; // The width of a kanji or kana.
    for (const char* sentence : sentences) {
        std::u32string text;
        // Phrase starts are counted in the text without its bars, so they compare directly with
        // line.end. For "いま、|港の|灯りが|" they begin 0, 3, 5, 8.
        std::vector<size_t> phraseStarts{0};
        for (const char32_t code : DecodeUtf8(sentence)) {
            if (code == U'|') {
                phraseStarts.push_back(text.size());
            } else {
                text += code;
            }
        }
        // The end of the text closes the list, so the search below finds an entry for any line
        // end.
        phraseStarts.push_back(text.size());
        // Tries 29 widths from 240 to 520, half a character apart, so that breaks fall at many
        // places in each sentence.
        for (float width = 12 * kSize; width <= 26 * kSize; width += kSize / 2) {
            const TextLayout layout = LayOutText(ParseRichText(EncodeUtf8(text)), {.size = kSize}, width);
            ASSERT_FALSE(layout.splitsWord) << sentence << " " << width;
            for (const TextLine& line : layout.lines) {
                // The small allowance is for rounding in the summed advances.
                EXPECT_LE(line.width, width + 0.05f) << Lines(layout);
                if (&line == &layout.lines.back()) {
                    continue;
                }
                // A line is left short by a phrase moved whole or a word too long for the room, and only inside
                // a long phrase does it end.
                size_t word = line.end + 1;
                while (word < text.size() && !CanBreakBetween(text[word - 1], text[word])) {
                    ++word;
                }
                // The piece stands at the start of the next line, so the right edge of its last
                // character is its whole width.
                const float wordWidth = layout.chars[word - 1].x + layout.chars[word - 1].advance;
                // The room left over must be smaller than what was moved down: either a phrase
                // within kPhraseReach characters, with one to spare, or a single piece that is
                // wider than that.
                EXPECT_LT(width - line.width, std::max((kPhraseReach + 1) * kSize, wordWidth)) << Lines(layout);
                // If the line ends on a phrase start, lower_bound finds that very number.
                // Otherwise the entries on both sides enclose the parted phrase: an end at 10
                // between starts 8 and 13 means a phrase of 5, allowed only if kPhraseReach is
                // less than 5. An entry before it exists because the list begins with 0.
                const auto next = std::ranges::lower_bound(phraseStarts, line.end);
                if (*next != line.end) {
                    EXPECT_GT(*next - *(next - 1), size_t(kPhraseReach)) << Lines(layout);
                }
            }
        }
    }
}

TEST(TextLayout, ALongPhraseIsNotPartedBeforeItsLoneEnding) {
    // Lines from the game whose last phrase is long enough to be parted where the line is full.
    const char* const sentences[] = {
        "このプレイヤーからフレンド申請が届いています。",
        "ただいまメンテナンス中です。\n終了までしばらくお待ちください。",
        "所持上限のため、受け取れなかったプレゼントがあります。",
        "Drevanをプレイすると、この規約に同意したものとみなされます。",
    };
    constexpr float kSize = 20;
    for (const char* sentence : sentences) {
        const std::u32string text = DecodeUtf8(sentence);
        for (float width = 8 * kSize; width <= 26 * kSize; width += kSize / 2) {
            const TextLayout layout = LayOutText(ParseRichText(sentence), {.size = kSize}, width);
            for (const TextLine& line : layout.lines) {
                EXPECT_LE(line.width, width + 0.05f) << Lines(layout);
                // A line after a line break begins where the writer put it, so only lines begun by
                // wrapping are held to the rule.
                const bool wrapped = line.begin > 0 && text[line.begin - 1] != U'\n';
                // IsLoneEnding is given everything from the start of the line to the end of the
                // text, not the line alone.
                EXPECT_FALSE(wrapped && IsLoneEnding(std::u32string_view(text).substr(line.begin))) << Lines(layout);
            }
        }
    }
    // The ending goes down with the character before it.
    EXPECT_EQ(Lines(LayOutText(ParseRichText("あいうえおかきくけこさしす。"), {.size = kSize}, 13 * kSize)),
              "あいうえおかきくけこさ|しす。");
}

TEST(TextLayout, AParagraphDoesNotEndInALoneWord) {
    // The last word takes the one before it down, unless that would leave one word alone above it.
    const char* const sentence = "No watched weapon can be raised right now.";
    // At 160 "now." does stand alone, because taking "right" down would leave "raised" by itself.
    // The rule holds for each paragraph, so the first one keeps its two-word ending though another
    // paragraph follows.
    const std::tuple<std::string, float, const char*> cases[] = {
        {sentence, 300, "No watched weapon can be |raised right now."},
        {sentence, 200, "No watched weapon |can be raised |right now."},
        {sentence, 160, "No watched |weapon can be |raised right |now."},
        {std::string(sentence) + "\nTry again later.", 300,
         "No watched weapon can be |raised right now.\n|Try again later."},
        {"Unbreakable wordsthatfill", 160, "Unbreakable |wordsthatfill"},
    };
    for (const auto& [source, width, lines] : cases) {
        EXPECT_EQ(Lines(LayOutText(ParseRichText(source), {.size = 20}, width)), lines) << width;
    }
}

TEST(TextLayout, TruncationMarksWhatItCuts) {
    const TextStyle style{.size = 20};
    const auto truncated = [&](const char* text, float width, Vec2 box) {
        TextLayout layout = LayOutText(ParseRichText(text), style, width);
        // TruncateText changes the layout in place, with the style it was laid out in, and the box
        // may be narrower than the width used for wrapping.
        TruncateText(layout, style, box);
        return Lines(layout);
    };
    // Nine characters need three lines and a height of 60 shows two, so the second gives up a
    // character to make room for the ellipsis.
    EXPECT_EQ(truncated("あいうえおかきくけ", 80, {80, 60}), "あいうえ|おかき…");
    // A box lower than one line still keeps the first line. Here it is 100 wide and is cut to 80,
    // while the text in the next case fills 80 exactly and gets no mark.
    EXPECT_EQ(truncated("あいうえお", TextLayout::kUnbounded, {80, 5}), "あいう…");
    EXPECT_EQ(truncated("あいうえ", 80, {80, 5}), "あいうえ");
}

TEST(Font, KernsAndFindsSymbolsAndIcons) {
    EXPECT_LT(Font::ForText(FontWeight::Bold).Kerning(U'T', U'a'), 0);
    for (const char32_t code : std::u32string_view(U"★→♪～∞※")) {
        // Glyph 0 is what a font shows for a character it lacks.
        EXPECT_NE(Font::Find(code, FontWeight::Medium).index, 0u) << EncodeUtf8(code);
    }
    EXPECT_TRUE(Icon::Exists("arrow_back") && Icon::Exists("looks_3"));
    // Names are matched whole: a beginning of a name, or a name with a letter too many, is no
    // icon.
    EXPECT_FALSE(Icon::Exists("arrow_bac") || Icon::Exists("homes") || Icon::Exists("h"));
}

// Works out the outline the slow way, from every source pixel in reach, and asks Rasterize for
// exactly the same values.
TEST(Font, AnOutlineGrowsTheShapeByItsRadiusFromEveryCoveredPixel) {
    struct Case {
        char32_t code;
        float size;
        float spread;
    };
    // Large outlined digits as the battle pops them, a thin letter, and an outline under a pixel round a solid stroke.
    for (const Case& each : {Case{U'8', 104, 9.5f}, Case{U'W', 53.25f, 7.25f}, Case{U'I', 60, 0.5f}}) {
        const Glyph glyph = Font::Find(each.code, FontWeight::Bold);
        const GlyphBitmap plain = glyph.font->Rasterize(glyph.index, {.size = each.size});
        const GlyphBitmap grown = glyph.font->Rasterize(glyph.index, {.size = each.size, .spread = each.spread});
        // The radius is rounded up to whole pixels, so 9.5 adds 10 on each side and 0.5 adds 1.
        // Pixel (u, v) of the plain bitmap then lies at (u + margin, v + margin) of the grown one.
        const int margin = int(std::ceil(each.spread));
        ASSERT_EQ(grown.width, plain.width + 2 * margin);
        ASSERT_EQ(grown.height, plain.height + 2 * margin);
        ASSERT_EQ(grown.left, plain.left - margin);
        int solid = 0;
        for (int y = 0; y < grown.height; ++y) {
            for (int x = 0; x < grown.width; ++x) {
                // Each covered pixel of the shape, lightened by how far inside the radius this one lies.
                int expected = 0;
                // The loops visit only source pixels within the margin of this one, clamped to the
                // plain bitmap.
                for (int v = std::max(y - 2 * margin, 0); v <= std::min(y, plain.height - 1); ++v) {
                    for (int u = std::max(x - 2 * margin, 0); u <= std::min(x, plain.width - 1); ++u) {
                        const int covered = plain.coverage[size_t(v) * size_t(plain.width) + size_t(u)];
                        const float away = std::hypot(float(x - margin - u), float(y - margin - v));
                        if (covered > 0) {
                            // For a radius of 0.5, a fully covered pixel gives itself 255 after
                            // the cap, and its direct neighbour int(-127.5) + 255 = 128. The
                            // strongest contribution wins; they are not added up.
                            expected = std::max(expected, std::min(int(255 * (each.spread - away)) + covered, 255));
                        }
                    }
                }
                ASSERT_EQ(grown.coverage[size_t(y) * size_t(grown.width) + size_t(x)], expected)
                    << EncodeUtf8(each.code) << " at " << x << ", " << y;
                solid += expected == 255 ? 1 : 0;
            }
        }
        // Without some fully covered pixels the comparison could pass on bitmaps that are blank or
        // faint.
        EXPECT_GT(solid, 0);
    }
}

using TextTest = CanvasFixture;

TEST_F(TextTest, PreferredSizeFollowsEveryChangeAtOnce) {
    const Ref<Text> text = AddText(canvas, {0, 0, 100, 30}, "あいう<color=#00000000>えお</color>");
    text->SetFontSize(20);
    // Five characters of 20 make 100: the tags take no room, and transparent characters take as
    // much as others. No frame is stepped in this test, so each size must be right as soon as it
    // is asked for.
    EXPECT_EQ(text->PreferredWidth(), 100);
    const float oneLine = text->PreferredHeight();

    text->SetFontSize(21);
    // At 21 the line needs 105 and the rectangle has 100, so it wraps into two lines that are also
    // taller than before.
    EXPECT_GT(text->PreferredHeight(), 2 * oneLine);
    text->object().rect()->SetWidth(text->PreferredWidth());
    EXPECT_LT(text->PreferredHeight(), 2 * oneLine);
    text->SetLetterSpacing(2);
    // The spacing goes between characters: 5 * 21 + 4 * 2 = 113.
    EXPECT_EQ(text->PreferredWidth(), 113);
}

TEST_F(TextTest, BestFitShrinksWithinItsLimits) {
    const Ref<Text> text = AddText(canvas, {0, 0, 100, 32}, "あい");
    text->SetBestFit(true);
    text->SetFontSize(24);
    EXPECT_EQ(text->shownSize(), 24);
    text->SetText("あいうえお");
    // At 20 the five characters just fill the width of 100. At 21 they would wrap, and two lines
    // do not go into a height of 32.
    EXPECT_EQ(text->shownSize(), 20);
    text->SetText(std::string(200, 'm'));
    EXPECT_EQ(text->shownSize(), text->minSize());

    // This height has room for several lines, so only the rule against splitting a word can force
    // a smaller size.
    text->object().rect()->SetHeight(200);
    text->SetText("Resonance");
    EXPECT_EQ(text->lineCount(), 1) << "a word is shrunk rather than split";
}

TEST_F(TextTest, CaretsAndOffsetsAgree) {
    const Ref<Text> text = AddText(canvas, {0, 0, 300, 100}, "aあ\nbc");
    text->SetAlign(TextAlign::Center);
    // Offsets count UTF-8 bytes. "あ" takes bytes 1 to 3, so 2 and 3 are no caret places, and the
    // line break is byte 4.
    for (const size_t offset : {0u, 1u, 4u, 5u, 6u, 7u}) {
        EXPECT_EQ(text->OffsetAt(text->CaretAt(offset).center()), offset);
    }
    // A point outside goes to the nearest line and its nearest end. With y growing upwards, the
    // far upper right is the end of the first line, before its break, and the far lower left is
    // the start of the second.
    EXPECT_EQ(text->OffsetAt({1000, 1000}), 4u);
    EXPECT_EQ(text->OffsetAt({-1000, -1000}), 5u);
    text->SetText("");
    EXPECT_EQ(text->CaretAt(0).center(), Vec2(0));
}

TEST_F(TextTest, AKeyShowsItselfUntilTheTableHasIt) {
    const Ref<Text> text = AddText(canvas, {0, 0, 300, 100}, "");
    text->SetKey("GREETING");
    EXPECT_TRUE(text->showsRawKey());
    EXPECT_EQ(text->plainText(), "GREETING");

    // The text is not touched here, yet it must show the new entry, with the tags in it parsed.
    TextLookup::Install([](const std::string&) { return "<b>Hello</b>"; });
    EXPECT_FALSE(text->showsRawKey());
    EXPECT_EQ(text->plainText(), "Hello");
    text->SetText("From code");
    EXPECT_EQ(text->plainText(), "From code");
    // The lookup is not held by this text, so it is emptied for the tests that follow.
    TextLookup::Install({});
}

TEST_F(TextTest, GlyphsRasterisedAheadOfWordsNotYetKnownAreFoundAndPutTogetherInNoLine) {
    GlyphAtlas& atlas = SharedGlyphAtlas();
    const Ref<Text> number = AddText(canvas, {0, 0, 400, 60}, "");
    number->SetFontSize(40);
    // The atlas is shared, so only the growth of its counters says anything about this test.
    const int rasterized = atlas.rasterized();
    const int composed = atlas.linesComposed();
    PrepareGlyphs(number->object(), "0123456789");
    EXPECT_EQ(atlas.rasterized() - rasterized, 10);
    EXPECT_EQ(atlas.linesComposed(), composed) << "the stand-in words are never shown";
    EXPECT_EQ(number->text(), "");

    // Words shown later, and not changed often, are a line of the glyphs already there.
    engine.StepFrames(2 * Clock::kFrameRate);
    number->SetText("9071");
    // Asking for the mesh is what puts the line together. All four digits are among the ten
    // prepared, so nothing more is rasterised.
    number->MeshFor(1, atlas);
    EXPECT_EQ(atlas.rasterized() - rasterized, 10);
    EXPECT_EQ(atlas.linesComposed(), composed + 1);
}

} // namespace
} // namespace drevan
