#pragma once
// Builds a scene from a content file, a slice of objects per step.
//
// {
//   "templates": [ OBJECT... ],        detached trees, referenced as "$Name"
//   "objects":   [ OBJECT... ]         the scene's roots, in order
// }
// OBJECT: { "name", "active", "tag", "layer", "position", "rotation" (Euler
//   degrees), "scale", "components": [ { "type": "Name", field: value... } ],
//   "children": [ OBJECT... ], "template": "Name" (start from a template's
//   tree; the other keys override it, children are appended) }
// A children list, or any element of it, may be {"$include": "file.json"}:
// the file holds one OBJECT or an array of them (big scenes split by panel).
// So may an element of a components list: one component or an array of them
// (build settings kept apart from the scene).
// References are object paths: "/Root/Child" from the scene roots, "Child" or
// "../Sibling" from the object holding the component, "$Template/Child".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/reflect/LoadContext.h"

namespace rl {

class SceneFileBuilder final : public SceneBuilder {
public:
    // objectsPerStep 0: the scene in about `slices` equal steps (at most
    // 1000 objects each), so a loading bar sees it come in.
    static constexpr int slices = 10;
    SceneFileBuilder(std::string contentRoot, std::string relativePath, int objectsPerStep = 0);

    bool step() override;
    float progress() const override;
    std::vector<std::unique_ptr<GameObject>> takeRoots() override { return std::move(roots_); }
    std::vector<std::unique_ptr<GameObject>> takeTemplates() override { return std::move(templates_); }

private:
    using Chain = std::shared_ptr<const LoadContext::IncludeChain>;
    struct Work {
        const Json* node;
        GameObject* parent; // null: a root (or template root)
        bool isTemplate;
        Chain chain; // the files this node was included through
    };
    // Includes may repeat a file without a cycle; this bounds what they can multiply to.
    static constexpr std::size_t maxObjects = 200000;
    void parse();
    void build(const Work& work);
    void applyProperties(GameObject& object, const Json& node);
    void addComponents(GameObject& object, const Json& node, const Chain& chain);
    Chain extended(const Chain& chain, const std::string& file) const;
    void addComponent(GameObject& object, const Json& component);
    std::size_t countObjects(const Json& list, const LoadContext::IncludeChain& chain);

    LoadContext ctx_;
    std::string path_;
    int objectsPerStep_;
    bool parsed_ = false;
    bool resolved_ = false;
    std::size_t total_ = 1;
    std::size_t built_ = 0;
    std::vector<Work> stack_; // depth-first, children pushed in reverse so they build in order
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::map<std::string, const Json*> templateNodes_;
    std::map<std::string, GameObject*> templateObjects_;
};

} // namespace rl
