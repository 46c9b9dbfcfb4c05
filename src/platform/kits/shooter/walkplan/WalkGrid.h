#pragma once
// A way on foot across a level, found on a square grid laid over the ground:
// each cell either stands on ground at some height or is shut (a wall, a
// crate, a tree). A step between neighbours is allowed when the ground
// differs by no more than a climbable step, so the top of a wall is an island
// and a gate in it is the way through.
//
//   WalkGrid grid(origin, 1.0f, 120, 120, [&](glm::vec2 at) { return probeGround(at); });
//   std::vector<glm::vec2> way = grid.route(from, to); // empty: no way found
//
// Cells are looked at only as the search reaches them, so a short way costs
// little however big the grid is.
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace rl {

class WalkGrid {
public:
    // The ground's height at a point on the map (x, z), or nothing where a body cannot stand.
    using GroundProbe = std::function<std::optional<float>(glm::vec2)>;

    WalkGrid(glm::vec2 corner, float cellSize, int columns, int rows, GroundProbe probe, float climb = 0.55f);

    // Cell centres from the one after `from`'s to `to`'s, straightened where a
    // line of free cells allows; empty when no way is found within maxCells
    // looked at (or either end is off the grid or shut).
    std::vector<glm::vec2> route(glm::vec2 from, glm::vec2 to, int maxCells = 20000);

private:
    struct Cell {
        bool probed = false;
        std::optional<float> ground;
    };
    std::optional<int> indexOf(glm::vec2 at) const;
    glm::vec2 centreOf(int index) const;
    const std::optional<float>& ground(int index);
    bool stepAllowed(int from, int to);
    bool straightWay(int from, int to);
    std::vector<glm::vec2> straighten(const std::vector<int>& cells);

    glm::vec2 corner_;
    float cellSize_;
    int columns_;
    int rows_;
    GroundProbe probe_;
    float climb_;
    std::vector<Cell> cells_;
};

} // namespace rl
