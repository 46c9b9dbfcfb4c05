/*
 * Holds what loading shares: the cached documents, the stack of current ones, the include chain
 * and the references still to be resolved. open() must come first, since errors are reported
 * against the top of the stack. loadValue swaps an included file in for the value that names it,
 * or lets the type load the JSON itself. Paths to objects are queued by deferReference and
 * resolved together by resolveReferences, once the objects exist.
 */
#include "platform/reflect/LoadContext.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/ValueType.h"

namespace rl {

LoadContext::LoadContext(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}

// Defined here because the header only declares JsonDocument, and deleting the cached documents
// needs the full type.
LoadContext::~LoadContext() = default;

void LoadContext::loadArray(const Json& json, const std::function<void(std::size_t)>& resize,
                            const std::function<void(std::size_t, const Json&)>& element) {
    if (!json.is_array()) fail(json, "expected an array");
    // Checked before resize, so an oversized list fails without memory being taken for its
    // elements.
    if (json.size() > maxListLength) fail(json, "a list holds at most " + std::to_string(maxListLength) + " elements");
    resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) element(i, json[i]);
}

int LoadContext::enumValue(const Json& json, const EnumType& type) {
    int n = 0;
    // A number only when it is one of the members' values: 99 is no alignment.
    if (json.is_number_integer()) {
        // An unsigned number is compared before it is converted, because a huge one would wrap:
        // 18446744073709551615 read as a signed 64-bit number is -1 and could match a member of
        // that value.
        const bool small = !json.is_number_unsigned() || json.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
        if (small && type.hasValue(json.get<std::int64_t>())) return json.get<int>();
    }
    if (json.is_string() && type.valueOf(json.get_ref<const std::string&>(), n)) return n;
    std::string names;
    for (const auto& [m, v] : type.members()) names += (names.empty() ? "" : ", ") + m;
    fail(json, "expected a member of " + type.name() + " (" + names + ")");
}

bool LoadContext::referencePath(const Json& json, std::string& path) {
    if (json.is_null()) return false;
    if (!json.is_string()) fail(json, "expected an object path in double quotes, or null");
    path = json.get<std::string>();
    return true;
}

// Loads a file at its first use and then returns the cached document. The map owns it through a
// pointer, so references to it and its values stay valid as more files are read. The key is the
// path as spelled, and a failed load caches nothing.
const JsonDocument& LoadContext::read(const std::string& relativePath) {
    auto it = documents_.find(relativePath);
    if (it == documents_.end()) {
        std::string full = contentRoot_.empty() ? relativePath : contentRoot_ + "/" + relativePath;
        it = documents_.emplace(relativePath, JsonDocument::load(full)).first;
    }
    return *it->second;
}

const JsonDocument& LoadContext::open(const std::string& relativePath) {
    const JsonDocument& doc = read(relativePath);
    docStack_.push_back(&doc);
    // Only an empty chain is seeded; one set through setIncludeChain is kept.
    if (includeChain_.empty()) includeChain_.push_back(relativePath);
    return doc;
}

const JsonDocument* LoadContext::includedBy(const Json& json, const IncludeChain& chain, std::string* included) {
    // An object with any other member beside "$include" is ordinary data, not an include.
    if (!json.is_object() || json.size() != 1 || !json.contains("$include")) return nullptr;
    const Json& file = json["$include"];
    if (!file.is_string()) fail(file, "expected a file name relative to the content folder");
    const std::string& name = file.get_ref<const std::string&>();
    // Refuses two dots anywhere in the name, so "a..b.json" fails as well.
    if (name.find("..") != std::string::npos || (!name.empty() && name[0] == '/')) {
        fail(file, "include paths stay inside the content folder");
    }
    // With the chain a.json, b.json, an include of a.json fails with "a.json -> b.json -> a.json".
    // Without this test loadValue would go round until the depth limit stopped it.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
        std::string cycle;
        for (const std::string& f : chain) cycle += f + " -> ";
        fail(file, "include cycle: " + cycle + name);
    }
    // The outermost file counts too: with a limit of 16, a scene can have 15 includes nested below
    // it.
    if (chain.size() >= maxIncludeDepth) {
        fail(file, "includes nested deeper than " + std::to_string(maxIncludeDepth) + " files");
    }
    if (included) *included = name;
    return &read(name);
}

// Tries the current document first, then every cached one, because a deferred reference may fail
// long after its file was current. A value found in none of them is reported at 1:1 of the current
// document.
void LoadContext::fail(const Json& where, const std::string& message) const {
    if (docStack_.back()->owns(where)) docStack_.back()->fail(where, message);
    for (const auto& [name, doc] : documents_) {
        if (doc->owns(where)) doc->fail(where, message);
    }
    docStack_.back()->fail(where, message);
}

void LoadContext::loadValue(const ValueType& type, void* value, const Json& json) {
    std::string name;
    if (const JsonDocument* doc = includedBy(json, includeChain_, &name)) {
        // The stack and the chain grow and shrink together, so errors and cycle checks inside the
        // included file refer to that file.
        docStack_.push_back(doc);
        includeChain_.push_back(name);
        loadValue(type, value, doc->root()); // a file may stand for another
        includeChain_.pop_back();
        docStack_.pop_back();
        return;
    }
    type.load(value, json, *this);
}

// Keeps the address of the JSON value, which must therefore belong to a document cached here and
// not to a copy. The current object is noted now, as it will have changed by the time the path is
// resolved.
void LoadContext::deferReference(std::string path, const Json& where, Assign assign) {
    pending_.push_back({std::move(path), &where, currentObject, std::move(assign)});
}

namespace {

// Walks "A/B", "..", "." from `at`; ".." above a root reaches the scene's roots.
GameObject* walk(GameObject* at, std::string_view rest, const std::vector<GameObject*>& roots) {
    // True while the walk stands above the roots, where there is no object and `at` is null. From
    // the root Table, "../Lamp" goes up to this level and then finds the root Lamp.
    bool atSceneLevel = false;
    while ((at || atSceneLevel) && !rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view seg = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Empty segments are skipped, so "A//B" means "A/B".
        if (seg == "." || seg.empty()) continue;
        if (atSceneLevel) {
            if (seg == "..") return nullptr;
            at = nullptr;
            for (GameObject* r : roots) {
                if (r->name() == seg) {
                    at = r;
                    break;
                }
            }
            atSceneLevel = false;
        } else if (seg == "..") {
            atSceneLevel = at->parent() == nullptr;
            at = at->parent();
        } else {
            at = at->findChild(seg);
        }
    }
    // A path that ends above the roots names no object.
    return atSceneLevel ? nullptr : at;
}

} // namespace

void LoadContext::resolveReferences(const std::vector<GameObject*>& roots,
                                    const std::map<std::string, GameObject*>& templates) {
    // assign must not defer further references, since growing the list would invalidate this loop.
    for (const Pending& p : pending_) {
        GameObject* target = nullptr;
        std::string_view path = p.path;
        if (path.empty() || path == "null") {
            target = nullptr;
        } else if (path[0] == '$') {
            // "$Name" or "$Name/Child": a template of this scene.
            const auto slash = path.find('/');
            // For "$Door/Handle" the slash is at 5, so the name is the 4 characters "Door" and the
            // walk goes on with "Handle". It gets no roots, so a path leading above the template
            // finds nothing.
            auto it = templates.find(std::string(path.substr(1, slash == std::string_view::npos ? path.npos : slash - 1)));
            if (it != templates.end()) {
                target = slash == std::string_view::npos ? it->second : walk(it->second, path.substr(slash + 1), {});
            }
        } else if (path[0] == '/') {
            std::string_view rest = path.substr(1);
            const auto slash = rest.find('/');
            const std::string_view first = rest.substr(0, slash);
            // Only the first root with this name is tried; a later one of the same name is not,
            // even if the rest of the path exists there.
            for (GameObject* r : roots) {
                if (r->name() == first) {
                    target = slash == std::string_view::npos ? r : walk(r, rest.substr(slash + 1), roots);
                    break;
                }
            }
        } else {
            target = walk(p.base, path, roots);
        }
        // An explicit null also leaves the target null, but it is handed to assign instead of
        // being reported as an unresolved path.
        const bool isNull = path.empty() || path == "null";
        if (!target && !isNull) {
            fail(*p.where, "the path '" + p.path + "' resolves to nothing");
        }
        const std::string error = p.assign(target);
        if (!error.empty()) fail(*p.where, error);
    }
    pending_.clear();
}

std::string objectPath(const GameObject& object) {
    std::string path;
    // Climbs from the object to its root, putting each name in front: "/Leaf", then "/Child/Leaf",
    // then "/Root/Child/Leaf".
    for (const GameObject* o = &object; o; o = o->parent()) path = "/" + o->name() + path;
    return path;
}

} // namespace rl
