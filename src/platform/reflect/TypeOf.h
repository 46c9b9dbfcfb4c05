#pragma once
// valueTypeOf<T>(): the ValueType of any field or parameter type.
//
//   scalars: bool, int, float, std::string, glm::vec2/3/4, Color, glm::quat
//   Ref<GameObject>, Ref<AnyComponent>, std::vector<T>
//   enumerations: declare RL_ENUM(Type, {{"Name", Type::Name}, ...}) beside them
//   records: a struct with `static constexpr const char* typeName` and
//            `static void reflect(rl::TypeBuilder<T>&)`
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/FieldRules.h"
#include "platform/reflect/Operation.h"
#include "platform/reflect/RecordType.h"

namespace rl {

template <class T>
class TypeBuilder;

template <class E>
EnumType::Members enumMembers(std::initializer_list<std::pair<const char*, E>> members) {
    EnumType::Members out;
    for (const auto& [name, value] : members) out.emplace_back(name, static_cast<int>(value));
    return out;
}

template <class T>
const ValueType& valueTypeOf();

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

template <class T>
concept Record = requires(TypeBuilder<T>& b) {
    { T::typeName } -> std::convertible_to<const char*>;
    T::reflect(b);
};

template <class T>
const ValueType* makeValueType() {
    if constexpr (std::is_same_v<T, bool>) {
        return &boolType();
    } else if constexpr (std::is_same_v<T, int>) {
        return &intType();
    } else if constexpr (std::is_same_v<T, float>) {
        return &floatType();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return &stringType();
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return &vec2Type();
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return &vec3Type();
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return &vec4Type();
    } else if constexpr (std::is_same_v<T, Color>) {
        return &colorType();
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return &quatType();
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        if constexpr (std::is_same_v<Target, GameObject>) {
            return new RefType<GameObject>("GameObject");
        } else {
            // The component type may still be registering itself (a field of its own type).
            return new RefType<Target>("component reference");
        }
    } else if constexpr (IsVector<T>::value) {
        return new ListType<typename IsVector<T>::Element>(valueTypeOf<typename IsVector<T>::Element>());
    } else if constexpr (std::is_enum_v<T>) {
        return new TypedEnumType<T>(rlEnumName(static_cast<T*>(nullptr)), rlEnumMembers(static_cast<T*>(nullptr)));
    } else if constexpr (Record<T>) {
        auto* type = new TypedRecordType<T>(T::typeName);
        TypeBuilder<T> builder(type->fields());
        T::reflect(builder);
        return type;
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be reflected");
    }
}

} // namespace detail

template <class T>
const ValueType& valueTypeOf() {
    // Built once, never freed: types live as long as the program.
    static const ValueType* type = detail::makeValueType<T>();
    return *type;
}

// Registers fields and operations of a record or component type.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(FieldList& fields, std::vector<Operation>* operations = nullptr)
        : fields_(fields), operations_(operations) {}

    template <class F>
    TypeBuilder& field(std::string name, F T::*member) {
        fields_.add({std::move(name), &valueTypeOf<F>(), [member](void* owner) -> void* {
                         return &(static_cast<T*>(owner)->*member);
                     },
                     {}});
        return *this;
    }

    // Rules on the field registered last, checked where content sets it:
    // numbers (each component of a vector) from lo to hi, or a list's length.
    TypeBuilder& within(double lo, double hi) {
        fields_.last().check = withinRange(*fields_.last().type, lo, hi);
        return *this;
    }
    // A text naming a scene of the content folder.
    TypeBuilder& sceneName() {
        fields_.last().check = existingScene();
        return *this;
    }
    // A rule over the whole record or component, given its address.
    TypeBuilder& check(std::function<std::string(const T& value)> rule) {
        fields_.addCheck([rule](const void* owner, const LoadContext&) { return rule(*static_cast<const T*>(owner)); });
        return *this;
    }

    template <class R, class... A>
    TypeBuilder& op(std::string name, R (T::*fn)(A...)) {
        addOp<R, A...>(std::move(name), [fn](T* self, std::decay_t<A>&... args) -> R { return (self->*fn)(args...); });
        return *this;
    }
    template <class R, class... A>
    TypeBuilder& op(std::string name, R (T::*fn)(A...) const) {
        addOp<R, A...>(std::move(name), [fn](T* self, std::decay_t<A>&... args) -> R { return (self->*fn)(args...); });
        return *this;
    }

private:
    template <class R, class... A, class Call>
    void addOp(std::string name, Call call) {
        static_assert(sizeof...(A) <= 4, "operations take at most four parameters");
        if (!operations_) return;
        Operation op;
        op.name = std::move(name);
        op.params = {&valueTypeOf<std::decay_t<A>>()...};
        if constexpr (std::is_same_v<R, Routine>) {
            op.routine = true;
            op.makeRoutine = [call](void* self, void* const* args) {
                return invokeWith<std::decay_t<A>...>(call, static_cast<T*>(self), args,
                                                      std::index_sequence_for<A...>{});
            };
            op.invoke = [](void*, void* const*) { return ValueBox(); };
        } else {
            if constexpr (!std::is_void_v<R>) op.result = &valueTypeOf<std::decay_t<R>>();
            op.invoke = [call](void* self, void* const* args) -> ValueBox {
                if constexpr (std::is_void_v<R>) {
                    invokeWith<std::decay_t<A>...>(call, static_cast<T*>(self), args, std::index_sequence_for<A...>{});
                    return ValueBox();
                } else {
                    ValueBox box(valueTypeOf<std::decay_t<R>>());
                    box.as<std::decay_t<R>>() = invokeWith<std::decay_t<A>...>(call, static_cast<T*>(self), args,
                                                                               std::index_sequence_for<A...>{});
                    return box;
                }
            };
        }
        operations_->push_back(std::move(op));
    }

    template <class... A, class Call, std::size_t... I>
    static auto invokeWith(Call& call, T* self, void* const* args, std::index_sequence<I...>) {
        return call(self, *static_cast<A*>(args[I])...);
    }

    FieldList& fields_;
    std::vector<Operation>* operations_;
};

} // namespace rl

// Declares the member names of an enumeration for reflection (beside the enum, same namespace).
#define RL_ENUM(Type, ...)                                                                   \
    inline const char* rlEnumName(Type*) { return #Type; }                                  \
    inline ::rl::EnumType::Members rlEnumMembers(Type*) {                                    \
        return ::rl::enumMembers<Type>(__VA_ARGS__);                                         \
    }
