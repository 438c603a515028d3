/*
 * Checks the packed layouts and string tables against each other: the texts and icons that a
 * layout names must exist in the content. The tables of both languages are read first, then each
 * layout is loaded and its object tree is walked by CheckNames. A last test holds the Japanese
 * texts to one name for the present box.
 */
#include "data/codec/string_table_format.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/scene/engine.h"
#include "engine/ui/icon.h"
#include "engine/ui/text.h"
#include "support/packed_layouts.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Tables = std::map<std::string, StringTableFormat::Table>;

// Uses EXPECT rather than ASSERT, so one pass reports all the bad names of a layout with their
// object paths. An empty key or icon name counts as unset and passes.
void CheckNames(SceneObject& root, const Tables& tables) {
    // Inactive objects are included, since a layout may show them only later.
    for (const Ref<Text>& text : root.GetComponentsInTree<Text>(Include::Inactive)) {
        for (const auto& [language, table] : tables) {
            EXPECT_TRUE(text->key().empty() || table.contains(text->key()))
                << text->object().path() << ": no text " << text->key() << " in " << language;
        }
    }
    for (const Ref<Icon>& icon : root.GetComponentsInTree<Icon>(Include::Inactive)) {
        EXPECT_TRUE(icon->icon().empty() || Icon::Exists(icon->icon()))
            << icon->object().path() << ": no icon " << icon->icon();
    }
}

TEST(Content, EveryLayoutLoadsAndHasItsTextsInBothLanguages) {
    Engine engine;
    Tables tables;
    for (const std::string language : {"en", "ja"}) {
        const auto file = Resources::Load<TextAsset>("Language/" + language + "/String/StringTable");
        ASSERT_TRUE(file) << language;
        tables[language] = StringTableFormat::Read(file->bytes);
    }
    const PackedLayouts layouts;
    // The loop below skips a path that yields no template, so this known layout proves that
    // loading works at all.
    ASSERT_TRUE(layouts.Load<ObjectTemplate>("title/launch"));
    for (const std::string& path : layouts.paths()) {
        SCOPED_TRACE(path);
        // A layout that throws is recorded as a failure under its path, and the loop goes on to
        // the next.
        try {
            if (const auto layout = layouts.Load<ObjectTemplate>(path)) {
                CheckNames(*layout->root(), tables);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(Content, JapaneseTextsCallThePresentBoxByTheNameOfItsPage) {
    // The menu and the page call it プレゼント; a text that points the player there must not coin another name.
    Engine engine;
    const auto file = Resources::Load<TextAsset>("Language/ja/String/StringTable");
    ASSERT_TRUE(file);
    const StringTableFormat::Table table = StringTableFormat::Read(file->bytes);
    // Pins the page's own title, so that renaming the page makes this test fail instead of leaving
    // it to guard an outdated name.
    ASSERT_EQ(table.at("HO_PRE_TITLE"), "プレゼント");
    for (const auto& [key, text] : table) {
        for (const std::string_view other : {"プレゼントBOX", "プレゼントボックス"}) {
            EXPECT_EQ(text.find(other), std::string::npos) << key << ": " << text;
        }
    }
}

} // namespace
} // namespace drevan
