/*
 * Gives enums, vectors and references the same untyped interface as the plain values. A list
 * passes loading and reference visits on to its element type. A reference loads in two stages: the
 * path is read at once, and the target is looked up when the context resolves its deferred
 * references. The slot's address must therefore stay valid from load until then.
 */
#pragma once
// Value types built from other types: enumerations, lists and references.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/reflect/BasicTypes.h"
#include "platform/reflect/LoadContext.h"

namespace rl {

class EnumType : public ValueType {
public:
    using Members = std::vector<std::pair<std::string, int>>;
    // Values needn't be unique or consecutive, since lookups walk the list.
    EnumType(std::string name, Members members) : ValueType(ValueKind::Enum, std::move(name)), members_(std::move(members)) {}

    const Members& members() const { return members_; }
    // Member name of a value, or the number when it has none.
    std::string nameOf(int value) const;
    // A member name, or any number (the console's form; content takes members only).
    bool valueOf(std::string_view text, int& out) const;
    // Takes a long long so that a number too big for int is compared in full, not after wrapping
    // onto a member.
    bool hasValue(long long value) const;

protected:
    Members members_;
};

// Adds the access to storage of type E. Values are read and written as E and then cast, because an
// enum's underlying type may be smaller than int.
template <class E>
class TypedEnumType final : public EnumType {
public:
    using EnumType::EnumType;
    std::string print(const void* v) const override { return nameOf(static_cast<int>(*static_cast<const E*>(v))); }
    std::string parse(void* v, std::string_view t, const ObjectResolver&) const override {
        int n;
        // A number without a member passes here: with members 0 and 1, "7" is stored as 7.
        if (!valueOf(t, n)) return "expected a member of " + name() + ", got '" + std::string(t) + "'";
        *static_cast<E*>(v) = static_cast<E>(n);
        return {};
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        *static_cast<E*>(v) = static_cast<E>(ctx.enumValue(j, *this));
    }
    void* construct() const override { return new E(); }
    // Must undo construct() with the same type, as a void pointer can't be deleted properly.
    void destroy(void* v) const override { delete static_cast<E*>(v); }
};

// T must be the C++ type that the element type describes, since element addresses are passed to it
// untyped. It can't be bool, because the elements of std::vector<bool> have no address.
template <class T>
class ListType final : public TypedValueType<std::vector<T>> {
public:
    // The element type is held by reference and must outlive this object.
    explicit ListType(const ValueType& element)
        : TypedValueType<std::vector<T>>(ValueKind::List, "list of " + element.name()), element_(element) {}
    const ValueType* elementType() const override { return &element_; }
    std::size_t size(const void* v) const override { return static_cast<const std::vector<T>*>(v)->size(); }
    // An index past the end gives null. Other results point into the vector and become invalid
    // when it reallocates.
    void* element(void* v, std::size_t i) const override {
        auto& list = *static_cast<std::vector<T>*>(v);
        return i < list.size() ? &list[i] : nullptr;
    }
    std::string print(const void* v) const override { return std::to_string(size(v)); }
    std::string parse(void*, std::string_view, const ObjectResolver&) const override {
        return "a list cannot be set from text; set its elements";
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        auto& list = *static_cast<std::vector<T>*>(v);
        ctx.loadArray(
            j,
            [&](std::size_t n) {
                // Clearing first makes all the elements start from their defaults. Without it,
                // loading two entries over an old list of three would leave old values in fields
                // that the new content omits.
                list.clear();
                list.resize(n); // element addresses stay put for deferred references
            },
            [&](std::size_t i, const Json& e) { ctx.loadValue(element_, &list[i], e); });
    }
    void visitRefs(void* v, const std::function<void(RefBase&)>& visit) const override {
        for (auto& e : *static_cast<std::vector<T>*>(v)) element_.visitRefs(&e, visit);
    }

private:
    const ValueType& element_;
};

// Ref<GameObject> and Ref<SomeComponent>.
template <class T>
class RefType final : public TypedValueType<Ref<T>> {
public:
    static constexpr bool isObject = std::is_same_v<T, GameObject>;
    explicit RefType(std::string name)
        : TypedValueType<Ref<T>>(isObject ? ValueKind::ObjectRef : ValueKind::ComponentRef, std::move(name)) {}

    // A component reference prints the path of its owning object, the form that parse() takes
    // back.
    std::string print(const void* v) const override {
        const T* t = static_cast<const Ref<T>*>(v)->get();
        if (!t) return "null";
        if constexpr (isObject) {
            return objectPath(*t);
        } else {
            return objectPath(t->gameObject());
        }
    }
    std::string parse(void* v, std::string_view text, const ObjectResolver& resolve) const override {
        auto& ref = *static_cast<Ref<T>*>(v);
        // The word is tested before the resolver runs, so an object path spelled "null" can't be
        // reached this way.
        if (text == "null") {
            ref = nullptr;
            return {};
        }
        // An empty resolver counts as finding nothing, so the lookup ends in the message below.
        GameObject* o = resolve ? resolve(text) : nullptr;
        if (!o) return "no object at '" + std::string(text) + "'";
        return assign(ref, o);
    }
    void load(void* v, const Json& j, LoadContext& ctx) const override {
        auto* slot = static_cast<Ref<T>*>(v);
        std::string path;
        if (!ctx.referencePath(j, path)) {
            *slot = nullptr;
            return;
        }
        // The callback keeps this type and the slot by address, so both must still exist when it
        // runs. Its text result carries any error from assign().
        ctx.deferReference(std::move(path), j, [this, slot](GameObject* o) { return assign(*slot, o); });
    }
    void visitRefs(void* v, const std::function<void(RefBase&)>& visit) const override { visit(*static_cast<Ref<T>*>(v)); }

private:
    std::string assign(Ref<T>& ref, GameObject* o) const {
        if constexpr (isObject) {
            ref = o;
            return {};
        } else {
            if (!o) {
                ref = nullptr;
                return {};
            }
            T* c = o->getComponent<T>();
            // An object without the wanted component is an error, and the reference keeps its
            // former target.
            if (!c) return "the object '" + o->name() + "' has no " + std::string(T::staticType().name()) + " component";
            ref = c;
            return {};
        }
    }
};

} // namespace rl
