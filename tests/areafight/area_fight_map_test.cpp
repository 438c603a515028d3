/*
 * Checks the grid that an area fight is played on: loading a stage, looking up cells, converting
 * positions, testing circles and finding routes. Where a loaded map is needed, a MapInfo and a
 * MapBgInfo go through MapManager::Init first, and the questions then go to the manager or to the
 * NavigationManager it hands out. The conversions, chip rules, circle tests and names are static
 * or free functions and are called without a map.
 */
#include "areafight/map/map_manager.h"
#include "engine/core/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace drevan {
namespace {

using namespace AreaFight;
using Global::Map::Attr;
using Global::Map::Chip;

/// A field of floor inside a ring of walls.
MapInfo RingedMap() {
    // The map is 10 columns by 13 rows, so the floor runs from (1, 1) to (8, 11). Tests that need
    // a free cell must stay within that range.
    MapInfo map;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 13; ++y) {
            map.m_Map(x, y) = x == 0 || x == 9 || y == 0 || y == 12 ? int(Chip::Wall) : int(Chip::Floor);
        }
    }
    return map;
}

TEST(AreaFightMap, LoadingNumbersSixDeploymentCellsInRowOrderAndFloorsTheRest) {
    MapInfo info = RingedMap();
    // Eight places, met row by row: (5, 1) comes before (2, 2).
    const std::vector<IVector2> deploy = {{5, 1}, {2, 2}, {3, 2}, {8, 2}, {1, 3}, {4, 4}, {6, 4}, {7, 5}};
    for (const IVector2 cell : deploy) {
        info.m_Map(cell.x, cell.y) = int(Chip::DeployFloor);
    }
    info.m_Map(4, 8) = int(Chip::Enter2);
    info.m_Map(2, 9) = int(Chip::Enter);
    // An entrance of another number in the same row as a common one, which the list for 2 has to
    // leave out.
    info.m_Map(6, 9) = int(Chip::Enter3);
    MapManager map;
    map.Init(info, MapBgInfo());
    for (size_t i = 0; i < deploy.size(); ++i) {
        // The first six places become DeployFloor1 onwards, which relies on those six values being
        // consecutive: (5, 1) at i = 0 gets DeployFloor1 and (4, 4) at i = 5 gets DeployFloor1 +
        // 5. The last two, (6, 4) and (7, 5), turn into plain floor.
        const Chip expected = i < 6 ? Chip(int(Chip::DeployFloor1) + int(i)) : Chip::Floor;
        EXPECT_EQ(map.GetMap(deploy[i]), expected) << deploy[i].ToString();
    }
    EXPECT_THAT(map.GetEnterPositions(2), testing::ElementsAre(IVector2(4, 8), IVector2(2, 9)))
        << "its own cells and the common ones, row by row";
}

TEST(AreaFightMap, CellsOffTheMapAreOuterForChipsAndTheNearestEdgeForAttributes) {
    MapInfo info = RingedMap();
    info.m_Map(4, 4) = int(Chip::Wall);
    MapBgInfo bg;
    bg.m_Attr(9, 12) = int(Attr::Throne);
    MapManager map;
    map.Init(info, bg);

    EXPECT_EQ(map.GetMap(-1, 5), Chip::Outer);
    EXPECT_EQ(map.GetMap(10, 0), Chip::Outer);
    // Chips are not clamped as attributes are: the nearest cell, (0, 5), is a wall, so a clamped
    // lookup would answer true here.
    EXPECT_FALSE(map.IsHit(-1, 5)) << "the edge of the map is no wall";
    EXPECT_FALSE(MapManager::IsHit(-1, 5, map.Map()));
    EXPECT_TRUE(MapManager::IsHit(4, 4, map.Map()));
    EXPECT_TRUE(map.IsHit(0, 5));
    EXPECT_EQ(map.GetMap(Vec2(-1, 400)), Chip::Outer) << "a position left of the field";
    EXPECT_TRUE(map.IsHit(Vec2(300, 300)));
    // With cells 74 wide this position falls in (12, 13), which is held to (9, 12), the one cell
    // given an attribute above.
    EXPECT_EQ(map.GetAttr(Vec2(900, 1000)), Attr::Throne);

    EXPECT_EQ(map.GetAttr(12, 20), Attr::Throne) << "reads (9, 12)";
    EXPECT_EQ(map.GetMoveCost(12, 20), 5);
    map.OverrideAttr(Attr::Throne, -3, 40);
    EXPECT_EQ(map.GetAttr(0, 12), Attr::Throne) << "written to (0, 12)";

    // The weight of a cell's bits about a position: 1 at a cell's corner that holds them, blended towards its
    // neighbours; a bit that the cell does not hold weighs nothing.
    map.OverrideAttr(Attr::Throne, 2, 2);
    EXPECT_FLOAT_EQ(map.GetAttrBilinear({148, 148}, Attr::None), 1);
    // 185 is 148 + 37, half a cell past the corner on both axes, which leaves a weight of 0.5 *
    // 0.5 = 0.25.
    EXPECT_FLOAT_EQ(map.GetAttrBilinear({185, 185}, Attr::None), 0.25f);
    EXPECT_FLOAT_EQ(map.GetAttrBilinear({148, 148}, Attr::Throne), 0);

    // The walls around a cell, the upper left one in the highest bit; beyond the edge nothing counts.
    EXPECT_EQ(map.GetHits(5, 5), 0b1000'0000);
    // The wall at (4, 4) is now the lower right neighbour, the last one met row by row, so it sets
    // the lowest bit.
    EXPECT_EQ(map.GetHits(3, 3), 0b0000'0001);
    // Only three neighbours lie on the map. The walls at (1, 0) and (0, 1) set bits 3 and 1, and
    // (1, 1) is floor.
    EXPECT_EQ(map.GetHits(0, 0), 0b0000'1010);
}

TEST(AreaFightMap, PositionsAndCellsConvertBothWays) {
    // A cell is 74 on each side and a position is rounded down to its cell, so 73.9 is still
    // column 0 and 74.0 already row 1.
    EXPECT_EQ(Global::Map::ToIntPosition({73.9f, 74.0f}), IVector2(0, 1));
    EXPECT_EQ(Global::Map::ToIntPosition({-0.5f, 10}), IVector2(-1, 0)) << "left of the field, not its first column";
    EXPECT_EQ(Global::Map::ToIntPosition({739.9f, 961.9f}), IVector2(9, 12));
    EXPECT_EQ(Global::Map::ToIntPosition({740, 0}), IVector2(10, 0));
    // The way back gives the middle of the cell, not its corner: 0 * 74 + 37 = 37 and 1 * 74 + 37
    // = 111. Converting a position to a cell and back therefore moves it to that middle.
    EXPECT_EQ(Global::Map::ToPosition({0, 1}), Vec2(37, 111));
    // Division and the conversion from Vec2 drop the fraction towards zero, so -7 / 2 is -3 and
    // -1.7 becomes -1. ToIntPosition rounds down instead, so the two are not interchangeable left
    // of or above the field.
    EXPECT_EQ(IVector2(7, -7) / 2, IVector2(3, -3));
    EXPECT_EQ(IVector2(Vec2(-1.7f, 2.9f)), IVector2(-1, 2));
    EXPECT_EQ(IVector2(3, -1).ToString(), "(3.0, -1.0)");
    EXPECT_EQ(IVector2(3, -1).ToString("00"), "(03, -01)");
    EXPECT_FLOAT_EQ(IVector2(3, 4).magnitude(), 5);
    EXPECT_EQ(IVector2(3, -4).axisDistance(), 7);
    // A hash that merely added or xored the coordinates would give mirrored cells the same value.
    EXPECT_NE(std::hash<IVector2>()({1, 2}), std::hash<IVector2>()({2, 1}));

    // A coordinate's cell and the neighbour nearer to it, held within the map.
    struct Range {
        float coordinate;
        int low, high;
    };
    // Which neighbour joins the cell depends on the side of its middle: 80 lies in column 1, left
    // of its middle at 111, and gives 0 and 1, while 120 gives 1 and 2. At 720 the neighbour would
    // be column 10 and at 10 it would be -1, so both ends collapse to the edge column.
    for (const auto& [coordinate, low, high] : {Range{80, 0, 1}, Range{120, 1, 2}, Range{720, 9, 9}, Range{10, 0, 0}}) {
        int from = -1;
        int to = -1;
        MapManager::ToIntPositionRangeX(coordinate, from, to);
        EXPECT_EQ(std::pair(from, to), std::pair(low, high)) << coordinate;
    }
    int from = -1;
    int to = -1;
    MapManager::ToIntPositionRangeY(950, from, to);
    EXPECT_EQ(std::pair(from, to), std::pair(12, 12)) << "the last row is 12";
}

TEST(AreaFightMap, OnlyAWallStopsAndOnlyAThroneCosts) {
    struct Case {
        Chip chip;
        bool movable;
    };
    for (const auto& [chip, movable] :
         {Case{Chip::Floor, true}, Case{Chip::Wall, false}, Case{Chip::Outer, true}, Case{Chip::DeployFloor3, true}}) {
        EXPECT_EQ(ChipExtension::IsMovableChip(chip), movable) << int(chip);
        EXPECT_EQ(ChipExtension::IsDismovableChip(chip), !movable) << int(chip);
        EXPECT_EQ(MapManager::IsHit(chip), !movable) << int(chip);
    }
    struct Cost {
        int attr;
        int cost;
    };
    // The cost does not grow with the value, as 7 costs the same 5 as 1, and a negative value
    // costs nothing although -1 has every bit set.
    for (const auto& [attr, cost] : {Cost{0, 0}, Cost{1, 5}, Cost{7, 5}, Cost{-1, 0}}) {
        EXPECT_EQ(Global::Map::GetMapCost(Attr(attr)), cost) << attr;
        EXPECT_EQ(AttrExtension::IsHeavyMoveAttr(Attr(attr)), cost > 0) << attr;
    }
}

TEST(AreaFightMap, ASegmentCrossesACircleWhereItEntersAndLeaves) {
    const Vec2 center(100, 100);
    EXPECT_TRUE(MapManager::GetCrossLineAndCircle({95, 100}, {105, 100}, center, 36).empty()) << "wholly inside";
    EXPECT_FALSE(MapManager::IsCrossLineAndCircle({95, 100}, {105, 100}, center, 36));
    EXPECT_THAT(MapManager::GetCrossLineAndCircle({50, 136}, {150, 136}, center, 36),
                testing::ElementsAre(Vec2(100, 136)))
        << "a tangent touches once";
    EXPECT_THAT(MapManager::GetCrossLineAndCircle({0, 100}, {256, 100}, center, 36),
                testing::ElementsAre(Vec2(64, 100), Vec2(136, 100)))
        << "the nearer point first";
    // The full line also meets the circle at x = 64, but that point lies behind the segment's
    // start and is not reported.
    EXPECT_THAT(MapManager::GetCrossLineAndCircle({100, 100}, {356, 100}, center, 36),
                testing::ElementsAre(Vec2(136, 100)))
        << "from inside, only the way out";
}

TEST(AreaFightMap, ASearchAfterOneThatFoundNothingStartsAfresh) {
    MapInfo info = RingedMap();
    // (7, 9) is floor, walled in on every side.
    for (int x = 6; x <= 8; ++x) {
        // The ring covers the diagonal neighbours as well, since a route may step diagonally and
        // would otherwise slip in at a corner.
        for (int y = 8; y <= 10; ++y) {
            info.m_Map(x, y) = x == 7 && y == 9 ? int(Chip::Floor) : int(Chip::Wall);
        }
    }
    MapManager map;
    map.Init(info, MapBgInfo());
    NavigationManager& navi = map.Navi();
    EXPECT_FALSE(navi.FindNavigationRoute(1, 1, 7, 9)) << "every cell it can reach is closed when it gives up";
    EXPECT_TRUE(navi.Path().empty());
    // Cells closed by the failed search must be open again here, or this route would not be found.
    ASSERT_TRUE(navi.FindNavigationRoute(1, 1, 3, 3));
    std::vector<IVector2> cells;
    for (const AStarNode* node : navi.Path()) {
        cells.emplace_back(node->X, node->Y);
    }
    EXPECT_THAT(cells, testing::ElementsAre(IVector2(3, 3), IVector2(2, 2), IVector2(1, 1)))
        << "the destination first, along the diagonal";
    // The start has no parent, which ends the chain when a route is followed back from its
    // destination.
    EXPECT_EQ(navi.Path().back()->Parent, nullptr);
    // By (2, 1) or by (2, 2) costs the same: the cell that entered the open list first is taken.
    ASSERT_TRUE(navi.FindNavigationRoute(1, 1, 3, 2));
    EXPECT_EQ(IVector2(navi.Path()[1]->X, navi.Path()[1]->Y), IVector2(2, 1));
    ASSERT_TRUE(navi.FindNavigationRoute(1, 1, 3, 3));
    const auto path = navi.Path();
    // 140 / 74 and 80 / 74 round down to (1, 1), and 222 / 74 is exactly 3, the first position of
    // column 3, so this is the same search as the one before.
    ASSERT_TRUE(navi.FindNavigationRoute(Vec2(140, 80), Vec2(222, 259))) << "from the cells of two positions";
    // The lists hold pointers to nodes, so equality means that both searches went through the very
    // same node objects and not just equal coordinates.
    EXPECT_EQ(navi.Path(), path);
}

// A stage as it is stored, by the names of its members: what the loaded map and the stage's parts are made from.
TEST(AreaFightMap, AStoredStageAnswersByItsRecordsAndAShortRowIsRefused) {
    // Thirteen rows of floor, with a 1 at (7, 3) when asked.
    const auto lines = [](bool withOne) {
        std::string rows;
        for (int y = 0; y < 13; ++y) {
            rows += std::string(y ? "," : "") + (withOne && y == 3 ? R"({"m_Chips": [0, 0, 0, 0, 0, 0, 0, 1, 0, 0]})"
                                                                   : R"({"m_Chips": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})");
        }
        return rows;
    };
    const auto info =
        FromJson<MapInfo>(R"({"m_MapBgDataId": 4, "m_ClearCond": 0, "m_Map": {"m_Lines": [)" + lines(true) + "]}}");
    EXPECT_EQ(info.MapBgDataId(), 4);
    EXPECT_EQ(info.ClearCond(), Global::Map::ClearCond::DestroyLeader);
    ASSERT_EQ(info.Map().Lines().size(), 13u);
    EXPECT_EQ(info.Map().Lines()[3].Chips()[7], 1);
    // The stored form is a list of rows, read as [y][x], while the array has the column first.
    // Swapping the indices would read (3, 7), which is 0.
    EXPECT_EQ(info.Map().ToArray()[7][3], 1) << "indexed [x][y]";

    const auto bg =
        FromJson<MapBgInfo>(R"({"m_MapBgId": 12, "m_MapGridId": 3, "m_Attr": {"m_Lines": [)" + lines(false) + "]}}");
    EXPECT_EQ(bg.MapBgId(), 12);
    EXPECT_EQ(bg.MapGridId(), 3);
    MapManager map;
    map.Init(info, bg);
    EXPECT_EQ(map.GetMap(7, 3), Chip::Wall);
    EXPECT_EQ(map.GetAttr(7, 3), Attr::None);

    // A row with fewer cells than the map is wide fails the load instead of being read past its end.
    MapInfo shortRow = info;
    // The row is cut in a copy, from 10 cells to 9, so the stage loaded above stays whole.
    shortRow.m_Map.Lines()[5].Chips().resize(9);
    EXPECT_THROW(MapManager().Init(shortRow, bg), std::out_of_range);
}

// A legion that holds its post marks its cell costly and clears it again, by the cell or by its two coordinates; a
// cell off the map stands for its nearest one, as the attributes are read.
TEST(AreaFightMap, ACellMarkedCostlyByEitherFormIsClearedByEither) {
    // marked and reset are given as a caller would pass them and may lie off the map; cell is
    // where the mark is expected to land. (-3, 40) and (-1, 13) differ but both stand for (0, 12),
    // so the second clears the first.
    struct Case {
        const char* name;
        IVector2 marked;
        IVector2 reset;
        bool byCoordinates;
        IVector2 cell;
        bool cleared;
    };
    const Case cases[] = {
        {"by its cell", {5, 6}, {5, 6}, false, {5, 6}, true},
        {"by x and y", {5, 6}, {5, 6}, true, {5, 6}, true},
        {"another cell", {5, 6}, {5, 7}, true, {5, 6}, false},
        {"off the map", {-3, 40}, {-1, 13}, true, {0, 12}, true},
        {"beyond the last column", {12, 2}, {9, 2}, false, {9, 2}, true},
    };
    for (const Case& each : cases) {
        // Each case gets a fresh map, because a mark left by the case that resets another cell
        // would otherwise carry over.
        MapManager map;
        map.Init(RingedMap(), MapBgInfo());
        NavigationManager& navi = map.Navi();
        if (each.byCoordinates) {
            navi.SetDynamicAttribute(Attr::Throne, each.marked.x, each.marked.y);
        } else {
            navi.SetDynamicAttribute(Attr::Throne, each.marked);
        }
        ASSERT_EQ(navi.Node(each.cell.x, each.cell.y).Cost, 5) << each.name;
        if (each.byCoordinates) {
            navi.ResetDynamicAttribute(each.reset.x, each.reset.y);
        } else {
            navi.ResetDynamicAttribute(each.reset);
        }
        EXPECT_EQ(navi.GetMapAttr(each.cell.x, each.cell.y), each.cleared ? Attr::None : Attr::Throne) << each.name;
        // The attribute and the node's cost have to change together; a reset that restored just
        // the attribute would leave the cell at cost 5.
        EXPECT_EQ(navi.Node(each.cell.x, each.cell.y).Cost, each.cleared ? 0 : 5) << each.name;
    }
}

TEST(AreaFightMap, AStagesPartsAreNamedByTheirIds) {
    // Padding differs by kind: none for the stage and its background, four digits for the texture
    // and two for the grid.
    EXPECT_EQ(Global::Map::GetMapInfoName(3), "Map_3");
    EXPECT_EQ(Global::Map::GetMapBgName(12), "MapBg_12");
    EXPECT_EQ(Global::Map::GetMapBgTextureName(3), "afbg0003");
    EXPECT_EQ(Global::Map::GetMapGridName(1), "MapGrid01");
    MapBgInfo bg;
    bg.SetMapBgId(3);
    bg.SetMapGridId(1);
    // The bundle paths use the same padded names in lower case, so MapGrid01 appears as mapgrid01.
    EXPECT_THAT(bg.GetAssetBundles(),
                testing::ElementsAre("texture/areafightbg/afbg0003", "texture/areafightmapgrid/mapgrid01"));
}

} // namespace
} // namespace drevan
