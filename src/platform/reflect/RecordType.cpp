/*
 * Loads a JSON object onto a C++ value through its registered fields; each field's own type
 * converts its member, and ctx.fail ends the load by throwing.
 */
#include "platform/reflect/JsonDocument.h"
#include "platform/reflect/RecordType.h"

#include <algorithm>

#include "platform/reflect/LoadContext.h"

namespace rl {

// Fields the JSON leaves out keep the value the owner already had.
void FieldList::loadMembers(void* owner, const Json& json, LoadContext& ctx,
                            const std::string& ownerName, std::initializer_list<std::string_view> skip) const {
    if (!json.is_object()) ctx.fail(json, "expected an object with the fields of " + ownerName);
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const FieldInfo* f = find(key);
        if (!f) {
            std::string known;
            for (const auto& field : fields_) known += (known.empty() ? "" : ", ") + field.name;
            ctx.fail(it.value(), ownerName + " has no field '" + key + "'" + (known.empty() ? "" : " (fields: " + known + ")"));
        }
        void* field = f->address(owner);
        ctx.loadValue(*f->type, field, it.value());
        // The check reads the value already written, so a rejected value is still in the owner
        // when fail throws.
        if (f->check) {
            if (const std::string error = f->check(field, ctx); !error.empty()) ctx.fail(it.value(), key + ": " + error);
        }
    }
    // Whole-record rules wait until every member is loaded, since a rule may compare several
    // fields.
    for (const ValueCheck& check : checks_) {
        if (const std::string error = check(owner, ctx); !error.empty()) ctx.fail(json, error);
    }
}

void RecordType::load(void* value, const Json& json, LoadContext& ctx) const {
    fields_.loadMembers(value, json, ctx, name());
}

} // namespace rl
