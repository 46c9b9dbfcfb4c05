/*
 * Turns the part list from gunParts into child objects with meshes, once per weapon object. Build
 * first reads the gun's length from the existing children and hides the plain boxes among them,
 * then creates a holder object and one mesh object per part. The holder doubles as the mark that
 * the work is done.
 */
#include "platform/kits/shooter/viewmodel/GunModel.h"

#include "platform/engine/World.h"
#include "platform/render/scene/MeshRenderer.h"

namespace rl {

RL_DEFINE_COMPONENT(GunModel)

namespace {

constexpr const char* kPartsName = "Gun Parts";

Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

} // namespace

void GunModel::reflect(TypeBuilder<GunModel>& t) {
    t.field("frame", &GunModel::frame)
        .field("furniture", &GunModel::furniture)
        .field("metal", &GunModel::metal)
        .field("suppressed", &GunModel::suppressed)
        .op("Build", &GunModel::Build);
}

void GunModel::Build() {
    GameObject& self = gameObject();
    // A second call, or a copy that already carries the holder, stops here; otherwise the parts
    // would be doubled.
    if (self.findChild(kPartsName)) return;
    // Stays 0 when no child is named Muzzle, and gunParts then leaves its proportions unstretched.
    float muzzleZ = 0.0f;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& child = *self.child(i);
        if (child.name() == "Muzzle") muzzleZ = child.transform().localPosition.z;
        // A stand-in box: a mesh and nothing else.
        if (child.components().size() == 1 && child.getComponent<MeshRenderer>()) child.setActive(false);
    }
    GameObject& parts = self.world()->createObject(kPartsName, &self);
    for (const GunPart& p : gunParts(frame, muzzleZ, suppressed)) {
        GameObject& o = self.world()->createObject(p.name, &parts);
        o.transform().localPosition = p.position;
        o.transform().localRotation = quatFromEulerDegrees(p.rotation);
        auto& mesh = o.addComponent<MeshRenderer>();
        mesh.shape = p.shape;
        // Size goes into the mesh and not into the object's scale, which is left alone.
        mesh.size = p.size;
        mesh.segments = 12;
        mesh.shine = 0.6f;
        mesh.rimLight = 0.2f;
        // Held at the eye: its own shadow would only darken it.
        mesh.castShadows = false;
        // The shine set above is the metal value; Furniture and Glass override it and leave the
        // texture unset.
        switch (p.material) {
        case GunMaterial::Metal:
            mesh.baseColor = metal;
            mesh.texture = "metal";
            break;
        case GunMaterial::DarkMetal:
            // Same hue, darker: the default metal red of 0.42 becomes 0.252, while shade keeps
            // alpha.
            mesh.baseColor = shade(metal, 0.6f);
            mesh.texture = "metal";
            break;
        case GunMaterial::Furniture:
            mesh.baseColor = furniture;
            mesh.shine = 0.25f;
            break;
        case GunMaterial::Glass:
            mesh.baseColor = {0.35f, 0.55f, 0.8f, 1.0f};
            mesh.shine = 1.0f;
            break;
        }
    }
}

} // namespace rl
