#pragma once
// Reflection of a component type: its name, fields and operations, and what
// the engine needs to create, copy and call it.
//
//   class Spinner : public rl::Component {
//       RL_COMPONENT(Spinner)
//   public:
//       float speed = 90;
//       void Reverse();
//       static void reflect(rl::TypeBuilder<Spinner>& t) {
//           t.field("speed", &Spinner::speed).op("Reverse", &Spinner::Reverse);
//       }
//   };
//   RL_DEFINE_COMPONENT(Spinner)   // in the .cpp
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentClass.h"
#include "platform/reflect/TypeOf.h"

namespace rl {

class ComponentType : public ComponentClass {
public:
    explicit ComponentType(std::string name) : name_(std::move(name)) {}

    std::string_view name() const override { return name_; }
    const FieldList& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }
    std::vector<const Operation*> findOperations(std::string_view name) const;

    virtual std::unique_ptr<Component> create() const = 0;
    // Address of the concrete object, what field addresses and operations expect.
    virtual void* self(Component& c) const = 0;
    virtual bool isInstance(const Component& c) const = 0;

    void visitReferences(Component& c, const std::function<void(RefBase&)>& visit) const override {
        fields_.visitRefs(self(c), visit);
    }
    Routine makeRoutine(Component& c, std::string_view operation) const override;
    bool callOperation(Component& c, std::string_view operation) const override;

protected:
    std::string name_;
    FieldList fields_;
    std::vector<Operation> operations_;
};

template <class T>
class TypedComponentType final : public ComponentType {
public:
    explicit TypedComponentType(std::string name) : ComponentType(std::move(name)) {
        TypeBuilder<T> builder(fields_, &operations_);
        T::reflect(builder);
    }
    std::unique_ptr<Component> create() const override { return std::make_unique<T>(); }
    std::unique_ptr<Component> clone(const Component& original) const override {
        return std::make_unique<T>(static_cast<const T&>(original));
    }
    void* self(Component& c) const override { return static_cast<T*>(&c); }
    bool isInstance(const Component& c) const override { return dynamic_cast<const T*>(&c) != nullptr; }
};

// All component types by name, and the record/enum types they use.
class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(const ComponentType& type);
    const ComponentType* component(std::string_view name) const;
    const std::vector<const ComponentType*>& components() const { return components_; }

private:
    std::vector<const ComponentType*> components_;
};

// Registers T once, on first use; call T::staticType() from the module's
// registration function so content can name it before any code touches it.
template <class T>
const ComponentType& registerComponentType(const char* name) {
    static const TypedComponentType<T> type(name);
    static const bool added = (TypeRegistry::instance().add(type), true);
    (void)added;
    return type;
}

} // namespace rl

#define RL_COMPONENT(Type)                                                     \
public:                                                                        \
    static const ::rl::ComponentType& staticType();                            \
    const ::rl::ComponentClass& componentClass() const override { return staticType(); } \
                                                                               \
private:

#define RL_DEFINE_COMPONENT(Type) \
    const ::rl::ComponentType& Type::staticType() { return ::rl::registerComponentType<Type>(#Type); }
