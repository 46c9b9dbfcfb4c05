/*
 * Turns a prop's reflected fields into the parts seen in the scene. Build takes the shapes from
 * propParts and the paints from paintsFor, then gives both to placeParts, once for the main parts
 * and once for the clutter. Shapes and paints meet through the Paint roles, so a kind can be
 * recoloured here without touching its layout.
 */
#include "levelplay/scenery/StoryProp.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(StoryProp)

namespace {

// Unpacks 0xRRGGBB into an opaque colour with channels from 0 to 1: 0x2A2C2E gives 42, 44 and 46
// over 255, about 0.16, 0.17 and 0.18.
rl::Color hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// The shared roles first, then what a kind paints differently.
PaintTable paintsFor(const StoryProp& prop) {
    PaintTable t;
    t[Paint::Body] = {prop.color, "metal", 0.3f, 0.35f};
    t[Paint::Accent] = {prop.accent, "", 0.0f, 0.1f};
    t[Paint::Dark] = {hex(0x2A2C2E), "metal", 0.3f};
    t[Paint::Metal] = {hex(0x8C9094), "metal", 0.5f, 0.5f};
    t[Paint::Glass] = {hex(0x1E2A34), "", 0.0f, 0.9f};
    t[Paint::Rubber] = {hex(0x1B1B1B), "", 0.0f, 0.0f};
    t[Paint::Wood] = {hex(0x7A5636), "wood", 0.8f};
    t[Paint::Cloth] = {hex(0xE8E0CC), "", 0.0f};
    t[Paint::Foliage] = {hex(0x5E7A34), "", 0.0f, 0.0f};
    t[Paint::Bark] = {hex(0x5A4030), "wood", 0.5f};
    t[Paint::Wall] = {hex(0xE6E6E0), "concrete", 0.2f};
    t[Paint::Trim] = {hex(0x6E7378), "metal", 0.3f};
    t[Paint::Roof] = {hex(0x2E67AE), "metal", 0.3f};
    // Each case replaces whole entries, so the switch has to follow the shared roles; a role that
    // a case leaves out keeps its shared paint.
    switch (prop.kind) {
    case PropKind::Truck: t[Paint::Cloth] = {hex(0x5C5A3E), "camouflage", 0.4f}; break;
    case PropKind::CargoShip:
        // Container colours for the bays.
        t[Paint::Cloth] = {hex(0xB23A2E), "metal", 0.3f};
        t[Paint::Foliage] = {hex(0x3C8A4E), "metal", 0.3f};
        t[Paint::Trim] = {hex(0xD68A2A), "metal", 0.3f};
        break;
    case PropKind::Pine:
        // Needles follow the prop's own colour here, in place of the shared green.
        t[Paint::Foliage] = {prop.color, "grass", 0.25f};
        t[Paint::Accent] = {prop.accent, "grass", 0.5f};
        break;
    case PropKind::MarketStall: t[Paint::Foliage] = {hex(0x7C9A38), "", 0.0f, 0.0f}; break;
    case PropKind::Car:
    case PropKind::GantryCrane: break;
    }
    return t;
}

} // namespace

void StoryProp::reflect(rl::TypeBuilder<StoryProp>& t) {
    t.field("kind", &StoryProp::kind)
        .field("size", &StoryProp::size)
        .field("seed", &StoryProp::seed)
        .field("color", &StoryProp::color)
        .field("accent", &StoryProp::accent)
        .op("Build", &StoryProp::Build);
}

void StoryProp::Build() {
    const PropLayout layout = propParts(kind, size, seed);
    const PaintTable paints = paintsFor(*this);
    placeParts(gameObject(), "Prop Parts", layout.parts, paints);
    placeParts(gameObject(), "Prop Detail", layout.detail, paints, PartDetail::HighOnly);
}

} // namespace ridgeline
