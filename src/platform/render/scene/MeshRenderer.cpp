#include "platform/render/scene/MeshRenderer.h"

namespace rl {

RL_DEFINE_COMPONENT(MeshRenderer)

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
    t.field("shape", &MeshRenderer::shape)
        .field("size", &MeshRenderer::size).within(-100000, 100000)
        .field("segments", &MeshRenderer::segments).within(0, 512)
        .field("seed", &MeshRenderer::seed)
        .field("baseColor", &MeshRenderer::baseColor)
        .field("texture", &MeshRenderer::texture)
        .field("uvScale", &MeshRenderer::uvScale)
        .field("lit", &MeshRenderer::lit)
        .field("transparent", &MeshRenderer::transparent)
        .field("isStatic", &MeshRenderer::isStatic)
        .field("rimLight", &MeshRenderer::rimLight)
        .field("highDetail", &MeshRenderer::highDetail)
        .field("shine", &MeshRenderer::shine)
        .field("castShadows", &MeshRenderer::castShadows);
}

MeshRenderer::~MeshRenderer() { EnabledRegistry<MeshRenderer>::remove(*this); }

void MeshRenderer::onEnable() { EnabledRegistry<MeshRenderer>::add(*this); }
void MeshRenderer::onDisable() { EnabledRegistry<MeshRenderer>::remove(*this); }

Material MeshRenderer::material(TextureId textureId) const {
    Material m;
    m.baseColor = {baseColor.r, baseColor.g, baseColor.b, baseColor.a};
    m.texture = textureId;
    m.lit = lit;
    m.transparent = transparent;
    m.uvScale = uvScale;
    m.rim = rimLight;
    m.shine = shine;
    // Open ground (planes, terrain) would fill the whole shadow map for shadows nobody sees.
    m.castsShadow = castShadows && shape != MeshShape::Plane && shape != MeshShape::Terrain;
    return m;
}

} // namespace rl
