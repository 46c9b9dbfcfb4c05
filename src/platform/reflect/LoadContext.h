#pragma once
// State shared while content is turned into objects: the documents being
// read (a value {"$include": "file.json"} reads another file in its place),
// references waiting for every object to exist, and error reporting.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/Json.h"

namespace rl {

class EnumType;
class GameObject;
class JsonDocument;
class RefBase;
class ValueType;

class LoadContext {
public:
    explicit LoadContext(std::string contentRoot);
    ~LoadContext();

    const std::string& contentRoot() const { return contentRoot_; }
    // Opens a file relative to the content root; it becomes the current document.
    const JsonDocument& open(const std::string& relativePath);
    // Reads a file relative to the content root (once) without making it current.
    const JsonDocument& read(const std::string& relativePath);
    // The files an include came through, outermost first (the scene or catalog
    // itself at the front). An include of a file already on it is a cycle.
    using IncludeChain = std::vector<std::string>;
    static constexpr std::size_t maxIncludeDepth = 16;
    // The file named by {"$include": "file.json"}, or null when `json` is no
    // include; `name` gets its content-relative name. A file already on
    // `chain` fails, naming the cycle.
    const JsonDocument* includedBy(const Json& json, const IncludeChain& chain, std::string* name = nullptr);
    const JsonDocument* includedBy(const Json& json) { return includedBy(json, includeChain_); }
    // The chain value includes start from (the builder sets it per object).
    void setIncludeChain(IncludeChain chain) { includeChain_ = std::move(chain); }
    const IncludeChain& includeChain() const { return includeChain_; }
    const JsonDocument& document() const { return *docStack_.back(); }
    // Throws a ContentError placed at `where` (a value of one of the open documents).
    [[noreturn]] void fail(const Json& where, const std::string& message) const;

    // Loads a value, following an include if the JSON is one.
    void loadValue(const ValueType& type, void* value, const Json& json);

    // Pieces of the container and reference types' loading, kept out of line
    // so their templates need no JSON parser. Each fails on a wrong kind.
    // An array: `resize(n)` once, then every element. Fields that need a
    // tighter bound declare it (TypeBuilder::within).
    static constexpr std::size_t maxListLength = 1u << 20;
    void loadArray(const Json& json, const std::function<void(std::size_t)>& resize,
                   const std::function<void(std::size_t, const Json&)>& element);
    // A member name or number of the enumeration.
    int enumValue(const Json& json, const EnumType& type);
    // An object path; false for null.
    bool referencePath(const Json& json, std::string& path);

    // Object whose components are being loaded; relative paths start from it.
    GameObject* currentObject = nullptr;

    // `assign` gets the resolved object (null for a null reference) and
    // returns an error text, empty on success.
    using Assign = std::function<std::string(GameObject* target)>;
    void deferReference(std::string path, const Json& where, Assign assign);
    // Resolves every deferred reference; unresolvable paths are errors.
    void resolveReferences(const std::vector<GameObject*>& roots, const std::map<std::string, GameObject*>& templates);

private:
    struct Pending {
        std::string path;
        const Json* where;
        GameObject* base;
        Assign assign;
    };
    std::string contentRoot_;
    std::map<std::string, std::unique_ptr<JsonDocument>> documents_;
    std::vector<const JsonDocument*> docStack_;
    std::vector<Pending> pending_;
    IncludeChain includeChain_;
};

// "/Root/Child/Leaf" of an object (the console's and content's absolute form).
std::string objectPath(const GameObject& object);

} // namespace rl
