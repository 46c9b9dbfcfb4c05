/*
 * Loads weapon numbers straight from a prefab's JSON and formats them as a line of text. read
 * finds the object with the WeaponSet, looks up each weaponOrder name beneath it and fills a bare
 * Weapon component through the reflected field list. weapon then hands these out by their place in
 * that order, and weaponNumbersLine works on any Weapon, whether it came from a sheet or not.
 */
#include "platform/kits/shooter/weaponsheet/WeaponSheet.h"

#include <cmath>
#include <functional>
#include <sstream>

#include <glm/trigonometric.hpp>

#include "platform/kits/shooter/WeaponSet.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/LoadContext.h"

namespace rl {

namespace {

// The component of that type on an object of the prefab, or null.
const Json* componentOf(const Json& object, std::string_view type) {
    if (!object.is_object() || !object.contains("components")) return nullptr;
    for (const Json& c : object["components"]) {
        if (c.is_object() && c.value("type", "") == type) return &c;
    }
    return nullptr;
}

// Depth first through the objects (children, and the lists scenes nest them in).
const Json* findObject(const Json& node, const std::function<bool(const Json&)>& wanted) {
    if (node.is_array()) {
        for (const Json& n : node) {
            if (const Json* found = findObject(n, wanted)) return found;
        }
        return nullptr;
    }
    if (!node.is_object()) return nullptr;
    // A node is tested before its children, so the outermost match is found first. Only objects
    // reach `wanted`, which lets the callers' tests read keys without checking the type.
    if (wanted(node)) return &node;
    if (node.contains("children")) return findObject(node["children"], wanted);
    return nullptr;
}

std::string rounded(float value) {
    std::ostringstream out;
    out << static_cast<long>(std::lround(value));
    return out.str();
}

} // namespace

WeaponSheet WeaponSheet::read(const std::string& contentRoot, const std::string& prefab) {
    WeaponSheet sheet;
    LoadContext ctx(contentRoot);
    const JsonDocument& doc = ctx.open(prefab);
    const Json* holder = findObject(doc.root(), [](const Json& o) { return componentOf(o, "WeaponSet") != nullptr; });
    // holder is dereferenced right after this, so the code relies on fail not returning; the same
    // goes for the two calls below.
    if (!holder) ctx.fail(doc.root(), "no WeaponSet in " + prefab);
    const Json& set = *componentOf(*holder, "WeaponSet");
    if (!set.contains("weaponOrder") || !set["weaponOrder"].is_array()) ctx.fail(set, "the WeaponSet has no weaponOrder list");
    static const Json kNoChildren = Json::array();
    const Json& children = holder->contains("children") ? (*holder)["children"] : kNoChildren;
    const ComponentType& type = Weapon::staticType();
    for (const Json& entry : set["weaponOrder"]) {
        const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        // Name and Weapon must both match, so another object that shares the name is passed over.
        const Json* object = findObject(children, [&](const Json& o) {
            return o.value("name", "") == name && componentOf(o, "Weapon") != nullptr;
        });
        if (!object) ctx.fail(entry, "weaponOrder names '" + name + "', which is no Weapon under the WeaponSet");
        std::unique_ptr<Component> weapon = type.create();
        const Json& fields = *componentOf(*object, "Weapon");
        for (const FieldInfo& f : type.fields().all()) {
            const ValueKind kind = f.type->kind();
            // References would point at objects that are not built here. A field the prefab leaves
            // out keeps the value create() gave it.
            if (kind == ValueKind::ObjectRef || kind == ValueKind::ComponentRef || !fields.contains(f.name)) continue;
            ctx.loadValue(*f.type, f.address(type.self(*weapon)), fields[f.name]);
        }
        sheet.weapons_.push_back(std::move(weapon));
    }
    return sheet;
}

const Weapon* WeaponSheet::weapon(int orderIndex) const {
    if (orderIndex < 0 || static_cast<std::size_t>(orderIndex) >= weapons_.size()) return nullptr;
    // The cast holds because read is the only place that fills weapons_, and it creates each entry
    // from Weapon's own type.
    return static_cast<const Weapon*>(weapons_[static_cast<std::size_t>(orderIndex)].get());
}

std::string weaponNumbersLine(const Weapon& w, float baseFieldOfView) {
    std::string line = "Damage " + rounded(w.damage);
    if (w.pellets > 1) line += " x " + std::to_string(w.pellets) + " pellets";
    line += ", range " + rounded(w.range) + " m";
    // Whatever is not a gun ends here, with damage and range only.
    if (w.kind != WeaponKind::Gun) return line;
    // fireInterval is in seconds: 0.09 gives 60 / 0.09 = 667 rpm. The check above zero guards the
    // division.
    line += w.automatic && w.fireInterval > 0.0f ? ", " + rounded(60.0f / w.fireInterval) + " rpm" : ", semi-auto";
    line += ", " + std::to_string(w.bulletsPerMagazine) + (w.pellets > 1 ? " shells" : " rounds");
    if (w.profile.muzzleVelocity > 0.0f) line += ", " + rounded(w.profile.muzzleVelocity) + " m/s";
    if (w.hasScope()) {
        // Magnification: how much narrower the view's half-angle tangent is.
        const float base = std::tan(glm::radians(baseFieldOfView) * 0.5f);
        std::string zooms;
        for (float fov : w.zoomSteps()) {
            // A zero or negative angle gives no usable tangent to divide by.
            if (fov <= 0.0f) continue;
            // At a base view of 80 degrees, zoom steps of 40 and 20 give 0.839 / 0.364 = 2.3 and
            // 0.839 / 0.176 = 4.8, shown as "2x/5x".
            zooms += (zooms.empty() ? "" : "/") + rounded(base / std::tan(glm::radians(fov) * 0.5f)) + "x";
        }
        if (!zooms.empty()) line += ", scope " + zooms;
    }
    return line;
}

} // namespace rl
