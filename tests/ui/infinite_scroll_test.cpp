/*
 * Drives the recycling lists with plain numbers, where each element's value equals its index. A
 * list keeps a small pool of item objects and moves and rebinds them as it scrolls, so the tests
 * compare which element stands where and count the bindings. RecycledList covers columns with ends
 * and endless carousels, and EnteringList covers two list types whose rows come in with staggered
 * tweens. Positions are settled by stepping a frame after a jump or a fill, before the items are
 * read.
 */
#include "ui/lists/infinite_scroll.h"

#include <numeric>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "support/ui_fixture.h"
#include "ui/lists/infinite_scroll_ex.h"
#include "ui/lists/pager_manager.h"
#include "ui/pages/tween.h"

namespace drevan {
namespace {

class NumberItem : public InfiniteScrollItem<int> {
public:
    // Shared by all items and not reset between tests, so a test sets it to 0 just before the step
    // it measures.
    static inline int bindings = 0;

    void UpdateContent(const int& data, Callback<void(int)> onClick, Callback<void(int)> onClickData) override {
        Super::UpdateContent(data, onClick, onClickData);
        // Only the second callback is kept, because the item reports its data.
        _onClick = onClickData;
        ++bindings;
    }
    void OnClick() { _onClick(Data); }
    // Adding 1000 tells the end of a press apart from a button click in the same list: element 0
    // gives 1000 here and 0 from OnClick.
    void OnEndPress() override { _onClick(1000 + Data); }

private:
    COMPONENT(NumberItem, InfiniteScrollItem<int>);
    Callback<void(int)> _onClick;
};

class NumberRow : public InfiniteScrollItemGroup<int> {
    COMPONENT(NumberRow, InfiniteScrollItemGroup<int>);
};

class NumberList : public InfiniteScroll<int> {
public:
    std::vector<int> clicks;
    std::vector<int> arrivals;

    // Stores the numbers from 0 to count - 1 and sets both callbacks before Init, so they are in
    // place when the items are bound. Calling it again refills the same list.
    void Fill(int count) {
        _dataList.resize(size_t(count));
        std::iota(_dataList.begin(), _dataList.end(), 0);
        _onClickDataItem = Bind([this](int data) { clicks.push_back(data); });
        _onMoveEnd = Bind([this](int page) { arrivals.push_back(page); });
        Init();
    }

private:
    COMPONENT(NumberList, InfiniteScroll<int>);
};

class SwitchedList : public InfiniteScrollEx<int> {
    COMPONENT(SwitchedList, InfiniteScrollEx<int>);
};

class ShieldedList : public InfiniteScrollEx2<int> {
    COMPONENT(ShieldedList, InfiniteScrollEx2<int>);
};

SCHEMA(SwitchedList);
SCHEMA(ShieldedList);
// OnClick is listed as a handler because the markup of the items names it in the button's onClick.
SCHEMA(NumberItem, HANDLERS(OnClick));
SCHEMA(NumberRow);
SCHEMA(NumberList);

class RecycledList : public UiFixture {
protected:
    void Make(const std::string& xml, int count) {
        root = Build(xml);
        list = root->GetComponentInTree<NumberList>();
        list->Fill(count);
        // One frame lets the list place its items before a test reads them.
        engine.Step();
    }

    /// 400 high from the bottom of the screen, with a pitch of 110.
    void MakeColumn(int count, std::string_view item = R"(<NumberItem/><this.Button onClick="OnClick"/>)") {
        // The placeholder is the inside of the item template, so a test can swap the single number
        // for a row of cells.
        Make(fmt::format(R"(<Panel size="300 400" anchor="bottom-left">
              <ScrollView id="view">
                <NumberList _content="#view/content" _itemBase="#item" _isHorizontal="false" _spacing="10" _addHeight="20"/>
              </ScrollView>
              <Image id="item" anchor="top" height="100">{}</Image>
            </Panel>)",
                         item),
             count);
    }

    // Pages are 100 wide without a gap, so page n stands at n * 100. The anchor is given to both
    // the strip and the item, which keeps their places comparable.
    void MakeCarousel(int count, std::string_view anchor) {
        Make(fmt::format(R"(<Panel size="300 200" anchor="bottom-left">
              <ScrollStrip id="view" movement="unrestricted" inertia="false">
                <NumberList _content="#strip" _itemBase="#item" _pageContoroller="#dots"/>
                <Panel id="strip" anchor="{0}" width="0"/>
              </ScrollStrip>
              <Image id="item" anchor="{0}" width="100"><NumberItem/></Image>
              <PageDots id="dots" anchor="bottom"/>
            </Panel>)",
                         anchor),
             count);
    }

    /// "element@place" of the visible items, in the order of their places along the axis.
    std::string Shown() const {
        // A multimap, because the cells of one row share a place and a plain map would drop all
        // but one of them.
        std::multimap<int, int> byPlace;
        for (const auto& item : list->itemList()) {
            if (item->object().activeInHierarchy()) {
                // Measured from the content, so scrolling does not change an element's place. In a
                // column y falls as the list goes down, hence the change of sign.
                const Vec2 place = item->object().position() - list->rectTransform()->object().position();
                byPlace.emplace(RoundToInt(list->isHorizontal() ? place.x : -place.y), item->Data);
            }
        }
        std::string text;
        for (const auto& [place, data] : byPlace) {
            text += fmt::format("{}@{} ", data, place);
        }
        return text;
    }

    Ref<SceneObject> root;
    Ref<NumberList> list;
};

TEST_F(RecycledList, FlungToItsEndItStillHasFiveObjectsAndTheLastElementTakesTheTap) {
    MakeColumn(100);
    // The 100 pitches make 11000, and the spacing of 10 and the added height of 20 bring it to
    // 11030.
    EXPECT_EQ(list->rectTransform()->height(), 100 * 110 + 10 + 20);
    for (int i = 0; i < 10; ++i) {
        Fling({150, 50}, {0, 300});
        engine.StepFrames(120);
    }
    EXPECT_EQ(Shown(), "95@10450 96@10560 97@10670 98@10780 99@10890 ");
    // At its end the view starts at 11030 - 400 = 10630. A tap 60 above the bottom is 340 below
    // the top, which is 10970 and falls in element 99, from 10890 to 10990.
    Tap({150, 60});
    EXPECT_EQ(list->clicks, std::vector{99});
}

TEST_F(RecycledList, PulledPastAnEndItDoesNotShowTheOtherOne) {
    MakeColumn(8);
    Pull({150, 390}, {0, -380});
    // A carousel would show its last element before 0. A list with ends leaves that room empty and
    // keeps the first five at their places.
    EXPECT_EQ(Shown(), "0@0 1@110 2@220 3@330 4@440 ");
}

TEST_F(RecycledList, JumpsAndGlidesOfAListWithEndsStayInsideIt) {
    MakeColumn(10);
    list->MoveItemForIndex(6, true);
    EXPECT_EQ(list->mode(), InfiniteScrollBase::ScrollMode::AutoMove);
    engine.StepFrames(20);
    EXPECT_EQ(list->arrivals, std::vector{6});

    // Valid indices run from 0 to 9. Both calls ask for one just outside and are ignored, so the
    // mode stays at Wait.
    list->MoveItemForIndex(-1, false);
    list->MoveItemForIndex(10, false);
    EXPECT_EQ(list->mode(), InfiniteScrollBase::ScrollMode::Wait);

    list->SimpleMoveItemInRect(9);
    // Ten elements make the content 1130 high and the view shows 400 of it, so the scroll stops at
    // 730 although element 9 begins at 990.
    EXPECT_EQ(list->anchoredPosition(), -(1130 - 400));
    list->SimpleMoveItem(1);
    engine.Step();
    EXPECT_EQ(Shown(), "1@110 2@220 3@330 4@440 5@550 ");
}

TEST_F(RecycledList, AFingerHoldsAGlideUntilItLiftsOverTheItemItPressed) {
    MakeColumn(10);
    list->MoveItemForIndex(6, false);
    // Three frames bring the glide under way without finishing it, so the finger comes down on a
    // moving list.
    engine.StepFrames(3);
    Press({150, 340});
    const float held = list->anchoredPosition();
    engine.StepFrames(30);
    EXPECT_EQ(list->anchoredPosition(), held);
    // The list stands still under the finger, and the interrupted glide must not report an
    // arrival. It does so after the lift, for the element first asked for.
    EXPECT_TRUE(list->arrivals.empty());
    Lift();
    EXPECT_EQ(list->clicks.size(), 1u) << "the item stayed under the finger";
    engine.StepFrames(30);
    EXPECT_EQ(list->arrivals, std::vector{6}) << "the glide goes on once the finger is up";
}

TEST_F(RecycledList, RowsHideTheItemsBeyondTheData) {
    MakeColumn(7,
               R"(<NumberRow _itemObjs="#cell*"/><Repeat count="3"><Panel id="cell$i"><NumberItem/></Panel></Repeat>)");
    // Seven elements in rows of three need three rows, the last with one visible cell. The cells
    // are centred in rows 100 high, so row 0 reads 50 and row 1 reads 160.
    EXPECT_EQ(Shown(), "0@50 1@50 2@50 3@160 4@160 5@160 6@270 ");
    // Five pooled rows of three cells each, including the cells and rows that are hidden for want
    // of data.
    EXPECT_EQ(list->itemList().size(), 15u);
    EXPECT_EQ(list->rectTransform()->height(), 3 * 110 + 10 + 20);

    NumberItem::bindings = 0;
    list->GroupItemUpdateData();
    // Rebinding reaches the seven cells that have data and skips the other eight.
    EXPECT_EQ(NumberItem::bindings, 7);
    list->Reset();
    engine.Step();
    EXPECT_EQ(list->rectTransform()->object().childCount(), 0);
}

TEST_F(RecycledList, AFarJumpShowsEachObjectOnceWhereItLands) {
    MakeColumn(1000);
    struct Jump {
        int index;
        const char* shown;
        int bindings;
    };
    // The pool keeps one object behind the view once it is scrolled on.
    for (const Jump& jump :
         {Jump{500, "499@54890 500@55000 501@55110 502@55220 503@55330 ", 5},
          Jump{3, "3@330 4@440 5@550 6@660 7@770 ", 5}, Jump{7, "6@660 7@770 8@880 9@990 10@1100 ", 3}}) {
        NumberItem::bindings = 0;
        list->SimpleMoveItem(jump.index);
        engine.Step();
        EXPECT_EQ(Shown(), jump.shown);
        // The jump to 3 changes all five objects. The jump to 7 then needs elements 6 to 10, of
        // which 6 and 7 are already in the pool, so just 8, 9 and 10 are bound.
        EXPECT_EQ(NumberItem::bindings, jump.bindings) << "to " << jump.index;
    }
}

TEST_F(RecycledList, CopiesMadeAheadWaitHiddenAndTheFillsThatFollowTakeThemWhereTheyWouldCopy) {
    MakeColumn(100);
    const std::string shown = Shown();
    // Prepared copies wait beside the template and leave this parent when a fill takes them, so
    // counting them here counts the unused ones.
    const Ref<SceneObject> beside = root->FindInTree("item")->parent();
    const auto copies = [&] {
        std::vector<Ref<SceneObject>> found;
        for (const auto& child : beside->children()) {
            if (child->name() == "item(Clone)") {
                found.push_back(child);
            }
        }
        return found;
    };
    list->PrepareItems();
    // A second call finds the copies already waiting and makes no more.
    list->PrepareItems();
    const std::vector<Ref<SceneObject>> made = copies();
    ASSERT_EQ(made.size(), 5u) << "a pool's worth";
    EXPECT_TRUE(std::ranges::none_of(made, [](const auto& copy) { return copy->activeInHierarchy(); }));
    EXPECT_EQ(Shown(), shown) << "the list shows what it did";
    // A fill of three takes the first three, the next fill the rest and new copies.
    list->Fill(3);
    engine.Step();
    EXPECT_EQ(Shown(), "0@0 1@110 2@220 ");
    EXPECT_EQ(copies().size(), 2u);
    list->Fill(100);
    engine.Step();
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(copies().empty());
    // Addresses are compared to show that these are the very objects left over from the fill of
    // three. They take the first two slots, ahead of the new copies.
    EXPECT_EQ(&list->itemList()[0]->object(), made[3].get());
    EXPECT_EQ(&list->itemList()[1]->object(), made[4].get());
}

TEST_F(RecycledList, AFarJumpRoundACarouselShowsWhatStepsRoundItWould) {
    MakeCarousel(10, "left");
    // Places keep counting past the ends while elements repeat every ten: 23 stands at 2300 and
    // shows element 3, and -18 stands at -1800 and shows element 2.
    for (const auto& [index, shown] : {std::pair{23, "2@2200 3@2300 4@2400 5@2500 6@2600 "},
                                       std::pair{-18, "2@-1800 3@-1700 4@-1600 5@-1500 6@-1400 "}}) {
        list->SimpleMoveItem(index);
        engine.Step();
        EXPECT_EQ(Shown(), shown) << "to " << index;
    }
}

TEST_F(RecycledList, OnlyADragOfUnderFivePixelsOnAnItemPressesIt) {
    MakeColumn(10);
    for (const float travel : {4.0f, 5.0f}) {
        Drag({150, 340}, {0, travel});
    }
    // The drag of 4 ends as a press on element 0 and records 1000, while the drag of 5 counts as
    // scrolling and records nothing.
    EXPECT_EQ(list->clicks, std::vector{1000});

    list->SimpleMoveItem(0);
    Tap({150, 340});
    Drag({150, 307}, {0, 2});
    // The tap goes through the button and records a plain 0. The short drag that follows presses
    // no item, so it adds nothing.
    EXPECT_EQ(list->clicks, (std::vector{1000, 0})) << "this one began in the gap between two items";
}

TEST_F(RecycledList, AnEndlessStripGoesTheShorterWayRound) {
    MakeCarousel(10, "left");
    list->SimpleMoveItem(1);
    engine.Step();
    list->MoveItemForIndex(8, false);
    // From 1 to 8 is seven steps forward or three back. Going back ends at index -2, and since
    // moving forward lowers the position, that is +200.
    EXPECT_EQ(list->destPosition(), 200);
    engine.StepFrames(20);
    EXPECT_EQ(Shown(), "8@-200 9@-100 0@0 1@100 2@200 ");
    // The list stands at index -2, which is reported as page 8 of ten.
    EXPECT_EQ(list->GetPageIndex(), 8);
}

TEST_F(RecycledList, ACentredCarouselSwipedBackShowsTheLastPageWithItsDot) {
    MakeCarousel(6, "center");
    EXPECT_EQ(Shown(), "5@-100 0@0 1@100 2@200 3@300 ");
    NumberItem::bindings = 0;
    engine.StepFrames(5);
    EXPECT_EQ(NumberItem::bindings, 0) << "at rest nothing is bound again";

    // Dragging right by one page width brings in the page before 0, which is the last one, number
    // 5.
    Drag({100, 150}, {100, 0});
    const auto dots = root->GetComponentsInTree<Toggle>();
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_EQ(root->GetComponentInTree<ToggleGroup>()->chosen(), dots[5]);

    Tap(dots[1]);
    engine.StepFrames(20);
    EXPECT_EQ(list->arrivals, std::vector{1});
    // The swipe left the list at index -1. The dot for page 1 leads two steps forward to -100 and
    // not four steps back, and the arrival is reported as page 1.
    EXPECT_EQ(list->anchoredPosition(), -100);
}

TEST_F(RecycledList, ASingleElementNeitherScrollsNorShowsADot) {
    MakeCarousel(1, "center");
    Drag({150, 150}, {100, 0});
    // The carousel would follow a drag of one page width if it had more elements.
    EXPECT_EQ(list->anchoredPosition(), 0);
    EXPECT_TRUE(root->GetComponentsInTree<Toggle>().empty());
}

// Runs the same tests on each list type given as List. The markup takes its tag from the type's
// schema name, so the types share one layout with a pool of six rows, each 100 high.
template <class List>
class EnteringList : public UiFixture {
protected:
    static std::vector<int> Numbers(int count) {
        std::vector<int> numbers(size_t(count), 0);
        std::iota(numbers.begin(), numbers.end(), 0);
        return numbers;
    }

    /// In hundredths, in the order of the pool.
    std::vector<int> Delays() const {
        // Tween delays are floats. Rounded to hundredths they can be compared exactly, so 0.75
        // reads as 75.
        std::vector<int> delays;
        for (const auto& item : list->itemList()) {
            delays.push_back(RoundToInt(item->template GetComponent<Vosk::Tween>()->delay * 100));
        }
        return delays;
    }

    Ref<List> list = Build(fmt::format(R"(<Panel size="300 400" anchor="bottom-left">
          <ScrollView id="view">
            <{} _content="#view/content" _itemBase="#item" _isHorizontal="false" _createItemMaxCount="6"/>
          </ScrollView>
          <Image id="item" anchor="top" height="100"><NumberItem/><this.Button onClick="OnClick"/><Tween type="Right"/></Image>
        </Panel>)",
                                       List::StaticSchema().name()))
                         ->template GetComponentInTree<List>();
    // No element has the value -1, so it stands for no click so far.
    int clicked = -1;
    Callback<void(int)> onClick = [this](int data) { clicked = data; };
};

using EnteringLists = testing::Types<SwitchedList, ShieldedList>;
TYPED_TEST_SUITE(EnteringList, EnteringLists);

TYPED_TEST(EnteringList, ScrollsOnlyOnceTheLastRowIsInAndKeepsItsPlaceOverARefill) {
    auto& list = *this->list;
    list.SetData(this->Numbers(30), nullptr, this->onClick, false);
    // The first row waits 0.75 and each further one 0.10 longer.
    EXPECT_EQ(this->Delays(), (std::vector{75, 85, 95, 105, 115, 125}));
    this->Drag({150, 50}, {0, 300});
    // The last row is not in yet, so the drag is ignored. After ten more frames the same kind of
    // drag moves the list.
    EXPECT_EQ(list.anchoredPosition(), 0);
    this->engine.StepFrames(10);
    this->Drag({150, 50}, {0, 1000});
    EXPECT_EQ(list.anchoredPosition(), -1000);

    list.SetData(this->Numbers(30), nullptr, this->onClick, true);
    // A refill that keeps the place drops the wait of 0.75 and starts its stagger at 0.
    EXPECT_EQ(this->Delays(), (std::vector{0, 10, 20, 30, 40, 50}));
    this->engine.StepFrames(60);
    this->Tap({150, 350});
    // The list still stands at 1000. The tap is 50 below the top of the view, which is 1050 and
    // falls in element 10.
    EXPECT_EQ(this->clicked, 10);

    list.SetData({}, nullptr, nullptr, false);
    this->engine.Step();
    // Empty data clears the pool, and null callbacks are accepted with it.
    EXPECT_TRUE(list.itemList().empty());
}

using ListOpenedAtAnIndex = EnteringList<ShieldedList>;

TEST_F(ListOpenedAtAnIndex, StartsItsStaggerWithTheRowInFront) {
    NumberItem::bindings = 0;
    list->SetData(Numbers(20), nullptr, onClick, 17);
    // The delays are read in pool order. The shortest sits in the third slot and they rise from
    // there round to the second, so the stagger follows the rows on show and not the slots.
    EXPECT_EQ(Delays(), (std::vector{115, 125, 75, 85, 95, 105}));
    EXPECT_EQ(NumberItem::bindings, 6) << "each row is filled once, where the list opens";
    engine.StepFrames(60);
    Tap({150, 50});
    // Twenty rows make 2000 and the view shows 400, so the list opens at 1600 at the furthest. A
    // tap 350 below the top is 1950, which is element 19.
    EXPECT_EQ(clicked, 19);

    list->SetData(Numbers(5), nullptr, onClick, 4);
    // With five elements, fewer than the pool's six rows, the list opens at its start although
    // index 4 was asked for.
    EXPECT_EQ(list->anchoredPosition(), 0);
}

} // namespace
} // namespace drevan
