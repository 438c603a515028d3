/*
 * Builds small layouts and checks the objects that come out: bound values, rectangles, styles,
 * includes, ids, events and scenes. Most tests fill the fixture's files or assets, call Build, and
 * look up results by paths of ids. The last two cover failure: errors must name the file and line
 * where the mistake was written, even when it sits in an included file. For that the included
 * texts have to be held until the outermost build is over.
 */
#include "engine/archives/object_template.h"
#include "engine/layout/layout_fixture.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace drevan::layout {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// An empty reference becomes "-", so gaps in a list can be compared too.
std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : objects) {
        names.push_back(object ? object->name() : "-");
    }
    return names;
}

TEST_F(LayoutTest, BindsEveryKindOfValue) {
    // The loop runs with i = 1 and 2. The counts are 1 * 10 - 1 = 9 and 19, the first label pads 9
    // to "09", and the doubled dollar sign gives a single one. The asset must be in place before
    // the layout that names it is built.
    assets["fast"] = BuildAsset(R"(<SamplerTuning speed="2.5">
      <Repeat count="2" from="1"><SamplerRow count="${i*10-1}" label="row${i+8:00} $$"/></Repeat>
    </SamplerTuning>)");
    // Several short forms are tried at once: one number fills a whole vector, ink/50 is a theme
    // colour at half alpha, and upper-left stands for UpperLeft. The record row is filled partly
    // by a dotted attribute and partly by an element, and #child points to an object that comes
    // later.
    const auto root = Build(R"(<Object>
      <Sampler number="-3" label="a&#10;b" side="upper-left" vector="2" color="ink/50" rim="#ff000080" tuning="fast"
             curve="linear 0:0 2:10" points="0 1, 2 3" pair="4 5" row.count="6">
        <row label="nested" node="#child"/>
        <rows><Item count="7"/><Item label="second"/></rows>
        <bySide><Item key="Far" value="8"/></bySide>
      </Sampler>
      <Object id="child" active="false" layer="8"><Object name="leaf"/></Object>
    </Object>)");
    const Sampler& sampler = SamplerAt(root, "");
    EXPECT_EQ(sampler.number, -3);
    EXPECT_EQ(sampler._label, "a\nb");
    EXPECT_EQ(sampler.side, SamplerSide::UpperLeft);
    EXPECT_EQ(sampler.vector, Vec3(2));
    EXPECT_EQ(sampler.color, Color::FromBytes(0x10, 0x20, 0x30).WithAlpha(0.5f));
    EXPECT_EQ(sampler.rim, Color::FromBytes(255, 0, 0, 128));
    // On the line from 0:0 to 2:10, time 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(sampler.curve.Evaluate(0.5f), 2.5f);
    EXPECT_THAT(sampler.points, ElementsAre(Vec2(0, 1), Vec2(2, 3)));
    EXPECT_THAT(sampler.pair, ElementsAre(4, 5));
    EXPECT_EQ(sampler.bySide.at(SamplerSide::Far), 8);
    EXPECT_EQ(sampler.row.count, 6);
    EXPECT_EQ(sampler.row.node, root->FindChild("child"));
    EXPECT_EQ(sampler.rows.at(0).count, 7);
    EXPECT_EQ(sampler.rows.at(1).label, "second");
    EXPECT_EQ(sampler.tuning->rows.at(1).count, 19);
    EXPECT_EQ(sampler.tuning->rows.at(0).label, "row09 $");
    EXPECT_FALSE(root->FindChild("child")->active());
    // The leaf names no layer of its own and takes its parent's.
    EXPECT_EQ(root->FindChild("child/leaf")->layer(), 8);
}

TEST_F(LayoutTest, PinsAnAxisWithASizeAndStretchesOneWithout) {
    // The parent is 400 by 200 with y upwards. Insets go top, right, bottom, left, and two values
    // mean vertical then horizontal. For the top-right case, x = 400 - 16 - 40 + 1 = 345 and y =
    // 200 - 16 - 40 + 2 = 146. The fill anchor beats a given size, and a pivot does not move the
    // rectangle. Four anchor numbers span a part of the parent: 0.5 to 1 is 200 to 400, less the
    // inset of 10 on each side.
    const std::pair<const char*, Rect> cases[] = {
        {"", {0, 0, 400, 200}},
        {R"(inset="10 20 30 40")", {40, 30, 340, 160}},
        {R"(size="100 50")", {150, 75, 100, 50}},
        {R"(anchor="top" height="50" inset="10 20")", {20, 140, 360, 50}},
        {R"(anchor="top-right" size="40" inset="16" pos="1 2")", {345, 146, 40, 40}},
        {R"(anchor="bottom-left" size="40" inset="16" pivot="0.5 0.5")", {16, 16, 40, 40}},
        {R"(anchor="fill" size="40" inset="5" pivot="0 1")", {5, 5, 390, 190}},
        {R"(size="40" width="fill")", {0, 80, 400, 40}},
        {R"(anchor="0.25 0.75" size="40")", {80, 130, 40, 40}},
        {R"(anchor="0.5 0 1 0.5" inset="10")", {210, 10, 180, 80}},
    };
    for (const auto& [attributes, expected] : cases) {
        const auto root = Build(fmt::format(R"(<Panel size="400 200" pivot="0 0"><Panel {}/></Panel>)", attributes));
        const auto corners = root->child(0)->rect()->WorldCorners();
        // With the pivot at 0 0 the root's position is its lower left corner, so subtracting it
        // gives coordinates within the parent.
        const Vec3 origin = root->position();
        EXPECT_EQ(Rect::FromCorners(corners[0] - origin, corners[2] - origin), expected) << attributes;
    }
}

TEST_F(LayoutTest, StylesLieBetweenTheDefinitionAndTheElement) {
    const auto root = Build(R"(<Panel>
      <Style name="own" for="Box" number="9"/>
      <Box id="a" style="louder" label="mine"/>
      <Knob id="b" style="loud" caption="x"/>
      <Knob id="c" style="loud own"/>
    </Panel>)");
    // louder takes the number from loud, which it is based on, and adds the side; the element's
    // own label beats the one in the style.
    EXPECT_EQ(SamplerAt(root, "a").number, 2);
    EXPECT_EQ(SamplerAt(root, "a").side, SamplerSide::Far);
    EXPECT_EQ(SamplerAt(root, "a")._label, "mine");
    // The form for Knob wins over the general one, which would give 2.
    EXPECT_EQ(SamplerAt(root, "b").number, 3);
    EXPECT_EQ(SamplerAt(root, "b/face").number, 4);
    // A style for Box also fits Knob, which is made from it, and the style named later wins.
    EXPECT_EQ(SamplerAt(root, "c").number, 9);
    // Without a caption the face is not built at all.
    EXPECT_EQ(root->FindChild("c")->childCount(), 0);
}

TEST_F(LayoutTest, AnIncludeTakesArgumentsChildrenAndEdits) {
    // title has no default and must be given, while friend and gap may be left out. The card has a
    // face of its own, so that the writer's #face could be mistaken for it.
    files["card"] = R"(<Box params="title friend=none gap='1 2 3'" label="$title" other="$friend" vector="$gap">
      <Box id="face"/>
      <Panel id="body"><Slot id="first" height="10"/></Panel>
      <Knob id="knob" caption="old"/>
    </Box>)";
    const auto root = Build(R"(<Box nodes="#card/first #card/knob/face">
      <Box id="face"/>
      <Include id="card" src="card" title="T" friend="#face" knob.caption="new" knob.style="loud">
        <Sampler number="5"/>
        <Panel name="one"/> <Panel name="two"/>
        <Edit part="knob/face" side="Far"><Panel name="added"/></Edit>
      </Include>
    </Box>)");
    const Sampler& card = SamplerAt(root, "card");
    EXPECT_EQ(card._label, "T");
    EXPECT_EQ(card.vector, Vec3(1, 2, 3));
    EXPECT_EQ(card.number, 5);
    // A component given inside the include sets the one already there and does not add a second.
    EXPECT_EQ(card.object().GetComponents<Sampler>().size(), 1u);
    EXPECT_EQ(card.other, &SamplerAt(root, "face")) << "an argument's ids are its writer's";
    EXPECT_THAT(Names(root->FindChild("card/body")->children()), ElementsAre("one", "two"));
    // The panels take the place of the slot and inherit its height.
    EXPECT_EQ(root->FindChild("card/body/one")->rect()->height(), 10);
    const Sampler& face = SamplerAt(root, "card/knob/face");
    EXPECT_EQ(face._label, "new");
    // The style reaches the inner Knob through the dotted attribute and sets its face, as it would
    // on a Knob written here.
    EXPECT_EQ(face.number, 4);
    EXPECT_EQ(face.side, SamplerSide::Far);
    EXPECT_TRUE(face.object().FindChild("added"));
    // The slot's id now leads to the first child that filled it.
    EXPECT_THAT(Names(SamplerAt(root, "").nodes), ElementsAre("one", "face"));
}

TEST_F(LayoutTest, StarsCollectNumberedIds) {
    // The index starts at 9, so the copies are 9, 10 and 11, and 10 is left out for the word b.
    const auto root = Build(R"(<Box nodes="#slot* none #slot*/face">
      <Panel id="slotFrame"/>
      <Repeat each="a 1, b 2, c 3" as="word count" from="9">
        <Knob id="slot$i" unless="$word == b" caption="$word" face.name="$word$count"/>
      </Repeat>
    </Box>)");
    // The star stands for a number, so slotFrame does not match. The order is numeric; as text,
    // slot11 would come before slot9. The written none keeps its place in the list as an empty
    // entry.
    EXPECT_THAT(Names(SamplerAt(root, "").nodes), ElementsAre("slot9", "slot11", "-", "a1", "c3"));
}

TEST_F(LayoutTest, EventsReachTheNearestOrTheNamedHandlerOfEachCopy) {
    // The raw string needs a delimiter because the text itself contains a bracket followed by a
    // quotation mark.
    const auto root = Build(R"xml(<Box>
      <Box id="button" onPoke="Note(1); #peer.Note(2); #second.Note(3)"/>
      <Panel id="peer"><Sampler/><Sampler id="second"/></Panel>
    </Box>)xml");
    // Poking the copy must reach the copy's own components. The last check, on the original's
    // peer, would fail if the handlers still pointed to the template they came from.
    const auto copy = Instantiate(root);
    SamplerAt(copy, "button").onPoke();
    EXPECT_THAT(SamplerAt(copy, "button").notes, ElementsAre(1));
    EXPECT_THAT(SamplerAt(copy, "peer").notes, ElementsAre(2));
    // An id on a component picks that one of several on the same object; an object's id reaches
    // the first.
    EXPECT_THAT(copy->FindChild("peer")->GetComponents<Sampler>().at(1)->notes, ElementsAre(3));
    EXPECT_TRUE(SamplerAt(copy, "").notes.empty());
    EXPECT_TRUE(SamplerAt(root, "peer").notes.empty());
}

TEST_F(LayoutTest, ASceneRefersAcrossItsRootsAndToOtherTemplates) {
    const Ref<SceneObject> row = BuildDormant(R"(<Panel><Sampler number="4"/></Panel>)");
    assets["list/row"] = std::make_shared<ObjectTemplate>(row);
    // The children of the scene element become separate roots, and #page refers from one to
    // another. list/row is not an id here but an asset, whose Sampler is referred to without being
    // copied.
    Scenes::Load("Home", BuildDormant(R"(<Scene name="Home">
      <Box id="host" nodes="#page" other="list/row"/>
      <Panel id="page"/>
    </Scene>)"),
                 SceneMode::Single);
    // The test lets go of its hold on the template, so the scene's reference has to keep working
    // without it.
    assets.clear();
    // Goes through the current engine because the fixture keeps its own private.
    Engine::current()->StepFrames(2);

    const Sampler& host = SamplerAt(Scenes::FindObject("host"), "");
    EXPECT_THAT(Names(Scenes::active().roots()), ElementsAre("host", "page"));
    EXPECT_EQ(host.nodes.at(0), Scenes::FindObject("page"));
    EXPECT_TRUE(host.other->object().isTemplate());
    // The referred component is still a template, so it can be copied with its values.
    EXPECT_EQ(Instantiate(host.other)->number, 4);
}

TEST_F(LayoutTest, MistakesNameTheirFileAndLine) {
    files["broken"] = "<Panel>\n\n<Box\n\nnumber='x'/></Panel>";
    files["loop"] = "<Panel><Include src='loop'/></Panel>";
    files["needs"] = "<Panel params='title'/>";
    // Each text is put on the second line of a panel, hence test.xml:2. The expected messages are
    // beginnings, so some stop early. Cases that look alike differ in cause: 3000000000 is a whole
    // number but does not fit an int, 7 and Far are the same key twice, #face exists but is hidden
    // inside the definition, and #a is found but has no component of the wanted kind.
    const std::pair<const char*, const char*> cases[] = {
        {"<Box", "test.xml:2: Error parsing"},
        {"<Nothing/>", "test.xml:2: unknown element <Nothing>"},
        {"<Box colour='ink'/>", "test.xml:2: <Box> has no attribute 'colour'"},
        {"<Sampler row.size='1'/>", "test.xml:2: SamplerRow has no field 'size'"},
        {"<Box number='1' number='2'/>", "test.xml:2: 'number' is given twice"},
        {"<Box number='3000000000'/>", "test.xml:2: number=\"3000000000\": expected a whole number"},
        {"<Box side='Near'/>", "test.xml:2: side=\"Near\": expected an enumerator of SamplerSide"},
        {"<Box color='red'/>", "test.xml:2: color=\"red\": expected a colour"},
        {"<Box pair='1 2 3'/>", "test.xml:2: this list has room for 2 items"},
        {"<Box><bySide><Item key='7' value='1'/><Item key='Far' value='2'/></bySide></Box>", "test.xml:2: key=\"Far\""},
        {"<Box anchor='north'/>", "test.xml:2: anchor=\"north\""},
        {"<Object width='3'/>", "test.xml:2: <Object> has no rectangle"},
        {"<Box grow='1'/>", "test.xml:2: 'grow' needs a Row"},
        {"<Box style='quiet'/>", "test.xml:2: there is no style 'quiet' for <Box>"},
        {"<Box other='#nobody'/>", "test.xml:2: unknown id '#nobody'"},
        {"<Knob caption='x'/><Box other='#face'/>", "test.xml:2: unknown id '#face'"},
        {"<Panel id='a'/><Box other='#a'/>", "test.xml:2: '#a' has no"},
        {"<Box id='a'/><Box id='a'/>", "test.xml:2: the id 'a' is used twice"},
        {"<Box other='no/layout'/>", "test.xml:2: other=\"no/layout\""},
        {"<Box tuning='slow'/>", "test.xml:2: there is no"},
        {"<NeedySampler/>", "test.xml:2: NeedySampler needs _target, _slots"},
        {"<Box onPoke='Shout'/>", "test.xml:2: no component here or above has a handler 'Shout'"},
        {"<Box onPoke='Note(x)'/>", "test.xml:2: Note cannot take 'x'"},
        {"<Box label='$what'/>", "test.xml:2: unknown parameter '$what'"},
        {"<Box number='${1/0}'/>", "test.xml:2: cannot work out '1/0'"},
        {"<Knob><Edit part='back'/></Knob>", "test.xml:2: there is no part 'back'"},
        {"<Include src='nowhere'/>", "test.xml:2: there is no layout 'nowhere'"},
        {"<Include src='needs'/>", "test.xml:2: <Include> needs 'title'"},
        {"<Include src='broken'/>", "broken.xml:5: number=\"x\""},
        {"<Include src='loop'/>", "loop.xml:1: this is made of itself"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT(ErrorOf(fmt::format("<Panel>\n{}</Panel>", xml)), StartsWith(message)) << xml;
    }
}

TEST_F(LayoutTest, IncludesHoldUntilTheOutermostBuildEndsAndAreReadAgainAfter) {
    files["needy"] = "<Panel>\n<NeedySampler/>\n</Panel>";
    int reads = 0;
    Library library(
        [&](const std::string& path) {
            // Adds one for each reading of this file and nothing for others.
            reads += path == "needy";
            return files.contains(path) ? std::optional(files[path]) : std::nullopt;
        },
        {});
    // The tuning is built while the outer layout is, and its build ends before the outer one's errors are told.
    const AssetFinder inner = [&](const std::string&, std::type_index) {
        // Uses the outer build's library, so two builds are nested in it. The end of the inner one
        // must not drop the texts that the outer one still needs to name a line.
        return BuildDataAsset(*ParseDocument("inner", "<SamplerTuning speed='1'/>"), library, {});
    };
    // Gives the message instead of throwing, so that a failed build can be followed by another on
    // the same library.
    const auto build = [&] {
        try {
            BuildTemplate(*ParseDocument("test", "<Panel>\n<Sampler tuning='t'/>\n<Include src='needy'/>\n</Panel>"),
                          library, inner);
        } catch (const LayoutError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The line within needy can be told only if that file is still held when the missing
    // references are reported.
    EXPECT_THAT(build(), StartsWith("needy.xml:2: NeedySampler needs _target, _slots"));
    EXPECT_EQ(reads, 1);
    // The result is ignored; what counts is that the file is read afresh, so a changed text would
    // be noticed.
    build();
    EXPECT_EQ(reads, 2) << "let go once the first build was over";
}

} // namespace
} // namespace drevan::layout
