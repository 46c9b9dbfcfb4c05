/*
 * Turns a scene's JSON into trees of GameObjects over repeated step() calls, so loading can be
 * spread out. The first step parses and counts, then fills stack_ with the root nodes; later steps
 * pop nodes, and build creates the object, loads its components and pushes its children.
 * References are resolved only once the stack is empty, as a path may name an object built late.
 * The stack and templateNodes_ hold raw pointers into the parsed JSON, so those documents must
 * stay in place until the last node is built. Bad content ends the build through ctx_.fail, which
 * throws.
 */
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/SceneFile.h"

#include <algorithm>

#include "platform/reflect/BasicTypes.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

SceneFileBuilder::SceneFileBuilder(std::string contentRoot, std::string relativePath, int objectsPerStep)
    : ctx_(std::move(contentRoot)), path_(std::move(relativePath)), objectsPerStep_(objectsPerStep) {}

float SceneFileBuilder::progress() const {
    if (!parsed_) return 0.0f;
    // The added one keeps the divisor above zero for a scene without objects.
    return static_cast<float>(built_) / static_cast<float>(total_ + 1);
}

// Included files count too, so progress follows the real work; the count
// stops at the bound instead of walking all that includes can multiply to.
std::size_t SceneFileBuilder::countObjects(const Json& list, const LoadContext::IncludeChain& chain) {
    std::string file;
    if (const JsonDocument* doc = ctx_.includedBy(list, chain, &file)) {
        // The chain is copied, so the caller's chain is unchanged when it goes on to the next
        // element.
        LoadContext::IncludeChain inner = chain;
        inner.push_back(file);
        return countObjects(doc->root(), inner);
    }
    if (!list.is_array()) return 0;
    std::size_t n = 0;
    for (const Json& node : list) {
        if (const JsonDocument* doc = ctx_.includedBy(node, chain, &file)) {
            LoadContext::IncludeChain inner = chain;
            inner.push_back(file);
            const Json& r = doc->root();
            // An included array of three childless objects adds 3; an included single object with
            // two childless children also adds 3, itself and the two.
            n += r.is_array() ? countObjects(r, inner) : 1 + (r.is_object() && r.contains("children") ? countObjects(r["children"], inner) : 0);
        } else {
            ++n;
            if (node.is_object() && node.contains("children")) n += countObjects(node["children"], chain);
        }
        // Tested after each element and at each depth, so the walk ends soon after the bound is
        // passed, however deep the includes nest.
        if (n > maxObjects) ctx_.fail(node, "a scene holds at most " + std::to_string(maxObjects) + " objects");
    }
    return n;
}

void SceneFileBuilder::parse() {
    const JsonDocument& doc = ctx_.open(path_);
    const Json& root = doc.root();
    if (!root.is_object()) ctx_.fail(root, "expected a scene: an object with \"objects\" and optional \"templates\"");
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "objects" && it.key() != "templates") {
            ctx_.fail(it.value(), "a scene has no member '" + it.key() + "' (expected objects, templates)");
        }
    }
    // Both sides of the conditionals below are const Json lvalues, so the references bind without
    // a copy. A copy would leave the pointers stored from them dangling after this method returns.
    static const Json empty = Json::array();
    const Json& objects = root.contains("objects") ? root["objects"] : empty;
    const Json& templates = root.contains("templates") ? root["templates"] : empty;
    if (!objects.is_array()) ctx_.fail(objects, "expected an array of objects");
    if (!templates.is_array()) ctx_.fail(templates, "expected an array of objects");
    for (const Json& t : templates) {
        if (!t.is_object() || !t.contains("name") || !t["name"].is_string()) ctx_.fail(t, "a template needs a \"name\"");
        // When two templates share a name, the later one in the file is kept.
        templateNodes_[t["name"].get<std::string>()] = &t;
    }
    total_ = countObjects(objects, ctx_.includeChain()) + countObjects(templates, ctx_.includeChain());
    if (objectsPerStep_ <= 0) {
        // Rounds up: 95 objects give (95 + 9) / 10 = 10 per step. An empty scene is raised to 1,
        // and 25000 objects are held to 1000 per step, which takes more than ten steps.
        objectsPerStep_ = static_cast<int>(std::clamp<std::size_t>((total_ + slices - 1) / slices, 1, 1000));
    }
    const Chain chain = std::make_shared<const LoadContext::IncludeChain>(ctx_.includeChain());
    // The stack pops from its end, so lists go on in reverse and templates go on last. With
    // objects A, B and template T the pushes are B, A, T and the builds T, A, B.
    for (std::size_t i = objects.size(); i-- > 0;) {
        stack_.push_back({&objects[i], nullptr, false, chain});
    }
    for (std::size_t i = templates.size(); i-- > 0;) {
        stack_.push_back({&templates[i], nullptr, true, chain});
    }
    parsed_ = true;
}

// Returns true once everything is built and linked. The first call only parses; the call that
// empties the stack also resolves the references.
bool SceneFileBuilder::step() {
    if (!parsed_) {
        parse();
        return false;
    }
    for (int n = 0; n < objectsPerStep_ && !stack_.empty(); ++n) {
        // Moved out before build runs, because build pushes children onto stack_ and can
        // reallocate it under a reference.
        Work work = std::move(stack_.back());
        stack_.pop_back();
        build(work);
    }
    if (!stack_.empty()) return false;
    // Further calls after completion return true without resolving a second time.
    if (!resolved_) {
        std::vector<GameObject*> roots;
        for (auto& r : roots_) roots.push_back(r.get());
        ctx_.resolveReferences(roots, templateObjects_);
        resolved_ = true;
    }
    return true;
}

// Makes a new chain instead of growing the shared one, which other queued nodes may still point
// to.
SceneFileBuilder::Chain SceneFileBuilder::extended(const Chain& chain, const std::string& file) const {
    auto longer = std::make_shared<LoadContext::IncludeChain>(*chain);
    longer->push_back(file);
    return longer;
}

void SceneFileBuilder::build(const Work& work) {
    const Json& node = *work.node;
    if (!node.is_object()) ctx_.fail(node, "expected an object");
    // Needed besides the bound in countObjects, which does not follow "template": ten nodes using
    // a template with five children count as ten but build sixty objects. It also stops a template
    // whose own child starts from that same template.
    if (built_ >= maxObjects) ctx_.fail(node, "a scene holds at most " + std::to_string(maxObjects) + " objects");
    // Consecutive nodes on the stack can come from different files, so each one sets its own chain
    // before anything of it is loaded.
    ctx_.setIncludeChain(*work.chain);

    // A node built from a template: the template's keys, then this node's on top.
    const Json* base = &node;
    const Json* overrides = nullptr;
    if (node.contains("template")) {
        const Json& t = node["template"];
        // The lookup must come before the operator[] below, which would insert a null node for an
        // unknown name.
        if (!t.is_string() || !templateNodes_.count(t.get<std::string>())) {
            ctx_.fail(t, "expected the name of a template of this scene");
        }
        base = templateNodes_[t.get<std::string>()];
        overrides = &node;
        if (base->contains("template")) ctx_.fail((*base)["template"], "templates cannot start from templates");
    }

    auto object = std::make_unique<GameObject>("GameObject");
    // Ownership moves to the parent or a root list below, but the object's address does not
    // change, so raw stays usable.
    GameObject* raw = object.get();
    applyProperties(*raw, *base);
    if (overrides) applyProperties(*raw, *overrides);
    if (work.parent) {
        // Parent pointers are stable: every object is its own allocation.
        work.parent->appendChild(std::move(object));
    } else if (work.isTemplate) {
        // Keyed by the name the object ended up with, which is why the properties are applied
        // first.
        templateObjects_[raw->name()] = raw;
        templates_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    ++built_;

    // Set before the components load, since relative reference paths start from the object holding
    // the component.
    ctx_.currentObject = raw;
    addComponents(*raw, *base, work.chain);
    // These are created in addition to the template's components; an entry of the same type is not
    // merged into the earlier one.
    if (overrides) addComponents(*raw, *overrides, work.chain);
    // Children go on the stack in reverse so they are built in file order;
    // the override's children come after the template's.
    std::vector<Work> kids;
    // Gathers one node's children into kids, following an include of the whole list or of single
    // elements. Called for the template first and then for the node using it.
    auto collect = [&](const Json& n) {
        if (!n.contains("children")) return;
        const Json* c = &n["children"];
        Chain listChain = work.chain;
        std::string file;
        if (const JsonDocument* doc = ctx_.includedBy(*c, *listChain, &file)) {
            c = &doc->root();
            listChain = extended(listChain, file);
        }
        if (!c->is_array()) ctx_.fail(*c, "expected an array of objects");
        for (const Json& child : *c) {
            // An element may be {"$include": "file.json"}: one object, or an array of them.
            if (const JsonDocument* doc = ctx_.includedBy(child, *listChain, &file)) {
                // Extends the list's chain, not work.chain: if the list came from a.json and this
                // element includes b.json, its objects carry both files, while its siblings carry
                // only a.json.
                const Chain chain = extended(listChain, file);
                const Json& r = doc->root();
                if (r.is_array()) {
                    for (const Json& e : r) kids.push_back({&e, raw, work.isTemplate, chain});
                } else {
                    kids.push_back({&r, raw, work.isTemplate, chain});
                }
                continue;
            }
            kids.push_back({&child, raw, work.isTemplate, listChain});
        }
    };
    collect(*base);
    if (overrides) collect(*overrides);
    for (std::size_t i = kids.size(); i-- > 0;) stack_.push_back(std::move(kids[i]));
}

// Runs twice for a node with a template. A key absent from the second pass leaves the first result
// alone, so a template's layer 5 survives an override that only sets a position.
void SceneFileBuilder::applyProperties(GameObject& object, const Json& node) {
    // The last three are accepted here but not applied, because build and addComponents read them.
    // A new object member has to be added to this list or get its own branch below.
    static const char* known[] = {"name", "active", "tag", "layer", "position", "rotation", "scale",
                                  "components", "children", "template"};
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (key == "name") {
            if (!v.is_string()) ctx_.fail(v, "expected a text in double quotes");
            object.setName(v.get<std::string>());
        } else if (key == "active") {
            if (!v.is_boolean()) ctx_.fail(v, "expected true or false");
            object.setActive(v.get<bool>());
        } else if (key == "tag") {
            if (!v.is_string()) ctx_.fail(v, "expected a text in double quotes");
            object.setTag(v.get<std::string>());
        } else if (key == "layer") {
            // The integer test comes first so that get<int> is not tried on a text or an object.
            if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 31) ctx_.fail(v, "expected a layer 0-31");
            object.setLayer(v.get<int>());
        } else if (key == "position") {
            ctx_.loadValue(vec3Type(), &object.transform().localPosition, v);
        } else if (key == "rotation") {
            ctx_.loadValue(quatType(), &object.transform().localRotation, v);
        } else if (key == "scale") {
            ctx_.loadValue(vec3Type(), &object.transform().localScale, v);
        } else if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            ctx_.fail(v, "an object has no member '" + key +
                              "' (expected name, active, tag, layer, position, rotation, scale, components, children, template)");
        }
    }
}

void SceneFileBuilder::addComponents(GameObject& object, const Json& node, const Chain& chain) {
    if (!node.contains("components")) return;
    const Json& list = node["components"];
    if (!list.is_array()) ctx_.fail(list, "expected an array of components");
    for (const Json& element : list) {
        // An element may be {"$include": "file.json"}: one component, or an array of them.
        std::string file;
        if (const JsonDocument* doc = ctx_.includedBy(element, *chain, &file)) {
            // Includes inside the included components count from that file.
            LoadContext::IncludeChain inner = *chain;
            inner.push_back(file);
            ctx_.setIncludeChain(inner);
            const Json& r = doc->root();
            if (r.is_array()) {
                for (const Json& c : r) addComponent(object, c);
            } else {
                addComponent(object, r);
            }
            // Puts the object's own chain back, so the next element is not treated as part of the
            // file just included.
            ctx_.setIncludeChain(*chain);
            continue;
        }
        addComponent(object, element);
    }
}

void SceneFileBuilder::addComponent(GameObject& object, const Json& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        ctx_.fail(c, "expected a component: an object with a \"type\"");
    }
    const std::string& typeName = c["type"].get_ref<const std::string&>();
    const ComponentType* type = TypeRegistry::instance().component(typeName);
    if (!type) ctx_.fail(c["type"], "unknown component type '" + typeName + "'");
    std::unique_ptr<Component> component = type->create();
    if (c.contains("enabled")) {
        if (!c["enabled"].is_boolean()) ctx_.fail(c["enabled"], "expected true or false");
        component->setEnabled(c["enabled"].get<bool>());
    }
    // "type" and "enabled" are handled above and are not registered fields, so without the skip
    // list they would be rejected as unknown.
    type->fields().loadMembers(type->self(*component), c, ctx_, typeName, {"type", "enabled"});
    // Attached only after its fields have loaded; if loading throws, the unique_ptr frees the
    // component and the object never receives it.
    object.addComponent(std::move(component));
}

} // namespace rl
