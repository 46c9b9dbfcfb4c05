#pragma once
// Run-time description of a C++ value type: how to print it, parse it from
// console text, load it from content, and walk into lists and records.
// Every registered field and operation parameter has one.
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/reflect/Json.h"

namespace rl {

class GameObject;
class LoadContext;
class RecordType;

enum class ValueKind { Bool, Int, Float, String, Vec2, Vec3, Vec4, Color, Quat, Enum, ObjectRef, ComponentRef, List, Record };

// Resolves console path text to an object (console syntax); null when nothing matches.
using ObjectResolver = std::function<GameObject*(std::string_view path)>;

class ValueType {
public:
    ValueType(ValueKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    virtual ~ValueType() = default;

    ValueKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // Console form of the value (automation format).
    virtual std::string print(const void* value) const = 0;
    // Console text to value; returns an error text, empty on success.
    virtual std::string parse(void* value, std::string_view text, const ObjectResolver& resolve) const = 0;
    // Content JSON to value; errors go through ctx (which throws ContentError).
    virtual void load(void* value, const Json& json, LoadContext& ctx) const = 0;
    virtual void visitRefs(void* value, const std::function<void(RefBase&)>& visit) const {}

    // Storage for temporaries (operation arguments, results).
    virtual void* construct() const = 0;
    virtual void destroy(void* value) const = 0;

    // Lists.
    virtual const ValueType* elementType() const { return nullptr; }
    virtual std::size_t size(const void*) const { return 0; }
    virtual void* element(void*, std::size_t) const { return nullptr; }
    // Records.
    virtual const RecordType* asRecord() const { return nullptr; }

private:
    ValueKind kind_;
    std::string name_;
};

// A value of some ValueType in owned storage.
class ValueBox {
public:
    ValueBox() = default;
    explicit ValueBox(const ValueType& type) : type_(&type), value_(type.construct()) {}
    ValueBox(ValueBox&& o) noexcept : type_(o.type_), value_(std::exchange(o.value_, nullptr)) {}
    ValueBox& operator=(ValueBox&& o) noexcept {
        std::swap(type_, o.type_);
        std::swap(value_, o.value_);
        return *this;
    }
    ~ValueBox() {
        if (value_) type_->destroy(value_);
    }
    bool empty() const { return value_ == nullptr; }
    const ValueType* type() const { return type_; }
    void* get() const { return value_; }
    template <class T>
    T& as() const {
        return *static_cast<T*>(value_);
    }
    std::string print() const { return value_ ? type_->print(value_) : std::string(); }

private:
    const ValueType* type_ = nullptr;
    void* value_ = nullptr;
};

// Common storage code for a concrete C++ type.
template <class T>
class TypedValueType : public ValueType {
public:
    using ValueType::ValueType;
    void* construct() const override { return new T(); }
    void destroy(void* value) const override { delete static_cast<T*>(value); }
};

} // namespace rl
