/*
 * Turns the component's fields into a building in two halves: plan() carries the shape to
 * buildingParts(), and Build() pairs the resulting parts with a table of paints for placeParts().
 * Wall, trim and roof take their colours from fields, while the other paints are fixed here.
 */
#include "levelplay/scenery/Building.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(Building)

void Building::reflect(rl::TypeBuilder<Building>& t) {
    t.field("size", &Building::size)
        .field("roof", &Building::roof)
        .field("windows", &Building::windows)
        .field("sideWindows", &Building::sideWindows)
        .field("storeyHeight", &Building::storeyHeight)
        .field("pitch", &Building::pitch)
        .field("parapet", &Building::parapet)
        .field("interior", &Building::interior)
        .field("wall", &Building::wall)
        .field("trim", &Building::trim)
        .field("roofColor", &Building::roofColor)
        .field("wallTexture", &Building::wallTexture)
        .field("roofTexture", &Building::roofTexture)
        .op("Build", &Building::Build);
}

// A new shape field must be copied here as well as listed in reflect(), or the plan keeps its own
// default for it.
BuildingPlan Building::plan() const {
    BuildingPlan p;
    p.size = size;
    p.roof = roof;
    p.windows = windows;
    p.sideWindows = sideWindows;
    p.storeyHeight = storeyHeight;
    p.pitch = pitch;
    p.parapet = parapet;
    p.interior = interior;
    return p;
}

// Fields are read only when this runs, so a later change needs another Build to show.
void Building::Build() {
    PaintTable paints;
    paints[Paint::Wall] = {wall, wallTexture, 0.33f};
    // Trim shares the wall's texture; only its colour and the number after it differ.
    paints[Paint::Trim] = {trim, wallTexture, 0.4f};
    paints[Paint::Roof] = {roofColor, roofTexture, 0.5f};
    paints[Paint::Dark] = {{0.09f, 0.1f, 0.11f, 1.0f}, "", 0.0f, 0.55f};
    paints[Paint::Floor] = {{0.36f, 0.31f, 0.26f, 1.0f}, "concrete", 0.5f};
    paints[Paint::Wood] = {{0.42f, 0.29f, 0.18f, 1.0f}, "wood", 0.8f};
    paints[Paint::Metal] = {{0.55f, 0.57f, 0.58f, 1.0f}, "metal", 0.0f, 0.4f};
    placeParts(gameObject(), "Building Parts", buildingParts(plan()), paints);
}

} // namespace ridgeline
