/*
 * Starts from QualityProfile's defaults, which are the Low budget, and overrides them for High; a
 * field not set here is the same at both levels.
 */
#include "platform/render/RenderQuality.h"

namespace rl {

QualityProfile qualityProfile(RenderQuality quality) {
    QualityProfile p;
    if (quality == RenderQuality::High) {
        p.sunShadows = true;
        p.shadowMapSize = 1024;
        p.shadowDistance = 60.0f;
        p.softParticles = true;
        p.highDetailProps = true;
        p.surfaceTextureSize = 512;
        p.cloudsPerPixel = true;
    }
    return p;
}

std::string_view qualityName(RenderQuality quality) { return quality == RenderQuality::High ? "high" : "low"; }

} // namespace rl
