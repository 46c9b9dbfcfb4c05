/*
 * Lays out a gun as a list of simple boxes and cylinders, chosen by weapon class. gunParts sorts
 * the class into handgun or long gun, sets the stretch that brings the muzzle to the wanted place,
 * and lets handgun or longGun fill a Builder. Long guns share one layout driven by a LongGun
 * record from proportions; handguns use fixed numbers with a few switches. Everything goes through
 * Builder::add, which applies the stretch, so the stretch must be set before the first part is
 * added.
 */
#include "platform/kits/shooter/viewmodel/GunParts.h"

#include <algorithm>

namespace rl {

namespace {

enum class Stock { None, Solid, Skeleton, Thumbhole };
enum class Magazine { None, Box, Curved, Tube, Belt };
enum class Scope { None, Short, Long, Huge };

// A long gun's proportions, in model units for a gun whose muzzle is at `muzzle`.
struct LongGun {
    // These are positions along z and must rise from butt to muzzle, because longGun takes part
    // lengths as differences between them; a swapped pair would give a negative size.
    float butt = -0.6f, receiver0 = -0.25f, receiver1 = 0.2f, handguard1 = 0.55f, muzzle = 0.8f;
    float barrel = 0.012f; // radius
    Stock stock = Stock::Solid;
    Magazine magazine = Magazine::Box;
    Scope scope = Scope::None;
    bool bipod = false, brake = false, pump = false;
};

// Collects parts given in unstretched units. Only measures along the gun are multiplied by z, so a
// longer gun doesn't get thicker or taller.
struct Builder {
    std::vector<GunPart> parts;
    float z = 1.0f; // stretch along the gun, so the muzzle meets the content's

    void add(std::string name, MeshShape shape, glm::vec3 at, glm::vec3 size, GunMaterial m, glm::vec3 rot = glm::vec3(0.0f)) {
        at.z *= z;
        // A cylinder stands along its own y, so once tipped over about x its length is size.y. All
        // other shapes, upright cylinders included, stretch in size.z. With z = 0.5 a tube 0.2
        // long becomes 0.1 long and keeps its diameter.
        if (shape == MeshShape::Cylinder && rot.x != 0.0f) size.y *= z; // laid along the gun
        else size.z *= z;
        parts.push_back({std::move(name), shape, at, rot, size, m});
    }
    // A cylinder along the gun from z0 to z1.
    void tube(std::string name, float z0, float z1, float y, float radius, GunMaterial m) {
        // Parts are placed by their centre, hence the midpoint, and the 90 degrees about x lays
        // the cylinder along the gun. From 0.2 to 0.7 gives a centre of 0.45 and a length of 0.5.
        // z1 must be greater than z0.
        add(std::move(name), MeshShape::Cylinder, {0.0f, y, (z0 + z1) * 0.5f}, {radius * 2.0f, z1 - z0, radius * 2.0f}, m,
            {90.0f, 0.0f, 0.0f});
    }
};

// top is the height of the surface that carries the sights. Both boxes start 0.001 below it so no
// gap shows; the rear one reaches top + 0.025 and the front one top + 0.037.
void ironSights(Builder& b, float rear, float front, float top) {
    b.add("Rear Sight", MeshShape::Box, {0.0f, top + 0.012f, rear}, {0.032f, 0.026f, 0.016f}, GunMaterial::DarkMetal);
    b.add("Front Sight", MeshShape::Box, {0.0f, top + 0.018f, front}, {0.01f, 0.038f, 0.012f}, GunMaterial::DarkMetal);
}

// Any value other than Short or Long gets the largest sizes, None included, so longGun calls this
// only when there is a scope.
void scope(Builder& b, Scope s, float centre, float top) {
    const float length = s == Scope::Short ? 0.22f : s == Scope::Long ? 0.34f : 0.42f;
    const float radius = s == Scope::Short ? 0.022f : s == Scope::Long ? 0.026f : 0.032f;
    // Puts the tube's underside 0.03 above top whatever its radius. The rings below reach 0.036
    // above top, so they overlap every size of tube by 0.006 and seem to hold it.
    const float y = top + radius + 0.03f;
    b.tube("Scope Tube", centre - length * 0.5f, centre + length * 0.5f, y, radius, GunMaterial::DarkMetal);
    b.tube("Scope Bell", centre + length * 0.5f - 0.05f, centre + length * 0.5f + 0.01f, y, radius * 1.45f, GunMaterial::DarkMetal);
    b.tube("Eyepiece", centre - length * 0.5f - 0.02f, centre - length * 0.5f + 0.04f, y, radius * 1.3f, GunMaterial::DarkMetal);
    // Starts exactly where the bell ends and is slightly narrower than it, so the glass sits in
    // front of the bell with a dark rim around it.
    b.tube("Lens", centre + length * 0.5f + 0.01f, centre + length * 0.5f + 0.014f, y, radius * 1.3f, GunMaterial::Glass);
    b.add("Turret", MeshShape::Cylinder, {0.0f, y + radius, centre}, {0.022f, 0.03f, 0.022f}, GunMaterial::Metal);
    // The rings sit at 0.15 of the length on either side of the centre: 0.051 each way for the
    // Long scope's 0.34.
    for (float dz : {-0.3f, 0.3f}) {
        b.add("Scope Ring", MeshShape::Box, {0.0f, top + 0.018f, centre + dz * length * 0.5f}, {0.03f, 0.036f, 0.022f},
              GunMaterial::Metal);
    }
}

// Builds from the receiver outwards; neighbouring parts share the same z marks, so they meet
// whatever the proportions.
void longGun(Builder& b, const LongGun& g) {
    // The upper face of the receiver box: half of its 0.11 height. The rail, sights, scope and
    // feed cover are all placed from it.
    const float top = 0.055f;
    b.add("Receiver", MeshShape::Box, {0.0f, 0.0f, (g.receiver0 + g.receiver1) * 0.5f}, {0.064f, 0.11f, g.receiver1 - g.receiver0},
          GunMaterial::Metal);
    b.add("Top Rail", MeshShape::Box, {0.0f, top + 0.006f, (g.receiver0 + g.receiver1) * 0.5f},
          {0.03f, 0.012f, g.receiver1 - g.receiver0}, GunMaterial::DarkMetal);
    // Centred at 0.033 while the receiver's side is at 0.032, so the plate stands 0.003 proud of
    // the side and isn't buried in it.
    b.add("Ejection Port", MeshShape::Box, {0.033f, 0.015f, g.receiver1 - 0.12f}, {0.004f, 0.03f, 0.07f}, GunMaterial::DarkMetal);
    b.add("Handguard", MeshShape::Box, {0.0f, -0.006f, (g.receiver1 + g.handguard1) * 0.5f}, {0.07f, 0.085f, g.handguard1 - g.receiver1},
          GunMaterial::Furniture);
    // The barrel stops 0.04 short of the muzzle and the device below starts 0.05 short of it, so
    // they overlap by 0.01 and leave no gap.
    b.tube("Barrel", g.receiver1, g.muzzle - 0.04f, 0.012f, g.barrel, GunMaterial::DarkMetal);
    b.tube(g.brake ? "Muzzle Brake" : "Flash Hider", g.muzzle - 0.05f, g.muzzle, 0.012f, g.barrel * (g.brake ? 2.4f : 1.6f),
           GunMaterial::DarkMetal);
    if (g.scope == Scope::None) ironSights(b, g.receiver0 + 0.05f, g.handguard1 - 0.02f, top);
    else scope(b, g.scope, (g.receiver0 + g.receiver1) * 0.5f, top);
    b.add("Grip", MeshShape::Box, {0.0f, -0.1f, g.receiver0 + 0.07f}, {0.044f, 0.12f, 0.052f}, GunMaterial::Furniture, {16.0f, 0.0f, 0.0f});
    b.add("Trigger Guard", MeshShape::Box, {0.0f, -0.072f, g.receiver0 + 0.14f}, {0.01f, 0.032f, 0.085f}, GunMaterial::DarkMetal);
    // The magazine's place is measured from the back of the receiver: an AssaultRifle has -0.25 +
    // 0.24 = -0.01. Tube ignores it and hangs under the barrel.
    const float well = g.receiver0 + 0.24f;
    switch (g.magazine) {
    case Magazine::Box: b.add("Magazine", MeshShape::Box, {0.0f, -0.12f, well}, {0.044f, 0.15f, 0.07f}, GunMaterial::DarkMetal); break;
    case Magazine::Curved:
        b.add("Magazine", MeshShape::Box, {0.0f, -0.115f, well}, {0.042f, 0.12f, 0.07f}, GunMaterial::DarkMetal);
        // A second box, moved 0.035 forward and tilted, suggests the bend. Before the tilt it
        // spans -0.24 to -0.16 in height and the upper box ends at -0.175, so the two overlap.
        b.add("Magazine Curve", MeshShape::Box, {0.0f, -0.2f, well + 0.035f}, {0.042f, 0.08f, 0.068f}, GunMaterial::DarkMetal, {-22.0f, 0.0f, 0.0f});
        break;
    // Reaches 0.1 past the handguard so its end can be seen: the Shotgun's runs from 0.02 to 0.55,
    // short of its muzzle at 0.75.
    case Magazine::Tube: b.tube("Tube Magazine", g.receiver1, g.handguard1 + 0.1f, -0.035f, 0.016f, GunMaterial::DarkMetal); break;
    case Magazine::Belt:
        b.add("Ammo Box", MeshShape::Box, {-0.05f, -0.12f, well}, {0.1f, 0.14f, 0.12f}, GunMaterial::Furniture);
        b.add("Feed Cover", MeshShape::Box, {0.0f, top + 0.02f, well}, {0.07f, 0.03f, 0.16f}, GunMaterial::Metal);
        break;
    case Magazine::None: break;
    }
    if (g.pump) b.add("Pump", MeshShape::Box, {0.0f, -0.04f, g.handguard1 - 0.04f}, {0.06f, 0.05f, 0.16f}, GunMaterial::Furniture);
    switch (g.stock) {
    case Stock::Solid:
        b.add("Stock", MeshShape::Box, {0.0f, -0.03f, (g.butt + g.receiver0) * 0.5f}, {0.054f, 0.12f, g.receiver0 - g.butt},
              GunMaterial::Furniture);
        break;
    case Stock::Thumbhole:
        b.add("Stock", MeshShape::Box, {0.0f, -0.06f, (g.butt + g.receiver0) * 0.5f}, {0.054f, 0.1f, g.receiver0 - g.butt},
              GunMaterial::Furniture);
        // Weighted towards the butt: for the BoltSniper the centre is -0.7 * 0.6 - 0.28 * 0.4 =
        // -0.532, and the length is 0.42 * 0.55 = 0.231.
        b.add("Cheek Rest", MeshShape::Box, {0.0f, 0.02f, (g.butt * 0.6f + g.receiver0 * 0.4f)}, {0.05f, 0.05f, (g.receiver0 - g.butt) * 0.55f},
              GunMaterial::Furniture);
        break;
    case Stock::Skeleton:
        b.add("Stock Tube", MeshShape::Box, {0.0f, 0.0f, (g.butt + g.receiver0) * 0.5f}, {0.03f, 0.03f, g.receiver0 - g.butt},
              GunMaterial::DarkMetal);
        b.add("Stock Strut", MeshShape::Box, {0.0f, -0.05f, (g.butt + g.receiver0) * 0.5f}, {0.02f, 0.02f, g.receiver0 - g.butt},
              GunMaterial::DarkMetal, {-8.0f, 0.0f, 0.0f});
        break;
    case Stock::None: break;
    }
    // Centred on the butt, so half of its 0.02 thickness shows behind the stock.
    if (g.stock != Stock::None) b.add("Butt Pad", MeshShape::Box, {0.0f, -0.03f, g.butt}, {0.058f, 0.13f, 0.02f}, GunMaterial::DarkMetal);
    if (g.bipod) {
        // The sign of side mirrors both the offset and the sideways tilt, while the tilt about x
        // is the same for both legs.
        for (float side : {-1.0f, 1.0f}) {
            b.add("Bipod Leg", MeshShape::Box, {side * 0.03f, -0.09f, g.handguard1 - 0.02f}, {0.012f, 0.14f, 0.012f},
                  GunMaterial::DarkMetal, {-25.0f, 0.0f, side * 12.0f});
        }
    }
}

// Both branches use fixed numbers, and only parts that run to the muzzle depend on it. The sights,
// grip and trigger guard after the branches are shared.
void handgun(Builder& b, float muzzle, bool revolver, bool machine) {
    if (revolver) {
        b.add("Frame", MeshShape::Box, {0.0f, 0.0f, -0.02f}, {0.036f, 0.06f, 0.12f}, GunMaterial::Metal);
        // At 0.062 across it is wider than the 0.036 frame, so it bulges 0.013 out of each side.
        b.add("Cylinder", MeshShape::Cylinder, {0.0f, 0.0f, 0.01f}, {0.062f, 0.055f, 0.062f}, GunMaterial::Metal, {90.0f, 0.0f, 0.0f});
        // Begins at 0.04, where the frame box ends: -0.02 plus half of 0.12.
        b.tube("Barrel", 0.04f, muzzle, 0.018f, 0.011f, GunMaterial::Metal);
        b.add("Rib", MeshShape::Box, {0.0f, 0.033f, (0.04f + muzzle) * 0.5f}, {0.012f, 0.01f, muzzle - 0.04f}, GunMaterial::DarkMetal);
        b.add("Hammer", MeshShape::Box, {0.0f, 0.04f, -0.075f}, {0.012f, 0.025f, 0.02f}, GunMaterial::DarkMetal, {-30.0f, 0.0f, 0.0f});
    } else {
        const float back = -0.1f;
        b.add("Slide", MeshShape::Box, {0.0f, 0.02f, (back + muzzle) * 0.5f}, {0.038f, 0.046f, muzzle - back}, GunMaterial::Metal);
        // A box 0.002 wider than the slide, so a thin dark plate shows on each side.
        b.add("Serrations", MeshShape::Box, {0.0f, 0.02f, back + 0.03f}, {0.04f, 0.036f, 0.04f}, GunMaterial::DarkMetal);
        b.add("Frame", MeshShape::Box, {0.0f, -0.016f, (back + muzzle) * 0.5f - 0.01f}, {0.034f, 0.028f, (muzzle - back) * 0.85f},
              GunMaterial::DarkMetal);
        // Pokes 0.005 out of the slide's front, which is what makes it visible.
        b.tube("Barrel Tip", muzzle - 0.01f, muzzle + 0.005f, 0.02f, 0.008f, GunMaterial::DarkMetal);
    }
    ironSights(b, revolver ? -0.07f : -0.085f, muzzle - 0.015f, 0.04f);
    b.add("Grip", MeshShape::Box, {0.0f, -0.075f, -0.07f}, {0.034f, 0.12f, 0.052f}, GunMaterial::Furniture, {14.0f, 0.0f, 0.0f});
    b.add("Trigger Guard", MeshShape::Box, {0.0f, -0.045f, -0.01f}, {0.01f, 0.03f, 0.06f}, GunMaterial::DarkMetal);
    // Tilted like the grip and overlapping its lower end by 0.015 in height, so it reads as a long
    // magazine coming out of the grip.
    if (machine) b.add("Magazine", MeshShape::Box, {0.0f, -0.17f, -0.085f}, {0.03f, 0.1f, 0.045f}, GunMaterial::DarkMetal, {14.0f, 0.0f, 0.0f});
}

// Each case assigns a whole new LongGun, so members it doesn't name take the struct's defaults:
// BattleRifle gets a solid stock, a box magazine and no scope. The names must follow the order in
// which the struct declares them.
LongGun proportions(GunFrame frame) {
    LongGun g;
    switch (frame) {
    case GunFrame::Smg:
        g = {.butt = -0.42f, .receiver0 = -0.2f, .receiver1 = 0.12f, .handguard1 = 0.3f, .muzzle = 0.45f, .barrel = 0.011f,
             .stock = Stock::Skeleton};
        break;
    case GunFrame::Shotgun:
        g = {.butt = -0.65f, .receiver0 = -0.26f, .receiver1 = 0.02f, .handguard1 = 0.45f, .muzzle = 0.75f, .barrel = 0.017f,
             .stock = Stock::Solid, .magazine = Magazine::Tube, .pump = true};
        break;
    case GunFrame::Carbine:
        g = {.butt = -0.55f, .receiver0 = -0.24f, .receiver1 = 0.14f, .handguard1 = 0.45f, .muzzle = 0.66f, .barrel = 0.011f,
             .stock = Stock::Skeleton};
        break;
    case GunFrame::AssaultRifle:
        g = {.butt = -0.6f, .receiver0 = -0.25f, .receiver1 = 0.16f, .handguard1 = 0.5f, .muzzle = 0.74f, .barrel = 0.011f,
             .stock = Stock::Solid, .magazine = Magazine::Curved};
        break;
    case GunFrame::BattleRifle:
        g = {.butt = -0.65f, .receiver0 = -0.27f, .receiver1 = 0.18f, .handguard1 = 0.55f, .muzzle = 0.82f, .barrel = 0.013f};
        break;
    case GunFrame::Marksman:
        g = {.butt = -0.66f, .receiver0 = -0.28f, .receiver1 = 0.2f, .handguard1 = 0.56f, .muzzle = 0.86f, .barrel = 0.012f,
             .stock = Stock::Thumbhole, .scope = Scope::Short};
        break;
    case GunFrame::BoltSniper:
        g = {.butt = -0.7f, .receiver0 = -0.28f, .receiver1 = 0.16f, .handguard1 = 0.5f, .muzzle = 0.95f, .barrel = 0.013f,
             .stock = Stock::Thumbhole, .scope = Scope::Long, .bipod = true};
        break;
    case GunFrame::AntiMateriel:
        g = {.butt = -0.72f, .receiver0 = -0.3f, .receiver1 = 0.22f, .handguard1 = 0.58f, .muzzle = 1.0f, .barrel = 0.02f,
             .stock = Stock::Solid, .scope = Scope::Huge, .bipod = true, .brake = true};
        break;
    case GunFrame::MachineGun:
        g = {.butt = -0.62f, .receiver0 = -0.26f, .receiver1 = 0.2f, .handguard1 = 0.52f, .muzzle = 0.85f, .barrel = 0.016f,
             .stock = Stock::Solid, .magazine = Magazine::Belt, .bipod = true};
        break;
    // Classes without a case get the plain defaults. The handgun classes would land here too, but
    // gunParts never sends them.
    default: break;
    }
    return g;
}

} // namespace

std::vector<GunPart> gunParts(GunFrame frame, float muzzleZ, bool suppressed) {
    Builder b;
    // A new handgun class must be added to this test, or it is built as a long gun with default
    // proportions.
    const bool hand = frame == GunFrame::Pistol || frame == GunFrame::Revolver || frame == GunFrame::MachinePistol;
    if (hand) {
        const float muzzle = frame == GunFrame::Revolver ? 0.16f : 0.1f;
        // Stretches the layout so its own muzzle lands on muzzleZ: a Revolver asked for 0.24 gets
        // 0.24 / 0.16 = 1.5. Zero or a negative value would flatten or flip the gun, so it keeps
        // the layout's own length.
        b.z = muzzleZ > 0.0f ? muzzleZ / muzzle : 1.0f;
        handgun(b, muzzle, frame == GunFrame::Revolver, frame == GunFrame::MachinePistol);
        // Added in front of the muzzle, so it makes a handgun longer: a Pistol at its own length
        // runs from 0.1 to 0.22.
        if (suppressed) b.tube("Suppressor", muzzle, muzzle + 0.12f, 0.02f, 0.017f, GunMaterial::DarkMetal);
    } else {
        const LongGun g = proportions(frame);
        b.z = muzzleZ > 0.0f ? muzzleZ / g.muzzle : 1.0f;
        longGun(b, g);
        // Covers the last 0.14 of the barrel and ends at the muzzle, so a long gun keeps its
        // length when suppressed.
        if (suppressed) b.tube("Suppressor", g.muzzle - 0.14f, g.muzzle, 0.012f, 0.024f, GunMaterial::DarkMetal);
    }
    return b.parts;
}

} // namespace rl
