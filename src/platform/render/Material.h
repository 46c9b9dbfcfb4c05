#pragma once
// How a mesh surface is shaded. Draws that differ only in baseColor share a batch:
// the colour travels per instance.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderTypes.h"

namespace rl {

struct Material {
    glm::vec4 baseColor{1.0f};
    TextureId texture;         // none: plain colour
    bool lit = true;           // false: full-bright, still fogged
    bool transparent = false;  // blended, drawn back to front after opaque geometry
    glm::vec2 uvScale{1.0f};   // texture repeats per mesh uv unit
    float rim = 0.0f;          // strength of the silhouette light, 0 none
    float shine = 0.0f;        // strength of the sun's highlight and the sky's sheen, 0 matte
    bool castsShadow = true;   // drawn into the sun's shadow map (lit, opaque ones only)
    float waves = 0.0f;        // water: swell height in metres, drawn with the water program; 0 solid

    // Everything but the colour: equal keys can be drawn in one instanced call.
    bool sameBatchAs(const Material& other) const {
        return texture == other.texture && lit == other.lit && transparent == other.transparent &&
               uvScale == other.uvScale && rim == other.rim && shine == other.shine &&
               castsShadow == other.castsShadow && waves == other.waves;
    }
};

} // namespace rl
