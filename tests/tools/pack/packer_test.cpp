/*
 * Runs the packer on small sources and checks what it writes: where files go, the manifest, what
 * is redone, merged texts and tables, sprite pages, and messages for mistakes. Most tests pack
 * once and read the archives back through the fixture. Those about the cache pack repeatedly in
 * the same folders, so the order of their steps matters. A sampler converter defined here stands
 * in for converters that read other sources and derive several results from one file.
 */
#include "data/codec/obfuscated_text.h"
#include "data/codec/string_table_format.h"
#include "engine/archives/content_hash.h"
#include "engine/core/crypto.h"
#include "pack/converter.h"
#include "pack/pictures/bitmap.h"
#include "tools/pack/pack_fixture.h"

namespace drevan::pack {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Derives one text for each file of the kit.
const Converter sampler({.name = "sampler", .endings = {".sampler"}, .convert = [](Job& job) {
                             // Cuts the five characters of "_kit/" off the path, so _kit/b.txt is
                             // derived as b.txt and ends up in the archive kit/b. Its text is the
                             // part followed by the sampler's own: "b" and "!" give "b!".
                             for (const std::string& part : job.List("_kit")) {
                                 job.Derive(part.substr(5), job.Read(part) + job.text(), "archive=kit/{name}");
                             }
                         }});

using Packer = PackFixture;

TEST_F(Packer, SendsEachFileWhereItsCommentOrFolderSays) {
    // The draft is broken XML, yet packing succeeds, because a folder whose name starts with an
    // underscore is not converted by itself. In logo, the name one.ja.txt ties that file to
    // Japanese, while both.txt goes to each language.
    Pack({{"home/menu.xml", "<Panel/>"},
          {"home/home.theme.xml", "<Theme/>"},
          {"home/dialog.xml", "<!-- pack: resource=Prefabs/Dialog/ -->\n<Panel/>"},
          {"home/scene.xml", "<Scene name='Home'/>"},
          {"home/_notes/draft.xml", "<"},
          {"help/pages.json", "// pack: archive=help asset=Pages\n{ \"a\": 1 /* one */ }"},
          {"logo/pack.txt", "*.txt: archive=language/{lang}/logo/{name}\n*.html: serve=info/"},
          {"logo/both.txt", "both"},
          {"logo/one.ja.txt", "one"},
          {"logo/terms.html", "<p>"}});

    // The option for a resource adds a name and does not replace the one from the folder: the
    // dialog is found under both. A scene likewise gets a second name, from its name attribute.
    EXPECT_THAT(Open()->List(), ElementsAre("home/dialog", "home/home.theme", "home/menu", "home/scene",
                                            "Prefabs/Dialog/dialog", "Scenes/Home"));
    // Asked for in lower case although the asset is called Pages, and the comments and spaces of
    // the source are gone.
    EXPECT_EQ(Bytes("help", "pages"), R"({"a":1})");
    EXPECT_EQ(Bytes("language/en/logo/both", "both"), "both");
    EXPECT_EQ(Bytes("language/ja/logo/one", "one"), "one");
    EXPECT_FALSE(exists(folders.out / "archives/language/en/logo/one.zip"));
    EXPECT_EQ(Output("web/info/terms.html"), "<p>");
}

TEST_F(Packer, ManifestDescribesTheFilesAndClosesDependencies) {
    // The needs form a ring: a needs a/b, that needs language/ja/c, and that needs a again.
    // Following them must come to an end.
    Pack({{"a.txt", "# pack: archive=a needs=a/b demand\n"},
          {"b.txt", "# pack: archive=a/b needs=language/ja/c\n"},
          {"c.txt", "# pack: archive=language/ja/c needs=a\n"}});

    const json manifest = json::parse(ObfuscatedText::Decode(Bytes("manifest/assetlist", "assetlist")));
    // Index -1 holds archives of no language, and 0 those of Japanese. Being on demand moves a out
    // of this list into the next one.
    EXPECT_EQ(manifest["m_ABNameList"],
              R"([{"m_LangIndex":-1,"m_ABNames":["a/b"]},{"m_LangIndex":0,"m_ABNames":["language/ja/c"]}])"_json);
    EXPECT_EQ(manifest["m_OnDemandABNameList"], R"([{"m_LangIndex":-1,"m_ABNames":["a"]}])"_json);
    const json& record = manifest["m_ABData"][0];
    // Everything that a reaches is listed, not only what it names itself, and a is left out
    // although the ring leads back to it.
    EXPECT_EQ(record["m_Dependency"], R"(["a/b","language/ja/c"])"_json);
    EXPECT_EQ(record["m_Size"], Output("archives/a.zip").size());
    EXPECT_EQ(record["m_CRC"], Crc32(Output("archives/a.zip")));
    // Checks the form of the hash only: parsing it and writing it out again must give the same
    // text.
    EXPECT_EQ(record["m_Hash"], ContentHash::Parse(record["m_Hash"].get<std::string>()).text());
}

TEST_F(Packer, RedoesOnlyWhatChanged) {
    Pack({{"cast.sampler", "!"}, {"_kit/a.txt", "a"}, {"_kit/b.txt", "b"}});
    const std::string manifest = Output("archives/manifest/assetlist.zip");
    Summary again = Pack();
    // The sum is zero only if nothing was converted and nothing was written.
    EXPECT_EQ(again.conversions + again.filesWritten, 0);

    // Only the output goes; the cache stays, so the files can be put back without converting.
    std::filesystem::remove_all(folders.out);
    EXPECT_EQ(Pack().conversions, 0) << "a new checkout takes everything from the cache";
    EXPECT_EQ(Output("archives/manifest/assetlist.zip"), manifest);

    again = Pack({{"_kit/b.txt", "B"}});
    EXPECT_EQ(again.conversions, 2) << "the sampler, and the one source that it now derives differently";
    EXPECT_EQ(Bytes("kit/b", "b"), "B!");

    // With its source gone, the archive made from it must go as well. The foreign file was not
    // written by the packer, and clearing up must leave it alone.
    std::filesystem::remove(folders.content / "_kit/a.txt");
    WriteFileAtomic(folders.out / "foreign", "");
    Pack();
    EXPECT_FALSE(exists(folders.out / "archives/kit/a.zip"));
    EXPECT_TRUE(exists(folders.out / "foreign"));
}

TEST_F(Packer, GivesTheSameBytesWithADamagedCache) {
    Pack({{"T.table.tsv", "id\n1"}, {"p.svg", "<svg width='4' height='4'/>"}});
    const std::string before = Output("archives/manifest/assetlist.zip") + Output("resources.zip");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.cache)) {
        if (entry.is_regular_file()) {
            // One byte less is enough to make each cache file invalid while it still exists under
            // its name.
            resize_file(entry.path(), entry.file_size() - 1);
        }
    }
    // With the output gone too, nothing is left to take over, and the results must be made again
    // from the sources.
    std::filesystem::remove_all(folders.out);
    EXPECT_EQ(Pack().conversions, 3);
    EXPECT_EQ(Output("archives/manifest/assetlist.zip") + Output("resources.zip"), before);
}

TEST_F(Packer, MergesTextsOfAllFeatures) {
    // The first file has Windows line ends and a comment line, the second plain line ends and no
    // final one. Neither may leave a trace in the texts.
    Pack({{"home/strings.tsv", "key\ten\tja\r\n# buttons\nYES\tYes\\nplease\tはい\r\n"},
          {"shop/sale.strings.tsv", "key\ten\tja\nNO\tNo\tいいえ"}});
    using Table = StringTableFormat::Table;
    // English is among the built-in resources and Japanese in an archive of its own. The line
    // break in YES stays as written in the source, a backslash and an n.
    EXPECT_EQ(StringTableFormat::Read(Bytes("", "Language/en/String/StringTable")),
              (Table{{"NO", "No"}, {"YES", "Yes\\nplease"}}));
    EXPECT_EQ(StringTableFormat::Read(Bytes("language/ja/string/stringtable", "StringTable")),
              (Table{{"NO", "いいえ"}, {"YES", "はい"}}));
}

TEST_F(Packer, MergesTableRowsInOrder) {
    // The suffix of a heading decides how a cell is read: as text 007 keeps its zeros, and as an
    // enum 3_Story gives 3. Dots make nested objects, a number between dots an index, and brackets
    // a list split at commas. The long id is one more than 2 to the 53rd, which a double cannot
    // hold, so it shows that whole numbers stay whole.
    Pack({{"a/UnitTable.table.tsv", "id\tcode:text\tname\tkind:enum\thp.min\tskills[]\tdrops.0.id\textra\n"
                                    "1\t007\tWick\t3_Story\t1.5\t4, 5\t9007199254740993\t{\"a\":true}\n2"},
          {"b/UnitTable.table.json", "// pack: order=-1\n[{\"id\": 9}]"},
          {"b/Rates.table.tsv", "# pack: sandbox key=none\nid\n1\n1"},
          {"b/Crop.json", "// pack: archive=table container\n{\"scale\": 95}"}});

    // The row of folder b comes first because its order is -1. The last row has a single cell, and
    // the fields it lacks are left out rather than set to null.
    const json expected = R"({"ms": [{"id":9}, {"id":1, "code":"007", "name":"Wick", "kind":3, "hp":{"min":1.5},
        "skills":[4,5], "drops":[{"id":9007199254740993}], "extra":{"a":true}}, {"id":2}]})"_json;
    EXPECT_EQ(json::parse(ObfuscatedText::Decode(Bytes("table", "UnitTable"))), expected);
    EXPECT_EQ(Table("UnitTable"), expected);
    // Without a key the two equal ids are both kept.
    EXPECT_EQ(Table("Rates")["ms"].size(), 2u);
    EXPECT_EQ(ObfuscatedText::Decode(Bytes("table", "Crop")), R"({"scale":95})");
    // Rates is for the sandbox: it is written among the tables but does not enter the archive.
    EXPECT_THAT(Open("table")->List(), ElementsAre("Crop", "UnitTable"));
}

TEST_F(Packer, LaysSpritesOfSeveralFilesOnOnePage) {
    // The rectangle takes its colour from a style in the outer picture, so a sprite cut out of a
    // sheet must keep the styles around it. The second file has no width or height and gets its
    // size from the viewBox.
    Pack(
        {{"a/sheet.svg", "<!-- pack: atlas=UI -->\n<svg xmlns='http://www.w3.org/2000/svg'><style>.r{fill:#f00}</style>"
                         "<svg id='red' x='50' width='8' height='4' data-border='1 2 3 0' data-names='alias'>"
                         "<rect class='r' width='8' height='4'/></svg></svg>"},
         {"b/blue.svg", "<!-- pack: atlas=UI scale=1 -->\n<svg viewBox='0 0 6 20'>"
                        "<rect width='6' height='20' fill='#00f' opacity='0.5'/></svg>"}});

    const json red = json::parse(Bytes("", "UI/red"));
    const json blue = json::parse(Bytes("", "UI/blue"));
    EXPECT_EQ(json::parse(Bytes("", "UI/alias")), red);
    // Sprites are drawn at twice their size unless told otherwise: 8 becomes 16, and the border 1
    // 2 3 becomes 2 4 6.
    EXPECT_EQ(red["width"], 16);
    EXPECT_EQ(red["border"], "[2,4,6,0]"_json);
    const Bitmap page = Bitmap::FromPng(Bytes("", red["texture"]));
    const auto colourAt = [&](const json& sprite, int x, int y) {
        const Bitmap::Pixel pixel = page.at(sprite["x"].get<int>() + x, sprite["y"].get<int>() + y);
        // The channels become ints so that they compare with, and are printed as, plain numbers.
        return std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a};
    };
    // The last pixel of a sprite of 16 by 8.
    EXPECT_THAT(colourAt(red, 15, 7), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(colourAt(red, -2, -2), ElementsAre(255, 0, 0, 255)) << "the edge is repeated";
    // Half opacity gives an alpha of 128, and the blue stays at 255, so the colour is not
    // multiplied by alpha.
    EXPECT_THAT(colourAt(blue, 5, 19), ElementsAre(0, 0, 255, 128));
}

TEST_F(Packer, StartsANewPageWhenOneIsFull) {
    // One picture of this size fits on a page, and two do not.
    const std::string big = "<!-- pack: archive=items atlas=Items scale=1 -->\n<svg width='1100' height='1100'/>";
    Pack({{"a.svg", big}, {"b.svg", big}});
    EXPECT_THAT(Open("items")->List(), ElementsAre("a", "b", "Items/_page0", "Items/_page1"));
}

TEST_F(Packer, NamesTheFileAndLineOfAMistake) {
    const std::string sprite = "<!-- pack: atlas=UI -->\n<svg width='1' height='1'/>";
    const std::pair<Files, std::string> cases[] = {
        {{{"a.xml", "<a>\n\n<b></a>"}}, "a.xml:3: "},
        {{{"a.json", "{\n\"a\": ,\n}"}}, "a.json:2: "},
        {{{"a.txt", "\n# pack: archiv=x"}}, "a.txt:2: the option \"archiv\""},
        {{{"f/pack.txt", "\n*: as=nothing"}, {"f/a.txt", ""}}, "f/pack.txt:2: "},
        {{{"a.txt", "# pack: archive=../x"}}, "a.txt: \"../x\" cannot name"},
        {{{"a.txt", "# pack: archive=x needs=y"}}, "a.txt: needs \"y\""},
        {{{"A.json", "1"}, {"a.txt", ""}}, "a.txt: \"a\" is also made by A.json"},
        {{{"font.link", "/no/such.otf"}}, "font.link: cannot read /no/such.otf"},
        {{{"strings.tsv", "key\ten\tja\nK\tx"}}, "strings.tsv:2: the column \"ja\" is empty"},
        {{{"a/strings.tsv", "key\ten\tja\nK\tx\ty"}, {"b/strings.tsv", "key\ten\tja\n\nK\tx\ty"}},
         "b/strings.tsv:3: K is already defined at a/strings.tsv:2"},
        {{{"T.table.tsv", "id\n1\n1"}}, "T.table.tsv:3: id 1 is already taken at T.table.tsv:2"},
        {{{"T.table.tsv", "id\n1\t2"}}, "T.table.tsv:2: 2 cells"},
        {{{"T.table.tsv", "id name\n1 a"}}, "T.table.tsv:1: "},
        {{{"T.table.tsv", "kind:enum\nStory"}}, "T.table.tsv:2: column \"kind:enum\""},
        {{{"T.table.tsv", "a.0\ta.1\n\t5"}}, "T.table.tsv:2: column \"a.1\""},
        {{{"T.table.tsv", "id\texp\n1\t120\n2\t\n3\tx"}}, "T.table.tsv:4: column \"exp\": \"x\" is text, where line 2"},
        {{{"T.table.tsv", "ids[]\n1, true"}}, "T.table.tsv:2: column \"ids[]\": true is true or false"},
        {{{"a.svg", "<svg>\n<svg id='x'/></svg>"}}, "a.svg:2: width and height"},
        {{{"a/x.svg", sprite}, {"b/x.svg", sprite}}, "b/x.svg:2: x is already drawn at a/x.svg:2"},
        {{{"a.xml", "<"}, {"b.xml", "<"}}, "\nb.xml:1: "},
    };
    for (const auto& [files, message] : cases) {
        EXPECT_THAT(ErrorOf(files), HasSubstr(message));
    }
    // None of the failed packs wrote anything, not even the folder.
    EXPECT_FALSE(exists(folders.out));
}

TEST_F(Packer, TellsATextKeyDefinedTwiceBeforeConvertingAnything) {
    // The broken layout would stop the conversions, and a check at the merge would never be reached.
    const std::string error = ErrorOf({{"home/strings.tsv", "key\ten\tja\nHO_BTN_01\tOK\tOK"},
                                       {"shop/shop.strings.tsv", "key\ten\tja\nSHOP_A\ta\tb\nHO_BTN_01\tOK\tOK"},
                                       {"shop/broken.xml", "<"}});
    EXPECT_THAT(error, HasSubstr("shop/shop.strings.tsv:3: HO_BTN_01 is already defined at home/strings.tsv:2"));
    // Had the conversions run, the broken layout would be among the gathered errors.
    EXPECT_THAT(error, testing::Not(HasSubstr("broken.xml")));
}

} // namespace
} // namespace drevan::pack
