/*
 * Scrolls strips and grids of 100-unit pages and checks where they stop, which pages they report
 * as in view and how often they call back. `Make` builds a view of 200 by 300, fills it with
 * watched pages and records in `arrivals` what the list's callback is given. A strip's content
 * moves by -100 in x for a page, a grid's by +100 in y for a line. The last test lays out page
 * dots on their own, without `Make`.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "support/ui_fixture.h"
#include "ui/lists/grid_scroll_manager.h"
#include "ui/lists/pager_manager.h"
#include "ui/lists/scroll_manager.h"
#include "ui/lists/scroll_manager_item.h"

namespace drevan {
namespace {

// Turns the hooks of a list item into values a test can read: whether the list last said it was in
// view, and how many presses ended on it.
class WatchedPage : public ScrollManagerItem {
public:
    bool inView = false;
    int presses = 0;

    void OnItemView() override { inView = true; }
    void OnItemNotView() override { inView = false; }
    void OnEndPress() override { ++presses; }

private:
    COMPONENT(WatchedPage, ScrollManagerItem);
};

SCHEMA(WatchedPage);

class PagedList : public UiFixture {
protected:
    void Make(const std::string& view, int count) {
        root = Build(R"(<Panel size="200 300" anchor="bottom-left" pos="200 0">)" + view + "</Panel>");
        list = root->GetComponentInTree<SnappingScroll>();
        content = list->GetComponent<ScrollView>()->content();
        pages.clear();
        for (int i = 0; i < count; ++i) {
            pages.push_back(AddHittable<WatchedPage>(content, {0, 0, 100, 100}));
            list->AddChild(pages.back()->object());
        }
        // The children must be in the list before this call. Whatever the call itself reports is
        // dropped on the next line, so that tests count their own moves alone.
        list->SetData(0, [this](int page) { arrivals.push_back(page); }, true, nullptr);
        arrivals.clear();
        engine.Step();
    }

    /// Pages of 100 in a view of 200, which spans x = 200..400.
    void MakeStrip(int count, std::string_view settings = "") {
        // `settings` is pasted among the attributes of ScrollManager, so it has to be written as
        // they are, for example _moveType="TimeMove".
        Make(fmt::format(R"(<ScrollStrip id="view"><ScrollManager _content="#cells" _pageContoroller="#dots" {}/>
                              <Row id="cells"/></ScrollStrip>
                            <PageDots id="dots" anchor="bottom"/><PageArrows _scrollManager="#view" height="72" anchor="top"/>)",
                         settings),
             count);
    }

    void MakeGrid(int count, std::string_view cell = "100 100") {
        const auto grid = fmt::format(R"(<Grid id="cells" cell="{}"/>)", cell);
        Make(R"(<ScrollView><GridScrollManager _content="#cells"/>)" + grid + "</ScrollView>", count);
    }

    // One mark a page, in page order: "##.." means that the first two of four are in view.
    std::string InView() const {
        std::string marks;
        for (const auto& page : pages) {
            marks += page->inView ? '#' : '.';
        }
        return marks;
    }

    Ref<SceneObject> root;
    Ref<SnappingScroll> list;
    Ref<UiRect> content;
    std::vector<Ref<WatchedPage>> pages;
    std::vector<int> arrivals;
};

TEST_F(PagedList, ScrollToStopsAtTheLastPageThatFillsTheView) {
    struct Case {
        int count, index;
        float x;
    };
    // Six pages in a view of two stop at page 4, so asking for page 5 ends at -400. An index below
    // zero goes to page 0, and an empty strip arrives there too.
    for (const auto [count, index, x] : {Case{6, 3, -300}, {6, 5, -400}, {6, -2, 0}, {3, 1, 0}, {0, 1, 0}}) {
        MakeStrip(count);
        list->ScrollTo(index, true);
        EXPECT_EQ(content->anchoredPosition().x, x) << count << " pages, to " << index;
        // The callback gets the page where the list stopped, not the one asked for: -400 gives 4.
        // With `true` it has run before ScrollTo returns, as no frame is stepped.
        EXPECT_EQ(arrivals, std::vector{int(-x / 100)});
    }
}

TEST_F(PagedList, EveryKindOfMoveArrivesAndCallsBackOnce) {
    struct Case {
        const char* settings;
        int count, frames;
    };
    // `frames` is how long the move may take, give or take one. Without a curve ChangeSpeedMove
    // arrives at once, and so does a strip of one page, which has nowhere to go.
    for (const auto& [settings, count, frames] : {Case{R"(_moveType="ConstantMove")", 6, 47},
                                                  {R"(_moveType="TimeMove")", 6, 18},
                                                  {R"(_moveType="ChangeSpeedMove" _animCurve="0:0 1:1")", 6, 18},
                                                  {R"(_moveType="ChangeSpeedMove")", 6, 1},
                                                  {R"(_moveType="ConstantMove")", 1, 1}}) {
        MakeStrip(count, settings);
        list->ScrollTo(2, false);
        int taken = 0;
        for (; arrivals.empty() && taken < 100; ++taken) {
            engine.Step();
        }
        // Five more frames give a second callback the chance to show up in `arrivals`.
        engine.StepFrames(5);
        EXPECT_NEAR(taken, frames, 1) << settings;
        EXPECT_EQ(arrivals, std::vector{count > 1 ? 2 : 0}) << settings;
    }
}

TEST_F(PagedList, AFlingSnapsToAPageAndTheRestFollow) {
    MakeStrip(12);
    // Pages 0 and 1 fill the view; page 2, which begins right at its edge, counts as well.
    EXPECT_EQ(InView(), "###.........");
    EXPECT_FALSE(root->FindInTree("left")->active());
    Fling({380, 150}, {-70, 0});
    engine.StepFrames(180);
    ASSERT_EQ(arrivals.size(), 1u);
    const int page = arrivals[0];
    EXPECT_GT(page, 1);
    EXPECT_EQ(content->anchoredPosition().x, -100 * page);
    // Away from the ends a page on either side counts too. Stopped at page 5, the view holds 5 and
    // 6, and the marks run from 4 to 7.
    EXPECT_EQ(InView().find("####"), size_t(page - 1));
    EXPECT_TRUE(root->GetComponentsInTree<Toggle>()[size_t(page)]->isOn());

    Tap(root->FindInTree("left")->rect());
    engine.StepFrames(30);
    EXPECT_EQ(list->GetPageIndex(), page - 1);
}

TEST_F(PagedList, ASingleStepTurnsOnePageOnceATenthIsPassed) {
    MakeStrip(6, R"(_isSingleScroll="true")");
    // A tenth of a page is 10 units. Each fling starts where the last one ended: -9 stays at 0,
    // -11 goes to 1, -180 goes just one further, to 2, and 11 comes back to 1.
    for (const auto [travel, page] : {std::pair(-9, 0), {-11, 1}, {-180, 2}, {11, 1}}) {
        Fling({300, 150}, {travel, 0});
        engine.StepFrames(60);
        EXPECT_EQ(content->anchoredPosition().x, -100 * page) << travel;
    }
}

TEST_F(PagedList, AShortDragPressesItsChildAndDoesNotSnap) {
    MakeStrip(6);
    // Four units are too short for a scroll, so the page under the finger is pressed and no
    // arrival is reported.
    Drag({250, 150}, {-4, 0});
    engine.StepFrames(30);
    EXPECT_EQ(pages[0]->presses, 1);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(PagedList, AGridScrollsByLinesAndSnapsToOne) {
    MakeGrid(21);
    // Two cells fit across 200, and 21 items need 11 lines, the last half empty.
    EXPECT_EQ(list.As<GridScrollManager>()->GetItemMatrix(), Vec2(2, 11));
    list->ScrollTo(7, true);
    engine.Step();
    EXPECT_EQ(content->anchoredPosition().y, 300);
    EXPECT_EQ(InView(), "....############.....");
    list->ScrollTo(99, true);
    EXPECT_EQ(content->anchoredPosition().y, 800);

    Drag({300, 280}, {0, -170});
    engine.StepFrames(40);
    EXPECT_EQ(arrivals, (std::vector{3, 8, 6}));
    EXPECT_EQ(content->anchoredPosition().y, 600);
}

TEST_F(PagedList, AGridWhoseCellsAreWiderThanTheViewHasOneItemALine) {
    MakeGrid(8, "300 100");
    list->ScrollTo(3, true);
    engine.Step();
    EXPECT_EQ(content->anchoredPosition().y, 300);
    EXPECT_EQ(arrivals, std::vector{3});
}

TEST_F(PagedList, AnEmptyGridStillArrives) {
    MakeGrid(0);
    list->DeleteData(0);
    list->ScrollTo(3, false);
    engine.Step();
    EXPECT_EQ(arrivals, std::vector{0});
}

TEST_F(PagedList, DotsAreLaidOutFromTheirTemplateAndRecentredWhenOneGoes) {
    root = Build(R"(<Panel><PagerManager _toggleBase="#dot" _spacing="10" _createmode="RightToLeft"/>
                      <Toggle id="dot" size="20"><PagerItem/></Toggle></Panel>)");
    const auto pager = root->GetComponent<PagerManager>();
    const auto places = [&] {
        engine.Step();
        std::vector<float> xs;
        for (const auto& dot : root->GetComponentsInTree<Toggle>()) {
            xs.push_back(dot->object().rect()->anchoredPosition().x);
        }
        return xs;
    };
    // Before AddPage has given the pager its callback, these calls make no dots and must do no
    // harm.
    pager->DeletePage();
    pager->SetPage(-1);
    pager->Reset(3);
    EXPECT_TRUE(places().empty());

    pager->AddPage([this](int page, bool) { arrivals.push_back(page); });
    pager->Reset(4);
    // A dot of 20 and a spacing of 10 put the dots 30 apart, and RightToLeft makes them run
    // towards negative x.
    EXPECT_EQ(places(), (std::vector<float>{0, -30, -60, -90}));
    // A page that has no dot turns none on, and leaves the one that is.
    pager->SetPage(2);
    pager->SetPage(-1);
    pager->SetPage(4);
    std::vector<bool> on;
    for (const auto& dot : root->GetComponentsInTree<Toggle>()) {
        on.push_back(dot->isOn());
    }
    EXPECT_EQ(on, (std::vector<bool>{false, false, true, false}));
    pager->Reset(3);
    // With one dot fewer the row moves by half a step, 15.
    EXPECT_EQ(places(), (std::vector<float>{15, -15, -45}));
    pager->Reset();
    pager->MoveToggle();
    EXPECT_EQ(places(), (std::vector<float>{0, -40, -70}));
    root->GetComponentsInTree<PagerItem>().back()->OnClick();
    EXPECT_EQ(arrivals, std::vector{2});
}

} // namespace
} // namespace drevan
