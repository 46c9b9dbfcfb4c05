#pragma once
// Plain data records (catalog entries, nested settings) with named fields.
#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/FieldRules.h"
#include "platform/reflect/ValueType.h"

namespace rl {

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // Address of the field inside an instance of the owning type.
    std::function<void*(void* owner)> address;
    ValueCheck check; // may be empty; see FieldRules.h
};

class FieldList {
public:
    const FieldInfo* find(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }
    const std::vector<FieldInfo>& all() const { return fields_; }
    void add(FieldInfo f) { fields_.push_back(std::move(f)); }
    FieldInfo& last() { return fields_.back(); }
    // A rule over the whole record, checked once its members are loaded.
    void addCheck(ValueCheck check) { checks_.push_back(std::move(check)); }
    void visitRefs(void* owner, const std::function<void(RefBase&)>& visit) const {
        for (const auto& f : fields_) f.type->visitRefs(f.address(owner), visit);
    }
    // Loads the JSON object's members onto the fields; `skip` names keys the
    // caller handles itself. Unknown members are errors.
    void loadMembers(void* owner, const Json& json, LoadContext& ctx,
                     const std::string& ownerName, std::initializer_list<std::string_view> skip = {}) const;

private:
    std::vector<FieldInfo> fields_;
    std::vector<ValueCheck> checks_;
};

class RecordType : public ValueType {
public:
    explicit RecordType(std::string name) : ValueType(ValueKind::Record, std::move(name)) {}
    const RecordType* asRecord() const override { return this; }
    const FieldList& fields() const { return fields_; }
    FieldList& fields() { return fields_; }

    std::string print(const void*) const override { return name(); }
    std::string parse(void*, std::string_view, const ObjectResolver&) const override {
        return "a " + name() + " record cannot be set from text; set its fields";
    }
    void load(void* value, const Json& json, LoadContext& ctx) const override;
    void visitRefs(void* value, const std::function<void(RefBase&)>& visit) const override {
        fields_.visitRefs(value, visit);
    }

private:
    FieldList fields_;
};

template <class T>
class TypedRecordType : public RecordType {
public:
    using RecordType::RecordType;
    void* construct() const override { return new T(); }
    void destroy(void* value) const override { delete static_cast<T*>(value); }
};

} // namespace rl
