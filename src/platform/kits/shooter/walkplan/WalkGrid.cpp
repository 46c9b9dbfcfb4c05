/*
 * Finds a walking route over a grid with A*, then drops the way points that a straight walk makes
 * needless. route turns both ends into cells, searches through stepAllowed and hands the chain of
 * cells to straighten, which tries shortcuts with straightWay. Heights come through ground, which
 * probes a cell once and keeps the answer in cells_, so later routes on the same grid reuse it and
 * do not notice a level that has changed.
 */
#include "platform/kits/shooter/walkplan/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <utility>

namespace rl {

// The lower limits keep indexOf from dividing by zero and leave at least one cell. cells_ is sized
// from columns_ and rows_, so it must stay declared after them.
WalkGrid::WalkGrid(glm::vec2 corner, float cellSize, int columns, int rows, GroundProbe probe, float climb)
    : corner_(corner), cellSize_(std::max(cellSize, 0.01f)), columns_(std::max(columns, 1)), rows_(std::max(rows, 1)),
      probe_(std::move(probe)), climb_(climb), cells_(static_cast<std::size_t>(columns_) * rows_) {}

std::optional<int> WalkGrid::indexOf(glm::vec2 at) const {
    // Floor, not a bare cast: a point 0.3 cells before the corner must give -1 and be refused,
    // where a cast would give 0.
    const int c = static_cast<int>(std::floor((at.x - corner_.x) / cellSize_));
    const int r = static_cast<int>(std::floor((at.y - corner_.y) / cellSize_));
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return std::nullopt;
    return r * columns_ + c;
}

glm::vec2 WalkGrid::centreOf(int index) const {
    // With 120 columns, index 125 is column 5 of row 1, so its centre lies 5.5 by 1.5 cells from
    // the corner.
    return corner_ + (glm::vec2(static_cast<float>(index % columns_), static_cast<float>(index / columns_)) + 0.5f) * cellSize_;
}

const std::optional<float>& WalkGrid::ground(int index) {
    Cell& cell = cells_[static_cast<std::size_t>(index)];
    if (!cell.probed) {
        // A separate flag, because an empty height is an answer too (shut) and must not be probed
        // again. Without a probe the ground is flat at 0.
        cell.probed = true;
        cell.ground = probe_ ? probe_(centreOf(index)) : std::optional<float>(0.0f);
    }
    return cell.ground;
}

bool WalkGrid::stepAllowed(int from, int to) {
    const std::optional<float>& a = ground(from);
    const std::optional<float>& b = ground(to);
    // The limit holds both ways: a drop higher than climb_ is refused just like a rise.
    return a && b && std::abs(*a - *b) <= climb_;
}

// Every cell under the leg between two centres can be walked in turn, along
// its middle and its two edges a body's half width to the sides.
bool WalkGrid::straightWay(int from, int to) {
    const glm::vec2 a = centreOf(from);
    const glm::vec2 b = centreOf(to);
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1e-4f) return true;
    const glm::vec2 side = glm::vec2(-(b.y - a.y), b.x - a.x) / length * (cellSize_ * 0.35f);
    // Samples lie about a tenth of a cell apart, so a leg of 5 cells takes about 50 on each of the
    // three lines.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (cellSize_ * 0.1f))));
    for (const glm::vec2 offset : {glm::vec2(0.0f), side, -side}) {
        // The side lines also begin inside `from`, since 0.35 of a cell is less than the half cell
        // to its border.
        int previous = from;
        for (int i = 1; i <= steps; ++i) {
            const std::optional<int> cell = indexOf(a + offset + (b - a) * (static_cast<float>(i) / steps));
            if (!cell) return false;
            if (*cell == previous) continue;
            if (!stepAllowed(previous, *cell)) return false;
            previous = *cell;
        }
    }
    return true;
}

std::vector<glm::vec2> WalkGrid::straighten(const std::vector<int>& cells) {
    std::vector<glm::vec2> way;
    std::size_t at = 0;
    while (at + 1 < cells.size()) {
        std::size_t next = at + 1;
        // Farthest cell first, so the longest clear leg wins. If none is clear the next cell in
        // the chain serves, as the search has already allowed that step.
        for (std::size_t far = cells.size() - 1; far > at + 1; --far) {
            if (straightWay(cells[at], cells[far])) {
                next = far;
                break;
            }
        }
        way.push_back(centreOf(cells[next]));
        at = next;
    }
    return way;
}

std::vector<glm::vec2> WalkGrid::route(glm::vec2 from, glm::vec2 to, int maxCells) {
    const std::optional<int> start = indexOf(from);
    const std::optional<int> goal = indexOf(to);
    if (!start || !goal || !ground(*start) || !ground(*goal)) return {};
    // Not an empty list, which would mean that no way was found.
    if (*start == *goal) return {centreOf(*goal)};

    // A* over the eight neighbours, diagonals only where both sides are open (no corner cutting).
    const std::size_t count = cells_.size();
    std::vector<float> cost(count, INFINITY);
    std::vector<int> cameFrom(count, -1);
    std::vector<bool> closed(count, false);
    const glm::vec2 goalAt = centreOf(*goal);
    auto estimate = [&](int i) {
        // Distance in cells with no obstacles: 5 across and 2 down gives 5 + 0.41 * 2 = 5.83, the
        // same as 3 straight steps and 2 diagonal ones. It never exceeds the true cost, so the
        // first time the goal is taken its path is the shortest.
        const glm::vec2 d = glm::abs(centreOf(i) - goalAt) / cellSize_;
        return std::max(d.x, d.y) + (std::sqrt(2.0f) - 1.0f) * std::min(d.x, d.y);
    };
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(*start)] = 0.0f;
    open.push({estimate(*start), *start});
    int looked = 0;
    while (!open.empty() && looked < maxCells) {
        const int here = open.top().second;
        open.pop();
        // A cell is pushed again when a cheaper way to it turns up; the older entries are dropped
        // here and do not count toward maxCells.
        if (closed[static_cast<std::size_t>(here)]) continue;
        closed[static_cast<std::size_t>(here)] = true;
        ++looked;
        if (here == *goal) {
            std::vector<int> cells;
            // The start keeps cameFrom -1, which ends the walk back.
            for (int i = here; i >= 0; i = cameFrom[static_cast<std::size_t>(i)]) cells.push_back(i);
            std::reverse(cells.begin(), cells.end());
            return straighten(cells);
        }
        const int c = here % columns_;
        const int r = here / columns_;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if ((dc == 0 && dr == 0) || c + dc < 0 || r + dr < 0 || c + dc >= columns_ || r + dr >= rows_) continue;
                const int next = (r + dr) * columns_ + c + dc;
                if (closed[static_cast<std::size_t>(next)] || !stepAllowed(here, next)) continue;
                if (dc != 0 && dr != 0 &&
                    (!stepAllowed(here, r * columns_ + c + dc) || !stepAllowed(here, (r + dr) * columns_ + c))) {
                    continue;
                }
                const float through = cost[static_cast<std::size_t>(here)] + (dc != 0 && dr != 0 ? std::sqrt(2.0f) : 1.0f);
                if (through < cost[static_cast<std::size_t>(next)]) {
                    cost[static_cast<std::size_t>(next)] = through;
                    cameFrom[static_cast<std::size_t>(next)] = here;
                    open.push({through + estimate(next), next});
                }
            }
        }
    }
    return {};
}

} // namespace rl
