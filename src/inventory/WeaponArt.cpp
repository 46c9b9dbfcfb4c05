/*
 * Paints side-view weapon pictures from distance shapes and hands them to the sprite catalog as
 * generators. A WeaponLook leads either to the handgun painter or to a LongGun set of proportions,
 * and both painters collect parts in a Drawing. The order in which parts are added is the stacking
 * order, so much of the code relies on later parts hiding the joints of earlier ones. Drawing then
 * runs its parts through a WeaponCanvas for rim, outline and fill. Geometry stays in unit
 * coordinates until WeaponCanvas::fill turns it into pixels.
 */
#include "inventory/WeaponArt.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Canvas.h"
#include "platform/ui/SpriteCatalog.h"

namespace ridgeline {

namespace {

using rl::Shape;
namespace shape = rl::shape;

// fill scales both axes by the width, so the height must stay half of it for the unit height of
// 0.5 to match the picture: 160 / 320 = 0.5.
constexpr int kWidth = 320;
constexpr int kHeight = 160;

// The metal pair are the ends of a gradient over the whole picture, not over one part. A barrel at
// y = 0.19 lies on row 60 of 159 and so gets a mix about 0.38 of the way down.
const glm::vec4 kMetalTop{0.80f, 0.83f, 0.87f, 1.0f};
const glm::vec4 kMetalBottom{0.52f, 0.56f, 0.61f, 1.0f};
const glm::vec4 kDarkMetal{0.26f, 0.28f, 0.31f, 1.0f};
const glm::vec4 kGlass{0.35f, 0.62f, 0.85f, 1.0f};
const glm::vec4 kOutline{0.05f, 0.06f, 0.08f, 0.95f};
const glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.28f};

// Alpha is left alone, so the shaded end of a gradient is as opaque as the bright one.
glm::vec4 darker(glm::vec4 c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Axis-aligned bounds of a part in unit coordinates: painting visits only
// the pixels near a part, not the whole picture for every part.
struct Bounds {
    // The box must enclose the whole shape: whatever lies further outside it than fill's margin is
    // never visited and would be cut off.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// The shape maps a unit point to its distance from the edge, below zero inside. It travels with
// its bounds so that combined pieces keep both in step.
struct Piece {
    Shape shape;
    Bounds bounds;
};

// A box from corner to corner in unit coordinates (x across, y down; the
// picture is 1 wide and 0.5 high).
Piece rect(float x0, float y0, float x1, float y1, float corner = 0.004f) {
    // The box shape wants centre and half size, so corners 0.48 and 0.86 become centre 0.67 and
    // half width 0.19. The first corner must be the smaller one on both axes, because the corners
    // are also stored as the bounds unsorted.
    return {shape::box({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}, corner), {{x0, y0}, {x1, y1}}};
}

// Needs at least one point, since the bounds start from the first. Starting from zero instead
// would stretch the box of each polygon to the picture's top left corner.
Piece poly(std::initializer_list<glm::vec2> points) {
    const std::vector<glm::vec2> pts(points);
    Bounds b{pts.front(), pts.front()};
    for (const glm::vec2 p : pts) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return {shape::polygon(pts), b};
}

// The end points alone would give a horizontal strut a box without height, so half the thickness
// is added on each side.
Piece segment(glm::vec2 a, glm::vec2 b, float thickness) {
    const glm::vec2 r(thickness * 0.5f);
    return {shape::segment(a, b, thickness), {glm::min(a, b) - r, glm::max(a, b) + r}};
}

Piece circle(glm::vec2 c, float radius) { return {shape::circle(c, radius), {c - radius, c + radius}}; }

// Takes centre and half size, unlike rect, which takes two corners.
Piece roundBox(glm::vec2 c, glm::vec2 half, float corner) { return {shape::box(c, half, corner), {c - half, c + half}}; }

// The radius runs to the middle of the band: radius 0.026 with thickness 0.008 reaches out to
// 0.030, and the bounds must include that outer half.
Piece ring(glm::vec2 c, float radius, float thickness) {
    const float r = radius + thickness * 0.5f;
    return {shape::ring(c, radius, thickness), {c - r, c + r}};
}

// The result is one part with one silhouette, so a translucent rim is not laid twice where the two
// pieces meet. The box may include empty space between them, which costs only extra pixel tests.
Piece unite(const Piece& a, const Piece& b) {
    return {shape::unite(a.shape, b.shape), {glm::min(a.bounds.min, b.bounds.min), glm::max(a.bounds.max, b.bounds.max)}};
}

// `a` with `cut` taken away, or only where it meets `keep`: the bounds stay a's.
Piece subtract(const Piece& a, const Piece& cut) { return {shape::subtract(a.shape, cut.shape), a.bounds}; }
// Like subtract, this can only remove area from a, so a's box still encloses the result even when
// it is larger than needed.
Piece intersect(const Piece& a, const Piece& keep) { return {shape::intersect(a.shape, keep.shape), a.bounds}; }

// The two colours belong to the top and bottom rows of the picture, so neighbouring parts of one
// material shade alike.
struct Part {
    Piece piece;
    glm::vec4 top;
    glm::vec4 bottom;
};

// Straight-alpha painting of distance shapes, as rl::Canvas does it, limited
// to each shape's bounds.
class WeaponCanvas {
public:
    WeaponCanvas() : image_(kWidth, kHeight) {}

    // Paints one piece, widened by `grow` unit lengths on all sides, with an edge that fades over
    // `softness` pixels.
    void fill(const Piece& p, float grow, glm::vec4 top, glm::vec4 bottom, float softness = 1.0f) {
        const float unitsPerPixel = 1.0f / static_cast<float>(kWidth);
        // The margin covers the growth plus two pixels per unit of softness. For the rim that is
        // 0.011 + 1.5 * 2 / 320, about 0.0204 or 6.5 pixels, more than the fading edge needs.
        const float reach = grow + softness * unitsPerPixel * 2.0f;
        // Parts may stick out of the picture, so the range is clamped. The widest butt pad starts
        // at 0.02 - 0.012 = 0.008, and the rim's margin takes it to about -0.012, which becomes
        // column 0. The casts cut off fractions, hence the extra pixel at the far ends.
        const int x0 = std::max(0, static_cast<int>((p.bounds.min.x - reach) / unitsPerPixel));
        const int y0 = std::max(0, static_cast<int>((p.bounds.min.y - reach) / unitsPerPixel));
        const int x1 = std::min(kWidth - 1, static_cast<int>((p.bounds.max.x + reach) / unitsPerPixel) + 1);
        const int y1 = std::min(kHeight - 1, static_cast<int>((p.bounds.max.y + reach) / unitsPerPixel) + 1);
        for (int y = y0; y <= y1; ++y) {
            // Dividing by the height less one makes row 0 exactly `top` and row 159 exactly
            // `bottom`.
            const glm::vec4 c = glm::mix(top, bottom, static_cast<float>(y) / static_cast<float>(kHeight - 1));
            for (int x = x0; x <= x1; ++x) {
                // Samples the pixel's centre. Both axes use the same scale, which keeps circles
                // round.
                const glm::vec2 unit = glm::vec2(x + 0.5f, y + 0.5f) * unitsPerPixel;
                // On the grown edge the distance term is zero and coverage is 0.5. With softness
                // 1, half a pixel inside gives 1 and half a pixel outside gives 0; softness 1.5
                // spreads the same change over one and a half pixels.
                const float coverage = std::clamp(0.5f - (p.shape(unit) - grow) / unitsPerPixel / softness, 0.0f, 1.0f);
                if (coverage > 0.0f) blend(x, y, c, coverage);
            }
        }
    }
    // Moves the picture out, so it must be the last call on a canvas.
    rl::Image take() { return std::move(image_); }

private:
    // Lays the colour over the pixel already there, with coverage scaling its alpha.
    void blend(int x, int y, glm::vec4 c, float coverage) {
        const glm::vec4 dst = glm::vec4(image_.pixel(x, y)) / 255.0f;
        const float a = c.a * coverage;
        const float outA = a + dst.a * (1.0f - a);
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
        // new alpha. An opaque colour at coverage 0.5 over an empty pixel gives alpha 0.5 and
        // keeps its full colour instead of darkening. Zero alpha is caught first, as it would
        // divide by zero.
        const glm::vec3 rgb =
            outA > 0.0f ? (glm::vec3(c) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA : glm::vec3(0.0f);
        // Adding 0.5 before the cut to bytes rounds to the nearest value. After the clamp the
        // largest result is 255.5, which still becomes 255.
        image_.setPixel(x, y, glm::u8vec4(glm::clamp(glm::vec4(rgb, outA), 0.0f, 1.0f) * 255.0f + 0.5f));
    }

    rl::Image image_;
};

// Parts are outlined together and then filled in order, so later parts sit
// on earlier ones without an outline cutting through the silhouette.
class Drawing {
public:
    // These four only record a part with its gradient. Nothing is painted before paint(), because
    // the outlines of all parts must come before the first fill.
    void metal(Piece p) { parts_.push_back({std::move(p), kMetalTop, kMetalBottom}); }
    void dark(Piece p) { parts_.push_back({std::move(p), kDarkMetal, darker(kDarkMetal, 0.7f)}); }
    void furniture(Piece p, glm::vec4 c) { parts_.push_back({std::move(p), c, darker(c, 0.65f)}); }
    void glass(Piece p) { parts_.push_back({std::move(p), kGlass, darker(kGlass, 0.5f)}); }

    rl::Image paint() const {
        WeaponCanvas canvas;
        // Each pass finishes for all parts before the next begins. The rim grows by 0.011, about
        // 3.5 pixels, and the outline by 0.005, or 1.6 pixels, so roughly 1.9 pixels of rim stay
        // visible around the silhouette.
        for (const Part& p : parts_) canvas.fill(p.piece, 0.011f, kRim, kRim, 1.5f);
        for (const Part& p : parts_) canvas.fill(p.piece, 0.005f, kOutline, kOutline);
        for (const Part& p : parts_) canvas.fill(p.piece, 0.0f, p.top, p.bottom);
        return canvas.take();
    }

private:
    std::vector<Part> parts_;
};

// Long guns share one layout along the bore line: stock, receiver with the
// grip and magazine below it, handguard, barrel, sights or scope on top.
struct LongGun {
    // The positions from butt to muzzle must increase in this order, because the rectangles
    // between them are built with the smaller x first.
    float butt = 0.05f;         // back end of the stock
    float receiver0 = 0.30f;
    float receiver1 = 0.55f;
    float handguard1 = 0.78f;   // front of the handguard
    float muzzle = 0.95f;
    float barrel = 0.014f;      // barrel thickness
    enum class Stock { Solid, Skeleton, Folding, Thumbhole } stock = Stock::Solid;
    enum class Magazine { None, Straight, Curved, Box } magazine = Magazine::Straight;
    // Measured down from kBoreBottom, so 0.13 ends at y = 0.365. It has no effect with
    // Magazine::None.
    float magazineLength = 0.13f;
    enum class Scope { None, Short, Long, Huge } scope = Scope::None;
    // Read only when there is no scope.
    bool carrySights = true;
    // Swaps the handguard and its vents for a separate grip further forward.
    bool pump = false;
    bool tube = false;
    bool bipod = false;
    bool muzzleBrake = false;
};

// Top and bottom of the receiver; y grows downwards, so the top is the smaller number. kBore is
// the barrel's centre line and lies slightly above the receiver's middle of 0.20.
constexpr float kBoreTop = 0.165f;
constexpr float kBoreBottom = 0.235f;
constexpr float kBore = 0.19f;

void drawStock(Drawing& d, const LongGun& g, glm::vec4 wood) {
    const float x0 = g.butt;
    // Runs 0.01 into the receiver, which is added later and hides the joint.
    const float x1 = g.receiver0 + 0.01f;
    switch (g.stock) {
    case LongGun::Stock::Solid:
        d.furniture(poly({{x0, 0.17f}, {x1, 0.175f}, {x1, 0.235f}, {x0 + 0.05f, 0.285f}, {x0, 0.29f}}), wood);
        d.dark(rect(x0 - 0.012f, 0.17f, x0 + 0.004f, 0.29f, 0.003f)); // butt pad
        break;
    case LongGun::Stock::Thumbhole:
        // The hole is cut out of the shape instead of painted over it, so the background shows
        // through and the outline follows its edge. With the butt at 0.03 and the receiver at
        // 0.28, it spans x from 0.145 to 0.235.
        d.furniture(subtract(poly({{x0, 0.165f}, {x1, 0.17f}, {x1, 0.24f}, {x0 + 0.1f, 0.3f}, {x0, 0.3f}}),
                                    roundBox({(x0 + x1) * 0.5f + 0.03f, 0.235f}, {0.045f, 0.018f}, 0.015f)),
                    wood);
        d.dark(rect(x0 - 0.012f, 0.165f, x0 + 0.004f, 0.3f, 0.003f));
        break;
    case LongGun::Stock::Skeleton:
        d.dark(unite(segment({x0 + 0.01f, 0.18f}, {x1, 0.18f}, 0.014f),
                            segment({x0 + 0.01f, 0.27f}, {x1, 0.225f}, 0.014f)));
        d.furniture(rect(x0 - 0.006f, 0.17f, x0 + 0.018f, 0.285f, 0.006f), wood);
        break;
    case LongGun::Stock::Folding:
        // This stock is all dark struts, so the furniture colour is not used here.
        d.dark(unite(segment({x0 + 0.06f, 0.18f}, {x1, 0.18f}, 0.012f),
                            segment({x0 + 0.06f, 0.18f}, {x0 + 0.06f, 0.25f}, 0.012f)));
        break;
    }
}

// `x` is the upper left corner. The caller adds the receiver afterwards, which covers the top
// edge.
void drawMagazine(Drawing& d, const LongGun& g, float x) {
    const float len = g.magazineLength;
    switch (g.magazine) {
    case LongGun::Magazine::None: break;
    case LongGun::Magazine::Straight:
        d.dark(poly({{x, kBoreBottom}, {x + 0.045f, kBoreBottom}, {x + 0.05f, kBoreBottom + len}, {x + 0.005f, kBoreBottom + len}}));
        break;
    case LongGun::Magazine::Curved:
        // The fifth point, halfway down the rear edge, makes the bend; the front lower corner ends
        // a little higher than the rear one.
        d.dark(poly({{x, kBoreBottom}, {x + 0.045f, kBoreBottom}, {x + 0.075f, kBoreBottom + len * 0.95f},
                     {x + 0.035f, kBoreBottom + len}, {x + 0.01f, kBoreBottom + len * 0.5f}}));
        break;
    case LongGun::Magazine::Box:
        d.dark(rect(x, kBoreBottom - 0.005f, x + 0.05f, kBoreBottom + len, 0.004f));
        break;
    }
}

void drawScope(Drawing& d, const LongGun& g) {
    // The scope sits 0.02 ahead of the receiver's middle.
    const float mid = (g.receiver0 + g.receiver1) * 0.5f + 0.02f;
    // `half` is half the scope's length; `tube` and `bell` are half heights, as roundBox expects.
    float half = 0.0f, tube = 0.0f, bell = 0.0f;
    switch (g.scope) {
    // Returning here lets paintLongGun call this for every long gun.
    case LongGun::Scope::None: return;
    case LongGun::Scope::Short: half = 0.08f; tube = 0.011f; bell = 0.017f; break;
    case LongGun::Scope::Long: half = 0.13f; tube = 0.012f; bell = 0.022f; break;
    case LongGun::Scope::Huge: half = 0.16f; tube = 0.014f; bell = 0.027f; break;
    }
    // The axis lies at 0.165 - 0.045 = 0.12. Even the largest bell, 0.027, ends at 0.147 and
    // clears the receiver, while the rings reach 0.002 into it.
    const float y = kBoreTop - 0.045f;
    d.dark(rect(mid - half * 0.5f, y, mid - half * 0.5f + 0.014f, kBoreTop + 0.002f, 0.002f)); // rings
    d.dark(rect(mid + half * 0.5f - 0.014f, y, mid + half * 0.5f, kBoreTop + 0.002f, 0.002f));
    d.dark(roundBox({mid, y}, {half, tube}, tube * 0.6f));
    d.dark(roundBox({mid - half - 0.01f, y}, {0.022f, bell * 0.8f}, 0.006f)); // eyepiece
    d.dark(roundBox({mid + half + 0.015f, y}, {0.03f, bell}, 0.006f));        // objective
    // The glass extends 0.003 past the front of the objective, so a thin strip stands out at the
    // end.
    d.glass(roundBox({mid + half + 0.044f, y}, {0.004f, bell * 0.8f}, 0.002f));
    d.dark(circle({mid, y - tube - 0.004f}, 0.009f)); // turret
}

// Adds the parts from back to front in depth; moving a call changes what hides what.
rl::Image paintLongGun(const LongGun& g, const WeaponLook& look) {
    Drawing d;
    drawStock(d, g, look.furniture);
    // Barrel first so the handguard covers its back end.
    d.metal(rect(g.handguard1 - 0.02f, kBore - g.barrel * 0.5f, g.muzzle, kBore + g.barrel * 0.5f, 0.002f));
    if (g.tube) d.metal(rect(g.receiver1, kBore + 0.018f, g.muzzle - 0.06f, kBore + 0.036f, 0.004f));
    if (g.muzzleBrake) d.dark(rect(g.muzzle - 0.035f, kBore - 0.016f, g.muzzle + 0.01f, kBore + 0.016f, 0.004f));
    // Covers the last 0.1 of the barrel and 0.02 beyond. Coming after the muzzle brake, and larger
    // on all sides, it hides the brake when a look has both.
    if (look.suppressed) d.dark(rect(g.muzzle - 0.1f, kBore - 0.02f, g.muzzle + 0.02f, kBore + 0.02f, 0.01f));
    drawMagazine(d, g, g.receiver0 + 0.13f);
    // Pistol grip, raked back.
    const float gx = g.receiver0 + 0.05f;
    d.furniture(poly({{gx, kBoreBottom - 0.01f}, {gx + 0.045f, kBoreBottom - 0.01f}, {gx + 0.025f, 0.33f}, {gx - 0.02f, 0.325f}}),
                look.furniture);
    // Only the part of the ring below the receiver is kept, which leaves an open bow.
    d.dark(intersect(ring({gx + 0.07f, kBoreBottom + 0.012f}, 0.026f, 0.008f),
                            rect(gx + 0.03f, kBoreBottom, gx + 0.11f, 0.3f, 0.0f))); // trigger guard
    // Comes after stock, magazine and grip to cover the ends that run into it.
    d.metal(rect(g.receiver0, kBoreTop, g.receiver1, kBoreBottom, 0.006f));
    d.dark(rect(g.receiver0 + 0.03f, kBoreTop + 0.02f, g.receiver0 + 0.09f, kBoreTop + 0.032f, 0.004f)); // ejection port
    if (g.pump) {
        // Spans y from 0.198 to 0.238 and so wraps the tube, which lies between 0.208 and 0.226.
        d.furniture(rect(g.receiver1 + 0.06f, kBore + 0.008f, g.receiver1 + 0.2f, kBore + 0.048f, 0.01f), look.furniture);
    } else {
        d.furniture(rect(g.receiver1 - 0.005f, kBoreTop + 0.008f, g.handguard1, kBoreBottom - 0.008f, 0.01f), look.furniture);
        d.dark(rect(g.receiver1 + 0.03f, kBore - 0.004f, g.handguard1 - 0.03f, kBore + 0.004f, 0.003f)); // vents
    }
    if (g.bipod) {
        // Both legs start at one point under the handguard and spread to feet at y = 0.4.
        d.dark(unite(segment({g.handguard1 - 0.02f, kBoreBottom}, {g.handguard1 - 0.06f, 0.4f}, 0.01f),
                            segment({g.handguard1 - 0.02f, kBoreBottom}, {g.handguard1 + 0.03f, 0.4f}, 0.01f)));
    }
    if (g.scope == LongGun::Scope::None && g.carrySights) {
        d.dark(rect(g.receiver0 + 0.02f, kBoreTop - 0.03f, g.receiver0 + 0.035f, kBoreTop, 0.002f));
        d.dark(rect(g.handguard1 - 0.02f, kBoreTop - 0.032f, g.handguard1 - 0.008f, kBoreTop + 0.01f, 0.002f));
    }
    drawScope(d, g);
    // The knob marks scoped guns, except those with a folding stock.
    if (g.scope != LongGun::Scope::None && g.stock != LongGun::Stock::Folding) {
        d.dark(circle({g.receiver1 - 0.03f, kBoreTop + 0.012f}, 0.012f)); // bolt knob
    }
    return d.paint();
}

// `revolver` is handled first and returns, so with it neither `machinePistol` nor the look's
// suppressor has any effect.
rl::Image paintHandgun(const WeaponLook& look, bool revolver, bool machinePistol) {
    Drawing d;
    const glm::vec4 grip = look.furniture;
    if (revolver) {
        d.metal(rect(0.48f, 0.14f, 0.86f, 0.175f, 0.004f));                         // barrel
        d.dark(rect(0.48f, 0.175f, 0.8f, 0.19f, 0.003f));                           // ejector rod
        d.furniture(poly({{0.24f, 0.2f}, {0.34f, 0.2f}, {0.32f, 0.43f}, {0.2f, 0.44f}, {0.17f, 0.4f}}), grip);
        d.metal(rect(0.22f, 0.13f, 0.5f, 0.225f, 0.01f));                           // frame
        d.dark(roundBox({0.41f, 0.18f}, {0.07f, 0.045f}, 0.02f));                 // cylinder
        d.metal(rect(0.35f, 0.165f, 0.47f, 0.175f, 0.002f));                        // flute
        d.dark(intersect(ring({0.33f, 0.235f}, 0.04f, 0.01f), rect(0.28f, 0.225f, 0.4f, 0.3f, 0.0f)));
        d.dark(rect(0.2f, 0.115f, 0.25f, 0.135f, 0.004f));                          // hammer
        return d.paint();
    }
    // Semi-automatics: a slide over a frame, the grip raked back under it.
    const float back = 0.26f;
    // A suppressed pistol gets a shorter slide to make room: the suppressor runs from 0.62 to
    // 0.93, and its first 0.02 lies under the slide.
    const float front = look.suppressed ? 0.64f : 0.76f;
    const float slideTop = 0.15f, slideBottom = 0.215f;
    if (look.suppressed) d.dark(rect(front - 0.02f, 0.157f, 0.93f, 0.208f, 0.014f));
    if (machinePistol) {
        // Added before the grip, which hides it down to about 0.42; only the lower end, to 0.47,
        // shows.
        d.dark(rect(back + 0.05f, slideBottom, back + 0.1f, 0.47f, 0.004f)); // extended magazine
        d.dark(unite(segment({0.1f, 0.165f}, {back, 0.165f}, 0.014f), segment({0.1f, 0.165f}, {0.1f, 0.24f}, 0.014f)));
    }
    d.furniture(poly({{back + 0.025f, slideBottom}, {back + 0.14f, slideBottom}, {back + 0.115f, 0.42f}, {back - 0.005f, 0.415f}}), grip);
    d.metal(rect(back + 0.01f, slideBottom - 0.005f, front - 0.05f, slideBottom + 0.03f, 0.008f)); // frame
    d.dark(intersect(ring({back + 0.19f, slideBottom + 0.04f}, 0.032f, 0.009f),
                     rect(back + 0.14f, slideBottom + 0.025f, back + 0.26f, 0.3f, 0.0f))); // trigger guard
    d.metal(rect(back - 0.01f, slideTop, front, slideBottom, 0.008f));                     // slide
    // Four grooves, each 0.009 wide with equal gaps: the first starts at 0.27, the last at 0.324.
    for (int i = 0; i < 4; ++i) {
        d.dark(rect(back + 0.01f + i * 0.018f, slideTop + 0.014f, back + 0.019f + i * 0.018f, slideBottom - 0.014f, 0.002f));
    }
    d.dark(rect(front - 0.03f, slideTop - 0.014f, front - 0.016f, slideTop + 0.004f, 0.002f)); // sight
    return d.paint();
}

} // namespace

rl::Image paintWeapon(const WeaponLook& look) {
    // Each long gun below replaces the whole struct, so a field it does not name takes the default
    // from LongGun, such as the solid stock. The named fields must follow their order of
    // declaration.
    LongGun g;
    switch (look.frame) {
    case WeaponFrame::Pistol: return paintHandgun(look, false, false);
    case WeaponFrame::Revolver: return paintHandgun(look, true, false);
    case WeaponFrame::MachinePistol: return paintHandgun(look, false, true);
    case WeaponFrame::Smg:
        g = {.butt = 0.14f, .receiver0 = 0.32f, .receiver1 = 0.56f, .handguard1 = 0.7f, .muzzle = 0.8f,
             .stock = LongGun::Stock::Folding, .magazine = LongGun::Magazine::Straight, .magazineLength = 0.15f};
        break;
    case WeaponFrame::Shotgun:
        // handguard1 is only 0.02 past the receiver because the barrel starts 0.02 behind it: 0.52
        // - 0.02 = 0.50 puts the barrel right at the receiver, with no handguard to cover a gap.
        g = {.butt = 0.04f, .receiver0 = 0.3f, .receiver1 = 0.5f, .handguard1 = 0.52f, .muzzle = 0.96f, .barrel = 0.02f,
             .magazine = LongGun::Magazine::None, .carrySights = false, .pump = true, .tube = true};
        break;
    case WeaponFrame::Carbine:
        g = {.butt = 0.08f, .receiver0 = 0.3f, .receiver1 = 0.55f, .handguard1 = 0.78f, .muzzle = 0.92f,
             .stock = LongGun::Stock::Skeleton, .magazine = LongGun::Magazine::Straight};
        break;
    case WeaponFrame::AssaultRifle:
        g = {.butt = 0.04f, .receiver0 = 0.3f, .receiver1 = 0.54f, .handguard1 = 0.76f, .muzzle = 0.95f,
             .magazine = LongGun::Magazine::Curved, .magazineLength = 0.14f};
        break;
    case WeaponFrame::BattleRifle:
        g = {.butt = 0.03f, .receiver0 = 0.29f, .receiver1 = 0.56f, .handguard1 = 0.8f, .muzzle = 0.97f,
             .magazine = LongGun::Magazine::Box, .magazineLength = 0.1f, .muzzleBrake = true};
        break;
    case WeaponFrame::Marksman:
        g = {.butt = 0.03f, .receiver0 = 0.29f, .receiver1 = 0.55f, .handguard1 = 0.8f, .muzzle = 0.97f,
             .stock = LongGun::Stock::Skeleton, .magazine = LongGun::Magazine::Box, .magazineLength = 0.09f,
             .scope = LongGun::Scope::Short, .muzzleBrake = true};
        break;
    case WeaponFrame::BoltSniper:
        g = {.butt = 0.03f, .receiver0 = 0.28f, .receiver1 = 0.5f, .handguard1 = 0.74f, .muzzle = 0.98f,
             .barrel = 0.012f, .stock = LongGun::Stock::Thumbhole, .magazine = LongGun::Magazine::Box,
             .magazineLength = 0.06f, .scope = LongGun::Scope::Long, .bipod = true};
        break;
    case WeaponFrame::AntiMateriel:
        g = {.butt = 0.02f, .receiver0 = 0.26f, .receiver1 = 0.56f, .handguard1 = 0.76f, .muzzle = 0.97f,
             .barrel = 0.02f, .stock = LongGun::Stock::Solid, .magazine = LongGun::Magazine::Box,
             .magazineLength = 0.08f, .scope = LongGun::Scope::Huge, .bipod = true, .muzzleBrake = true};
        break;
    }
    return paintLongGun(g, look);
}

// The list is built on the first call and lives until the program ends, so references to it stay
// valid.
const std::vector<WeaponPicture>& weaponPictures() {
    const glm::vec4 polymer{0.36f, 0.38f, 0.42f, 1.0f};
    const glm::vec4 tan{0.80f, 0.68f, 0.47f, 1.0f};
    const glm::vec4 olive{0.52f, 0.60f, 0.36f, 1.0f};
    const glm::vec4 wood{0.66f, 0.42f, 0.22f, 1.0f};
    const glm::vec4 sand{0.86f, 0.76f, 0.56f, 1.0f};
    // A third value in a look turns the suppressor on; without it the default, false, applies.
    static const std::vector<WeaponPicture> pictures{
        {"weapon/m4-ranger", {WeaponFrame::Carbine, polymer}},
        {"weapon/p9-compact", {WeaponFrame::Pistol, polymer}},
        {"weapon/vex-9", {WeaponFrame::Smg, polymer}},
        {"weapon/44-warden", {WeaponFrame::Revolver, wood}},
        {"weapon/breacher-12", {WeaponFrame::Shotgun, tan}},
        {"weapon/stinger-mp", {WeaponFrame::MachinePistol, olive}},
        {"weapon/ak-ridge", {WeaponFrame::AssaultRifle, wood}},
        {"weapon/dmr-7", {WeaponFrame::Marksman, olive}},
        {"weapon/falcon-smg", {WeaponFrame::Smg, tan}},
        {"weapon/desert-hawk", {WeaponFrame::Pistol, sand}},
        {"weapon/heron-fal", {WeaponFrame::BattleRifle, wood}},
        {"weapon/longbow-308", {WeaponFrame::BoltSniper, olive}},
        {"weapon/ghost-suppressed", {WeaponFrame::Pistol, polymer, true}},
        {"weapon/kestrel", {WeaponFrame::AssaultRifle, olive}},
        {"weapon/predator-338", {WeaponFrame::BoltSniper, tan}},
        {"weapon/viper-sr", {WeaponFrame::Marksman, polymer, true}},
        {"weapon/titan-50", {WeaponFrame::AntiMateriel, sand}},
    };
    return pictures;
}

void addWeaponSprites() {
    rl::ui::SpriteCatalog& catalog = rl::ui::SpriteCatalog::instance();
    for (const WeaponPicture& picture : weaponPictures()) {
        // Painted when first shown (and kept in the disk cache), not at start-up.
        const auto look = picture.look;
        if (!catalog.find(picture.sprite)) {
            // The lambda holds its own copy of the look, so it does not depend on this loop when
            // it runs later.
            catalog.addGenerated(picture.sprite, {kWidth, kHeight}, {}, [look] { return paintWeapon(look); });
        }
    }
}

} // namespace ridgeline
