/*
 * Builds vehicles, a market stall, a crane, a ship and a pine as lists of simple shapes around the
 * prop's own origin, y up and the front towards +z. One Dice is seeded per layout and handed by
 * reference to the chosen builder, so every draw moves the sequence on: a draw added or removed
 * early changes whatever is rolled after it. Builders write main geometry to l.parts and small
 * clutter to l.detail; solid parts go only in the first, since placeParts gives high-detail parts
 * no collider.
 */
#include "levelplay/scenery/PropLayout.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace ridgeline {

namespace {

using rl::MeshShape;

// A small deterministic sequence per prop, so a level looks the same each
// load: the seed scrambled (neighbouring seeds must not give neighbouring
// props), then xorshift.
struct Dice {
    // Must never be zero: the shifts and xors in next() would then return zero for good.
    std::uint32_t state;
    explicit Dice(int seed) {
        std::uint32_t x = static_cast<std::uint32_t>(seed);
        x ^= x >> 16;
        x *= 0x7feb352du;
        x ^= x >> 15;
        x *= 0x846ca68bu;
        x ^= x >> 16;
        // The scramble maps different seeds to different values and 0 to 0, so seed 0 is the one
        // that needs this substitute.
        state = x != 0 ? x : 0x9e3779b9u;
    }
    float next() { // 0..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays
        // below 1. Callers rely on that when they turn it into a count or an index: next() * 3 cut
        // to an int is 0, 1 or 2.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

struct Parts {
    // Refers to one of the layout's two lists, so a builder can keep one Parts for each and choose
    // the list by which it calls.
    std::vector<ModelPart>& out;
    // The returned reference is for setting the segment count at once. The next add may move the
    // vector's storage and leave it dangling.
    ModelPart& add(std::string name, MeshShape shape, glm::vec3 at, glm::vec3 size, Paint paint, bool solid = false,
                   glm::vec3 rotation = glm::vec3(0.0f)) {
        out.push_back(makePart(std::move(name), shape, at, size, paint, solid, rotation));
        return out.back();
    }
    // A wheel on its side: a tyre and a hub.
    void wheel(glm::vec3 at, float diameter, float width) {
        // A cylinder stands along its y, so the size reads diameter, width, diameter, and the
        // quarter turn about z lays it along the axle.
        add("Tyre", MeshShape::Cylinder, at, {diameter, width, diameter}, Paint::Rubber, false, {0.0f, 0.0f, 90.0f}).segments = 12;
        // The hub is 2 cm wider than the tyre, so it shows 1 cm on both sides instead of being
        // buried inside it.
        add("Hub", MeshShape::Cylinder, at, {diameter * 0.5f, width + 0.02f, diameter * 0.5f}, Paint::Metal, false, {0.0f, 0.0f, 90.0f})
            .segments = 8;
    }
};

// The chassis, cab and boards round the bed stop rounds and walkers, while the load and wheels do
// not. The load is rolled first and the crates draw more numbers after it, so the two kinds of
// load leave the dice at different points.
void truck(PropLayout& l, Dice& dice) {
    Parts p{l.parts};
    Parts d{l.detail};
    p.add("Chassis", MeshShape::Box, {0.0f, 0.55f, 0.0f}, {2.2f, 0.5f, 6.6f}, Paint::Dark, true);
    p.add("Cab", MeshShape::Box, {0.0f, 1.75f, 2.3f}, {2.3f, 1.9f, 1.9f}, Paint::Body, true);
    p.add("Cab Roof", MeshShape::Box, {0.0f, 2.74f, 2.25f}, {2.2f, 0.08f, 1.7f}, Paint::Body);
    // The cab's front face is at z = 2.3 + 0.95 = 3.25. This pane reaches from 3.24 to 3.28, sunk
    // a little and standing 3 cm proud, so the two surfaces never share a plane and flicker. The
    // side windows do the same at x = 1.15.
    p.add("Windshield", MeshShape::Box, {0.0f, 2.2f, 3.26f}, {2.0f, 0.75f, 0.04f}, Paint::Glass);
    for (const float x : {-1.16f, 1.16f}) p.add("Side Window", MeshShape::Box, {x, 2.2f, 2.45f}, {0.04f, 0.6f, 1.0f}, Paint::Glass);
    p.add("Grille", MeshShape::Box, {0.0f, 1.2f, 3.27f}, {1.6f, 0.6f, 0.04f}, Paint::Dark);
    p.add("Bumper", MeshShape::Box, {0.0f, 0.7f, 3.36f}, {2.4f, 0.3f, 0.2f}, Paint::Metal);
    p.add("Bed Floor", MeshShape::Box, {0.0f, 0.9f, -1.05f}, {2.4f, 0.15f, 4.3f}, Paint::Body);
    for (const float x : {-1.16f, 1.16f}) p.add("Side Board", MeshShape::Box, {x, 1.3f, -1.05f}, {0.08f, 0.7f, 4.3f}, Paint::Accent, true);
    p.add("Tailgate", MeshShape::Box, {0.0f, 1.3f, -3.16f}, {2.4f, 0.7f, 0.08f}, Paint::Accent, true);
    p.add("Headboard", MeshShape::Box, {0.0f, 1.5f, 1.16f}, {2.4f, 1.1f, 0.08f}, Paint::Accent, true);
    // What it carries: a tarpaulin over a load, or loose crates.
    if (dice.next() < 0.5f) {
        p.add("Tarpaulin", MeshShape::Box, {0.0f, 1.6f, -1.05f}, {2.2f, 1.2f, 4.1f}, Paint::Cloth);
    } else {
        for (int i = 0; i < 3; ++i) {
            // Crates rest on the bed: 1.4 - 0.425 = 0.975, the top of the bed floor. Centres 1.3 m
            // apart leave room for the turn, as a 1 m crate at 15 degrees takes up about 1.22 m
            // along the bed.
            p.add("Crate", MeshShape::Box, {dice.range(-0.4f, 0.4f), 1.4f, -2.4f + 1.3f * static_cast<float>(i)}, {1.0f, 0.85f, 1.0f},
                  Paint::Wood, false, {0.0f, dice.range(-15.0f, 15.0f), 0.0f});
        }
    }
    for (const float z : {2.2f, -0.9f, -2.2f}) {
        // The centre height is half the diameter, so the wheels touch the ground at y = 0. Change
        // the two together.
        for (const float x : {-1.1f, 1.1f}) p.wheel({x, 0.5f, z}, 1.0f, 0.4f);
    }
    p.add("Fuel Tank", MeshShape::Cylinder, {1.0f, 0.6f, 0.6f}, {0.5f, 1.0f, 0.5f}, Paint::Metal, false, {90.0f, 0.0f, 0.0f});
    for (const float x : {-0.8f, 0.8f}) d.add("Headlight", MeshShape::Box, {x, 1.0f, 3.3f}, {0.3f, 0.2f, 0.04f}, Paint::Glass);
    for (const float x : {-1.3f, 1.3f}) d.add("Mirror", MeshShape::Box, {x, 2.3f, 3.0f}, {0.06f, 0.35f, 0.2f}, Paint::Dark);
    d.add("Exhaust", MeshShape::Cylinder, {-1.2f, 2.6f, 1.4f}, {0.14f, 1.6f, 0.14f}, Paint::Metal);
}

void car(PropLayout& l, Dice& dice) {
    Parts p{l.parts};
    Parts d{l.detail};
    p.add("Body", MeshShape::Box, {0.0f, 0.65f, 0.0f}, {1.8f, 0.6f, 4.2f}, Paint::Body, true);
    // One solid glass block stands for all the windows. The pillars below straddle its side faces
    // at x = 0.8 and stand 4 cm out, which divides it into panes.
    p.add("Glasshouse", MeshShape::Box, {0.0f, 1.18f, -0.25f}, {1.6f, 0.46f, 2.1f}, Paint::Glass, true);
    p.add("Car Roof", MeshShape::Box, {0.0f, 1.44f, -0.3f}, {1.66f, 0.1f, 1.8f}, Paint::Body);
    for (const float z : {-1.08f, 0.56f}) {
        for (const float x : {-0.8f, 0.8f}) p.add("Pillar", MeshShape::Box, {x, 1.18f, z}, {0.08f, 0.46f, 0.1f}, Paint::Body);
    }
    for (const float z : {2.12f, -2.12f}) p.add("Bumper", MeshShape::Box, {0.0f, 0.45f, z}, {1.84f, 0.2f, 0.1f}, Paint::Metal);
    for (const float z : {1.35f, -1.3f}) {
        for (const float x : {-0.86f, 0.86f}) p.wheel({x, 0.33f, z}, 0.66f, 0.24f);
    }
    for (const float x : {-0.6f, 0.6f}) {
        d.add("Headlight", MeshShape::Box, {x, 0.75f, 2.11f}, {0.34f, 0.14f, 0.03f}, Paint::Glass);
        d.add("Tail Light", MeshShape::Box, {x, 0.75f, -2.11f}, {0.3f, 0.12f, 0.03f}, Paint::Accent);
    }
    // Some cars are left with a door open.
    if (dice.next() < 0.4f) {
        // The leaf turns about its middle, so its place is chosen to bring the front edge back to
        // the body: 1.25 - 0.55 * sin 40 is about 0.90, the body's side. A new angle or length
        // needs a new x.
        d.add("Open Door", MeshShape::Box, {1.25f, 0.85f, 0.55f}, {0.06f, 0.9f, 1.1f}, Paint::Body, false, {0.0f, -40.0f, 0.0f});
    }
}

void marketStall(PropLayout& l, Dice& dice) {
    Parts p{l.parts};
    Parts d{l.detail};
    for (const float x : {-1.45f, 1.45f}) {
        p.add("Post", MeshShape::Box, {x, 1.2f, 0.95f}, {0.1f, 2.4f, 0.1f}, Paint::Wood);
        p.add("Post", MeshShape::Box, {x, 1.35f, -0.95f}, {0.1f, 2.7f, 0.1f}, Paint::Wood);
    }
    // The counter is the stall's one solid part; posts, cloth and awning let rounds and walkers
    // through.
    p.add("Counter", MeshShape::Box, {0.0f, 0.45f, 0.55f}, {3.0f, 0.9f, 0.7f}, Paint::Wood, true);
    p.add("Back Cloth", MeshShape::Box, {0.0f, 1.55f, -0.98f}, {2.9f, 1.7f, 0.03f}, Paint::Cloth);
    // The awning in stripes, sloping down to the front, with a hanging valance.
    const int stripes = 6;
    const float width = 3.3f / static_cast<float>(stripes);
    const float slope = 14.0f;
    const float rad = slope * 3.14159265f / 180.0f;
    for (int i = 0; i < stripes; ++i) {
        // Stripes are placed by their middles across 3.3 m: six of 0.55 m run from -1.375 to
        // 1.375, edge to edge.
        const float x = -1.65f + width * (static_cast<float>(i) + 0.5f);
        const Paint paint = i % 2 == 0 ? Paint::Accent : Paint::Cloth;
        p.add("Awning", MeshShape::Box, {x, 2.58f, 0.05f}, {width, 0.04f, 2.5f}, paint, false, {slope, 0.0f, 0.0f});
        // Hangs from the awning's front edge. Half its 2.5 m length, 1.25, falls 0.30 and reaches
        // 1.21 forward at 14 degrees, and 0.14 is half the valance's height, so its top meets that
        // edge. It follows a change of slope, but a new awning length means changing both 1.25s.
        p.add("Valance", MeshShape::Box, {x, 2.58f - 1.25f * std::sin(rad) - 0.14f, 0.05f + 1.25f * std::cos(rad)}, {width, 0.28f, 0.03f},
              paint);
    }
    // Goods on the counter and baskets in front.
    for (int i = 0; i < 5; ++i) {
        const float x = -1.2f + 0.6f * static_cast<float>(i);
        const Paint goods = dice.next() < 0.5f ? Paint::Foliage : Paint::Accent;
        // The spheres sit partly sunk in the counter, whose top is at 0.9, so about 0.29 m of each
        // shows as a heap.
        d.add("Goods", MeshShape::Sphere, {x, 0.98f, 0.55f + dice.range(-0.1f, 0.1f)}, {0.42f, 0.42f, 0.42f}, goods).segments = 6;
    }
    for (const float x : {-0.9f, 0.6f}) {
        d.add("Basket", MeshShape::Cylinder, {x + dice.range(-0.2f, 0.2f), 0.2f, 1.3f}, {0.5f, 0.4f, 0.5f}, Paint::Wood).segments = 8;
    }
    d.add("Stool", MeshShape::Cylinder, {0.8f, 0.25f, -0.5f}, {0.35f, 0.5f, 0.35f}, Paint::Wood).segments = 6;
}

// Legs, girder and cabin are solid; the booms and what hangs from them are not. Nothing goes into
// l.detail.
void gantryCrane(PropLayout& l, Dice& dice) {
    Parts p{l.parts};
    for (const float x : {-7.0f, 7.0f}) {
        for (const float z : {-6.0f, 6.0f}) p.add("Leg", MeshShape::Box, {x, 14.0f, z}, {1.2f, 28.0f, 1.2f}, Paint::Body, true);
        // Braces on each side frame, crossing.
        for (const float lean : {-33.0f, 33.0f}) {
            p.add("Brace", MeshShape::Box, {x, 14.0f, 0.0f}, {0.5f, 14.0f, 0.5f}, Paint::Body, false, {lean, 0.0f, 0.0f});
        }
        p.add("Bogie", MeshShape::Box, {x, 0.5f, 0.0f}, {1.6f, 1.0f, 14.0f}, Paint::Dark);
    }
    for (const float z : {-6.0f, 6.0f}) p.add("Cross Beam", MeshShape::Box, {0.0f, 8.0f, z}, {14.0f, 1.0f, 1.0f}, Paint::Body);
    p.add("Girder", MeshShape::Box, {0.0f, 29.0f, 0.0f}, {16.0f, 2.0f, 14.0f}, Paint::Body, true);
    p.add("Boom", MeshShape::Box, {0.0f, 29.5f, 26.0f}, {3.0f, 1.6f, 40.0f}, Paint::Body);
    p.add("Back Boom", MeshShape::Box, {0.0f, 29.5f, -13.0f}, {3.0f, 1.6f, 12.0f}, Paint::Body);
    p.add("Counterweight", MeshShape::Box, {0.0f, 31.0f, -16.0f}, {5.0f, 3.0f, 4.0f}, Paint::Dark);
    p.add("Machine House", MeshShape::Box, {0.0f, 31.5f, -4.0f}, {6.0f, 3.0f, 6.0f}, Paint::Metal);
    p.add("Cabin", MeshShape::Box, {0.0f, 26.6f, 6.0f}, {3.0f, 2.6f, 3.4f}, Paint::Dark, true);
    p.add("Cabin Glass", MeshShape::Box, {0.0f, 26.8f, 7.72f}, {2.6f, 1.4f, 0.04f}, Paint::Glass);
    // The trolley out on the boom, its ropes and the spreader it lowers.
    const float reach = dice.range(14.0f, 38.0f);
    const float drop = dice.range(8.0f, 20.0f);
    // The reach keeps the trolley and the 6 m spreader within the boom, which runs from z = 6 to
    // 46, and clear of the front legs. The trolley's top touches the boom's underside at 28.7.
    p.add("Trolley", MeshShape::Box, {0.0f, 28.2f, reach}, {3.4f, 1.0f, 2.6f}, Paint::Dark);
    for (const float x : {-0.8f, 0.8f}) {
        // Ropes start at the trolley's underside, 28.2 - 0.5 = 27.7, and are centred half a drop
        // lower. A drop of 10 spans 27.7 to 17.7, and the spreader is centred at that lower end.
        p.add("Rope", MeshShape::Box, {x, 27.7f - drop * 0.5f, reach}, {0.08f, drop, 0.08f}, Paint::Metal);
    }
    p.add("Spreader", MeshShape::Box, {0.0f, 27.7f - drop, reach}, {2.6f, 0.5f, 6.0f}, Paint::Accent);
    p.add("Stair", MeshShape::Box, {7.9f, 14.0f, -6.0f}, {0.6f, 28.0f, 0.8f}, Paint::Metal, false, {0.0f, 0.0f, 4.0f});
}

// The origin is amidships at the waterline. At 110 m the stern is at z = -55, the straight body is
// 94 m long and the bow runs from 39 to 55. The length must exceed the 16 m bow or the body has no
// length; propParts sees to that. The hull has no collider, only the containers do.
void cargoShip(PropLayout& l, float length, Dice& dice) {
    Parts p{l.parts};
    Parts d{l.detail};
    const float beam = 22.0f, bow = 16.0f;
    const float body = length - bow;
    const float stern = -length * 0.5f;
    const float bodyMid = stern + body * 0.5f;
    // The hull rises 8 m over the water and sinks 4 under; the bow comes to a point.
    p.add("Hull", MeshShape::Box, {0.0f, 2.0f, bodyMid}, {beam, 12.0f, body}, Paint::Body);
    // The turns stand the wedge's ridge upright and point it forward, so its size reads hull
    // height, bow length and beam.
    p.add("Bow", MeshShape::Wedge, {0.0f, 2.0f, stern + body + bow * 0.5f}, {12.0f, bow, beam}, Paint::Body, false, {0.0f, 90.0f, 90.0f});
    p.add("Boot Top", MeshShape::Box, {0.0f, -0.6f, bodyMid}, {beam + 0.2f, 1.4f, body + 0.1f}, Paint::Accent);
    // Set back 5 cm because the body's band runs 5 cm past the hull's end; the two overlap by 10
    // cm and leave no gap at the join.
    p.add("Bow Boot Top", MeshShape::Wedge, {0.0f, -0.6f, stern + body + bow * 0.5f - 0.05f}, {1.4f, bow, beam + 0.2f}, Paint::Accent,
          false, {0.0f, 90.0f, 90.0f});
    p.add("Deck Edge", MeshShape::Box, {0.0f, 8.1f, bodyMid}, {beam + 0.3f, 0.2f, body}, Paint::Trim);
    const float house = stern + 10.0f;
    p.add("Deck House", MeshShape::Box, {0.0f, 12.0f, house}, {18.0f, 8.0f, 12.0f}, Paint::Wall);
    for (int k = 0; k < 3; ++k) {
        p.add("Portholes", MeshShape::Box, {0.0f, 9.6f + 2.2f * static_cast<float>(k), house + 6.02f}, {16.0f, 0.6f, 0.04f}, Paint::Glass);
    }
    p.add("Bridge", MeshShape::Box, {0.0f, 17.5f, house + 1.0f}, {22.0f, 3.0f, 8.0f}, Paint::Wall);
    p.add("Bridge Windows", MeshShape::Box, {0.0f, 17.8f, house + 5.02f}, {20.0f, 1.2f, 0.04f}, Paint::Glass);
    p.add("Funnel", MeshShape::Cylinder, {0.0f, 21.5f, house - 3.0f}, {3.6f, 6.0f, 3.6f}, Paint::Accent).segments = 12;
    p.add("Funnel Band", MeshShape::Cylinder, {0.0f, 23.8f, house - 3.0f}, {3.7f, 0.8f, 3.7f}, Paint::Dark).segments = 12;
    p.add("Mast", MeshShape::Cylinder, {0.0f, 21.0f, house + 2.0f}, {0.3f, 4.0f, 0.3f}, Paint::Metal);
    p.add("Fore Mast", MeshShape::Cylinder, {0.0f, 13.0f, stern + body + 2.0f}, {0.4f, 10.0f, 0.4f}, Paint::Metal);
    // Containers in bays from the deck house to the bow, stacked one to three high.
    const Paint boxes[] = {Paint::Cloth, Paint::Roof, Paint::Foliage, Paint::Accent, Paint::Trim};
    int n = 0;
    // Bays are 7 m apart for 6.1 m containers and stop before the bow. At 110 m they run from z =
    // -35 to 35: 11 bays of 7 stacks, so 77 to 231 containers, each a separate object with a
    // collider.
    for (float z = house + 10.0f; z + 3.0f < stern + body; z += 7.0f) {
        for (const float x : {-7.6f, -5.1f, -2.55f, 0.0f, 2.55f, 5.1f, 7.6f}) {
            const int high = 1 + static_cast<int>(dice.next() * 3.0f);
            for (int h = 0; h < high; ++h) {
                // The lowest container's base is 9.5 - 1.3 = 8.2, the top of the deck edge, and
                // the 2.6 step equals its height, so stacks have no gaps.
                p.add("Container " + std::to_string(++n), MeshShape::Box, {x, 9.5f + 2.6f * static_cast<float>(h), z},
                      {2.44f, 2.6f, 6.1f}, boxes[static_cast<int>(dice.next() * 5.0f) % 5], true);
            }
        }
    }
    for (const float x : {-beam * 0.5f, beam * 0.5f}) {
        d.add("Rail", MeshShape::Box, {x, 8.7f, bodyMid}, {0.08f, 0.08f, body}, Paint::Metal);
        d.add("Lifeboat", MeshShape::Capsule, {x * 0.92f, 13.5f, house + 2.0f}, {1.6f, 5.0f, 1.6f}, Paint::Accent, false,
              {90.0f, 0.0f, 0.0f});
    }
    d.add("Mooring Rope", MeshShape::Box, {-beam * 0.5f - 3.0f, 4.0f, stern + body - 6.0f}, {0.12f, 0.12f, 9.0f}, Paint::Wood, false,
          {-25.0f, 0.0f, 0.0f});
}

void pine(PropLayout& l, float height, Dice& dice) {
    Parts p{l.parts};
    Parts d{l.detail};
    const float trunk = height * 0.5f;
    const float girth = std::max(0.3f, height * 0.045f);
    // The trunk is the tree's only solid part, so needles and undergrowth can be walked and shot
    // through.
    p.add("Trunk", MeshShape::Cylinder, {0.0f, trunk * 0.5f, 0.0f}, {girth, trunk, girth}, Paint::Bark, true).segments = 7;
    // Tiers of needles narrowing to the top, each turned a little.
    const int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(tiers);
        const float width = height * (0.46f - 0.32f * t) * dice.range(0.9f, 1.1f);
        const float tall = height * 0.32f;
        // Each tier is 0.32 of the height and starts 0.16 above the last, so neighbours overlap by
        // half. For 12 m the bases are 2.4, 4.32, 6.24 and 8.16, and the last tip reaches 12
        // before its slight tilt. Another tier count needs new fractions to end at the top.
        const float base = height * (0.2f + 0.16f * static_cast<float>(i));
        p.add("Needles", MeshShape::Cone, {0.0f, base + tall * 0.5f, 0.0f}, {width, tall, width}, Paint::Foliage, false,
              {dice.range(-4.0f, 4.0f), dice.range(0.0f, 360.0f), dice.range(-4.0f, 4.0f)})
            .segments = 9;
    }
    // Undergrowth round the foot: ferns, a bush, a fallen branch.
    const int ferns = 2 + static_cast<int>(dice.next() * 3.0f);
    for (int i = 0; i < ferns; ++i) {
        // A direction in radians, unlike the part rotations in degrees, and a distance that keeps
        // ferns 1 to 2.8 m from the trunk whatever the tree's height.
        const float a = dice.range(0.0f, 6.2832f), r = dice.range(1.0f, 2.8f);
        const float w = dice.range(0.9f, 1.6f);
        d.add("Fern", MeshShape::Cone, {std::sin(a) * r, 0.22f, std::cos(a) * r}, {w, 0.45f, w}, Paint::Accent, false,
              {0.0f, dice.range(0.0f, 360.0f), 0.0f})
            .segments = 6;
    }
    const float a = dice.range(0.0f, 6.2832f);
    d.add("Bush", MeshShape::Sphere, {std::sin(a) * 2.0f, 0.3f, std::cos(a) * 2.0f}, {1.1f, 1.1f, 1.1f}, Paint::Foliage).segments = 6;
    if (dice.next() < 0.35f) {
        // Swapping sine and cosine with one sign turned puts the branch a quarter turn round the
        // trunk from the bush, so they never overlap.
        d.add("Fallen Branch", MeshShape::Cylinder, {std::cos(a) * 1.8f, 0.08f, -std::sin(a) * 1.8f}, {0.14f, 2.2f, 0.14f}, Paint::Bark,
              false, {90.0f, dice.range(0.0f, 180.0f), 0.0f})
            .segments = 5;
    }
}

} // namespace

// The size matters to the ship and the pine alone. A kind outside the switch gives an empty
// layout.
PropLayout propParts(PropKind kind, float size, int seed) {
    PropLayout l;
    Dice dice(seed);
    switch (kind) {
    case PropKind::Truck: truck(l, dice); break;
    case PropKind::Car: car(l, dice); break;
    case PropKind::MarketStall: marketStall(l, dice); break;
    case PropKind::GantryCrane: gantryCrane(l, dice); break;
    // Sizes of 40 or less, zero included, fall back to 110. Anything longer still has room for at
    // least one bay of containers between the deck house and the bow.
    case PropKind::CargoShip: cargoShip(l, size > 40.0f ? size : 110.0f, dice); break;
    case PropKind::Pine: pine(l, size > 1.0f ? size : 12.0f, dice); break;
    }
    return l;
}

} // namespace ridgeline
