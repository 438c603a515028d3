/*
 * Holds the cells of a stage and answers what stands on them, how a circle may move among the
 * walls and which route leads from cell to cell. MapManager::Init copies the records, numbers the
 * deployment cells and only then builds the NavigationManager, which reads the finished map back
 * through IMapManager. The navigation nodes keep their own copy of the chips, costs and links, so
 * a changed attribute must reach both the map and its node. Route requests pass from
 * FindNavigationRoute to AStar, which leaves its result in m_Path.
 */
#include "areafight/map/map_manager.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace drevan::AreaFight {

using namespace Global::Map;

namespace {

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A vector too short to have a usable direction gives zero, which avoids dividing by nearly
// nothing.
Vec2 NormalizeVector(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0, 0);
}

} // namespace

// The route search.

void AStarNode::Reset() {
    // Clears only what a search leaves behind. Cost and Connections belong to the graph and must
    // survive, and HScore is written again before a search uses it.
    IsClosed = false;
    IsOpen = false;
    Parent = nullptr;
    FScore = 0;
    GScore = 0;
}

int AStar::CompareNodesByFScore(const AStarNode& x, const AStarNode& y) {
    return x.FScore > y.FScore ? 1 : x.FScore < y.FScore ? -1 : 0;
}

float AStar::DistanceBetweenNodes(const AStarNode& a, const AStarNode& b) {
    const int dx = a.X - b.X;
    const int dy = a.Y - b.Y;
    return std::sqrt(float(dx * dx + dy * dy));
}

void AStar::ResetNodes() {
    for (AStarNode* node : Nodes) {
        node->Reset();
    }
}

// A* over the linked nodes. On success m_Path runs from the end back to the start, both included,
// because it is gathered by following Parent; equal start and end give a path of one node. On
// failure it stays empty.
bool AStar::FindPath(AStarNode& start, AStarNode& end) {
    ResetNodes();
    m_Path.clear();
    _open.assign(1, &start);
    start.IsOpen = true;
    start.GScore = 0;
    // The start's FScore stays at 0, which does not matter: it is alone in the list and is taken
    // first whatever its score.
    start.HScore = DistanceBetweenNodes(start, end);
    const auto update = [&end](AStarNode& node, AStarNode& parent, float g) {
        node.Parent = &parent;
        node.GScore = g;
        node.HScore = DistanceBetweenNodes(node, end);
        node.FScore = node.HScore + node.GScore;
    };
    while (!_open.empty()) {
        // Stable, so that equal scores keep their order in the list, where new cells join at the end, and every run
        // takes the same one.
        std::ranges::stable_sort(_open, FScoreComparison);
        AStarNode& current = *_open.front();
        _open.erase(_open.begin());
        current.IsOpen = false;
        current.IsClosed = true;
        if (&current == &end) {
            for (AStarNode* node = &end; node; node = node->Parent) {
                m_Path.push_back(node);
            }
            return true;
        }
        for (AStarNode* neighbour : current.Connections) {
            // A closed node is never reopened. The estimate is the straight distance, and a step
            // costs at least its own length while costs are not negative, so the first time a node
            // is closed its route is already the cheapest.
            if (neighbour->IsClosed) {
                continue;
            }
            // The cost is paid on entering a cell, so the start's own cost never counts. With a
            // cost of 5, a straight step comes to 6 and a diagonal one to about 6.41.
            const float g = current.GScore + DistanceBetweenNodes(current, *neighbour) + neighbour->Cost;
            if (!neighbour->IsOpen) {
                _open.push_back(neighbour);
                neighbour->IsOpen = true;
                update(*neighbour, current, g);
            } else if (g < neighbour->GScore) {
                // A cheaper way to a node that is still waiting replaces its parent and scores;
                // the next sort moves it to its new place.
                update(*neighbour, current, g);
            }
        }
    }
    return false;
}

// The graph.

void NavigationManager::Init(IMapManager& map) {
    // Only the address is kept, so the map has to outlive this manager. Starting from a fresh
    // AStar keeps a second Init from listing the nodes twice.
    m_MapManager = &map;
    m_AStarAlgorithm = AStar();
    for (int x = 0; x < NUM_MAPCHIP_X; ++x) {
        for (int y = 0; y < NUM_MAPCHIP_Y; ++y) {
            AStarNode& node = Node(x, y);
            node = AStarNode();
            m_AStarAlgorithm.Nodes.push_back(&node);
            node.X = x;
            node.Y = y;
            node.Chip = map.GetMap(x, y);
            UpdateMapMoveCost(x, y);
        }
    }
    // Linking needs a pass of its own: the first one replaces every node and would wipe links made
    // earlier.
    for (int x = 0; x < NUM_MAPCHIP_X; ++x) {
        for (int y = 0; y < NUM_MAPCHIP_Y; ++y) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The nine targets include the cell itself. FindPath passes over that link,
                    // since a node is closed before its neighbours are read.
                    Connect(x, y, x + dx, y + dy);
                }
            }
        }
    }
}

// The node's cost is a copy, so this has to run again whenever the cell's attribute changes.
void NavigationManager::UpdateMapMoveCost(int x, int y) {
    Node(x, y).Cost = float(m_MapManager->GetMoveCost(x, y));
}

// Adds a link in one direction only; the way back is added when Init comes to the other cell.
bool NavigationManager::Connect(int x, int y, int tx, int ty) {
    const auto onMap = [](int cx, int cy) { return cx >= 0 && cx < NUM_MAPCHIP_X && cy >= 0 && cy < NUM_MAPCHIP_Y; };
    if (!onMap(x, y) || !onMap(tx, ty) || m_MapManager->IsHit({x, y}) || m_MapManager->IsHit({tx, ty})) {
        return false;
    }
    // A diagonal step must not cut a wall's corner: going from (2, 2) to (3, 3) needs both (2, 3)
    // and (3, 2) free.
    if (x != tx && y != ty && (m_MapManager->IsHit({x, ty}) || m_MapManager->IsHit({tx, y}))) {
        return false;
    }
    Node(x, y).Connections.push_back(&Node(tx, ty));
    return true;
}

Chip NavigationManager::GetMapchip(int x, int y) const {
    return m_MapManager->GetMap(x, y);
}

Attr NavigationManager::GetMapAttr(int x, int y) const {
    return m_MapManager->GetAttr(x, y);
}

void NavigationManager::SetDynamicAttribute(Attr attr, IVector2 cell) {
    m_MapManager->OverrideAttr(attr, cell.x, cell.y);
    // Clamped in the same way as MapManager::OverrideAttr, so the cost is refreshed for the very
    // cell that was written: (12, 3) changes (9, 3) in both places.
    const int x = std::clamp(cell.x, 0, NUM_MAPCHIP_X - 1);
    const int y = std::clamp(cell.y, 0, NUM_MAPCHIP_Y - 1);
    UpdateMapMoveCost(x, y);
}

// Sets the cell to None, whatever attribute the stage's record gave it.
void NavigationManager::ResetDynamicAttribute(int x, int y) {
    SetDynamicAttribute(Attr::None, {x, y});
}

// Walks the cells between two points and fails at the first that is a wall or too costly to pass
// through. `blocking` is written only on failure.
bool NavigationManager::IsMovableNavigationDirect(int x0, int y0, int x1, int y1, IVector2& blocking) const {
    const IMapManager& map = *m_MapManager;
    const auto wall = [&map](int x, int y) { return map.IsHit({x, y}); };
    const auto heavy = [&map](int x, int y) { return AttrExtension::IsHeavyMoveAttr(map.GetAttr(x, y)); };
    const auto stop = [&blocking](int x, int y) {
        blocking = {x, y};
        return false;
    };
    const int sx = x1 - x0 >= 0 ? 1 : -1;
    const int sy = y1 - y0 >= 0 ? 1 : -1;

    // Along a column or a row: the ends are never too costly.
    const auto straight = [&](bool alongY) {
        const int from = alongY ? y0 : x0;
        const int to = alongY ? y1 : x1;
        const int step = alongY ? sy : sx;
        const auto cell = [&](int i) { return alongY ? IVector2(x0, i) : IVector2(i, y0); };
        // The end is tested before the loop leaves, so a wall at either end blocks as well.
        for (int i = from;; i += step) {
            if (wall(cell(i).x, cell(i).y)) {
                return stop(cell(i).x, cell(i).y);
            }
            if (i == to) {
                break;
            }
        }
        // Neighbours have nothing between them. Equal ends must return here too, because the loop
        // below would start one past `to` and never meet it.
        if (std::abs(to - from) < 2) {
            return true;
        }
        for (int i = from + step; i != to; i += step) {
            if (heavy(cell(i).x, cell(i).y)) {
                return stop(cell(i).x, cell(i).y);
            }
        }
        return true;
    };
    if (x0 == x1) {
        return straight(true);
    }
    if (y0 == y1) {
        return straight(false);
    }

    // A slope: the leading axis steps, the other follows when the error reaches a half.
    const bool xLeads = std::abs(y1 - y0) < std::abs(x1 - x0);
    const int lead0 = xLeads ? x0 : y0;
    const int lead1 = xLeads ? x1 : y1;
    const int leadStep = xLeads ? sx : sy;
    const int sideStep = xLeads ? sy : sx;
    const int side1 = xLeads ? y1 : x1;
    // The longer axis leads, so the slope lies above 0 and at most at 1, and one side step for
    // each lead step is enough.
    const float slope = xLeads ? std::abs(float(y1 - y0) / float(x1 - x0)) : std::abs(float(x1 - x0) / float(y1 - y0));
    float error = 0;
    int side = xLeads ? y0 : x0;
    const auto cellX = [&](int lead, int s) { return xLeads ? lead : s; };
    const auto cellY = [&](int lead, int s) { return xLeads ? s : lead; };
    for (int lead = lead0;; lead += leadStep) {
        if (wall(cellX(lead, side), cellY(lead, side))) {
            return stop(cellX(lead, side), cellY(lead, side));
        }
        if (lead != lead0 && heavy(cellX(lead, side), cellY(lead, side))) {
            return stop(cellX(lead, side), cellY(lead, side));
        }
        error += slope;
        // From (0, 0) to (4, 2) the slope is 0.5, so the side step already comes at x = 0, and (0,
        // 1) is tested before (1, 1).
        if (error >= 0.5f) {
            side += sideStep;
            if (wall(cellX(lead, side), cellY(lead, side))) {
                return stop(cellX(lead, side), cellY(lead, side));
            }
            if (lead != lead1 && side != side1 && heavy(cellX(lead, side), cellY(lead, side))) {
                return stop(cellX(lead, side), cellY(lead, side));
            }
            error -= 1;
        }
        if (lead == lead1) {
            return true;
        }
    }
}

// For field positions: both are floored to their cells, and the blocking cell is dropped.
bool NavigationManager::IsMovableNavigationDirect(Vec2 start, Vec2 end) const {
    const IVector2 from = ToIntPosition(start);
    const IVector2 to = ToIntPosition(end);
    IVector2 blocking;
    return IsMovableNavigationDirect(from.x, from.y, to.x, to.y, blocking);
}

bool NavigationManager::FindNavigationRoute(int x0, int y0, int x1, int y1) {
    // Clears the last route first, so that a request refused below does not leave an old one to be
    // followed.
    m_AStarAlgorithm.ResetPath();
    const auto onMap = [](int x, int y) { return x >= 0 && x < NUM_MAPCHIP_X && y >= 0 && y < NUM_MAPCHIP_Y; };
    // A start inside a wall needs no test of its own: Connect gave that node no links, so the
    // search ends without a route.
    if (!onMap(x0, y0) || !onMap(x1, y1) || m_MapManager->IsHit({x1, y1})) {
        return false;
    }
    return m_AStarAlgorithm.FindPath(Node(x0, y0), Node(x1, y1));
}

// The map.

void MapManager::Init(const MapInfo& mapInfo, const MapBgInfo& mapBgInfo) {
    ClearCond = mapInfo.ClearCond();
    DefeatCond = mapInfo.DefeatCond();
    _map = mapInfo.Map().ToArray();
    _attr = mapBgInfo.Attr().ToArray();
    // Has to come before the navigation is built, since each node copies its chip from the map.
    InitMapping();
    _navi = std::make_unique<NavigationManager>();
    _navi->Init(*this);
}

// Numbers the plain DeployFloor cells row by row from the top: the first six become DeployFloor1
// to DeployFloor6, 17 to 22, and further ones turn into Floor. Cells that the record has already
// numbered are left alone and not counted.
void MapManager::InitMapping() {
    int numbered = 0;
    for (int y = 0; y < NUM_MAPCHIP_Y; ++y) {
        for (int x = 0; x < NUM_MAPCHIP_X; ++x) {
            if (_map[x][y] == int(Chip::DeployFloor)) {
                _map[x][y] = numbered < 6 ? int(Chip::DeployFloor1) + numbered : int(Chip::Floor);
                ++numbered;
            }
        }
    }
}

// Outside the map the answer is Outer, which is not a wall; callers can therefore probe neighbours
// without checking bounds first.
Chip MapManager::GetMap(int x, int y, const Grid& grid) {
    if (x < 0 || y < 0 || x >= NUM_MAPCHIP_X || y >= NUM_MAPCHIP_Y) {
        return Chip::Outer;
    }
    return Chip(grid[size_t(x)][size_t(y)]);
}

// Packs the eight neighbours into bits, row by row, with the first one highest: the upper left is
// 128, the upper right 32 and the lower right 1. A hit on the right alone gives 8.
int MapManager::GetHits(int x, int y) const {
    int hits = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                hits = hits << 1 | (IsHit(x + dx, y + dy) ? 1 : 0);
            }
        }
    }
    return hits;
}

namespace {

// Finds the two cells whose middles lie on either side of the coordinate. At 100 the cell is 1
// with an offset of 26, giving 0 and 1; at 120 the offset of 46 is past the half of 37, giving 1
// and 2. At the field's edges both ends name the same cell. The coordinate has to lie on the
// field, as only the neighbour is clamped.
void RangeOf(float coordinate, int last, int& low, int& high) {
    const int p = FloorToInt(coordinate);
    const int c = p / SIZE_MAPCELL;
    if (p - SIZE_MAPCELL * c > HSIZE_MAPCELL) {
        low = c;
        high = std::min(c + 1, last);
    } else {
        low = std::max(c - 1, 0);
        high = c;
    }
}

} // namespace

void MapManager::ToIntPositionRangeX(float coordinate, int& low, int& high) {
    RangeOf(coordinate, NUM_MAPCHIP_X - 1, low, high);
}

void MapManager::ToIntPositionRangeY(float coordinate, int& low, int& high) {
    RangeOf(coordinate, NUM_MAPCHIP_Y - 1, low, high);
}

// Off the map this reads the nearest edge cell, unlike GetMap, which answers Outer.
Attr MapManager::GetAttr(int x, int y) const {
    return Global::Map::Attr(
        _attr[size_t(std::clamp(x, 0, NUM_MAPCHIP_X - 1))][size_t(std::clamp(y, 0, NUM_MAPCHIP_Y - 1))]);
}

// Changes the map alone. NavigationManager::SetDynamicAttribute also refreshes the node's cost,
// which routes depend on.
void MapManager::OverrideAttr(Global::Map::Attr attr, int x, int y) {
    _attr[size_t(std::clamp(x, 0, NUM_MAPCHIP_X - 1))][size_t(std::clamp(y, 0, NUM_MAPCHIP_Y - 1))] = int(attr);
}

float MapManager::GetAttrBilinear(Vec2 position, Global::Map::Attr attr) const {
    const float u = position.x / SIZE_MAPCELL;
    const float v = position.y / SIZE_MAPCELL;
    const int i = FloorToInt(u);
    const int j = FloorToInt(v);
    const int bit = 1 << int(attr);
    const auto weight = [&](int x, int y) { return (int(GetAttr(x, y)) & bit) == bit ? 1.0f : 0.0f; };
    // The fractions blend a cell with its right and lower neighbours, counted from its upper left
    // corner: at x = 111, u is 1.5 and columns 1 and 2 count equally. On the last column or row
    // the neighbour is the cell itself, by the clamp in GetAttr.
    const float fu = u - float(i);
    const float fv = v - float(j);
    const float top = Mix(weight(i, j), weight(i + 1, j), fu);
    const float bottom = Mix(weight(i, j + 1), weight(i + 1, j + 1), fu);
    return Mix(top, bottom, fv);
}

// Plain Enter cells serve every id and numbered ones only their own: id 2 collects the chips 24
// and 26, in rows from the top.
std::vector<IVector2> MapManager::GetEnterPositions(int enterId) const {
    std::vector<IVector2> cells;
    for (int y = 0; y < NUM_MAPCHIP_Y; ++y) {
        for (int x = 0; x < NUM_MAPCHIP_X; ++x) {
            const int chip = _map[x][y];
            if (chip == int(Chip::Enter) || chip == int(Chip::Enter) + enterId) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

namespace {

/// The points where the segment crosses the circle, as their parameters along it, in the order tried.
template <class Found>
void CrossLineAndCircle(Vec2 p0, Vec2 p1, Vec2 center, float radius, Found&& found) {
    // Solves |f + t * d| = radius as a quadratic in t. For (0, 0) to (10, 0) and a circle of
    // radius 3 about (5, 0), a = 100, b = -100 and c = 16, so the root is 60 and t is 0.2 and 0.8.
    const Vec2 d = p1 - p0;
    const Vec2 f = p0 - center;
    const float a = d.x * d.x + d.y * d.y;
    const float b = 2 * (d.x * f.x + d.y * f.y);
    const float c = f.x * f.x + f.y * f.y - radius * radius;
    const float disc = b * b - 4 * a * c;
    if (disc < 0) {
        return;
    }
    const auto add = [&](float t) {
        if (t >= 0 && t <= 1) {
            found(t);
        }
    };
    // A segment without length also ends up here; 0 / 0 is not a number, fails the range test in
    // `add`, and nothing is found.
    if (disc == 0) {
        add(-b / (2 * a));
        return;
    }
    const float root = std::sqrt(disc);
    add((-b - root) / (2 * a));
    add((-b + root) / (2 * a));
}

} // namespace

std::vector<Vec2> MapManager::GetCrossLineAndCircle(Vec2 p0, Vec2 p1, Vec2 center, float radius) {
    std::vector<Vec2> points;
    CrossLineAndCircle(p0, p1, center, radius, [&](float t) { points.push_back(p0 + (p1 - p0) * t); });
    return points;
}

// Only the outline counts: a segment wholly inside the circle does not cross it.
bool MapManager::IsCrossLineAndCircle(Vec2 p0, Vec2 p1, Vec2 center, float radius) {
    bool crosses = false;
    CrossLineAndCircle(p0, p1, center, radius, [&](float) { crosses = true; });
    return crosses;
}

// Returns the shift that takes a circle out of the walls it overlaps, or zero where it touches
// none. Sides push along one axis, and the strongest push on each axis is kept rather than summed,
// so two walls in a row do not push twice as far.
Vec2 MapManager::IsHitCircle(Vec2 position, float radius) const {
    const float px = position.x;
    const float py = position.y;
    Vec2 push(0, 0);
    const int xFrom = FloorToInt((px - radius) / SIZE_MAPCELL);
    const int xTo = FloorToInt((px + radius) / SIZE_MAPCELL);
    const int yFrom = FloorToInt((py - radius) / SIZE_MAPCELL);
    const int yTo = FloorToInt((py + radius) / SIZE_MAPCELL);
    for (int j = yFrom; j <= yTo; ++j) {
        for (int i = xFrom; i <= xTo; ++i) {
            if (GetMap(i, j) != Chip::Wall) {
                continue;
            }
            // A side or corner takes part only if the cells next to it are open. Edges between
            // adjoining walls are left out, so a circle sliding along them does not catch on the
            // seams.
            const auto open = [this](int x, int y) { return GetMap(x, y) != Chip::Wall; };
            const float x0 = float(SIZE_MAPCELL * i);
            const float x1 = float(SIZE_MAPCELL * i + SIZE_MAPCELL);
            const float y0 = float(SIZE_MAPCELL * j);
            const float y1 = float(SIZE_MAPCELL * j + SIZE_MAPCELL);

            // A corner that applies settles the whole push.
            const auto corner = [&](Vec2 point) -> std::optional<Vec2> {
                const Vec2 v = position - point;
                const float dist = Length(v);
                if (dist > radius) {
                    return std::nullopt;
                }
                // Pushes straight away from the corner: at an offset of (-3, -4) and a radius of
                // 10 the distance is 5, and the push is (-3, -4). Exactly on the corner there is
                // no direction, so the result is zero, yet still settled.
                return dist == 0 ? Vec2(0, 0) : NormalizeVector(v) * (radius - dist);
            };
            std::optional<Vec2> settled;
            if (px <= x0 && py <= y0 && open(i - 1, j) && open(i, j - 1)) {
                settled = corner({x0, y0});
            } else if (px >= x1 && py <= y0 && open(i + 1, j) && open(i, j - 1)) {
                settled = corner({x1, y0});
            } else if (py >= y1 && px <= x0 && open(i - 1, j) && open(i, j + 1)) {
                settled = corner({x0, y1});
            } else if (py >= y1 && px >= x1 && open(i + 1, j) && open(i, j + 1)) {
                settled = corner({x1, y1});
            }
            // A corner out of the circle's reach settles nothing: the circle lies wholly off this cell then, and the
            // walls after it still push.
            if (settled) {
                return *settled;
            }

            if (px <= x0 && open(i - 1, j) && IsCrossLineAndCircle({x0, y0}, {x0, y1}, position, radius)) {
                // With a radius of 20, a centre at 130 and the wall's side at 148, the circle
                // reaches 150 and the push is -2.
                if (std::abs(push.x) < (px + radius) - x0) {
                    push.x = x0 - (px + radius);
                }
            }
            if (px >= x1 && open(i + 1, j) && IsCrossLineAndCircle({x1, y0}, {x1, y1}, position, radius)) {
                const float candidate = x1 - (px - radius);
                if (candidate > std::abs(push.x)) {
                    push.x = candidate;
                }
            }
            if (py <= y0 && open(i, j - 1) && IsCrossLineAndCircle({x0, y0}, {x1, y0}, position, radius)) {
                if (std::abs(push.y) < (py + radius) - y0) {
                    push.y = y0 - (py + radius);
                }
            }
            if (py >= y1 && open(i, j + 1) && IsCrossLineAndCircle({x0, y1}, {x1, y1}, position, radius)) {
                const float candidate = y1 - (py - radius);
                if (candidate > std::abs(push.y)) {
                    push.y = candidate;
                }
            }
        }
    }
    return push;
}

Vec2 MapManager::MoveCircle(Vec2 position, Vec2 move, float radius) const {
    // Short steps matter because IsHitCircle finds no push once the centre is strictly inside a
    // wall cell. A move of 60 gives 2 + 1 = 3 steps of 20. A zero move still makes one step, so a
    // circle that already overlaps a wall is pushed out.
    const int steps = FloorToInt(Length(move) / DIV_MOVEMENT) + 1;
    const Vec2 step = move / float(steps);
    Vec2 total(0, 0);
    for (int n = 0; n < steps; ++n) {
        total += step;
        // The push joins the total before the next step, which therefore starts from the corrected
        // place; this lets a slanting move slide along a wall. The result is the displacement, not
        // the new position.
        total += IsHitCircle(position + total, radius);
    }
    return total;
}

} // namespace drevan::AreaFight
