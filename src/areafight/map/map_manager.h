#pragma once

#include "areafight/map/map_info.h"

#include <memory>

namespace drevan::AreaFight {

class NavigationManager;

/// A loaded map as the legions and its route graph see it: what lies in a cell, what crossing it costs, and moves.
class IMapManager {
public:
    virtual ~IMapManager() = default;
    /// The chips, indexed [x][y].
    virtual const MapArray::Grid& Map() const = 0;
    virtual void OverrideAttr(Global::Map::Attr attr, int x, int y) = 0;
    virtual Global::Map::Chip GetMap(int x, int y) const = 0;
    virtual Global::Map::Attr GetAttr(int x, int y) const = 0;
    virtual int GetMoveCost(int x, int y) const = 0;
    virtual bool IsHit(IVector2 cell) const = 0;
    virtual NavigationManager& Navi() = 0;
    virtual Vec2 MoveCircle(Vec2 position, Vec2 move, float radius) const = 0;
};

/// The cell of a map as the route search sees it.
struct AStarNode {
    bool IsClosed = false;
    float GScore = 0;
    float HScore = 0;
    float FScore = 0;
    /// On top of the distance, to enter the cell.
    float Cost = 0;
    int X = 0;
    int Y = 0;
    Global::Map::Chip Chip{};
    AStarNode* Parent = nullptr;
    std::vector<AStarNode*> Connections;
    /// Whether it waits in the open list of the running search.
    bool IsOpen = false;

    void Reset();
};

/// A* over the nodes of one map. Among open nodes of equal score the one that stands first in the open list is taken.
class AStar {
public:
    static int CompareNodesByFScore(const AStarNode& x, const AStarNode& y);
    /// The order of the open list: lowest score first.
    static bool FScoreComparison(const AStarNode* x, const AStarNode* y) { return CompareNodesByFScore(*x, *y) < 0; }

    /// Every node of the map. Each search starts by resetting them, so that nothing of the last one is left.
    std::vector<AStarNode*> Nodes;
    void ResetNodes();
    /// The destination first, the start last; empty when the last search found none.
    const std::vector<AStarNode*>& Path() const { return m_Path; }
    void ResetPath() { m_Path.clear(); }
    bool FindPath(AStarNode& start, AStarNode& end);
    static float DistanceBetweenNodes(const AStarNode& a, const AStarNode& b);

private:
    std::vector<AStarNode*> m_Path;
    std::vector<AStarNode*> _open;
};

/// The cells of a map as a graph, and the two questions that the legions ask of it. Its nodes point at each other, so
/// it stays where it was made.
class NavigationManager {
public:
    NavigationManager() = default;
    NavigationManager(const NavigationManager&) = delete;
    NavigationManager& operator=(const NavigationManager&) = delete;

    void Init(IMapManager& map);
    void UpdateMapMoveCost(int x, int y);
    bool Connect(int x, int y, int tx, int ty);
    Global::Map::Chip GetMapchip(int x, int y) const;
    Global::Map::Attr GetMapAttr(int x, int y) const;
    /// A cell off the map marks its nearest one.
    void SetDynamicAttribute(Global::Map::Attr attr, IVector2 cell);
    void SetDynamicAttribute(Global::Map::Attr attr, int x, int y) { SetDynamicAttribute(attr, {x, y}); }
    void ResetDynamicAttribute(int x, int y);
    void ResetDynamicAttribute(IVector2 cell) { ResetDynamicAttribute(cell.x, cell.y); }
    /// Whether the straight walk of cells meets no wall, nor a costly cell between its ends.
    bool IsMovableNavigationDirect(int x0, int y0, int x1, int y1, IVector2& blocking) const;
    bool IsMovableNavigationDirect(Vec2 start, Vec2 end) const;
    bool FindNavigationRoute(int x0, int y0, int x1, int y1);
    bool FindNavigationRoute(IVector2 start, IVector2 end) {
        return FindNavigationRoute(start.x, start.y, end.x, end.y);
    }
    /// Between the cells of two field positions.
    bool FindNavigationRoute(Vec2 start, Vec2 end) {
        return FindNavigationRoute(Global::Map::ToIntPosition(start), Global::Map::ToIntPosition(end));
    }
    const std::vector<AStarNode*>& Path() const { return m_AStarAlgorithm.Path(); }
    AStarNode& Node(int x, int y) { return m_AStarNodes[size_t(x)][size_t(y)]; }

private:
    AStar m_AStarAlgorithm;
    std::array<std::array<AStarNode, Global::Map::NUM_MAPCHIP_Y>, Global::Map::NUM_MAPCHIP_X> m_AStarNodes{};
    IMapManager* m_MapManager = nullptr;
};

/// A loaded map: what lies in each cell, which cells cost more to cross, and circles that slide along the walls.
class MapManager final : public IMapManager {
public:
    using Chip = Global::Map::Chip;
    using Grid = MapArray::Grid;

    // Its route graph refers back to it.
    MapManager() = default;
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    /// Throws without a map.
    void Init(const MapInfo& mapInfo, const MapBgInfo& mapBgInfo);
    void InitMapping();

    const Grid& Map() const override { return _map; }
    /// The attributes, indexed [x][y]; they change while legions hold their cells.
    const Grid& Attr() const { return _attr; }

    static Chip GetMap(int x, int y, const Grid& grid);
    /// `Outer` off the map.
    Chip GetMap(int x, int y) const override { return GetMap(x, y, _map); }
    Chip GetMap(IVector2 cell) const { return GetMap(cell.x, cell.y); }
    Chip GetMap(Vec2 position) const { return GetMap(Global::Map::ToIntPosition(position)); }
    static bool IsHit(Chip chip) { return ChipExtension::IsDismovableChip(chip); }
    static bool IsHit(int x, int y, const Grid& grid) { return IsHit(GetMap(x, y, grid)); }
    bool IsHit(int x, int y) const { return IsHit(GetMap(x, y)); }
    bool IsHit(IVector2 cell) const override { return IsHit(cell.x, cell.y); }
    bool IsHit(Vec2 position) const { return IsHit(Global::Map::ToIntPosition(position)); }
    static bool IsEnter(Chip chip) { return int(chip) >= 24 && int(chip) <= 30; }
    static bool IsPut(Chip chip) { return int(chip) >= 16 && int(chip) <= 22; }
    static bool IsFloor(Chip chip) { return chip != Chip::Wall && chip != Chip::Outer; }
    static bool IsWall(Chip chip) { return chip == Chip::Wall || chip == Chip::Outer; }
    static bool IsOutside(Chip chip) { return chip == Chip::Outer; }
    /// A bit for each neighbour that is a wall, the upper left one highest.
    int GetHits(int x, int y) const;
    static void ToIntPositionRangeX(float coordinate, int& low, int& high);
    static void ToIntPositionRangeY(float coordinate, int& low, int& high);

    /// Coordinates off the map read and write its nearest cell.
    Global::Map::Attr GetAttr(int x, int y) const override;
    Global::Map::Attr GetAttr(IVector2 cell) const { return GetAttr(cell.x, cell.y); }
    Global::Map::Attr GetAttr(Vec2 position) const { return GetAttr(Global::Map::ToIntPosition(position)); }
    void OverrideAttr(Global::Map::Attr attr, int x, int y) override;
    int GetMoveCost(int x, int y) const override { return Global::Map::GetMapCost(GetAttr(x, y)); }
    float GetAttrBilinear(Vec2 position, Global::Map::Attr attr) const;
    std::vector<IVector2> GetEnterPositions(int enterId) const;

    /// The move that a circle can make of `move`: taken in steps of at most 24, each pushed out of the walls.
    Vec2 MoveCircle(Vec2 position, Vec2 move, float radius) const override;
    /// What frees a circle from the walls.
    Vec2 IsHitCircle(Vec2 position, float radius) const;
    static std::vector<Vec2> GetCrossLineAndCircle(Vec2 p0, Vec2 p1, Vec2 center, float radius);
    /// Whether that list would hold a point; it makes none.
    static bool IsCrossLineAndCircle(Vec2 p0, Vec2 p1, Vec2 center, float radius);

    NavigationManager& Navi() override { return *_navi; }

    int MapId = 0;
    Global::Map::ClearCond ClearCond{};
    Global::Map::DefeatCond DefeatCond{};

private:
    Grid _map{};
    Grid _attr{};
    std::unique_ptr<NavigationManager> _navi;
};

} // namespace drevan::AreaFight
