#pragma once
// How much the renderer spends on a frame. The app layer chooses the level
// (from the player's stored choice) and hands it to Renderer::setQuality; the
// render layer never reads a setting itself.
//   Low   the budget of a low-end phone and of llvmpipe: per-vertex light, no
//         shadows, 256-pixel surfaces, the level's base props only, clouds
//         worked out per sky vertex.
//   High  adds sun shadows fitted to the view and softened, the props and
//         plants marked high-detail, soft particles, 512-pixel surfaces and
//         clouds worked out per pixel.
#include <string_view>

namespace rl {

enum class RenderQuality { Low, High };

struct QualityProfile {
    bool sunShadows = false;
    int shadowMapSize = 0;       // texels a side
    float shadowDistance = 0.0f; // metres of the view that receive shadows
    bool softParticles = false;
    bool highDetailProps = false; // draw renderers marked high-detail
    int surfaceTextureSize = 256; // generated tiling surfaces, pixels a side
    bool cloudsPerPixel = false;  // sharp cloud edges (a texture read per sky pixel)
};

QualityProfile qualityProfile(RenderQuality quality);
std::string_view qualityName(RenderQuality quality);

} // namespace rl
