#include "levelplay/scenery/BuildingLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

namespace ridgeline {

namespace {

using rl::MeshShape;

constexpr float kWall = 0.3f;  // an open building's wall thickness
constexpr float kFrame = 0.1f; // window and door frame bars

enum class Side { Front, Back, Right, Left };
constexpr Side kSides[] = {Side::Front, Side::Back, Side::Right, Side::Left};
const char* sideName(Side s) {
    switch (s) {
    case Side::Front: return "Front";
    case Side::Back: return "Back";
    case Side::Right: return "Right";
    case Side::Left: return "Left";
    }
    return "";
}

// Walks a side's outer face: u along it from its left end (seen from outside),
// y up, `out` away from the building.
struct Face {
    Side side;
    glm::vec3 half;

    float length() const { return side == Side::Front || side == Side::Back ? half.x * 2.0f : half.z * 2.0f; }
    glm::vec3 at(float u, float y, float out) const {
        switch (side) {
        case Side::Front: return {-half.x + u, y, half.z + out};
        case Side::Back: return {half.x - u, y, -half.z - out};
        case Side::Right: return {half.x + out, y, half.z - u};
        case Side::Left: return {-half.x - out, y, -half.z + u};
        }
        return {};
    }
    // A box `along` the face, `up`, `thick` through it.
    glm::vec3 size(float along, float up, float thick) const {
        return side == Side::Front || side == Side::Back ? glm::vec3(along, up, thick) : glm::vec3(thick, up, along);
    }
};

struct Layout {
    std::vector<ModelPart> parts;
    void add(std::string name, glm::vec3 at, glm::vec3 size, Paint paint, bool solid = false, glm::vec3 rotation = glm::vec3(0.0f),
             MeshShape shape = MeshShape::Box) {
        parts.push_back(makePart(std::move(name), shape, at, size, paint, solid, rotation));
    }
};

struct Opening {
    WallRect rect;
    bool door = false;
};

int storeysOf(const BuildingPlan& plan) {
    return std::max(1, static_cast<int>(std::floor(plan.size.y / std::max(plan.storeyHeight, 1.0f) + 0.25f)));
}

// Doors and windows of one side, in its face's coordinates.
std::vector<Opening> openingsOf(const BuildingPlan& plan, Side side, float length) {
    std::vector<Opening> out;
    const int storeys = storeysOf(plan);
    const float band = plan.size.y / static_cast<float>(storeys);
    const int windows = std::max(0, side == Side::Front || side == Side::Back ? plan.windows : plan.sideWindows);
    for (int k = 0; k < storeys; ++k) {
        const float base = band * static_cast<float>(k);
        // An open building's door is round the back and shut: whoever is inside
        // stays in the room, in sight of the front windows.
        const bool withDoor = side == (plan.interior ? Side::Back : Side::Front) && k == 0;
        const int slots = windows + (withDoor ? 1 : 0);
        if (slots == 0) continue;
        const int doorSlot = slots / 2;
        const float slot = length / static_cast<float>(slots);
        for (int i = 0; i < slots; ++i) {
            const float mid = slot * (static_cast<float>(i) + 0.5f);
            if (withDoor && i == doorSlot) {
                const float width = std::min(1.2f, slot * 0.7f);
                out.push_back({{mid - width * 0.5f, mid + width * 0.5f, 0.0f, std::min(2.2f, band - 0.4f)}, true});
                continue;
            }
            // An open building's windows are wide and tall: whoever is inside
            // should be in sight from most of the room, not only its middle.
            const bool open = plan.interior;
            const float width = open ? std::min(1.6f, slot * 0.8f) : std::min(1.2f, slot * 0.6f);
            const float sill = base + std::min(open ? 0.9f : 1.0f, band * 0.33f);
            const float top = std::min(sill + (open ? 1.4f : 1.1f), base + band - 0.35f);
            if (top - sill < 0.3f) continue;
            out.push_back({{mid - width * 0.5f, mid + width * 0.5f, sill, top}, false});
        }
    }
    return out;
}

// Frame bars round an opening, a sill under a window and a leaf in a door,
// set back inside the frame; a closed building's windows get a dark pane. An
// open building's door leaf fills the hole in its wall, so it is solid.
void dressOpening(Layout& l, const Face& f, const Opening& o, bool closed, const std::string& name) {
    const WallRect& r = o.rect;
    const float w = r.x1 - r.x0, h = r.y1 - r.y0, mid = (r.x0 + r.x1) * 0.5f;
    l.add(name + " Frame Top", f.at(mid, r.y1 + kFrame * 0.5f, 0.06f), f.size(w + 2.0f * kFrame, kFrame, 0.12f), Paint::Trim);
    for (const float x : {r.x0 - kFrame * 0.5f, r.x1 + kFrame * 0.5f}) {
        l.add(name + " Frame Side", f.at(x, (r.y0 + r.y1) * 0.5f, 0.06f), f.size(kFrame, h, 0.12f), Paint::Trim);
    }
    if (!o.door) l.add(name + " Sill", f.at(mid, r.y0 - 0.05f, 0.1f), f.size(w + 0.3f, 0.1f, 0.2f), Paint::Trim);
    if (o.door && closed) l.add(name + " Leaf", f.at(mid, (r.y0 + r.y1) * 0.5f, 0.02f), f.size(w, h, 0.04f), Paint::Wood);
    if (o.door && !closed) l.add(name + " Leaf", f.at(mid, (r.y0 + r.y1) * 0.5f, -0.1f), f.size(w, h, 0.1f), Paint::Wood, true);
    if (!o.door && closed) l.add(name + " Pane", f.at(mid, (r.y0 + r.y1) * 0.5f, 0.02f), f.size(w, h, 0.04f), Paint::Dark);
}

// An open building's wall on one side: solid pieces round the openings, the
// thickness inwards from the outer face. Side walls sit between the front and back.
void openWall(Layout& l, const Face& f, const std::vector<Opening>& openings, float height) {
    const bool between = f.side == Side::Right || f.side == Side::Left;
    const float start = between ? kWall : 0.0f;
    const float length = f.length() - 2.0f * start;
    std::vector<WallRect> cut;
    for (const Opening& o : openings) cut.push_back({o.rect.x0 - start, o.rect.x1 - start, o.rect.y0, o.rect.y1});
    int n = 0;
    for (const WallRect& p : wallPieces(length, height, cut)) {
        l.add(std::string(sideName(f.side)) + " Wall " + std::to_string(++n),
              f.at(start + (p.x0 + p.x1) * 0.5f, (p.y0 + p.y1) * 0.5f, -kWall * 0.5f), f.size(p.x1 - p.x0, p.y1 - p.y0, kWall), Paint::Wall,
              true);
    }
}

void interior(Layout& l, const BuildingPlan& plan, int storeys) {
    const glm::vec3 s = plan.size;
    const float inW = s.x - 2.0f * kWall, inD = s.z - 2.0f * kWall;
    l.add("Floor", {0.0f, 0.03f, 0.0f}, {inW, 0.0f, inD}, Paint::Floor, false, glm::vec3(0.0f), MeshShape::Plane);
    for (int k = 1; k < storeys; ++k) {
        const float y = s.y * static_cast<float>(k) / static_cast<float>(storeys);
        l.add("Storey Floor " + std::to_string(k), {0.0f, y - 0.1f, 0.0f}, {inW, 0.2f, inD}, Paint::Floor, true);
    }
    l.add("Ceiling", {0.0f, s.y + 0.125f, 0.0f}, {s.x, 0.25f, s.z}, Paint::Trim, true);
    // Furniture along the side walls, clear of the middle and of the line through the front.
    const float left = -s.x * 0.5f + kWall, right = s.x * 0.5f - kWall, back = -s.z * 0.5f + kWall;
    l.add("Table", {left + 0.45f, 0.74f, -inD * 0.15f}, {0.8f, 0.06f, 1.4f}, Paint::Wood);
    l.add("Table Foot", {left + 0.45f, 0.36f, -inD * 0.15f}, {0.6f, 0.7f, 0.12f}, Paint::Wood);
    l.add("Shelf", {right - 0.22f, 0.9f, back + inD * 0.3f}, {0.4f, 1.8f, 1.2f}, Paint::Wood);
    l.add("Crate", {right - 0.4f, 0.3f, back + 0.4f}, {0.6f, 0.6f, 0.6f}, Paint::Wood, false, {0.0f, 12.0f, 0.0f});
}

void flatRoof(Layout& l, const BuildingPlan& plan) {
    const glm::vec3 s = plan.size;
    const float top = s.y + 0.25f;
    const float px = s.x * 0.5f + 0.025f, pz = s.z * 0.5f + 0.025f, high = std::clamp(plan.parapet, 0.0f, 2.0f);
    // A roof with a low kerb is a lookout: solid to stand on and kept clear.
    // Others let a round graze past their edge, as a plain block's top does.
    const bool lookout = high < 0.5f;
    if (!plan.interior) l.add("Roof", {0.0f, s.y + 0.125f, 0.0f}, {s.x + 0.3f, 0.25f, s.z + 0.3f}, Paint::Trim, lookout);
    if (high > 0.0f) {
        for (const float z : {pz, -pz}) l.add("Parapet", {0.0f, top + high * 0.5f, z}, {s.x + 0.3f, high, 0.25f}, Paint::Wall);
        for (const float x : {px, -px}) l.add("Parapet", {x, top + high * 0.5f, 0.0f}, {0.25f, high, s.z - 0.2f}, Paint::Wall);
    }
    if (!lookout) {
        l.add("Water Tank", {s.x * 0.25f, top + 0.45f, -s.z * 0.25f}, {0.9f, 0.9f, 0.9f}, Paint::Metal, false, glm::vec3(0.0f),
              MeshShape::Cylinder);
    }
}

void pitchedRoof(Layout& l, const BuildingPlan& plan) {
    const glm::vec3 s = plan.size;
    const float pitch = glm::radians(std::clamp(plan.pitch, 10.0f, 60.0f));
    const float base = s.y + (plan.interior ? 0.25f : 0.0f);
    const float rise = s.z * 0.5f * std::tan(pitch);
    l.add("Gables", {0.0f, base + rise * 0.5f, 0.0f}, {s.x, rise, s.z}, Paint::Wall, false, glm::vec3(0.0f), MeshShape::Wedge);
    const float overhang = 0.45f, thick = 0.16f;
    const float run = s.z * 0.5f + overhang;
    const float slab = run / std::cos(pitch);
    for (const float side : {1.0f, -1.0f}) {
        const glm::vec3 normal{0.0f, std::cos(pitch), side * std::sin(pitch)};
        const glm::vec3 mid{0.0f, base + rise - run * 0.5f * std::tan(pitch), side * run * 0.5f};
        l.add(side > 0.0f ? "Roof Front" : "Roof Back", mid + normal * (thick * 0.5f), {s.x + 0.6f, thick, slab}, Paint::Roof, false,
              {side * glm::degrees(pitch), 0.0f, 0.0f});
    }
    l.add("Ridge", {0.0f, base + rise + 0.08f, 0.0f}, {s.x + 0.6f, 0.14f, 0.3f}, Paint::Trim);
    l.add("Chimney", {s.x * 0.3f, base + rise * 0.7f + 0.4f, -s.z * 0.18f}, {0.6f, rise * 0.6f + 0.8f, 0.6f}, Paint::Wall);
}

} // namespace

std::vector<WallRect> wallPieces(float length, float height, std::vector<WallRect> openings) {
    std::vector<WallRect> pieces;
    if (length <= 0.0f || height <= 0.0f) return pieces;
    for (WallRect& o : openings) {
        o.x0 = std::clamp(o.x0, 0.0f, length);
        o.x1 = std::clamp(o.x1, 0.0f, length);
        o.y0 = std::clamp(o.y0, 0.0f, height);
        o.y1 = std::clamp(o.y1, 0.0f, height);
    }
    std::erase_if(openings, [](const WallRect& o) { return o.x1 <= o.x0 || o.y1 <= o.y0; });
    std::sort(openings.begin(), openings.end(), [](const WallRect& a, const WallRect& b) { return a.x0 < b.x0; });
    // Openings that overlap along the wall become one column with the widest span up.
    std::vector<WallRect> columns;
    for (const WallRect& o : openings) {
        if (!columns.empty() && o.x0 < columns.back().x1) {
            WallRect& c = columns.back();
            c.x1 = std::max(c.x1, o.x1);
            c.y0 = std::min(c.y0, o.y0);
            c.y1 = std::max(c.y1, o.y1);
        } else {
            columns.push_back(o);
        }
    }
    float cursor = 0.0f;
    for (const WallRect& c : columns) {
        if (c.x0 > cursor) pieces.push_back({cursor, c.x0, 0.0f, height});
        if (c.y0 > 0.0f) pieces.push_back({c.x0, c.x1, 0.0f, c.y0});
        if (c.y1 < height) pieces.push_back({c.x0, c.x1, c.y1, height});
        cursor = c.x1;
    }
    if (cursor < length) pieces.push_back({cursor, length, 0.0f, height});
    return pieces;
}

std::vector<ModelPart> buildingParts(const BuildingPlan& plan) {
    Layout l;
    const glm::vec3 s = glm::max(plan.size, glm::vec3(1.0f));
    BuildingPlan p = plan;
    p.size = s;
    const int storeys = storeysOf(p);
    if (!p.interior) l.add("Walls", {0.0f, s.y * 0.5f, 0.0f}, s, Paint::Wall, true);
    for (const Side side : kSides) {
        const Face face{side, s * 0.5f};
        const std::vector<Opening> openings = openingsOf(p, side, face.length());
        if (p.interior) openWall(l, face, openings, s.y);
        int n = 0;
        for (const Opening& o : openings) {
            dressOpening(l, face, o, !p.interior,
                         std::string(sideName(side)) + (o.door ? " Door" : " Window " + std::to_string(++n)));
        }
    }
    if (p.interior) interior(l, p, storeys);
    if (p.roof == RoofShape::Flat) flatRoof(l, p);
    else pitchedRoof(l, p);
    return l.parts;
}

} // namespace ridgeline
