#pragma once
// A building's parts from its plan: walls with a door and windows on every
// storey, window frames and sills, a flat roof with a parapet or a pitched
// one with gables. A closed building is one solid block with inset dark
// panes on its faces; an open one (interior) has wide windows cut through
// walls a round and a walker cannot pass, its door shut round the back, a
// floor, a solid ceiling and a little furniture along its side walls, so
// someone in the room stays there and is seen and shot through the front
// windows (an odd count puts one in front of the middle). The front faces
// +z; the origin is the middle of the ground floor.
#include <vector>

#include <glm/vec3.hpp>

#include "levelplay/scenery/ModelPart.h"
#include "platform/reflect/TypeOf.h"

namespace ridgeline {

enum class RoofShape { Flat, Pitched };
RL_ENUM(RoofShape, {{"Flat", RoofShape::Flat}, {"Pitched", RoofShape::Pitched}})

struct BuildingPlan {
    glm::vec3 size{8.0f, 4.0f, 8.0f}; // width (x), wall height, depth (z)
    RoofShape roof = RoofShape::Flat;
    int windows = 2;           // per storey on the front and the back
    int sideWindows = 0;       // per storey on each side
    float storeyHeight = 3.0f; // storeys: the wall height over this, at least one
    bool interior = false;
    float pitch = 28.0f;   // degrees, pitched roofs
    float parapet = 0.6f;  // metres above a flat roof; under 0.5 it is a lookout's kerb (a solid roof, kept clear)
};

// A rectangle of a wall's face: x along the wall from its left end, y up from its foot.
struct WallRect {
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
};

// The solid pieces of a wall `length` by `height` with the openings cut out.
// Openings are clipped to the wall; ones that overlap along it are merged.
std::vector<WallRect> wallPieces(float length, float height, std::vector<WallRect> openings);

std::vector<ModelPart> buildingParts(const BuildingPlan& plan);

} // namespace ridgeline
