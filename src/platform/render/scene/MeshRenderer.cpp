/*
 * Turns a mesh renderer's designer fields into the two things drawing needs: a key that identifies
 * its mesh and a material with its surface settings. meshKey and tint share one rule on painted
 * terrain, so the base colour goes either into the key or into the material. Enabling and
 * disabling keep the registry of drawable renderers up to date.
 */
#include "platform/render/scene/MeshRenderer.h"

namespace rl {

RL_DEFINE_COMPONENT(MeshRenderer)

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
    // Segments may reach 512 for terrain; normalizedKey narrows the count per shape, so 512 on a
    // Sphere becomes 128.
    t.field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size).within(-100000, 100000)
        .field("segments", &MeshRenderer::segments).within(0, 512)
        .field("seed", &MeshRenderer::seed)
        .field("flatSize", &MeshRenderer::flatSize).within(0, 100000)
        .field("riseLength", &MeshRenderer::riseLength).within(0, 100000)
        .field("baseColor", &MeshRenderer::baseColor)
        .field("texture", &MeshRenderer::texture)
        .field("uvScale", &MeshRenderer::uvScale)
        .field("lit", &MeshRenderer::lit)
        .field("transparent", &MeshRenderer::transparent)
        .field("isStatic", &MeshRenderer::isStatic)
        .field("rimLight", &MeshRenderer::rimLight)
        .field("highDetail", &MeshRenderer::highDetail)
        .field("shine", &MeshRenderer::shine)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("steepColor", &MeshRenderer::steepColor)
        .field("waves", &MeshRenderer::waves).within(0, 10);
}

MeshRenderer::~MeshRenderer() { EnabledRegistry<MeshRenderer>::remove(*this); }

void MeshRenderer::onEnable() { EnabledRegistry<MeshRenderer>::add(*this); }
void MeshRenderer::onDisable() { EnabledRegistry<MeshRenderer>::remove(*this); }

namespace {

glm::vec4 vec4Of(const Color& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace

MeshKey MeshRenderer::meshKey() const {
    // normalizedKey must come first because it starts a fresh key; the relief and paint steps only
    // fill in terrain fields on top.
    const MeshKey key = reliefKey(normalizedKey(shape, size, segments, seed), flatSize, riseLength);
    return paintedKey(key, vec4Of(baseColor), vec4Of(steepColor));
}

glm::vec4 MeshRenderer::tint() const {
    // The same test as in paintedKey: without the white, the base colour would be applied again
    // over ground already painted with it.
    const bool painted = shape == MeshShape::Terrain && steepColor.a > 0.0f;
    return painted ? glm::vec4(1.0f) : vec4Of(baseColor);
}

Material MeshRenderer::material(TextureId textureId) const {
    Material m;
    m.baseColor = tint();
    m.texture = textureId;
    m.lit = lit;
    m.transparent = transparent;
    m.uvScale = uvScale;
    m.rim = rimLight;
    m.shine = shine;
    m.waves = transparent ? 0.0f : waves;
    // Open ground (planes, terrain) would fill the whole shadow map for shadows nobody sees.
    m.castsShadow = castShadows && shape != MeshShape::Plane && shape != MeshShape::Terrain;
    return m;
}

} // namespace rl
